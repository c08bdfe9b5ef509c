// make bench-web: what the browser's game costs a player's browser, beside the cheapest
// page doing the game's first job, measured in the same run: the splash page
// (bench/web/SplashPage.c and index.html), built with the game's emcc and link flags.
//
// Run:   make bench-web                        (5 runs, about 2 minutes each)
//        make bench-web RUNS=9                 (more runs, steadier medians)
//        scripts/run-web-bench.sh build-web 9  (the same, without building the site first)
// Nothing here passes or fails and the exit code is 0 once figures are printed: the
// machine may be slow or busy.
//
// Usage: node WebBench.mjs RUNS GAME_SITE BASELINE_SITE  (scripts/run-web-bench.sh runs it)
//
// Debian's Chromium, headless, draws with SwiftShader (WebGL on the processor) through
// playwright-core from tests/web's node_modules. Each site is served from memory by a
// static server of this process on 127.0.0.1, as any static server sends files (no
// compression: on the loopback it would only add work). Every run starts a browser with
// a fresh profile (no HTTP cache, no service worker carried over), with a page of
// 800 by 600 CSS pixels at one device pixel each.
//
// Each run, game and baseline taking turns to go first:
//   - the game: the page loaded; once its first frame is marked and its service worker
//     is ready (it stores every file again on the first visit), kSettle later the still
//     title is measured for kStill; then the title and the instructions are clicked
//     where a player clicks them, and from the live screen's first look (its last
//     picture loaded) one turn of a sheet, kTurn, is measured;
//   - the baseline: index.html?still loaded and measured as the game's title (it draws
//     once, then nothing runs); then index.html, which draws every animation frame, and
//     kSettle after its first frame, measured for kTurn as the game's live screen;
//   - then each page loaded once more in a fresh context of the same browser (an HTTP
//     cache and service workers of its own, none before it), for its first frame alone:
//     the browser's GPU process is then already up, as in a player's browser that has
//     drawn before, where in a fresh browser making the first WebGL context starts it;
//   - then, in a fresh context of the same browser, each page on a screen of 2 device
//     pixels to the CSS pixel (the same 800 by 600 CSS px, 1600 by 1200 pixels), where
//     the game draws its 2x pictures, fetched after its first frame (the page's
//     tattlewickFetchPicture): its title loaded, and once kSettle has passed and no
//     picture was asked for or on its way for kFetchQuiet, the pictures fetched so far
//     noted; then the game clicked through its title and instructions as above, one turn,
//     kTurn, waited from the live screen's first look, so that the sheet has been drawn,
//     and the pictures fetched since noted once quiet again; the baseline, which has no
//     larger pictures, loaded still and then drawing, each settled the same way;
//   - then, in one more fresh context of the same browser, each page on an emulated
//     phone held sideways (844 by 390 CSS pixels at 3 device pixels each, touch, and the
//     page's processor slowed 4x by Chromium's throttling through the debugging
//     protocol, from before the page loads): its first frame; then the game tapped
//     through its title and instructions at the middle of the plane (a finger's touch
//     events, as a phone sends them), and one turn, kTurn, measured from the live
//     screen's first look; the baseline, drawing every animation frame, kSettle after its
//     first frame, measured for kTurn; and, for the game alone, a turn's real length;
//   - before them, kExtraLoads more fresh browsers for each page, loading it once cold
//     and once warm as above, for the first frame alone, the noisiest figure.
//
// Where the figures come from:
//   - download: the four files (the page, the script, the program, the data) compressed
//     as a server sends them, gzip -9 and brotli at quality 11, in kB of 10^3 bytes, their
//     total in MB of 10^6;
//   - the extra download at a pixel ratio of 2: the files of img/2x/ and img/4x/ that this
//     bench's server sent to that page, in bytes as sent (this server, as most, sends
//     pictures uncompressed), and those files again compressed as above; the same count
//     over the game's 800 by 600 page at 1 (its title and live screen), which should
//     fetch none; and how many of the page's requests for them started before its first
//     frame (resource timing), which should be none either;
//   - navigation: times from the navigation's start (the page's time origin) to the
//     'tattlewick-first-frame' mark, which the game and the baseline both set after
//     drawing their first frame; beside it, from the page's own timeline: the moment the
//     last of the four files had arrived (resource timing), the WebAssembly instance's
//     readiness, the runtime's (the data's files written, the static constructors run,
//     main about to be called) and the WebGL context's (made by glutCreateWindow in
//     main; in a fresh browser, the moment its GPU process is up), read through a script
//     this bench adds to both pages before their own (it wraps WebAssembly.instantiate*,
//     the page's Module and the canvas's getContext);
//   - processor time: utime + stime (/proc/PID/stat) of every process of that browser
//     (every descendant of this process: the browser, its zygotes, renderer, GPU and
//     utility processes), over the window, as % of one core; the server, in this
//     process, is counted in neither;
//   - animation frames: the page's requestAnimationFrame callbacks run, per second;
//   - a turn's real length (nominally 9 s: a wait, the sheet slides in, holds, slides
//     out): the seconds of the page's clock between the sheet's first two arrivals in the
//     middle of the plane, the end of each turn's slide in, on the phone. The game's own
//     drawing says when: the script added to the pages also wraps WebGL's
//     uniformMatrix4fv and reads, in the matrix that places each draw of the sheet,
//     where its centre is. That costs a comparison per draw and no wait, where reading
//     the canvas's pixels would make the page wait for the GPU process at every read,
//     lengthening the very frames whose length sets the turn's, and screenshots are
//     slower still. The sound can't tell: SDL mixes each slide into the looping music,
//     one stream. Its baseline is the nominal 9 s, so the ratio is how much longer than
//     that a turn really takes. There is no hook in the game: should the sheet's size
//     (500 logical units deep), the view's plane or the GL emulation's uniform change,
//     the bench says on standard error that it saw no sheet, and prints '-'.
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import http from 'node:http';
import { createRequire } from 'node:module';
import os from 'node:os';
import path from 'node:path';
import { setTimeout as sleep } from 'node:timers/promises';
import zlib from 'node:zlib';

const { chromium } = createRequire(new URL('../../web/package.json', import.meta.url))(
  'playwright-core');

const kSettle = 2000;     // ms between a page's first frame (and worker) and a window
const kStill = 5000;      // ms of the still title's window
const kTurn = 9000;       // ms of the live screen's window: one turn of a sheet
const kPatience = 60000;  // ms that any one awaited event may take
const kExtraLoads = 2;    // loads of each page per run for the first frame alone, besides the run's
const kFetchQuiet = 1500; // ms with no picture asked for or on its way that end a screen's fetches
const kViewport = { width: 800, height: 600 };
const kPlaneCentre = { x: 400, y: 300 };  // where a player clicks the title and the instructions
// A phone held sideways: its screen in CSS px, 3 device pixels to each, touch, and its
// processor taken as a quarter of this machine's (Chromium's own throttling).
const kPhone = { viewport: { width: 844, height: 390 }, deviceScaleFactor: 3, hasTouch: true,
                 isMobile: true };
const kPhoneSlowdown = 4;
const kBrowserArgs = [
  '--no-sandbox', '--use-angle=swiftshader', '--enable-unsafe-swiftshader',
  '--disable-background-networking', '--disable-component-update', '--disable-sync',
  '--no-first-run', '--autoplay-policy=user-gesture-required',
];

const pages = {
  game: { files: ['index.html', 'tattlewick.js', 'tattlewick.wasm', 'tattlewick.data'] },
  baseline: { files: ['index.html', 'splash-page.js', 'splash-page.wasm', 'splash-page.data'] },
};

// Added to both pages before their own scripts: the moments of the page's start-up, and
// its animation frames counted, in window.benchTimes.
const instrument = () => {
  const times = { frames: 0 };
  window.benchTimes = times;
  const note = (name) => { if (!(name in times)) times[name] = performance.now(); };
  for (const name of ['instantiate', 'instantiateStreaming']) {
    const original = WebAssembly[name];
    WebAssembly[name] = function (...args) {
      return original.apply(this, args).then((result) => { note('wasmReady'); return result; });
    };
  }
  let module;
  Object.defineProperty(window, 'Module', {
    configurable: true,
    get: () => module,
    set: (value) => {
      module = value;
      const initialized = value.onRuntimeInitialized;
      value.onRuntimeInitialized = function () {
        note('runtimeReady');
        if (initialized) initialized.apply(this, arguments);
      };
    },
  });
  const getContext = HTMLCanvasElement.prototype.getContext;
  HTMLCanvasElement.prototype.getContext = function (...args) {
    const context = getContext.apply(this, args);
    note('contextReady');
    return context;
  };
  const requestFrame = window.requestAnimationFrame.bind(window);
  window.requestAnimationFrame = (callback) =>
    requestFrame((time) => { times.frames++; callback(time); });

  // The moments the game's sheet comes to rest in the middle of the plane, in
  // times.arrivals, and an event 'bench-sheet-arrived' at each. Read off the modelview
  // matrices that the GL emulation hands WebGL (u_modelView) before each draw: the sheet
  // is the one sprite 500 logical units deep (game/Layout.cpp; the bubble, as deep, is
  // half as high), and under the view's plane (shell/View.cpp: the plane's centre at
  // w/2 + 0.375 px, w/800 px a unit) its centre is x = (m[12] - 0.375) / (m[0] / 500) - 400
  // units from the middle.
  times.arrivals = [];
  times.sheetDraws = 0;
  const modelViews = new WeakSet();
  let sheetAway = false;
  const sheetDrawn = (m) => {
    if (m[10] !== 500 || Math.abs(m[5] / m[0] - 1) > 0.1) return;
    times.sheetDraws++;
    const away = Math.abs((m[12] - 0.375) / (m[0] / 500) - 400) >= 1;
    if (sheetAway && !away) {
      times.arrivals.push(performance.now());
      window.dispatchEvent(new Event('bench-sheet-arrived'));
    }
    sheetAway = away;
  };
  for (const kind of [window.WebGLRenderingContext, window.WebGL2RenderingContext]) {
    if (!kind) continue;
    const locate = kind.prototype.getUniformLocation;
    kind.prototype.getUniformLocation = function (program, name) {
      const location = locate.call(this, program, name);
      if (location && name === 'u_modelView') modelViews.add(location);
      return location;
    };
    const upload = kind.prototype.uniformMatrix4fv;
    kind.prototype.uniformMatrix4fv = function (location, transpose, matrix, ...rest) {
      if (location && matrix && modelViews.has(location)) sheetDrawn(matrix);
      return upload.call(this, location, transpose, matrix, ...rest);
    };
  }
};

// ---- the sites, served from memory ----------------------------------------------------

const types = {
  '.html': 'text/html; charset=utf-8', '.js': 'text/javascript', '.wasm': 'application/wasm',
  '.data': 'application/octet-stream', '.png': 'image/png', '.jpg': 'image/jpeg',
  '.webmanifest': 'application/manifest+json', '.json': 'application/json',
};

// The larger pictures of the site, which the game fetches when a screen needs them.
const isLargerPicture = (name) => /^\/img\/\d+x\//.test(name);

// The site in `root` on a port of 127.0.0.1. The server's `log` has every request it
// answered, in order: its path, the bytes of the body sent, and when (performance.now()
// of this process) its answer was sent (NaN until then).
function serve(root) {
  const files = new Map();
  const log = [];
  const server = http.createServer((request, response) => {
    let name = decodeURIComponent(new URL(request.url, 'http://host').pathname);
    const entry = { name, bytes: 0, end: NaN };
    log.push(entry);
    response.on('close', () => { entry.end = performance.now(); });
    if (name.endsWith('/')) name += 'index.html';
    const file = path.join(root, path.normalize(name));
    if (!file.startsWith(root + path.sep)) {
      response.writeHead(403).end();
      return;
    }
    if (!files.has(file)) {
      try {
        files.set(file, { body: fs.readFileSync(file), modified: fs.statSync(file).mtime });
      } catch {
        response.writeHead(404).end();
        return;
      }
    }
    const { body, modified } = files.get(file);
    if (request.method !== 'HEAD') entry.bytes = body.length;
    response.writeHead(200, {
      'Content-Type': types[path.extname(file)] ?? 'application/octet-stream',
      'Content-Length': body.length,
      'Last-Modified': modified.toUTCString(),
    });
    response.end(request.method === 'HEAD' ? undefined : body);
  });
  server.log = log;
  return new Promise((resolve) => server.listen(0, '127.0.0.1', () => resolve(server)));
}

// ---- processor time of the browser's processes ----------------------------------------

const ticksPerSecond = Number(execFileSync('getconf', ['CLK_TCK']).toString().trim());

// Every descendant of this process (the browser's process tree), pid to utime + stime.
function browserTicks() {
  const table = new Map();
  for (const name of fs.readdirSync('/proc')) {
    if (!/^\d+$/.test(name)) continue;
    let stat;
    try {
      stat = fs.readFileSync(`/proc/${name}/stat`, 'utf8');
    } catch {
      continue;  // ended meanwhile
    }
    // After the command's name in parentheses: state, ppid, ..., utime (14th), stime.
    const fields = stat.slice(stat.lastIndexOf(')') + 2).split(' ');
    table.set(Number(name), { parent: Number(fields[1]), ticks: Number(fields[11]) + Number(fields[12]) });
  }
  const ours = new Map();
  for (const [pid, { ticks }] of table) {
    for (let up = table.get(pid)?.parent; up > 1; up = table.get(up)?.parent) {
      if (up === process.pid) {
        ours.set(pid, ticks);
        break;
      }
    }
  }
  return ours;
}

// The browser's share of one core, %, and the page's animation frames per second, over
// the next `millis`.
async function measure(page, millis) {
  const framesBefore = await page.evaluate(() => window.benchTimes.frames);
  const before = browserTicks();
  const start = performance.now();
  await sleep(millis);
  const after = browserTicks();
  const seconds = (performance.now() - start) / 1000;
  const framesAfter = await page.evaluate(() => window.benchTimes.frames);
  let ticks = 0;
  for (const [pid, t] of after) ticks += t - (before.get(pid) ?? 0);
  return { share: (100 * ticks) / ticksPerSecond / seconds, fps: (framesAfter - framesBefore) / seconds };
}

// ---- one run of each page -------------------------------------------------------------

async function startBrowser() {
  return chromium.launch({ executablePath: '/usr/bin/chromium', headless: true, args: kBrowserArgs });
}

// A page in a context of its own: its own HTTP cache and service workers, none before it.
async function freshPage(browser) {
  const context = await browser.newContext({ viewport: kViewport, deviceScaleFactor: 1 });
  await context.addInitScript(instrument);
  return context.newPage();
}

// The promise, or an error naming what did not come within kPatience.
function within(promise, what) {
  let timer;
  const late = new Promise((resolve, reject) => {
    timer = setTimeout(() => reject(new Error(`no ${what} within ${kPatience / 1000} s`)), kPatience);
  });
  return Promise.race([promise, late]).finally(() => clearTimeout(timer));
}

// Loads the page and waits for its first frame; the navigation's figures, in ms from its
// start.
async function load(page, url, files) {
  await page.goto(url, { timeout: kPatience });
  return within(page.evaluate((files) => new Promise((resolve) => {
    const report = () => {
      const navigation = performance.getEntriesByType('navigation')[0];
      const resources = performance.getEntriesByType('resource');
      const arrived = files.slice(1).map((file) =>
        resources.find((r) => new URL(r.name).pathname.endsWith('/' + file))?.responseEnd ?? NaN);
      resolve({
        firstFrame: performance.getEntriesByName('tattlewick-first-frame')[0].startTime,
        downloaded: Math.max(navigation.responseEnd, ...arrived),
        wasmReady: window.benchTimes.wasmReady ?? NaN,
        runtimeReady: window.benchTimes.runtimeReady ?? NaN,
        contextReady: window.benchTimes.contextReady ?? NaN,
      });
    };
    if (performance.getEntriesByName('tattlewick-first-frame').length) {
      report();
      return;
    }
    new PerformanceObserver((list, observer) => {
      if (!list.getEntriesByName('tattlewick-first-frame').length) return;
      observer.disconnect();
      report();
    }).observe({ type: 'mark' });
  }), files), `first frame of ${url}`);
}

function waitForLine(page, text) {
  return page.waitForEvent('console', { predicate: (m) => m.text().includes(text), timeout: kPatience });
}

// Takes the game from its title through the instructions to the live screen, as a
// player does: a press (press(), a click or a tap) on each, and its next picture loaded.
async function toTheLiveScreen(page, press) {
  for (const [line, next] of [['instructions.jpg', 'Loaded texture ./img/instructions.jpg'],
                              ['live screen', 'Loaded texture ./img/playAgain.png']]) {
    const shown = waitForLine(page, next);
    await press();
    await shown.catch(() => {
      throw new Error(`no ${line} within ${kPatience / 1000} s of a press`);
    });
  }
}

// The page's first load in a fresh context of that browser, whose GPU process is already
// up: as in a player's browser that has drawn before.
async function warmLoad(browser, url, files) {
  const page = await freshPage(browser);
  try {
    return await load(page, url, files);
  } finally {
    await page.context().close();
  }
}

// A page's first frame alone, cold in a fresh browser and then warm: more samples of the
// noisiest figure.
async function loadsOnly(site) {
  const browser = await startBrowser();
  try {
    const page = await freshPage(browser);
    const navigation = await load(page, site.titleUrl, site.files);
    await page.context().close();
    return { navigation, warm: await warmLoad(browser, site.titleUrl, site.files) };
  } finally {
    await browser.close();
  }
}

async function gameRun(site) {
  const browser = await startBrowser();
  try {
    const page = await freshPage(browser);
    const asked = site.server.log.length;
    const navigation = await load(page, site.titleUrl, site.files);
    await within(page.evaluate(() => navigator.serviceWorker?.ready.then(() => true)),
                 'the service worker ready');
    await sleep(kSettle);
    const still = await measure(page, kStill);
    await toTheLiveScreen(page, () => page.mouse.click(kPlaneCentre.x, kPlaneCentre.y));
    const live = await measure(page, kTurn);
    const atOne = site.server.log.slice(asked).filter((e) => isLargerPicture(e.name));
    await page.context().close();
    const warm = await warmLoad(browser, site.titleUrl, site.files);
    const atTwo = await gameAtTwo(browser, site);
    const phone = await gameOnThePhone(browser, site);
    return { navigation, warm, still, live, phone, atOne, atTwo };
  } finally {
    await browser.close();
  }
}

async function baselineRun(site) {
  const browser = await startBrowser();
  try {
    const page = await freshPage(browser);
    const asked = site.server.log.length;
    const navigation = await load(page, site.titleUrl, site.files);
    await sleep(kSettle);
    const still = await measure(page, kStill);
    await load(page, site.url, site.files);
    await sleep(kSettle);
    const live = await measure(page, kTurn);
    const atOne = site.server.log.slice(asked).filter((e) => isLargerPicture(e.name));
    await page.context().close();
    const warm = await warmLoad(browser, site.titleUrl, site.files);
    const atTwo = await baselineAtTwo(browser, site);
    const phone = await baselineOnThePhone(browser, site);
    return { navigation, warm, still, live, phone, atOne, atTwo };
  } finally {
    await browser.close();
  }
}

// ---- at a pixel ratio of 2 ------------------------------------------------------------

// Waits until the site's server has answered every request for a larger picture and none
// came for kFetchQuiet.
async function picturesSettled(server) {
  const deadline = performance.now() + kPatience;
  for (;;) {
    const pictures = server.log.filter((e) => isLargerPicture(e.name));
    const last = Math.max(0, ...pictures.map((e) => e.end));  // NaN while one is on its way
    if (performance.now() - last >= kFetchQuiet) return;
    if (performance.now() > deadline) {
      throw new Error(`larger pictures still fetched ${kPatience / 1000} s on`);
    }
    await sleep(100);
  }
}

// A page of 800 by 600 CSS px at 2 device pixels each, in a fresh context of the run's
// browser.
async function pageAtTwo(browser) {
  const context = await browser.newContext({ viewport: kViewport, deviceScaleFactor: 2 });
  await context.addInitScript(instrument);
  return context.newPage();
}

// The requests for larger pictures of the page that started before its first frame.
function picturesBeforeTheFirstFrame(page, firstFrame) {
  return page.evaluate((before) => performance.getEntriesByType('resource').filter((r) =>
    /^\/img\/\d+x\//.test(new URL(r.name).pathname) && r.startTime < before).length,
  firstFrame);
}

// Loads `url` on the page and waits for its fetches to settle; answers the larger pictures
// the server sent meanwhile and the page's requests for them before its first frame.
async function settledLoad(page, site, url) {
  const asked = site.server.log.length;
  const navigation = await load(page, url, site.files);
  await sleep(kSettle);
  await picturesSettled(site.server);
  return { sent: site.server.log.slice(asked).filter((e) => isLargerPicture(e.name)),
           early: await picturesBeforeTheFirstFrame(page, navigation.firstFrame) };
}

// The game at a pixel ratio of 2: the larger pictures its title fetched, then those the
// instructions and the live screen fetched, over a turn from the live screen's first look.
async function gameAtTwo(browser, site) {
  const page = await pageAtTwo(browser);
  try {
    const title = await settledLoad(page, site, site.titleUrl);
    const asked = site.server.log.length;
    await toTheLiveScreen(page, () => page.mouse.click(kPlaneCentre.x, kPlaneCentre.y));
    await sleep(kTurn);
    await picturesSettled(site.server);
    const live = site.server.log.slice(asked).filter((e) => isLargerPicture(e.name));
    return { title: title.sent, live, early: title.early };
  } finally {
    await page.context().close();
  }
}

// The baseline at a pixel ratio of 2, settled as the game: still, then drawing.
async function baselineAtTwo(browser, site) {
  const page = await pageAtTwo(browser);
  try {
    const title = await settledLoad(page, site, site.titleUrl);
    const live = await settledLoad(page, site, site.url);
    return { title: title.sent, live: live.sent, early: title.early + live.early };
  } finally {
    await page.context().close();
  }
}

// ---- the phone ------------------------------------------------------------------------

// A page in a fresh context of the run's browser emulating the phone, its processor
// slowed before anything loads. The browser's GPU process is up already, as in a phone's
// browser, which is seldom started for the game.
async function phonePage(browser) {
  const context = await browser.newContext(kPhone);
  await context.addInitScript(instrument);
  const page = await context.newPage();
  const session = await context.newCDPSession(page);
  await session.send('Emulation.setCPUThrottlingRate', { rate: kPhoneSlowdown });
  return page;
}

// The game on the phone: its first frame; taps through the title and the instructions
// at the middle of the plane (the canvas's middle: the plane is centred in it); over
// kTurn from the live screen's first look, the browser's share of a core and the
// animation frames; and a turn's real length, seconds from the sheet's first arrival in
// the middle of the plane to its next (from the live screen's start, nominally 4 s and
// then 9 s).
async function gameOnThePhone(browser, site) {
  const page = await phonePage(browser);
  try {
    const navigation = await load(page, site.titleUrl, site.files);
    await within(page.evaluate(() => navigator.serviceWorker?.ready.then(() => true)),
                 'the service worker ready on the phone');
    const middle = await page.evaluate(() => {
      const box = window.Module.canvas.getBoundingClientRect();
      return { x: box.left + box.width / 2, y: box.top + box.height / 2 };
    });
    const tapped = await page.evaluate(() => performance.now());
    await toTheLiveScreen(page, () => page.touchscreen.tap(middle.x, middle.y));
    const live = await measure(page, kTurn);
    const arrivals = await within(page.evaluate((since) => new Promise((resolve) => {
      const check = () => {
        const seen = window.benchTimes.arrivals.filter((t) => t > since);
        if (seen.length >= 2) resolve(seen);
        else window.addEventListener('bench-sheet-arrived', check, { once: true });
      };
      check();
    }), tapped), 'whole turn').catch(async (error) => {
      const draws = await page.evaluate(() => window.benchTimes.sheetDraws);
      console.error(`web-bench: on the phone, ${error.message}: ` + (draws
        ? `the sheet was drawn ${draws} times but came to the middle less than twice`
        : "no draw of the sheet was seen (has its size or the view's plane changed?)"));
      return [NaN, NaN];
    });
    return { navigation, live, turn: (arrivals[1] - arrivals[0]) / 1000 };
  } finally {
    await page.context().close();
  }
}

// The baseline on the phone: its first frame, then, drawing every animation frame,
// kSettle later, measured for kTurn as the game's live screen.
async function baselineOnThePhone(browser, site) {
  const page = await phonePage(browser);
  try {
    const navigation = await load(page, site.url, site.files);
    await sleep(kSettle);
    return { navigation, live: await measure(page, kTurn) };
  } finally {
    await page.context().close();
  }
}

// ---- the table ------------------------------------------------------------------------

function median(values) {
  const known = values.filter((v) => Number.isFinite(v)).sort((a, b) => a - b);
  if (!known.length) return NaN;
  const n = known.length;
  return n % 2 ? known[(n - 1) / 2] : (known[n / 2 - 1] + known[n / 2]) / 2;
}

const number = (v, decimals) => (Number.isFinite(v) ? v.toFixed(decimals) : '-');

// One figure: the game's, the baseline's, their ratio and the target's verdict, in the
// columns of the other benches' tables (bench/FigureTable.h).
function row(label, game, baseline, decimals, target) {
  const ratio = baseline > 0 && Number.isFinite(game) ? game / baseline : NaN;
  let verdict = '';
  if (target) {
    const value = target.ratio ? ratio : game;
    const known = Number.isFinite(value);
    verdict = `  target ${target.text}: ${known ? (value <= target.limit ? 'met' : 'not met') : 'no figure'}`;
  }
  console.log(`  ${label.padEnd(44)} ${number(game, decimals).padStart(10)} ` +
    `${number(baseline, decimals).padStart(10)} ` +
    `${(Number.isFinite(ratio) ? ratio.toFixed(2) + 'x' : '-').padStart(8)}${verdict}`);
}

function runsRow(label, game, baseline, figure, decimals, target) {
  row(label, median(game.map(figure)), median(baseline.map(figure)), decimals, target);
}

// Each file's size in bytes as a server sends it: gzip -9, and brotli at quality 11.
function compressedSizes(root, files) {
  return files.map((file) => {
    const body = fs.readFileSync(path.join(root, file));
    return {
      gzip: zlib.gzipSync(body, { level: 9 }).length,
      brotli: zlib.brotliCompressSync(body, {
        params: {
          [zlib.constants.BROTLI_PARAM_QUALITY]: 11,
          [zlib.constants.BROTLI_PARAM_SIZE_HINT]: body.length,
        },
      }).length,
    };
  });
}

function printSizes(game, baseline) {
  const parts = ['the page (.html), kB', 'the script (.js), kB', 'the program (.wasm), kB',
                 'the data (.data), kB'];
  for (const [kind, heading] of [['gzip', 'gzip -9'], ['brotli', 'brotli, quality 11']]) {
    console.log(`download, ${heading} (kB: 10^3 bytes, MB: 10^6)`);
    parts.forEach((part, i) => row(part, game[i][kind] / 1e3, baseline[i][kind] / 1e3, 1));
    const total = (sizes) => sizes.reduce((sum, s) => sum + s[kind], 0) / 1e6;
    row('total, MB', total(game), total(baseline), 3, { limit: 2.0, text: '<= 2.0 MB' });
  }
}

// Bytes of the requests in `log` as sent, and as `kind` ('gzip', 'brotli') compresses
// the files they sent, from the site in `root`.
const sentBytes = (log) => log.reduce((sum, e) => sum + e.bytes, 0);
const compressions = new Map();
function compressedBytes(root, log, kind) {
  return log.filter((e) => e.bytes > 0).reduce((sum, e) => {
    const file = path.join(root, e.name);
    if (!compressions.has(file)) compressions.set(file, compressedSizes(root, [e.name])[0]);
    return sum + compressions.get(file)[kind];
  }, 0);
}

function printLargerPictures(game, baseline, roots, firstVisit) {
  console.log('extra download at a device pixel ratio of 2: the larger pictures fetched after\n' +
    'the first frame, on an 800x600 page of 1600x1200 pixels (baseline: 1x only)');
  const files = (log) => log.filter((e) => e.bytes > 0).length;
  const both = (r) => [...r.atTwo.title, ...r.atTwo.live];
  runsRow('the title, files', game, baseline, (r) => files(r.atTwo.title), 0);
  runsRow('the title, kB as sent', game, baseline, (r) => sentBytes(r.atTwo.title) / 1e3, 1);
  runsRow('instructions and live screen, files', game, baseline,
          (r) => files(r.atTwo.live), 0);
  runsRow('instructions and live screen, kB as sent', game, baseline,
          (r) => sentBytes(r.atTwo.live) / 1e3, 1);
  runsRow('both, kB as sent', game, baseline, (r) => sentBytes(both(r)) / 1e3, 1);
  const compressed = (kind) => (who) => (r) => compressedBytes(roots[who], both(r), kind) / 1e3;
  for (const [kind, heading] of [['gzip', 'gzip -9'], ['brotli', 'brotli, quality 11']]) {
    const figure = compressed(kind);
    row(`both, kB ${heading}`, median(game.map(figure('game'))),
        median(baseline.map(figure('baseline'))), 1);
  }
  runsRow('asked for before the first frame, files', game, baseline, (r) => r.atTwo.early, 0,
          { limit: 0, text: '0' });
  runsRow('at a pixel ratio of 1, title and live, kB', game, baseline,
          (r) => sentBytes(r.atOne) / 1e3, 1, { limit: 0, text: '0' });
  const total = (sizes) => sizes.reduce((sum, s) => sum + s.gzip, 0);
  const withExtra = (who, samples) =>
    (total(firstVisit[who]) + median(samples.map(compressed('gzip')(who))) * 1e3) / 1e6;
  row('first visit and that extra, gzip -9, MB', withExtra('game', game),
      withExtra('baseline', baseline), 3);
}

function printHeader(runs, version) {
  const cpu = os.cpus()[0]?.model ?? 'unknown';
  console.log(`Tattlewick bench in a browser, ${new Date().toISOString().slice(0, 16).replace('T', ' ')} UTC`);
  console.log(`Machine: ${os.cpus().length} cores, ${cpu}; load average ` +
    fs.readFileSync('/proc/loadavg', 'utf8').trim());
  console.log(`Chromium ${version}, headless, WebGL on SwiftShader, a fresh profile each run, ` +
    'an 800x600 page;\nthen, in fresh contexts of the same browser, that page at a pixel ratio ' +
    'of 2 and an\nemulated phone.');
  console.log(
    `How to read: each figure is the median of ${runs} interleaved runs of the game and of the\n` +
    'baseline, the cheapest page doing the same job (the splash drawn by a GLUT program of the\n' +
    "same emcc and flags, bench/web/SplashPage.c), measured in this same run; ratio is game /\n" +
    'baseline, so below 1 the game is cheaper. Compare ratios between runs, not raw numbers:\n' +
    'the machine is shared and noisy. Targets are information only; nothing here fails.\n' +
    `The first frame is the median of ${runs * (1 + kExtraLoads)} loads of each page ` +
    `(on the phone, of ${runs}).\nProcessor time is every process of the browser's, as % of ` +
    "one core. A turn's real length\nis set beside its nominal length.\n");
}

async function main() {
  const [runsText, gameRoot, baselineRoot] = process.argv.slice(2);
  if (!baselineRoot) {
    console.error('usage: node WebBench.mjs RUNS GAME_SITE BASELINE_SITE');
    process.exit(2);
  }
  const runs = Math.max(1, Number(runsText) || 1);
  const roots = { game: path.resolve(gameRoot), baseline: path.resolve(baselineRoot) };
  for (const [who, { files }] of Object.entries(pages)) {
    for (const file of files) {
      if (!fs.existsSync(path.join(roots[who], file))) {
        console.error(`web-bench: ${path.join(roots[who], file)} is missing`);
        process.exit(1);
      }
    }
  }
  const browser = await startBrowser();
  const version = browser.version();
  await browser.close();
  printHeader(runs, version);
  const servers = {};
  for (const who of Object.keys(pages)) {
    servers[who] = await serve(roots[who]);
    pages[who].server = servers[who];
    pages[who].url = `http://127.0.0.1:${servers[who].address().port}/`;
    pages[who].titleUrl = pages[who].url + (who === 'baseline' ? '?still' : '');
  }

  // Every run of each page, and besides them kExtraLoads loads of each for the first frame.
  const game = [];
  const baseline = [];
  for (let run = 1; run <= runs; ++run) {
    const gameFirst = run % 2 === 1;
    const order = gameFirst ? [[pages.game, game], [pages.baseline, baseline]]
                            : [[pages.baseline, baseline], [pages.game, game]];
    for (let extra = 0; extra < kExtraLoads; ++extra) {
      for (const [site, samples] of order) samples.push(await loadsOnly(site));
    }
    for (const [site, samples] of order) {
      samples.push(await (site === pages.game ? gameRun : baselineRun)(site));
    }
    const g = game.at(-1);
    const b = baseline.at(-1);
    const fetched = (log) => log.filter((e) => e.bytes > 0).map((e) => e.name).join(' ') || 'none';
    console.log(`run ${run} of ${runs} (${gameFirst ? 'game' : 'baseline'} first): first frame ` +
      `${number(g.navigation.firstFrame, 0)} ms against ${number(b.navigation.firstFrame, 0)} ms ` +
      `(${number(g.warm.firstFrame, 0)} against ${number(b.warm.firstFrame, 0)} warm); ` +
      `title ${number(g.still.share, 1)}% of a core against ${number(b.still.share, 1)}%; ` +
      `live ${number(g.live.share, 1)}% against ${number(b.live.share, 1)}%; ` +
      `phone: first frame ${number(g.phone.navigation.firstFrame, 0)} ms against ` +
      `${number(b.phone.navigation.firstFrame, 0)} ms, live ${number(g.phone.live.share, 1)}% ` +
      `against ${number(b.phone.live.share, 1)}%, a turn ${number(g.phone.turn, 2)} s; ` +
      `at a pixel ratio of 2 the game fetched ${fetched(g.atTwo.title)} on its title and ` +
      `${fetched(g.atTwo.live)} after, the baseline ${fetched([...b.atTwo.title, ...b.atTwo.live])}`);
  }
  for (const server of Object.values(servers)) server.close();

  console.log(`\n  ${'figure'.padEnd(44)} ${'game'.padStart(10)} ${'baseline'.padStart(10)} ${'ratio'.padStart(8)}`);
  // The runs' full samples, apart from the loads for the first frame alone.
  const full = (samples) => samples.filter((r) => r.still);
  const firstVisit = { game: compressedSizes(roots.game, pages.game.files),
                       baseline: compressedSizes(roots.baseline, pages.baseline.files) };
  printSizes(firstVisit.game, firstVisit.baseline);
  printLargerPictures(full(game), full(baseline), roots, firstVisit);
  console.log('navigation to the first frame, on 127.0.0.1, ms from its start, a fresh browser');
  const at = (name) => (r) => r.navigation[name];
  runsRow('first frame', game, baseline, at('firstFrame'), 0,
          { ratio: true, limit: 1.3, text: '<= 1.3x' });
  runsRow('  the four files downloaded', game, baseline, at('downloaded'), 0);
  runsRow('  the program compiled and instantiated', game, baseline, at('wasmReady'), 0);
  runsRow('  the runtime ready (data written), main next', game, baseline, at('runtimeReady'), 0);
  runsRow('  the WebGL context made', game, baseline, at('contextReady'), 0);
  console.log('the same, the browser\'s GPU process already up (a fresh context, as a second tab)');
  const warm = (name) => (r) => r.warm[name];
  runsRow('first frame', game, baseline, warm('firstFrame'), 0);
  runsRow('  the runtime ready (data written), main next', game, baseline, warm('runtimeReady'), 0);
  runsRow('  the WebGL context made', game, baseline, warm('contextReady'), 0);
  console.log(`title, ${kStill / 1000} s from ${kSettle / 1000} s after its first frame ` +
    '(baseline: drawn once)');
  runsRow("browser's share of one core, %", full(game), full(baseline), (r) => r.still.share, 1,
          { limit: 5, text: '<= 5%' });
  runsRow('animation frames per second', full(game), full(baseline), (r) => r.still.fps, 1);
  console.log(`live screen, one ${kTurn / 1000} s turn of a sheet ` +
    '(baseline: drawn every animation frame)');
  runsRow("browser's share of one core, %", full(game), full(baseline), (r) => r.live.share, 1,
          { ratio: true, limit: 1.0, text: "<= baseline's" });
  runsRow('animation frames per second', full(game), full(baseline), (r) => r.live.fps, 1);
  const { width, height } = kPhone.viewport;
  console.log(`on a phone, ${width}x${height} CSS px at ${kPhone.deviceScaleFactor}, touch, ` +
    `processor slowed ${kPhoneSlowdown}x, the GPU process already up`);
  runsRow("first frame, ms from the navigation's start", full(game), full(baseline),
          (r) => r.phone.navigation.firstFrame, 0);
  console.log(`  live screen, one ${kTurn / 1000} s turn (baseline: drawn every animation frame)`);
  runsRow("  browser's share of one core, %", full(game), full(baseline),
          (r) => r.phone.live.share, 1);
  runsRow('  animation frames per second', full(game), full(baseline), (r) => r.phone.live.fps, 1);
  row("a turn's real length, s (baseline: nominal)",
      median(full(game).map((r) => r.phone.turn)), kTurn / 1000, 2);
  console.log(`\nLoad average at the end: ${fs.readFileSync('/proc/loadavg', 'utf8').trim()}`);
}

await main();
