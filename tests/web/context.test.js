// A lost WebGL context, as a GPU reset or a browser short of memory takes it away, made
// here through WEBGL_lose_context: the game stands still behind the page's notice, its
// music paused and clicks going nowhere, and once the context is back it goes on where it
// stood, picture for picture. If its pictures can't be made again, the notice stays and
// the sound stops.
import assert from 'node:assert/strict';
import { describe, it } from 'node:test';

import {
  boardShowing,
  flat,
  loadedInstructions,
  loadedSounds,
  loadedSplash,
  newGame,
  psnr,
  saveImage,
  sheetShowing,
  siteInBrowser,
} from './support.js';

const lostNotice =
  "The browser took the game's drawing away. If it doesn't come back, reload the page to " +
  'play again.';
// The same screen drawn again scores Infinity, or close to it; the title one pixel to the
// side scores 22 dB, and a sheet with other words under 30.
const threshold = 35;
// The music's quietest stretches stay well above this; silence is 0.
const audible = 0.005;
// A sheet holds still for 3 s between its slides, and a turn lasts 9 s: a game that ran on
// behind the notice for this long shows another picture when the context comes back.
const lostFor = 4000;

// The page's own WebGL context's switch for losing it, kept on the page.
const loss =
  "(window.contextLoss ??= document.getElementById('canvas').getContext('webgl')" +
  ".getExtension('WEBGL_lose_context'))";

async function loseContext(game) {
  await game.value(`${loss}.loseContext()`);
  await game.waitFor(
    `document.getElementById('notice').textContent === ${JSON.stringify(lostNotice)}`,
    'the notice of the lost context',
  );
  assert.equal(await game.notice(), lostNotice);
}

async function restoreContext(game) {
  await game.value(`${loss}.restoreContext()`);
}

// Waits for the first picture the game draws once the context is back and the notice
// gone (until then the canvas is empty, and the window plum), and fails unless it is
// `before`.
async function assertSameScreen(t, game, before, what, timeout) {
  const after = await game.waitForScreen((s) => !flat(s), `${what} after the loss`, timeout);
  const score = psnr(after, before);
  t.diagnostic(`${what} after the loss against before it: PSNR ${score.toFixed(2)} dB`);
  if (score < threshold) {
    const saved = saveImage(after, `${what} after the loss`);
    assert.fail(`${what} is not as before the loss: ${score.toFixed(2)} dB; ${saved}`);
  }
}

const hearing = 'tattlewickHearing()';

describe('a lost WebGL context', () => {
  const web = siteInBrowser();

  const title = 'leaves the title as it was, and a click while lost does nothing';
  it(title, { timeout: 180_000 }, async (t) => {
    const game = await newGame(web.browser);
    try {
      await game.open(web.server.url);
      await game.waitForLine(loadedSplash);
      const title = await game.waitForStill((s) => !flat(s), 'the title');

      await loseContext(game);
      // The player's first click opens the sound device (the page's own listener) but
      // reaches no screen: the instructions don't come.
      await game.click({ x: 0, y: 0 });
      for (const line of loadedSounds) await game.waitForLine(line);
      await restoreContext(game);
      await game.waitFor("document.getElementById('notice').hidden", 'the notice hidden');

      await assertSameScreen(t, game, title, 'the title');
      assert.ok(!game.output().includes(loadedInstructions), 'a click while lost was taken');
      // And the game goes on: the next click shows the instructions.
      await game.click({ x: 0, y: 0 });
      await game.waitForLine(loadedInstructions);
      assert.deepEqual(game.errors, []);
    } finally {
      await game.close();
    }
  });

  const live = 'holds a standing sheet and pauses the music while lost, then goes on';
  it(live, { timeout: 240_000 }, async (t) => {
    const game = await newGame(web.browser, { listen: true });
    try {
      await game.open(web.server.url);
      await game.enterLiveScreen();
      await game.waitForSound(audible, 'the music');
      const standing = await game.waitForStill((s) => sheetShowing(s) > 0.9, 'a sheet standing');

      const lostAt = Date.now();
      await loseContext(game);
      // Paused, not stopped: the page's sound stays running, and silent.
      await game.waitFor(`${hearing}.peak === 0`, 'silence while the context is lost');
      assert.ok((await game.hearing()).states.includes('running'));
      await new Promise((resolve) => setTimeout(resolve, lostFor - (Date.now() - lostAt)));
      await restoreContext(game);
      await game.waitFor("document.getElementById('notice').hidden", 'the notice hidden');

      // The same sheet, at the same place of its turn: its hold hasn't run out.
      await assertSameScreen(t, game, standing, 'the sheet', 5000);
      await game.waitForSound(audible, 'the music again');
      // The game plays on: the sheet leaves and the next one comes.
      await game.waitForScreen((s) => boardShowing(s) > 0.9, 'the sheet gone', 30_000);
      await game.waitForStill((s) => sheetShowing(s) > 0.9, 'the next sheet', 30_000);
      assert.deepEqual(game.errors, []);
    } finally {
      await game.close();
    }
  });

  const failing = 'leaves the notice up and stops the sound when the pictures cannot be made again';
  it(failing, { timeout: 180_000 }, async () => {
    const game = await newGame(web.browser, { listen: true });
    try {
      await game.open(web.server.url);
      await game.enterLiveScreen();
      await game.waitForSound(audible, 'the music');

      await loseContext(game);
      await game.waitFor(`${hearing}.peak === 0`, 'silence while the context is lost');
      // The context comes back, but takes no new texture.
      await game.value(
        "document.getElementById('canvas').getContext('webgl').createTexture = () => null",
      );
      await restoreContext(game);
      await game.waitForLine("Couldn't load texture ./img/splash.jpg");

      assert.equal(await game.notice(), lostNotice);
      // Nothing is heard from then on: the music, had it gone on, would show within a few
      // readings.
      const until = Date.now() + 1500;
      while (Date.now() < until) {
        assert.equal((await game.hearing()).peak, 0, 'sound after the failed restore');
      }
      assert.deepEqual(game.errors, []);
    } finally {
      await game.close();
    }
  });
});
