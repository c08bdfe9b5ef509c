// After one visit the browser's game plays offline: with the server gone, a reload shows
// the title, and the first click brings its sounds, all from the service worker's cache.
import assert from 'node:assert/strict';
import { after, before, describe, it } from 'node:test';

import {
  flat,
  launchBrowser,
  loadedSounds,
  loadedSplash,
  newGame,
  psnr,
  serveSite,
} from './support.js';

describe('offline', () => {
  let browser;
  before(async () => {
    browser = await launchBrowser();
  });
  after(async () => {
    await browser?.close();
  });

  it('plays with the server stopped after one visit', { timeout: 240_000 }, async (t) => {
    const server = await serveSite();
    const game = await newGame(browser, { listen: true });
    try {
      await game.open(server.url);
      await game.waitForLine(loadedSplash);
      const title = await game.waitForStill((s) => !flat(s), 'the title');
      // The worker takes the page only once it has installed, and it installs only once
      // every file of the game is in its cache.
      await game.waitFor('navigator.serviceWorker.controller !== null', 'the worker in charge');
      await server.close();

      // Everything the reloaded page asks for, and how it got it.
      const answers = [];
      game.page.on('response', (r) => {
        answers.push({ url: r.url(), status: r.status(), fromWorker: r.fromServiceWorker() });
      });
      const failures = [];
      game.page.on('requestfailed', (r) => failures.push(`${r.url()}: ${r.failure()?.errorText}`));
      game.console.length = 0;
      await game.page.reload();
      await game.waitForFirstFrame();
      await game.waitForLine(loadedSplash);
      const again = await game.waitForStill(() => true, 'the title offline');
      const score = psnr(again, title);
      t.diagnostic(`offline title against the first visit's: PSNR ${score.toFixed(2)} dB`);
      assert.ok(score > 40, `the title offline is not the first visit's: ${score.toFixed(2)} dB`);

      await game.enterLiveScreen();
      for (const line of loadedSounds) await game.waitForLine(line);
      await game.waitForSound(0.005, 'the music, offline');

      assert.deepEqual(failures, []);
      const gameFile = /\/(|index\.html|tattlewick\.(js|wasm|data))$/;
      const gameFiles = answers.filter((a) => gameFile.test(new URL(a.url).pathname));
      assert.ok(gameFiles.length >= 4, `the reload fetched only ${JSON.stringify(gameFiles)}`);
      for (const a of gameFiles) {
        assert.ok(a.fromWorker && a.status === 200, `not from the worker: ${JSON.stringify(a)}`);
      }
      assert.deepEqual(game.errors, []);
    } finally {
      await game.close();
      await server.close();
    }
  });
});
