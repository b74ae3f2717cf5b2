#pragma once

#include <QPointer>
#include <QString>
#include <memory>
#include <optional>

#include "app/observer.h"
#include "app/program.h"
#include "classroom/classroom.h"
#include "classroom/marks.h"
#include "huygens/qt/figure.h"
#include "optics/state.h"
#include "platform/qt/qttoolkit.h"

class QAction;
class QCheckBox;
class QLabel;
class QPushButton;

namespace huygens {

// The check box among the lesson tools, the figure over the picture, the
// numbers in the controls window, the arrowheads on the rays while the
// normal and angles are shown, and the command that walks the stopped
// animation one step at a time.
class Feature final : public app::Observer {
public:
    // Registers with the program; before its Main, after the lesson tools,
    // whose normal and angles bring the arrowheads.
    Feature(platform::QtToolkit& toolkit, app::Program& program, classroom::Classroom& tools);
    ~Feature() override;
    Feature(const Feature&) = delete;
    Feature& operator=(const Feature&) = delete;

    void loaded() override;
    void changed(app::Event event, const app::Snapshot& snapshot) override;

    // Once loaded.
    const Figure& figure() const { return *drawing; }

private:
    void show();
    void retranslate();
    void describe(const std::optional<Construction>& shown);

    platform::QtToolkit& toolkit;
    app::Program& program;
    const classroom::Classroom& tools;
    QPointer<platform::Canvas> canvas;
    QCheckBox* box = nullptr;
    QLabel* caption = nullptr;
    QPushButton* step = nullptr;
    QAction* command = nullptr;
    QLabel* numberlines = nullptr;
    std::unique_ptr<Figure> drawing;
    // The last picture.
    std::optional<classroom::Drawn> drawn;
    optics::State state;
    int n1overn2 = 0;
    QString added;  // what the description has of ours
};

}  // namespace huygens
