// Figures of the browser build over a network (not a test: nothing here
// passes or fails), served by tools/web/serve.mjs as `make web-serve` serves
// it: on a slow line (1.6 Mbit/s down, 150 ms latency) the time from the
// address typed to the first title frame and the bytes over the wire; then,
// at full speed, the bytes of a second visit and the time to the title of a
// visit with the server gone.
//
// Usage: node network.mjs SITE-DIR [SERVE-MODULE]   (prints JSON)
import {resolve} from 'node:path';
import {pathToFileURL} from 'node:url';
import {launchChromium} from './chromium.mjs';

const site = process.argv[2];
const serveModule = process.argv[3] ? pathToFileURL(resolve(process.argv[3])).href : '../../tools/web/serve.mjs';
const {serve} = await import(serveModule);
const kSlow = {offline: false, latency: 150, downloadThroughput: 1.6e6 / 8, uploadThroughput: 0.75e6 / 8};

const browser = await launchChromium();

// Bytes over the wire of everything the page fetched (DevTools counts each
// response as sent, headers and compression included).
async function wireCounter(page) {
  const devtools = await page.createCDPSession();
  await devtools.send('Network.enable');
  const counter = {bytes: 0, devtools};
  devtools.on('Network.loadingFinished', (e) => { counter.bytes += e.encodedDataLength; });
  return counter;
}

// One visit: the question answered as soon as it shows; the time from the
// navigation's start to the first title frame, in seconds.
async function visit(page, url) {
  if (process.env.SHIONAGI_VERBOSE) console.error(`visiting ${url}`);
  await page.goto(url, {waitUntil: 'domcontentloaded', timeout: 0});
  await page.waitForSelector('#no', {visible: true, timeout: 0});
  await page.click('#no');
  // Polled from here: a long wait inside the page outlasts DevTools' own timeout.
  while (!(await page.evaluate(() => window.Module?.shionagiFrames?.presented > 0))) await sleep(100);
  return +(await page.evaluate(() => Module.shionagiFrames.firstPresentedAt / 1000)).toFixed(1);
}

const sleep = (ms) => new Promise((r) => setTimeout(r, ms));
const figures = {};
try {
  const server = await serve(site);
  const url = `http://127.0.0.1:${server.address().port}/?test`;
  const context = await browser.createBrowserContext();
  {
    const page = await context.newPage();
    const wire = await wireCounter(page);
    await wire.devtools.send('Network.emulateNetworkConditions', kSlow);
    figures.slowTitleSeconds = await visit(page, url);
    figures.slowWireMB = +(wire.bytes / 1e6).toFixed(2);
    // Whatever the page does after its first visit (a worker caching the
    // build) has settled before the next.
    await new Promise((r) => setTimeout(r, 3000));
    await page.evaluate(() => navigator.serviceWorker?.getRegistration().then((r) => r && navigator.serviceWorker.ready));
    await page.close();
  }
  {
    const page = await context.newPage();
    const wire = await wireCounter(page);
    figures.secondVisitSeconds = await visit(page, url);
    await new Promise((r) => setTimeout(r, 1000));
    figures.secondVisitWireKB = +(wire.bytes / 1e3).toFixed(1);
    await page.close();
  }
  server.closeAllConnections?.();
  server.close();
  {
    const page = await context.newPage();
    try {
      figures.offlineTitleSeconds = await Promise.race([
        visit(page, url), new Promise((r) => setTimeout(() => r('none within 60 s'), 60000))]);
    } catch (e) {
      figures.offlineTitleSeconds = `none (${e.message.split('\n')[0]})`;
    }
    await page.close();
  }
} finally {
  await browser.close();
}
console.log(JSON.stringify(figures, null, 2));
