// Serves the browser build on 127.0.0.1 as a static host should: the types a
// browser wants (UTF-8 page, application/wasm for streaming compilation),
// the build's precompressed copies (file.br, file.gz) to a browser that
// takes them, with Vary, and validators (ETag, Last-Modified) so that a
// second visit costs a 304 per file. Each answer is checked again by the
// browser (no-cache): a new build is seen at once.
// Usage: node serve.mjs SITE-DIR [PORT]   (PORT 0: any free one, printed)
import {createServer} from 'node:http';
import {readFile, stat} from 'node:fs/promises';
import {extname, join, normalize} from 'node:path';

const types = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.wasm': 'application/wasm',
  '.data': 'application/octet-stream',
  '.png': 'image/png',
  '.txt': 'text/plain; charset=utf-8',
  '.webmanifest': 'application/manifest+json; charset=utf-8',
};
// Best first.
const kEncodings = [['br', '.br'], ['gzip', '.gz']];

// The copy of `file` to send for this Accept-Encoding: {sent, encoding,
// info (its stat), varies (whether there are copies to choose from)}.
async function pick(file, accepted) {
  const wants = new Set(String(accepted ?? '').split(',').map((e) => e.split(';')[0].trim()));
  const plain = await stat(file).catch(() => null);
  if (!plain?.isFile()) return null;
  let varies = false;
  for (const [encoding, suffix] of kEncodings) {
    const copy = await stat(file + suffix).catch(() => null);
    if (!copy?.isFile()) continue;
    varies = true;
    if (wants.has(encoding)) return {sent: file + suffix, encoding, info: copy, varies};
  }
  return {sent: file, encoding: null, info: plain, varies};
}

export function serve(site, port = 0) {
  const server = createServer(async (req, res) => {
    const path = decodeURIComponent(new URL(req.url, 'http://x').pathname);
    const file = normalize(join(site, path.endsWith('/') ? path + 'index.html' : path));
    if (!file.startsWith(normalize(site))) {
      res.writeHead(403).end();
      return;
    }
    const found = await pick(file, req.headers['accept-encoding']);
    if (!found) {
      res.writeHead(404).end();
      return;
    }
    const {sent, encoding, info, varies} = found;
    const headers = {
      'Content-Type': types[extname(file)] || 'application/octet-stream',
      'Cache-Control': 'no-cache',
      'Last-Modified': info.mtime.toUTCString(),
      // One tag per copy: the brotli bytes are not the gzip bytes.
      'ETag': `"${info.size.toString(16)}-${Math.floor(info.mtimeMs).toString(16)}${encoding ? '-' + encoding : ''}"`,
    };
    if (encoding) headers['Content-Encoding'] = encoding;
    if (varies) headers['Vary'] = 'Accept-Encoding';
    const tags = req.headers['if-none-match'];
    const since = Date.parse(req.headers['if-modified-since'] ?? '');
    const unchanged = tags !== undefined ? tags.split(',').some((t) => t.trim().replace(/^W\//, '') === headers.ETag)
                                         : since >= Math.floor(info.mtimeMs / 1000) * 1000;
    if (unchanged) {
      res.writeHead(304, headers).end();
      return;
    }
    try {
      const body = await readFile(sent);
      res.writeHead(200, {...headers, 'Content-Length': body.length});
      res.end(req.method === 'HEAD' ? undefined : body);
    } catch {
      res.writeHead(404).end();
    }
  });
  return new Promise((resolve) => server.listen(port, '127.0.0.1', () => resolve(server)));
}

if (import.meta.url === `file://${process.argv[1]}`) {
  const server = await serve(process.argv[2], Number(process.argv[3] ?? 8640));
  console.log(`シオナギ: http://127.0.0.1:${server.address().port}/ (Ctrl+C ends)`);
}
