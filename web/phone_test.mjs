// The web build on a phone: Debian's Chromium (headless, SwiftShader) in a 390x844 touch
// viewport at pixel ratio 3. Waits for the menu, taps start, steers with a finger until the
// number changes at a gate, reloads and checks the stored progress survived.
// Usage: node phone_test.mjs BUILD_DIR SHOTS_DIR   (BUILD_DIR holds numberrun.html)
import { spawn } from "node:child_process";
import { mkdirSync } from "node:fs";
import { createServer } from "node:net";
import { join } from "node:path";
import { chromium } from "playwright-core";

const [buildDir, shotsDir] = process.argv.slice(2);
if (!buildDir || !shotsDir) {
  console.error("usage: node phone_test.mjs BUILD_DIR SHOTS_DIR");
  process.exit(2);
}
mkdirSync(shotsDir, { recursive: true });

const results = [];
function check(name, ok, detail = "") {
  results.push(ok);
  console.log(`${ok ? "ok" : "FAILED"} ${name}${detail ? ": " + detail : ""}`);
}

function freePort() {
  return new Promise((resolve) => {
    const s = createServer().listen(0, "127.0.0.1", () => {
      const { port } = s.address();
      s.close(() => resolve(port));
    });
  });
}

async function waitForState(page, test, seconds) {
  const end = Date.now() + seconds * 1000;
  let s = null;
  while (Date.now() < end) {
    s = await page.evaluate(() => window.numberrun && window.numberrun.state());
    if (s && test(s)) return s;
    await page.waitForTimeout(100);
  }
  return null;
}

// The first CSS point down the middle of the screen where a tap lands on the button.
async function findButton(page, path) {
  const { w, h } = await page.evaluate(() => ({ w: innerWidth, h: innerHeight }));
  for (let y = 0; y < h; y += 8) {
    if ((await page.evaluate(([x, y]) => window.numberrun.buttonAt(x, y), [w / 2, y])) === path) return { x: w / 2, y: y + 8 };
  }
  return null;
}

const port = await freePort();
const server = spawn("python3", ["-m", "http.server", String(port), "--bind", "127.0.0.1", "--directory", buildDir], {
  stdio: "ignore",
});
const browser = await chromium.launch({
  executablePath: process.env.CHROMIUM || "/usr/bin/chromium",
  headless: true,
  args: ["--no-sandbox", "--use-angle=swiftshader", "--enable-unsafe-swiftshader", "--ignore-gpu-blocklist"],
});
let failedHard = false;
try {
  const context = await browser.newContext({
    viewport: { width: 390, height: 844 },
    deviceScaleFactor: 3,
    isMobile: true,
    hasTouch: true,
  });
  const page = await context.newPage();
  const errors = [];
  page.on("pageerror", (e) => errors.push(e.message));
  const url = `http://127.0.0.1:${port}/numberrun.html`;
  for (let tries = 0; ; ++tries) {
    try {
      await page.goto(url);
      break;
    } catch (e) {
      if (tries > 20) throw e;
      await page.waitForTimeout(250);  // the server is still starting
    }
  }
  const opened = Date.now();
  await page.waitForFunction(() => window.numberrun && (window.numberrun.started || window.numberrun.failure), null, {
    timeout: 60000,
  });
  check("the game starts", await page.evaluate(() => window.numberrun.started), await page.evaluate(() => window.numberrun.failure));

  const menu = await waitForState(page, (s) => s.scene === "Gameplay" && s.prefs.StartGame === 1, 60);
  let start = menu && (await findButton(page, "Canvas/MainMenu/Start"));
  for (let i = 0; menu && !start && i < 50; ++i) {
    await page.waitForTimeout(200);
    start = await findButton(page, "Canvas/MainMenu/Start");
  }
  check("the menu shows a start button", !!start, menu ? "" : "no gameplay scene");
  console.log(`first menu after ${((Date.now() - opened) / 1000).toFixed(1)} s`);
  const drawn = menu && menu.screen;
  check("the canvas is drawn at the pixel ratio", drawn && drawn[0] === 1170 && drawn[1] === 2532, JSON.stringify(drawn));
  await page.screenshot({ path: join(shotsDir, "web_phone_menu.png") });

  if (start) {
    const before = await page.evaluate(() => window.numberrun.state());
    await page.touchscreen.tap(start.x, start.y);
    const running = await waitForState(page, (s) => s.prefs.StartGame === 1 && !("Canvas/MainMenu/Start" === "") && s.time > before.time + 0.5, 10);
    check("tapping start runs the level", !!running && (await findButton(page, "Canvas/MainMenu/Start")) === null);

    // Steer with one finger: a sweep left and right, then back to the middle of the track, where
    // the first gate stands, and hold until it changes the number.
    const cdp = await context.newCDPSession(page);
    const touch = (type, x, y) =>
      cdp.send("Input.dispatchTouchEvent", { type, touchPoints: type === "touchEnd" ? [] : [{ x, y, id: 1 }] });
    const first = running ? running.number : before.number;
    let changed = null;
    const sweep = [];
    for (let k = 1; k <= 8; ++k) sweep.push(195 - 6 * k);
    for (let k = 7; k >= -8; --k) sweep.push(195 - 6 * k);
    for (let k = 7; k >= 0; --k) sweep.push(195 + 6 * k);
    let x = 195;
    await touch("touchStart", x, 600);
    for (x of sweep) {
      await touch("touchMove", x, 600);
      await page.waitForTimeout(20);
    }
    const end = Date.now() + 40000;
    while (!changed && Date.now() < end) {
      await page.waitForTimeout(50);
      const s = await page.evaluate(() => window.numberrun.state());
      if (s.number !== null && s.number !== first) changed = s;
    }
    await touch("touchEnd", x, 600);
    const last = await page.evaluate(() => window.numberrun.state());
    console.log(`after steering: time ${last.time.toFixed(1)} s, outcome ${last.outcome}, number ${last.number}`);
    check("a gate changes the number", !!changed, changed ? `${first} -> ${changed.number}` : `still ${first}`);
    await page.screenshot({ path: join(shotsDir, "web_phone_run.png") });

    const stored = (await page.evaluate(() => window.numberrun.state())).prefs;
    await page.reload();
    const back = await waitForState(page, (s) => s.scene === "Gameplay", 60);
    const kept = back && Object.keys(stored).filter((k) => JSON.stringify(back.prefs[k]) !== JSON.stringify(stored[k]));
    check("stored progress survives a reload", !!back && Object.keys(stored).length > 0 && kept.length === 0,
          back ? (kept.length ? "changed: " + kept.join(", ") : `${Object.keys(stored).length} keys`) : "no gameplay scene after reload");
  }
  check("no script errors", errors.length === 0, errors.join("; "));
} catch (e) {
  failedHard = true;
  console.error(e);
} finally {
  await browser.close();
  server.kill();
}
const failed = results.filter((ok) => !ok).length + (failedHard ? 1 : 0);
console.log(`${results.length - failed} passed, ${failed} failed`);
process.exit(failed ? 1 : 0);
