// The canvas's backing store on a screen of many pixels: its CSS box times the pixel
// ratio, shrunk with its shape kept to at most 4096 pixels a side and 16.7 million in all,
// the most a phone's browser draws. Headless Chromium would take a larger canvas, so the
// numbers are read off the page; a click and taps where the picture shows the guess
// button and the panel's rows show that the game maps the pointer and the fingers by them.
import assert from 'node:assert/strict';
import { describe, it } from 'node:test';

import { layout, newGame, panelRow, panelShowing, picked, siteInBrowser } from './support.js';

// A large monitor's window at a pixel ratio of 3, a touch screen's: 7680 by 4320 display
// pixels, 33 million.
const screen = { viewport: { width: 2560, height: 1440 }, scale: 3, touch: true };

const canvasSize =
  "(c => ({ width: c.width, height: c.height }))(document.getElementById('canvas'))";

describe('the backing store', () => {
  const web = siteInBrowser();

  it('stays within what phones draw, its shape kept, and clicks and taps land', {
    timeout: 300_000,
  }, async () => {
    const game = await newGame(web.browser, { device: screen });
    try {
      await game.open(web.server.url);
      // 4096 wide, and 16:9 as the window is.
      assert.deepEqual(await game.value(canvasSize), { width: 4096, height: 2304 });
      await game.canvasBox();
      await game.enterLiveScreen({ anyShape: true });
      await game.click(layout.guessButton);
      await game.waitForPlane((s) => panelShowing(s) > 0.8, 'the guess panel after a click');
      await game.tap(panelRow(layout.likerColumnX, 2));
      await game.waitForPlane((s) => picked(s, layout.likerColumnX, 2), 'the tapped liker');

      // The window resized at the same ratio: the canvas follows within the same bounds,
      // and a tap on a row of the other column picks it. Landscape windows with bars
      // beside the picture, so the page lays the canvas over all of the window.
      const cases = [
        // 4212 by 4200, 17.7 million: within 4096 a side as 4096 by 4084 it would still be
        // 16.73 million, so the area bounds it.
        { window: { width: 1404, height: 1400 }, canvas: { width: 4092, height: 4080 }, row: 4 },
        // 3000 by 1800 is within both: the box times the ratio, as it is.
        { window: { width: 1000, height: 600 }, canvas: { width: 3000, height: 1800 }, row: 6 },
      ];
      for (const { window, canvas, row } of cases) {
        const { width, height } = canvas;
        const what = `in a window of ${window.width} by ${window.height}`;
        await game.page.setViewportSize(window);
        await game.waitFor(
          `(c => c.width === ${width} && c.height === ${height})` +
            "(document.getElementById('canvas'))",
          `a canvas of ${width} by ${height} ${what}`,
        );
        await game.canvasBox();
        await game.tap(panelRow(layout.likedColumnX, row));
        await game.waitForPlane((s) => picked(s, layout.likedColumnX, row), `the row ${what}`);
      }
      assert.deepEqual(game.errors, []);
    } finally {
      await game.close();
    }
  });
});
