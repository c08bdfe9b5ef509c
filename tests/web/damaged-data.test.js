// Damaged data in the browser is reported as on the desktop, and the game plays on. The
// real site is damaged on its way to the page: the bytes of one file in the data package
// rewritten, or one file's entry dropped from the package's list in tattlewick.js.
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import path from 'node:path';
import { describe, it } from 'node:test';

import { loadedSplash, newGame, packageList, site, siteInBrowser } from './support.js';

// The desktop game's lines for an unreadable picture and a missing one
// (tests/e2e/DamagedDataTest.cpp).
const cases = [
  {
    name: 'a garbled img/paper.png',
    file: '/img/paper.png',
    damage: garble,
    line: "Couldn't load texture ./img/paper.png",
  },
  {
    name: 'a missing img/playAgain.png',
    file: '/img/playAgain.png',
    damage: remove,
    line: "Couldn't load texture ./img/playAgain.png",
  },
];

describe('damaged data', () => {
  const web = siteInBrowser();

  for (const { name, file, damage, line } of cases) {
    const title = `${name} is said in the desktop's one line, and the game plays on`;
    it(title, { timeout: 180_000 }, async () => {
      const game = await newGame(web.browser, { serviceWorkers: 'block' });
      try {
        await damage(game.page, file);
        await game.open(web.server.url);
        await game.waitForLine(loadedSplash);
        await game.enterLiveScreen();
        await game.waitForLine(line);
        const said = game.console.filter((l) => l.text.includes(file.slice(1)));
        assert.deepEqual(said, [{ type: 'log', text: line }]);
        assert.deepEqual(game.errors, []);
      } finally {
        await game.close();
      }
    });
  }
});

// A route's match for the game's file `name`, whatever build name its URL carries.
const gameFile = (name) => (url) => url.pathname.endsWith(`/${name}`);

function entryOf(list, file) {
  const entry = list.files.find((f) => f.filename === file);
  assert.ok(entry, `the data package holds no ${file}`);
  return entry;
}

// Every byte of `file` in tattlewick.data replaced by noise, the same every run.
async function garble(page, file) {
  const script = readFileSync(path.join(site, 'tattlewick.js'), 'utf8');
  const { start, end } = entryOf(packageList(script).list, file);
  await page.route(gameFile('tattlewick.data'), async (route) => {
    const response = await route.fetch();
    const body = Buffer.from(await response.body());
    let state = 0x2545f491;
    for (let i = start; i < end; ++i) {
      state ^= state << 13;
      state ^= state >>> 17;
      state ^= state << 5;
      body[i] = (state >>> 24) & 0xff;
    }
    await route.fulfill({ response, body });
  });
}

// `file` left out of the package's list, so the game's file system never has it.
async function remove(page, file) {
  await page.route(gameFile('tattlewick.js'), async (route) => {
    const response = await route.fetch();
    const script = await response.text();
    const { start, end, list } = packageList(script);
    entryOf(list, file);
    list.files = list.files.filter((f) => f.filename !== file);
    const body = script.slice(0, start) + JSON.stringify(list) + script.slice(end);
    await route.fulfill({ response, body });
  });
}
