#pragma once

#include <QAccessible>

class QScrollBar;
class QWidget;

namespace platform {

// What screen readers are told through the platform's accessibility bridge,
// where Qt's own account falls short. Interfaces made before these calls
// are dropped, so the next query gets the new one.

// Announces the widget in that role (a plain QWidget window reads as a filler).
void announceas(QWidget& widget, QAccessible::Role role);

// The value as the user reads it: the scroll bar's value over divisor.
void announcescaled(QScrollBar& bar, int divisor);

}  // namespace platform
