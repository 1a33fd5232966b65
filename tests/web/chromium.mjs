// Debian's Chromium, headless, as every browser test and figure drives it:
// WebGL 2 on SwiftShader, the autoplay policy of a real browser (sound
// waits for a gesture), and none of the background traffic a closed
// network refuses. puppeteer brings no browser of its own: CHROMIUM names
// another one.
import puppeteer from 'puppeteer-core';

export function launchChromium() {
  return puppeteer.launch({
    executablePath: process.env.CHROMIUM ?? '/usr/bin/chromium',
    headless: true,
    args: ['--no-sandbox', '--use-angle=swiftshader', '--enable-unsafe-swiftshader',
           '--autoplay-policy=user-gesture-required', '--disable-background-networking',
           '--disable-component-update', '--disable-default-apps', '--disable-sync',
           '--no-first-run', '--metrics-recording-only', '--disable-domain-reliability'],
  });
}
