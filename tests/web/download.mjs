// What the page downloads, in bytes, as a static server without the
// build's precompressed copies sends it: every file of the site (not the
// copies, file.br and file.gz), gzip at its usual level.
import {readFileSync, readdirSync} from 'node:fs';
import {join} from 'node:path';
import {gzipSync} from 'node:zlib';

export function downloadGzipBytes(site) {
  let bytes = 0;
  for (const f of readdirSync(site)) {
    if (/\.(br|gz)$/.test(f)) continue;
    bytes += gzipSync(readFileSync(join(site, f)), {level: 6}).length;
  }
  return bytes;
}
