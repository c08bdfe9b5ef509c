// Hovering in the browser answers the very move: the pointer's one move onto the guess
// button lights it, with no further event to carry the news.
import assert from 'node:assert/strict';
import { describe, it } from 'node:test';

import {
  guessButtonShowing,
  isYellow,
  layout,
  newGame,
  siteInBrowser,
} from './support.js';

describe('hover', () => {
  const web = siteInBrowser();

  it('lights the guess button on the move that reaches it', { timeout: 180_000 }, async () => {
    const game = await newGame(web.browser);
    try {
      await game.open(web.server.url);
      // The live screen shows the button unlit; the clicks through the title leave the
      // pointer in the middle, off it.
      await game.enterLiveScreen();

      await game.move(layout.guessButton);
      await game.waitForLine('Loaded texture ./img/button2.png');
      const lit = (s) => guessButtonShowing(s, isYellow) > 0.4;
      await game.waitForScreen(lit, 'the lit guess button', 20_000);
      assert.deepEqual(game.errors, []);
    } finally {
      await game.close();
    }
  });
});
