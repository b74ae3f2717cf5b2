#!/usr/bin/env python3
"""tools/guide.py: the guide's Markdown as HTML, its parts by language, what
it refuses, and the two guides the program is built with.

usage: test_guide.py SOURCE_DIR"""
import pathlib
import re
import sys
import unittest

SOURCE = pathlib.Path(sys.argv.pop(1)).resolve() if len(sys.argv) > 1 else None
sys.path.insert(0, str((SOURCE or pathlib.Path(__file__).parents[2]) / "tools"))
import guide  # noqa: E402


def shown(html):
    """What a reader sees: the text without the tags."""
    return re.sub(r"<[^>]*>", "", html)


class Inline(unittest.TestCase):
    def test_cases(self):
        cases = [
            ("**ΚΥΜΑΤΑ** and **STOP**", "<strong>ΚΥΜΑΤΑ</strong> and <strong>STOP</strong>"),
            ("a **bold run\nover a line's end**", "a <strong>bold run\nover a line's end</strong>"),
            ("`wavebend --language en`", "<code>wavebend --language en</code>"),
            ("`a\nb`", "<code>a b</code>"),
            # Code is shown as it is written: no bold in it, its < escaped.
            ("`**x** <y>`", "<code>**x** &lt;y&gt;</code>"),
            ("``a`b``", "<code>a`b</code>"),
            ("`` `x` ``", "<code>`x`</code>"),
            ("**`.png`**", "<strong><code>.png</code></strong>"),
            ("n2 < n1 & R > T", "n2 &lt; n1 &amp; R &gt; T"),
            # Subscripts written with _ are text, not emphasis.
            ("r_s and t_p", "r_s and t_p"),
            ('"quoted"', '"quoted"'),
            ("[the guide](docs/guide.md)", '<a href="docs/guide.md">the guide</a>'),
            ('[**it**](a?b&c "its title")',
             '<a href="a?b&amp;c" title="its title"><strong>it</strong></a>'),
            ("![the page](docs/web.png)", '<img src="docs/web.png" alt="the page">'),
            ('![a "b"](x.png "t")', '<img src="x.png" alt="a &quot;b&quot;" title="t">'),
            ("|r| and |t|", "|r| and |t|"),
        ]
        for text, html in cases:
            with self.subTest(text=text):
                self.assertEqual(guide.inline(text, 1), html)

    def test_what_is_left_open_is_refused(self):
        for text in ["**open", "a `b", "**a** **b", "[a](b", "![a](b c d)"]:
            with self.subTest(text=text), self.assertRaises(guide.GuideError):
                guide.inline(text, 7)


class Blocks(unittest.TestCase):
    def test_cases(self):
        cases = [
            ("# Title\n\n### Part\n", "<h1>Title</h1>\n<h3>Part</h3>\n"),
            ("## Closed ##\n", "<h2>Closed</h2>\n"),
            ("one\ntwo\n\nthree\n", "<p>one\ntwo</p>\n<p>three</p>\n"),
            # Items go on over their indented lines, and over lines that are not.
            ("- a\n  b\nc\n- d\n", "<ul>\n<li>a\nb\nc</li>\n<li>d</li>\n</ul>\n"),
            # A list may follow a paragraph at once; a blank line between items keeps one list.
            ("text\n- a\n\n- b\n\nafter\n",
             "<p>text</p>\n<ul>\n<li>a</li>\n<li>b</li>\n</ul>\n<p>after</p>\n"),
            ("1. a\n2. b\n", "<ol>\n<li>a</li>\n<li>b</li>\n</ol>\n"),
            ("3. c\n4. d\n", '<ol start="3">\n<li>c</li>\n<li>d</li>\n</ol>\n'),
            # A number that is not 1 goes on with the paragraph.
            ("in the year\n2026. More\n", "<p>in the year\n2026. More</p>\n"),
            ("- a\n1. b\n", "<ul>\n<li>a</li>\n</ul>\n<ol>\n<li>b</li>\n</ol>\n"),
            ("text\n# heading\nmore\n", "<p>text</p>\n<h1>heading</h1>\n<p>more</p>\n"),
            ("  - r_s = (c1 − n·c2)\n", "<ul>\n<li>r_s = (c1 − n·c2)</li>\n</ul>\n"),
            ("- item\n  |t_s| = 2\n", "<ul>\n<li>item\n|t_s| = 2</li>\n</ul>\n"),
            ("a < b\n<b\n", None),
        ]
        for text, html in cases:
            with self.subTest(text=text):
                if html is None:
                    with self.assertRaises(guide.GuideError):
                        guide.tohtml(text)
                else:
                    self.assertEqual(guide.tohtml(text), html)

    def test_what_the_guide_cannot_show_is_refused_with_its_line(self):
        cases = {
            "text\n\n```sh\nrun\n```\n": "3: a code block",
            "~~~\nx\n~~~\n": "1: a code block",
            "| a | b |\n|---|---|\n| 1 | 2 |\n": "2: a table",
            "> quoted\n": "1: a quotation",
            "text\n\n---\n": "3: a rule",
            "- a\n  - b\n": "2: a list inside a list",
            "- a\n\n  more\n": "3: a second paragraph",
            "text\n\n    code\n": "3: an indented code block",
            "<div>x</div>\n": "1: HTML",
            "p\n\n**open\nstill\n": "3: a ** without its end",
        }
        for text, message in cases.items():
            with self.subTest(text=text):
                with self.assertRaises(guide.GuideError) as caught:
                    guide.tohtml(text)
                self.assertTrue(str(caught.exception).startswith(message), str(caught.exception))


GUIDE = """# ΟΔΗΓΟΣ · GUIDE

### Ελληνικά

Το **α**.

- ένα

### English

The `b`.
"""


class Parts(unittest.TestCase):
    def test_each_part_is_its_heading_on(self):
        whole, parts = guide.parts(GUIDE)
        self.assertEqual(whole, guide.tohtml(GUIDE))
        self.assertEqual([name for name, _, _ in parts], ["Ελληνικά", "English"])
        greek, english = [whole[start:end] for _, start, end in parts]
        self.assertEqual(greek, "<h3>Ελληνικά</h3>\n<p>Το <strong>α</strong>.</p>\n"
                                "<ul>\n<li>ένα</li>\n</ul>\n")
        self.assertEqual(english, "<h3>English</h3>\n<p>The <code>b</code>.</p>\n")
        self.assertTrue(whole.startswith("<h1>ΟΔΗΓΟΣ · GUIDE</h1>\n") and whole.endswith(english))

    def test_a_part_keeps_its_own_subheadings(self):
        text = "# T\n\n## Ελληνικά\n\n### α\n\nx\n\n## English\n\n### a\n\ny\n"
        whole, parts = guide.parts(text)
        self.assertEqual([(name, whole[start:end]) for name, start, end in parts],
                         [("Ελληνικά", "<h2>Ελληνικά</h2>\n<h3>α</h3>\n<p>x</p>\n"),
                          ("English", "<h2>English</h2>\n<h3>a</h3>\n<p>y</p>\n")])

    def test_a_guide_out_of_shape_is_refused(self):
        cases = {
            "# T\n\nno parts\n": "the guide has no part",
            "# T\n\n### English\n\nx\n\n### Ελληνικά\n\ny\n": "the guide's first part must be",
            "### Ελληνικά\n\nx\n\n### Ελληνικά\n\ny\n": "two parts",
            "# T\n\n### Ελληνικά\n\nx\n\n## Other\n": "7: a heading above",
        }
        for text, message in cases.items():
            with self.subTest(text=text):
                with self.assertRaises(guide.GuideError) as caught:
                    guide.parts(text)
                self.assertIn(message, str(caught.exception))

    def test_the_cpp_views_are_byte_offsets_into_the_literal(self):
        source = guide.cpp("docs/test.md", GUIDE)
        literal = re.search(r"whole =\n(.*?);\n", source, re.S).group(1)
        text = "".join(re.findall(r'^    "(.*)"$', literal, re.M))
        whole = text.encode("utf-8").decode("unicode_escape").encode("latin-1")
        self.assertEqual(whole.decode("utf-8"), guide.tohtml(GUIDE))
        views = re.findall(r'\{"([^"]+)", whole\.substr\((\d+), (\d+)\)\}', source)
        self.assertEqual([name for name, _, _ in views], ["Ελληνικά", "English"])
        _, parts = guide.parts(GUIDE)
        html = guide.tohtml(GUIDE)
        for (name, start, size), (_, begin, end) in zip(views, parts):
            self.assertEqual(whole[int(start):int(start) + int(size)].decode("utf-8"),
                             html[begin:end], name)

    def test_quotes_backslashes_and_control_characters_stay_in_the_literal(self):
        text = 'a "q" \\ \t\x01 b'
        literal = guide.literal(text)
        self.assertEqual(literal, '    "a \\"q\\" \\\\ \\011\\001 b"')


@unittest.skipIf(SOURCE is None, "needs the source folder")
class TheGuides(unittest.TestCase):
    """The desktop's guide and the page's: both render whole, Greek first,
    with nothing of their Markdown left for the reader."""

    def test_each_guide(self):
        for name in ["guide.md", "guide-web.md"]:
            with self.subTest(guide=name):
                whole, parts = guide.parts((SOURCE / "docs" / name).read_text(encoding="utf-8"))
                self.assertEqual([part for part, _, _ in parts], ["Ελληνικά", "English"])
                self.assertTrue(whole.startswith("<h1>ΟΔΗΓΟΣ ΧΡΗΣΗΣ · USER GUIDE</h1>\n"))
                text = shown(whole)
                for left in ["**", "`", "](", "\n#", "\n- "]:
                    self.assertNotIn(left, text)
                for tag in ["p", "ul", "li", "strong", "code"]:
                    self.assertGreater(whole.count(f"<{tag}>"), 0, tag)
                    self.assertEqual(whole.count(f"<{tag}>"), whole.count(f"</{tag}>"), tag)
                english = whole[parts[1][1]:parts[1][2]]
                # The English part names the Greek captions beside their English, but says
                # nothing in Greek beyond them.
                self.assertNotIn("Το Wavebend", english)


if __name__ == "__main__":
    unittest.main(verbosity=2)
