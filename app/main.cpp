/*
 * Chooses the Qt platform, builds the application and the toolkit, and then the program together
 * with the features and the classroom that observe it. Program::Main loads and shows the windows,
 * and QApplication::exec runs the event loop until the program ends.
 */
#include <QApplication>

#include "app/program.h"
#include "classroom/classroom.h"
#include "classroom/language.h"
#include "fresnel/feature.h"
#include "huygens/qt/feature.h"
#include "platform/qt/qtsession.h"
#include "platform/qt/qttoolkit.h"

int main(int argc, char* argv[]) {
    // Must come before QApplication is constructed, because Qt reads QT_QPA_PLATFORM when the
    // application is created.
    if (const auto name = platform::preferredplatform(platform::Session::current(argc, argv))) {
        qputenv("QT_QPA_PLATFORM", QByteArray::fromStdString(*name));
    }
    QApplication application(argc, argv);
    QApplication::setApplicationName("wavebend");
    QApplication::setDesktopFileName("io.github.wavebend.Wavebend");
    classroom::speakuserslanguage(application);
    platform::QtToolkit toolkit;
    app::Program program(toolkit);
    fresnel::Feature feature(toolkit, program);
    classroom::Classroom classroom(toolkit, program);
    // Registered before Main, so the classroom is told about loading and start-up like every other
    // observer.
    program.addobserver(classroom);
    // The printed table is read from the fresnel feature each time it is asked for, so it shows
    // the values current at printing.
    classroom.setprintedtable([&feature] { return feature.tablerows(); });
    huygens::Feature construction(toolkit, program, classroom);
    program.Main();
    return QApplication::exec();
}
