#!/usr/bin/env python3
"""The page's shell: web/shell.html with the lesson tools' and the languages'
scripts, the page's own guide (docs/guide-web.md) and every translation's table
put in.

usage: webshell.py SOURCE_DIR OUTPUT"""
import json
import pathlib
import re
import sys

import webwords

source, output = pathlib.Path(sys.argv[1]), pathlib.Path(sys.argv[2])
# The page's script shows the languages' parts, without the guide's title.
guide = re.search(r"^### .*", (source / "docs/guide-web.md").read_text(encoding="utf-8"),
                  re.S | re.M)
if not guide:
    sys.exit("docs/guide-web.md has no part under a language's name")
shell = (source / "web/shell.html").read_text(encoding="utf-8")
lessons = (source / "web/lessons.js").read_text(encoding="utf-8")
language = (source / "web/language.js").read_text(encoding="utf-8")
script = lambda value: json.dumps(value, ensure_ascii=False, sort_keys=True).replace("</", "<\\/")
shell = (shell.replace('/*GUIDE*/""', script(guide.group(0).strip()))
         .replace("/*TRANSLATIONS*/{}", script(webwords.tables(source / "translations")))
         .replace("/*LESSONS*/", lessons).replace("/*LANGUAGE*/", language))
output.write_text(shell, encoding="utf-8")
