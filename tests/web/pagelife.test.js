// A page lives as long as the player wants it: left for another page and brought back
// from the browser's back/forward cache, it plays on where it was.
import assert from 'node:assert/strict';
import { describe, it } from 'node:test';

import {
  boardShowing,
  guessButtonShowing,
  loadedSplash,
  newGame,
  sheetShowing,
  siteInBrowser,
} from './support.js';

describe('the page', () => {
  const web = siteInBrowser();

  it('plays on after leaving it and coming back', { timeout: 240_000 }, async () => {
    const game = await newGame(web.browser);
    try {
      await game.page.addInitScript(() => {
        addEventListener('pageshow', (event) => {
          window.shownFromCache = event.persisted;
        });
      });
      await game.open(web.server.url);
      await game.enterLiveScreen();
      await game.waitForScreen((s) => sheetShowing(s) > 0.9, 'a sheet', 60_000);

      await game.page.goto(new URL('manifest.webmanifest', web.server.url).href);
      await game.page.goBack();
      const why = await game.value(
        "JSON.stringify(performance.getEntriesByType('navigation')[0]?.notRestoredReasons ?? null)",
      );
      assert.equal(await game.value('window.shownFromCache'), true, `not kept: ${why}`);
      assert.equal(await game.notice(), null);
      // The round where it was: the live screen, never the title again, and its
      // conversation going on, a sheet sliding out and the next one in.
      const live = (s) => boardShowing(s) > 0.9 && guessButtonShowing(s) > 0.4;
      await game.waitForScreen((s) => live(s) && sheetShowing(s) < 0.1, 'the board between sheets');
      await game.waitForScreen((s) => live(s) && sheetShowing(s) > 0.9, 'the next sheet');
      const starts = game.output().filter((line) => line === loadedSplash);
      assert.equal(starts.length, 1, 'the game started again');
      assert.deepEqual(game.errors, []);
    } finally {
      await game.close();
    }
  });
});
