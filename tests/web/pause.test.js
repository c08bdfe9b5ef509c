// The pause in the browser: P holds the round where it stands, silent, asking for no
// animation frames, with the card, until P or a click; a drawing context lost and given
// back meanwhile leaves it paused. (A page left for another and brought back from the
// back/forward cache comes back paused: pagelife.test.js. Headless Chromium hides no page
// for another tab in front, nor freezes a page that shows: a page hidden so is
// hidden.test.js's, in a desktop's browser.)
import assert from 'node:assert/strict';
import { describe, it } from 'node:test';

import { newGame, pauseCardShowing, samePixels, siteInBrowser } from './support.js';

// The music's quietest stretches stay well above this; silence is 0.
const audible = 0.005;

const card = (s) => pauseCardShowing(s) > 0.5;
const noCard = (s) => pauseCardShowing(s) < 0.1;

// Put in the page before its scripts: counts its calls for an animation frame.
function countAnimationFrames() {
  const request = window.requestAnimationFrame.bind(window);
  window.tattlewickAnimationFrames = 0;
  window.requestAnimationFrame = (callback) => {
    window.tattlewickAnimationFrames += 1;
    return request(callback);
  };
}

describe('the pause', () => {
  const web = siteInBrowser();

  it('holds the round, silent, until P or a click, through a lost context', { timeout: 300_000 }, async () => {
    const game = await newGame(web.browser, { listen: true });
    await game.page.addInitScript(countAnimationFrames);
    try {
      await game.open(web.server.url);
      await game.enterLiveScreen();
      await game.waitForSound(audible, 'the music');

      // Stands, silent, behind the card: the analyser's 0.7 s have nothing in them, and
      // once the loop has left the animation frames (after half a second of still ticks)
      // it asks for none.
      const paused = async (what) => {
        const shot = await game.waitForStill(card, `the card ${what}`);
        await game.waitFor('tattlewickHearing().peak === 0', `silence ${what}`);
        await game.waitForStill(card, `the card ${what}, a second on`, undefined, 1000);
        const frames = await game.value('tattlewickAnimationFrames');
        await game.waitForStill(card, `the card ${what}, two seconds on`, undefined, 1000);
        assert.ok(samePixels(await game.screen(), shot), `the round moved ${what}`);
        const more = (await game.value('tattlewickAnimationFrames')) - frames;
        assert.equal(more, 0, `animation frames asked for ${what}`);
      };
      const goesOn = async (what) => {
        await game.waitForScreen(noCard, `the card gone ${what}`);
        await game.waitForSound(audible, `the music ${what}`);
      };

      await game.page.keyboard.press('p');
      await paused('after P');
      await game.page.keyboard.press('p');
      await goesOn('after P again');

      // Paused, the drawing context lost and given back: still paused, and silent.
      // Its switch kept on the page: a lost context gives it no more.
      const loss =
        "(window.contextLoss ??= document.getElementById('canvas').getContext('webgl')" +
        ".getExtension('WEBGL_lose_context'))";
      await game.page.keyboard.press('p');
      await paused('after P');
      await game.value(`${loss}.loseContext()`);
      await game.waitFor("!document.getElementById('notice').hidden", 'the notice of the loss');
      await game.value(`${loss}.restoreContext()`);
      await game.waitFor("document.getElementById('notice').hidden", 'the notice gone');
      await paused('once the context is back');
      await game.click({ x: 0, y: 0 });
      await goesOn('after the click');
      assert.deepEqual(game.errors, []);
    } finally {
      await game.close();
    }
  });
});
