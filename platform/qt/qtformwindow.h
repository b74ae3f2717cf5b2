#pragma once

#include <QWidget>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/controls.h"
#include "platform/qt/qtcommon.h"

class QAbstractButton;
class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollArea;
class QScrollBar;
class QAction;
class QStyle;

namespace platform {

class QtCheckBox final : public CheckBox {
public:
    explicit QtCheckBox(QCheckBox& box) : box(box) {}
    int value() const override;
    void setchecked(bool checked) override;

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
    void setspoken(const std::string& spoken) override;
    const QLabel& widget() const { return label; }
    void setname(const QString& accessiblename);

private:
    void sayname();

    QLabel& label;
    QString name;  // what the read-out is; its text follows in the accessible name
    QString said;  // what is heard for the text, where not the text itself
    bool readout;
};

class QtScrollBar final : public ScrollBar {
public:
    explicit QtScrollBar(QScrollBar& bar) : bar(bar) {}
    int value() const override;
    void setvalue(int value) override;
    void setvisible(bool visible) override;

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

class QtToggle final : public Toggle {
public:
    QtToggle(QCheckBox& box, QLabel& caption, std::function<void(bool)> changed);
    bool checked() const override;
    void setchecked(bool checked) override;
    void setcaption(const std::string& caption) override;
    void setvisible(bool visible) override;

private:
    QCheckBox& box;
    QLabel& caption;
};

class QtButton final : public Button {
public:
    explicit QtButton(QPushButton& button) : button(button) {}
    void setcaption(const std::string& caption) override;
    void setenabled(bool enabled) override;
    void setvisible(bool visible) override;

private:
    QPushButton& button;
};

class QtList final : public List {
public:
    explicit QtList(QComboBox& box) : box(box) {}
    void setitems(const std::vector<std::string>& items) override;
    int current() const override;
    void setcurrent(int index) override;
    void setvisible(bool visible) override;

private:
    QComboBox& box;
};

class QtChoice final : public Choice {
public:
    QtChoice(QButtonGroup& group, std::function<void(int)> chosen);
    int current() const override { return index; }
    void setcurrent(int index) override;
    void setcaptions(const std::vector<std::string>& captions) override;

private:
    QButtonGroup& group;
    int index = 0;
};

class QtEntry final : public Entry {
public:
    explicit QtEntry(QLineEdit& edit) : edit(edit) {}
    std::string text() const override;
    void settext(const std::string& text) override;
    void setvisible(bool visible) override;

private:
    QLineEdit& edit;
};

class QtTableView;
class QtGraphView;

// Fusion and its kin draw no focus on a scroll bar: a keyboard user could not
// tell which one the arrows move. This style marks it; one for the whole run.
QStyle& focusmark();

// The controls of a window of controls, made in the same way wherever they
// go: a window places them at their twips, a panel flows them in rows.
class QtForm : public FormWindow {
public:
    CheckBox& addcheckbox(const Identity& identity, const Twips& place,
                          const std::string& caption) override;
    Label& addlabel(const Identity& identity, const Twips& place, const std::string& caption,
                    bool windowbackground) override;
    ScrollBar& addscrollbar(const ScrollBarSettings& settings, Handler change) override;
    TextBox& addtextbox(const Identity& identity, const Twips& place) override;

    Label& addcaption(const Identity& identity, const Twips& place,
                      const std::string& text) override;
    Toggle& addtoggle(const Identity& box, const Identity& caption, const Twips& place,
                      std::function<void(bool checked)> changed) override;
    Button& addbutton(const Identity& identity, const Twips& place, Handler click) override;
    List& addlist(const Identity& identity, const Twips& place,
                  std::function<void(int index)> chosen) override;
    Choice& addchoice(const Identity& identity, const std::vector<Identity>& options,
                      const Twips& place, std::function<void(int index)> chosen) override;
    Entry& addentry(const Identity& identity, const Twips& place,
                    std::function<void(const std::string& text)> entered) override;
    TableView& addtable(const Identity& identity, const Twips& place) override;
    GraphView& addgraph(const Identity& identity, const Twips& place) override;
    float bottom() const override { return lowest; }

protected:
    // What a control is to the window that holds it.
    enum class Kind {
        own,    // the program's own: last in the tab order until an order is given
        added,  // a feature's: last in the tab order
        grows,  // a feature's table or graph: the room left
    };
    // The widget new controls are made on.
    virtual QWidget& holder() = 0;
    // Puts a control made on the holder where it goes.
    virtual void put(QWidget& control, const Identity& identity, const Twips& place, Kind kind) = 0;
    // Whether the window flows its controls, places aside.
    virtual bool flows() const = 0;
    // A label's accessible name carries its read-out too: a new name for the
    // label of the identity's name.
    void renamelabel(const Identity& identity);
    // The lowest edge so far reaches down to the place's.
    void extend(const Twips& place);
    const std::vector<QtTableView*>& tableviews() const { return tables; }
    const std::vector<QtGraphView*>& graphviews() const { return graphs; }

private:
    void placed(const Identity& identity, const Twips& place, QWidget& control, Kind kind);

    float lowest = 0;
    // The wrappers only refer to the widgets, which the window owns.
    std::vector<std::unique_ptr<QtCheckBox>> checkboxes;
    std::vector<std::unique_ptr<QtLabel>> labels;
    std::vector<std::unique_ptr<QtScrollBar>> scrollbars;
    std::vector<std::unique_ptr<QtTextBox>> textboxes;
    std::vector<std::unique_ptr<QtToggle>> toggles;
    std::vector<std::unique_ptr<QtButton>> buttons;
    std::vector<std::unique_ptr<QtList>> lists;
    std::vector<std::unique_ptr<QtChoice>> choices;
    std::vector<std::unique_ptr<QtEntry>> entries;
    // Both widgets and views: the window owns them.
    std::vector<QtTableView*> tables;
    std::vector<QtGraphView*> graphs;
};

// An ordinary resizable window; controls sit at fixed places in twips, on a
// page that scrolls where the window is smaller than they need (a small
// screen, a large scale). It is never made larger than its place for them.
class QtFormWindow final : public QWidget, public QtForm {
    Q_OBJECT

public:
    // closed runs when the user closes the window with its close box. With a
    // parent it is no window of its own, only placed like one in the parent.
    // Its words are textpixels high (0: 8 points), and the controls' places
    // grow with them.
    QtFormWindow(const Identity& identity, TwipScale twips, Handler closed,
                 QWidget* parent = nullptr, double textpixels = 0);

    void setcaption(const std::string& caption) override;
    void setplace(const Twips& outer) override;
    Twips place() const override { return placer.outer(); }
    void show() override;
    void hide() override { QWidget::hide(); }

    void settaborder(const std::vector<std::string>& names) override;
    void setidentity(const Identity& identity) override;
    // Controls go where their places say.
    void newrow() override {}

    // A button for a command of the drawing window, in a row under the
    // controls once the window shows: it does what the command's action does
    // and shows its check; nothing when a control of that name is here.
    void addcommandbutton(const Identity& identity, QAction& action);

    // For controls of kinds beyond the ones above, made by features with
    // this window as their parent: places one like the others (tracking the
    // lowest bottom edge) and puts it last in the tab order.
    void addcontrol(QWidget& control, const Identity& identity, const Twips& place);
    // The controls' places: twips at the words' size.
    const TwipScale& twipscale() const { return layout; }
    // What the controls sit on; its minimum size holds them all, with a margin.
    QWidget& page() const { return *sheet; }
    QScrollArea& scrollarea() const { return *area; }

protected:
    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    QWidget& holder() override { return *sheet; }
    void put(QWidget& control, const Identity& identity, const Twips& place, Kind kind) override;
    bool flows() const override { return false; }

private:
    void setup(QWidget& control, const Identity& identity, const Twips& place);
    // The command buttons in rows from the left, as wide as their words.
    void placecommands();

    TwipScale twips;
    TwipScale layout;
    FramePlacer placer;
    Handler closed;
    QScrollArea* area;  // owned by the window
    QWidget* sheet;     // owned by the area
    QWidget* lasttab = nullptr;
    std::vector<QPushButton*> commandbuttons;  // owned by the page
    float commandstop = -1;                    // twips; -1 until first placed
};

}  // namespace platform
