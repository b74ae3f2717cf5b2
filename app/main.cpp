#include <QApplication>

#include "app/program.h"
#include "classroom/classroom.h"
#include "fresnel/feature.h"
#include "huygens/qt/feature.h"
#include "platform/qt/qttoolkit.h"

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QApplication::setApplicationName("wavebend");
    QApplication::setDesktopFileName("io.github.wavebend.Wavebend");
    platform::QtToolkit toolkit;
    app::Program program(toolkit);
    fresnel::Feature feature(toolkit, program);
    classroom::Classroom classroom(toolkit);
    program.addobserver(classroom);
    huygens::Feature construction(toolkit, program);
    program.Main();
    return QApplication::exec();
}
