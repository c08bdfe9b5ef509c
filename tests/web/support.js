// What the browser tests share: the site served as any static web server serves it,
// headless Chromium, and the game's page driven as a player drives it (real mouse and key
// events) and watched through what it prints, screenshots of its canvas and what reaches
// its speakers. Every wait polls an observable condition until a deadline; nothing here
// sleeps to let the game catch up.
//
// The environment (tests/WebTests.cmake sets it):
//   TATTLEWICK_WEB_SITE        the site folder that `make web` built (required)
//   TATTLEWICK_WEB_REFERENCE   the desktop game's title.png and startup.txt
//                              (tests/tools/Screenshots.cpp --reference)
//   TATTLEWICK_WEB_OUTPUT      where a failing wait saves the screen it last saw
//   TATTLEWICK_CHROMIUM        the browser, /usr/bin/chromium by default
import { mkdirSync, writeFileSync } from 'node:fs';
import { readFile } from 'node:fs/promises';
import { createServer } from 'node:http';
import path from 'node:path';
import { after, before } from 'node:test';
import { deflateSync, inflateSync } from 'node:zlib';
import { chromium } from 'playwright-core';

export const site = process.env.TATTLEWICK_WEB_SITE;
export const reference = process.env.TATTLEWICK_WEB_REFERENCE;
const output = process.env.TATTLEWICK_WEB_OUTPUT;
if (!site) throw new Error('TATTLEWICK_WEB_SITE names no site folder (make web-test sets it)');

// How long any wait lasts by default: generous, as the machine is shared and the browser
// draws with a software renderer.
const patience = 60_000;

// The game's logical plane, which it letterboxes in the canvas (the page's whole window).
export const plane = { width: 800, height: 600 };
// The plum of the page and of the bars beside the plane.
export const plum = { r: 0x2a, g: 0x1f, b: 0x36 };

// The game's own lines of standard output, as the desktop game prints them.
export const loadedSplash = 'Loaded texture ./img/splash.jpg';
export const loadedInstructions = 'Loaded texture ./img/instructions.jpg';
// The last picture the live screen's layout loads.
export const loadedPlayAgain = 'Loaded texture ./img/playAgain.png';
// The sound bank's lines, once the device opens at the player's first click or key.
export const loadedSounds = ['Loaded loop bg', 'Loaded Sound slide', 'Loaded Sound laugh'];
// The page's notice once the game has ended.
export const endedNotice = 'The game has ended. Reload the page to play again.';

// Where the live screen puts what a player clicks (game/Layout.cpp), in logical units:
// origin at the plane's centre, x right, y up.
export const layout = {
  guessButton: { x: 275, y: -175 },
  confirm: { x: 180, y: -180 },
  // The guess panel's rows: the top row's top, one row every step below, the row's text
  // size, and the left edges of the likers' and the liked's columns.
  firstRowY: 200,
  rowStep: 40,
  rowSize: 25,
  likerColumnX: -200,
  likedColumnX: 75,
  // The sheet's text: its top left corner while the sheet stands, its line spacing.
  textLeft: -200,
  textTop: 75,
  lineStep: 1.587 * 20,
  // The verdict's text's left edge, in the bubble.
  verdictLeft: -150,
};
// A point well inside the panel's row `row` of the column whose left edge is columnX.
export function panelRow(columnX, row) {
  return { x: columnX + 50, y: layout.firstRowY - layout.rowStep * row - layout.rowSize };
}

// Pixels of a panel row's words, on the 800 by 600 plane, that pass `test`.
function rowInk(shot, columnX, row, test) {
  const top = 300 - (layout.firstRowY - layout.rowStep * row);
  let ink = 0;
  for (let y = top + 5; y < top + 40; ++y) {
    for (let x = 400 + columnX; x < 400 + columnX + 120; ++x) if (test(pixel(shot, x, y))) ++ink;
  }
  return ink;
}
// Whether the panel's row `row` of the column at columnX shows as picked (blue words).
export const picked = (shot, columnX, row) =>
  rowInk(shot, columnX, row, (c) => c.b > 150 && c.r < 100 && c.g < 100) > 20;
// Whether it shows the look of the row under the pointer or a finger (yellow words).
export const hovered = (shot, columnX, row) =>
  rowInk(shot, columnX, row, (c) => c.r > 150 && c.g > 150 && c.b < 100) > 20;

// --- The site ---------------------------------------------------------------------------

const types = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.wasm': 'application/wasm',
  '.data': 'application/octet-stream',
  '.webmanifest': 'application/manifest+json',
  '.json': 'application/json',
  '.png': 'image/png',
  '.jpg': 'image/jpeg',
};

// Serves the folder `root` on 127.0.0.1 on a free port, with the types a web server gives
// its files (a .wasm must come as application/wasm for the browser's streaming compile).
// Options: headers, sent with every file besides or in place of the defaults (say
// { 'Cache-Control': 'max-age=600' }, as a host that lets browsers keep files).
// Answers { url, close, serve }; close() stops it at once, open connections included;
// serve(folder) answers from another folder from then on, as a deploy does.
export async function serveSite(root = site, options = {}) {
  const { headers = {} } = options;
  let top = path.resolve(root);
  const server = createServer(async (request, response) => {
    let name = decodeURIComponent(new URL(request.url, 'http://host').pathname);
    if (name.endsWith('/')) name += 'index.html';
    const file = path.join(top, path.normalize(name));
    if (!file.startsWith(top + path.sep)) {
      response.writeHead(403).end();
      return;
    }
    let body;
    try {
      body = await readFile(file);
    } catch {
      response.writeHead(404).end();
      return;
    }
    response.writeHead(200, {
      'Content-Type': types[path.extname(file)] ?? 'application/octet-stream',
      'Content-Length': body.length,
      'Cache-Control': 'no-cache',
      ...headers,
    });
    response.end(request.method === 'HEAD' ? undefined : body);
  });
  const sockets = new Set();
  server.on('connection', (socket) => {
    sockets.add(socket);
    socket.on('close', () => sockets.delete(socket));
  });
  await new Promise((resolve, reject) => {
    server.once('error', reject);
    server.listen(0, '127.0.0.1', resolve);
  });
  return {
    url: `http://127.0.0.1:${server.address().port}/`,
    serve: (folder) => {
      top = path.resolve(folder);
    },
    close: () =>
      new Promise((resolve) => {
        server.close(() => resolve());
        for (const socket of sockets) socket.destroy();
      }),
  };
}

// The package's list in tattlewick.js: { files: [{ filename, start, end }, ...], ... },
// and where its text stands in the script.
export function packageList(script) {
  const start = script.indexOf('loadPackage({') + 'loadPackage('.length;
  if (start < 'loadPackage('.length) throw new Error('tattlewick.js loads no data package');
  let depth = 0;
  let inString = false;
  for (let i = start; i < script.length; ++i) {
    const c = script[i];
    if (inString) {
      if (c === '\\') ++i;
      else if (c === '"') inString = false;
    } else if (c === '"') inString = true;
    else if (c === '{' || c === '[') ++depth;
    else if ((c === '}' || c === ']') && --depth === 0) {
      return { start, end: i + 1, list: JSON.parse(script.slice(start, i + 1)) };
    }
  }
  throw new Error('tattlewick.js: the data package\'s list never ends');
}

// --- The browser ------------------------------------------------------------------------

// Debian's Chromium, headless, drawing WebGL with SwiftShader (no GPU here), with nothing
// of its own on the network, and with a desktop browser's rule for sound: a page may start
// it only once the player has clicked or pressed a key in it. (Chromium's Web Audio
// follows document-user-activation-required, its desktop default; user-gesture-required
// governs media elements only and lets an AudioContext run from the start.)
export const chromiumFlags = [
  '--no-sandbox',
  '--use-angle=swiftshader',
  '--enable-unsafe-swiftshader',
  '--disable-background-networking',
  '--disable-component-update',
  '--disable-sync',
  '--no-first-run',
  '--autoplay-policy=document-user-activation-required',
];

// Options: backForwardCache (true: the browser keeps pages left with Back in its
// back/forward cache, as a player's does; playwright turns it off by default).
export function launchBrowser(options = {}) {
  return chromium.launch({
    executablePath: process.env.TATTLEWICK_CHROMIUM || '/usr/bin/chromium',
    headless: true,
    args: chromiumFlags,
    ignoreDefaultArgs: options.backForwardCache ? ['--disable-back-forward-cache'] : [],
  });
}

// The site served and one browser open for the tests of the describe that calls this
// (its before and after hooks): the answer's server and browser are set once they run.
// Options: launchBrowser's.
export function siteInBrowser(options = {}) {
  const web = { server: null, browser: null };
  before(async () => {
    web.server = await serveSite();
    web.browser = await launchBrowser(options);
  });
  after(async () => {
    await web.browser?.close();
    await web.server?.close();
  });
  return web;
}

// Put in a page before its scripts (newGame's `listen`): every node that the page
// connects to its speakers also feeds an analyser, so a test reads how loud the page is,
// and every AudioContext the page makes is kept, so a test reads its state.
function listenToThePage() {
  const contexts = [];
  const analysers = new Map();
  // In which event's handler each context was made and asked to resume: a browser lets
  // sound start only in one it counts as the player's activation.
  const moments = [];
  const moment = (what) => {
    const event = window.event;
    moments.push({ what, type: event?.type ?? null, pointerType: event?.pointerType ?? null });
  };
  const Original = window.AudioContext;
  window.AudioContext = class extends Original {
    constructor(...options) {
      moment('made');
      super(...options);
      contexts.push(this);
    }
    resume() {
      moment('resumed');
      return super.resume();
    }
  };
  window.webkitAudioContext = window.AudioContext;
  const connect = AudioNode.prototype.connect;
  AudioNode.prototype.connect = function (target, ...rest) {
    const result = connect.call(this, target, ...rest);
    if (target instanceof AudioDestinationNode) {
      let analyser = analysers.get(this.context);
      if (!analyser) {
        analyser = this.context.createAnalyser();
        analyser.fftSize = 32768;
        analysers.set(this.context, analyser);
      }
      connect.call(this, analyser);
    }
    return result;
  };
  // The contexts' states, and the largest sample that reached the speakers in the last
  // 32768 frames (some 0.7 s), from 0 to 1.
  window.tattlewickHearing = () => {
    let peak = 0;
    const samples = new Float32Array(32768);
    for (const analyser of analysers.values()) {
      analyser.getFloatTimeDomainData(samples);
      for (const sample of samples) peak = Math.max(peak, Math.abs(sample));
    }
    return { states: contexts.map((context) => context.state), peak, moments };
  };
}

// Phones and tablets as the browser emulates them: the viewport in CSS pixels, the
// device's pixels per CSS pixel, a touch screen (touch events, a coarse pointer) and a
// mobile browser's viewport.
export const devices = {
  phone: { viewport: { width: 844, height: 390 }, scale: 3, touch: true },
  phoneUpright: { viewport: { width: 390, height: 844 }, scale: 3, touch: true },
  tablet: { viewport: { width: 1024, height: 768 }, scale: 2, touch: true },
};

// A fresh profile (no cache, no service worker) with one page, watched from its start.
// Options: viewport, or device (one of `devices`); serviceWorkers ('allow' or 'block'; a
// page whose requests a test rewrites blocks them, so a worker's copy never stands in for
// the rewritten file); listen (true: hear the page, see hearing()).
export async function newGame(browser, options = {}) {
  const { device = null, serviceWorkers = 'allow', listen = false } = options;
  const viewport = device?.viewport ?? options.viewport ?? plane;
  const context = await browser.newContext({
    viewport,
    deviceScaleFactor: device?.scale ?? 1,
    hasTouch: device?.touch ?? false,
    isMobile: device?.touch ?? false,
    serviceWorkers,
  });
  return gameOnPage(context, await context.newPage(), { viewport, listen });
}

// The game on `page` of a browser context made elsewhere (a desktop browser's own,
// desktop.js), before the page opens it. Options: viewport, the page's size in CSS pixels;
// listen, as for newGame.
export async function gameOnPage(context, page, options = {}) {
  const { viewport = plane, listen = false } = options;
  if (listen) await page.addInitScript(listenToThePage);
  return new Game(context, page, viewport);
}

class Game {
  constructor(context, page, viewport) {
    this.context = context;
    this.page = page;
    this.viewport = viewport;
    // Every console message as { type, text }: the game's standard output is 'log', its
    // standard error 'warning'.
    this.console = [];
    // Uncaught errors and console errors, as text.
    this.errors = [];
    this.waiters = new Set();
    page.on('console', (message) => {
      const line = { type: message.type(), text: message.text() };
      this.console.push(line);
      if (line.type === 'error') this.errors.push(`console error: ${line.text}`);
      for (const waiter of this.waiters) waiter();
    });
    page.on('pageerror', (error) => this.errors.push(`uncaught: ${error.stack || error}`));
  }

  // Opens the page at `url` and waits for the game's first frame.
  async open(url) {
    await this.page.goto(url);
    await this.waitForFirstFrame();
  }

  async waitForFirstFrame(timeout = patience) {
    await this.waitFor(
      "performance.getEntriesByName('tattlewick-first-frame').length > 0",
      'the first frame',
      timeout,
    );
  }

  // The game's lines of standard output so far.
  output() {
    return this.console.filter((line) => line.type === 'log').map((line) => line.text);
  }

  // Everything printed so far, for a failure's message.
  transcript() {
    return this.console.map((line) => `  [${line.type}] ${line.text}`).join('\n');
  }

  // Waits until the game has printed a line that is exactly `text`.
  waitForLine(text, timeout = patience) {
    return new Promise((resolve, reject) => {
      const check = () => {
        if (!this.output().includes(text)) return;
        this.waiters.delete(check);
        clearTimeout(timer);
        resolve();
      };
      const timer = setTimeout(() => {
        this.waiters.delete(check);
        reject(new Error(`the game never printed "${text}"; it printed:\n${this.transcript()}`));
      }, timeout);
      this.waiters.add(check);
      check();
    });
  }

  // The value of a JavaScript expression in the page. Unlike page.evaluate, which runs as
  // if the player had clicked, this gives the page no user activation: the sound stays
  // held back until a real click or key.
  async value(expression) {
    this.cdp ??= this.context.newCDPSession(this.page);
    const answer = await (await this.cdp).send('Runtime.evaluate', {
      expression,
      returnByValue: true,
      awaitPromise: true,
    });
    if (answer.exceptionDetails) {
      const { exception, text } = answer.exceptionDetails;
      throw new Error(`${expression}: ${exception?.description ?? text}`);
    }
    return answer.result.value;
  }

  // Waits until `expression` is true in the page.
  async waitFor(expression, what, timeout = patience) {
    const deadline = Date.now() + timeout;
    for (;;) {
      if (await this.value(expression)) return;
      if (Date.now() > deadline) {
        throw new Error(
          `never saw ${what} (${expression}); the page printed:\n${this.transcript()}`,
        );
      }
      await pause(50);
    }
  }

  // The page as a screen reader gets it: the nodes of Chromium's accessibility tree
  // (CDP's Accessibility.getFullAXTree), each with its role, name and children's ids.
  async accessibleNodes() {
    this.cdp ??= this.context.newCDPSession(this.page);
    const { nodes } = await (await this.cdp).send('Accessibility.getFullAXTree');
    return nodes;
  }

  // The lines in the page's live region (the one node of role log), oldest first, as the
  // accessibility tree gives them: each child's text, white space as the tree has it.
  async spokenLines() {
    const nodes = await this.accessibleNodes();
    const byId = new Map(nodes.map((node) => [node.nodeId, node]));
    const logs = nodes.filter((node) => node.role?.value === 'log');
    if (logs.length !== 1) throw new Error(`${logs.length} live regions of role log`);
    const text = (node) =>
      node.role?.value === 'StaticText'
        ? node.name?.value ?? ''
        : (node.childIds ?? []).map((id) => text(byId.get(id))).join('');
    return (logs[0].childIds ?? []).map((id) => text(byId.get(id))).filter(Boolean);
  }

  // Waits until the live region's lines pass `heard` (given them, oldest first); answers
  // them.
  async waitForSpoken(heard, what, timeout = patience) {
    const deadline = Date.now() + timeout;
    for (;;) {
      const lines = await this.spokenLines();
      if (heard(lines)) return lines;
      if (Date.now() > deadline) {
        throw new Error(`never heard ${what}; the live region held:\n  ${lines.join('\n  ')}`);
      }
      await pause(50);
    }
  }

  // Waits until the live region's last line matches `pattern` (a RegExp, or a string the
  // line must equal); answers the RegExp's match, or the line.
  async waitForLastSpoken(pattern, what = String(pattern), timeout = patience) {
    const matches = (line) =>
      typeof pattern === 'string' ? (line === pattern ? line : null) : pattern.exec(line);
    const last = (lines) => lines.length > 0 && matches(lines.at(-1));
    const lines = await this.waitForSpoken(last, what, timeout);
    return matches(lines.at(-1));
  }

  // The page's notice line, or null while it is hidden.
  notice() {
    return this.value(
      "(n => n.hidden ? null : n.textContent)(document.getElementById('notice'))",
    );
  }

  // { states, peak } of listenToThePage: the page must be made with `listen`.
  hearing() {
    return this.value('tattlewickHearing()');
  }

  // Waits until the speakers get a sample louder than `peak` (0 to 1).
  async waitForSound(peak, what, timeout = patience) {
    await this.waitFor(`tattlewickHearing().peak > ${peak}`, what, timeout);
  }

  // The whole window as an RGBA image, a pixel per CSS pixel.
  async screen() {
    const png = await this.page.screenshot({
      type: 'png',
      animations: 'allow',
      caret: 'initial',
      scale: 'css',
    });
    return decodePng(png);
  }

  // The canvas's box in the window, in CSS pixels: the page may lay it out smaller than
  // the window (a phone held upright, a strip kept for the fullscreen button).
  async canvasBox() {
    const box = await this.value(
      "(b => ({ left: b.left, top: b.top, width: b.width, height: b.height }))" +
        "(document.getElementById('canvas').getBoundingClientRect())",
    );
    this.box = box;
    return box;
  }

  // The plane alone, scaled to 800 by 600 (nearest pixel), so that the looks below, made
  // for an 800 by 600 window, read it at any size.
  async planeScreen() {
    const shot = await this.screen();
    const box = planeBox(this.box ?? (await this.canvasBox()));
    const image = { width: plane.width, height: plane.height };
    image.data = new Uint8Array(plane.width * plane.height * 4);
    for (let y = 0; y < plane.height; ++y) {
      const fromY = Math.min(shot.height - 1, Math.floor(box.top + (y + 0.5) * box.scale));
      for (let x = 0; x < plane.width; ++x) {
        const fromX = Math.min(shot.width - 1, Math.floor(box.left + (x + 0.5) * box.scale));
        const from = 4 * (fromY * shot.width + fromX);
        image.data.set(shot.data.subarray(from, from + 4), 4 * (y * plane.width + x));
      }
    }
    return image;
  }

  // As waitForScreen, on planeScreen's picture.
  waitForPlane(shows, what, timeout = patience) {
    return this.waitForLook(() => this.planeScreen(), shows, what, timeout);
  }

  // A tap at a logical point: a finger down and up, real touch events through the
  // browser's input (the page must be a touch device's).
  async tap(point) {
    const { x, y } = this.windowPoint(point);
    await this.page.touchscreen.tap(x, y);
  }

  // Takes screenshots until `shows` accepts one, and answers it. On timeout, saves the
  // last one as `what`.png in the output folder and fails.
  waitForScreen(shows, what, timeout = patience) {
    return this.waitForLook(() => this.screen(), shows, what, timeout);
  }

  // As waitForScreen, with the pictures that `look` takes.
  async waitForLook(look, shows, what, timeout) {
    const deadline = Date.now() + timeout;
    for (;;) {
      const shot = await look();
      if (shows(shot)) return shot;
      if (Date.now() > deadline) {
        const saved = saveImage(shot, what);
        throw new Error(`never saw ${what}; ${saved}; the page printed:\n${this.transcript()}`);
      }
    }
  }

  // Waits until the window shows what `shows` accepts and has kept the same pixels over
  // two screenshots `still` ms or more apart, so nothing is caught mid-slide or mid-fade.
  async waitForStill(shows, what, timeout = patience, still = 250) {
    let standing = null;
    let since = 0;
    return this.waitForScreen(
      (shot) => {
        if (!shows(shot)) {
          standing = null;
          return false;
        }
        if (!standing || !samePixels(shot, standing)) {
          standing = shot;
          since = Date.now();
          return false;
        }
        return Date.now() - since >= still;
      },
      what,
      timeout,
    );
  }

  // Window pixels of a logical point: the plane is the largest 4:3 box that fits the
  // canvas (the whole window, unless canvasBox read another), in its middle.
  windowPoint({ x, y }) {
    const { scale, left, top } = planeBox(this.box ?? this.viewport);
    return { x: left + (x + plane.width / 2) * scale, y: top + (plane.height / 2 - y) * scale };
  }

  async click(point) {
    const { x, y } = this.windowPoint(point);
    await this.page.mouse.click(x, y);
  }

  // One pointer move to `point`: a single mousemove event.
  async move(point) {
    const { x, y } = this.windowPoint(point);
    await this.page.mouse.move(x, y);
  }

  // Clicks through the title and the instructions, as a player does, and waits for the
  // live screen's first frame: its chalkboard, and the guess button. With touch, taps
  // instead. With anyShape (touch's default), reads the plane's picture (planeScreen) in
  // a window of any shape.
  async enterLiveScreen({ touch = false, anyShape = touch } = {}) {
    const press = (point) => (touch ? this.tap(point) : this.click(point));
    await this.waitForLine(loadedSplash);
    await press({ x: 0, y: 0 });
    await this.waitForLine(loadedInstructions);
    await press({ x: 0, y: 0 });
    const live = (s) => boardShowing(s) > 0.9 && guessButtonShowing(s) > 0.4;
    if (anyShape) await this.waitForPlane(live, 'the live screen');
    else await this.waitForScreen(live, 'the live screen');
  }

  close() {
    return this.context.close();
  }
}

// Where the plane sits in a canvas of `box` (the window's viewport, or a box with its
// left and top in the window), and its scale.
export function planeBox(box) {
  const scale = Math.min(box.width / plane.width, box.height / plane.height);
  const width = Math.round(plane.width * scale);
  const height = Math.round(plane.height * scale);
  return {
    scale,
    left: (box.left ?? 0) + Math.floor((box.width - width) / 2),
    top: (box.top ?? 0) + Math.floor((box.height - height) / 2),
    width,
    height,
  };
}

function pause(ms) {
  return new Promise((resolve) => setTimeout(resolve, ms));
}

// --- Pictures ---------------------------------------------------------------------------

// An image: { width, height, data }, data RGBA bytes, the top row first.
export function pixel(image, x, y) {
  const at = 4 * (Math.floor(y) * image.width + Math.floor(x));
  return { r: image.data[at], g: image.data[at + 1], b: image.data[at + 2] };
}

export function crop(image, { left, top, width, height }) {
  const data = new Uint8Array(width * height * 4);
  for (let y = 0; y < height; ++y) {
    const from = 4 * ((top + y) * image.width + left);
    data.set(image.data.subarray(from, from + 4 * width), 4 * y * width);
  }
  return { width, height, data };
}

export function samePixels(a, b) {
  return a.width === b.width && a.height === b.height && Buffer.compare(a.data, b.data) === 0;
}

// Peak signal to noise ratio of two images of one size over their red, green and blue,
// in dB: Infinity for the same pixels, about 10 for unrelated pictures.
export function psnr(a, b) {
  if (a.width !== b.width || a.height !== b.height) {
    throw new Error(`images of ${a.width}x${a.height} and ${b.width}x${b.height} compared`);
  }
  let sum = 0;
  for (let i = 0; i < a.data.length; i += 4) {
    for (let c = 0; c < 3; ++c) {
      const d = a.data[i + c] - b.data[i + c];
      sum += d * d;
    }
  }
  const mse = sum / (a.width * a.height * 3);
  return mse === 0 ? Infinity : 10 * Math.log10((255 * 255) / mse);
}

// Fraction of the points of the window region (x0, y0)-(x1, y1), every tenth pixel each
// way, that pass `test`; the regions and tests below are the desktop tests'
// (tests/support/LiveScreenLooks.h), for a window of 800 by 600.
function fraction(image, x0, y0, x1, y1, test) {
  let hits = 0;
  let all = 0;
  for (let y = y0; y <= y1; y += 10) {
    for (let x = x0; x <= x1; x += 10) {
      ++all;
      if (test(pixel(image, x, y))) ++hits;
    }
  }
  return hits / all;
}
const isLight = (c) => c.r > 140 && c.g > 140 && c.b > 140;
const isBoard = (c) => c.g > c.r + 25 && c.g < 160;
const isTeal = (c) => c.g > c.r + 70 && c.b > c.r + 60;
// The dark of the text and of the art's outlines.
export const isInk = (c) => c.r + c.g + c.b < 300;
// The chalkboard band above where the sheet's text starts, which the sheet covers.
export const boardShowing = (s) => fraction(s, 260, 110, 540, 160, isBoard);
export const sheetShowing = (s) => fraction(s, 260, 110, 540, 160, isLight);
// The guess panel's red header.
const isRed = (c) => c.r > 200 && c.r > c.g + 20;
export const panelShowing = (s) => fraction(s, 340, 60, 400, 80, isRed);
// The pause's card in the middle of the plane: the notices' plum, a little see-through,
// behind white words.
const isCard = (c) => c.r < 110 && c.b > c.g + 15 && c.r + c.g + c.b < 330;
export const pauseCardShowing = (s) => fraction(s, 250, 250, 550, 350, isCard);
// A strip of the play-again button between its arrow and its words.
export const playAgainShowing = (s) => fraction(s, 330, 480, 330, 510, isTeal);
// The guess button's body between its rim and its word: the pink of img/button.png, the
// yellow of img/button2.png under the pointer.
const isPink = (c) => c.r > 200 && c.g < 150;
export const isYellow = (c) => c.r > 200 && c.g > 170 && c.b < 150;
export const guessButtonShowing = (s, test = isPink) => fraction(s, 595, 445, 755, 505, test);

// One colour all over, give or take: a canvas the game has not drawn on yet, or a picture
// drawn without its texture's detail.
export function flat(image) {
  const first = pixel(image, 0, 0);
  for (let y = 0; y < image.height; y += 7) {
    for (let x = 0; x < image.width; x += 7) {
      const c = pixel(image, x, y);
      const off = Math.abs(c.r - first.r) + Math.abs(c.g - first.g) + Math.abs(c.b - first.b);
      if (off > 40) return false;
    }
  }
  return true;
}

// Ink pixels, every one counted, in the window region (x0, y0)-(x1, y1).
export function inkIn(image, x0, y0, x1, y1) {
  let ink = 0;
  for (let y = Math.round(y0); y <= y1; ++y) {
    for (let x = Math.round(x0); x <= x1; ++x) if (isInk(pixel(image, x, y))) ++ink;
  }
  return ink;
}

// Saves `image` as `name`.png in the output folder; answers a line saying where.
export function saveImage(image, name) {
  if (!output) return 'no output folder to save the screen in';
  mkdirSync(output, { recursive: true });
  const file = path.join(output, `${name.replace(/[^\w.-]+/g, '-')}.png`);
  writeFileSync(file, encodePng(image));
  return `the screen is in ${file}`;
}

// PNG files: 8-bit, not interlaced, of any colour type (what browsers and libpng write).
export function decodePng(bytes) {
  const signature = [0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a];
  if (!signature.every((b, i) => bytes[i] === b)) throw new Error('not a PNG');
  let width = 0;
  let height = 0;
  let colourType = 0;
  let palette = null;
  let transparency = null;
  const compressed = [];
  for (let at = 8; at < bytes.length; ) {
    const length = bytes.readUInt32BE(at);
    const type = bytes.toString('latin1', at + 4, at + 8);
    const body = bytes.subarray(at + 8, at + 8 + length);
    if (type === 'IHDR') {
      width = body.readUInt32BE(0);
      height = body.readUInt32BE(4);
      colourType = body[9];
      if (body[8] !== 8 || body[12] !== 0) throw new Error('PNG not 8-bit or interlaced');
    } else if (type === 'PLTE') palette = body;
    else if (type === 'tRNS') transparency = body;
    else if (type === 'IDAT') compressed.push(body);
    else if (type === 'IEND') break;
    at += 12 + length;
  }
  const channels = { 0: 1, 2: 3, 3: 1, 4: 2, 6: 4 }[colourType];
  const raw = inflateSync(Buffer.concat(compressed));
  const stride = width * channels;
  const rows = new Uint8Array(stride * height);
  for (let y = 0; y < height; ++y) {
    const filter = raw[y * (stride + 1)];
    const line = raw.subarray(y * (stride + 1) + 1, (y + 1) * (stride + 1));
    const out = y * stride;
    for (let x = 0; x < stride; ++x) {
      const a = x >= channels ? rows[out + x - channels] : 0;
      const b = y > 0 ? rows[out + x - stride] : 0;
      const c = x >= channels && y > 0 ? rows[out + x - stride - channels] : 0;
      let add = 0;
      if (filter === 1) add = a;
      else if (filter === 2) add = b;
      else if (filter === 3) add = (a + b) >> 1;
      else if (filter === 4) {
        const p = a + b - c;
        const pa = Math.abs(p - a);
        const pb = Math.abs(p - b);
        const pc = Math.abs(p - c);
        add = pa <= pb && pa <= pc ? a : pb <= pc ? b : c;
      }
      rows[out + x] = (line[x] + add) & 0xff;
    }
  }
  const data = new Uint8Array(width * height * 4);
  for (let i = 0; i < width * height; ++i) {
    const s = rows.subarray(i * channels, (i + 1) * channels);
    let rgba;
    if (colourType === 0) rgba = [s[0], s[0], s[0], 255];
    else if (colourType === 2) rgba = [s[0], s[1], s[2], 255];
    else if (colourType === 3) {
      const entry = palette.subarray(3 * s[0], 3 * s[0] + 3);
      rgba = [entry[0], entry[1], entry[2], transparency?.[s[0]] ?? 255];
    } else if (colourType === 4) rgba = [s[0], s[0], s[0], s[1]];
    else rgba = [s[0], s[1], s[2], s[3]];
    data.set(rgba, 4 * i);
  }
  return { width, height, data };
}

// An RGBA PNG of `image`, unfiltered: for saving what a failing test saw.
function encodePng({ width, height, data }) {
  const raw = Buffer.alloc((4 * width + 1) * height);
  for (let y = 0; y < height; ++y) {
    const row = Buffer.from(data.buffer, data.byteOffset + 4 * width * y, 4 * width);
    row.copy(raw, y * (4 * width + 1) + 1);
  }
  const chunk = (type, body) => {
    const head = Buffer.alloc(8);
    head.writeUInt32BE(body.length, 0);
    head.write(type, 4, 'latin1');
    const tail = Buffer.alloc(4);
    tail.writeUInt32BE(crc32(Buffer.concat([head.subarray(4), body])), 0);
    return Buffer.concat([head, body, tail]);
  };
  const header = Buffer.alloc(13);
  header.writeUInt32BE(width, 0);
  header.writeUInt32BE(height, 4);
  header.set([8, 6, 0, 0, 0], 8);
  return Buffer.concat([
    Buffer.from([0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a]),
    chunk('IHDR', header),
    chunk('IDAT', deflateSync(raw)),
    chunk('IEND', Buffer.alloc(0)),
  ]);
}

function crc32(bytes) {
  let crc = ~0;
  for (const byte of bytes) {
    crc ^= byte;
    for (let k = 0; k < 8; ++k) crc = (crc >>> 1) ^ (0xedb88320 & -(crc & 1));
  }
  return ~crc >>> 0;
}
