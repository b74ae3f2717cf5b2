#pragma once

#include <QCoreApplication>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>

#include "app/observer.h"
#include "app/program.h"
#include "classroom/picture.h"
#include "platform/qt/qttoolkit.h"

class QFileDialog;
class QPrinter;

namespace classroom {

class Marks;
class Projector;

// Tools for a lesson around the two windows: the normal and the angles over
// the picture, the pace of the animation, real media and their swap, a
// projector mode, saving and printing the picture, the guide, and what the
// screen reader and the window manager are told.
class Classroom final : public app::Observer {
    Q_DECLARE_TR_FUNCTIONS(classroom::Classroom)

public:
    Classroom(platform::QtToolkit& toolkit, app::Program& program);
    ~Classroom() override;
    Classroom(const Classroom&) = delete;
    Classroom& operator=(const Classroom&) = delete;

    void loaded() override;
    void changed(app::Event event, const app::Snapshot& snapshot) override;

    // Where a picture goes: empty to cancel. A file dialog unless replaced.
    using Chooser = std::function<QString(const QString& suggested)>;
    void setchooser(Chooser chooser);
    // How a failure is told. A message box unless replaced.
    using Complaint = std::function<void(const QString& message)>;
    void setcomplaint(Complaint complaint);
    // Sets up the printer: false to cancel. The print dialog unless replaced.
    using PrintSetup = std::function<bool(QPrinter& printer)>;
    void setprintsetup(PrintSetup setup);
    // Rows printed below the read-outs, heading first; none while empty.
    using PrintedTable = std::function<QList<QStringList>()>;
    void setprintedtable(PrintedTable table);
    // Told whenever the user shows or hides the normal and angles.
    using MarksWatcher = std::function<void(bool shown)>;
    void watchmarks(MarksWatcher watcher);

    // Told after the tools have taken the new language, so that what is
    // added to their texts goes on the new ones.
    void watchlanguage(std::function<void()> watcher);

    // Once loaded.
    const Marks& marks() const;
    // Whether the user asked for the normal and angles.
    bool marksshown() const;
    Projector& projector();
    void savepicture();
    void printpicture();
    void help();
    // The read-outs as the projector and the print show them.
    QStringList readouts() const;

private:
    struct Parts;
    void addcontrols();
    void addcommands();
    void retranslate();
    void details();
    void showmarks();
    void showmedia(int n1overn2);
    void projectorreadouts();
    void complain(const QString& message);
    // The canvas with its marks, as lines.
    Drawing drawing() const;
    // The file dialog's answer: empty to cancel.
    QString choosefile(const QString& suggested);
    static void namesavedialog(QFileDialog& dialog);

    platform::QtToolkit& toolkit;
    app::Program& program;
    std::unique_ptr<Parts> parts;
};

}  // namespace classroom
