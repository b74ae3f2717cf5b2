#pragma once

#include <QTableWidget>

#include "platform/controls.h"

namespace platform {

// A table of read-outs: a heading row, rows with their own heading cell,
// numbers on the right. A row can be chosen, never edited; it takes no
// keyboard focus, so the keys stay with the window's other controls.
class QtTableView final : public QTableWidget, public TableView {
    Q_OBJECT

public:
    explicit QtTableView(QWidget* parent);

    void settable(const Table& table) override;
    int selected() const override;
    void setvisible(bool visible) override { setVisible(visible); }
    const Table& table() const { return shown; }

protected:
    void changeEvent(QEvent* event) override;

private:
    // Rows as tall as the text, in whatever font the window gives it.
    void fitrows();
    QStringList verticalHeaderLabels() const;

    Table shown;
};

}  // namespace platform
