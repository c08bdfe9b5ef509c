// The title in the browser is the desktop game's title: the page's screenshot against the
// Linux game's window in Xvfb (tests/tools/Screenshots.cpp --reference), by PSNR, at the
// window's first size and letterboxed in windows of other shapes, with plum bars beside it.
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import path from 'node:path';
import { before, describe, it } from 'node:test';

import {
  crop,
  decodePng,
  flat,
  loadedInstructions,
  loadedSplash,
  newGame,
  pixel,
  planeBox,
  plum,
  psnr,
  reference,
  samePixels,
  saveImage,
  siteInBrowser,
} from './support.js';

// Below this the picture is not the title. The two renderers (Mesa's llvmpipe, and
// SwiftShader under WebGL) draw the same title some 60 dB apart; the title one pixel to
// the side scores 22 dB, and another screen of the game (the instructions) about 10, as
// the first test checks.
const threshold = 35;

const desktopTitle = () => decodePng(readFileSync(path.join(reference, 'title.png')));

describe('the title', () => {
  before(() => {
    assert.ok(reference, 'TATTLEWICK_WEB_REFERENCE names no folder of the desktop pictures');
  });
  const web = siteInBrowser();

  const name = "is the desktop game's title, and the instructions are not";
  it(name, { timeout: 180_000 }, async (t) => {
    const desktop = desktopTitle();
    const game = await newGame(web.browser);
    try {
      await game.open(web.server.url);
      await game.waitForLine(loadedSplash);
      const title = await game.waitForStill((s) => !flat(s), 'the title');
      const score = psnr(title, desktop);
      t.diagnostic(`title against the desktop's: PSNR ${dB(score)} (threshold ${threshold} dB)`);
      if (score < threshold) {
        assert.fail(`the title is not the desktop's: ${dB(score)}; ${saveImage(title, 'title')}`);
      }

      await game.click({ x: 0, y: 0 });
      await game.waitForLine(loadedInstructions);
      const instructions = await game.waitForStill((s) => !samePixels(s, title), 'instructions');
      const wrong = psnr(instructions, desktop);
      t.diagnostic(`instructions against the desktop's title: PSNR ${dB(wrong)}`);
      assert.ok(wrong < threshold, `another screen passes for the title: ${dB(wrong)}`);
      assert.deepEqual(game.errors, []);
    } finally {
      await game.close();
    }
  });

  // A window of another shape: the plane as large as fits, in the middle, and plum bars
  // on the two sides left over.
  for (const viewport of [
    { width: 1000, height: 600 },
    { width: 800, height: 800 },
  ]) {
    const size = `${viewport.width}x${viewport.height}`;
    it(`is letterboxed in a ${size} window`, { timeout: 180_000 }, async (t) => {
      const desktop = desktopTitle();
      const box = planeBox(viewport);
      const game = await newGame(web.browser, { viewport });
      try {
        await game.open(web.server.url);
        await game.waitForLine(loadedSplash);
        const shot = await game.waitForStill((s) => !flat(crop(s, box)), 'the title');
        const score = psnr(crop(shot, box), desktop);
        t.diagnostic(`the title in ${size} against the desktop's: PSNR ${dB(score)}`);
        if (score < threshold) {
          assert.fail(`the plane is not the title: ${dB(score)}; ${saveImage(shot, size)}`);
        }
        const off = offPlum(shot, box);
        if (off) assert.fail(`a bar is not plum: ${JSON.stringify(off)}; ${saveImage(shot, size)}`);
        assert.deepEqual(game.errors, []);
      } finally {
        await game.close();
      }
    });
  }
});

const dB = (score) => `${score.toFixed(2)} dB`;

// The first pixel outside the plane's box that is not plum, with its place; null when
// every one is.
function offPlum(image, box) {
  const right = box.left + box.width;
  const bottom = box.top + box.height;
  for (let y = 0; y < image.height; ++y) {
    for (let x = 0; x < image.width; ++x) {
      if (x >= box.left && x < right && y >= box.top && y < bottom) continue;
      const c = pixel(image, x, y);
      const off = Math.max(Math.abs(c.r - plum.r), Math.abs(c.g - plum.g), Math.abs(c.b - plum.b));
      if (off > 2) return { x, y, ...c };
    }
  }
  return null;
}
