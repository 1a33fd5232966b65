// What the page downloads, in bytes, as a static server sends it: every file
// of the site, gzip at its usual level.
import {readFileSync, readdirSync} from 'node:fs';
import {join} from 'node:path';
import {gzipSync} from 'node:zlib';

export function downloadGzipBytes(site) {
  let bytes = 0;
  for (const f of readdirSync(site)) bytes += gzipSync(readFileSync(join(site, f)), {level: 6}).length;
  return bytes;
}
