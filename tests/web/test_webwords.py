#!/usr/bin/env python3
"""The page's translation tables from .ts files: a language per
wavebend_<code>.ts, every context kept, only finished entries, XML read as XML.

usage: test_webwords.py TOOLS_FOLDER"""
import pathlib
import sys
import tempfile

sys.path.insert(0, sys.argv[1])
import webwords  # noqa: E402

ENGLISH = """<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>wavebend</name>
    <message>
        <source>ΣΤΑΜΑΤΑ</source>
        <translation>STOP</translation>
    </message>
    <message>
        <source>ΚΥΜΑΤΑ</source>
        <translation type="unfinished">WAVES</translation>
    </message>
    <message>
        <source>ΑΚΤΙΝΑ</source>
        <translation type="obsolete">RAY</translation>
    </message>
    <message>
        <source>Τέλος</source>
        <translation type="vanished">End</translation>
    </message>
    <message>
        <source>Κενό</source>
        <translation></translation>
    </message>
    <message numerus="yes">
        <source>%n ακτίνες</source>
        <translation>
            <numerusform>%n ray</numerusform>
            <numerusform>%n rays</numerusform>
        </translation>
    </message>
    <message>
        <source>A &lt; B &amp; &quot;Γ&quot;</source>
        <translation>A &lt; B &amp; &quot;C&quot;</translation>
    </message>
    <message>
        <source>ΟΛΗ Η ΟΘΟΝΗ</source>
        <translation variants="yes">
            <lengthvariant>FULL SCREEN</lengthvariant>
            <lengthvariant>FULL</lengthvariant>
        </translation>
    </message>
</context>
<context>
    <name>optics</name>
    <message>
        <source>νερό</source>
        <translation>water</translation>
    </message>
</context>
</TS>
"""

BRAZILIAN = """<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>optics</name>
    <message>
        <source>νερό</source>
        <translation>água</translation>
    </message>
</context>
</TS>
"""


def main():
    with tempfile.TemporaryDirectory() as folder:
        for name, text in (("wavebend_en.ts", ENGLISH), ("wavebend_pt_BR.ts", BRAZILIAN),
                           ("other_de.ts", BRAZILIAN)):
            (pathlib.Path(folder) / name).write_text(text, encoding="utf-8")
        got = webwords.tables(folder)
    want = {
        "en": {
            "wavebend": {"ΣΤΑΜΑΤΑ": "STOP", 'A < B & "Γ"': 'A < B & "C"',
                         "ΟΛΗ Η ΟΘΟΝΗ": "FULL SCREEN"},
            "optics": {"νερό": "water"},
        },
        "pt-BR": {"optics": {"νερό": "água"}},
    }
    if got != want:
        print(f"FAIL tables:\n{got}\nwant\n{want}")
        return 1
    print("0 failures")
    return 0


if __name__ == "__main__":
    sys.exit(main())
