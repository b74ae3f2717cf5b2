#pragma once

class QCoreApplication;

namespace classroom {

// Qt's own dialogs (files, printing, messages) in the user's language: Qt's
// translations where the system has them, and for Greek, which they lack,
// the words those dialogs show most. At start-up, before any dialog.
void speakuserslanguage(QCoreApplication& application);

}  // namespace classroom
