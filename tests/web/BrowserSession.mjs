// The web version in a phone-sized headless Chromium, driven over the DevTools protocol (CDP) on
// a pipe: no port, no npm package. One browser profile, three page loads:
//   1. a first visit: the consent question is shown in the game; a touch accepts it; the title;
//   2. a reload with a seeded bot session: no question (the consent survived in IndexedDB), the bot
//      plays its runs through the backend's scripted touches; its report is set beside the desktop's.
//      They are equal only until the maths departs: the browser's float sine, cosine, tangent, arc
//      cosine and atan2 (musl) differ from glibc's in the last bit for some angles, so a seeded game
//      drifts from the desktop's after a while. The test asks for the same seed and runs, each a
//      played game, and keeps the differences from the desktop's as figures;
//   3. a reload after the session: still no question, the saved progress is read back.
// Screenshots of the question, the title and a run go to the output folder, with figures.json.
//
//   node tests/web/BrowserSession.mjs SITE DESKTOP_REPORT OUT SEED RUNS   (scripts/web-test runs it)
import { spawn } from 'node:child_process';
import { createServer } from 'node:http';
import { mkdtempSync, readFileSync, writeFileSync, readdirSync, statSync, rmSync } from 'node:fs';
import { gzipSync } from 'node:zlib';
import { join, extname } from 'node:path';
import { tmpdir } from 'node:os';

const [site, desktopReportFile, out, seed, runs] = process.argv.slice(2);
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
  const sessionLoad = await load(`?${DEBUG}&autoplay&seed=${seed}&runs=${runs}&report=/report.json`);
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
  const desktop = JSON.parse(desktopText);
  const web = JSON.parse(webReport);
  console.log(`web: the report beside the desktop's (${webReport === desktopText ? 'equal' : 'the float trigonometry departs'}):\n` +
    `  web:     ${webReport.trim()}\n  desktop: ${desktopText.trim()}`);
  check(web.seed === desktop.seed && web.runs.length === desktop.runs.length, 'the same seed and number of runs as the desktop\'s');
  // Once the trigonometry departs the two games are different games: no margin on score or stage
  // holds for every seed, so the test asks for real runs and keeps the differences as figures.
  check(web.runs.every((run) => run.score > 0 && run.kills > 0 && run.stage >= 1 && run.playTime > 0),
    'every run is a played game (score, kills, a stage and play time)');
  figures.desktopMinusWebScore = desktop.runs.map((run, i) => run.score - web.runs[i].score).join(' ');
  figures.desktopMinusWebStage = desktop.runs.map((run, i) => run.stage - web.runs[i].stage).join(' ');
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
  browser.kill();
  server.close();
  rmSync(profile, { recursive: true, force: true });
}
console.log(`web browser session: ${failures.length ? 0 : 1} passed, ${failures.length ? 1 : 0} failed`);
process.exit(failures.length ? 1 : 0);
