// The browser's game keeps the player's settings in the page's localStorage: M turns the
// sound off, and the reloaded page starts as silent as it was left. A browser whose storage
// throws (turned off, or a private window's) costs one line, and the game plays.
import assert from 'node:assert/strict';
import { describe, it } from 'node:test';

import { loadedSounds, newGame, siteInBrowser } from './support.js';

// The music's quietest stretches stay well above this; silence is 0.
const audible = 0.005;
const stored = "window.localStorage.getItem('tattlewick.settings') || ''";

describe('settings', () => {
  const web = siteInBrowser();

  it('keeps the sound off across a reload', { timeout: 180_000 }, async () => {
    const game = await newGame(web.browser, { listen: true });
    try {
      await game.open(web.server.url);
      await game.enterLiveScreen();
      for (const line of loadedSounds) await game.waitForLine(line);
      await game.waitForSound(audible, 'the music');
      await game.page.keyboard.press('m');
      await game.waitFor(`(${stored}).includes('\\nsound=off\\n')`, 'the sound kept off');
      assert.match(await game.value(stored), /^# Tattlewick's settings\nsound=off\n/);

      await game.page.reload();
      await game.waitForFirstFrame();
      await game.enterLiveScreen();
      for (const line of loadedSounds) await game.waitForLine(line);
      // The live screen's music has started, muted: nothing reaches the speakers for two
      // seconds, where unmuted music is heard within a tenth of one.
      await game.waitFor("Module.SDL2.audioContext.state === 'running'", 'the sound running');
      for (let reading = 0; reading < 20; ++reading) {
        await game.page.waitForTimeout(100);
        const { peak } = await game.hearing();
        assert.equal(peak, 0, 'heard after the reload');
      }
      // M brings it back, and keeps that too.
      await game.page.keyboard.press('m');
      await game.waitForSound(audible, 'the music after M');
      await game.waitFor(`(${stored}).includes('\\nsound=on\\n')`, 'the sound kept on');
      assert.deepEqual(game.errors, []);
    } finally {
      await game.close();
    }
  });

  it('plays on the defaults where storage throws', { timeout: 120_000 }, async () => {
    const game = await newGame(web.browser);
    try {
      await game.page.addInitScript(() => {
        const refuse = () => {
          throw new DOMException('The operation is insecure.', 'SecurityError');
        };
        Storage.prototype.getItem = refuse;
        Storage.prototype.setItem = refuse;
      });
      await game.open(web.server.url);
      const line =
        "The settings (tattlewick.settings): it can't be read; playing on the defaults";
      await game.waitForLine(line);
      await game.enterLiveScreen();
      await game.page.keyboard.press('m');
      assert.equal(game.output().filter((l) => l === line).length, 1, game.output().join('\n'));
      assert.deepEqual(game.errors, []);
    } finally {
      await game.close();
    }
  });
});
