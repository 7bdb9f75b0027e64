// Opens every page of the handbook in headless Chromium, in the light and the
// dark colour scheme, and runs axe-core on it; any violation fails. With a
// third argument, also saves screenshots of the index and some pages at a
// phone's and a desktop's size into that folder.
//   node axe_pages.js CHROMIUM HANDBOOK-DIR [SCREENSHOT-DIR]
"use strict";
const fs = require("fs");
const os = require("os");
const path = require("path");
const { pathToFileURL } = require("url");
const puppeteer = require("puppeteer-core");
const axe = require("axe-core");

const [chromium, handbook, shots] = process.argv.slice(2);
const SCHEMES = ["light", "dark"];
const SIZES = [{ width: 390, height: 844 }, { width: 1280, height: 900 }];
// Tabs that try pages side by side, one for each core of a four-job run.
const TABS = 4;
// The rules whose findings hang on colours.
const COLOUR_RULES = ["color-contrast", "link-in-text-block"];
const SHOWN = ["index.html", "de-ground.html", "de-ground.html#texturen-3", "en-ground.html#map-properties-7",
               "de-space.html#texturen", "en-space.html#objects-2", "de-galactic-conquest.html#schritt-2",
               "en-ground.html#conclusion-2", "en-installation.html"];

// A query per language, from a page and from the index, and where it must find steps.
const SEARCHES = [
  { file: "de-ground.html", box: "#search-de", query: "Klimazone", kinds: ["de-ground.html#", "de-space.html#"] },
  { file: "index.html", box: "#search-en", query: "CLIMATE zone", kinds: ["en-ground.html#", "en-space.html#"] },
  { file: "en-mods.html", box: "#search-en", query: "editor", kinds: ["en-ground.html#", "en-space.html#"] },
];

async function main() {
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), "korvanth-axe-"));
  const args = ["--disable-gpu", "--disable-background-networking", "--disable-component-update",
                "--disable-sync", "--no-first-run", `--user-data-dir=${profile}`];
  // Chromium's sandbox refuses to start as root; anyone else keeps it.
  if (process.getuid && process.getuid() === 0) args.push("--no-sandbox");
  const browser = await puppeteer.launch({ executablePath: chromium, headless: true, args,
                                           ignoreDefaultArgs: ["--user-data-dir"], timeout: 60000,
                                           protocolTimeout: 60000 });
  let violations = 0;
  let checked = 0;
  try {
    const pages = fs.readdirSync(handbook).filter((f) => f.endsWith(".html")).sort();
    if (pages.length === 0) throw new Error(`no pages in ${handbook}`);
    // The views are shared out over a few tabs side by side, each its own
    // renderer; their findings are told in page order whatever finished first.
    const views = [];
    for (const file of pages) {
      for (const scheme of SCHEMES) {
        for (const size of SIZES) views.push({ file, scheme, size });
      }
    }
    const tabs = await Promise.all(Array.from({ length: Math.min(TABS, views.length) }, async () => {
      const tab = await browser.newPage();
      // Nothing outside the folder: a request for anything else is a fault of the page.
      await tab.setRequestInterception(true);
      tab.on("request", (r) => {
        if (r.url().startsWith("file:") || r.url() === "about:blank") return r.continue();
        console.error(`outside: ${r.url()}`);
        violations++;
        return r.abort();
      });
      return tab;
    }));
    // A page is loaded once and tried at both widths, as a reader widens the
    // window: nothing of the page is laid out by script, so the wider view is
    // the one a load at that width shows. In each width the first scheme runs
    // every rule; the schemes differ in their colours alone (style.css sets
    // nothing else for the dark one), so the second runs the rules that read colours.
    const found = [];
    let next = 0;
    await Promise.all(tabs.map(async (tab) => {
      while (next < pages.length) {
        const file = pages[next++];
        await tab.emulateMediaFeatures([{ name: "prefers-color-scheme", value: SCHEMES[0] }]);
        await tab.setViewport(SIZES[0]);
        await tab.goto(pathToFileURL(path.join(handbook, file)).href, { waitUntil: "load", timeout: 30000 });
        await tab.evaluate(axe.source);
        for (const size of SIZES) {
          await tab.setViewport(size);
          for (const [n, scheme] of SCHEMES.entries()) {
            await tab.emulateMediaFeatures([{ name: "prefers-color-scheme", value: scheme }]);
            const view = views.findIndex((v) => v.file === file && v.scheme === scheme && v.size === size);
            const options = { resultTypes: ["violations"] };
            if (n > 0) options.runOnly = { type: "rule", values: COLOUR_RULES };
            found[view] = await tab.evaluate((o) => axe.run(document, o), options);
          }
        }
      }
    }));
    views.forEach(({ file, scheme, size }, view) => {
      checked++;
      for (const v of found[view].violations) {
        violations++;
        console.error(`${file} (${scheme}, ${size.width} px): ${v.id}: ${v.help}`);
        for (const node of v.nodes.slice(0, 5)) console.error(`    ${node.target.join(" ")}: ${node.failureSummary}`);
      }
    });
    // The search and the screenshots in one tab, in front, as a reader has it.
    const tab = tabs[0];
    await tab.bringToFront();
    // The search box as a reader uses it, from the file system: the words find
    // steps of both map kinds, each result's step holds the words, the count
    // said is the count shown, and the page with its results has no violation.
    for (const { file, box, query, kinds } of SEARCHES) {
      const where = `${file}, searching ${JSON.stringify(query)}`;
      await tab.emulateMediaFeatures([{ name: "prefers-color-scheme", value: "light" }]);
      await tab.setViewport(SIZES[0]);
      await tab.goto(pathToFileURL(path.join(handbook, file)).href, { waitUntil: "load", timeout: 30000 });
      await tab.type(box, query);
      const form = `form:has(${box})`;
      const shown = await tab.waitForSelector(`${form} .results a`, { timeout: 10000 }).then(() => true, () => false);
      if (!shown) {
        console.error(`${where}: no results`);
        violations++;
        continue;
      }
      const { links, said } = await tab.evaluate((f) => ({
        links: [...document.querySelectorAll(`${f} .results a`)].map((a) => a.getAttribute("href")),
        said: document.querySelector(`${f} .found`).textContent,
      }), form);
      if (!said.includes(String(links.length))) {
        console.error(`${where}: ${links.length} results, the box says ${JSON.stringify(said)}`);
        violations++;
      }
      for (const kind of kinds) {
        if (!links.some((l) => l.startsWith(kind))) {
          console.error(`${where}: nothing found in ${kind}`);
          violations++;
        }
      }
      await tab.evaluate(axe.source);
      const result = await tab.evaluate(() => axe.run(document, { resultTypes: ["violations"] }));
      checked++;
      for (const v of result.violations) {
        violations++;
        console.error(`${where}: ${v.id}: ${v.help}`);
      }
      // Each page the results lead to is loaded once; every result into it is
      // looked up there by its anchor.
      const targets = new Map();
      for (const link of links) {
        const [target, id] = link.split("#");
        if (!targets.has(target)) targets.set(target, []);
        targets.get(target).push({ link, id });
      }
      for (const [target, results] of targets) {
        await tab.goto(pathToFileURL(path.join(handbook, target)).href, { waitUntil: "load" });
        const texts = await tab.evaluate((ids) => ids.map((i) => {
          const step = i ? document.getElementById(i) : document.querySelector("main");
          return step ? step.textContent.toLowerCase().replace(/\s+/g, " ") : null;
        }), results.map((r) => r.id || ""));
        results.forEach(({ link }, n) => {
          const text = texts[n];
          const missing = query.toLowerCase().split(/\s+/).filter((w) => text === null || !text.includes(w));
          if (missing.length) {
            console.error(`${where}: ${link} ${text === null ? "leads nowhere" : `does not hold ${missing.join(", ")}`}`);
            violations++;
          }
        });
      }
    }
    for (const place of shots ? SHOWN : []) {
      fs.mkdirSync(shots, { recursive: true });
      const [file, hash] = place.split("#");
      for (const scheme of SCHEMES) {
        await tab.emulateMediaFeatures([{ name: "prefers-color-scheme", value: scheme }]);
        for (const size of SIZES) {
          await tab.setViewport(size);
          await tab.goto("about:blank");
          await tab.goto(pathToFileURL(path.join(handbook, file)).href + (hash ? `#${hash}` : ""),
                         { waitUntil: "load", timeout: 30000 });
          await new Promise((done) => setTimeout(done, 300));
          const name = `${place.replace(".html", "").replace("#", "-")}-${size.width}x${size.height}-${scheme}.png`;
          await tab.screenshot({ path: path.join(shots, name) });
        }
      }
    }
  } finally {
    await browser.close();
    fs.rmSync(profile, { recursive: true, force: true });
  }
  console.log(`axe-core ${axe.version}: ${checked} page views, ${violations} violations`);
  return violations === 0 ? 0 : 1;
}

// Never hang a test run: a browser that stops answering fails the test.
const limit = setTimeout(() => {
  console.error("FAILED: the pages were not all checked within 5 minutes");
  process.exit(1);
}, 300000);
main().then((code) => {
  clearTimeout(limit);
  process.exitCode = code;
}, (error) => {
  clearTimeout(limit);
  console.error(`FAILED: ${error.stack || error}`);
  process.exitCode = 1;
});
