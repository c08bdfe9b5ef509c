// A new build of the site reaches a returning player at the next load, from a host that
// lets browsers keep its files for 10 minutes, and no load ever mixes two builds' files.
//
// The two builds: the site that make web built, and the same with its title picture
// changed, as a rebuild with another data/img/splash.jpg makes it: in the data package the
// splash's bytes are the instructions picture's, the package's list in tattlewick.js
// follows, and cmake/WebSiteHash.cmake names the build again. So the second build's title
// looks as the first build's instructions do.
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { createHash, randomUUID } from 'node:crypto';
import {
  copyFileSync,
  cpSync,
  mkdtempSync,
  readdirSync,
  readFileSync,
  rmSync,
  writeFileSync,
} from 'node:fs';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { after, before, describe, it } from 'node:test';
import { fileURLToPath } from 'node:url';

import {
  flat,
  launchBrowser,
  loadedInstructions,
  loadedSplash,
  newGame,
  packageList,
  psnr,
  serveSite,
  site,
} from './support.js';

const top = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../..');
const sha256 = (bytes) => createHash('sha256').update(bytes).digest('hex');

// The site's files, without the build folder's other contents, copied into a new folder.
function copySite(name) {
  const folder = mkdtempSync(path.join(tmpdir(), `tattlewick-${name}-`));
  const page = /^(index\.html|service-worker\.js|manifest\.webmanifest|icon-.*\.png)$/;
  const game = /^tattlewick\.(js|wasm|data)$/;
  for (const file of readdirSync(site).filter((f) => page.test(f) || game.test(f))) {
    copyFileSync(path.join(site, file), path.join(folder, file));
  }
  // The larger pictures, which the game fetches beside its data.
  cpSync(path.join(site, 'img'), path.join(folder, 'img'), { recursive: true });
  return folder;
}

// Names the site in `folder` as make web does after a link, from this tree's templates.
function nameBuild(folder) {
  const script = path.join(top, 'cmake/WebSiteHash.cmake');
  const templates = path.join(top, 'dist/web');
  execFileSync('cmake', [`-DSITE=${folder}`, `-DPAGE=${templates}`, '-P', script], {
    stdio: 'pipe',
  });
}

// The build's name, as its page carries it.
function nameOf(folder) {
  const page = readFileSync(path.join(folder, 'index.html'), 'utf8');
  return /tattlewick\.js\?v=([0-9a-f]{16})"/.exec(page)?.[1];
}

// The SHA-256 of each file of the site in `folder`, by its URL's path.
function digests(folder, under = '') {
  const files = new Map();
  for (const entry of readdirSync(path.join(folder, under), { withFileTypes: true })) {
    const file = path.posix.join(under, entry.name);
    if (entry.isDirectory()) {
      for (const [url, digest] of digests(folder, file)) files.set(url, digest);
    } else {
      files.set(`/${file}`, sha256(readFileSync(path.join(folder, file))));
    }
  }
  if (under) return files;
  files.set('/', files.get('/index.html'));
  return files;
}

// The data package's file `into` given the bytes of its file `from`; the files after it
// move, and the package's list in tattlewick.js says where each one now is.
function repack(folder, into, from) {
  const scriptFile = path.join(folder, 'tattlewick.js');
  const dataFile = path.join(folder, 'tattlewick.data');
  const script = readFileSync(scriptFile, 'utf8');
  const data = readFileSync(dataFile);
  const { start, end, list } = packageList(script);
  const files = [...list.files].sort((a, b) => a.start - b.start);
  const source = files.find((f) => f.filename === from);
  assert.ok(source && files.some((f) => f.filename === into), `no ${into} or ${from}`);
  const bytesOf = (file) => data.subarray(file.start, file.end);
  const parts = files.map((file) => bytesOf(file.filename === into ? source : file));
  let was = 0;
  let at = 0;
  files.forEach((file, i) => {
    assert.equal(file.start, was, 'the package\'s files are not one after another');
    was = file.end;
    Object.assign(file, { start: at, end: at + parts[i].length });
    at = file.end;
  });
  assert.equal(was, data.length, 'the package holds more than its list says');
  list.remote_package_size = at;
  writeFileSync(dataFile, Buffer.concat(parts));
  writeFileSync(scriptFile, script.slice(0, start) + JSON.stringify(list) + script.slice(end));
}

describe('updates', () => {
  let browser;
  let first;
  let second;
  before(async () => {
    first = { folder: copySite('first') };
    second = { folder: copySite('second') };
    repack(second.folder, '/img/splash.jpg', '/img/instructions.jpg');
    nameBuild(second.folder);
    for (const build of [first, second]) {
      build.name = nameOf(build.folder);
      build.files = digests(build.folder);
    }
    browser = await launchBrowser();
  });
  after(async () => {
    await browser?.close();
    for (const build of [first, second]) rmSync(build.folder, { recursive: true, force: true });
  });

  it('names a build by its contents', () => {
    assert.match(first.name ?? '', /^[0-9a-f]{16}$/, 'the built page names no build');
    assert.notEqual(second.name, first.name, 'a changed picture kept the build\'s name');
    const worker = readFileSync(path.join(second.folder, 'service-worker.js'), 'utf8');
    assert.ok(worker.includes(`'${second.files.get('/tattlewick.data')}'`),
      'the worker lacks the changed data\'s SHA-256');

    // Named again unchanged, as when make web links the same inputs again, with the new
    // random package UUID that Emscripten's packager writes in tattlewick.js: every byte
    // of the site stays the same.
    const again = copySite('again');
    try {
      const scriptFile = path.join(again, 'tattlewick.js');
      const script = readFileSync(scriptFile, 'utf8');
      const relinked = script.replace(/"package_uuid": *"[^"]*"/,
        `"package_uuid": "${randomUUID()}"`);
      assert.notEqual(relinked, script, 'tattlewick.js names no data package');
      writeFileSync(scriptFile, relinked);
      nameBuild(again);
      assert.deepEqual(digests(again), first.files,
        'named again, the site changed (is it built from this tree? make web)');
    } finally {
      rmSync(again, { recursive: true, force: true });
    }
  });

  it('shows a deploy at the next load, never mixing builds, and offline after it',
    { timeout: 420_000 }, async (t) => {
      const server = await serveSite(first.folder, {
        headers: { 'Cache-Control': 'max-age=600' },
      });
      const game = await newGame(browser);

      // Everything the page got in one load, each answer put down to the builds whose
      // file of that path has the same bytes.
      let answers = [];
      game.page.on('response', (response) => {
        const url = new URL(response.url());
        if (url.origin !== new URL(server.url).origin) return;
        answers.push((async () => {
          const bytes = sha256(await response.body());
          return {
            url: url.pathname + url.search,
            builds: [first, second].filter((b) => b.files.get(url.pathname) === bytes)
              .map((b) => b.name),
            fromWorker: response.fromServiceWorker(),
          };
        })());
      });
      // Loads the page by `go` and waits for its title; checks that it got the game's
      // files, every one of them `build`'s.
      const load = async (what, build, go) => {
        answers = [];
        game.console.length = 0;
        await go();
        await game.waitForFirstFrame();
        await game.waitForLine(loadedSplash);
        const title = await game.waitForStill((s) => !flat(s), `the title ${what}`);
        const got = await Promise.all(answers);
        const listing = JSON.stringify(got, null, 1);
        const paths = new Set(got.map((a) => a.url.replace(/\?.*/, '')));
        for (const file of ['/', '/tattlewick.js', '/tattlewick.wasm', '/tattlewick.data']) {
          assert.ok(paths.has(file), `${what}, the page never got ${file}: ${listing}`);
        }
        for (const answer of got) {
          assert.ok(answer.builds.includes(build.name),
            `${what}, ${answer.url} is not of build ${build.name}: ${listing}`);
        }
        return { title, got };
      };
      // The second build's title, which the first build's instructions look like.
      let newPicture;
      const showsNewPicture = (shot, what) => {
        const score = psnr(shot, newPicture);
        t.diagnostic(`${what}: the title against the new picture, PSNR ${score.toFixed(2)} dB`);
        assert.ok(score > 40, `${what}, the title is not the new one: ${score.toFixed(2)} dB`);
      };
      const visit = () => game.page.goto(server.url);
      try {
        const { title } = await load('at the first visit', first, visit);
        await game.click({ x: 0, y: 0 });
        await game.waitForLine(loadedInstructions);
        newPicture = await game.waitForStill((s) => psnr(s, title) < 25, 'the instructions');
        await game.waitFor('navigator.serviceWorker.controller !== null', 'the worker in charge');

        // The deploy. The next visit, through the first build's worker, gets the second
        // build's page from the network, and with it the second build's game.
        server.serve(second.folder);
        showsNewPicture((await load('after the deploy', second, visit)).title, 'after the deploy');
        // Meanwhile the second build's worker has taken over and deleted the first's cache.
        await game.waitFor(
          `caches.keys().then((names) => names.join() === 'tattlewick-${second.name}')`,
          'the second build\'s cache alone');
        const next = await load('at the visit after', second, visit);
        showsNewPicture(next.title, 'the visit after');
        for (const answer of next.got.filter((a) => a.url.includes('?v='))) {
          assert.ok(answer.fromWorker, `the new worker has not kept ${answer.url}`);
        }

        // Offline, the second build from its worker's cache.
        await server.close();
        const offline = await load('offline', second, () => game.page.reload());
        showsNewPicture(offline.title, 'offline');
        for (const answer of offline.got) {
          assert.ok(answer.fromWorker, `not from the worker offline: ${answer.url}`);
        }
        assert.deepEqual(game.errors, []);
      } finally {
        await game.close();
        await server.close();
      }
    });
});
