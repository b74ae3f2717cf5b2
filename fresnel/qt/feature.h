#pragma once

#include <QObject>
#include <memory>

#include "app/observer.h"
#include "app/program.h"
#include "fresnel/reading.h"
#include "fresnel/window.h"
#include "platform/qt/qttoolkit.h"

class QCheckBox;
class QLabel;

namespace fresnel {

// The check box in the controls window and the FRESNEL window it opens. The
// window is made the first time it is asked for: until then the program
// carries no more than the box.
class Feature final : public QObject, public app::Observer {
public:
    // Registers with the program; before its Main.
    Feature(platform::QtToolkit& toolkit, app::Program& program);
    ~Feature() override;
    Feature(const Feature&) = delete;
    Feature& operator=(const Feature&) = delete;

    void loaded() override;
    void changed(app::Event event, const app::Snapshot& snapshot) override;

    // None until the box is first ticked.
    Window* window() const { return fresnelwindow.get(); }
    // The window's table while it is open, for the printed page.
    QList<QStringList> tablerows() const;

protected:
    // The window goes when the controls window does: the program has ended.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void show(bool shown);
    void retranslate();

    platform::QtToolkit& toolkit;
    app::Program& program;
    QCheckBox* box = nullptr;
    QLabel* caption = nullptr;
    Reading reading;
    std::unique_ptr<Window> fresnelwindow;
};

}  // namespace fresnel
