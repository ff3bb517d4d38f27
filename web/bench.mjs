// The browser build's figures, on the phone the test uses (Debian's Chromium, headless,
// SwiftShader, 390x844 at pixel ratio 3):
//   - what a phone downloads, each file and the total compressed with gzip -9 (goal: under 4 MB);
//   - when the first frame is drawn after the page starts loading (goal: within 2 s), and when
//     the main menu shows (after the game's own splash and loader scenes);
//   - the frame time during a run, as a share of a 60 Hz frame (16.7 ms): the time between
//     frames and the game's work in each (the engine's frame and the draw calls), mean and p99.
// Usage: node bench.mjs BUILD_DIR [SECONDS [RATIO]]
//   BUILD_DIR holds numberrun.html; SECONDS of run (default 8); RATIO the pixel ratio (default 3).
import { readFileSync, statSync } from "node:fs";
import { join } from "node:path";
import { gzipSync } from "node:zlib";
import { finger, load, openPhone, sweep, waitForStart, waitForState } from "./harness.mjs";

const [buildDir, secondsArg, ratioArg] = process.argv.slice(2);
if (!buildDir) {
  console.error("usage: node bench.mjs BUILD_DIR [SECONDS [RATIO]]");
  process.exit(2);
}
const runSeconds = Number(secondsArg || 8);
const ratio = Number(ratioArg || 3);
const FRAME_MS = 1000 / 60;
const DOWNLOAD_GOAL = 4e6;
const FIRST_FRAME_GOAL_MS = 2000;

const group = (n) => String(n).replace(/\B(?=(\d{3})+(?!\d))/g, ",");

function downloads() {
  const rows = ["numberrun.wasm", "numberrun.data", "numberrun.js", "numberrun.html"].map((name) => {
    const path = join(buildDir, name);
    return { name, size: statSync(path).size, gzip: gzipSync(readFileSync(path), { level: 9 }).length };
  });
  const total = rows.reduce((t, r) => ({ size: t.size + r.size, gzip: t.gzip + r.gzip }), { size: 0, gzip: 0 });
  console.log("download (bytes, and gzip -9):");
  for (const r of rows) console.log(`  ${r.name.padEnd(16)} ${group(r.size).padStart(11)} ${group(r.gzip).padStart(11)}`);
  console.log(`  ${"total".padEnd(16)} ${group(total.size).padStart(11)} ${group(total.gzip).padStart(11)}` +
              ` (${(total.gzip / 2 ** 20).toFixed(2)} MiB; goal under 4 MB: ${total.gzip < DOWNLOAD_GOAL ? "met" : "MISSED"})`);
  return total.gzip < DOWNLOAD_GOAL;
}

function summary(ms) {
  const sorted = [...ms].sort((a, b) => a - b);
  const mean = ms.reduce((a, b) => a + b, 0) / ms.length;
  const p99 = sorted[Math.min(sorted.length - 1, Math.ceil(0.99 * sorted.length) - 1)];
  const share = (v) => (v / FRAME_MS).toFixed(2);
  return `mean ${mean.toFixed(2)} ms (${share(mean)} of 16.7 ms), p99 ${p99.toFixed(2)} ms (${share(p99)})`;
}

let ok = downloads();
const phone = await openPhone(buildDir, ratio);
try {
  const { page, context, url, errors } = phone;
  const loaded = await load(page, url);
  if (!loaded.started) throw new Error(`the game did not start: ${loaded.failure}`);
  const first = await waitForState(page, (s) => s.firstFrameMs !== null, 30);
  const menuState = await waitForState(page, (s) => s.scene === "Gameplay", 60);
  const menuMs = await page.evaluate(() => performance.now());
  const start = await waitForStart(page);
  const startMs = await page.evaluate(() => performance.now());
  if (!first || !menuState || !start) throw new Error("no menu");
  const firstOk = first.firstFrameMs <= FIRST_FRAME_GOAL_MS;
  ok = ok && firstOk;
  console.log(`first frame drawn ${(first.firstFrameMs / 1000).toFixed(2)} s after the page started loading` +
              ` (goal within 2 s: ${firstOk ? "met" : "MISSED"})`);
  console.log(`main menu loaded ${(menuMs / 1000).toFixed(2)} s after (game time ${menuState.time.toFixed(2)} s: splash and loader),` +
              ` its start button taps ${(startMs / 1000).toFixed(2)} s after`);

  await page.touchscreen.tap(start.x, start.y);
  await waitForState(page, (s) => s.number !== null, 10);
  await page.evaluate(() => window.numberrun.frameTimes());  // the menu's frames are not the run's
  const touch = await finger(context, page);
  const end = Date.now() + runSeconds * 1000;
  while (Date.now() < end) await sweep(touch, page, { ms: 30 });
  const frames = await page.evaluate(() => window.numberrun.frameTimes());
  const s = await page.evaluate(() => window.numberrun.state());
  console.log(`a run of ${runSeconds} s at pixel ratio ${ratio} (${frames.interval.length} frames, reached z ` +
              `${(await page.evaluate(() => window.numberrun.peek("Number.position")))[2].toFixed(1)}, outcome ${s.outcome}):`);
  console.log(`  between frames: ${summary(frames.interval)}`);
  console.log(`  game's work:    ${summary(frames.work)}`);
  if (errors.length) {
    ok = false;
    console.log(`script errors: ${errors.join("; ")}`);
  }
} catch (e) {
  ok = false;
  console.error(e);
} finally {
  await phone.close();
}
process.exit(ok ? 0 : 1);
