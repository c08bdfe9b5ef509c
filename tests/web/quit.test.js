// Esc and Ctrl+Q end the browser's game as they end the desktop's: the page says that the
// game has ended, the sound stops, and nothing goes wrong on the way.
import assert from 'node:assert/strict';
import { describe, it } from 'node:test';

import { endedNotice, newGame, siteInBrowser } from './support.js';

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
