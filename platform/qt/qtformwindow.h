#pragma once

#include <QWidget>
#include <memory>
#include <vector>

#include "platform/controls.h"
#include "platform/qt/qtcommon.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QScrollArea;
class QScrollBar;

namespace platform {

class QtCheckBox final : public CheckBox {
public:
    explicit QtCheckBox(QCheckBox& box) : box(box) {}
    int value() const override;

private:
    QCheckBox& box;
};

class QtLabel final : public Label {
public:
    // A read-out is made empty; a label made with its caption says what is beside it.
    QtLabel(QLabel& label, QString accessiblename, bool readout)
        : label(label), name(std::move(accessiblename)), readout(readout) {}
    std::string caption() const override;
    void setcaption(const std::string& caption) override;
    // The label's own flag: the window it sits in may be hidden.
    bool visible() const override;
    void setvisible(bool visible) override;
    const QLabel& widget() const { return label; }
    void setname(const QString& accessiblename);

private:
    QLabel& label;
    QString name;  // what the read-out is; its text follows in the accessible name
    bool readout;
};

class QtScrollBar final : public ScrollBar {
public:
    explicit QtScrollBar(QScrollBar& bar) : bar(bar) {}
    int value() const override;
    void setvalue(int value) override;

private:
    QScrollBar& bar;
};

class QtTextBox final : public TextBox {
public:
    explicit QtTextBox(QLineEdit& edit) : edit(edit) {}
    std::string text() const override;
    void settext(const std::string& text) override;

private:
    QLineEdit& edit;
};

// An ordinary resizable window; controls sit at fixed places in twips, on a
// page that scrolls where the window is smaller than they need (a small
// screen, a large scale).
class QtFormWindow final : public QWidget, public FormWindow {
    Q_OBJECT

public:
    // closed runs when the user closes the window with its close box. With a
    // parent it is no window of its own, only placed like one in the parent.
    QtFormWindow(const Identity& identity, TwipScale twips, Handler closed,
                 QWidget* parent = nullptr);

    void setcaption(const std::string& caption) override;
    void setplace(const Twips& outer) override;
    Twips place() const override { return placer.outer(); }
    void show() override;

    CheckBox& addcheckbox(const Identity& identity, const Twips& place,
                          const std::string& caption) override;
    Label& addlabel(const Identity& identity, const Twips& place, const std::string& caption,
                    bool windowbackground) override;
    ScrollBar& addscrollbar(const ScrollBarSettings& settings, Handler change) override;
    TextBox& addtextbox(const Identity& identity, const Twips& place) override;
    void settaborder(const std::vector<std::string>& names) override;
    void setidentity(const Identity& identity) override;

    // For controls of kinds beyond the ones above, made by features with
    // this window as their parent: places one like the others (tracking the
    // lowest bottom edge) and puts it last in the tab order.
    void addcontrol(QWidget& control, const Identity& identity, const Twips& place);
    // The lowest bottom edge of the controls so far, in twips.
    float bottom() const { return lowest; }
    const TwipScale& twipscale() const { return twips; }
    // What the controls sit on; its minimum size holds them all, with a margin.
    QWidget& page() const { return *sheet; }
    QScrollArea& scrollarea() const { return *area; }

protected:
    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void setup(QWidget& control, const Identity& identity, const Twips& place);

    TwipScale twips;
    FramePlacer placer;
    Handler closed;
    QScrollArea* area;  // owned by the window
    QWidget* sheet;     // owned by the area
    float lowest = 0;
    QWidget* lasttab = nullptr;
    // The wrappers only refer to the widgets, which the window owns.
    std::vector<std::unique_ptr<QtCheckBox>> checkboxes;
    std::vector<std::unique_ptr<QtLabel>> labels;
    std::vector<std::unique_ptr<QtScrollBar>> scrollbars;
    std::vector<std::unique_ptr<QtTextBox>> textboxes;
};

}  // namespace platform
