// On a screen of two device pixels to the CSS pixel the page draws the title from its 2x
// picture, fetched after the first frame and not before; the first download holds none
// of the larger pictures; and after one visit the 2x picture plays offline too.
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import { mkdtempSync, readFileSync, rmSync } from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { after, before, describe, it } from 'node:test';

import {
  crop,
  decodePng,
  launchBrowser,
  loadedSplash,
  newGame,
  packageList,
  planeBox,
  psnr,
  saveImage,
  serveSite,
  site,
} from './support.js';

const art = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../../assets/art');
// A laptop's window on a screen of twice the pixels: 2560 by 1440 of them.
const device = { viewport: { width: 1280, height: 720 }, scale: 2, touch: false };
// The desktop's goal for its title at 4K.
const goal = 34;

// splash.svg rendered at `side` pixels a side, as the full-screen pictures are made.
function splashArt(side) {
  const folder = mkdtempSync(path.join(os.tmpdir(), 'tattlewick-art-'));
  try {
    const file = path.join(folder, 'splash.png');
    const made = spawnSync('rsvg-convert', [
      '-w', `${side}`, '-h', `${side}`, '-b', '#ffffff', path.join(art, 'splash.svg'), '-o', file,
    ]);
    assert.equal(made.status, 0, `rsvg-convert failed: ${made.stderr}`);
    return decodePng(readFileSync(file));
  } finally {
    rmSync(folder, { recursive: true, force: true });
  }
}

// The title's PSNR against its art at the plane's size in device pixels: the 800 by 800
// picture's middle band, as the plane shows it.
async function titleScore(game) {
  const box = planeBox(await game.canvasBox());
  const scale = device.scale;
  const plane = {
    left: Math.round(box.left * scale),
    top: Math.round(box.top * scale),
    width: Math.round(box.width * scale),
    height: Math.round(box.height * scale),
  };
  const band = crop(splashArt(plane.width), {
    left: 0,
    top: (plane.width - plane.height) / 2,
    width: plane.width,
    height: plane.height,
  });
  const shot = decodePng(await game.page.screenshot({ type: 'png', scale: 'device' }));
  const title = crop(shot, plane);
  return { score: psnr(title, band), title };
}

// Waits until the title scores at least the goal; answers the last score.
async function sharpTitle(game, what) {
  const deadline = Date.now() + 60_000;
  for (;;) {
    const { score, title } = await titleScore(game);
    if (score >= goal) return score;
    if (Date.now() > deadline) {
      assert.fail(`${what}: the title scores ${score.toFixed(1)} dB; ${saveImage(title, what)}`);
    }
    await new Promise((resolve) => setTimeout(resolve, 200));
  }
}

const larger = /\/img\/[0-9]x\//;

describe('the larger pictures', () => {
  let browser;
  before(async () => {
    browser = await launchBrowser();
  });
  after(async () => {
    await browser?.close();
  });

  it('are not in the first download', () => {
    const { files } = packageList(readFileSync(path.join(site, 'tattlewick.js'), 'utf8')).list;
    assert.ok(files.some((f) => f.filename === '/img/splash.jpg'), 'no 1x pictures packed');
    const packed = files.filter((f) => larger.test(f.filename)).map((f) => f.filename);
    assert.deepEqual(packed, []);
  });

  it('come after the first frame, and play offline', { timeout: 240_000 }, async (t) => {
    const server = await serveSite();
    const game = await newGame(browser, { device });
    try {
      await game.open(server.url);
      await game.waitForLine(loadedSplash);
      const score = await sharpTitle(game, 'the title at a pixel ratio of 2');
      t.diagnostic(`title at a pixel ratio of 2: PSNR ${score.toFixed(1)} dB (goal ${goal})`);

      // Every larger picture asked for after the first frame, the 2x splash among them.
      const timing = await game.value(`(() => {
        const frame = performance.getEntriesByName('tattlewick-first-frame')[0].startTime;
        return performance.getEntriesByType('resource')
          .map((e) => ({ name: e.name, start: e.startTime, frame }));
      })()`);
      const fetched = timing.filter((e) => larger.test(new URL(e.name).pathname));
      assert.ok(fetched.some((e) => e.name.includes('/img/2x/splash.jpg')), 'no 2x splash');
      for (const e of fetched) assert.ok(e.start > e.frame, `${e.name} before the first frame`);

      // Once the worker has the page, it keeps the 2x splash for offline play.
      await game.waitFor('navigator.serviceWorker.controller !== null', 'the worker in charge');
      await game.waitFor(
        `caches.keys().then((names) => Promise.all(names.map((n) => caches.open(n)
           .then((c) => c.keys())))).then((lists) => lists.flat()
           .some((r) => r.url.includes('/img/2x/splash.jpg')))`,
        "the 2x splash in the worker's cache",
      );
      await server.close();
      await game.page.reload();
      await game.waitForFirstFrame();
      await game.waitForLine(loadedSplash);
      const offline = await sharpTitle(game, 'the title offline');
      t.diagnostic(`offline: PSNR ${offline.toFixed(1)} dB`);
      assert.deepEqual(game.errors, []);
    } finally {
      await game.close();
      await server.close();
    }
  });
});
