// The controls features add on the Qt toolkit, in the controls window and in
// panels of their own: toggles, buttons, lists, choices, entries, tables,
// graphs, and documents.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QAreaSeries>
#include <QChart>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QGraphicsSimpleTextItem>
#include <QHeaderView>
#include <QLabel>
#include <QLegend>
#include <QLegendMarker>
#include <QLineEdit>
#include <QLineSeries>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QScatterSeries>
#include <QScreen>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QValueAxis>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/qt/qtgraph.h"
#include "platform/qt/qttable.h"
#include "platform/qt/qttoolkit.h"
#include "qtapplication.h"
#include "realwindows.h"

namespace platform {
namespace {

// Looks up a child by object name and type. A missing child throws with its name, so the failure
// says which widget was missing.
template <typename W>
W& widget(const QWidget& window, const char* name) {
    W* found = window.findChild<W*>(QString::fromLatin1(name));
    if (found == nullptr) throw std::runtime_error(std::string("no widget ") + name);
    return *found;
}

// The fixture holds one toolkit on a 1024 by 768 screen and one form placed at the origin, 6000 by
// 4500 twips.
class Controls : public testing::Test {
protected:
    Controls() { form.setplace({0, 0, 6000, 4500}); }

    // Shows the form and passes it to testing_support::activate before any simulated input.
    void showform() {
        form.show();
        testing_support::activate(&form);
    }

    QtToolkit toolkit{QSize(1024, 768)};
    QtFormWindow& form = toolkit.newformwindow({"rixotext", "", ""});
};

// A check box of its own size and its caption a label beside it, as the
// program's own: the places the desktop has always used.
TEST_F(Controls, AToggleIsABoxAndItsCaptionBesideIt) {
    // Each handler call appends the new state, so the vector records both how many calls there
    // were and their order.
    std::vector<bool> heard;
    Toggle& toggle = form.addtoggle({"kathetos", "Show the normal", "Shows it"},
                                    {"kathetoscaption", "Show the normal", "Its caption"},
                                    {840, 600, 3255, 255}, [&](bool on) { heard.push_back(on); });
    auto& box = widget<QCheckBox>(form, "kathetos");
    auto& caption = widget<QLabel>(form, "kathetoscaption");
    // Words of 16 pixels on a 768-line screen take the twips at 10 a pixel.
    EXPECT_EQ(box.geometry(), QRect(84, 60, 26, 26));
    // The box is its 26-pixel square at 84, 60. The caption begins 36 pixels after the box's left
    // and ends at the place's right, 84 + 326 = 410, so it is 290 wide. form.bottom() is 600 + 255
    // = 855 twips.
    EXPECT_EQ(caption.geometry(), QRect(120, 60, 290, 26));
    EXPECT_EQ(form.bottom(), 855);
    EXPECT_EQ(box.accessibleName(), "Show the normal");
    EXPECT_EQ(caption.accessibleDescription(), "Its caption");

    toggle.setcaption("ΔΕΙΞΕ ΚΑΘΕΤΗ ΚΑΙ ΓΩΝΙΕΣ");
    EXPECT_EQ(caption.text(), QString::fromUtf8("ΔΕΙΞΕ ΚΑΘΕΤΗ ΚΑΙ ΓΩΝΙΕΣ"));
    // setchecked runs the handler only on a change, so the second call adds nothing. heard gets
    // true from here and false from the click.
    toggle.setchecked(true);
    toggle.setchecked(true);
    EXPECT_TRUE(toggle.checked());
    showform();
    QTest::mouseClick(&box, Qt::LeftButton);
    EXPECT_FALSE(toggle.checked());
    EXPECT_EQ(heard, (std::vector<bool>{true, false}));
    // Hiding the toggle hides both of the widgets it is made of.
    toggle.setvisible(false);
    EXPECT_FALSE(box.isVisible());
    EXPECT_FALSE(caption.isVisible());
}

TEST_F(Controls, ButtonsListsChoicesAndEntriesTellTheirHandlers) {
    std::vector<std::string> heard;
    // Every handler appends a tagged line, so the final list shows which handlers ran and in what
    // order.
    const auto said = [&](const std::string& what) { heard.push_back(what); };
    Button& button =
        form.addbutton({"antistrofi", "", ""}, {720, 0, 2415, 375}, [&] { said("clicked"); });
    List& list = form.addlist({"ylika", "", ""}, {720, 480, 3015, 375},
                              [&](int i) { said("chosen " + std::to_string(i)); });
    Choice& choice = form.addchoice(
        {"modes", "", ""}, {{"amplitude", "", ""}, {"energy", "", ""}, {"phase", "", ""}},
        {720, 960, 3600, 375}, [&](int i) { said("mode " + std::to_string(i)); });
    Entry& entry = form.addentry({"n", "", ""}, {720, 1440, 1500, 375},
                                 [&](const std::string& text) { said("entered " + text); });
    button.setcaption("ΑΝΤΙΣΤΡΟΦΗ ΜΕΣΩΝ");
    list.setitems({"", "air → water", "air → glass"});
    list.setcurrent(2);
    choice.setcaptions({"ΠΛΑΤΟΣ", "ΕΝΕΡΓΕΙΑ", "ΦΑΣΗ"});
    choice.setcurrent(2);
    entry.settext("1,33");
    // All the setters above change what is shown without running any handler.
    EXPECT_TRUE(heard.empty()) << "setting is no choosing";
    showform();

    auto& push = widget<QPushButton>(form, "antistrofi");
    EXPECT_EQ(push.text(), QString::fromUtf8("ΑΝΤΙΣΤΡΟΦΗ ΜΕΣΩΝ"));
    QTest::mouseClick(&push, Qt::LeftButton);
    // The click after disabling must not be heard, so clicked appears only once.
    button.setenabled(false);
    QTest::mouseClick(&push, Qt::LeftButton);

    auto& box = widget<QComboBox>(form, "ylika");
    EXPECT_EQ(box.currentText(), QString::fromUtf8("air → glass"));
    box.setFocus();
    // Up from index 2 moves to 1 and runs the list's handler with 1.
    QTest::keyClick(&box, Qt::Key_Up);
    EXPECT_EQ(list.current(), 1);
    // New texts keep the place chosen; none is none.
    list.setitems({"", "αέρας → νερό", "αέρας → γυαλί"});
    // setitems keeps the current index, 1, and changes only the texts. An index of -1 means no
    // item and shows an empty text.
    EXPECT_EQ(box.currentText(), QString::fromUtf8("αέρας → νερό"));
    list.setcurrent(-1);
    EXPECT_EQ(list.current(), -1);
    EXPECT_EQ(box.currentText(), "");

    auto& energy = widget<QRadioButton>(form, "energy");
    EXPECT_EQ(energy.text(), QString::fromUtf8("ΕΝΕΡΓΕΙΑ"));
    EXPECT_TRUE(widget<QRadioButton>(form, "phase").isChecked());
    QTest::mouseClick(&energy, Qt::LeftButton);
    // The second click lands on an already checked radio button and changes nothing, so mode 1 is
    // heard once.
    QTest::mouseClick(&energy, Qt::LeftButton);
    EXPECT_EQ(choice.current(), 1);
    // Side by side where the place is one line high.
    EXPECT_EQ(energy.mapTo(&form, QPoint(0, 0)).y(),
              widget<QRadioButton>(form, "phase").mapTo(&form, QPoint(0, 0)).y());

    auto& edit = widget<QLineEdit>(form, "n");
    edit.setFocus();
    edit.selectAll();
    QTest::keyClicks(&edit, "2,42");
    // The entry's handler runs on Return, with the whole typed text, once.
    QTest::keyClick(&edit, Qt::Key_Return);
    EXPECT_EQ(entry.text(), "2,42");
    EXPECT_EQ(heard, (std::vector<std::string>{"clicked", "chosen 1", "mode 1", "entered 2,42"}));
}

// Room for every control, never more than the place the window was given:
// beyond that its controls scroll.
TEST_F(Controls, TheWindowMakesRoomForItsControlsUpToItsPlace) {
    form.addbutton({"near", "", ""}, {720, 600, 1500, 375}, [] {});
    // The form's minimum size first grows just enough to hold the near button.
    const QSize first = form.minimumSize();
    EXPECT_GE(first.width(), widget<QPushButton>(form, "near").geometry().right());
    EXPECT_GE(first.height(), widget<QPushButton>(form, "near").geometry().bottom());
    form.addbutton({"far", "", ""}, {720, 9000, 1500, 375}, [] {});
    // The far button lies at 9000 twips, below the 4500-twip place. The form's minimum stops at
    // its own height, while its scrolling page grows past it.
    EXPECT_EQ(form.minimumSize().height(), form.height());
    EXPECT_GT(form.page().minimumSize().height(), form.height());
}

// Builds a table of three rows and five columns with a caption, column heads and row heads. r
// fills the first cell, so a test can tell two settings apart.
Table fresnel(const char* r) {
    return {"FRESNEL",
            {"r", "t", "R (%)", "T (%)", "φ (°)"},
            {{"s (⊥)", {r, "0.7596", "5.78", "94.22", "180.0"}},
             {"p (∥)", {"0.1589", "0.7726", "2.52", "97.48", "0.0"}},
             {"απόλωτο", {"", "", "4.15", "95.85", ""}}}};
}

TEST_F(Controls, ATableShowsItsRowsAndOneCanBeChosen) {
    // The place is in twips as for other controls. settable fills the QtTableView found under the
    // same object name.
    TableView& view = form.addtable({"fresneltable", "", ""}, {0, 0, 5000, 1500});
    view.settable(fresnel("-0.2404"));
    auto& table = widget<QtTableView>(form, "fresneltable");
    ASSERT_EQ(table.rowCount(), 3);
    ASSERT_EQ(table.columnCount(), 5);
    EXPECT_EQ(table.horizontalHeaderItem(2)->text(), "R (%)");
    EXPECT_EQ(table.verticalHeaderItem(2)->text(), QString::fromUtf8("απόλωτο"));
    EXPECT_EQ(table.item(0, 0)->text(), "-0.2404");
    EXPECT_EQ(table.item(2, 0)->text(), "");
    // Cells are right-aligned and vertically centred, and an empty string gives an empty cell
    // rather than a missing item.
    EXPECT_EQ(table.item(1, 3)->textAlignment(), int(Qt::AlignRight | Qt::AlignVCenter));
    // -1 means that no row is chosen.
    EXPECT_EQ(view.selected(), -1);

    showform();
    const auto click = [&](int row, int column) {
        const QRect cell = table.visualRect(table.model()->index(row, column));
        QTest::mouseClick(table.viewport(), Qt::LeftButton, {}, cell.center());
    };
    // Clicking any cell chooses its whole row and only that row, which is five selected indexes,
    // one per column.
    click(1, 2);
    EXPECT_EQ(view.selected(), 1);
    click(2, 0);
    EXPECT_EQ(view.selected(), 2);
    EXPECT_EQ(table.selectionModel()->selectedIndexes().size(), 5) << "the whole row, alone";
    // Never edited: a double click and typing leave the cell as it was.
    const QRect cell = table.visualRect(table.model()->index(1, 2));
    QTest::mouseClick(table.viewport(), Qt::LeftButton, {}, cell.center());
    // A double click must not open an editor. Typed keys, sent to whatever holds focus, must leave
    // the cell's text as it was.
    QTest::mouseDClick(table.viewport(), Qt::LeftButton, {}, cell.center());
    EXPECT_TRUE(table.viewport()->findChildren<QLineEdit*>().isEmpty()) << "an editor opened";
    QWidget* typed =
        QApplication::focusWidget() != nullptr ? QApplication::focusWidget() : table.viewport();
    QTest::keyClicks(typed, "99");
    QTest::keyClick(typed, Qt::Key_Return);
    EXPECT_EQ(table.item(1, 2)->text(), "2.52");

    // New numbers keep the choice; a shorter table drops a row it no longer has.
    view.settable(fresnel("-0.3000"));
    EXPECT_EQ(table.item(0, 0)->text(), "-0.3000");
    // A table of the same shape keeps row 1 chosen. Cutting it to one row puts row 1 out of range,
    // so the choice becomes -1.
    EXPECT_EQ(view.selected(), 1);
    Table shorter = fresnel("0");
    shorter.rows.resize(1);
    view.settable(shorter);
    EXPECT_EQ(table.rowCount(), 1);
    EXPECT_EQ(view.selected(), -1);
}

// The FRESNEL graph: s over p, dashed t, the range of total reflection, the
// angles named above the frame and the cursor at the table's angle.
Graph fresnelgraph() {
    const Colour s = rgb(0, 90, 200);
    const Colour p = rgb(220, 90, 0);
    const Colour grey = rgb(90, 90, 90);
    Graph g;
    // The x axis runs from 0 to 90 in steps of 10, and the y axis from 0 to 4 in steps of 0.5. The
    // graph test expects y drawn from -0.16 to 4.16 with one minor tick.
    g.x = {"γωνία πρόσπτωσης θ₁ (°)", 0, 90, 10, 0, 0, 0};
    g.y = {"|r|, |t|", 0, 4, 0.5, 1, 1, 0.16};
    g.shade = Shade{"totalreflection", "ολική ανάκλαση", 41.8, {rgb(110, 110, 110), 60}};
    // Each curve has three points, the middle one at 45° holding the mean of the ends. curve(0.2,
    // 1) gives 0, 0.2; 45, 0.6; 90, 1.
    const auto curve = [](double y0, double y1) {
        return std::vector<Point>{{0, y0}, {45, (y0 + y1) / 2}, {90, y1}};
    };
    // The chart keeps the series in the order listed, so rs lies over rp. The p pens are 3.6 wide
    // and the s pens 2.
    g.series = {{"rp", "|rₚ|", {{p, 255}, 3.6, Dash::solid}, curve(0.2, 1)},
                {"rs", "|rₛ|", {{s, 255}, 2, Dash::solid}, curve(0.2, 1)},
                {"tp", "|tₚ|", {{p, 255}, 3.6, Dash::dashed}, curve(1.5, 0)},
                {"ts", "|tₛ|", {{s, 255}, 2, Dash::dashed}, curve(1.4, 0)}};
    // The last field chooses the side for the marker's name: true puts it left of the line, false
    // right, as the graph test checks.
    g.markers = {{"brewsterline", "θB = 33.7°", 33.7, {{grey, 255}, 1, Dash::dashed}, true},
                 {"criticalline", "θc = 41.8°", 41.8, {{grey, 255}, 1, Dash::dashed}, false}};
    g.cursor = 30;
    g.title = "Fresnel · n₂/n₁ = 0.67 · θ₁ = 30.0° · ΠΛΑΤΟΣ";
    return g;
}

class Panels : public Controls {
protected:
    // Read-outs, table, caption with choice, and graph go in four rows, each newrow starting the
    // next. Their places are left empty for the panel to lay out.
    Panels() {
        panel.setcaption("FRESNEL");
        for (const char* name : {"ratio", "theta1", "theta2"}) {
            labels.push_back(&panel.addlabel({name, name, ""}, {}, "", false));
        }
        panel.newrow();
        table = &panel.addtable({"fresneltable", "", ""}, {});
        panel.newrow();
        panel.addcaption({"graphcaption", "", ""}, {}, "ΓΡΑΦΗΜΑ:");
        panel.addchoice({"graphmode", "", ""},
                        {{"amplitude", "", ""}, {"energy", "", ""}, {"phase", "", ""}}, {},
                        [](int) {});
        panel.newrow();
        graph = &panel.addgraph({"graph", "Fresnel graph", ""}, {});
        labels[0]->setcaption("n = n₂/n₁ = 0.67");
        labels[1]->setcaption("θ₁ = 30.0°");
        labels[2]->setcaption("θ₂ = 48.6°");
        table->settable(fresnel("-0.2404"));
        // Content is filled in only after every control exists, so each test starts from the same
        // table and graph.
        graph->setgraph(fresnelgraph());
    }
    void showpanel() {
        panel.show();
        // Waits until the panel is exposed, not active; tests that send keys call
        // testing_support::activate themselves.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&panel));
    }
    // Gives a widget's rectangle in the panel's coordinates, whatever container the widget sits
    // in.
    QRect inpanel(const QWidget& w) const { return {w.mapTo(&panel, QPoint(0, 0)), w.size()}; }

    int closed = 0;
    // The place of 0, 5760, 7680, 5760 twips is 0, 384, 512, 384 pixels at the screen's 15 twips a
    // pixel. The handler counts closes.
    QtPanel& panel = toolkit.newpanel({"fresnel", "FRESNEL", "Fresnel's table and graph"},
                                      {0, 5760, 7680, 5760}, [this] { ++closed; });
    std::vector<Label*> labels;
    TableView* table = nullptr;
    GraphView* graph = nullptr;
};

TEST_F(Panels, ControlsFlowInRowsAndTheGraphTakesTheRoomLeft) {
    EXPECT_FALSE(panel.isVisible()) << "hidden until shown";
    showpanel();
    EXPECT_EQ(panel.frameGeometry(), QRect(0, 384, 512, 384));
    const QRect ratio = inpanel(widget<QLabel>(panel, "ratio"));
    const QRect theta1 = inpanel(widget<QLabel>(panel, "theta1"));
    const QRect tablebox = inpanel(widget<QWidget>(panel, "fresneltable"));
    const QRect caption = inpanel(widget<QLabel>(panel, "graphcaption"));
    const QRect energy = inpanel(widget<QRadioButton>(panel, "energy"));
    const QRect graphbox = inpanel(widget<QWidget>(panel, "graph"));
    // A line of read-outs, apart, from the left.
    EXPECT_EQ(theta1.top(), ratio.top());
    EXPECT_GE(theta1.left(), ratio.right() + 3 * panel.fontMetrics().averageCharWidth());
    EXPECT_LT(ratio.left(), 10);
    // Row under row; the table and the graph across the window.
    EXPECT_GT(tablebox.top(), ratio.bottom());
    EXPECT_GT(caption.top(), tablebox.bottom());
    // The radio buttons sit on the caption's line, centred on it within a pixel, and to its right.
    EXPECT_NEAR(energy.center().y(), caption.center().y(), 1);
    EXPECT_GT(energy.left(), caption.right());
    EXPECT_GT(graphbox.top(), energy.bottom());
    EXPECT_GT(tablebox.width(), panel.width() - 20);
    EXPECT_GT(graphbox.width(), panel.width() - 20);
    // Taller, the window gives the room to the graph alone.
    const int tableheight = tablebox.height();
    panel.resize(panel.size() + QSize(0, 100));
    // The wait lets the resize take effect before the heights are read.
    QTest::qWait(50);
    EXPECT_EQ(widget<QWidget>(panel, "graph").height(), graphbox.height() + 100);
    EXPECT_EQ(widget<QWidget>(panel, "fresneltable").height(), tableheight);
    // A read-out's name carries its value.
    EXPECT_EQ(widget<QLabel>(panel, "theta1").accessibleName(),
              QString::fromUtf8("theta1: θ₁ = 30.0°"));
}

TEST_F(Panels, ClosingRunsTheHandlerAndTheProgramsEndHidesIt) {
    showpanel();
    // A close by the user runs the handler once and hides the panel.
    panel.close();
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(panel.isVisible());
    panel.show();
    // End hides the panel again, this time without running the close handler.
    toolkit.End();
    EXPECT_FALSE(panel.isVisible());
    EXPECT_EQ(closed, 1) << "the program's end is not the user's close";
}

// F11 spreads the panel over the screen with text a class reads from the
// back, and pens to match; Escape brings it back as it was.
TEST_F(Panels, F11GivesTheLargeFormForAProjector) {
    showpanel();
    testing_support::activate(&panel);
    const QRect before = panel.frameGeometry();
    auto& tablewidget = widget<QtTableView>(panel, "fresneltable");
    auto& view = widget<QtGraphView>(panel, "graph");
    // Collects the pixel sizes of six fonts: table cells, table heads, a read-out, a radio button,
    // the legend and the first axis's labels.
    const auto sizes = [&] {
        return std::vector<int>{QFontInfo(tablewidget.font()).pixelSize(),
                                QFontInfo(tablewidget.horizontalHeader()->font()).pixelSize(),
                                QFontInfo(widget<QLabel>(panel, "theta1").font()).pixelSize(),
                                QFontInfo(widget<QRadioButton>(panel, "phase").font()).pixelSize(),
                                QFontInfo(view.chart()->legend()->font()).pixelSize(),
                                QFontInfo(view.chart()->axes()[0]->labelsFont()).pixelSize()};
    };
    // Returns the pen width of the line series with that object name, or 0 when no series has it.
    const auto width = [&](const char* series) {
        for (QAbstractSeries* s : view.chart()->series()) {
            if (s->objectName() == series) return qobject_cast<QLineSeries*>(s)->pen().widthF();
        }
        return 0.0;
    };
    const std::vector<int> normal = sizes();
    QTest::keyClick(&panel, Qt::Key_F11);
    ASSERT_TRUE(panel.fullscreen());
    const QRect screen = panel.screen()->geometry();
    // The geometry is polled until it fills the screen, rather than read at once.
    EXPECT_TRUE(QTest::qWaitFor([&] { return panel.geometry() == screen; }));
    // The least size is 24 pixels on a 1080-line screen, scaled by the real height. On a 768-line
    // screen, 24 * 768 / 1080 is about 17.1, and half a pixel is allowed for rounding.
    const double least = 24.0 * screen.height() / 1080;
    const std::vector<int> large = sizes();
    for (std::size_t i = 0; i < large.size(); ++i) {
        EXPECT_GE(large[i], least - 0.5) << i;
        EXPECT_GE(large[i], normal[i]) << i;
    }
    // Pens grow by the same ratio as the table font. rs, 2 wide normally, becomes 2 * scale, and
    // the cursor, 1 wide, becomes scale.
    const double scale = double(large[0]) / normal[0];
    EXPECT_DOUBLE_EQ(width("rs"), 2 * scale);
    EXPECT_DOUBLE_EQ(width("cursor"), scale);
    // Rows stay at least as tall as a line of the larger font.
    EXPECT_GE(tablewidget.rowHeight(0), QFontMetrics(tablewidget.font()).height());

    QTest::keyClick(&panel, Qt::Key_Escape);
    EXPECT_FALSE(panel.fullscreen());
    // Escape restores the frame, font sizes and pen widths held before F11.
    EXPECT_TRUE(QTest::qWaitFor([&] { return panel.frameGeometry() == before; }));
    EXPECT_EQ(sizes(), normal);
    EXPECT_DOUBLE_EQ(width("rs"), 2);
}

TEST_F(Panels, TheGraphShowsItsSeriesShadeMarkersAndCursor) {
    showpanel();
    auto& view = widget<QtGraphView>(panel, "graph");
    QChart& chart = *view.chart();
    // The shade beneath and first, the curves in the order given, then the
    // markers and the cursor.
    QStringList order;
    for (QAbstractSeries* s : chart.series()) order << s->objectName();
    EXPECT_EQ(order, QStringList({"totalreflection", "rp", "rs", "tp", "ts", "brewsterline",
                                  "criticalline", "cursor"}));
    QStringList legend;
    for (QLegendMarker* entry : chart.legend()->markers()) {
        // Only visible legend entries are counted. The markers and cursor show none, while the
        // shade and four curves do.
        if (entry->isVisible()) legend << entry->label();
    }
    EXPECT_EQ(legend, QStringList({QString::fromUtf8("ολική ανάκλαση"), QString::fromUtf8("|rₚ|"),
                                   QString::fromUtf8("|rₛ|"), QString::fromUtf8("|tₚ|"),
                                   QString::fromUtf8("|tₛ|")}));
    const auto series = [&](const char* name) {
        for (QAbstractSeries* s : chart.series()) {
            if (s->objectName() == name) return s;
        }
        throw std::runtime_error(name);
    };
    auto* rs = qobject_cast<QLineSeries*>(series("rs"));
    // The middle point 45, 0.6 is curve's mean of 0.2 and 1.
    EXPECT_EQ(rs->points(), QList<QPointF>({{0, 0.2}, {45, 0.6}, {90, 1}}));
    EXPECT_EQ(rs->pen().color(), QColor(0, 90, 200));
    EXPECT_EQ(rs->pen().style(), Qt::SolidLine);
    const QPen tp = qobject_cast<QLineSeries*>(series("tp"))->pen();
    // Qt's dash pattern is in units of pen width, so dividing by 3.6 gives 5-pixel dashes and
    // 4-pixel gaps. Flat caps keep the ends from lengthening them.
    EXPECT_EQ(tp.dashPattern(), QList<qreal>({5 / 3.6, 4 / 3.6}));
    EXPECT_EQ(tp.capStyle(), Qt::FlatCap);

    auto& y = *qobject_cast<QValueAxis*>(chart.axes(Qt::Vertical).constFirst());
    // Ticks start at 0 and fall every 0.5 with one minor tick between. The axis is padded by 0.16
    // on each side of the graph's 0 to 4.
    EXPECT_EQ(y.tickType(), QValueAxis::TicksDynamic);
    EXPECT_EQ(y.tickAnchor(), 0);
    EXPECT_EQ(y.tickInterval(), 0.5);
    EXPECT_EQ(y.minorTickCount(), 1);
    EXPECT_DOUBLE_EQ(y.min(), -0.16);
    EXPECT_DOUBLE_EQ(y.max(), 4.16);
    EXPECT_EQ(y.labelFormat(), "%.1f");

    auto* shade = qobject_cast<QAreaSeries*>(series("totalreflection"));
    // The shade is an area from the critical angle, 41.8, to the axis end, 90, over the padded
    // height, and its legend mark is a rectangle.
    EXPECT_EQ(shade->upperSeries()->points(), QList<QPointF>({{41.8, 4.16}, {90, 4.16}}));
    EXPECT_EQ(shade->lowerSeries()->points(), QList<QPointF>({{41.8, -0.16}, {90, -0.16}}));
    EXPECT_EQ(chart.legend()->markers(shade).constFirst()->shape(), QLegend::MarkerShapeRectangle);
    // The cursor is a vertical line at x = 30 over the same padded height.
    EXPECT_EQ(qobject_cast<QLineSeries*>(series("cursor"))->points(),
              QList<QPointF>({{30, -0.16}, {30, 4.16}}));
    const QPen brewster = qobject_cast<QLineSeries*>(series("brewsterline"))->pen();
    EXPECT_EQ(brewster.style(), Qt::DashLine);

    // Each marker named above the frame on its side of its line.
    QTest::qWait(50);
    // The marker names are found as the chart's simple text children after a short wait, once they
    // have been placed against the plot area.
    const QRectF plot = chart.plotArea();
    std::vector<QGraphicsSimpleTextItem*> names;
    for (QGraphicsItem* item : chart.childItems()) {
        if (auto* label = dynamic_cast<QGraphicsSimpleTextItem*>(item)) names.push_back(label);
    }
    ASSERT_EQ(names.size(), 2U);
    for (QGraphicsSimpleTextItem* label : names) {
        const QRectF box = label->mapRectToParent(label->boundingRect());
        const bool critical = label->text().startsWith(QString::fromUtf8("θc"));
        // Takes the marker's x in pixels through the rs series' axes. θc's name starts at its line
        // and θB's ends at it, within half a pixel, and both lie above the plot.
        const double x = chart.mapToPosition({critical ? 41.8 : 33.7, 0}, rs).x();
        EXPECT_NEAR(critical ? box.left() : box.right(), x, 0.5) << label->text().toStdString();
        EXPECT_LT(box.bottom(), plot.top());
    }

    // Without a critical angle: no shade in the legend, no cursor, one name.
    Graph g = fresnelgraph();
    // Dropping the shade and cursor and emptying ts must hide those series rather than delete
    // them, so the chart keeps the same series objects.
    g.shade.reset();
    g.cursor.reset();
    g.series[3].points.clear();
    graph->setgraph(g);
    EXPECT_FALSE(series("totalreflection")->isVisible());
    EXPECT_FALSE(series("cursor")->isVisible());
    EXPECT_FALSE(series("ts")->isVisible());
    EXPECT_EQ(series("rs"), rs) << "the same curves keep their series";
}

// Pixels near the colour of the s curves.
int scoloured(const QImage& image) {
    // Counts pixels near the s colour through testing_support::countnear, with 40 as its tolerance
    // argument.
    return testing_support::countnear(image, QColor(0, 90, 200), 40);
}

// The lab's trials: points alone, not joined, in their pen's colour.
TEST_F(Panels, DotsArePointsNotALine) {
    showpanel();
    const Colour blue = rgb(0, 90, 200);
    Graph g;
    g.x = {"sin θ₂", 0, 1, 0.2, 1, 1, 0.03};
    g.y = {"sin θ₁", 0, 1, 0.2, 1, 1, 0.03};
    g.series = {
        {"dokimes", "δοκιμές", {{blue, 255}, 2, Dash::solid}, {{0.2, 0.3}, {0.8, 0.9}}, true}};
    graph->setgraph(g);
    QTest::qWait(50);
    auto& view = widget<QtGraphView>(panel, "graph");
    QChart& chart = *view.chart();
    QScatterSeries* dots = nullptr;
    for (QAbstractSeries* s : chart.series()) {
        if (s->objectName() == "dokimes") dots = qobject_cast<QScatterSeries*>(s);
    }
    ASSERT_NE(dots, nullptr) << "points as a scatter series";
    EXPECT_EQ(dots->points(), QList<QPointF>({{0.2, 0.3}, {0.8, 0.9}}));
    EXPECT_EQ(dots->color(), QColor(0, 90, 200));
    // On the screen: the colour at each point, and none half way between them.
    const QImage shown = view.grab().toImage();
    const auto blueat = [&](QPointF at) {
        // Maps a data point to chart position, then scene, then view pixels. It then counts the
        // pixels in the 5 by 5 square around that spot whose summed channel difference from 0, 90,
        // 200 is under 60.
        const QPoint p = view.mapFromScene(chart.mapToScene(chart.mapToPosition(at, dots)));
        int n = 0;
        for (int dy = -2; dy <= 2; ++dy) {
            for (int dx = -2; dx <= 2; ++dx) {
                const QColor c = shown.pixelColor(p + QPoint(dx, dy));
                n += std::abs(c.red() - 0) + std::abs(c.green() - 90) + std::abs(c.blue() - 200) <
                     60;
            }
        }
        return n;
    };
    EXPECT_GT(blueat({0.2, 0.3}), 5);
    EXPECT_GT(blueat({0.8, 0.9}), 5);
    // 0.5, 0.6 lies on the straight line between the two points, so finding no blue there shows
    // they are not joined.
    EXPECT_EQ(blueat({0.5, 0.6}), 0);
}

TEST_F(Panels, TheGraphIsCopiedAndSavedUnderItsTitle) {
    showpanel();
    testing_support::activate(&panel);
    auto& view = widget<QtGraphView>(panel, "graph");
    QGuiApplication::clipboard()->clear();
    QTest::keySequence(&panel, QKeySequence::Copy);
    const QImage copied = QGuiApplication::clipboard()->image();
    // The copy shortcut puts a picture on the clipboard at the view's device pixel ratio. It must
    // be taller than the view and hold s-coloured curves.
    EXPECT_EQ(copied.size(), view.picture(view.devicePixelRatio()).size());
    EXPECT_GT(copied.height(), view.height());
    EXPECT_GT(scoloured(copied), 100);

    QTemporaryDir dir;
    // Both formats must be written. The SVG is then drawn on white and checked for s-coloured
    // pixels, and the PNG must match the picture at ratio 2.
    ASSERT_TRUE(view.save(dir.filePath("graph.svg"), GraphPicture::svg));
    ASSERT_TRUE(view.save(dir.filePath("graph.png"), GraphPicture::png));
    QSvgRenderer svg(dir.filePath("graph.svg"));
    ASSERT_TRUE(svg.isValid());
    QImage drawn(svg.viewBox().size(), QImage::Format_ARGB32);
    drawn.fill(Qt::white);
    QPainter painter(&drawn);
    svg.render(&painter);
    painter.end();
    EXPECT_GT(scoloured(drawn), 100);
    EXPECT_EQ(QImage(dir.filePath("graph.png")).size(), view.picture(2).size());
    QFile file(dir.filePath("graph.svg"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The SVG carries the graph's title in its title element.
    EXPECT_TRUE(QString::fromUtf8(file.readAll())
                    .contains(QString::fromUtf8("<title>Fresnel · n₂/n₁ = 0.67 · θ₁ = 30.0° · "
                                                "ΠΛΑΤΟΣ</title>")));

    // Nowhere to go: said in a box that does not wait, and nothing left.
    EXPECT_FALSE(view.save(dir.filePath("missing/graph.svg"), GraphPicture::svg));
    // The failed save leaves a message box named savefailed under the panel, naming the missing
    // folder in native form; the test deletes the box itself.
    auto* message = panel.findChild<QMessageBox*>("savefailed");
    ASSERT_NE(message, nullptr);
    EXPECT_TRUE(message->text().contains(QDir::toNativeSeparators(dir.filePath("missing"))));
    delete message;
}

TEST_F(Controls, ADocumentOpensInAWindowOfItsOwnOnceAndEscapeClosesIt) {
    QtDrawingWindow& drawing = toolkit.newdrawingwindow({"rixo", "", ""});
    const Identity help{"voitheia", "Help", "The user guide"};
    // showdocument takes an identity, a title and HTML. The window it opens has the drawing window
    // as parent, yet is a window of its own.
    toolkit.showdocument(help, "ΒΟΗΘΕΙΑ", "<h1>ΟΔΗΓΟΣ</h1><p>Πατήστε <code>F11</code>.</p>");
    QWidget* window = toolkit.document("voitheia");
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->parentWidget(), &drawing);
    EXPECT_TRUE(window->isWindow());
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->windowTitle(), QString::fromUtf8("ΒΟΗΘΕΙΑ"));
    EXPECT_EQ(window->accessibleDescription(), "The user guide");
    auto* text = window->findChild<QTextBrowser*>();
    ASSERT_NE(text, nullptr);
    // The HTML is rendered, so the plain text reads without its tags.
    EXPECT_TRUE(text->toPlainText().contains(QString::fromUtf8("Πατήστε F11.")));

    testing_support::activate(window);
    QTest::keyClick(text, Qt::Key_Escape);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !window->isVisible(); }));
    // After Escape has hidden it, a second showdocument with the same identity shows the same
    // window with the new title and text. Only one text browser ever exists under the drawing
    // window.
    toolkit.showdocument(help, "HELP", "<p>Press <code>F11</code>.</p>");
    EXPECT_EQ(toolkit.document("voitheia"), window);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->windowTitle(), "HELP");
    EXPECT_TRUE(text->toPlainText().contains("Press F11."));
    EXPECT_EQ(drawing.findChildren<QTextBrowser*>().size(), 1);
}

}  // namespace
}  // namespace platform
