// Sound in the browser follows its rule: nothing is heard before the player's first click,
// and after it the music plays on the live screen; suspended by the browser, it comes back
// at the player's next key. What reaches the page's speakers is read through an analyser
// on every node connected to them (support.js).
import assert from 'node:assert/strict';
import { describe, it } from 'node:test';

import {
  loadedInstructions,
  loadedSounds,
  loadedSplash,
  newGame,
  samePixels,
  sheetShowing,
  siteInBrowser,
} from './support.js';

// The music's quietest stretches stay well above this; silence is 0.
const audible = 0.005;

describe('sound', () => {
  const web = siteInBrowser();

  const title =
    'is silent until the first click, plays the music on the live screen, and comes back ' +
    'after the browser suspends it';
  it(title, { timeout: 180_000 }, async () => {
    const game = await newGame(web.browser, { listen: true });
    try {
      await game.open(web.server.url);
      await game.waitForLine(loadedSplash);
      // The title is up and nobody has clicked: the browser would let no sound start.
      assert.equal(await game.value('navigator.userActivation.hasBeenActive'), false);
      const silent = await game.hearing();
      assert.ok(!silent.states.includes('running'), `sound before any click: ${silent.states}`);
      assert.equal(silent.peak, 0);
      for (const line of loadedSounds) {
        assert.ok(!game.output().includes(line), `"${line}" before any click`);
      }

      // The first click opens the sound device and loads the sounds; the second enters
      // the live screen, where the music starts.
      await game.click({ x: 0, y: 0 });
      for (const line of loadedSounds) await game.waitForLine(line);
      await game.waitForLine(loadedInstructions);
      await game.click({ x: 0, y: 0 });

      // A sheet holds still for three seconds in the middle; its slide's sound (half a
      // second) ended well before, so what is heard then is the music alone. A reading
      // counts when the sheet still stands after it: its next slide, and sound, had not
      // begun. A shared machine may miss a hold; the next turn's comes nine seconds on.
      let music = null;
      for (let turn = 0; turn < 3 && !music; ++turn) {
        const sheet = (s) => sheetShowing(s) > 0.9;
        const standing = await game.waitForStill(sheet, 'a sheet standing', 30_000);
        const heard = await game.hearing();
        if (samePixels(await game.screen(), standing)) music = heard;
      }
      assert.ok(music, 'no reading while a sheet stood still');
      assert.ok(music.states.includes('running'), `no sound running: ${music.states}`);
      assert.ok(music.peak > audible, `no music heard: peak ${music.peak}`);

      // The browser suspends the sound (a call, a locked phone): the player's next key
      // brings it back, with no reload and no second start of the device.
      await game.value('Module.SDL2.audioContext.suspend()');
      await game.waitFor("Module.SDL2.audioContext.state === 'suspended'", 'the sound suspended');
      await game.page.keyboard.press('x');
      await game.waitFor("Module.SDL2.audioContext.state === 'running'", 'the sound resumed');
      await game.waitForSound(audible, 'the music again');
      const { moments } = await game.hearing();
      assert.equal(moments.filter((m) => m.what === 'made').length, 1);
      assert.ok(
        moments.some((m) => m.what === 'resumed' && m.type === 'keydown'),
        `not resumed by the key: ${JSON.stringify(moments)}`,
      );
      assert.deepEqual(game.errors, []);
    } finally {
      await game.close();
    }
  });
});
