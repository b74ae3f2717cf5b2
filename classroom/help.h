#pragma once

#include <QString>
#include <QWidget>

class QEvent;

namespace classroom {

// The user guide, Greek then English: docs/guide.md, built in.
QString guide();
// The guide's part in one language, under its heading ("### English"), with
// the guide's title; empty if the guide has no such part.
QString guidepart(const QString& language);

// The guide in a window of its own (objectName "voitheia").
class HelpWindow final : public QWidget {
    Q_OBJECT

public:
    explicit HelpWindow(QWidget* parent);
    // Shows it, or brings it to the front.
    void open();

protected:
    void changeEvent(QEvent* event) override;

private:
    void retranslate();
};

}  // namespace classroom
