#pragma once

#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>

#include "platform/controls.h"

namespace language {

// A source text, which is Greek, in the chosen language.
using Translate = std::function<std::string(const char* context, const char* source)>;
// The source itself: Greek.
std::string untranslated(const char* context, const char* source);
// Through the toolkit, in the language it speaks.
Translate translator(const platform::Toolkit& toolkit);

// A control's name and what a screen reader is told of it: Greek, the
// sources of one translation context.
struct Said {
    const char* context;
    const char* name;
    const char* accessiblename;
    const char* description;
};
// In the language the toolkit speaks.
platform::Identity identity(const platform::Toolkit& toolkit, const Said& said);

// pattern with %1, %2 ... replaced by the values, in one pass: a value that
// holds a "%2" keeps it.
std::string filled(std::string_view pattern, std::initializer_list<std::string_view> values);

}  // namespace language
