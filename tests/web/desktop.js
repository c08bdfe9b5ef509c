// Chromium as on a player's desktop: its window on an X display of the test's own (Xvfb),
// under a window manager (openbox), so that a page goes hidden as a player hides it, with
// another tab in front or the window minimised. Headless Chromium keeps every page visible.
//
// Playwright's own launch won't do even with a window: it turns on focus emulation for
// each page it makes, and Chromium keeps a page with focus emulation counted as captured,
// so visible, whatever is in front of it. So the browser is started here, with a
// debugging port on 127.0.0.1, and Playwright connects to it without its defaults: the
// browser's own context and its pages are then as a player's.
import { spawn } from 'node:child_process';
import { mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { after, before } from 'node:test';
import { chromium } from 'playwright-core';

import { chromiumFlags, serveSite } from './support.js';

// How long a process here may take to say it is ready: generous, the machine is shared.
const patience = 60_000;

// Every process started here, ended when the tests end, or when node does.
const started = new Set();
process.on('exit', () => {
  for (const child of started) child.kill('SIGKILL');
});

// Starts `command` with `args`, and waits until `ready` finds what it waits for in the text
// the process writes on the stream `from` (a file descriptor); answers the process and
// what `ready` answered.
function startAndWait(command, args, { from, ready, env = process.env }) {
  const stdio = ['ignore', 'ignore', 'ignore'];
  stdio[from] = 'pipe';
  const child = spawn(command, args, { stdio, env });
  started.add(child);
  child.on('exit', () => started.delete(child));
  return new Promise((resolve, reject) => {
    let text = '';
    const timer = setTimeout(() => fail(new Error(`${command} said nothing ready`)), patience);
    const fail = (error) => {
      clearTimeout(timer);
      child.kill('SIGKILL');
      reject(error);
    };
    child.on('error', fail);
    child.on('exit', (code) => fail(new Error(`${command} ended (${code}): ${text}`)));
    child.stdio[from].on('data', (chunk) => {
      text += chunk;
      const found = ready(text);
      if (found === undefined) return;
      clearTimeout(timer);
      child.removeAllListeners('exit');
      child.on('exit', () => started.delete(child));
      resolve({ child, found });
    });
  });
}

// Ends a process started here and waits until it has.
function end(child) {
  if (!child || child.exitCode !== null || child.signalCode !== null) return Promise.resolve();
  return new Promise((resolve) => {
    child.once('exit', () => resolve());
    child.kill('SIGTERM');
  });
}

// The display, the window manager and the browser, with the site served, for the tests of
// the describe that calls this (its before and after hooks). The answer's server, browser
// and context (the browser's own, whose pages are as a player's) are set once they run.
export function siteInDesktopBrowser() {
  const desktop = { server: null, browser: null, context: null };
  const children = [];
  let profile = null;
  before(async () => {
    desktop.server = await serveSite();
    // Xvfb writes its display's number on the descriptor it is given once it is ready.
    const display = await startAndWait(
      'Xvfb',
      ['-displayfd', '3', '-screen', '0', '1280x1024x24', '-nolisten', 'tcp'],
      { from: 3, ready: (text) => (text.includes('\n') ? `:${text.trim()}` : undefined) },
    );
    children.push(display.child);
    const env = { ...process.env, DISPLAY: display.found };
    // Openbox runs its start-up command once it manages the screen.
    const manager = await startAndWait('openbox', ['--startup', 'echo openbox-ready'], {
      from: 1,
      env,
      ready: (text) => (text.includes('openbox-ready') ? true : undefined),
    });
    children.push(manager.child);
    profile = mkdtempSync(path.join(tmpdir(), 'tattlewick-desktop-browser-'));
    const browser = await startAndWait(
      process.env.TATTLEWICK_CHROMIUM || '/usr/bin/chromium',
      [
        ...chromiumFlags,
        '--no-default-browser-check',
        `--user-data-dir=${profile}`,
        '--remote-debugging-address=127.0.0.1',
        '--remote-debugging-port=0',
        // Room for the plane's 800 by 600 CSS px below the tabs and the toolbar.
        '--window-size=1000,900',
        'about:blank',
      ],
      {
        from: 2,
        env,
        ready: (text) => text.match(/DevTools listening on (ws:\S+)/)?.[1],
      },
    );
    children.push(browser.child);
    desktop.browser = await chromium.connectOverCDP(browser.found, { noDefaults: true });
    desktop.context = desktop.browser.contexts()[0];
  });
  after(async () => {
    await desktop.browser?.close();
    for (const child of children.reverse()) await end(child);
    await desktop.server?.close();
    if (profile) rmSync(profile, { recursive: true, force: true });
  });
  return desktop;
}
