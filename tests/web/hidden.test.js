// A page out of the player's sight in a desktop's browser, with another tab in front or
// the browser's window minimised: the round falls silent while hidden, and shown again it
// stands behind the pause's card, silent, until a click goes on.
import assert from 'node:assert/strict';
import { describe, it } from 'node:test';

import { siteInDesktopBrowser } from './desktop.js';
import { gameOnPage, pauseCardShowing, plane } from './support.js';

// The music's quietest stretches stay well above this; silence is 0.
const audible = 0.005;

const card = (s) => pauseCardShowing(s) > 0.5;
const noCard = (s) => pauseCardShowing(s) < 0.1;

describe('a hidden page', () => {
  const desktop = siteInDesktopBrowser();

  it('pauses the round with another tab in front or the window minimised', { timeout: 300_000 }, async () => {
    const { context } = desktop;
    const page = context.pages()[0] ?? (await context.newPage());
    await page.setViewportSize(plane);
    const game = await gameOnPage(context, page, { listen: true });
    const cdp = await context.newCDPSession(page);
    const { windowId } = await cdp.send('Browser.getWindowForTarget');
    const windowState = (state) =>
      cdp.send('Browser.setWindowBounds', { windowId, bounds: { windowState: state } });
    // Each way hides the page and answers what shows it again.
    const ways = [
      {
        name: 'another tab in front',
        hide: async () => {
          const other = await context.newPage();
          await other.bringToFront();
          return async () => {
            await page.bringToFront();
            await other.close();
          };
        },
      },
      {
        name: 'the window minimised',
        hide: async () => {
          await windowState('minimized');
          return () => windowState('normal');
        },
      },
    ];

    await game.open(desktop.server.url);
    await game.enterLiveScreen();
    for (const { name, hide } of ways) {
      await game.waitForSound(audible, `the music before ${name}`);
      const show = await hide();
      await game.waitFor("document.visibilityState === 'hidden'", `the page hidden by ${name}`);
      await game.waitFor('tattlewickHearing().peak === 0', `silence with ${name}`);

      await show();
      await game.waitFor("document.visibilityState === 'visible'", `the page shown after ${name}`);
      // Standing a second with the card, and silent all that time (the analyser hears the
      // last 0.7 s).
      await game.waitForStill(card, `the card after ${name}`, undefined, 1000);
      assert.equal(await game.value('tattlewickHearing().peak'), 0, `heard after ${name}`);

      await game.click({ x: 0, y: 0 });
      await game.waitForScreen(noCard, `the card gone after ${name}`);
      await game.waitForSound(audible, `the music after ${name}`);
    }
    assert.deepEqual(game.errors, []);
  });
});
