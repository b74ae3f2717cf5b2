#!/usr/bin/env python3
"""The user guide's Markdown as HTML, rendered once when the program is built.

Knows what the guides use: headings, paragraphs, lists (- or 1.), **bold**,
`code`, [links](address) and ![images](address). Anything else (code blocks,
tables, quotes, nested lists, a ** or ` left open) stops the build with the
line it is on, rather than reach the reader as Markdown.

A guide is a title (# ...) and one part per language under a heading that is
the language's own name, Greek first (### Ελληνικά, ### English).

usage: guide.py html GUIDE.md            prints the guide as HTML
       guide.py cpp GUIDE.md OUTPUT.cpp  writes help::guide() for the help feature"""
import html
import pathlib
import re
import sys

OWN = "Ελληνικά"  # the program's own language, whose part comes first


class GuideError(Exception):
    pass


HEADING = re.compile(r"^(#{1,6})[ \t]+(.*?)(?:[ \t]+#+)?[ \t]*$")
BULLET = re.compile(r"^([-*+])[ \t]+(.*)$")
NUMBERED = re.compile(r"^(\d{1,9})[.)][ \t]+(.*)$")
UNSUPPORTED = [
    (re.compile(r"^(```|~~~)"), "a code block"),
    # A table shows by the row under its headings.
    (re.compile(r"^\|?\s*:?-+:?\s*(\|\s*:?-+:?\s*)+\|?$"), "a table"),
    (re.compile(r"^>"), "a quotation"),
    (re.compile(r"^(\*\s*){3,}$|^(-\s*){3,}$|^(_\s*){3,}$"), "a rule"),
    (re.compile(r"^<[A-Za-z/!?]"), "HTML"),
]


class Block:
    def __init__(self, kind, line, text="", level=0, start=1):
        self.kind = kind    # "h", "p", "ul" or "ol"
        self.line = line    # where it starts in the file, for messages
        self.text = text    # a heading's or a paragraph's text
        self.level = level  # a heading's
        self.start = start  # an ordered list's first number
        self.items = []     # a list's items: [line, text]


def blocks(text):
    """The guide's lines gathered into headings, paragraphs and lists."""
    made = []
    open_ = None    # the paragraph, or the list item ([line, text]), still taking lines
    blank = False   # a blank line since the last text
    for number, raw in enumerate(text.split("\n"), 1):
        if raw.strip() == "":
            open_, blank = None, True
            continue
        indent = len(raw) - len(raw.lstrip(" "))
        line = raw.strip()
        last = made[-1] if made else None
        inlist = last is not None and last.kind in ("ul", "ol")
        for pattern, what in UNSUPPORTED:
            if pattern.match(line):
                raise GuideError(f"{number}: {what} is not something the guide can show")
        heading = HEADING.match(line) if indent < 4 else None
        bullet = BULLET.match(line)
        item = bullet or NUMBERED.match(line)
        # As in CommonMark, a paragraph goes on over a number that is not 1.
        if item and not bullet and isinstance(open_, Block) and item.group(1) != "1":
            item = None
        if heading:
            made.append(Block("h", number, heading.group(2), level=len(heading.group(1))))
            open_ = None
        elif item and indent >= 2 and inlist:
            raise GuideError(f"{number}: a list inside a list is not something the guide can show")
        elif item and indent < 4:
            kind = "ul" if bullet else "ol"
            if not (inlist and last.kind == kind):
                made.append(Block(kind, number, start=1 if bullet else int(item.group(1))))
            open_ = [number, item.group(2)]
            made[-1].items.append(open_)
        elif isinstance(open_, list):
            open_[1] += "\n" + line
        elif open_ is not None:
            open_.text += "\n" + line
        elif blank and inlist and indent >= 2:
            raise GuideError(f"{number}: a second paragraph in a list item is not something "
                             "the guide can show")
        elif indent >= 4:
            raise GuideError(f"{number}: an indented code block is not something the guide can show")
        else:
            open_ = Block("p", number, line)
            made.append(open_)
        blank = False
    return made


CODE = re.compile(r"(`+)(.+?)(?<!`)\1(?!`)", re.S)
TITLE = r'(?:\s+"([^"]*)")?'
IMAGE = re.compile(r"!\[([^\]]*)\]\(([^)\s]+)" + TITLE + r"\)")
LINK = re.compile(r"\[([^\]]+)\]\(([^)\s]+)" + TITLE + r"\)")
BOLD = re.compile(r"\*\*(?=\S)(.+?)(?<=\S)\*\*", re.S)


def attribute(name, value):
    return f' {name}="{value.replace(chr(34), "&quot;")}"' if value is not None else ""


def inline(text, line):
    """A block's text as HTML: escaped, with its code, images, links and bold."""
    codes = []

    def keep(match):
        content = match.group(2).replace("\n", " ")
        # A space each side lets code start or end with a back-tick.
        if len(content) > 2 and content.startswith(" ") and content.endswith(" "):
            content = content[1:-1]
        codes.append("<code>" + html.escape(content, quote=False) + "</code>")
        return f"\0{len(codes) - 1}\0"

    made = html.escape(CODE.sub(keep, text), quote=False)
    made = IMAGE.sub(lambda m: "<img" + attribute("src", m.group(2)) + attribute("alt", m.group(1))
                     + attribute("title", m.group(3)) + ">", made)
    made = LINK.sub(lambda m: "<a" + attribute("href", m.group(2)) + attribute("title", m.group(3))
                    + ">" + m.group(1) + "</a>", made)
    made = BOLD.sub(r"<strong>\1</strong>", made)
    for left, what in (("**", "a ** without its end"), ("`", "a ` without its end"),
                       ("](", "a link or an image that is not whole")):
        if left in made:
            raise GuideError(f"{line}: {what}")
    return re.sub("\0(\\d+)\0", lambda m: codes[int(m.group(1))], made)


def render(block):
    if block.kind == "h":
        return f"<h{block.level}>{inline(block.text, block.line)}</h{block.level}>"
    if block.kind == "p":
        return f"<p>{inline(block.text, block.line)}</p>"
    start = f' start="{block.start}"' if block.kind == "ol" and block.start != 1 else ""
    items = "".join(f"<li>{inline(text, line)}</li>\n" for line, text in block.items)
    return f"<{block.kind}{start}>\n{items}</{block.kind}>"


def tohtml(text):
    """The whole guide as HTML."""
    return "".join(render(block) + "\n" for block in blocks(text))


def parts(text):
    """The whole guide's HTML and its parts, each a language and where its
    HTML starts and ends in the whole: the sections under the headings of the
    level of the first heading after the title."""
    made = blocks(text)
    rendered = [render(block) + "\n" for block in made]
    first = 1 if made and made[0].kind == "h" and made[0].level == 1 else 0
    headings = [block for block in made[first:] if block.kind == "h"]
    if not headings:
        raise GuideError("the guide has no part under a language's name")
    level = headings[0].level
    found = []
    at = 0
    for index, block in enumerate(made):
        if index >= first and block.kind == "h" and block.level < level:
            raise GuideError(f"{block.line}: a heading above the languages' parts")
        if index >= first and block.kind == "h" and block.level == level:
            found.append([block.text.strip(), at, at])
        at += len(rendered[index])
        if found:
            found[-1][2] = at
    names = [name for name, _, _ in found]
    if names[0] != OWN:
        raise GuideError(f"the guide's first part must be '{OWN}', not '{names[0]}'")
    if len(set(names)) != len(names):
        raise GuideError("two parts of the guide have the same language")
    return "".join(rendered), [tuple(part) for part in found]


def literal(text):
    """A C++ string literal of UTF-8 text, a line of it to a line of source."""
    def escape(character):
        if character in '"\\':
            return "\\" + character
        if character == "\n":
            return "\\n"
        if ord(character) < 0x20 or character == "\x7f":
            return f"\\{ord(character):03o}"
        return character
    lines = text.splitlines(keepends=True) or [""]
    return "\n".join('    "' + "".join(escape(c) for c in line) + '"' for line in lines)


def cpp(source, text):
    """The C++ of help::guide(): the whole guide, and its parts as views of it."""
    whole, found = parts(text)
    size = lambda part: len(part.encode("utf-8"))  # offsets in the literal's bytes
    entries = "".join(f"    {{{literal(name).strip()}, whole.substr({size(whole[:start])}, "
                      f"{size(whole[start:end])})}},\n" for name, start, end in found)
    return (f"// Written by tools/guide.py from {source}: edit that, not this.\n\n"
            '#include "help/guide.h"\n\n'
            "namespace help {\n\n"
            "namespace {\n\n"
            f"constexpr std::string_view whole =\n{literal(whole)};\n\n"
            f"constexpr Part parts[] = {{\n{entries}}};\n\n"
            "}  // namespace\n\n"
            "Guide guide() {\n"
            "    return {whole, parts};\n"
            "}\n\n"
            "}  // namespace help\n")


def main(arguments):
    if len(arguments) == 2 and arguments[0] == "html":
        path, out = pathlib.Path(arguments[1]), None
    elif len(arguments) == 3 and arguments[0] == "cpp":
        path, out = pathlib.Path(arguments[1]), pathlib.Path(arguments[2])
    else:
        sys.exit("usage: " + __doc__.split("usage: ")[1])
    text = path.read_text(encoding="utf-8")
    try:
        made = tohtml(text) if out is None else cpp(f"{path.parent.name}/{path.name}", text)
    except GuideError as error:
        sys.exit(f"{path}:{error}" if str(error)[:1].isdigit() else f"{path}: {error}")
    if out is None:
        sys.stdout.write(made)
    else:
        out.write_text(made, encoding="utf-8")


if __name__ == "__main__":
    main(sys.argv[1:])
