#pragma once

#include <functional>
#include <string>

#include "platform/controls.h"

class QWidget;

namespace classroom {

// The chosen language's text for a source marked in code without Qt.
std::string translated(const char* context, const char* source);

// A control's name and what a screen reader is told of it: Greek, the
// sources of one translation context.
struct Said {
    const char* context;
    const char* name;
    const char* accessiblename;
    const char* description;
};
// In the language now chosen.
platform::Identity identity(const Said& said);

// Calls apply now, and again whenever the application's language changes,
// for as long as owner lives. Widgets pass the change on to their children.
void retranslated(QWidget& owner, std::function<void()> apply);

}  // namespace classroom
