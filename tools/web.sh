#!/usr/bin/env bash
# Builds the web edition: one self-contained wavebend.html in OUTDIR (default
# build-web/), from the program's own C++ compiled to WebAssembly with
# Debian's emscripten, which is installed first when missing.
# usage: tools/web.sh [OUTDIR]
set -euo pipefail
cd "$(dirname "$0")/.."
out=${1:-build-web}

packages=(emscripten)
source tools/install.sh
installmissing "${packages[@]}"
# Debian's emscripten finds its node modules where Debian's node would.
export NODE_PATH=${NODE_PATH:-/usr/share/nodejs}

sources=(
    optics/formulas.cpp optics/fresnel.cpp optics/media.cpp
    platform/format.cpp platform/locales.cpp platform/recording.cpp platform/clip.cpp
    waves/*.cpp rays/*.cpp language/shown.cpp language/said.cpp app/program.cpp app/drawn.cpp
    angles/marks.cpp description/text.cpp pace/levels.cpp fresnel/reading.cpp fresnel/curves.cpp
    huygens/construction.cpp huygens/arrows.cpp huygens/qt/words.cpp
    web/picture.cpp web/page.cpp web/lessons.cpp
)
# Only the interpreter throws, and the page's entry points catch: its
# refusals become the page's Errors. The rest keeps the cost of exceptions off.
throwing=(tools/trace.cpp web/main.cpp)
mkdir -p "$out/obj"
flags=(-std=c++20 -O2 -I. -Wall -Wextra -Wno-missing-field-initializers -Werror)
objects=()
compile() {
    local source=$1
    shift
    local object="$out/obj/${source//\//_}.o"
    objects+=("$object")
    # Again when the source or any header is newer than the object.
    if [ ! -e "$object" ] || [ "$source" -nt "$object" ] || [ -n "$(find app platform optics \
        waves rays classroom angles description pace fresnel huygens web tools \
        -name '*.h' -newer "$object" -print -quit)" ]; then
        em++ "${flags[@]}" "$@" -c "$source" -o "$object"
    fi
}
for source in "${sources[@]}"; do
    compile "$source"
done
for source in "${throwing[@]}"; do
    compile "$source" -fexceptions
done

# The page: the lesson tools' and the languages' scripts, the README's guide,
# which the desktop's help window shows too, and every translation's table
# go into the shell.
python3 - "$out/shell.html" <<'PYTHON'
import json, re, sys
sys.path.insert(0, "tools")
import webwords
readme = open("README.md", encoding="utf-8").read()
guide = re.search(r"^## User guide\n(.*?)(?=^## )", readme, re.S | re.M)
if not guide:
    sys.exit("README.md has no User guide section")
shell = open("web/shell.html", encoding="utf-8").read()
lessons = open("web/lessons.js", encoding="utf-8").read()
language = open("web/language.js", encoding="utf-8").read()
script = lambda value: json.dumps(value, ensure_ascii=False, sort_keys=True).replace("</", "<\\/")
shell = (shell.replace('/*GUIDE*/""', script(guide.group(1).strip()))
         .replace("/*TRANSLATIONS*/{}", script(webwords.tables("translations")))
         .replace("/*LESSONS*/", lessons).replace("/*LANGUAGE*/", language))
open(sys.argv[1], "w", encoding="utf-8").write(shell)
PYTHON

em++ -O2 -fexceptions "${objects[@]}" -o "$out/wavebend.html" \
    --shell-file "$out/shell.html" \
    -sSINGLE_FILE=1 -sENVIRONMENT=web,node -sALLOW_MEMORY_GROWTH=1 -sMINIFY_HTML=0 \
    -sEXPORTED_FUNCTIONS=_malloc,_free \
    -sEXPORTED_RUNTIME_METHODS=UTF8ToString,stringToUTF8,lengthBytesUTF8
echo "$out/wavebend.html ($(stat -c %s "$out/wavebend.html") bytes)"
