#!/usr/bin/env python3
"""The page's two editions from its shell (webshell.py's), the program's
JavaScript and its WebAssembly, as emscripten linked them:

- wavebend.html: one file that asks for nothing, the WebAssembly in it packed
  with gzip, which the browser unpacks as it compiles, and emscripten's
  JavaScript for it packed as well (the page's own scripts stay as written);
- served/: the same page as index.html for a school's web server, with a web
  app manifest, icons from the program's own and a service worker, so that it
  installs and opens without the server after the first visit.

usage: webpage.py SOURCE_DIR SHELL PROGRAM_JS PROGRAM_WASM OUTDIR RSVG_CONVERT"""
import base64
import gzip
import hashlib
import json
import pathlib
import re
import shutil
import subprocess
import sys

MARK = "<!--PROGRAM-->"
POLICY = re.compile(r'<meta http-equiv="Content-Security-Policy"[^>]*>\n?')
ICON = "dist/io.github.wavebend.Wavebend.svg"
SIZES = (192, 512)


def packed(data):
    # mtime 0: the same program makes the same page.
    return base64.b64encode(gzip.compress(data, compresslevel=9, mtime=0)).decode()


def page(shell, script, wasm):
    if MARK not in shell:
        sys.exit(f"the page's shell has no {MARK}")
    return shell.replace(MARK, f'<script type="application/gzip" id="runtime">'
                               f'{packed(script.encode())}</script>\n'
                               f'<script type="application/gzip" id="program">{packed(wasm)}</script>')


def served(source, single, out, rsvg):
    folder = source / "platform/web/served"
    head = (folder / "head.html").read_text(encoding="utf-8")
    if not POLICY.search(single) or "</head>" not in single:
        sys.exit("the page has no policy or no head to put the served edition's in")
    index = POLICY.sub("", single, count=1).replace("</head>", head + "</head>", 1)
    out.mkdir(exist_ok=True)
    (out / "index.html").write_text(index, encoding="utf-8")
    shutil.copyfile(folder / "manifest.webmanifest", out / "manifest.webmanifest")
    shutil.copyfile(source / ICON, out / "icon.svg")
    for size in SIZES:
        subprocess.run([rsvg, "-w", str(size), "-h", str(size), "-o",
                        str(out / f"icon-{size}.png"), str(source / ICON)], check=True)
    files = ["./", "index.html", "manifest.webmanifest", "icon.svg",
             *(f"icon-{size}.png" for size in SIZES)]
    # A new page makes a new service worker, which the browser then takes.
    version = hashlib.sha256(b"".join((out / name).read_bytes() for name in files[1:]))
    worker = (folder / "sw.js").read_text(encoding="utf-8")
    for mark, value in (("/*VERSION*/", version.hexdigest()[:16]), ("/*FILES*/[]", json.dumps(files))):
        if mark not in worker:
            sys.exit(f"the service worker has no {mark}")
        worker = worker.replace(mark, value)
    (out / "sw.js").write_text(worker, encoding="utf-8")


def main():
    source, shell, script, wasm, out = (pathlib.Path(a) for a in sys.argv[1:6])
    rsvg = sys.argv[6]
    single = page(shell.read_text(encoding="utf-8"), script.read_text(encoding="utf-8"),
                  wasm.read_bytes())
    (out / "wavebend.html").write_text(single, encoding="utf-8")
    served(source, single, out / "served", rsvg)


if __name__ == "__main__":
    main()
