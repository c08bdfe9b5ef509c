// Sound in the browser follows its rule: nothing is heard before the player's first click,
// and after it the music plays on the live screen. What reaches the page's speakers is
// read through an analyser on every node connected to them (support.js).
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

  const title = 'is silent until the first click, then the music plays on the live screen';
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
      assert.deepEqual(game.errors, []);
    } finally {
      await game.close();
    }
  });
});
