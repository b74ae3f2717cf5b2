#!/usr/bin/env python3
"""The page's translation tables, from the same .ts files the desktop compiles:
{code: {context: {source: translation}}} for every translations/wavebend_<code>.ts,
with only the finished entries. A new language is its .ts file, nothing more.

usage: webwords.py [TS_FOLDER]   (prints the tables as JSON)"""
import json
import pathlib
import re
import sys
import xml.etree.ElementTree as ElementTree

# A translation of one of these kinds is not (or no longer) shown.
LEFT_OUT = {"unfinished", "obsolete", "vanished"}


def text(element):
    return "".join(element.itertext()) if element is not None else ""


def table(path):
    """One .ts file's finished translations, by context and source."""
    contexts = {}
    for context in ElementTree.parse(path).getroot().iter("context"):
        name = text(context.find("name"))
        for message in context.iter("message"):
            translation = message.find("translation")
            # Plural forms need the language's rules, which the page has no use for.
            if (translation is None or translation.get("type") in LEFT_OUT
                    or message.get("numerus") == "yes"):
                continue
            # Of a translation with length variants, the first is the full one.
            variant = translation.find("lengthvariant")
            said = text(variant if variant is not None else translation)
            if said:
                contexts.setdefault(name, {}).setdefault(text(message.find("source")), said)
    return contexts


def tables(folder):
    found = {}
    for path in sorted(pathlib.Path(folder).glob("wavebend_*.ts")):
        code = re.fullmatch(r"wavebend_(.+)\.ts", path.name).group(1)
        found[code.replace("_", "-")] = table(path)
    return found


if __name__ == "__main__":
    folder = sys.argv[1] if len(sys.argv) > 1 else "translations"
    json.dump(tables(folder), sys.stdout, ensure_ascii=False, indent=1, sort_keys=True)
    print()
