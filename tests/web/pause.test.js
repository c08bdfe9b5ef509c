// The pause in the browser: P, a page hidden behind another tab, and a page the browser
// freezes all hold the round where it stands, silent, asking for no animation frames, with
// the card; shown again, it waits for the player's click or P.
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

  it('holds the round, silent, for P, a hidden page and a frozen one', { timeout: 300_000 }, async () => {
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

      // Another tab in front, and back: the card waits for a click.
      const other = await game.context.newPage();
      await other.bringToFront();
      await game.waitFor('document.hidden', 'the page hidden');
      await game.waitFor('tattlewickHearing().peak === 0', 'silence while hidden');
      await game.page.bringToFront();
      await other.close();
      await game.waitFor('!document.hidden', 'the page shown');
      await paused('once shown again');
      await game.click({ x: 0, y: 0 });
      await goesOn('after the click');

      // Frozen by the browser, and resumed.
      const cdp = await game.context.newCDPSession(game.page);
      await cdp.send('Page.setWebLifecycleState', { state: 'frozen' });
      await cdp.send('Page.setWebLifecycleState', { state: 'active' });
      await paused('after the freeze');
      await game.click({ x: 0, y: 0 });
      await goesOn('after the click');
      assert.deepEqual(game.errors, []);
    } finally {
      await game.close();
    }
  });
});
