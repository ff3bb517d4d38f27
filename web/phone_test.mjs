// The web build on a phone: Debian's Chromium (headless, SwiftShader) in a 390x844 touch
// viewport at pixel ratio 3, navigator.vibrate recorded. Waits for the menu; holds the audio as a
// phone does and takes the free coins, a first touch that must wake the audio; taps start,
// steers with a finger left and right and checks the runner's number changes by the first
// gate's value where that gate stands, with a vibration there; plays the level out, reloads and
// checks the level reached and the coins survived; then, with vibration switched off in the
// settings ("Haptics" 1), passes the next level's first gate without a vibration. On the way it
// checks every button of the menu and of the settings panel is at least a fingertip (44 x 44 CSS
// px), here and on a 360x640 phone; a phone on its side (844x390) keeps the game upright between
// bars with a hint to turn the phone, and the page's buttonAt answers in page coordinates there.
// Last, the page as a web app: its manifest and icons, compressed files and offline reload.
// Usage: node phone_test.mjs BUILD_DIR SHOTS_DIR   (BUILD_DIR holds numberrun.html)
import { mkdirSync } from "node:fs";
import { join } from "node:path";
import {
  FINGERTIP, PHONE, START_BUTTON, audioState, findButton, finger, gates, holdAudio, load, openPhone, smallButtons,
  startTrace, stillShot, sweep, takeTrace, waitForButton, waitForStart, waitForState,
} from "./harness.mjs";

const [buildDir, shotsDir] = process.argv.slice(2);
if (!buildDir || !shotsDir) {
  console.error("usage: node phone_test.mjs BUILD_DIR SHOTS_DIR");
  process.exit(2);
}
mkdirSync(shotsDir, { recursive: true });

// How far (world units along the track) before a gate's centre the runner's box meets the gate's
// trigger. The number must change in the frame that carries the runner there, however far one
// slow software-rendered frame carries it.
const GATE_CONTACT = 1;
const FREE_CASH_BUTTON = "Canvas/MainMenu/FreeCash_btn";
const REMOVE_ADS_BUTTON = "Canvas/MainMenu/RemoveAds_btn";
const SETTINGS_BUTTON = "Canvas/MainMenu/Setting_btn";
const SETTINGS_BACK = "Canvas/SettingPannel/Back";
const TEST_AD_CLOSE = "TestAdOverlay/Close";
const SMALL_PHONE = { width: 360, height: 640 };
const SIDEWAYS_PHONE = { width: 844, height: 390 };

const results = [];
function check(name, ok, detail = "") {
  results.push(!!ok);
  console.log(`${ok ? "ok" : "FAILED"} ${name}${detail ? ": " + detail : ""}`);
}

const state = (page) => page.evaluate(() => window.numberrun.state());
const vibrations = (page) => page.evaluate(() => window.numberrunVibrations.slice());

// Taps start and follows the runner past the level's first gate, steering on the way when
// `steer` and taking a screenshot into `shot` (when given) as the number changes. Returns what it
// saw: the gate, the frames traced and the first change of the number.
async function runThroughFirstGate(page, touch, start, steer, shot) {
  await page.touchscreen.tap(start.x, start.y);
  const running = await waitForState(page, (s) => s.number !== null, 10);
  const gate = (await gates(page)).sort((a, b) => a.z - b.z)[0];
  if (!running || !gate) return { running, gate };
  await startTrace(page);
  // The finger's moves reach the game at the software renderer's pace, so the runner meets the
  // gate while the finger is still sweeping.
  const steering = steer ? sweep(touch, page) : Promise.resolve();
  if (shot) {
    const changed = await page.waitForFunction((n) => window.numberrun.peek("Number.number") !== n, running.number,
                                               { timeout: 30000, polling: "raf" }).then(() => true, () => false);
    if (changed) await stillShot(page, shot);
  }
  await steering;
  const past = await page.waitForFunction((z) => {
    const p = window.numberrun.peek("Number.position");
    return p && p[2] > z;
  }, gate.z + 3, { timeout: 30000, polling: 50 }).then(() => true, () => false);
  const trace = await takeTrace(page);
  const i = trace.findIndex((f) => f.number !== trace[0].number);
  const change = i > 0 ? trace[i] : null;
  return { running, gate, past, trace, before: trace[0], change, previous: change && trace[i - 1] };
}

function describeChange(run) {
  if (!run.change) {
    return `still ${run.before ? run.before.number : "?"}` +
           (run.past ? ` past z ${run.gate.z}` : ", the runner stopped short of the gate");
  }
  return `${run.previous.number} -> ${run.change.number} between z ${run.previous.z.toFixed(2)} and ` +
         `${run.change.z.toFixed(2)} (gate at z ${run.gate.z}, x ${run.change.x.toFixed(2)})`;
}

function checkGate(name, run) {
  const expected = run.before && run.before.number + (run.gate.adds ? run.gate.value : -run.gate.value);
  // The first change of the number is the gate's: nothing changed it on the way there.
  const atGate = run.change && run.previous.z <= run.gate.z && run.change.z >= run.gate.z - GATE_CONTACT;
  check(name, atGate && run.change.number === expected, describeChange(run) + `, expected ${expected}`);
}

// Every button a tap reaches on the menu is a fingertip wide and high, FREE 200 and NO ADS among them.
async function checkMenuButtons(page, screen) {
  const { small, paths } = await smallButtons(page);
  const offers = [FREE_CASH_BUTTON, REMOVE_ADS_BUTTON, START_BUTTON].filter((p) => !paths.includes(p));
  check(`at ${screen}, every menu button is at least ${FINGERTIP} x ${FINGERTIP} CSS px`,
        small.length === 0 && offers.length === 0,
        small.length ? small.join(", ") : offers.length ? "missing: " + offers.join(", ") : `${paths.length} buttons`);
}

// The settings panel's buttons, opened from the menu and closed by its Back button.
async function checkSettingsButtons(page, screen) {
  const open = await findButton(page, SETTINGS_BUTTON, true);
  if (open) await page.touchscreen.tap(open.x, open.y);
  const back = await waitForButton(page, SETTINGS_BACK, 10);
  const { small, paths } = await smallButtons(page);
  check(`at ${screen}, every settings button is at least ${FINGERTIP} x ${FINGERTIP} CSS px`,
        back && small.length === 0, back ? (small.length ? small.join(", ") : `${paths.length} buttons`) : "no settings panel");
  if (back) await page.touchscreen.tap(back.x, back.y);
  const closed = await page.waitForFunction((p) => !window.numberrun.buttons().some((b) => b.path === p), SETTINGS_BACK,
                                            { timeout: 5000 }).then(() => true, () => false);
  check(`at ${screen}, the settings panel's Back closes it`, closed);
}

// A smaller phone held upright: the menu's and the settings panel's buttons keep a fingertip's size.
async function checkSmallPhone() {
  const small = await openPhone(buildDir, PHONE.ratio, SMALL_PHONE);
  try {
    const loaded = await load(small.page, small.url);
    const start = loaded.started && (await waitForStart(small.page));
    check("the game starts on a 360x640 phone", !!start, loaded.failure);
    if (!start) return;
    await checkMenuButtons(small.page, "360x640");
    await small.page.screenshot({ path: join(shotsDir, "web_phone_small_menu.png") });
    await checkSettingsButtons(small.page, "360x640");
    check("no script errors at 360x640", small.errors.length === 0, small.errors.join("; "));
  } finally {
    await small.close();
  }
}

// A phone on its side: the game stays upright between two bars at the screen's full height, the
// page asks for the phone to be turned, and buttonAt takes page coordinates.
async function checkSidewaysPhone() {
  const side = await openPhone(buildDir, PHONE.ratio, SIDEWAYS_PHONE);
  const { page } = side;
  try {
    const loaded = await load(page, side.url);
    const start = loaded.started && (await waitForStart(page));
    check("the game starts on a phone on its side", !!start, loaded.failure);
    if (!start) return;
    const layout = await page.evaluate(() => {
      const box = document.getElementById("canvas").getBoundingClientRect();
      const turn = document.getElementById("turn");
      return { left: box.left, top: box.top, width: box.width, height: box.height,
               hint: getComputedStyle(turn).display !== "none" ? turn.textContent.trim() : "" };
    });
    const upright = Math.round(SIDEWAYS_PHONE.height * 9 / 16);
    check("on its side, the game stays upright between bars",
          layout.width === upright && layout.height === SIDEWAYS_PHONE.height &&
          Math.abs(layout.left - (SIDEWAYS_PHONE.width - upright) / 2) <= 1, JSON.stringify(layout));
    check("on its side, the page asks to turn the phone", /turn your phone/i.test(layout.hint), layout.hint || "no hint");
    await stillShot(page, join(shotsDir, "web_phone_landscape.png"));
    // The start button as the game lays it out, in page coordinates: buttonAt finds it there,
    // and nothing in the bars beside the game.
    const listed = (await page.evaluate(() => window.numberrun.buttons())).find((b) => b.path === START_BUTTON);
    const centre = listed && { x: listed.x + listed.width / 2, y: listed.y + listed.height / 2 };
    const at = centre && (await page.evaluate(([x, y]) => window.numberrun.buttonAt(x, y), [centre.x, centre.y]));
    const inBar = centre && (await page.evaluate(([x, y]) => window.numberrun.buttonAt(x, y), [layout.left / 2, centre.y]));
    check("on its side, buttonAt answers in page coordinates",
          listed && centre.x > layout.left && centre.x < layout.left + layout.width && at === START_BUTTON && inBar === "",
          listed ? `start at (${centre.x.toFixed(0)}, ${centre.y.toFixed(0)}) -> "${at}", in the bar -> "${inBar}"` : "no start button listed");
    if (centre) await page.touchscreen.tap(centre.x, centre.y);
    const gone = await page.waitForFunction((p) => !window.numberrun.buttons().some((b) => b.path === p), START_BUTTON,
                                            { timeout: 10000 }).then(() => true, () => false);
    check("on its side, a tap on the start button starts the run", gone);
    check("no script errors on its side", side.errors.length === 0, side.errors.join("; "));
  } finally {
    await side.close();
  }
}

// The page as a phone's web app: a manifest that offers "add to home screen" (a name, an upright
// orientation, the icons it names served as PNGs), files sent compressed with their content
// types, and a service worker that keeps the game: a reload with the network gone still
// reaches the menu.
async function checkWebApp() {
  const app = await openPhone(buildDir);
  try {
    const { page, context, url } = app;
    const loaded = await load(page, url);
    check("the web app's page starts", loaded.started, loaded.failure || "");
    const manifest = await page.evaluate(async () => {
      const link = document.querySelector('link[rel="manifest"]');
      if (!link) return null;
      const r = await fetch(link.href);
      const m = await r.json();
      const icons = [];
      for (const icon of m.icons || []) {
        const i = await fetch(new URL(icon.src, link.href));
        icons.push({ sizes: icon.sizes, ok: i.ok, type: i.headers.get("content-type") });
      }
      return { type: r.headers.get("content-type"), name: m.name, orientation: m.orientation,
               display: m.display, start: m.start_url, icons };
    });
    check("the page names a manifest", manifest !== null);
    if (manifest) {
      check("the manifest is served as one", manifest.type === "application/manifest+json", manifest.type);
      check("the manifest names the game, upright and full screen",
            manifest.name === "Number Run" && manifest.orientation === "portrait" && manifest.display === "fullscreen",
            JSON.stringify(manifest));
      const sizes = manifest.icons.filter((i) => i.ok && i.type === "image/png").map((i) => i.sizes);
      check("the manifest's icons are there at 192 and 512 pixels",
            sizes.includes("192x192") && sizes.includes("512x512"), JSON.stringify(manifest.icons));
    }
    const wasm = await page.evaluate(async () => {
      const r = await fetch("numberrun.wasm", { cache: "no-store" });
      return { encoding: r.headers.get("content-encoding"), type: r.headers.get("content-type"),
               cache: r.headers.get("cache-control"), bytes: (await r.arrayBuffer()).byteLength };
    });
    check("the module comes compressed, as wasm, revalidated", ["br", "gzip"].includes(wasm.encoding) &&
          wasm.type === "application/wasm" && wasm.cache === "no-cache" && wasm.bytes > 0, JSON.stringify(wasm));
    const controlled = await page.evaluate(async () => {
      await navigator.serviceWorker.ready;
      for (let i = 0; i < 100 && !navigator.serviceWorker.controller; ++i) await new Promise((r) => setTimeout(r, 100));
      return !!navigator.serviceWorker.controller;
    });
    check("a service worker keeps the game", controlled);
    await context.setOffline(true);
    const offline = await load(page, url);
    const menu = offline.started && (await waitForStart(page));
    check("offline, a reload still reaches the menu", !!menu, offline.failure || "");
    await context.setOffline(false);
  } finally {
    await app.close();
  }
}

const phone = await openPhone(buildDir);
const { page, context, url, errors } = phone;
let failedHard = false;
try {
  const loaded = await load(page, url);
  const opened = Date.now();
  check("the game starts", loaded.started, loaded.failure);

  let start = await waitForStart(page);
  check("the menu shows a start button", !!start);
  console.log(`menu after ${((Date.now() - opened) / 1000).toFixed(1)} s`);
  const menu = await state(page);
  const drawn = menu && menu.screen;
  check("the canvas is drawn at the pixel ratio",
        drawn && drawn[0] === PHONE.width * PHONE.ratio && drawn[1] === PHONE.height * PHONE.ratio, JSON.stringify(drawn));
  await page.screenshot({ path: join(shotsDir, "web_phone_menu.png") });
  const hint = await page.evaluate(() => getComputedStyle(document.getElementById("turn")).display);
  check("held upright, the page shows no hint to turn the phone", hint === "none", hint);
  await checkMenuButtons(page, "390x844");

  const silent = await holdAudio(page);
  check("the audio is held until a touch", silent === "suspended", silent);
  // The free coins: the test ad is watched to the end of its countdown and closed by hand; it pays.
  const cash = await findButton(page, FREE_CASH_BUTTON, true);
  if (cash) await page.touchscreen.tap(cash.x, cash.y);
  const close = await waitForButton(page, TEST_AD_CLOSE, 10);
  check("the rewarded video shows its test ad", !!close, close ? "close button up" : "no test ad");
  if (close) {
    const earned = await page.waitForFunction(
      () => String(window.numberrun.peek("TestAdOverlay/Card/Countdown:Text.text")).startsWith("Reward earned"), null,
      { timeout: 20000 }).then(() => true, () => false);
    check("the test ad counts down to its reward", earned, String(await page.evaluate(
      () => window.numberrun.peek("TestAdOverlay/Card/Countdown:Text.text"))));
    await page.touchscreen.tap(close.x, close.y);
  }
  const paid = await waitForState(page, (s) => (s.prefs.TotalCash || 0) > (menu.prefs.TotalCash || 0), 5);
  check("the free coins are paid", !!paid, cash ? `TotalCash ${paid ? paid.prefs.TotalCash : menu.prefs.TotalCash || 0}` : "no button");
  const awake = await page.waitForFunction(
    () => typeof AL !== "undefined" && AL.currentCtx && AL.currentCtx.audioCtx.state === "running", null, { timeout: 3000 },
  ).then(() => "running", async () => audioState(page));
  check("the first touch wakes the audio", awake === "running", awake);
  await checkSettingsButtons(page, "390x844");

  start = start && (await findButton(page, START_BUTTON));
  if (start) {
    const touch = await finger(context, page);
    const level = (await state(page)).prefs.CurrentLevel || 0;
    const shaken = (await vibrations(page)).length;
    const run = await runThroughFirstGate(page, touch, start, true, join(shotsDir, "web_phone_gate.png"));
    check("tapping start runs the level", run.running && run.gate && (await findButton(page, START_BUTTON)) === null,
          run.gate ? "" : "no gate in the level");
    if (run.gate) {
      checkGate("steering left and right, the number changes at the first gate", run);
      const felt = (await vibrations(page)).slice(shaken);
      const atGate = run.change && felt.filter((v) => v.at >= run.previous.at - 20 && v.at <= run.change.at + 500);
      check("the phone vibrates at the gate", atGate && atGate.length > 0,
            felt.length ? felt.map((v) => JSON.stringify(v.pattern)).join(", ") : "navigator.vibrate not called");
    }

    const done = await waitForState(page, (s) => s.outcome === "complete", 60);
    check("the level completes", !!done, done ? "" : `outcome ${(await state(page)).outcome}`);
    await page.waitForTimeout(3000);  // the completion panel
    await stillShot(page, join(shotsDir, "web_phone_complete.png"));

    const stored = (await state(page)).prefs;
    await page.reload();
    const back = await waitForState(page, (s) => s.scene === "Gameplay", 60);
    // "GameSession" counts the game's launches, so a reload adds one by design, and the gameplay
    // scene's load schedules one more come-back reminder in "LocalNotifications".
    const kept = back && Object.keys(stored).filter(
      (k) => k !== "GameSession" && k !== "LocalNotifications" && JSON.stringify(back.prefs[k]) !== JSON.stringify(stored[k]));
    check("a reload counts one more game session", back && back.prefs.GameSession === (stored.GameSession || 0) + 1,
          back ? `GameSession ${stored.GameSession} -> ${back.prefs.GameSession}` : "");
    check("the next level survives a reload", back && stored.CurrentLevel === level + 1 && back.prefs.CurrentLevel === stored.CurrentLevel,
          back ? `CurrentLevel ${level} -> ${stored.CurrentLevel}, after reload ${back.prefs.CurrentLevel}` : "no gameplay scene");
    check("the coins survive a reload", back && stored.TotalCash > 0 && back.prefs.TotalCash === stored.TotalCash,
          back ? `TotalCash ${stored.TotalCash}, after reload ${back.prefs.TotalCash}` : "");
    check("every stored setting survives a reload", back && kept.length === 0,
          back ? (kept.length ? "changed: " + kept.join(", ") : `${Object.keys(stored).length} keys`) : "");

    // Vibration off, as the settings panel stores it, then the same level's first gate again: the
    // runner goes straight, and the first level's first gate stands in its way (the next level
    // opens with a multiplier beside a gate, which a straight line meets instead).
    await page.evaluate((played) => {
      localStorage.setItem("numberrun/Haptics", "i:1");
      localStorage.setItem("numberrun/CurrentLevel", "i:" + played);
    }, level);
    await page.reload();
    start = await waitForStart(page);
    const quiet = await state(page);
    check("vibration off is read from the store", quiet && quiet.prefs.Haptics === 1, quiet ? `Haptics ${quiet.prefs.Haptics}` : "");
    if (start) {
      const still = await runThroughFirstGate(page, await finger(context, page), start, false);
      if (still.gate) {
        checkGate("with vibration off, the number still changes at the gate", still);
        const felt = await vibrations(page);
        check("with vibration off, the phone does not vibrate", felt.length === 0,
              felt.map((v) => JSON.stringify(v.pattern)).join(", "));
      } else {
        check("the next level has a gate", false);
      }
    }
  }
  check("no script errors", errors.length === 0, errors.join("; "));
} catch (e) {
  failedHard = true;
  console.error(e);
} finally {
  await phone.close();
}
if (!failedHard) {
  try {
    await checkSmallPhone();
    await checkSidewaysPhone();
    await checkWebApp();
  } catch (e) {
    failedHard = true;
    console.error(e);
  }
}
const failed = results.filter((ok) => !ok).length + (failedHard ? 1 : 0);
console.log(`${results.length - failed} passed, ${failed} failed`);
process.exit(failed ? 1 : 0);
