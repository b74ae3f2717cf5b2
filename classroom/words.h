#pragma once

#include <functional>
#include <string>

class QWidget;

namespace classroom {

// The chosen language's text for a source marked in code without Qt.
std::string translated(const char* context, const char* source);

// Calls apply now, and again whenever the application's language changes,
// for as long as owner lives. Widgets pass the change on to their children.
void retranslated(QWidget& owner, std::function<void()> apply);

}  // namespace classroom
