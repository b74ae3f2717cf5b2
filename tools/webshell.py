#!/usr/bin/env python3
"""The page's shell: platform/web/shell.html with the page's script, the
languages' script, every translation's table and Debian's QR code generator
(node-qrcode-generator) put in.

usage: webshell.py SOURCE_DIR OUTPUT"""
import json
import pathlib
import sys

import webwords

source, output = pathlib.Path(sys.argv[1]), pathlib.Path(sys.argv[2])
shell = (source / "platform/web/shell.html").read_text(encoding="utf-8")
page = (source / "platform/web/page.js").read_text(encoding="utf-8")
language = (source / "language/web/language.js").read_text(encoding="utf-8")
qrfile = pathlib.Path("/usr/share/javascript/qrcode-generator/qrcode.js")
if not qrfile.exists():
    sys.exit(f"{qrfile} is missing: apt-get install node-qrcode-generator")
qr = qrfile.read_text(encoding="utf-8")
script = lambda value: json.dumps(value, ensure_ascii=False, sort_keys=True).replace("</", "<\\/")
for mark, text in (("/*TRANSLATIONS*/{}", script(webwords.tables(source / "translations"))),
                   ("/*PAGE*/", page), ("/*LANGUAGE*/", language), ("/*QRCODE*/", qr)):
    if mark not in shell:
        sys.exit(f"platform/web/shell.html has no {mark}")
    shell = shell.replace(mark, text)
output.write_text(shell, encoding="utf-8")
