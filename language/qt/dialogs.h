#pragma once

#include <QString>
#include <QTranslator>
#include <memory>

namespace language {

// The program's own language, which needs no translations.
inline constexpr const char* own = "el";

// The words of Qt's own dialogs (files, printing, messages) for a language
// of the program, or none where Qt's English is right. In the program's own
// language they follow the user's locale: Qt's translations where the system
// has them, and for Greek, which they lack, the words those dialogs show
// most. Any other language is spoken whatever the locale.
std::unique_ptr<QTranslator> dialogwords(const QString& language);

}  // namespace language
