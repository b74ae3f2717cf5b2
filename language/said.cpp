/*
 * Renders Greek source texts in the chosen language through the toolkit, and fills numbered
 * placeholders.
 */
#include "language/said.h"

namespace language {

std::string untranslated(const char* /*context*/, const char* source) {
    return source;
}

Translate translator(const platform::Toolkit& toolkit) {
    // Captures the toolkit by reference, so it must outlive the returned function.
    return [&toolkit](const char* context, const char* source) {
        return toolkit.translate(context, source);
    };
}

platform::Identity identity(const platform::Toolkit& toolkit, const Said& said) {
    return {said.name, toolkit.translate(said.context, said.accessiblename),
            toolkit.translate(said.context, said.description)};
}

std::string filled(std::string_view pattern, std::initializer_list<std::string_view> values) {
    std::string text;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const char next = i + 1 < pattern.size() ? pattern[i + 1] : '\0';
        // For a character below '1', n wraps to a huge value and fails the size check. filled("%1
        // of %2", {"3","5"}) gives "3 of 5", while "%3" with two values stays as written.
        const auto n = static_cast<std::size_t>(next - '1');
        if (pattern[i] == '%' && next >= '1' && n < values.size()) {
            text += *(values.begin() + n);
            ++i;
        } else {
            text += pattern[i];
        }
    }
    return text;
}

}  // namespace language
