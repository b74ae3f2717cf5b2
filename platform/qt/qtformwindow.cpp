/*
 * Builds a window of controls on Qt. Each add call makes a widget on the holder, places it in
 * twips through placed and put, and keeps a thin wrapper that the program drives through the
 * platform's control interfaces. QtForm holds the wrappers and the lowest edge reached so far.
 * QtFormWindow puts the widgets on a page inside a scroll area, sizes the page to hold them, and
 * chains them in the tab order. Command buttons mirror QActions in rows below the controls: they
 * are placed when the window first shows, and moved again when an action changes. One proxy style,
 * shared by all the window's check boxes and scroll bars, enlarges check boxes with the font and
 * outlines a scroll bar that has focus.
 */
#include "platform/qt/qtformwindow.h"

#include <QAccessible>
#include <QAction>
#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QFont>
#include <QFontInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPointer>
#include <QProxyStyle>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStyle>
#include <QStyleOptionComplex>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "platform/qt/qtaccess.h"
#include "platform/qt/qtgraph.h"
#include "platform/qt/qttable.h"

namespace platform {

namespace {

class FocusMark final : public QProxyStyle {
public:
    // The base style draws first, so the mark lies on top of it. Only a scroll bar with keyboard
    // focus gets the mark.
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                            QPainter* painter, const QWidget* widget) const override {
        QProxyStyle::drawComplexControl(control, option, painter, widget);
        if (control != CC_ScrollBar || !(option->state & State_HasFocus)) return;
        // Saving and restoring keeps the pen and brush set here from reaching whatever the painter
        // draws next.
        painter->save();
        painter->setPen(QPen(option->palette.color(QPalette::Highlight), 2));
        painter->setBrush(Qt::NoBrush);
        // A 2-pixel pen in the highlight colour, inset by one pixel on each side, keeps the whole
        // stroke inside the bar's rectangle.
        painter->drawRect(QRectF(option->rect).adjusted(1, 1, -1, -1));
        painter->restore();
    }
    // A check box as large, for its words, as at 8 points in its box: words
    // read from afar need a box seen from afar, and a box that fills its
    // place as before shows nothing of a caption of its own.
    int pixelMetric(PixelMetric metric, const QStyleOption* option,
                    const QWidget* widget) const override {
        // Every other metric, and any call without a widget, keeps the base value unchanged.
        const int base = QProxyStyle::pixelMetric(metric, option, widget);
        const bool grows = metric == PM_IndicatorWidth || metric == PM_IndicatorHeight ||
                           metric == PM_CheckBoxLabelSpacing;
        if (!grows || widget == nullptr) return base;
        // At 96 dots per inch, 8 points is about 10.67 pixels. With 16-pixel words the factor is
        // 1.5, so a base of 13 becomes lround(19.5) = 20. Words smaller than 8 points keep the
        // base size, because of the max with 1.0.
        const double eightpoints = 8.0 * widget->logicalDpiY() / 72;
        const double words = QFontInfo(widget->font()).pixelSize();
        return static_cast<int>(std::lround(base * std::max(1.0, words / eightpoints)));
    }
};

// A check box's side in twips, and where its caption begins from the box's left.
constexpr float boxside = 255;
// Both are twips; the caption starts 105 twips past the box's right edge.
constexpr float captionleft = 360;

}  // namespace

QStyle& focusmark() {
    // Owned by the application: it must outlive every bar.
    static QPointer<QStyle> style;
    // QPointer turns null if the style is ever destroyed, and a new one is then made here.
    if (style == nullptr) {
        style = new FocusMark;
        // With the application as its parent, the style is deleted along with the application and
        // not with any widget that uses it.
        style->setParent(QCoreApplication::instance());
    }
    return *style;
}

int QtCheckBox::value() const {
    return box.isChecked() ? 1 : 0;
}

void QtCheckBox::setchecked(bool checked) {
    box.setChecked(checked);
}

std::string QtLabel::caption() const {
    return utf8(label.text());
}
void QtLabel::setcaption(const std::string& caption) {
    label.setText(qstring(caption));
    // A new caption drops any spoken text, so that screen readers hear the new words.
    said.clear();
    sayname();
}
void QtLabel::setspoken(const std::string& spoken) {
    said = qstring(spoken);
    sayname();
}
void QtLabel::sayname() {
    // A screen reader says a label's name, not its text: a read-out goes in too.
    const QString text = said.isEmpty() ? label.text() : said;
    // Only a read-out adds its text. For example, name "Speed" and text "12" give "Speed: 12". A
    // label without read-out, or one with no text, is heard by its name alone.
    label.setAccessibleName(!readout || text.isEmpty() ? name : name + ": " + text);
}
void QtLabel::setname(const QString& accessiblename) {
    name = accessiblename;
    sayname();
}
bool QtLabel::visible() const {
    // Uses isHidden and not isVisible: a label that was never hidden reads as visible even while
    // its window is not shown.
    return !label.isHidden();
}
void QtLabel::setvisible(bool visible) {
    label.setVisible(visible);
}

int QtScrollBar::value() const {
    return bar.value();
}
void QtScrollBar::setvalue(int value) {
    bar.setValue(value);
}

void QtScrollBar::setvisible(bool visible) {
    bar.setVisible(visible);
}

std::string QtTextBox::text() const {
    return utf8(edit.text());
}
void QtTextBox::settext(const std::string& text) {
    edit.setText(qstring(text));
}

QtToggle::QtToggle(QCheckBox& box, QLabel& caption, std::function<void(bool)> changed)
    : box(box), caption(caption) {
    // Direct: the handler has run by the time setchecked returns.
    QObject::connect(
        &box, &QCheckBox::toggled, &box,
        [changed = std::move(changed)](bool on) {
            // An empty handler is allowed; toggling then only changes the box. The connection has
            // the box as its context, so it ends when the box is destroyed.
            if (changed) changed(on);
        },
        Qt::DirectConnection);
}
bool QtToggle::checked() const {
    return box.isChecked();
}
void QtToggle::setchecked(bool checked) {
    box.setChecked(checked);
}
void QtToggle::setcaption(const std::string& text) {
    caption.setText(qstring(text));
}
void QtToggle::setvisible(bool visible) {
    box.setVisible(visible);
    // The box and its caption label show and hide together.
    caption.setVisible(visible);
}

void QtButton::setcaption(const std::string& caption) {
    button.setText(qstring(caption));
}
void QtButton::setenabled(bool enabled) {
    button.setEnabled(enabled);
}
void QtButton::setvisible(bool visible) {
    button.setVisible(visible);
}

void QtList::setitems(const std::vector<std::string>& items) {
    // Blocking signals keeps the box from announcing the index changes that renaming, adding and
    // removing rows cause.
    const QSignalBlocker quiet(&box);
    const int chosen = box.currentIndex();
    // Existing rows are renamed in place and missing ones appended, so the current row survives
    // when it is still in range.
    for (std::size_t i = 0; i < items.size(); ++i) {
        const int at = static_cast<int>(i);
        if (at < box.count()) {
            box.setItemText(at, qstring(items[i]));
        } else {
            box.addItem(qstring(items[i]));
        }
    }
    while (box.count() > static_cast<int>(items.size())) box.removeItem(box.count() - 1);
    // A choice past the new end clears the selection. For example, row 4 chosen with 3 new items
    // gives -1.
    box.setCurrentIndex(chosen < box.count() ? chosen : -1);
}
int QtList::current() const {
    return box.currentIndex();
}
void QtList::setcurrent(int index) {
    const QSignalBlocker quiet(&box);
    // An index out of range, negative or too large, clears the selection rather than being passed
    // on.
    box.setCurrentIndex(index >= 0 && index < box.count() ? index : -1);
}
void QtList::setvisible(bool visible) {
    box.setVisible(visible);
}

QtChoice::QtChoice(QButtonGroup& group, std::function<void(int)> chosen) : group(group) {
    QObject::connect(&group, &QButtonGroup::idClicked, &group,
                     [this, chosen = std::move(chosen)](int id) {
                         // Clicking the button that is already chosen does not call the handler.
                         if (id == index) return;
                         index = id;
                         if (chosen) chosen(id);
                     });
}
void QtChoice::setcurrent(int next) {
    QAbstractButton* button = group.button(next);
    // An id with no button is ignored, and index keeps its value.
    if (button == nullptr) return;
    index = next;
    // setChecked does not emit idClicked, so chosen is not called for a change the program makes
    // itself.
    button->setChecked(true);
}
void QtChoice::setcaptions(const std::vector<std::string>& captions) {
    for (std::size_t i = 0; i < captions.size(); ++i) {
        // Captions beyond the number of buttons are skipped; buttons beyond the number of captions
        // keep their text.
        if (QAbstractButton* button = group.button(static_cast<int>(i)))
            button->setText(qstring(captions[i]));
    }
}

std::string QtEntry::text() const {
    return utf8(edit.text());
}
void QtEntry::settext(const std::string& text) {
    edit.setText(qstring(text));
}
void QtEntry::setvisible(bool visible) {
    edit.setVisible(visible);
}

void QtForm::extend(const Twips& place) {
    // lowest is the largest bottom edge (top plus height) of every place passed here, in twips,
    // and it is what bottom reports.
    lowest = std::max(lowest, place.top + place.height);
}

void QtForm::placed(const Identity& identity, const Twips& place, QWidget& control, Kind kind) {
    extend(place);
    put(control, identity, place, kind);
}

void QtForm::renamelabel(const Identity& identity) {
    const QString name = qstring(identity.name);
    for (const auto& label : labels) {
        // Labels are matched by widget object name, so every label with that name receives the new
        // accessible name.
        if (label->widget().objectName() == name) label->setname(qstring(identity.accessiblename));
    }
}

CheckBox& QtForm::addcheckbox(const Identity& identity, const Twips& place,
                              const std::string& caption) {
    auto* box = new QCheckBox(qstring(caption), &holder());
    // The shared style makes the box grow with the font.
    box->setStyle(&focusmark());
    placed(identity, place, *box, Kind::own);
    checkboxes.push_back(std::make_unique<QtCheckBox>(*box));
    return *checkboxes.back();
}

Label& QtForm::addlabel(const Identity& identity, const Twips& place, const std::string& caption,
                        bool windowbackground) {
    QLabel* label = &plainlabel(holder(), qstring(caption));
    if (windowbackground) {
        label->setBackgroundRole(QPalette::Window);
        label->setAutoFillBackground(true);
    }
    placed(identity, place, *label, Kind::own);
    labels.push_back(
        std::make_unique<QtLabel>(*label, qstring(identity.accessiblename), caption.empty()));
    return *labels.back();
}

ScrollBar& QtForm::addscrollbar(const ScrollBarSettings& settings, Handler change) {
    auto* bar = new QScrollBar(Qt::Horizontal, &holder());
    // The range is set before the value, since QScrollBar clamps a value to its current range.
    bar->setRange(settings.min, settings.max);
    bar->setValue(settings.value);
    bar->setPageStep(settings.largechange);
    bar->setSingleStep(settings.smallchange);
    // A drag settles the value once, at release, not at every step on the way.
    bar->setTracking(false);
    bar->setFocusPolicy(Qt::StrongFocus);
    // QScrollBar inverts its keys for the sake of vertical bars, which on a
    // horizontal one makes Right lower the value. Right and Page Up raise it.
    bar->setInvertedControls(false);
    // Strong focus and the focus mark together let a keyboard user see which bar the arrows move.
    bar->setStyle(&focusmark());
    placed(settings.identity, settings.place, *bar, Kind::own);
    // announcescaled is applied only for a divisor above 1.
    if (settings.divisor > 1) announcescaled(*bar, settings.divisor);
    // Direct: the handler has run by the time setvalue returns.
    QObject::connect(
        bar, &QScrollBar::valueChanged, bar, [change = std::move(change)] { change(); },
        Qt::DirectConnection);
    scrollbars.push_back(std::make_unique<QtScrollBar>(*bar));
    return *scrollbars.back();
}

TextBox& QtForm::addtextbox(const Identity& identity, const Twips& place) {
    auto* edit = new QLineEdit(&holder());
    // Read-only, yet it still takes focus, so a keyboard user can reach its text.
    edit->setReadOnly(true);
    edit->setFocusPolicy(Qt::StrongFocus);
    placed(identity, place, *edit, Kind::own);
    textboxes.push_back(std::make_unique<QtTextBox>(*edit));
    return *textboxes.back();
}

Label& QtForm::addcaption(const Identity& identity, const Twips& place, const std::string& text) {
    QLabel& label = plainlabel(holder(), qstring(text));
    placed(identity, place, label, Kind::added);
    labels.push_back(std::make_unique<QtLabel>(label, qstring(identity.accessiblename), false));
    // setcaption sets both the text and the accessible name. With readout false, the name is heard
    // alone.
    labels.back()->setcaption(text);
    return *labels.back();
}

Toggle& QtForm::addtoggle(const Identity& box, const Identity& caption, const Twips& place,
                          std::function<void(bool)> changed) {
    // A bare box, its caption a label beside it, as the program's own has.
    auto* check = new QCheckBox(&holder());
    check->setStyle(&focusmark());
    // The box is a square, boxside on each side, at the place's top left corner.
    placed(box, {place.left, place.top, boxside, boxside}, *check, Kind::added);
    QLabel& label = plainlabel(holder(), {});
    placed(caption,
           {place.left + captionleft, place.top, std::max(0.0F, place.width - captionleft),
            std::max(boxside, place.height)},
           label, Kind::added);
    toggles.push_back(std::make_unique<QtToggle>(*check, label, std::move(changed)));
    return *toggles.back();
}

Button& QtForm::addbutton(const Identity& identity, const Twips& place, Handler click) {
    auto* button = new QPushButton(&holder());
    placed(identity, place, *button, Kind::added);
    QObject::connect(button, &QPushButton::clicked, button, [click = std::move(click)] {
        // The connection has the button as its context, so the handler is dropped when the button
        // is destroyed.
        if (click) click();
    });
    buttons.push_back(std::make_unique<QtButton>(*button));
    return *buttons.back();
}

List& QtForm::addlist(const Identity& identity, const Twips& place,
                      std::function<void(int)> chosen) {
    auto* box = new QComboBox(&holder());
    placed(identity, place, *box, Kind::added);
    // activated fires only when the user picks a row, never for setcurrent or setitems.
    QObject::connect(box, &QComboBox::activated, box, [chosen = std::move(chosen)](int index) {
        if (chosen) chosen(index);
    });
    lists.push_back(std::make_unique<QtList>(*box));
    return *lists.back();
}

Choice& QtForm::addchoice(const Identity& identity, const std::vector<Identity>& options,
                          const Twips& place, std::function<void(int)> chosen) {
    auto* set = new QWidget(&holder());
    // Side by side in a row, or where the place has no room for them one under another.
    const bool across =
        flows() ||
        place.height < boxside * static_cast<float>(std::max<std::size_t>(1, options.size()));
    QBoxLayout* layout = across ? static_cast<QBoxLayout*>(new QHBoxLayout(set))
                                : static_cast<QBoxLayout*>(new QVBoxLayout(set));
    layout->setContentsMargins(0, 0, 0, 0);
    auto* group = new QButtonGroup(set);
    for (std::size_t i = 0; i < options.size(); ++i) {
        auto* button = new QRadioButton(set);
        platform::setidentity(*button, options[i]);
        // Each button's id is its index in options, which QtChoice uses as the current value.
        group->addButton(button, static_cast<int>(i));
        layout->addWidget(button);
    }
    // The first option starts checked, matching QtChoice's index of 0. An empty list of options
    // checks nothing.
    if (QAbstractButton* first = group->button(0)) first->setChecked(true);
    placed(identity, place, *set, Kind::added);
    choices.push_back(std::make_unique<QtChoice>(*group, std::move(chosen)));
    return *choices.back();
}

Entry& QtForm::addentry(const Identity& identity, const Twips& place,
                        std::function<void(const std::string&)> entered) {
    auto* edit = new QLineEdit(&holder());
    placed(identity, place, *edit, Kind::added);
    QObject::connect(edit, &QLineEdit::returnPressed, edit, [edit, entered = std::move(entered)] {
        // Sends the current text only when Return is pressed in the edit.
        if (entered) entered(utf8(edit->text()));
    });
    entries.push_back(std::make_unique<QtEntry>(*edit));
    return *entries.back();
}

TableView& QtForm::addtable(const Identity& identity, const Twips& place) {
    auto* table = new QtTableView(&holder());
    placed(identity, place, *table, Kind::grows);
    // The list keeps plain pointers, because the holder widget owns the views.
    tables.push_back(table);
    return *table;
}

GraphView& QtForm::addgraph(const Identity& identity, const Twips& place) {
    auto* graph = new QtGraphView(&holder());
    placed(identity, place, *graph, Kind::grows);
    graphs.push_back(graph);
    return *graph;
}

namespace {

// The controls' twip boxes were sized for 8 points (160 twips): words of
// another size take boxes that much larger.
TwipScale layoutfor(TwipScale twips, double textpixels) {
    // For example, 16-pixel words give a scale built from 160 / 16 = 10. With no text size, the
    // screen's own twip scale is kept.
    return textpixels > 0 ? TwipScale(static_cast<float>(160 / textpixels)) : twips;
}

}  // namespace

QtFormWindow::QtFormWindow(const Identity& identity, TwipScale twips, Handler closed,
                           QWidget* parent, double textpixels)
    : QWidget(parent),
      twips(twips),
      layout(layoutfor(twips, textpixels)),
      placer(twips, false),
      closed(std::move(closed)),
      area(new QScrollArea(this)),
      sheet(new QWidget) {
    platform::setidentity(*this, identity);
    // Where everything fits, the page is the window: no frame, no bars, the
    // controls exactly where they were placed.
    area->setFrameShape(QFrame::NoFrame);
    // Tab goes from control to control; the area shows the one that has it.
    area->setFocusPolicy(Qt::NoFocus);
    // A resizable widget lets the page fill the area, and the page's minimum size makes the area
    // scroll once the window is smaller.
    area->setWidgetResizable(true);
    area->setWidget(sheet);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(area);
    // The controls' twip boxes are sized for an 8-point font; points, like
    // twips, follow the screen's dots per inch, so the layout keeps its shape.
    // Larger words take the boxes larger in proportion.
    QFont words = font();
    if (textpixels > 0) {
        // The pixel size is rounded to whole pixels, matching the size that layoutfor scales by.
        words.setPixelSize(static_cast<int>(std::lround(textpixels)));
    } else {
        words.setPointSizeF(8);
    }
    setFont(words);
    // A plain window reads as a filler.
    announceas(*this, QAccessible::Window);
}

void QtFormWindow::setcaption(const std::string& caption) {
    setWindowTitle(qstring(caption));
}

void QtFormWindow::setplace(const Twips& outer) {
    placer.place(*this, outer);
}

void QtFormWindow::show() {
    // Command buttons are placed before showing, so the first placing fixes their row under the
    // controls already added.
    placecommands();
    QWidget::show();
    // With a parent, the top-level window holding it must be shown too.
    window()->show();
    raise();
    activateWindow();
}

void QtFormWindow::addcommandbutton(const Identity& identity, QAction& action) {
    // A direct child of the page with the same name means a control already stands for this
    // command, so no button is made.
    if (sheet->findChild<QWidget*>(qstring(identity.name), Qt::FindDirectChildrenOnly) != nullptr)
        return;
    auto* button = new QPushButton(sheet);
    platform::setidentity(*button, identity);
    // Hidden until placecommands gives the button a place.
    button->hide();
    button->setCheckable(action.isCheckable());
    const auto show = [button, &action] {
        // The caption without the keys the menu shows after a tab.
        button->setText(action.text().section(QLatin1Char('\t'), 0, 0));
        const QKeySequence keys = action.shortcut().isEmpty()
                                      ? QKeySequence(action.text().section(QLatin1Char('\t'), 1),
                                                     QKeySequence::NativeText)
                                      : action.shortcut();
        button->setToolTip(keys.toString(QKeySequence::NativeText));
        button->setChecked(action.isChecked());
    };
    show();
    QObject::connect(&action, &QAction::changed, button, [this, show] {
        show();
        // Once the row has been placed, a changed caption can change the button's width, so the
        // row is laid out again.
        if (commandstop >= 0) placecommands();
    });
    QObject::connect(button, &QPushButton::clicked, &action, [button, &action] {
        // The command sets the check, as its menu entry's.
        button->setChecked(action.isChecked());
        action.trigger();
    });
    commandbuttons.push_back(button);
    if (commandstop >= 0) placecommands();
}

void QtFormWindow::placecommands() {
    if (commandbuttons.empty()) return;
    const bool first = commandstop < 0;
    // Only the first call fixes the row's top, 240 twips below the lowest control. Later calls
    // keep it even as other controls are added.
    if (first) commandstop = bottom() + 240;
    const float tpp = layout.twipsperpixel();
    // Across the room the window has, its scroll bar aside.
    const QSize client = placer.client().isEmpty() ? size() : placer.client();
    // For example, a client 800 pixels wide with a 16-pixel scroll bar at 10 twips per pixel gives
    // 7840 - 120 = 7720 twips.
    const float room =
        static_cast<float>(client.width() - style()->pixelMetric(QStyle::PM_ScrollBarExtent)) *
            tpp -
        120;
    constexpr float left = 720;
    constexpr float height = 375;
    float x = left;
    float y = commandstop;
    for (QPushButton* button : commandbuttons) {
        // Each button is at least 1695 twips wide, or its text width plus 240.
        const float width =
            std::max(1695.0F, static_cast<float>(button->sizeHint().width()) * tpp + 240);
        // The first button in a row stays there even if it is too wide, so a row is never empty.
        // The next row starts 495 twips lower.
        if (x > left && x + width > room) {
            x = left;
            y += height + 120;
        }
        const Twips place{x, y, width, height};
        const Identity identity{utf8(button->objectName()), utf8(button->accessibleName()),
                                utf8(button->accessibleDescription())};
        // The first placing adds the buttons to the lowest edge and the tab order. Later placings
        // only move them.
        if (first) {
            extend(place);
            put(*button, identity, place, Kind::added);
        } else {
            button->setGeometry(layout.rect(place));
        }
        button->show();
        x += width + 120;
    }
}

void QtFormWindow::setidentity(const Identity& identity) {
    // The labels are renamed only when renameidentity returns true.
    if (!renameidentity(*this, identity)) return;
    renamelabel(identity);
}

void QtFormWindow::setup(QWidget& control, const Identity& identity, const Twips& place) {
    platform::setidentity(control, identity);
    // Controls made with another parent are moved onto the page.
    if (control.parentWidget() != sheet) control.setParent(sheet);
    const QRect at = layout.rect(place);
    control.setGeometry(at);
    const int margin = layout.pixels(120);
    sheet->setMinimumSize(
        sheet->minimumSize().expandedTo(QSize(at.right() + 1 + margin, at.bottom() + 1 + margin)));
}

void QtFormWindow::addcontrol(QWidget& control, const Identity& identity, const Twips& place) {
    extend(place);
    put(control, identity, place, Kind::added);
}

void QtFormWindow::put(QWidget& control, const Identity& identity, const Twips& place, Kind kind) {
    setup(control, identity, place);
    // Last in the tab order, the program's own too until it gives theirs: a
    // feature's scroll bar is made as the program's are.
    if (control.focusPolicy() != Qt::NoFocus) {
        // Each focusable control follows the last one, so the tab order is the order of adding
        // until settaborder resets it.
        if (lasttab != nullptr) setTabOrder(lasttab, &control);
        lasttab = &control;
    }
    // The program's own controls are left to it for showing and for sizing the window.
    if (kind == Kind::own) return;
    if (isVisible()) control.show();
    // Room for every control, never more than the place the window was
    // given: beyond that the controls scroll.
    const QSize client = placer.client();
    // The window's minimum covers the page, but never more than its client area, or its current
    // size before a place is given. Beyond that the page scrolls.
    setMinimumSize(minimumSize()
                       .expandedTo(sheet->minimumSize())
                       .boundedTo(client.isEmpty() ? size() : client));
}

void QtFormWindow::settaborder(const std::vector<std::string>& names) {
    QWidget* previous = nullptr;
    for (const std::string& name : names) {
        auto* control = sheet->findChild<QWidget*>(qstring(name), Qt::FindDirectChildrenOnly);
        // Names with no control on the page are skipped with a warning; the chain links the
        // controls that are found.
        if (control == nullptr) {
            qWarning("settaborder: no control named %s", name.c_str());
            continue;
        }
        if (previous != nullptr) setTabOrder(previous, control);
        previous = control;
    }
    // Controls added later follow the last control found, or start a new chain if none was found.
    lasttab = previous;
}

bool QtFormWindow::event(QEvent* event) {
    const bool handled = QWidget::event(event);
    // The placer sees every event after the widget has handled it, whatever the result.
    placer.follow(*this, *event);
    return handled;
}

void QtFormWindow::closeEvent(QCloseEvent* event) {
    event->accept();
    // The close is always accepted before closed runs, so the handler cannot keep the window open.
    closed();
}

}  // namespace platform
