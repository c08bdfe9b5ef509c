// A page lives as long as the player wants it: left for another page and brought back
// from the browser's back/forward cache, it goes on from where it was.
import assert from 'node:assert/strict';
import { describe, it } from 'node:test';

import {
  boardShowing,
  guessButtonShowing,
  newGame,
  pauseCardShowing,
  sheetShowing,
  siteInBrowser,
} from './support.js';

describe('the page', () => {
  const web = siteInBrowser({ backForwardCache: true });

  it('plays on after leaving it and coming back', { timeout: 240_000 }, async () => {
    const game = await newGame(web.browser);
    try {
      await game.page.addInitScript(() => {
        window.shows = [];
        addEventListener('pageshow', (event) => window.shows.push(event.persisted));
      });
      await game.open(web.server.url);
      await game.enterLiveScreen();
      await game.waitForScreen((s) => sheetShowing(s) > 0.9, 'a sheet', 60_000);

      // Another page, with an icon of its own, so the browser asks no server for one.
      await game.page.goto('data:text/html,<link rel="icon" href="data:,"><p>Elsewhere</p>');
      // A page shown from the cache has no load event of its own.
      await game.page.goBack({ waitUntil: 'commit' });
      // A page made anew would count one showing, and not persisted.
      await game.waitFor('window.shows.length === 2', 'the page shown again');
      const why = await game.value(
        "JSON.stringify(performance.getEntriesByType('navigation')[0]?.notRestoredReasons ?? null)",
      );
      assert.deepEqual(await game.value('window.shows'), [false, true], `not kept: ${why}`);
      assert.equal(await game.notice(), null);
      // The same page, not a new one (persisted), and the round where it was: the live
      // screen, not the title, waiting for the player behind the pause's card, as a page
      // left is out of sight; after a click its conversation goes on, the board between
      // two sheets and the next sheet.
      const live = (s) => guessButtonShowing(s) > 0.4;
      await game.waitForScreen((s) => live(s) && pauseCardShowing(s) > 0.5, 'the pause');
      await game.click({ x: 0, y: 0 });
      await game.waitForScreen((s) => live(s) && boardShowing(s) > 0.9, 'the board between sheets');
      await game.waitForScreen((s) => live(s) && sheetShowing(s) > 0.9, 'the next sheet');
      assert.deepEqual(game.errors, []);
    } finally {
      await game.close();
    }
  });
});
