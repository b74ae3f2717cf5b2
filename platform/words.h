#pragma once

namespace platform {

// Marks a text the translators' tools collect (lupdate's
// -tr-function-alias QT_TRANSLATE_NOOP+=translatable); the text itself, in the
// program's own language.
constexpr const char* translatable(const char* /*context*/, const char* source) {
    return source;
}

}  // namespace platform
