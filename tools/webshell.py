#!/usr/bin/env python3
"""The page's shell: web/shell.html with the lesson tools' and the languages'
scripts, the README's guide, which the desktop's help window shows too, and
every translation's table put in.

usage: webshell.py SOURCE_DIR OUTPUT"""
import json
import pathlib
import re
import sys

import webwords

source, output = pathlib.Path(sys.argv[1]), pathlib.Path(sys.argv[2])
readme = (source / "README.md").read_text(encoding="utf-8")
guide = re.search(r"^## User guide\n(.*?)(?=^## )", readme, re.S | re.M)
if not guide:
    sys.exit("README.md has no User guide section")
shell = (source / "web/shell.html").read_text(encoding="utf-8")
lessons = (source / "web/lessons.js").read_text(encoding="utf-8")
language = (source / "web/language.js").read_text(encoding="utf-8")
script = lambda value: json.dumps(value, ensure_ascii=False, sort_keys=True).replace("</", "<\\/")
shell = (shell.replace('/*GUIDE*/""', script(guide.group(1).strip()))
         .replace("/*TRANSLATIONS*/{}", script(webwords.tables(source / "translations")))
         .replace("/*LESSONS*/", lessons).replace("/*LANGUAGE*/", language))
output.write_text(shell, encoding="utf-8")
