// The desktop program: the two windows and every feature on Qt Widgets.

#include <QApplication>
#include <QSettings>
#include <cstdio>
#include <string>
#include <vector>

#include "app/features.h"
#include "app/program.h"
#include "language/qt/choice.h"
#include "platform/qt/qtsession.h"
#include "platform/qt/qttoolkit.h"
#include "share/feature.h"

// Reads the command line twice, first for a language and then for a set-up, and exits with status
// 2 and the complaint on stderr if either refuses. It then picks a Qt platform plugin, builds the
// toolkit, program, language choice and features, and checks any --setup whole. Only after Main
// has shown the windows is the set-up applied, just before the event loop.
int main(int argc, char* argv[]) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
    const language::Asked asked = language::asked(arguments);
    if (!asked.complaint.isEmpty()) {
        std::fprintf(stderr, "%s\n", qPrintable(asked.complaint));
        return 2;
    }
    std::vector<std::string> words;
    for (const QString& argument : arguments) words.push_back(argument.toStdString());
    const share::Asked setup = share::asked(words);
    if (!setup.complaint.empty()) {
        std::fprintf(stderr, "%s\n", setup.complaint.c_str());
        return 2;
    }
    // The variable has to be set before QApplication is built, because Qt reads it then.
    if (const auto name = platform::preferredplatform(platform::Session::current(argc, argv))) {
        qputenv("QT_QPA_PLATFORM", QByteArray::fromStdString(*name));
    }
    QApplication application(argc, argv);
    QApplication::setApplicationName("wavebend");
    QApplication::setDesktopFileName("io.github.wavebend.Wavebend");
    platform::QtToolkit toolkit;
    app::Program program(toolkit);
    QSettings settings(QStringLiteral("wavebend"), QStringLiteral("wavebend"));
    toolkit.setsettings(settings);
    language::Choice choice(toolkit, program, settings);
    choice.start(asked.language);
    // Added after start and before Main, so the choice hears every event the windows raise.
    program.addobserver(choice);
    app::Features features(program, toolkit);
    app::addall(features);
    // Checked whole before any window opens; applied once they have.
    app::Checked checked;
    if (setup.setup) {
        checked = features.checksetup(share::setupin(*setup.setup));
        if (!checked.apply) {
            std::fprintf(stderr, "wavebend: --setup: %s\n", checked.refusal.c_str());
            return 2;
        }
    }
    program.Main();
    // apply stays empty when no set-up was given, so this calls nothing then.
    if (checked.apply) checked.apply();
    return QApplication::exec();
}
