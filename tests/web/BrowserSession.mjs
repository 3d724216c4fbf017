// The web version in a phone-sized headless Chromium, driven over the DevTools protocol (CDP) on
// a pipe: no port, no npm package. One browser profile, three page loads:
//   1. a first visit: the consent question is shown in the game; a touch accepts it; the title;
//   2. a reload with a seeded bot session: no question (the consent survived in IndexedDB), the bot
//      plays its runs through the backend's scripted touches; its report must equal the desktop's
//      for the same seed, byte for byte (play's maths is our own, engine/core/math, so the browser's
//      C library cannot move a ghost by a last bit);
//   3. a reload after the session: still no question, the saved progress is read back.
// Screenshots of the question, the title and a run go to the output folder, with figures.json.
//
//   node tests/web/BrowserSession.mjs SITE DESKTOP_REPORT OUT SEED RUNS DESKTOP_STATES   (scripts/web-test runs it)
// DESKTOP_STATES: the desktop session's --dump-state lines; the browser dumps the same frames.
import { spawn } from 'node:child_process';
import { createServer } from 'node:http';
import { mkdtempSync, readFileSync, writeFileSync, readdirSync, statSync, rmSync } from 'node:fs';
import { gzipSync } from 'node:zlib';
import { join, extname } from 'node:path';
import { tmpdir } from 'node:os';

const [site, desktopReportFile, out, seed, runs, desktopStatesFile] = process.argv.slice(2);
const VIEWPORT = { width: 360, height: 640, deviceScaleFactor: 2 };  // a 9:16 phone: 720 × 1280 pixels, as headless
const STEP_TIMEOUT_MS = 240_000;
const failures = [];
const figures = {};

// --- a static server on 127.0.0.1 for the site ---------------------------------------------------
const TYPES = { '.html': 'text/html', '.js': 'text/javascript', '.wasm': 'application/wasm', '.data': 'application/octet-stream' };
const server = createServer((request, response) => {
  const name = new URL(request.url, 'http://localhost').pathname.replace(/^\/$/, '/index.html');
  if (name.includes('..')) { response.writeHead(400).end(); return; }
  try {
    const body = readFileSync(join(site, name));
    response.writeHead(200, { 'Content-Type': TYPES[extname(name)] || 'application/octet-stream' }).end(body);
  } catch { response.writeHead(404).end(); }
});
await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
const origin = `http://127.0.0.1:${server.address().port}`;

// --- Chromium and the protocol over fds 3 (to the browser) and 4 (from it) ------------------------
const profile = mkdtempSync(join(tmpdir(), 'vellomir-chromium-'));
const browser = spawn('chromium', [
  '--headless=new', '--remote-debugging-pipe', `--user-data-dir=${profile}`, '--no-sandbox',
  '--use-angle=swiftshader', '--enable-unsafe-swiftshader', '--no-first-run', '--mute-audio',
  '--autoplay-policy=no-user-gesture-required', 'about:blank'], { stdio: ['ignore', 'ignore', 'pipe', 'pipe', 'pipe'] });
let browserLog = '';
browser.stderr.on('data', (chunk) => { browserLog += chunk; });
let nextId = 1;
const pending = new Map();
const listeners = [];
let buffered = '';
browser.stdio[4].on('data', (chunk) => {
  buffered += chunk.toString('utf8');
  let end;
  while ((end = buffered.indexOf('\0')) >= 0) {
    const message = JSON.parse(buffered.slice(0, end));
    buffered = buffered.slice(end + 1);
    if (message.id && pending.has(message.id)) {
      const { resolve, reject } = pending.get(message.id);
      pending.delete(message.id);
      message.error ? reject(new Error(JSON.stringify(message.error))) : resolve(message.result);
    } else if (message.method) {
      for (const listener of listeners) listener(message);
    }
  }
});
function send(method, params = {}, sessionId) {
  const id = nextId++;
  browser.stdio[3].write(JSON.stringify({ id, method, params, sessionId }) + '\0');
  return new Promise((resolve, reject) => pending.set(id, { resolve, reject }));
}

const { targetInfos } = await send('Target.getTargets');
const page = targetInfos.find((target) => target.type === 'page');
const { sessionId } = await send('Target.attachToTarget', { targetId: page.targetId, flatten: true });
const call = (method, params) => send(method, params, sessionId);

// The page's console, line by line, with the time each line came.
let consoleLines = [];
listeners.push((message) => {
  if (message.sessionId !== sessionId) return;
  if (message.method === 'Runtime.consoleAPICalled')
    consoleLines.push({ text: message.params.args.map((arg) => arg.value ?? arg.description ?? '').join(' '), at: Date.now() });
  if (message.method === 'Runtime.exceptionThrown') consoleLines.push({ text: 'exception: ' + message.params.exceptionDetails.text, at: Date.now() });
});
await call('Runtime.enable');
await call('Page.enable');
await call('Emulation.setDeviceMetricsOverride', { ...VIEWPORT, mobile: true });
await call('Emulation.setTouchEmulationEnabled', { enabled: true, maxTouchPoints: 5 });

const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));
async function evaluate(expression) {
  const { result, exceptionDetails } = await call('Runtime.evaluate', { expression, returnByValue: true, awaitPromise: true });
  if (exceptionDetails) throw new Error(`${expression}: ${exceptionDetails.text}`);
  return result.value;
}
async function until(what, test, timeout = STEP_TIMEOUT_MS) {
  const start = Date.now();
  let reported = start;
  for (;;) {
    const value = await test();
    if (value) return value;
    if (Date.now() - start > timeout) throw new Error(`timed out waiting for ${what}`);
    if (Date.now() - reported > 30_000) {
      reported = Date.now();
      console.log(`web: still waiting for ${what}: frame ${await frames()}, last line "${consoleLines.at(-1)?.text ?? ''}"`);
    }
    await sleep(100);
  }
}
const lineMatching = (pattern, since = 0) => consoleLines.slice(since).find((line) => pattern.test(line.text));
const frames = () => evaluate('typeof Module !== "undefined" && Module._vellomir_frame_count ? Module._vellomir_frame_count() : 0');
async function screenshot(name) {
  const { data } = await call('Page.captureScreenshot', { format: 'png' });
  writeFileSync(join(out, name), Buffer.from(data, 'base64'));
}
async function load(query) {
  consoleLines = [];
  const started = Date.now();
  await call('Page.navigate', { url: `${origin}/${query}` });
  await until('the game to start', () => evaluate('window.vellomirState === "running" || window.vellomirState === "ended"'));
  return started;
}
async function touch(x, y) {
  await call('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: [{ x, y, id: 1 }] });
  await sleep(100);
  await call('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
}
function check(condition, message) {
  if (!condition) failures.push(message);
  console.log(`web: ${condition ? 'ok' : 'FAILED'}: ${message}`);
}
// The consent screen's first button, at (-150, -220) of its 720-unit-wide canvas (ChoiceScreen),
// in CSS pixels of the 9:16 viewport.
const unit = VIEWPORT.width / 720;
const ACCEPT = { x: VIEWPORT.width / 2 - 150 * unit, y: VIEWPORT.height / 2 + 220 * unit };
const TITLE_LINE = /Setup complete:Title/;
const DEBUG = 'log-level=debug';

// The first dumped frame where the two sessions' states differ, and the first field that differs.
// Left out: the save's "loaded" (the browser's session reads the save its first visit left, the
// desktop's plays in a fresh folder) and the computer's clock when a present was taken (the two
// sessions run minutes apart); everything else the save holds is compared.
const NOT_COMPARED = new Set(['state.save.loaded', 'state.save.presentGetTimeTick']);
function FirstDeparture(desktopStates, webStates) {
  const differs = (a, b, path) => {
    if (NOT_COMPARED.has(path)) return null;
    if (typeof a !== 'object' || a === null || typeof b !== 'object' || b === null)
      return a === b ? null : { path, desktop: a, web: b };
    for (const key of new Set([...Object.keys(a), ...Object.keys(b)])) {
      const found = differs(a[key], b[key], `${path}.${key}`);
      if (found) return found;
    }
    return null;
  };
  for (let i = 0; i < desktopStates.length; ++i) {
    const found = differs(desktopStates[i], webStates[i] ?? null, 'state');
    if (found) return { frame: desktopStates[i].frame, ...found };
  }
  return null;
}

try {
  // 1. First visit: the question, a touch on its first button, the title.
  const firstLoad = await load(`?${DEBUG}`);
  const question = await until('the consent question', () => lineMatching(/Question: /));
  await sleep(500);
  await screenshot('consent.png');
  await touch(ACCEPT.x, ACCEPT.y);
  const title = await until('the title after consent', () => lineMatching(TITLE_LINE));
  await until('the consent to be stored', () => lineMatching(/Data folder: stored/, consoleLines.indexOf(question)));
  await sleep(1500);
  await screenshot('title.png');
  figures.firstVisitToTitleSeconds = (title.at - firstLoad) / 1000;

  // 2. Reload with a bot session.
  const desktopStates = readFileSync(desktopStatesFile, 'utf8').trim().split('\n').map((line) => JSON.parse(line));
  const atFrames = desktopStates.map((state) => state.frame).join(',');
  const sessionLoad = await load(`?${DEBUG}&autoplay&seed=${seed}&runs=${runs}&report=/report.json&dump-state=/states.jsonl&at-frame=${atFrames}`);
  const sessionTitle = await until('the title on reload', () => lineMatching(TITLE_LINE));
  figures.reloadToTitleSeconds = (sessionTitle.at - sessionLoad) / 1000;
  check(!lineMatching(/Question: /), 'the consent survived the reload: no question asked');
  await until('the stage scene', () => lineMatching(/Setup complete:Stage/));
  const stageFrame = await frames();
  await until('ten seconds of play', async () => (await frames()) > stageFrame + 600);
  const runStart = { frames: await frames(), at: Date.now() };
  await sleep(4000);
  const runSample = { frames: await frames(), at: Date.now() };
  await screenshot('run.png');
  // The session draws one frame in BOT_FRAMES_PER_TICK (main_web.cpp): a drawn frame's time, and a game frame's.
  const gameFrames = Math.max(1, runSample.frames - runStart.frames);
  figures.runGameFrameMilliseconds = (runSample.at - runStart.at) / gameFrames;
  figures.runDrawnFrameMilliseconds = (runSample.at - runStart.at) / Math.max(1, gameFrames / 8);
  await until('the session to end', () => evaluate('window.vellomirState === "ended"'), 20 * 60_000);
  check((await evaluate('window.vellomirStatus')) === 0, 'the session ended with status 0');
  const webReport = await evaluate('new TextDecoder().decode(Module.FS.readFile("/report.json"))');
  writeFileSync(join(out, 'web-report.json'), webReport);
  const desktopText = readFileSync(desktopReportFile, 'utf8');
  const web = JSON.parse(webReport);
  const same = webReport.trim() === desktopText.trim();
  console.log(`web: the report ${same ? 'equals' : 'DIFFERS FROM'} the desktop's:\n` +
    `  web:     ${webReport.trim()}\n  desktop: ${desktopText.trim()}`);
  check(web.runs.every((run) => run.score > 0 && run.kills > 0 && run.stage >= 1 && run.playTime > 0),
    'every run is a played game (score, kills, a stage and play time)');
  check(same, 'the same seed plays the same game as on the desktop: the reports are equal');
  figures.reportEqualsDesktop = same;
  const webStates = (await evaluate('new TextDecoder().decode(Module.FS.readFile("/states.jsonl"))')).trim().split('\n').filter(Boolean).map((line) => JSON.parse(line));
  writeFileSync(join(out, 'web-states.jsonl'), webStates.map((state) => JSON.stringify(state)).join('\n') + '\n');
  const departure = FirstDeparture(desktopStates, webStates);
  if (departure) console.log(`web: the browser's game departs from the desktop's by frame ${departure.frame}: ${departure.path} ` +
    `is ${JSON.stringify(departure.web)} in the browser, ${JSON.stringify(departure.desktop)} on the desktop`);
  check(!departure, 'the browser\'s state equals the desktop\'s at every frame compared');
  await until('the session\'s progress to be stored', () => lineMatching(/Data folder: stored/));

  // 3. A plain reload: the question stays answered, the stored progress loads.
  await load(`?${DEBUG}`);
  await until('the title on the last reload', () => lineMatching(TITLE_LINE));
  check(!lineMatching(/Question: /), 'the progress survived a second reload');
  check(!lineMatching(/Settings store: .*damaged|cannot use/), 'the stored settings were read back whole');
} catch (error) {
  failures.push(error.message);
  console.log(`web: FAILED: ${error.message}`);
  console.log(consoleLines.map((line) => '  page: ' + line.text).join('\n'));
  await screenshot('failure.png').catch(() => {});
} finally {
  for (const file of readdirSync(site)) {
    const bytes = readFileSync(join(site, file));
    figures[`bytes ${file}`] = statSync(join(site, file)).size;
    figures[`gzip bytes ${file}`] = gzipSync(bytes).length;
  }
  writeFileSync(join(out, 'figures.json'), JSON.stringify(figures, null, 2) + '\n');
  console.log(Object.entries(figures).map(([name, value]) => `web: ${name}: ${typeof value === 'number' ? +value.toFixed(3) : value}`).join('\n'));
  // The profile goes once the browser has stopped writing into it.
  const exited = browser.exitCode !== null ? Promise.resolve() : new Promise((resolve) => browser.once('exit', resolve));
  browser.kill();
  await Promise.race([exited, sleep(5000)]);
  server.close();
  // A helper process of the browser can outlive it and still write there: a profile left behind
  // is a temporary folder, not a failed session.
  try {
    rmSync(profile, { recursive: true, force: true, maxRetries: 10, retryDelay: 300 });
  } catch (error) {
    console.log(`web: the browser profile ${profile} stays behind (${error.code ?? error.message})`);
  }
}
console.log(`web browser session: ${failures.length ? 0 : 1} passed, ${failures.length ? 1 : 0} failed`);
process.exit(failures.length ? 1 : 0);
