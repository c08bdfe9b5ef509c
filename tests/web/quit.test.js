// Esc and Ctrl+Q end the browser's game as they end the desktop's: the page says that the
// game has ended, the sound stops, and nothing goes wrong on the way.
import assert from 'node:assert/strict';
import { describe, it } from 'node:test';

import { endedNotice, newGame, pixel, plum, siteInBrowser } from './support.js';

describe('quitting', () => {
  const web = siteInBrowser();

  for (const { name, key } of [
    { name: 'Esc', key: 'Escape' },
    { name: 'Ctrl+Q', key: 'Control+KeyQ' },
  ]) {
    const title = `${name} ends the game, the notice says so and the music stops`;
    it(title, { timeout: 180_000 }, async () => {
      const game = await newGame(web.browser, { listen: true });
      try {
        await game.open(web.server.url);
        // On the live screen, with the music playing: the game ends with its sound device
        // open and in use.
        await game.enterLiveScreen();
        await game.waitForSound(0, 'the music');
        assert.equal(await game.notice(), null);

        await game.page.keyboard.press(key);
        await game.waitFor(
          `document.getElementById('notice').textContent === ${JSON.stringify(endedNotice)}`,
          'the notice that the game has ended',
        );
        assert.equal(await game.notice(), endedNotice);
        // The notice alone on the page's plum: the canvas is gone, not left showing its
        // last frame (or black) behind the words.
        await game.waitFor("getComputedStyle(canvas).display === 'none'", 'the canvas hidden');
        const page = await game.screen();
        const notPlum = [];
        for (const [x, y] of [[20, 20], [780, 20], [400, 100], [20, 580], [780, 580]]) {
          const c = pixel(page, x, y);
          if (c.r !== plum.r || c.g !== plum.g || c.b !== plum.b) notPlum.push({ x, y, ...c });
        }
        assert.deepEqual(notPlum, [], 'the page behind the notice is not plum');
        await game.waitFor(
          "(h => h.peak === 0 || !h.states.includes('running'))(tattlewickHearing())",
          'silence once the game has ended',
        );
        assert.deepEqual(game.errors, []);
      } finally {
        await game.close();
      }
    });
  }
});
