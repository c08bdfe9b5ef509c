// The game played with keys alone and heard as a screen reader hears it: the canvas is a
// named application with the focus from the start, and what the game draws reaches the
// page's live region in the game's own words, read here through Chromium's accessibility
// tree. No pointer or touch event reaches the page.
import assert from 'node:assert/strict';
import { describe, it } from 'node:test';

import {
  boardShowing,
  flat,
  guessButtonShowing,
  layout,
  loadedInstructions,
  loadedSounds,
  loadedSplash,
  newGame,
  panelShowing,
  pauseCardShowing,
  picked,
  playAgainShowing,
  samePixels,
  sheetShowing,
  siteInBrowser,
} from './support.js';

// A sheet's words flattened: the question or the news, then the answer once there is one
// (game/SheetText.cpp). Names are single words.
const answers = [
  String.raw`No way! (?:He|She) likes (\w+)`,
  String.raw`(?:He|She) totally does!!`,
  "I don't know",
  "No way! That's amazing!!",
  'Of course I knew that',
];
const sheetLine = new RegExp(
  String.raw`^(?:Does (\w+) like (\w+)\?|Did you hear that (\w+) likes (\w+)\?)` +
    `(?: (?:${answers.join('|')}))?$`,
);

// The verdicts a guess can get, flattened (game/VerdictText.cpp), and whether each is a
// right guess's; `cast` is the eight names.
function verdicts(liker, liked, cast) {
  if (liker === 'No one') {
    return [
      ...cast.map((admirer) => [`That's not true, ${admirer} likes ${liked}!! (oops)`, false]),
      ['*Sob* How can nobody like me?', true],
    ];
  }
  return [
    ['Well duh... Everyone knows THAT', true],
    ["How did you know that? I'm so embarrased I could die", true],
    ...cast.map((crush) => [`${liked}??? Eww, no! I like ${crush} (oops)`, false]),
  ];
}

// Counts, in the page, every pointer, mouse and touch event that reaches it.
function countPointerEvents() {
  window.pointerEvents = 0;
  const kinds = ['pointerdown', 'pointermove', 'pointerup', 'mousedown', 'mousemove', 'mouseup',
    'click', 'touchstart', 'touchmove', 'touchend'];
  for (const kind of kinds) addEventListener(kind, () => ++window.pointerEvents, true);
}

describe('keys and a screen reader', () => {
  const web = siteInBrowser();

  it('finds the focused game by name, hears mute, and keeps the focus on a held Tab', async () => {
    const game = await newGame(web.browser);
    try {
      await game.open(web.server.url);
      const nodes = await game.accessibleNodes();
      const app = nodes.filter((node) => node.role?.value === 'application');
      assert.equal(app.length, 1, 'not one application in the page');
      const focused = app[0].properties?.find((p) => p.name === 'focused')?.value.value;
      assert.deepEqual(
        { name: app[0].name?.value, focused },
        { name: 'Tattlewick, a game of gossip', focused: true },
      );
      assert.match(app[0].description?.value ?? '', /^Enter or Space to go on\. Tab or G for/);

      // The sound opens with the first key, one the title takes for nothing; then M says
      // what it did.
      await game.waitForLine(loadedSplash);
      await game.page.keyboard.press('x');
      for (const line of loadedSounds) await game.waitForLine(line);
      await game.page.keyboard.press('m');
      await game.waitForLastSpoken('Sound off');
      await game.page.keyboard.press('m');
      await game.waitForLastSpoken('Sound on');
      assert.deepEqual((await game.spokenLines()).slice(-2), ['Sound off', 'Sound on']);

      // A held Tab's repeats leave the browser's focus on the game.
      await game.page.keyboard.down('Tab');
      await game.page.keyboard.down('Tab');
      await game.page.keyboard.up('Tab');
      assert.equal(await game.value('document.activeElement.id'), 'canvas');

      // Nothing of it shows: the title, once the sound's notice has gone (in 1.5 s), looks
      // the same without the page's words for a screen reader.
      const withWords = await game.waitForStill((s) => !flat(s), 'the title', 60_000, 2000);
      await game.value("for (const id of ['keys', 'spoken']) document.getElementById(id).remove()");
      const without = await game.screen();
      assert.ok(samePixels(withWords, without), 'the words for a screen reader show');
      assert.deepEqual(game.errors, []);
    } finally {
      await game.close();
    }
  });

  it('plays a whole round with keys alone, each step heard', { timeout: 300_000 }, async () => {
    const game = await newGame(web.browser);
    const keys = game.page.keyboard;
    const lastLine = (pattern, what) => game.waitForLastSpoken(pattern, what);
    try {
      await game.page.addInitScript(countPointerEvents);
      await game.open(web.server.url);
      await game.waitForLine(loadedSplash);
      await keys.press('Enter');
      await game.waitForLine(loadedInstructions);
      await keys.press(' ');
      const live = (s) => boardShowing(s) > 0.9 && guessButtonShowing(s) > 0.4;
      await game.waitForScreen(live, 'the live screen');

      // A sheet is said once it stands, whole: its question or news, and any answer.
      const heard = await game.waitForSpoken(
        (lines) => lines.some((line) => /^(Does|Did you hear that) /.test(line)),
        'a sheet',
        120_000,
      );
      assert.ok(sheetShowing(await game.screen()) > 0.9, 'a sheet said before it stands');
      const sheet = heard.find((line) => /^(Does|Did you hear that) /.test(line));
      const sheetNames = sheetLine.exec(sheet)?.slice(1).filter(Boolean);
      assert.ok(sheetNames, `not a sheet's words: "${sheet}"`);

      // P pauses, and says so; P again goes on, and Tab or G focuses Guess!, Enter opens
      // the panel with the focus on the first liker.
      await keys.press('p');
      await lastLine('Paused');
      await game.waitForScreen((s) => pauseCardShowing(s) > 0.5, 'the pause card');
      await keys.press('p');
      await keys.press('Tab');
      await lastLine('Guess!');
      await keys.press('Enter');
      await game.waitForScreen((s) => panelShowing(s) > 0.8, 'the guess panel');
      const cast = [(await lastLine(/^Who likes: (\w+), 1 of 9$/, 'the first liker'))[1]];
      // Down through the column reads the whole cast, and No one last.
      for (let row = 2; row <= 9; ++row) {
        await keys.press('ArrowDown');
        const name = row < 9 ? String.raw`(\w+)` : '(No one)';
        cast.push((await lastLine(new RegExp(`^Who likes: ${name}, ${row} of 9$`)))[1]);
      }
      const names = cast.slice(0, 8);
      assert.equal(new Set(names).size, 8, `a name twice in ${names}`);
      for (const name of sheetNames) assert.ok(names.includes(name), `${name} of "${sheet}"`);

      // Back up to the second; Enter picks it, drawn in blue; the mark is said on the way
      // back to it.
      for (let row = 8; row >= 2; --row) {
        await keys.press('ArrowUp');
        await lastLine(`Who likes: ${cast[row - 1]}, ${row} of 9`);
      }
      await keys.press('Enter');
      const liker = cast[1];
      await lastLine(`Who likes: ${liker}, picked`);
      await game.waitForScreen((s) => picked(s, layout.likerColumnX, 1), 'the liker picked');
      await keys.press('ArrowDown');
      await lastLine(`Who likes: ${cast[2]}, 3 of 9`);
      await keys.press('ArrowUp');
      await lastLine(`Who likes: ${liker}, 2 of 9, picked`);

      // Tab to the other column, where nothing is picked yet, then to Cancel; Confirm
      // needs two names, so Right doesn't reach it and Tab goes round to the likers.
      const likedColumn = async (what) => {
        await keys.press(what);
        await lastLine(`Whom: ${names[0]}, 1 of 8`);
        const lines = await game.spokenLines();
        assert.equal(lines.at(-2), 'Whom: not picked', `${what}: ${lines.slice(-3)}`);
      };
      await likedColumn('Tab');
      await keys.press('Tab');
      await lastLine('Cancel');
      await keys.press('ArrowRight');
      await lastLine('Confirm, needs two names');
      await keys.press('Tab');
      await lastLine(`Who likes: ${liker}, 2 of 9, picked`);
      await keys.press('Shift+Tab');
      await lastLine('Cancel');
      await likedColumn('Shift+Tab');
      await keys.press('ArrowDown');
      await lastLine(`Whom: ${names[1]}, 2 of 8`);
      await keys.press('ArrowDown');
      const liked = names[2];
      await lastLine(`Whom: ${liked}, 3 of 8`);
      await keys.press('Enter');
      await lastLine(`Whom: ${liked}, picked`);
      const both = await game.waitForScreen((s) => picked(s, layout.likedColumnX, 2),
        'the liked picked');
      assert.ok(picked(both, layout.likerColumnX, 1), 'the liker no longer shows as picked');
      await keys.press('Tab');
      await lastLine('Cancel');
      await keys.press('Tab');
      await lastLine('Confirm');

      // The verdict, word for word as drawn, then the record.
      await keys.press('Enter');
      const record = await lastLine(/^Right ([01]) of 1, best run \1$/, 'the record');
      const lines = await game.spokenLines();
      const verdict = verdicts(liker, liked, names).find(([text]) => text === lines.at(-2));
      assert.ok(verdict, `"${lines.at(-2)}" is no verdict on ${liker} liking ${liked}`);
      assert.equal(record[1], verdict[1] ? '1' : '0', `${verdict[0]}, and then ${record[0]}`);
      await game.waitForScreen((s) => playAgainShowing(s) > 0.5, 'the play-again button');

      // Enter plays again: a new round, its sheet off-screen, the button gone.
      await keys.press('Enter');
      await game.waitForScreen(
        (s) => playAgainShowing(s) < 0.05 && boardShowing(s) > 0.9,
        'a new round',
      );
      assert.equal(await game.value('window.pointerEvents'), 0, 'a pointer event reached the page');
      assert.deepEqual(game.errors, []);
    } finally {
      await game.close();
    }
  });
});
