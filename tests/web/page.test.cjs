// The browser build as a player on a phone meets it: Debian's Chromium, headless, an 800x480
// touch screen. The page loads with no page error and goes full screen at the first tap; the
// rating link opens a new tab; taps lead from the splash through the main menu, vehicle and level selection into level 1; the
// pedals and the wheel answer touches; the autopilot completes the level; after a reload the
// progress is still there; tilt steering steers both ways; held upright the phone is asked to
// turn; a browser without WebGL 2 is told so, and one without storage that progress will not be kept. It prints the first frame's time and the game's
// work a frame.
//   node tests/web/page.test.cjs BUILD_WEB_DIR      (scripts/web test runs it)
'use strict';
const http = require('http');
const fs = require('fs');
const path = require('path');
const { chromium } = require('playwright-core');

const folder = process.argv[2];
const kWidth = 800, kHeight = 480;

function serve(dir) {
  const types = { '.html': 'text/html', '.js': 'text/javascript', '.wasm': 'application/wasm', '.data': 'application/octet-stream',
                  '.png': 'image/png' };
  const server = http.createServer((req, res) => {
    const file = path.join(dir, decodeURIComponent(new URL(req.url, 'http://x').pathname).replace(/^\/$/, '/index.html'));
    if (!file.startsWith(dir) || !fs.existsSync(file) || !fs.statSync(file).isFile()) {
      res.statusCode = 404;
      return res.end();
    }
    res.setHeader('Content-Type', types[path.extname(file)] || 'application/octet-stream');
    fs.createReadStream(file).pipe(res);
  });
  return new Promise(done => server.listen(0, '127.0.0.1', () => done(server)));
}

const sleep = ms => new Promise(r => setTimeout(r, ms));
let step = 'starting';
function check(ok, what) {
  if (!ok) throw new Error(`${step}: ${what}`);
}

let failurePicture = null;

async function main() {
  const server = await serve(path.resolve(folder));
  const url = `http://127.0.0.1:${server.address().port}/`;
  const browser = await chromium.launch({
    executablePath: '/usr/bin/chromium',
    // Chromium's sandbox, except as root, where it cannot start (playwright then passes --no-sandbox).
    chromiumSandbox: process.getuid() !== 0,
    // WebGL 2 without a GPU: Chromium's own software renderer.
    args: ['--use-angle=swiftshader', '--enable-unsafe-swiftshader', '--autoplay-policy=no-user-gesture-required'],
  });
  const context = await browser.newContext({ viewport: { width: kWidth, height: kHeight }, hasTouch: true, isMobile: true,
                                              deviceScaleFactor: 1 });
  // The game's links lead off the machine: their tabs open on a stand-in page, and go no further.
  await context.route(/^https?:\/\/(?!127\.0\.0\.1[:/])/, route => route.fulfill({ contentType: 'text/html', body: 'elsewhere' }));
  const page = await context.newPage();
  // What the page showed when the test failed, and the scene it was in.
  failurePicture = async () => {
    const file = path.join(folder, 'page-test-failure.png');
    await page.screenshot({ path: file });
    const scene = await page.evaluate(() => Module.furrowCommand('expect scene == ?')).catch(() => null);
    return `${file}${scene ? ` (${scene.error})` : ''}`;
  };
  const pageErrors = [];
  page.on('pageerror', e => pageErrors.push(String(e)));
  const cdp = await context.newCDPSession(page);
  const touch = (type, points) =>
    cdp.send('Input.dispatchTouchEvent', { type, touchPoints: points.map(([x, y], id) => ({ x, y, id })) });
  const command = line => page.evaluate(l => Module.furrowCommand(l), line);
  const value = async field => JSON.parse((await command(`print value ${field}`)).out.split(' = ')[1]);
  const waitFor = async (what, test, seconds) => {
    for (const end = Date.now() + 1000 * seconds; Date.now() < end; await sleep(100)) if (await test()) return;
    throw new Error(`${step}: no ${what} within ${seconds} s`);
  };
  const tapAt = async (x, y) => {
    await touch('touchStart', [[x, y]]);
    await sleep(80);
    await touch('touchEnd', []);
  };
  const controlAt = target => page.evaluate(t => Module.furrowControl(t), target);
  const tapOn = r => tapAt(r.x + r.width / 2, r.y + r.height / 2);
  // A full-screen ad the screens show on their way is closed, or skipped once it may be, as a
  // player does.
  const dealWithAds = async () => {
    for (const button of ['CloseAd', 'SkipAd']) {
      const r = await controlAt(button);
      if (r) await tapOn(r);
    }
  };
  const inScene = async name => (await command(`expect scene == "${name}"`)).status === 0;
  const scene = name => waitFor(`scene "${name}"`, async () => {
    await dealWithAds();
    return inScene(name);
  }, 30);
  // A player's tap on the control bound to `target`, once the control is there, until `done`
  // holds: a tap that lands while an ad covers the screen, or as the screen is being laid out,
  // is tapped again, as a player would.
  const tapUntil = async (target, what, done) => {
    for (let attempt = 0; attempt < 4; ++attempt) {
      let r = null;
      await waitFor(`control ${target}`, async () => {
        await dealWithAds();
        return (r = await controlAt(target)) !== null;
      }, 15);
      await tapOn(r);
      for (const end = Date.now() + 8000; Date.now() < end; await sleep(100)) {
        if (await done()) return;
        await dealWithAds();
      }
    }
    throw new Error(`${step}: no ${what} after four taps on ${target}`);
  };
  const tapToScene = (target, name) => tapUntil(target, `scene "${name}"`, () => inScene(name));
  const started = async () => {
    await page.waitForFunction(() => window.Module && Module.furrowFirstFrame, null, { timeout: 60000 });
    check(await page.evaluate(() => document.getElementById('loading').hidden), 'the loading screen gives way');
    return page.evaluate(() => Module.furrowFirstFrame);
  };

  step = 'loading';
  await page.goto(url);
  const firstFrame = await started();
  console.log(`the first frame: ${firstFrame.toFixed(0)} ms after the page was asked for`);
  check((await command('expect scene == Splash')).status === 0, 'the game opens on the splash');

  step = 'the menus';
  await scene('Main Menu');
  // On a first run (the page's store is fresh) the settings open by themselves as the menu comes
  // up, and until closed they cover the menu's buttons: wait for them rather than look once.
  await waitFor('the first-run settings', async () => {
    await dealWithAds();
    return (await controlAt('closeBtn')) !== null;
  }, 15);
  await tapUntil('closeBtn', 'settings closed', async () => !(await controlAt('closeBtn')));
  check(await page.evaluate(() => document.fullscreenElement !== null), 'a phone goes full screen at the first tap');
  // Rating the game opens its store page in a new tab; the game's page stays as it was.
  let tab = null;
  await tapUntil('rateus', 'a new tab', async () => (tab = context.pages().find(p => p !== page)) !== undefined);
  check(/^https:\/\/play\.google\.com\/store\/apps\/details\?id=/.test(tab.url()), `the tab shows the store page (${tab.url()})`);
  await tab.close();
  check(await inScene('Main Menu'), 'the game stays on the main menu');
  await tapToScene('Play', 'Vehicle Selection');
  await tapToScene('NextButton', 'Level Selection');
  await tapToScene('GetName@Level1', 'Level1');
  // The game's own work a frame as the level opens, as bench_PhoneFrameBench measures it natively.
  await sleep(6000);
  const frameWork = async what => {
    const w = await page.evaluate(() => Module.furrowFrameWork());
    // The frames the browser shows in two seconds, the game's among them.
    const shown = await page.evaluate(() => new Promise(done => {
      let frames = 0;
      const end = performance.now() + 2000;
      const count = () => (++frames, performance.now() < end ? requestAnimationFrame(count) : done(frames / 2));
      requestAnimationFrame(count);
    }));
    console.log(`level 1 ${what}: the game's work a frame ${w.median_ms.toFixed(2)} ms (median), ` +
                `${w.p95_ms.toFixed(2)} ms (95th percentile) over ${w.frames} frames; ${shown} frames a second shown`);
  };
  await frameWork('as it opens');

  step = 'the pedals';
  const race = await page.evaluate(() => Module.furrowControl('onPointerDownRaceButton'));
  check(race, 'level 1 shows the accelerator');
  await touch('touchStart', [[race.x + race.width / 2, race.y + race.height / 2]]);
  await sleep(500);
  check((await value('DriveScript.accelerator')) === 1, 'the accelerator held drives forwards');
  await touch('touchEnd', []);
  await sleep(300);
  check((await value('DriveScript.accelerator')) === 0, 'the accelerator let go drives no more');
  const brake = await page.evaluate(() => Module.furrowControl('onPointerDownBrakeButton'));
  await touch('touchStart', [[brake.x + brake.width / 2, brake.y + brake.height / 2]]);
  await sleep(500);
  check((await value('DriveScript.accelerator')) === -1, 'the brake held reverses');
  await touch('touchEnd', []);

  step = 'the wheel';
  // A finger on the wheel's right side, drawn down round its centre, turns it clockwise.
  const [x, y, w, h] = await value('SteeringController.steeringRect');
  const css = await page.evaluate(() => Module.canvas.clientWidth / Module.canvas.width);
  const cx = (x + w / 2) * css, cy = (y + h / 2) * css, r = 0.4 * w * css;
  const around = a => [cx + r * Math.cos(a), cy + r * Math.sin(a)];
  await touch('touchStart', [around(-0.6)]);
  for (let a = -0.6; a <= 0.9; a += 0.1) {
    await sleep(40);
    await touch('touchMove', [around(a)]);
  }
  await sleep(200);
  const turned = await value('SteeringController.total');
  check(turned > 20, `the wheel turned clockwise (total ${turned})`);
  check((await value('DriveScript.steer')) > 0, 'the steering follows the wheel');
  await touch('touchEnd', []);
  await waitFor('the wheel back at centre', async () => (await value('SteeringController.total')) === 0, 5);

  step = 'level 1 by the autopilot';
  check((await command('autopilot on')).status === 0, 'the autopilot takes over');
  const startedAt = Date.now();
  await sleep(12000);
  await frameWork('as the autopilot drives it (the last 300 frames to 12 s)');
  await waitFor('result screen', async () => (await command('expect scene == "Game Over"')).status === 0, 240);
  console.log(`level 1 completed by the autopilot in ${((Date.now() - startedAt) / 1000).toFixed(0)} s`);
  check((await command('expect string GameOver == LevelComplete')).status === 0, 'the level is complete');
  await waitFor('the next level opened', async () => (await command('expect int UnlockedLevel == 2')).status === 0, 10);
  const progress = (await command('dump prefs')).out.trim();

  step = 'after a reload';
  await sleep(1000);
  await page.reload();
  await started();
  check((await command('expect int UnlockedLevel == 2')).status === 0, 'level 2 is still open');
  check((await command('expect int TotalEarning >= 100')).status === 0, 'the earnings are still there');
  console.log(`progress kept: ${progress}`);

  step = 'tilt steering';
  // The phone's tilt as the browser reports it (the push that holds the device up, along the
  // device's axes), with the screen turned as the page finds it: held with its right side down,
  // the tractor steers right; its left side down, left.
  for (const line of ['set int Tilt 1', 'scene Level1']) check((await command(line)).status === 0, line);
  await scene('Level1');
  await sleep(1000);
  const tiltTo = async side => {
    await page.evaluate(down => {
      const angle = screen.orientation.angle;
      const rightward = -4.9 * down;  // the push up from the lower side
      const push = { 0: [rightward, 0], 90: [0, -rightward], 180: [-rightward, 0], 270: [0, rightward] }[angle];
      window.dispatchEvent(new DeviceMotionEvent('devicemotion', { accelerationIncludingGravity: { x: push[0], y: push[1], z: 8.5 } }));
    }, side);
    await sleep(300);
    return value('DriveScript.steer');
  };
  check((await tiltTo(1)) > 5, 'the right side down steers right');
  check((await tiltTo(-1)) < -5, 'the left side down steers left');

  step = 'held upright';
  await page.setViewportSize({ width: kHeight, height: kWidth });
  await sleep(500);
  check(await page.evaluate(() => getComputedStyle(document.getElementById('turn')).display !== 'none'),
        'a phone held upright is asked to turn');
  await page.setViewportSize({ width: kWidth, height: kHeight });
  await sleep(500);
  check(await page.evaluate(() => getComputedStyle(document.getElementById('turn')).display === 'none'), 'and no more once turned');

  step = 'without WebGL 2';
  const plain = await context.newPage();
  await plain.addInitScript(() => {
    const getContext = HTMLCanvasElement.prototype.getContext;
    HTMLCanvasElement.prototype.getContext = function (kind, ...rest) {
      return kind === 'webgl2' ? null : getContext.call(this, kind, ...rest);
    };
  });
  let gameAsked = false;
  plain.on('request', r => { if (r.url().endsWith('furrow.js')) gameAsked = true; });
  await plain.goto(url);
  await sleep(500);
  check((await plain.textContent('#message-text')).includes('WebGL 2'), 'a browser without WebGL 2 is told so');
  check(!gameAsked, 'and the game is not loaded');

  step = 'without the browser\'s storage';
  const forgetful = await context.newPage();
  await forgetful.addInitScript(() => Object.defineProperty(window, 'indexedDB', { value: undefined }));
  await forgetful.goto(url);
  await forgetful.waitForFunction(() => window.Module && Module.furrowFirstFrame, null, { timeout: 60000 });
  check(await forgetful.evaluate(() => !document.getElementById('storage').hidden), 'the player is told progress will not be kept');
  check((await forgetful.evaluate(() => Module.furrowCommand('expect scene == Splash'))).status === 0, 'and the game plays');

  check(pageErrors.length === 0, `no page error (got: ${pageErrors.join('; ')})`);
  await browser.close();
  server.close();
  console.log('page test passed');
}

main().catch(async e => {
  console.error(`page test failed: ${e.message}`);
  if (failurePicture) console.error(`the page as it was: ${await failurePicture().catch(f => f.message)}`);
  process.exit(1);
});
