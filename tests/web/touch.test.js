// Phones and tablets, emulated with real touch events: a whole round played by taps, each
// picked name showing as picked at once, the sound started in a handler the browser
// counts as the player's activation, the page held upright, and the browser's own touch
// gestures doing nothing to the page.
import assert from 'node:assert/strict';
import { describe, it } from 'node:test';

import {
  boardShowing,
  devices,
  hovered,
  layout,
  loadedSounds,
  newGame,
  panelRow,
  panelShowing,
  picked,
  planeBox,
  playAgainShowing,
  sheetShowing,
  siteInBrowser,
} from './support.js';

// The music's quietest stretches stay well above this; silence is 0.
const audible = 0.005;

// Each moment the page made or resumed its sound, in an event a finger's touch down is:
// too early, as a real phone gives no activation before the finger lifts.
function tooEarly(moments) {
  return moments.filter(
    (m) => m.type === 'touchstart' || (m.type === 'pointerdown' && m.pointerType !== 'mouse'),
  );
}

describe('touch', () => {
  const web = siteInBrowser();

  for (const name of ['phone', 'tablet']) {
    const title = `a whole round by taps on a ${name}, every pick shown at once, with sound`;
    it(title, { timeout: 300_000 }, async () => {
      const game = await newGame(web.browser, { device: devices[name], listen: true });
      try {
        await game.open(web.server.url);
        await game.canvasBox();
        await game.enterLiveScreen({ touch: true });
        for (const line of loadedSounds) assert.ok(game.output().includes(line), line);
        await game.waitForSound(audible, 'the music after the first tap');
        const { moments } = await game.hearing();
        assert.ok(moments.some((m) => m.what === 'made'), 'no sound context was made');
        assert.deepEqual(tooEarly(moments), [], 'sound started as a finger touched down');

        // The panel; a name in each column, each blue at once, with nothing but its tap.
        await game.tap(layout.guessButton);
        await game.waitForPlane((s) => panelShowing(s) > 0.8, 'the guess panel');
        await game.tap(panelRow(layout.likerColumnX, 2));
        await game.waitForPlane((s) => picked(s, layout.likerColumnX, 2), 'the liker picked');
        await game.tap(panelRow(layout.likedColumnX, 5));
        const both = await game.waitForPlane(
          (s) => picked(s, layout.likedColumnX, 5),
          'the liked picked',
        );
        assert.ok(picked(both, layout.likerColumnX, 2), 'the first pick no longer shows');
        assert.ok(!picked(both, layout.likerColumnX, 3), 'a row not tapped shows as picked');

        await game.tap(layout.confirm);
        await game.waitForPlane((s) => playAgainShowing(s) > 0.5, 'the verdict', 60_000);
        await game.tap({ x: 0, y: 0 });
        await game.waitForPlane(
          (s) => playAgainShowing(s) < 0.05 && boardShowing(s) > 0.9,
          'a new round',
        );
        assert.deepEqual(game.errors, []);
      } finally {
        await game.close();
      }
    });
  }

  it('a finger lights the row under it, and picks only the row it lifts on', async () => {
    const game = await newGame(web.browser, { device: devices.phone });
    try {
      await game.open(web.server.url);
      await game.canvasBox();
      await game.enterLiveScreen({ touch: true });
      await game.tap(layout.guessButton);
      await game.waitForPlane((s) => panelShowing(s) > 0.8, 'the guess panel');

      // One finger, through the browser's touch input: down on a row, slid off it to the
      // panel's empty middle, lifted there; then down on the row again and lifted on it.
      const cdp = await game.context.newCDPSession(game.page);
      const touch = (type, point) =>
        cdp.send('Input.dispatchTouchEvent', {
          type,
          touchPoints: point ? [{ ...game.windowPoint(point), id: 1 }] : [],
        });
      const row = panelRow(layout.likerColumnX, 3);
      const empty = { x: 15, y: 60 };
      const liker = (look, s, i = 3) => look(s, layout.likerColumnX, i);
      const nonePicked = (s) => [...Array(9).keys()].every((i) => !liker(picked, s, i));

      await touch('touchStart', row);
      await game.waitForPlane((s) => liker(hovered, s), 'the row lit under the finger');
      await touch('touchMove', empty);
      await game.waitForPlane((s) => !liker(hovered, s), 'the row unlit, the finger off it');
      await touch('touchEnd', null);
      // A tap in the other column shows that the lift has been taken.
      await game.tap(panelRow(layout.likedColumnX, 5));
      const after = await game.waitForPlane(
        (s) => picked(s, layout.likedColumnX, 5),
        'the tap after',
      );
      assert.ok(nonePicked(after), 'a liker picked by a finger lifted off the rows');

      await touch('touchStart', row);
      await game.waitForPlane((s) => liker(hovered, s), 'the row lit again');
      await touch('touchEnd', null);
      await game.waitForPlane((s) => liker(picked, s), 'the row picked at the lift');
      assert.deepEqual(game.errors, []);
    } finally {
      await game.close();
    }
  });

  it('held upright, says to turn the phone, plays on, and turning hides it', async () => {
    const device = devices.phoneUpright;
    const game = await newGame(web.browser, { device });
    try {
      await game.open(web.server.url);
      const box = await game.canvasBox();
      // The plane at the top at full width, the canvas no taller than it.
      assert.deepEqual(box, { left: 0, top: 0, width: 390, height: 292.5 });
      const hint = "(e => getComputedStyle(e).display !== 'none' && e.getBoundingClientRect()" +
        ".top >= 292.5 ? e.textContent : null)(document.getElementById('sideways'))";
      assert.equal(await game.value(hint), 'Turn your phone sideways for a bigger picture');

      await game.enterLiveScreen({ touch: true });
      await game.waitForPlane((s) => sheetShowing(s) > 0.9, 'a sheet', 60_000);

      await game.page.setViewportSize(devices.phone.viewport);
      await game.waitFor(
        "getComputedStyle(document.getElementById('sideways')).display === 'none'",
        'the hint gone in landscape',
      );
      await game.waitFor(
        "document.getElementById('canvas').width === 844 * 3",
        'the canvas at the landscape width',
      );
      await game.canvasBox();
      await game.waitForPlane((s) => boardShowing(s) > 0.9, 'the live screen sideways');
      assert.deepEqual(game.errors, []);
    } finally {
      await game.close();
    }
  });

  it('a button outside the picture goes fullscreen and back by touch', async () => {
    const button = "document.getElementById('fullscreen')";
    const desktop = await newGame(web.browser);
    try {
      await desktop.open(web.server.url);
      assert.equal(await desktop.value(`${button}.hidden`), true, 'a button on a desktop');
    } finally {
      await desktop.close();
    }
    for (const name of ['phone', 'tablet']) {
      const game = await newGame(web.browser, { device: devices[name] });
      try {
        await game.open(web.server.url);
        const box = await game.canvasBox();
        const plane = planeBox(box);
        const at = await game.value(
          `(b => ({ left: b.left, top: b.top, right: b.right, bottom: b.bottom, ` +
            `hidden: ${button}.hidden }))(${button}.getBoundingClientRect())`,
        );
        assert.equal(at.hidden, false, `no button on a ${name}`);
        const apart =
          at.left >= plane.left + plane.width || at.top >= plane.top + plane.height;
        assert.ok(apart, `the button covers the picture: ${JSON.stringify({ at, plane })}`);
        const middle = { x: (at.left + at.right) / 2, y: (at.top + at.bottom) / 2 };
        await game.page.touchscreen.tap(middle.x, middle.y);
        await game.waitFor('document.fullscreenElement !== null', `fullscreen on a ${name}`);
        // The keys still go to the game, whose canvas keeps a screen reader passing them.
        assert.equal(await game.value('document.activeElement.id'), 'canvas', 'focus left');
        await game.page.touchscreen.tap(middle.x, middle.y);
        await game.waitFor('document.fullscreenElement === null', `back from it on a ${name}`);
        assert.deepEqual(game.errors, []);
      } finally {
        await game.close();
      }
    }
  });

  it("the browser's touch gestures neither zoom, scroll, select nor err", async () => {
    const game = await newGame(web.browser, { device: devices.phone });
    try {
      await game.page.addInitScript(() => {
        window.menus = 0;
        addEventListener('contextmenu', (event) => {
          if (!event.defaultPrevented) ++window.menus;
        });
      });
      await game.open(web.server.url);
      await game.canvasBox();
      await game.enterLiveScreen({ touch: true });
      const cdp = await game.context.newCDPSession(game.page);
      // A point of the chalkboard where no tap does anything, and one in the bar beside it.
      const spots = [game.windowPoint({ x: -300, y: 250 }), { x: 60, y: 200 }];
      for (const { x, y } of spots) {
        const touch = { x, y, gestureSourceType: 'touch' };
        await cdp.send('Input.synthesizePinchGesture', { ...touch, scaleFactor: 2.5 });
        await cdp.send('Input.synthesizeTapGesture', { ...touch, tapCount: 2 });
        await cdp.send('Input.synthesizeTapGesture', { ...touch, duration: 1200 });
        await cdp.send('Input.synthesizeScrollGesture', { ...touch, xDistance: -300 });
        await cdp.send('Input.synthesizeScrollGesture', { ...touch, yDistance: 300 });
      }
      const state = await game.value(
        '({ scale: visualViewport.scale, x: scrollX, y: scrollY, menus,' +
          ' selected: String(getSelection()) })',
      );
      assert.deepEqual(state, { scale: 1, x: 0, y: 0, menus: 0, selected: '' });
      // The conversation goes on, a sheet and then the board between sheets, which an
      // open panel would both freeze and cover: no gesture opened it.
      await game.waitForPlane((s) => sheetShowing(s) > 0.9, 'a sheet', 60_000);
      await game.waitForPlane((s) => boardShowing(s) > 0.9, 'the board, no panel', 60_000);
      assert.deepEqual(game.errors, []);
    } finally {
      await game.close();
    }
  });
});
