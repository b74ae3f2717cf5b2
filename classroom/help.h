#pragma once

#include <QString>
#include <QWidget>

namespace classroom {

// The user guide, Greek then English: the README's own section, built in.
QString guide();

// The guide in a window of its own (objectName "voitheia").
class HelpWindow final : public QWidget {
    Q_OBJECT

public:
    explicit HelpWindow(QWidget* parent);
    // Shows it, or brings it to the front.
    void open();
};

}  // namespace classroom
