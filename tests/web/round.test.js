// A whole round in the browser, played with real clicks: the title, the instructions,
// the live screen, a sheet with its answer, the guess panel, the verdict and a new round;
// and on the way, the same start-up lines as the desktop game prints.
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import path from 'node:path';
import { before, describe, it } from 'node:test';

import {
  boardShowing,
  inkIn,
  isInk,
  layout,
  loadedPlayAgain,
  newGame,
  panelRow,
  panelShowing,
  pixel,
  playAgainShowing,
  reference,
  sheetShowing,
  siteInBrowser,
} from './support.js';

// Ink pixels that make some text: a short word at the game's text size has a few hundred.
const someText = 60;
// The sheet's text and the verdict's, in window pixels of an 800 by 600 window.
const textLeft = 400 + layout.textLeft;
const textTop = 300 - layout.textTop;
const lineStep = Math.floor(layout.lineStep);
const verdictLeft = 400 + layout.verdictLeft;

describe('a round', () => {
  before(() => {
    assert.ok(reference, "TATTLEWICK_WEB_REFERENCE names no folder of the desktop's lines");
  });
  const web = siteInBrowser();

  it('plays from the title to a new round with real clicks', { timeout: 300_000 }, async () => {
    const startup = readFileSync(path.join(reference, 'startup.txt'), 'utf8');
    const desktop = startup.split('\n').filter(Boolean);
    const game = await newGame(web.browser);
    try {
      await game.open(web.server.url);
      await game.enterLiveScreen();
      await game.waitForLine(loadedPlayAgain);
      assert.deepEqual(game.output(), desktop, "the start-up lines are not the desktop game's");

      // A rumor's first turn asks; the earliest answer shows on the third turn, some 22
      // seconds in. The question is the first line; the answer the third of a question,
      // or the fourth of news.
      const answerTop = textTop + 2 * lineStep + 10;
      const question = (s) => textIn(s, textLeft, textTop, 400, lineStep);
      const answer = (s) => textIn(s, textLeft, answerTop, 400, textTop + 4 * lineStep - answerTop);
      await game.waitForStill(
        (s) => sheetStandsInMiddle(s) && question(s) && answer(s),
        'a sheet with its answer',
        120_000,
      );

      // The panel opens over the standing sheet. The first name on the left, the second
      // on the right; confirm lights up under the pointer once both are chosen.
      await game.click(layout.guessButton);
      await game.waitForScreen((s) => panelShowing(s) > 0.8, 'the guess panel');
      await game.click(panelRow(layout.likerColumnX, 0));
      await game.click(panelRow(layout.likedColumnX, 1));
      await game.move(layout.confirm);
      await game.waitForLine('Loaded texture ./img/confirm2.png');

      // The verdict: the answer in its bubble, then the play-again button.
      await game.click(layout.confirm);
      await game.waitForLine('Loaded texture ./img/speech1.png');
      await game.waitForScreen(
        (s) => playAgainShowing(s) > 0.5 && textIn(s, verdictLeft, textTop, 300, lineStep),
        'the verdict with the play-again button',
      );

      // Any click plays again: a new round, its sheet off-screen, the button gone. On the
      // guess button, the click opens no panel.
      await game.click(layout.guessButton);
      const newRound = (s) => playAgainShowing(s) < 0.05 && boardShowing(s) > 0.9;
      await game.waitForScreen(newRound, 'a new round');
      assert.deepEqual(game.errors, []);
    } finally {
      await game.close();
    }
  });
});

// Some text in the window region `width` by `height` pixels from (left, top).
function textIn(shot, left, top, width, height) {
  return inkIn(shot, left, top, left + width, top + height) >= someText;
}

// The sheet stands in the middle of the window: it covers the band above its text, and
// its drawn outline, found from the window's middle outwards on a row of that band,
// sits at equal distances from the middle. Sliding, the sheet moves some 7 pixels a
// frame; the drawing sits up to 2 pixels off its box's centre.
function sheetStandsInMiddle(shot) {
  if (sheetShowing(shot) < 0.9) return false;
  const row = 110;
  const outline = (step) => {
    let x = 400;
    while (x > 0 && x < shot.width - 1 && !isInk(pixel(shot, x, row))) x += step;
    return x;
  };
  return Math.abs((outline(-1) + outline(1)) / 2 - 400) <= 4;
}
