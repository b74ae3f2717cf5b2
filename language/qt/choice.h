#pragma once

#include <QString>
#include <QStringList>
#include <QTranslator>
#include <memory>

#include "app/observer.h"
#include "app/program.h"
#include "language/qt/dialogs.h"
#include "platform/qt/qttoolkit.h"

class QActionGroup;
class QToolButton;
class QSettings;

namespace language {

// The languages the program speaks: its own first, then each one whose
// translations are built in.
QStringList available();
// A language's name in that language.
QString nativename(const QString& language);

// What the command line asks for: a language, nothing (empty), or else a
// complaint for the user.
struct Asked {
    QString language;
    QString complaint;
};
Asked asked(const QStringList& arguments);

// The language the program speaks, chosen on the command line or in the
// controls window's language menu and remembered between runs.
class Choice final : public app::Observer {
public:
    // Before the program's Main, so that its windows open in the language.
    Choice(platform::QtToolkit& toolkit, app::Program& program, QSettings& settings);
    ~Choice() override;
    Choice(const Choice&) = delete;
    Choice& operator=(const Choice&) = delete;

    // At start-up: the language asked for (remembered too), or else the one
    // remembered, or else the program's own.
    void start(const QString& asked);
    // Speaks the language at once and remembers it.
    void choose(const QString& chosen);
    QString current() const { return spoken; }

    void loaded() override;
    void changed(app::Event /*event*/, const app::Snapshot& /*snapshot*/) override {}
    void retranslate() override;

private:
    void speak(const QString& chosen);
    void describe();
    void markchosen();

    platform::QtToolkit& toolkit;
    app::Program& program;
    QSettings& settings;
    QString spoken = QString::fromLatin1(own);
    std::unique_ptr<QTranslator> words;        // the program's texts
    std::unique_ptr<QTranslator> dialogwords;  // Qt's own dialogs'
    QToolButton* button = nullptr;             // owned by the controls window
    QActionGroup* menu = nullptr;              // owned by the button
    bool shown = false;                        // the windows are loaded
};

}  // namespace language
