/*
 * Gives chosen widgets accessibility interfaces of this file's own making. add() records each
 * widget in a static list and, on its first call, installs factory() with Qt. From then on Qt
 * calls factory() for every object it needs an interface for. factory() answers only for listed
 * widgets that still exist, with a ScaledScrollBar where a divisor was given and a plain
 * QAccessibleWidget in the given role otherwise.
 */
#include "platform/qt/qtaccess.h"

#include <QAccessibleValueInterface>
#include <QAccessibleWidget>
#include <QLocale>
#include <QPointer>
#include <QScrollBar>
#include <algorithm>
#include <vector>

namespace platform {

namespace {

// Reports the scroll bar's value, bounds and step divided by divisor, and turns a value set by
// assistive technology back into a position. With divisor 100 and position 250 it reports 2.5,
// shown as "2.50" in the current locale.
class ScaledScrollBar final : public QAccessibleWidget, public QAccessibleValueInterface {
public:
    ScaledScrollBar(QScrollBar* bar, int divisor)
        : QAccessibleWidget(bar, QAccessible::ScrollBar), divisor(divisor) {}

    // Lets assistive tools find the value interface here. Every other interface type comes from
    // the base class.
    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::ValueInterface)
            return static_cast<QAccessibleValueInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Value) {
            return QLocale().toString(scaled(bar()->value()), 'f', decimals());
        }
        return QAccessibleWidget::text(t);
    }
    QVariant currentValue() const override { return scaled(bar()->value()); }
    void setCurrentValue(const QVariant& value) override {
        // Multiplies and rounds to the nearest position: with divisor 100, 1.234 becomes 123.
        bar()->setValue(static_cast<int>(std::lround(value.toDouble() * divisor)));
    }
    QVariant maximumValue() const override { return scaled(bar()->maximum()); }
    QVariant minimumValue() const override { return scaled(bar()->minimum()); }
    QVariant minimumStepSize() const override { return scaled(bar()->singleStep()); }

private:
    QScrollBar* bar() const { return static_cast<QScrollBar*>(widget()); }
    double scaled(int value) const { return static_cast<double>(value) / divisor; }
    // The number of decimals in the text form: 10 gives 1, 100 gives 2. A divisor that is not a
    // power of ten rounds, so 50 gives 2.
    int decimals() const { return static_cast<int>(std::lround(std::log10(divisor))); }

    int divisor;
};

struct Announced {
    // QPointer turns null once the widget is destroyed, so a dead widget is never matched.
    QPointer<QWidget> widget;
    QAccessible::Role role;
    int divisor;  // 0: not a scaled scroll bar
};

std::vector<Announced>& entries() {
    static std::vector<Announced> all;
    return all;
}

// Returns nullptr for unlisted objects, so Qt falls back to its other factories and its own
// interfaces. The first listed entry for the object decides.
QAccessibleInterface* factory(const QString& /*classname*/, QObject* object) {
    for (const Announced& e : entries()) {
        if (e.widget != object || e.widget == nullptr) continue;
        if (e.divisor != 0) return new ScaledScrollBar(static_cast<QScrollBar*>(object), e.divisor);
        return new QAccessibleWidget(e.widget, e.role);
    }
    return nullptr;
}

void add(QWidget& widget, QAccessible::Role role, int divisor) {
    // A function-local static, so the factory is installed exactly once, on the first
    // announcement.
    static const bool installed = [] {
        QAccessible::installFactory(factory);
        return true;
    }();
    (void)installed;
    // Removes entries for widgets already destroyed, so the list only grows with live widgets.
    std::erase_if(entries(), [](const Announced& e) { return e.widget == nullptr; });
    entries().push_back({&widget, role, divisor});
    // An interface made already would be used as it is.
    if (QAccessibleInterface* made = QAccessible::queryAccessibleInterface(&widget)) {
        // Deleting by its unique id drops the interface Qt made before, so the next query goes
        // through factory() again.
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
    }
}

}  // namespace

void announceas(QWidget& widget, QAccessible::Role role) {
    // A divisor of 0 marks the entry as a plain widget in this role.
    add(widget, role, 0);
}

void announcescaled(QScrollBar& bar, int divisor) {
    add(bar, QAccessible::ScrollBar, divisor);
}

}  // namespace platform
