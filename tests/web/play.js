// The browser build played in headless Chromium, as scripts/web --test runs it:
//   node tests/web/play.js PAGE-DIR NATIVE-PROGRAM OUT-DIR
// Serves PAGE-DIR on 127.0.0.1, waits for the title and compares it with the native
// program's headless render of the same frame, starts a new game with a touch tap, reloads
// the page and continues the saved game with a mouse click, then plays a step by keys
// alone (Tab, Enter, Escape). Prints the page's download size
// and the time to the first title frame beside the native program's. Exits 1 on a failure.
"use strict";
const { execFileSync, spawnSync } = require("child_process");
const fs = require("fs");
const http = require("http");
const path = require("path");
const zlib = require("zlib");
const puppeteer = require("puppeteer-core");

const [pageDir, nativeProgram, outDir] = process.argv.slice(2);
if (!outDir) {
  console.error("usage: node tests/web/play.js PAGE-DIR NATIVE-PROGRAM OUT-DIR");
  process.exit(2);
}
const repo = path.resolve(__dirname, "../..");
const width = 540, height = 960;  // a phone held upright
// After the title's opening cover has gone (2.5 s).
const titleSeconds = 3.5;
// Largest root-mean-square difference, 0..1, between two screens, both scaled to a quarter
// of the page so that the renderers' different rounding (text lands up to a pixel apart)
// counts little: the browser's title and the native one differ by about 0.025, and by 0.06
// with one button's label gone.
const tolerance = 0.04;
// Smallest difference that counts as a change between two shots at one density, which of
// one screen are alike to the pixel: a focus ring and its label alone make about 0.03.
const changed = 0.01;

function fail(message) {
  throw new Error(message);
}

// Every file of the page, from PAGE-DIR only, as any static server would send it.
function serve(dir) {
  const types = { ".html": "text/html", ".js": "text/javascript", ".wasm": "application/wasm" };
  const server = http.createServer((req, res) => {
    const name = decodeURIComponent(new URL(req.url, "http://x").pathname).replace(/^\/+/, "") || "index.html";
    const file = path.join(dir, name);
    if (path.relative(dir, file).startsWith("..") || !fs.existsSync(file) || !fs.statSync(file).isFile()) {
      res.writeHead(404);
      res.end();
      return;
    }
    res.writeHead(200, { "Content-Type": types[path.extname(file)] || "application/octet-stream" });
    fs.createReadStream(file).pipe(res);
  });
  return new Promise((resolve) => server.listen(0, "127.0.0.1", () => resolve(server)));
}

// A canvas point (720 x 1280 units, origin at the centre, y up) on the page, through the
// game's letterboxing.
function onPage(x, y) {
  const scale = Math.min(width / 720, height / 1280);
  return { x: width / 2 + x * scale, y: height / 2 - y * scale };
}

// A title button's centre on the page, from its position in the title scene.
function buttonOnPage(name) {
  const scene = fs.readFileSync(path.join(repo, "assets/scenes/TitleScene.yaml"), "utf8");
  const m = new RegExp(`- name: ${name}\\n\\s+position: \\[(-?[\\d.]+), (-?[\\d.]+)\\]`).exec(scene);
  if (!m) fail(`TitleScene.yaml: no position for ${name}`);
  return onPage(Number(m[1]), Number(m[2]));
}

// The close box of the simulated interstitial ad that opens with the game (SimulatedAds::CloseRect).
const adClose = onPage(300, 580);

function difference(a, b) {
  const small = [a, b].map((file) => {
    const out = file.replace(/\.png$/, "-quarter.png");
    execFileSync("/usr/bin/convert", [file, "-resize", `${width / 4}x${height / 4}!`, out]);
    return out;
  });
  // compare prints the metric on stderr and exits 1 when the images differ at all.
  const run = spawnSync("/usr/bin/compare", ["-metric", "RMSE", ...small, "null:"]);
  const text = String(run.stderr);
  if (run.status !== 0 && run.status !== 1) fail(`compare ${a} ${b}: ${text}`);
  const m = /\(([\d.e-]+)\)/.exec(text);
  if (!m) fail(`compare ${a} ${b}: unexpected output ${text}`);
  return Number(m[1]);
}

function nativeTitle(file) {
  const script = path.join(outDir, "native-title.script");
  fs.writeFileSync(script, `wait ${titleSeconds}\nshot ${file}\n`);
  const prefs = path.join(outDir, "native.prefs");
  fs.rmSync(prefs, { force: true });
  const env = { ...process.env, SDL_VIDEODRIVER: "offscreen", SDL_AUDIODRIVER: "dummy" };
  // Still, as the page is with the browser's reduced motion: the two titles compare exactly.
  const args = ["--headless", "--window", `${width}x${height}`, "--prefs", prefs, "--reduced-motion"];
  // Its log goes to the console only when it fails.
  const native = (scriptFile) => execFileSync(nativeProgram, [...args, "--script", scriptFile], { env, stdio: "pipe" });
  native(script);
  // The native start: from launch to the first title frame written, median of three.
  const first = path.join(outDir, "native-first.script");
  fs.writeFileSync(first, `shot ${path.join(outDir, "native-first.png")}\n`);
  const times = [0, 1, 2].map(() => {
    const start = process.hrtime.bigint();
    native(first);
    return Number(process.hrtime.bigint() - start) / 1e6;
  });
  return times.sort((x, y) => x - y)[1];
}

async function until(page, condition, what, seconds = 60) {
  try {
    await page.waitForFunction(condition, { timeout: seconds * 1000, polling: 100 });
  } catch (e) {
    const status = await page.evaluate(() => JSON.stringify(window.Module && Module.hlStatus)).catch(() => "?");
    fail(`${what}: not within ${seconds} s (status ${status})`);
  }
}

const status = (page) => page.evaluate(() => Module.hlStatus);
const savedGame = (page) =>
  page.evaluate(() => (FS.analyzePath("/save/progress.prefs").exists ? FS.readFile("/save/progress.prefs", { encoding: "utf8" }) : ""));

const pause = (seconds) => new Promise((r) => setTimeout(r, seconds * 1000));

// Waits until the game has drawn nothing for half a second: whatever was moving has settled.
const settled = (page, what) =>
  until(page, () => performance.now() - Module.hlStatus.lastFrameMs > 500, `${what} to settle`, 30);

// Enters the game (the tap is already made), closes the ad over it with `tap` and returns
// the game screen's screenshot.
async function gameShown(page, what, tap, name) {
  await until(page, () => Module.hlStatus.scene === "GameScene", `the game screen after ${what}`, 30);
  await settled(page, "the game screen");
  const ad = path.join(outDir, `${name}-ad.png`), game = path.join(outDir, `${name}.png`);
  await page.screenshot({ path: ad });
  await tap(adClose.x, adClose.y);
  await pause(0.2);
  await settled(page, "the game screen without the ad");
  await page.screenshot({ path: game });
  if (difference(game, ad) <= tolerance) fail(`the ad over the game did not close: ${game}`);
  return game;
}

async function titleShown(page) {
  await until(page, () => window.Module && Module.hlStatus.scene === "TitleScene", "the title");
  await pause(titleSeconds);
}

async function main() {
  fs.mkdirSync(outDir, { recursive: true });
  const report = [];
  for (const name of ["hearthlight.wasm", "hearthlight.data", "hearthlight.js", "index.html"]) {
    const bytes = fs.readFileSync(path.join(pageDir, name));
    report.push(`${name}: ${(bytes.length / 1048576).toFixed(2)} MiB, ${(zlib.gzipSync(bytes, { level: 9 }).length / 1048576).toFixed(2)} MiB with gzip`);
  }
  const nativeShot = path.join(outDir, "native-title.png");
  const nativeStartMs = nativeTitle(nativeShot);

  const server = await serve(path.resolve(pageDir));
  const url = `http://127.0.0.1:${server.address().port}/`;
  const profile = fs.mkdtempSync(path.join(outDir, "profile-"));
  const browser = await puppeteer.launch({
    executablePath: "/usr/bin/chromium",
    headless: true,
    userDataDir: profile,
    // Root in a container has no sandbox; sound waits for a gesture as on a phone.
    args: ["--no-sandbox", "--autoplay-policy=user-gesture-required", "--use-angle=swiftshader", "--enable-unsafe-swiftshader"],
  });
  const problems = [];
  try {
    const page = await browser.newPage();
    page.on("pageerror", (e) => problems.push(`page error: ${e.message}`));
    page.on("console", (m) => {
      if (m.type() === "error") problems.push(`console error: ${m.text()}`);
    });
    await page.setViewport({ width, height, deviceScaleFactor: 1, hasTouch: true, isMobile: true });
    // The player's system asks for reduced motion: the page must hear it, or the front
    // wall's fire keeps drawing and the game screen never settles below.
    await page.emulateMediaFeatures([{ name: "prefers-reduced-motion", value: "reduce" }]);
    await page.goto(url);
    await titleShown(page);
    const firstFrameMs = (await status(page)).firstFrameMs;
    const webShot = path.join(outDir, "web-title.png");
    await page.screenshot({ path: webShot });
    const diff = difference(webShot, nativeShot);
    console.log(`web test: the title differs from the native render by ${diff.toFixed(4)} (RMSE, at most ${tolerance})`);
    if (diff > tolerance) fail(`the title differs from the native render: ${webShot} against ${nativeShot}`);
    // Headless Chromium lets sound start unasked; a phone's browser holds it until a gesture.
    await page.evaluate(() => Module.SDL2.audioContext.suspend());

    const newGame = buttonOnPage("NewGameButton");
    await page.touchscreen.tap(newGame.x, newGame.y);
    // The context resumes asynchronously: on a busy machine the tap returns before it runs.
    await until(page, () => Module.SDL2.audioContext.state === "running", "sound running after the first tap", 10);
    const touch = (x, y) => page.touchscreen.tap(x, y);
    const game = await gameShown(page, "a touch on New game", touch, "web-game");
    // The new game is saved and copied to IndexedDB.
    await until(page, () => !Module.hlStatus.syncing && Module.hlStatus.syncs > 0 &&
                            FS.readFile("/save/progress.prefs", { encoding: "utf8" }).includes("KEY_DATE2 1\n"),
                "the saved game in IndexedDB", 10);
    const saved = await savedGame(page);

    // Reloaded on a high-density screen over a slow line, the page shows its loading bar
    // filling; the game is drawn at the screen's density and still taps true.
    await page.setViewport({ width, height, deviceScaleFactor: 2, hasTouch: true, isMobile: true });
    await page.emulateNetworkConditions({ download: 4 << 20, upload: 1 << 20, latency: 20 });
    const bar = [];
    const watch = setInterval(() => {
      page.evaluate(() => document.getElementById("fill").style.width).then((w) => bar.push(parseFloat(w) || 0), () => {});
    }, 100);
    await page.reload();
    await until(page, () => window.Module && Module.hlStatus.frames > 0, "the first frame after the reload");
    clearInterval(watch);
    await page.emulateNetworkConditions(null);
    const slowFirstFrameMs = (await status(page)).firstFrameMs;
    if (!bar.some((w) => w > 0 && w < 100)) fail(`the loading bar did not fill while loading (seen: ${bar.join(" ")})`);
    if (!(await page.evaluate(() => document.getElementById("loading").classList.contains("done"))))
      fail("the loading screen stays over the game");
    await titleShown(page);
    if ((await savedGame(page)) !== saved) fail("after a reload the saved game is not the one saved before");
    const resume = buttonOnPage("ContinueButton");
    await page.mouse.click(resume.x, resume.y);
    const click = (x, y) => page.mouse.click(x, y);
    const continued = await gameShown(page, "a click on Continue", click, "web-continued");
    const same = difference(continued, game);
    if (same > tolerance) fail(`the continued game (${continued}) is not the one left (${game}): ${same.toFixed(4)}`);
    // Keys alone: Tab three times rings the fireplace, Enter goes to it, Escape comes back
    // to the front wall with the ring where it was.
    for (let i = 0; i < 3; ++i) await page.keyboard.press("Tab");
    await settled(page, "the focus ring");
    const ringed = path.join(outDir, "web-ring.png");
    await page.screenshot({ path: ringed });
    if (difference(ringed, continued) <= changed) fail(`Tab drew no focus ring: ${ringed}`);
    await page.keyboard.press("Enter");
    await pause(0.3);
    await settled(page, "the view Enter went to");
    const entered = path.join(outDir, "web-entered.png");
    await page.screenshot({ path: entered });
    if (difference(entered, ringed) <= tolerance) fail(`Enter on the focused control changed nothing: ${entered}`);
    await page.keyboard.press("Escape");
    await pause(0.3);
    await settled(page, "the way back");
    const back = path.join(outDir, "web-back.png");
    await page.screenshot({ path: back });
    if (difference(back, ringed) > tolerance) fail(`Escape did not come back to the ringed front wall: ${back} against ${ringed}`);
    if (problems.length) fail(problems.join("\n"));

    console.log("web test: the title matches the native render; a touch on New game reached the game;");
    console.log("web test: a reload showed the loading bar, the saved game was there and Continue reached the same screen;");
    console.log("web test: Tab rang a control, Enter tapped it and Escape came back");
    report.push(`first title frame: ${Math.round(firstFrameMs)} ms after the page was opened (from 127.0.0.1)`);
    report.push(`first title frame over a 4 MiB/s line (20 ms latency): ${Math.round(slowFirstFrameMs)} ms`);
    report.push(`native start to the first title frame (headless, median of 3): ${Math.round(nativeStartMs)} ms`);
    for (const line of report) console.log(`web test: ${line}`);
  } finally {
    await browser.close();
    server.close();
    fs.rmSync(profile, { recursive: true, force: true });
  }
}

main().catch((e) => {
  if (e.stderr) console.error(String(e.stderr));
  console.error(`web test: FAILED: ${e.message}`);
  process.exit(1);
});
