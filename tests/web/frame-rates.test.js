// The browser's game keeps real time when the browser gives it fewer animation frames
// than the display's 60 a second, as a battery saver or a busy phone does: a sheet's turn
// still takes its 9 seconds. The page's requestAnimationFrame is replaced, before its
// scripts run, by one that calls back on a grid of the given rate; the page's clock
// (performance.now) stays the real one. The frame clock itself is tested to a frame in
// tests/live/AnimationFrameTest.cpp; here the whole page.
import assert from 'node:assert/strict';
import { describe, it } from 'node:test';

import { newGame, siteInBrowser } from './support.js';

// Seconds of one turn (game/TurnBuilder.h), and how far a measured one may stray: a
// sheet is seen coming in at the first tick that draws it, a frame or so after it does,
// later when the shared machine holds a tick back. The old clock took 10 s at 30 frames a
// second, 15 s at 20.
const turnSeconds = 9;
const slack = 0.35;
// Seconds: a tick longer than this is a stall (kLongestAnimationFrame in
// platform/FramePacing.h), which moves the game on by 0.03 s (kFrameDeltaCap) only. The
// machine is shared: the page may stall now and then, and the turn is that much longer.
const longestFrame = 0.25;
const frameDeltaCap = 0.03;

// Put in the page before its scripts: animation frames at `rate` a second, on a fixed
// grid, each calling back every callback asked for since the last one. Their times, in
// milliseconds of the page's clock, are kept in window.tattlewickFrames.
function animationFramesAt(rate) {
  const period = 1000 / rate;
  const frames = [];
  window.tattlewickFrames = frames;
  let waiting = [];
  let due = 0;
  window.requestAnimationFrame = (callback) => {
    waiting.push(callback);
    if (waiting.length === 1) {
      const now = performance.now();
      due = Math.max(now, due + period);
      setTimeout(() => {
        const callbacks = waiting;
        waiting = [];
        const time = performance.now();
        frames.push(time);
        for (const c of callbacks) c(time);
      }, due - now);
    }
    return waiting.length;
  };
}

// Run in the page once the game runs: each tick of its main loop, on an animation frame or
// on its timer, is kept in window.tattlewickTicks as { time, sheet }: when it started, in
// milliseconds, and whether the frame it drew shows a sheet over the chalkboard band above
// the sheet's text (the band support.js's sheetShowing looks at); null when it drew none.
// The frame is read in the tick's own task, before the browser shows it; a tick that drew
// nothing reads the buffer the browser cleared to black after showing the last.
function watchTheTicks() {
  const ticks = [];
  window.tattlewickTicks = ticks;
  const sheetShows = () => {
    const gl = Module.ctx;
    const { drawingBufferWidth: w, drawingBufferHeight: h } = gl;
    // The band's middle row, 135 px below the top of an 800 by 600 plane, x 260 to 540.
    const scale = Math.min(w / 800, h / 600);
    const y = Math.round(h / 2 + (300 - 135) * scale);
    const x = Math.round(w / 2 - 140 * scale);
    const width = Math.round(280 * scale);
    const row = new Uint8Array(4 * width);
    gl.readPixels(x, y, width, 1, gl.RGBA, gl.UNSIGNED_BYTE, row);
    let light = 0;
    let cleared = 0;
    for (let i = 0; i < row.length; i += 4) {
      if (row[i] > 140 && row[i + 1] > 140 && row[i + 2] > 140) ++light;
      if (row[i] + row[i + 1] + row[i + 2] === 0) ++cleared;
    }
    if (cleared === width) return null;
    return light > width / 2;
  };
  let start = 0;
  Module.preMainLoop = () => {
    start = performance.now();
  };
  Module.postMainLoop = () => {
    ticks.push({ time: start, sheet: sheetShows() });
  };
  return true;
}

// The ticks at which a sheet comes in: the first drawn frame with a sheet after one without.
function comings(ticks) {
  const times = [];
  let before = null;
  for (const { time, sheet } of ticks) {
    if (sheet === null) continue;
    if (sheet && before === false) times.push(time);
    before = sheet;
  }
  return times;
}

const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];

describe('slow animation frames', () => {
  const web = siteInBrowser();

  for (const rate of [20, 30]) {
    it(`at ${rate} a second, a turn takes its ${turnSeconds} s`, { timeout: 180_000 }, async (t) => {
      const game = await newGame(web.browser);
      try {
        await game.page.addInitScript(animationFramesAt, rate);
        await game.open(web.server.url);
        assert.ok(await game.value(`(${watchTheTicks})()`));
        await game.enterLiveScreen();
        // Three sheets come in, the first perhaps already on its way: the turn between the
        // second and the third is whole.
        await game.waitFor(
          `(${comings})(tattlewickTicks).length >= 3`,
          'three sheets coming in',
          60_000,
        );
        const ticks = await game.value('tattlewickTicks');
        const [, from, to] = comings(ticks);
        const turn = (to - from) / 1000;

        // The ticks of that turn, in seconds; the animation frames' lengths.
        const times = ticks.map((t) => t.time).filter((t) => t >= from && t <= to);
        const lengths = times.slice(1).map((t, i) => (t - times[i]) / 1000);
        const stalls = lengths.filter((l) => l > longestFrame);
        const lost = stalls.reduce((sum, l) => sum + l - frameDeltaCap, 0);
        const frames = await game.value('tattlewickFrames');
        const frameLengths = frames.slice(1).map((t, i) => t - frames[i]);
        const frame = median(frameLengths.filter((l) => l < 1000 * longestFrame));
        const seen =
          `a turn of ${turn.toFixed(3)} s: ${times.length} ticks, animation frames of ` +
          `${frame.toFixed(1)} ms, ${stalls.length} stalls of ${lost.toFixed(3)} s in all`;
        t.diagnostic(seen);
        // Longer than half a period late at 60 Hz: frames the old clock took for stalls.
        assert.ok(frame > 1.5 * (1000 / 60), `the frames came too fast: ${seen}`);
        assert.ok(Math.abs(turn - lost - turnSeconds) <= slack, seen);
        assert.deepEqual(game.errors, []);
      } finally {
        await game.close();
      }
    });
  }
});
