#pragma once

#include <span>
#include <string>
#include <string_view>

namespace help {

// The user guide as HTML, which the build renders from its Markdown.
struct Part {
    std::string_view language;  // its own name, as its heading has it
    std::string_view html;      // from that heading on
};
struct Guide {
    std::string_view whole;  // the title and every part, Greek first
    std::span<const Part> parts;
};

// This build's guide: the page's own on the page, the desktop's elsewhere.
Guide guide();

// What the help shows in the language of that name: the whole guide in
// Greek, the program's own language, or in a language it has no part for;
// otherwise that language's part under the title.
std::string guidein(const Guide& guide, std::string_view language, std::string_view title);

// Text as HTML shows it.
std::string escaped(std::string_view text);

}  // namespace help
