#include "platform/qt/qtformwindow.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QFont>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>
#include <algorithm>

namespace platform {

int QtCheckBox::value() const {
    return box.isChecked() ? 1 : 0;
}

std::string QtLabel::caption() const {
    return utf8(label.text());
}
void QtLabel::setcaption(const std::string& caption) {
    label.setText(qstring(caption));
    // A screen reader says a label's name, not its text: a read-out goes in too.
    label.setAccessibleName(!readout || caption.empty() ? name : name + ": " + label.text());
}
void QtLabel::setname(const QString& accessiblename) {
    name = accessiblename;
    setcaption(caption());
}
bool QtLabel::visible() const {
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

std::string QtTextBox::text() const {
    return utf8(edit.text());
}
void QtTextBox::settext(const std::string& text) {
    edit.setText(qstring(text));
}

QtFormWindow::QtFormWindow(const Identity& identity, TwipScale twips, Handler closed,
                           QWidget* parent)
    : QWidget(parent),
      twips(twips),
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
    area->setWidgetResizable(true);
    area->setWidget(sheet);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(area);
    // The controls' twip boxes are sized for an 8-point font; points, like
    // twips, follow the screen's dots per inch, so the layout keeps its shape.
    QFont small = font();
    small.setPointSizeF(8);
    setFont(small);
}

void QtFormWindow::setcaption(const std::string& caption) {
    setWindowTitle(qstring(caption));
}

void QtFormWindow::setplace(const Twips& outer) {
    placer.place(*this, outer);
}

void QtFormWindow::show() {
    QWidget::show();
    window()->show();
    raise();
    activateWindow();
}

void QtFormWindow::setidentity(const Identity& identity) {
    if (!renameidentity(*this, identity)) return;
    // A label's accessible name carries its read-out too.
    const QString name = qstring(identity.name);
    for (const auto& label : labels) {
        if (label->widget().objectName() == name) label->setname(qstring(identity.accessiblename));
    }
}

void QtFormWindow::setup(QWidget& control, const Identity& identity, const Twips& place) {
    platform::setidentity(control, identity);
    if (control.parentWidget() != sheet) control.setParent(sheet);
    const QRect at = twips.rect(place);
    control.setGeometry(at);
    lowest = std::max(lowest, place.top + place.height);
    const int margin = twips.pixels(120);
    sheet->setMinimumSize(
        sheet->minimumSize().expandedTo(QSize(at.right() + 1 + margin, at.bottom() + 1 + margin)));
}

void QtFormWindow::addcontrol(QWidget& control, const Identity& identity, const Twips& place) {
    setup(control, identity, place);
    if (control.focusPolicy() != Qt::NoFocus) {
        if (lasttab != nullptr) setTabOrder(lasttab, &control);
        lasttab = &control;
    }
    if (isVisible()) control.show();
}

CheckBox& QtFormWindow::addcheckbox(const Identity& identity, const Twips& place,
                                    const std::string& caption) {
    auto* box = new QCheckBox(qstring(caption), sheet);
    setup(*box, identity, place);
    checkboxes.push_back(std::make_unique<QtCheckBox>(*box));
    return *checkboxes.back();
}

Label& QtFormWindow::addlabel(const Identity& identity, const Twips& place,
                              const std::string& caption, bool windowbackground) {
    QLabel* label = &plainlabel(*sheet, qstring(caption));
    if (windowbackground) {
        label->setBackgroundRole(QPalette::Window);
        label->setAutoFillBackground(true);
    }
    setup(*label, identity, place);
    labels.push_back(
        std::make_unique<QtLabel>(*label, qstring(identity.accessiblename), caption.empty()));
    return *labels.back();
}

ScrollBar& QtFormWindow::addscrollbar(const ScrollBarSettings& settings, Handler change) {
    auto* bar = new QScrollBar(Qt::Horizontal, sheet);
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
    setup(*bar, settings.identity, settings.place);
    // Direct: the handler has run by the time setvalue returns.
    connect(
        bar, &QScrollBar::valueChanged, bar, [change = std::move(change)] { change(); },
        Qt::DirectConnection);
    scrollbars.push_back(std::make_unique<QtScrollBar>(*bar));
    return *scrollbars.back();
}

TextBox& QtFormWindow::addtextbox(const Identity& identity, const Twips& place) {
    auto* edit = new QLineEdit(sheet);
    edit->setReadOnly(true);
    edit->setFocusPolicy(Qt::StrongFocus);
    setup(*edit, identity, place);
    textboxes.push_back(std::make_unique<QtTextBox>(*edit));
    return *textboxes.back();
}

void QtFormWindow::settaborder(const std::vector<std::string>& names) {
    QWidget* previous = nullptr;
    for (const std::string& name : names) {
        auto* control = sheet->findChild<QWidget*>(qstring(name), Qt::FindDirectChildrenOnly);
        if (control == nullptr) {
            qWarning("settaborder: no control named %s", name.c_str());
            continue;
        }
        if (previous != nullptr) setTabOrder(previous, control);
        previous = control;
    }
    lasttab = previous;
}

bool QtFormWindow::event(QEvent* event) {
    const bool handled = QWidget::event(event);
    placer.follow(*this, *event);
    return handled;
}

void QtFormWindow::closeEvent(QCloseEvent* event) {
    event->accept();
    closed();
}

}  // namespace platform
