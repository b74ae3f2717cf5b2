/*
 * Chooses what the help shows. guidein returns either the whole guide or one language's part under
 * a heading, and escaped makes the plain-text title fit to sit inside that heading.
 */
#include "help/guide.h"

#include <algorithm>

namespace help {

std::string guidein(const Guide& guide, std::string_view language, std::string_view title) {
    // Greek, the program's own language, takes the whole guide and never a part.
    if (language == "Ελληνικά") return std::string(guide.whole);
    // std::find_if: the page's standard library has no ranges yet.
    const auto part = std::find_if(guide.parts.begin(), guide.parts.end(),
                                   [&](const Part& each) { return each.language == language; });
    // A name with no part falls back to the whole guide, so the help never comes up empty.
    if (part == guide.parts.end()) return std::string(guide.whole);
    return "<h1>" + escaped(title) + "</h1>\n" + std::string(part->html);
}

std::string escaped(std::string_view text) {
    std::string made;
    made.reserve(text.size());
    for (const char c : text) {
        switch (c) {
            case '&':
                made += "&amp;";
                break;
            case '<':
                made += "&lt;";
                break;
            case '>':
                made += "&gt;";
                break;
            case '"':
                made += "&quot;";
                break;
            default:
                made += c;
        }
    }
    return made;
}

}  // namespace help
