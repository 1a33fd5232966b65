// The last step of the browser build, on the site the link made: the page's
// loader learns the sizes of the files it downloads.
//
// Usage: node finish-site.mjs SOURCE-ROOT SITE-DIR
import {readFileSync, statSync, writeFileSync} from 'node:fs';
import {join} from 'node:path';

const [source, site] = process.argv.slice(2);
const kGameFiles = ['shionagi.js', 'shionagi.wasm', 'shionagi.data'];

// Fills `{/*BUILD*/}` in a file of platform/web with `facts`, into the site.
function fillIn(name, facts) {
  const text = readFileSync(join(source, 'platform/web', name), 'utf8');
  if (!text.includes('{/*BUILD*/}')) throw new Error(`${name} has no {/*BUILD*/} to fill in`);
  writeFileSync(join(site, name), text.replace('{/*BUILD*/}', JSON.stringify(facts)));
}

const sizes = Object.fromEntries(kGameFiles.map((f) => [f, statSync(join(site, f)).size]));
fillIn('loader.js', {sizes});
