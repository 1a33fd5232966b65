// The last step of the browser build, on the site the link made: the page's
// loader learns the sizes of the files it downloads, the worker that keeps
// the site offline its build's name and files, and each large file gets its
// compressed copies.
//
// Usage: node finish-site.mjs SOURCE-ROOT SITE-DIR   (again on a changed site: a new build)
import {execFileSync} from 'node:child_process';
import {createHash} from 'node:crypto';
import {existsSync, readFileSync, readdirSync, statSync, writeFileSync} from 'node:fs';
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

// The worker that keeps the site for play offline: every file but itself and
// the compressed copies, under a name made of their contents.
const kept = readdirSync(site).filter((f) => f !== 'sw.js' && !/\.(br|gz)$/.test(f)).sort();
const hash = createHash('sha256');
for (const f of kept) hash.update(f).update('\0').update(readFileSync(join(site, f)));
fillIn('sw.js', {id: hash.digest('hex').slice(0, 16), files: kept});

// Brotli and gzip copies beside each file worth compressing, for servers
// that send them as they are (tools/web/serve.mjs, nginx's gzip_static and
// brotli_static). Debian's own brotli and gzip, at their best.
const kSmallest = 1024;
for (const name of readdirSync(site)) {
  if (/\.(br|gz)$/.test(name)) continue;
  const file = join(site, name);
  const stat = statSync(file);
  if (stat.size < kSmallest || /\.png$/.test(name)) continue;
  // Made again only for a changed file (Brotli's best takes a while).
  const fresh = (copy) => existsSync(copy) && statSync(copy).mtimeMs >= stat.mtimeMs;
  if (!fresh(file + '.br')) execFileSync('brotli', ['--best', '--lgwin=24', '-f', '-k', file]);
  if (!fresh(file + '.gz')) execFileSync('gzip', ['--best', '-n', '-f', '-k', file]);
}
