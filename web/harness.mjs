// What the phone test and the browser benchmark share: the build served on a free local port,
// Debian's Chromium (headless, SwiftShader) as a phone held upright, and the page's hooks
// (window.numberrun, web/shell.html) read from the test's side.
import { spawn } from "node:child_process";
import { createServer } from "node:net";
import { chromium } from "playwright-core";

export const PHONE = { width: 390, height: 844, ratio: 3 };
export const START_BUTTON = "Canvas/MainMenu/Start";

function freePort() {
  return new Promise((resolve) => {
    const s = createServer().listen(0, "127.0.0.1", () => {
      const { port } = s.address();
      s.close(() => resolve(port));
    });
  });
}

// Records every navigator.vibrate call the page makes ({at: ms since page load, pattern}); a
// headless browser has no motor to ask.
function stubVibrate() {
  window.numberrunVibrations = [];
  Object.defineProperty(Navigator.prototype, "vibrate", {
    configurable: true,
    value: function (pattern) {
      window.numberrunVibrations.push({ at: performance.now(), pattern });
      return true;
    },
  });
}

// Serves buildDir and opens a phone-shaped browser on it (at the phone's pixel ratio and size
// unless `ratio` or `screen` say otherwise); close() ends both.
export async function openPhone(buildDir, ratio = PHONE.ratio, screen = PHONE) {
  const port = await freePort();
  // Served as scripts/web --serve serves it: precompressed files, content types, caching headers.
  const server = spawn("python3", [new URL("./serve.py", import.meta.url).pathname, buildDir, String(port)], {
    stdio: "ignore",
  });
  let browser;
  try {
    browser = await chromium.launch({
      executablePath: process.env.CHROMIUM || "/usr/bin/chromium",
      headless: true,
      args: ["--no-sandbox", "--use-angle=swiftshader", "--enable-unsafe-swiftshader", "--ignore-gpu-blocklist"],
    });
  } catch (e) {
    server.kill();
    throw e;
  }
  const context = await browser.newContext({
    viewport: { width: screen.width, height: screen.height },
    deviceScaleFactor: ratio,
    isMobile: true,
    hasTouch: true,
  });
  await context.addInitScript(stubVibrate);
  const page = await context.newPage();
  const errors = [];
  page.on("pageerror", (e) => errors.push(e.message));
  const url = `http://127.0.0.1:${port}/numberrun.html`;
  const close = async () => {
    await browser.close();
    server.kill();
  };
  return { browser, context, page, url, errors, close };
}

// Loads the page (retrying while the server starts) and waits for the game to start or fail.
export async function load(page, url) {
  for (let tries = 0; ; ++tries) {
    try {
      await page.goto(url);
      break;
    } catch (e) {
      if (tries > 20) throw e;
      await page.waitForTimeout(250);
    }
  }
  await page.waitForFunction(() => window.numberrun && (window.numberrun.started || window.numberrun.failure), null, {
    timeout: 60000,
  });
  return page.evaluate(() => ({ started: window.numberrun.started, failure: window.numberrun.failure }));
}

export async function waitForState(page, test, seconds) {
  const end = Date.now() + seconds * 1000;
  while (Date.now() < end) {
    const s = await page.evaluate(() => window.numberrun && window.numberrun.state());
    if (s && test(s)) return s;
    await page.waitForTimeout(100);
  }
  return null;
}

// A CSS point where a tap lands on the button: down the middle column, or (`anywhere`) then
// over the whole screen.
export async function findButton(page, path, anywhere = false) {
  return page.evaluate(([path, anywhere]) => {
    const hits = (x, y) => window.numberrun.buttonAt(x, y) === path;
    const mid = innerWidth / 2;
    for (let y = 0; y < innerHeight; y += 8) if (hits(mid, y)) return { x: mid, y: y + 8 };
    if (!anywhere) return null;
    for (let y = 4; y < innerHeight; y += 12)
      for (let x = 4; x < innerWidth; x += 12) if (hits(x, y) && hits(x + 8, y + 8)) return { x: x + 4, y: y + 4 };
    return null;
  }, [path, anywhere]);
}

// The smallest a button may be in either direction, in CSS pixels: a fingertip.
export const FINGERTIP = 44;

// The buttons a tap reaches now that are smaller than a fingertip, as "path W x H" texts, and
// how many buttons there are.
export async function smallButtons(page) {
  const buttons = await page.evaluate(() => window.numberrun.buttons());
  const small = buttons.filter((b) => b.width < FINGERTIP - 0.01 || b.height < FINGERTIP - 0.01)
    .map((b) => `${b.path} ${b.width.toFixed(1)} x ${b.height.toFixed(1)}`);
  return { small, paths: buttons.map((b) => b.path) };
}

// Waits for a button to come up anywhere on the screen; its tap point, or null.
export async function waitForButton(page, path, seconds) {
  const end = Date.now() + seconds * 1000;
  while (Date.now() < end) {
    const at = await findButton(page, path, true);
    if (at) return at;
    await page.waitForTimeout(100);
  }
  return null;
}

// Waits for the main menu's start button (the splash and loader scenes come first).
export async function waitForStart(page, seconds = 60) {
  const end = Date.now() + seconds * 1000;
  while (Date.now() < end) {
    const s = await page.evaluate(() => window.numberrun.state());
    if (s && s.scene === "Gameplay") {
      const at = await findButton(page, START_BUTTON);
      if (at) return at;
    }
    await page.waitForTimeout(100);
  }
  return null;
}

// From now on the page records, after every frame, the runner's place and number:
// {at (ms since page load), time (game), x, z, number}. Read with takeTrace(page).
export async function startTrace(page) {
  await page.evaluate(() => {
    const trace = (window.numberrunTrace = []);
    const step = () => {
      const p = window.numberrun.peek("Number.position");
      const s = window.numberrun.peek("Number.number");
      if (p) trace.push({ at: performance.now(), x: p[0], z: p[2], number: s });
      window.numberrunTraceFrame = requestAnimationFrame(step);
    };
    cancelAnimationFrame(window.numberrunTraceFrame || 0);
    window.numberrunTraceFrame = requestAnimationFrame(step);
  });
}

// A screenshot of the frame on the screen now: the game stands still while the software renderer
// takes it, which at this size is slower than the runner.
export async function stillShot(page, path) {
  await page.evaluate(() => Module.pauseMainLoop());
  try {
    await page.screenshot({ path });
  } finally {
    await page.evaluate(() => Module.resumeMainLoop());
  }
}

export function takeTrace(page) {
  return page.evaluate(() => window.numberrunTrace || []);
}

// The level's gates as the level manager lists them: {path, z, value, adds}.
export async function gates(page) {
  return page.evaluate(() => {
    const out = [];
    for (let i = 0; i < 64; ++i) {
      const at = `LevelManager.gateControllers[${i}]`;
      const p = window.numberrun.peek(`${at}.position`);
      if (!p) break;
      out.push({
        path: `${at}`,
        x: p[0],
        z: p[2],
        value: window.numberrun.peek(`${at}.GateController.Value`),
        adds: window.numberrun.peek(`${at}.GateController.IsGreen`) === true,
      });
    }
    return out;
  });
}

// A finger on the screen through the DevTools protocol (Playwright's own touchscreen only taps).
export async function finger(context, page) {
  const cdp = await context.newCDPSession(page);
  return (type, x, y) =>
    cdp.send("Input.dispatchTouchEvent", { type, touchPoints: type === "touchEnd" ? [] : [{ x, y, id: 1 }] });
}

// A sweep of the finger left, right and back to where it went down, holding `ms` at each step;
// the runner ends where it started across the track.
export async function sweep(touch, page, { x0 = PHONE.width / 2, y = 600, step = 2.5, steps = 8, ms = 20 } = {}) {
  const xs = [];
  for (let k = 1; k <= steps; ++k) xs.push(x0 - step * k);
  for (let k = steps - 1; k >= -steps; --k) xs.push(x0 - step * k);
  for (let k = steps - 1; k >= 0; --k) xs.push(x0 + step * k);
  await touch("touchStart", x0, y);
  for (const x of xs) {
    await touch("touchMove", x, y);
    await page.waitForTimeout(ms);
  }
  await touch("touchEnd", x0, y);
}

// Headless Chromium starts audio without waiting for a gesture, whatever its autoplay switch
// says; this puts the game's audio back where a phone holds it until the first touch.
export async function holdAudio(page) {
  await page.evaluate(() => {
    if (typeof AL !== "undefined" && AL.currentCtx && AL.currentCtx.audioCtx) return AL.currentCtx.audioCtx.suspend();
  });
  return audioState(page);
}

export function audioState(page) {
  return page.evaluate(() =>
    typeof AL !== "undefined" && AL.currentCtx && AL.currentCtx.audioCtx ? AL.currentCtx.audioCtx.state : "none",
  );
}
