/*
 * Shows a Table in a QTableWidget and updates it in place. settable resizes the grid only when its
 * shape changes and rewrites header labels only when they differ. It reuses every cell item,
 * setting text only where it changed, so a refresh with the same numbers touches no item. shown
 * keeps the last table for the next comparison.
 */
#include "platform/qt/qttable.h"

#include <QEvent>
#include <QHeaderView>
#include <QItemSelectionModel>

#include "platform/qt/qtcommon.h"

namespace platform {

namespace {

QStringList texts(const std::vector<std::string>& words) {
    QStringList out;
    for (const std::string& w : words) out << qstring(w);
    return out;
}

}  // namespace

QtTableView::QtTableView(QWidget* parent) : QTableWidget(parent) {
    setFocusPolicy(Qt::NoFocus);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Columns stretch to the table's width, so no horizontal scroll bar is needed; rows keep the
    // fixed height fitrows sets.
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // With a fixed vertical policy the table is as tall as its rows, until QtPanel makes its last
    // table expanding.
    setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    fitrows();
}

void QtTableView::fitrows() {
    // Text height plus 4 pixels: text 16 pixels high gives rows 20 pixels tall.
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 4);
}

void QtTableView::changeEvent(QEvent* event) {
    QTableWidget::changeEvent(event);
    // A font change, such as the panel switching to its large form, refits the rows.
    if (event->type() == QEvent::FontChange) fitrows();
}

void QtTableView::settable(const Table& table) {
    const int rows = static_cast<int>(table.rows.size());
    int columns = static_cast<int>(table.columns.size());
    // The width is the widest of the column headings and every row: headings for 2 columns and a
    // row of 3 cells give 3 columns.
    for (const TableRow& row : table.rows) columns = std::max(columns, int(row.cells.size()));
    if (rowCount() != rows || columnCount() != columns) {
        // Read before the resize. The chosen row stays selected only if it still exists; −1 never
        // clears.
        const int chosen = selected();
        setRowCount(rows);
        setColumnCount(columns);
        if (chosen >= rows) clearSelection();
    }
    if (table.columns != shown.columns) setHorizontalHeaderLabels(texts(table.columns));
    QStringList headings;
    for (const TableRow& row : table.rows) headings << qstring(row.heading);
    if (headings != verticalHeaderLabels()) setVerticalHeaderLabels(headings);
    for (int r = 0; r < rows; ++r) {
        const std::vector<std::string>& cells = table.rows[static_cast<std::size_t>(r)].cells;
        for (int c = 0; c < columns; ++c) {
            const QString text =
                c < int(cells.size()) ? qstring(cells[static_cast<std::size_t>(c)]) : QString();
            QTableWidgetItem* cell = item(r, c);
            if (cell == nullptr) {
                cell = new QTableWidgetItem;
                cell->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
                cell->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
                setItem(r, c, cell);
            }
            if (cell->text() != text) cell->setText(text);
        }
    }
    shown = table;
}

QStringList QtTableView::verticalHeaderLabels() const {
    QStringList out;
    for (int r = 0; r < rowCount(); ++r) {
        const QTableWidgetItem* heading = verticalHeaderItem(r);
        out << (heading != nullptr ? heading->text() : QString());
    }
    return out;
}

int QtTableView::selected() const {
    const QModelIndexList rows = selectionModel()->selectedRows();
    // −1 when no row is chosen; single selection allows at most one.
    return rows.isEmpty() ? -1 : rows.constFirst().row();
}

}  // namespace platform
