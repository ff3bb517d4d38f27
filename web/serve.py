#!/usr/bin/env python3
"""Serves the browser build as a phone should get it: each file precompressed beside itself
(NAME.br, NAME.gz, made by the build) sent with its Content-Encoding when the browser accepts
it, the right Content-Type (application/wasm for the module), and caching headers that make the
browser ask again each time with the file's ETag (an unchanged file is a 304) so a new build is
seen at once; the service worker keeps the game for offline play.

Usage: serve.py FOLDER PORT [ADDRESS]   (ADDRESS defaults to 127.0.0.1)
"""
import email.utils
import http.server
import os
import sys

TYPES = {
    ".html": "text/html; charset=utf-8",
    ".js": "text/javascript; charset=utf-8",
    ".wasm": "application/wasm",
    ".data": "application/octet-stream",
    ".webmanifest": "application/manifest+json",
    ".json": "application/json",
    ".png": "image/png",
    ".md": "text/markdown; charset=utf-8",
}
ENCODINGS = [("br", ".br"), ("gzip", ".gz")]


class Handler(http.server.BaseHTTPRequestHandler):
    root = "."

    def do_HEAD(self):
        self.answer(send_body=False)

    def do_GET(self):
        self.answer(send_body=True)

    def answer(self, send_body):
        name = self.path.split("?", 1)[0].split("#", 1)[0].lstrip("/") or "numberrun.html"
        path = os.path.realpath(os.path.join(self.root, name))
        if not path.startswith(os.path.realpath(self.root) + os.sep) or not os.path.isfile(path):
            self.send_error(404)
            return
        accepted = [e.split(";")[0].strip() for e in self.headers.get("Accept-Encoding", "").split(",")]
        encoding, body_path = None, path
        for coding, suffix in ENCODINGS:
            if coding in accepted and os.path.isfile(path + suffix):
                encoding, body_path = coding, path + suffix
                break
        stat = os.stat(body_path)
        etag = '"%x-%x%s"' % (int(stat.st_mtime_ns), stat.st_size, "-" + encoding if encoding else "")
        if self.headers.get("If-None-Match") == etag:
            self.send_response(304)
            self.send_header("ETag", etag)
            self.end_headers()
            return
        self.send_response(200)
        self.send_header("Content-Type", TYPES.get(os.path.splitext(name)[1], "application/octet-stream"))
        if encoding:
            self.send_header("Content-Encoding", encoding)
        self.send_header("Vary", "Accept-Encoding")
        self.send_header("Content-Length", str(stat.st_size))
        self.send_header("ETag", etag)
        self.send_header("Last-Modified", email.utils.formatdate(stat.st_mtime, usegmt=True))
        self.send_header("Cache-Control", "no-cache")
        self.end_headers()
        if send_body:
            with open(body_path, "rb") as f:
                while chunk := f.read(1 << 16):
                    self.wfile.write(chunk)

    def log_message(self, format, *args):
        pass


def main():
    if len(sys.argv) not in (3, 4):
        print("usage: serve.py FOLDER PORT [ADDRESS]", file=sys.stderr)
        sys.exit(2)
    Handler.root = sys.argv[1]
    address = sys.argv[3] if len(sys.argv) == 4 else "127.0.0.1"
    http.server.ThreadingHTTPServer((address, int(sys.argv[2])), Handler).serve_forever()


if __name__ == "__main__":
    main()
