// A tiny static server for the web build, on loopback only.
import http from 'node:http';
import crypto from 'node:crypto';
import fs from 'node:fs';
import path from 'node:path';
import zlib from 'node:zlib';

const TYPES = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.wasm': 'application/wasm',
  '.ttf': 'font/ttf',
  '.txt': 'text/plain; charset=utf-8',
  '.png': 'image/png',
  '.webmanifest': 'application/manifest+json',
};

// Serves the files of root; resolves with the server, its port (0 picks a free one), a gate and a
// tally: while gate.down is set every connection is dropped, as with the network gone; tally.bytes
// counts the bodies sent, and tally.files by file. Like most static hosts it names each file's content (ETag) and answers a
// browser that already holds it with 304. With compress, answers that accept Brotli get it, as a
// real server of the build sends them. With isolate, the page is cross-origin isolated, which
// sharpens its clock for a bench.
export function serve(root, port = 0, { compress = false, isolate = false } = {}) {
  const base = path.resolve(root);
  const gate = { down: false };
  const tally = { bytes: 0, files: {} };
  const packed = new Map();
  const server = http.createServer((req, res) => {
    if (gate.down) {
      req.socket.destroy();
      return;
    }
    let rel;
    try {
      rel = decodeURIComponent(new URL(req.url, 'http://x').pathname);
    } catch {
      res.writeHead(400).end();
      return;
    }
    if (rel.endsWith('/')) rel += 'index.html';
    const file = path.resolve(base, '.' + rel);
    // Nothing outside the build directory, whatever the path says.
    if (file !== base && !file.startsWith(base + path.sep)) {
      res.writeHead(403).end();
      return;
    }
    fs.readFile(file, (err, data) => {
      if (err) {
        res.writeHead(404).end();
        return;
      }
      const tag = `"${crypto.createHash('sha1').update(data).digest('hex').slice(0, 20)}"`;
      const head = {
        'Content-Type': TYPES[path.extname(file)] || 'application/octet-stream',
        'Cache-Control': 'no-cache',
        ETag: tag,
        Vary: 'Accept-Encoding',
      };
      if (isolate) {
        head['Cross-Origin-Opener-Policy'] = 'same-origin';
        head['Cross-Origin-Embedder-Policy'] = 'require-corp';
      }
      if (req.headers['if-none-match'] === tag) {
        res.writeHead(304, head).end();
        return;
      }
      if (compress && /\bbr\b/.test(req.headers['accept-encoding'] || '') && path.extname(file) !== '.png') {
        const key = `${file}:${tag}`;
        if (!packed.has(key)) packed.set(key, zlib.brotliCompressSync(data));
        data = packed.get(key);
        head['Content-Encoding'] = 'br';
      }
      res.writeHead(200, head);
      tally.bytes += data.length;
      tally.files[path.basename(file)] = (tally.files[path.basename(file)] || 0) + data.length;
      res.end(data);
    });
  });
  return new Promise((resolve, reject) => {
    server.once('error', reject);
    server.listen(port, '127.0.0.1', () => resolve({ server, port: server.address().port, gate, tally }));
  });
}

if (import.meta.url === `file://${process.argv[1]}`) {
  const root = process.argv[2] || 'build/web';
  const { port } = await serve(root, Number(process.argv[3] || 8080));
  console.log(`serving ${root} at http://127.0.0.1:${port}/`);
}
