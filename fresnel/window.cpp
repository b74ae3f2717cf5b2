/*
 * Builds and runs the FRESNEL window: a line of read-outs, a table of Fresnel coefficients for s,
 * p and unpolarised light, three mode buttons and a chart of the coefficients against the angle of
 * incidence. setreading drives it: the table and read-outs are refilled for every reading, the
 * curves are redrawn only when the ratio differs from the one last drawn, and otherwise only the
 * Brewster and critical lines, their labels, the shading and the cursor move. The graph can be
 * copied or saved as PNG or SVG under a title band, the table is handed out as rows of text, and
 * F11 switches to a full-screen form with text sized for a projector.
 */
#include "fresnel/window.h"

#include <QAction>
#include <QAreaSeries>
#include <QBoxLayout>
#include <QButtonGroup>
#include <QChart>
#include <QChartView>
#include <QClipboard>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGraphicsLayout>
#include <QGraphicsSimpleTextItem>
#include <QGuiApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLegend>
#include <QLegendMarker>
#include <QLineSeries>
#include <QMessageBox>
#include <QPainter>
#include <QRadioButton>
#include <QScreen>
#include <QSvgGenerator>
#include <QTableWidget>
#include <QValueAxis>
#include <algorithm>
#include <cmath>

#include "platform/format.h"
#include "platform/qt/qtdialogs.h"
#include "platform/qt/qtwhole.h"
#include "platform/words.h"

namespace fresnel {

namespace {

using platform::qstring;

// s and p in two colours far apart for every kind of colour vision; r and R
// drawn solid, t and T dashed.
const QColor scolour(0, 90, 200);
const QColor pcolour(220, 90, 0);
// Grey for the Brewster and critical lines, their labels and the outline of the shading's legend
// swatch.
const QColor markercolour(90, 90, 90);
// Translucent, so the curves and grid stay visible through the total-reflection shading.
const QColor shadecolour(110, 110, 110, 60);

// The line widths of s and of p, drawn wider beneath it, so that where the
// two coincide both colours show.
constexpr double swidth = 2;
// Both are multiplied by the text scale in settextsize, so in the large form the lines thicken
// with the text.
constexpr double pwidth = 3.6;

// The texts for one graph mode: name becomes the radio button's object name, caption its text,
// yaxis the axis title, labelformat the printf-style pattern of the y labels, and series the
// legend names of rs, rp, ts and tp in that order. Each text shown goes through translated(),
// which gives back a source with no translation as it is.
struct ModeText {
    const char* name;
    const char* caption;
    const char* yaxis;
    const char* labelformat;
    std::array<const char*, 4> series;
};

// The captions and the axis are Greek, the source of their translations.
const std::array<ModeText, 3> modetexts{{
    {"amplitude",
     platform::translatable("fresnel::Window", "ΠΛΑΤΟΣ"),
     "r, t",
     "%.1f",
     {"rₛ", "rₚ", "tₛ", "tₚ"}},
    {"energy",
     platform::translatable("fresnel::Window", "ΕΝΕΡΓΕΙΑ"),
     "R, T (%)",
     "%.0f",
     {"Rₛ", "Rₚ", "Tₛ", "Tₚ"}},
    {"phase",
     platform::translatable("fresnel::Window", "ΦΑΣΗ"),
     platform::translatable("fresnel::Window", "φάση ανάκλασης (°)"),
     "%.0f",
     {"φ(rₛ)", "φ(rₚ)", "", ""}},
}};

// textof returns this in place of the amplitude entry whenever magnitudes(n) holds, so the axis
// and legend carry bars around r and t.
const ModeText amplitudesizes{"amplitude",
                              platform::translatable("fresnel::Window", "ΠΛΑΤΟΣ"),
                              "|r|, |t|",
                              "%.1f",
                              {"|rₛ|", "|rₚ|", "|tₛ|", "|tₚ|"}};

// A control's name and what a screen reader is told of it, in Greek.
struct Said {
    // Object name, never translated; accessiblename and description are translation sources that
    // setidentity passes through translated().
    const char* name;
    const char* accessiblename;
    const char* description;
};

constexpr Said windowsaid{
    "fresnel", "FRESNEL",
    platform::translatable("fresnel::Window",
                           "Πίνακας και γράφημα των συντελεστών Fresnel για τις δύο πολώσεις")};
// The line of angles, left to right.
constexpr std::array<Said, 5> readoutsaid{{
    {"ratio", platform::translatable("fresnel::Window", "Λόγος n2/n1"),
     platform::translatable("fresnel::Window", "Ο λόγος των δεικτών διάθλασης")},
    {"theta1", platform::translatable("fresnel::Window", "Γωνία πρόσπτωσης"),
     platform::translatable("fresnel::Window", "Η γωνία πρόσπτωσης του πίνακα")},
    {"theta2", platform::translatable("fresnel::Window", "Γωνία διάθλασης"),
     platform::translatable("fresnel::Window", "Η γωνία διάθλασης, αν υπάρχει")},
    {"brewster", platform::translatable("fresnel::Window", "Γωνία Brewster"),
     platform::translatable("fresnel::Window", "Όπου το rp μηδενίζεται")},
    {"critical", platform::translatable("fresnel::Window", "Κρίσιμη γωνία"),
     platform::translatable("fresnel::Window",
                            "Η κρίσιμη γωνία, όταν το κάτω μέσο είναι αραιότερο")},
}};
constexpr Said tablesaid{
    "fresneltable", platform::translatable("fresnel::Window", "Πίνακας Fresnel"),
    platform::translatable("fresnel::Window",
                           "Συντελεστές πλάτους, ποσοστά ισχύος και φάση της ανάκλασης")};
constexpr Said graphsaid{"graph", platform::translatable("fresnel::Window", "Γράφημα Fresnel"),
                         platform::translatable("fresnel::Window",
                                                "Οι συντελεστές ως προς τη γωνία πρόσπτωσης· το "
                                                "μενού του το αντιγράφει και το αποθηκεύει")};

// The index is the Mode's value, so modetexts must stay in Mode's order; a value past its end
// makes at() throw std::out_of_range.
const ModeText& textof(Mode mode, double n) {
    if (mode == Mode::amplitude && magnitudes(n)) {
        return amplitudesizes;
    }
    return modetexts.at(static_cast<std::size_t>(mode));
}

// Text of at least 24 pixels on a 1080-line screen, as large on any other,
// readable from the back of a classroom on a projector.
int projectorpixels(const QScreen& screen) {
    // Scales 24 pixels by the screen's height: a 1440-line screen gives lround(24 × 1440 / 1080) =
    // 32, a 768-line one lround(17.07) = 17.
    return static_cast<int>(std::lround(24.0 * screen.geometry().height() / 1080));
}

QFont withpixels(QFont font, int pixels) {
    font.setPixelSize(pixels);
    return font;
}

// picturesize and render both use this font, so the band measured is the band the title is drawn
// in.
QFont titlefont(QFont font) {
    font.setBold(true);
    return font;
}

// QChartView's own press asks the item under the pointer for its buttons
// without checking that there is one. Outside the scene there is none, and a
// second button pressed while a drag has left the graph arrives there:
// nothing to press, so the press goes no further.
class GraphView final : public QChartView {
public:
    using QChartView::QChartView;

protected:
    void mousePressEvent(QMouseEvent* event) override {
        if (itemAt(event->position().toPoint()) == nullptr) {
            event->ignore();
            return;
        }
        QChartView::mousePressEvent(event);
    }
};

// One column per header set in maketable: r, t, R, T and φ.
constexpr int columns = 5;
// Stands where a value does not exist: an absent r, t or θ₂.
constexpr const char* dash = "—";

// The same context as the marks above, so their translations are found.
QString translated(const char* source) {
    return QCoreApplication::translate("fresnel::Window", source);
}

// Used for the window, each read-out, the table and the graph, and again on every language change.
void setidentity(QWidget& widget, const Said& said) {
    widget.setObjectName(QLatin1String(said.name));
    widget.setAccessibleName(translated(said.accessiblename));
    widget.setAccessibleDescription(translated(said.description));
}

QLabel* readout(QWidget& parent) {
    auto* label = new QLabel(&parent);
    // Plain text keeps the values, with their symbols, from ever being read as markup.
    label->setTextFormat(Qt::PlainText);
    return label;
}

// A screen reader says a label's name, not its text: the value goes in too.
void settext(QLabel& label, const std::string& text) {
    label.setText(qstring(text));
    // The prefix is the "readout" property that retranslate sets before it refills the labels, so
    // name and value are in the same language.
    label.setAccessibleName(label.property("readout").toString() + ": " + label.text());
}

// Showing a series lists it in the legend again.
void unlisted(QChart& chart, QAbstractSeries& series) {
    // placemarkers calls this again for the critical line after each setVisible, which puts it
    // back in the legend.
    for (QLegendMarker* entry : chart.legend()->markers(&series)) {
        entry->setVisible(false);
    }
}

QLineSeries* markerline(QChart& chart, const char* name, Qt::PenStyle style) {
    // addSeries hands the series to the chart, which owns it from then on; its axes are attached
    // later in makegraph, together with every other series.
    auto* line = new QLineSeries;
    line->setObjectName(name);
    QPen pen(markercolour);
    pen.setStyle(style);
    line->setPen(pen);
    chart.addSeries(line);
    return line;
}

QGraphicsSimpleTextItem* markerlabel(QChart& chart) {
    // A child item of the chart, so it moves and is deleted with it; placelabels sets its
    // position.
    auto* label = new QGraphicsSimpleTextItem(&chart);
    label->setBrush(markercolour);
    return label;
}

}  // namespace

Window::Window(std::string decimalmark, const platform::TwipScale& twips,
               const platform::Twips& place, std::function<void()> closed)
    : decimalmark(std::move(decimalmark)), placer(twips, false), closed(std::move(closed)) {
    setWindowTitle("FRESNEL");
    // The controls window keeps the keyboard: its scroll bars drive this one.
    setAttribute(Qt::WA_ShowWithoutActivating);

    // Top to bottom: the line of read-outs, the table, the mode choice and the graph, which alone
    // takes the spare height.
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->setSpacing(4);
    angles = new QHBoxLayout;
    ratio = readout(*this);
    theta1 = readout(*this);
    theta2 = readout(*this);
    brewster = readout(*this);
    critical = readout(*this);
    for (QLabel* label : {ratio, theta1, theta2, brewster, critical}) {
        angles->addWidget(label);
    }
    angles->addStretch();
    layout->addLayout(angles);
    maketable();
    layout->addWidget(table);

    auto* choice = new QHBoxLayout;
    graphcaption = new QLabel(this);
    choice->addWidget(graphcaption);
    modes = new QButtonGroup(this);
    // Each button's id is its index in modetexts, which setmode turns straight into a Mode.
    for (int i = 0; i < static_cast<int>(modetexts.size()); ++i) {
        auto* button = new QRadioButton(this);
        modes->addButton(button, i);
        choice->addWidget(button);
    }
    choice->addStretch();
    // Checking a button this way emits no idClicked, so nothing is drawn yet: the curves first
    // appear with setreading.
    modes->button(0)->setChecked(true);
    connect(modes, &QButtonGroup::idClicked, this, [this](int id) { setmode(Mode(id)); });
    layout->addLayout(choice);

    makegraph();
    layout->addWidget(view, 1);
    // The unscaled font, taken before settextsize may enlarge it; settextsize starts again from
    // this one each time.
    windowfont = font();
    // These two come last because they reach the table, the axes, the shading, the lines and the
    // view's actions made above.
    settextsize();
    retranslate();

    placer.place(*this, place);
}

void Window::retranslate() {
    setidentity(*this, windowsaid);
    const std::array<QLabel*, 5> line{ratio, theta1, theta2, brewster, critical};
    for (std::size_t i = 0; i < line.size(); ++i) {
        setidentity(*line.at(i), readoutsaid.at(i));
        line.at(i)->setProperty("readout", translated(readoutsaid.at(i).accessiblename));
    }
    graphcaption->setText(tr("ΓΡΑΦΗΜΑ:"));
    for (std::size_t i = 0; i < modetexts.size(); ++i) {
        const ModeText& text = modetexts.at(i);
        QAbstractButton* button = modes->button(static_cast<int>(i));
        button->setText(translated(text.caption));
        button->setObjectName(QLatin1String(text.name));
        button->setAccessibleName(translated(text.caption));
        button->setAccessibleDescription(tr("Τι δείχνει το γράφημα"));
    }
    setidentity(*table, tablesaid);
    table->setVerticalHeaderLabels({"s (⊥)", "p (∥)", tr("απόλωτο")});
    xaxis->setTitleText(tr("γωνία πρόσπτωσης θ₁ (°)"));
    shade->setName(tr("ολική ανάκλαση"));
    setidentity(*view, graphsaid);
    // Finds the view's actions by the object names makegraph gave them; a name with no action is
    // skipped.
    const auto action = [this](const char* name, const QString& text) {
        if (auto* item = view->findChild<QAction*>(QLatin1String(name))) item->setText(text);
    };
    action("copy", tr("Αντιγραφή"));
    action("savesvg", tr("Αποθήκευση ως SVG…"));
    action("savepng", tr("Αποθήκευση ως PNG…"));
    // Texts made with numbers are made again from the numbers.
    if (drawnratio != 0) {
        // A drawnratio of 0 is taken to mean nothing has been drawn, so there are no numbers to
        // format again yet.
        filltable(optics::fresnelat(reading.theta1, optics::exactratio(reading.n1overn2)));
        namecurves();
    }
}

void Window::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    // Qt sends LanguageChange to widgets when a translator is installed or removed.
    if (event->type() == QEvent::LanguageChange) retranslate();
}

void Window::maketable() {
    // Three rows: s, p and unpolarised.
    table = new QTableWidget(3, columns, this);
    table->setHorizontalHeaderLabels({"r", "t", "R (%)", "T (%)", "φ (°)"});
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < columns; ++column) {
            // Every cell gets an item, so filltable never meets a null item; the unpolarised row's
            // r, t and φ stay blank.
            auto* item = new QTableWidgetItem;
            item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            // Enabled only: not selectable or editable, so no value can be changed by hand.
            item->setFlags(Qt::ItemIsEnabled);
            table->setItem(row, column, item);
        }
    }
    // Ctrl+C belongs to the graph.
    table->setFocusPolicy(Qt::NoFocus);
    table->setSelectionMode(QAbstractItemView::NoSelection);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    table->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    table->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    table->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    table->verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 4);
    // The table is as tall as its rows and keeps that height; the graph below takes whatever is
    // left.
    table->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
    table->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void Window::makegraph() {
    chart = new QChart;
    // Axis labels then use the locale's decimal mark.
    chart->setLocalizeNumbers(true);
    chart->setBackgroundRoundness(0);
    chart->layout()->setContentsMargins(0, 0, 0, 0);
    chart->legend()->setAlignment(Qt::AlignRight);
    // A short stretch of each line, so that dashed t tells itself from solid r.
    chart->legend()->setMarkerShape(QLegend::MarkerShapeFromSeries);
    xaxis = new QValueAxis;
    // Ten ticks over 0 to 90 give a label every 10 degrees.
    xaxis->setRange(0, 90);
    xaxis->setTickCount(10);
    xaxis->setLabelFormat("%.0f");
    yaxis = new QValueAxis;
    // Ticks from the labelled range's foot, in an axis a little taller, so
    // that curves along 0, 100 % or 180 degrees lie clear of the frame.
    yaxis->setTickType(QValueAxis::TicksDynamic);
    chart->addAxis(xaxis, Qt::AlignBottom);
    chart->addAxis(yaxis, Qt::AlignLeft);
    // The axes' own label font, the base that settextsize scales in the large form.
    chartfont = xaxis->labelsFont();

    // Beneath the curves, first in the legend.
    shade = new QAreaSeries(new QLineSeries(chart), new QLineSeries(chart));
    // The two line series bound the shaded area; placemarkers fills them as a rectangle from θc to
    // 90 degrees across the whole axis height.
    shade->setObjectName("totalreflection");
    shade->setPen(Qt::NoPen);
    shade->setBrush(shadecolour);
    chart->addSeries(shade);
    for (QLegendMarker* entry : chart->legend()->markers(shade)) {
        // A swatch of the shading, not the stretch of line of the curves.
        entry->setShape(QLegend::MarkerShapeRectangle);
        entry->setBrush(shadecolour);
        entry->setPen(QPen(markercolour));
    }

    static constexpr std::array<const char*, 4> names{"rs", "rp", "ts", "tp"};
    // lines is indexed rs, rp, ts, tp; ModeText.series and settextsize rely on that order, and
    // drawcurves copies curves.lines into them index by index.
    for (std::size_t i = 0; i < lines.size(); ++i) {
        auto* line = new QLineSeries;
        line->setObjectName(names.at(i));
        lines.at(i) = line;
    }
    // p first, beneath s.
    for (const std::size_t i : {1, 0, 3, 2}) {
        chart->addSeries(lines.at(i));
    }
    brewsterline = markerline(*chart, "brewsterline", Qt::DashLine);
    criticalline = markerline(*chart, "criticalline", Qt::DashDotLine);
    cursor = markerline(*chart, "cursor", Qt::SolidLine);
    cursor->setPen(QPen(Qt::black));
    // Runs after every addSeries, so the shading and the three markers share the curves' axes.
    for (QAbstractSeries* series : chart->series()) {
        series->attachAxis(xaxis);
        series->attachAxis(yaxis);
    }
    // The uprights get no legend entry.
    for (QLineSeries* marker : {brewsterline, criticalline, cursor}) {
        unlisted(*chart, *marker);
    }
    brewsterlabel = markerlabel(*chart);
    criticallabel = markerlabel(*chart);
    // The labels sit in scene pixels, so each change of the plot area must move them back over
    // their lines.
    connect(chart, &QChart::plotAreaChanged, this, [this] { placelabels(); });

    view = new GraphView(chart, this);
    view->setRenderHint(QPainter::Antialiasing);
    // Marker names outside the plot area are left behind by partial updates.
    view->setViewportUpdateMode(QGraphicsView::FullViewportUpdate);
    // The right-click menu lists the view's actions: copy and the two saves.
    view->setContextMenuPolicy(Qt::ActionsContextMenu);
    const auto action = [this](const char* name, auto run) {
        auto* item = new QAction(view);
        item->setObjectName(name);
        connect(item, &QAction::triggered, this, run);
        view->addAction(item);
        return item;
    };
    auto* copying = action("copy", [this] { copy(); });
    copying->setShortcut(QKeySequence::Copy);
    // Ctrl+C works anywhere in the window; the table takes no focus, so it cannot claim the key.
    copying->setShortcutContext(Qt::WindowShortcut);
    action("savesvg", [this] { asktosave(Picture::svg); });
    action("savepng", [this] { asktosave(Picture::png); });
}

std::string Window::format(double x, const char* pattern) const {
    // The table, the read-outs, the marker labels and the title take their numbers from here, so
    // all carry the user's decimal mark.
    return platform::Format(x, pattern, decimalmark);
}

void Window::setreading(const Reading& newreading) {
    reading = newreading;
    // The table follows every reading; the curves depend only on the ratio and the mode, so a new
    // angle at the same ratio, say θ₁ from 30 to 40, only moves the markers and cursor.
    filltable(optics::fresnelat(reading.theta1, optics::exactratio(reading.n1overn2)));
    if (reading.n1overn2 != drawnratio) {
        drawcurves();
    } else {
        placemarkers();
    }
}

void Window::setmode(Mode newmode) {
    mode = newmode;
    // Keeps the radio buttons in step when the mode is set other than by a click.
    modes->button(static_cast<int>(mode))->setChecked(true);
    drawcurves();
}

void Window::filltable(const optics::FresnelValues& v) {
    const auto cell = [this](int row, int column, const std::string& text) {
        table->item(row, column)->setText(qstring(text));
    };
    const auto amplitude = [this](const std::optional<double>& x) {
        return x ? format(*x, "0.0000") : std::string(dash);
    };
    const auto degrees = [this](double x) { return format(x, "0.0") + "°"; };
    int row = 0;
    for (const optics::Polarisation* wave : {&v.s, &v.p}) {
        cell(row, 0, amplitude(wave->r));
        cell(row, 1, amplitude(wave->t));
        // Powers are fractions, shown as percent: an R of 0.0426 becomes 4.26.
        cell(row, 2, format(100 * wave->R, "0.00"));
        cell(row, 3, format(100 * wave->T, "0.00"));
        cell(row, 4, format(wave->phase, "0.0"));
        ++row;
    }
    // Unpolarised light has powers only.
    cell(2, 2, format(100 * v.unpolarisedR(), "0.00"));
    cell(2, 3, format(100 * v.unpolarisedT(), "0.00"));

    settext(*ratio, "n = n₂/n₁ = " + format(v.n, "0.00"));
    settext(*theta1, "θ₁ = " + degrees(v.theta1));
    // Without θ₂ the read-out shows a dash and gives total reflection as the reason.
    settext(*theta2, v.theta2 ? "θ₂ = " + degrees(*v.theta2)
                              : std::string("θ₂: ") + dash + " (" +
                                    tr("ολική ανάκλαση").toStdString() + ")");
    settext(*brewster, "θB = " + degrees(v.brewster));
    // Hidden when there is no critical angle; its text is still cleared, so its accessible name
    // carries no stale value.
    critical->setVisible(v.critical.has_value());
    settext(*critical, v.critical ? "θc = " + degrees(*v.critical) : std::string());
}

void Window::drawcurves() {
    const double n = optics::exactratio(reading.n1overn2);
    const Curves curves = curvesof(mode, n);
    const Range range = rangeof(mode, n);
    yaxis->setLabelFormat(textof(mode, n).labelformat);
    yaxis->setTickAnchor(range.low);
    yaxis->setTickInterval(range.tick);
    // Grid lines at the halves of the wider steps: 10 %, or 0.5 when t_p is tall.
    const bool halves = mode == Mode::energy || (mode == Mode::amplitude && range.tick == 1);
    // One minor tick puts a single grid line halfway between labelled ones.
    yaxis->setMinorTickCount(halves ? 1 : 0);
    // Four percent of the range on either side: a range of 0 to 100 gives an axis from -4 to 104,
    // while the ticks still start at range.low.
    const double pad = 0.04 * (range.high - range.low);
    yaxis->setRange(range.low - pad, range.high + pad);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        QList<QPointF> points;
        points.reserve(static_cast<qsizetype>(curves.lines.at(i).size()));
        for (const Point& point : curves.lines.at(i)) {
            points.append({point.x, point.y});
        }
        lines.at(i)->replace(points);
        // A curve with no points for this mode and ratio is hidden.
        lines.at(i)->setVisible(!points.isEmpty());
    }
    // Records what is drawn, so setreading can skip the redraw while the ratio stays the same.
    drawnratio = reading.n1overn2;
    namecurves();
    // Last, since the markers read the axis range just set.
    placemarkers();
}

void Window::namecurves() {
    // Also called from retranslate, so the axis title and legend names change language without a
    // redraw.
    const ModeText& text = textof(mode, optics::exactratio(reading.n1overn2));
    yaxis->setTitleText(translated(text.yaxis));
    for (std::size_t i = 0; i < lines.size(); ++i) lines.at(i)->setName(text.series.at(i));
}

void Window::placemarkers() {
    const double n = optics::exactratio(reading.n1overn2);
    const auto v = optics::fresnelat(reading.theta1, n);
    // The padded axis bounds, so the uprights and shading reach the frame at both ends.
    const double low = yaxis->min();
    const double high = yaxis->max();
    // Upright from the bottom of the graph to its top.
    const auto upright = [&](QLineSeries* line, double x) {
        line->replace({QPointF(x, low), QPointF(x, high)});
    };
    upright(brewsterline, v.brewster);
    brewsterlabel->setText(qstring("θB = " + format(v.brewster, "0.0") + "°"));
    criticalline->setVisible(v.critical.has_value());
    // setVisible lists the line in the legend again, so it is unlisted after every change.
    unlisted(*chart, *criticalline);
    criticallabel->setVisible(v.critical.has_value());
    shade->setVisible(v.critical.has_value());
    if (v.critical) {
        upright(criticalline, *v.critical);
        criticallabel->setText(qstring("θc = " + format(*v.critical, "0.0") + "°"));
        shade->upperSeries()->replace({QPointF(*v.critical, high), QPointF(90, high)});
        shade->lowerSeries()->replace({QPointF(*v.critical, low), QPointF(90, low)});
    }
    // The cursor is an upright at the reading's θ₁.
    upright(cursor, reading.theta1);
    placelabels();
}

void Window::placelabels() {
    const QRectF plot = chart->plotArea();
    const double gap = 3;
    // Above the frame, clear of every curve: θB to the left of its line, θc to
    // the right of its own, so that the two never meet however close they are.
    const auto put = [&](QGraphicsSimpleTextItem& label, const QLineSeries& line, bool left) {
        // No points yet, as before the first drawing: the label keeps its place.
        if (line.count() == 0) return;
        // Every series shares the same axes, so lines.at(0) maps both markers' x.
        const double x = chart->mapToPosition(line.at(0), lines.at(0)).x();
        const QRectF box = label.boundingRect();
        const double from = left ? x - box.width() : x;
        // Kept within the chart's width; the max with 0 keeps the clamp's upper bound from falling
        // below its lower one when the label is wider than the chart.
        label.setPos(std::clamp(from, 0.0, std::max(0.0, chart->size().width() - box.width())),
                     plot.top() - box.height() - gap);
    };
    put(*brewsterlabel, *brewsterline, true);
    put(*criticallabel, *criticalline, false);
}

QString Window::title() const {
    // The title gives the ratio to two decimals, θ₁ to one and the mode's caption, translated; it
    // heads both saved and copied pictures.
    const double n = optics::exactratio(reading.n1overn2);
    return qstring("Fresnel · n₂/n₁ = " + format(n, "0.00") +
                   " · θ₁ = " + format(reading.theta1, "0.0") + "° · ") +
           translated(textof(mode, n).caption);
}

QSizeF Window::picturesize() const {
    // A band 1.6 title lines tall, rounded up, above the graph: a 20-pixel line gives 32.
    const double band = std::ceil(QFontMetricsF(titlefont(xaxis->titleFont())).height() * 1.6);
    return QSizeF(view->size()) + QSizeF(0, band);
}

void Window::render(QPainter& painter) const {
    const QSizeF size = picturesize();
    // The same band that picturesize added, found back from the total height.
    const double band = size.height() - view->height();
    painter.setFont(titlefont(xaxis->titleFont()));
    painter.setPen(Qt::black);
    painter.drawText(QRectF(0, 0, size.width(), band), Qt::AlignCenter, title());
    // The scene is drawn below the band at the view's size.
    view->scene()->render(&painter, QRectF(QPointF(0, band), view->size()), view->sceneRect());
}

QImage Window::picture(double scale) const {
    // The scale multiplies the pixel count while the painter's matching scale lets render work in
    // view units: copy passes the screen's device pixel ratio, the PNG save 2.
    QImage image((picturesize() * scale).toSize(), QImage::Format_ARGB32_Premultiplied);
    // The title band has no background of its own, so the image is filled white first.
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(scale, scale);
    render(painter);
    return image;
}

QList<QStringList> Window::tablerows() const {
    // Rows of text: the headings first, with FRESNEL in the corner, then one row per table row led
    // by its heading, giving 4 rows of 6 entries.
    QStringList heading{QStringLiteral("FRESNEL")};
    for (int c = 0; c < table->columnCount(); ++c)
        heading << table->horizontalHeaderItem(c)->text();
    QList<QStringList> rows{heading};
    for (int r = 0; r < table->rowCount(); ++r) {
        QStringList row{table->verticalHeaderItem(r)->text()};
        for (int c = 0; c < table->columnCount(); ++c) {
            const QTableWidgetItem* cell = table->item(r, c);
            row << (cell != nullptr ? cell->text() : QString());
        }
        rows << row;
    }
    return rows;
}

void Window::copy() const {
    // Scaled by the device pixel ratio, so the copy is as sharp as the screen.
    QGuiApplication::clipboard()->setImage(picture(devicePixelRatioF()));
}

bool Window::save(const QString& path, Picture kind) {
    // writewhole's result is empty on success and otherwise holds a message, which is shown below.
    const auto failure = platform::writewhole(path, [&](QIODevice& file) {
        // PNG at twice the view's size.
        if (kind == Picture::png) return platform::writeimage(file, picture(2), "PNG");
        QSvgGenerator svg;
        svg.setOutputDevice(&file);
        svg.setSize(picturesize().toSize());
        // Size and view box both in view units, so the drawing fills the SVG exactly.
        svg.setViewBox(QRect(QPoint(0, 0), picturesize().toSize()));
        // As large on paper as on the screen.
        svg.setResolution(view->logicalDpiX());
        svg.setTitle(title());
        svg.setDescription(tr("Συντελεστές Fresnel ως προς τη γωνία πρόσπτωσης"));
        QPainter painter;
        // A painter that cannot start, or ends badly, counts as a failed write.
        if (!painter.begin(&svg)) return false;
        render(painter);
        return painter.end();
    });
    if (failure) {
        tell(tr("Το γράφημα δεν αποθηκεύτηκε στο %1: %2.\n"
                "Αν υπήρχε ήδη αρχείο με αυτό το όνομα, έμεινε όπως ήταν.")
                 .arg(QDir::toNativeSeparators(path), *failure));
    }
    // True when written; a failure has already been reported in a message box.
    return !failure;
}

void Window::asktosave(Picture kind) {
    const bool svg = kind == Picture::svg;
    const QString suffix = svg ? "svg" : "png";
    // One dialog, made once: every new file dialog keeps some of its memory
    // after it closes.
    if (savedialog == nullptr) savedialog = new QFileDialog(this);
    QFileDialog& dialog = *savedialog;
    dialog.setWindowTitle(svg ? tr("Αποθήκευση του γραφήματος ως SVG")
                              : tr("Αποθήκευση του γραφήματος ως PNG"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setNameFilter(svg ? "SVG (*.svg)" : "PNG (*.png)");
    dialog.setDefaultSuffix(suffix);
    dialog.setDirectory(platform::startfolder());
    dialog.selectFile("fresnel." + suffix);
    platform::beside(dialog, *this);
    // Cancelling, or accepting with no file, saves nothing.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return;
    QString path = dialog.selectedFiles().constFirst();
    // The name tells what the file holds.
    if (QFileInfo(path).suffix().compare(suffix, Qt::CaseInsensitive) != 0) path += "." + suffix;
    platform::remember(path);
    save(path, kind);
}

void Window::tell(const QString& message) {
    // Opened without blocking and deleted on closing, so save returns at once.
    auto* box =
        new QMessageBox(QMessageBox::Warning, windowTitle(), message, QMessageBox::Ok, this);
    box->setObjectName("savefailed");
    box->setAttribute(Qt::WA_DeleteOnClose);
    platform::beside(*box, *this);
    box->open();
}

void Window::setfullscreen(bool on) {
    // Asking for the form already in use does nothing.
    if (on == large) return;
    large = on;
    if (on) {
        // The larger text is set before showing full screen, so the first layout already has it.
        settextsize();
        showFullScreen();
        // Without a window manager nobody else would make it fill the screen.
        setGeometry(screen()->geometry());
        raise();
    } else {
        showNormal();
        // Smaller text first, so that the window fits its place again.
        settextsize();
        // Activating the layout now recomputes sizes for the smaller text before the placer
        // restores the saved frame.
        if (QLayout* box = layout()) box->activate();
        placer.restore(*this);
    }
}

void Window::settextsize() {
    // A 13-pixel normal font on a 1080-line screen gives 24 pixels in the large form and a scale
    // of 24 / 13 ≈ 1.85; a normal font of 24 or more keeps a scale of 1, as does the normal form.
    const int normal = QFontInfo(windowfont).pixelSize();
    const int pixels = large ? std::max(normal, projectorpixels(*screen())) : normal;
    const double scale = static_cast<double>(pixels) / normal;
    setFont(large ? withpixels(windowfont, pixels) : windowfont);
    // Row height and the read-outs' spacing follow the new font.
    table->verticalHeader()->setDefaultSectionSize(QFontMetrics(font()).height() + 4);
    angles->setSpacing(QFontMetrics(font()).averageCharWidth() * 3);

    const QFont text = large ? withpixels(chartfont, pixels) : chartfont;
    for (QValueAxis* axis : {xaxis, yaxis}) {
        axis->setLabelsFont(text);
        axis->setTitleFont(text);
    }
    chart->legend()->setFont(text);
    for (QGraphicsSimpleTextItem* label : {brewsterlabel, criticallabel}) {
        label->setFont(text);
    }
    // Room above the frame for the names of θB and θc.
    const int top = QFontMetrics(text).height() + 6;
    chart->setMargins(QMargins(0, top, 0, 0));
    for (std::size_t i = 0; i < lines.size(); ++i) {
        // Even indices are s and odd ones p, by the order rs, rp, ts, tp.
        const bool s = i % 2 == 0;
        const double width = s ? swidth : pwidth;
        QPen pen(s ? scolour : pcolour);
        pen.setWidthF(scale * width);
        // Indices 2 and 3 are ts and tp. Qt counts dash lengths in pen widths: at width 2, 5 / 2
        // gives 5 pixels; at 3.6, 5 / 3.6 gives 5 too, both times the scale.
        if (i >= 2) {
            // Short dashes, which show in the legend's stretch of line too; in
            // units of the pen's width, so p's and s's are as long. Square ends
            // would fill the gaps of the wider pen.
            pen.setDashPattern({5 / width, 4 / width});
            pen.setCapStyle(Qt::FlatCap);
        }
        lines.at(i)->setPen(pen);
    }
    // The uprights and the cursor are one pixel wide times the scale.
    for (QLineSeries* marker : {brewsterline, criticalline}) {
        QPen pen = marker->pen();
        pen.setWidthF(scale);
        marker->setPen(pen);
    }
    QPen pen = cursor->pen();
    pen.setWidthF(scale);
    cursor->setPen(pen);
}

void Window::keyPressEvent(QKeyEvent* event) {
    // Keys no control in the window takes: F11 in and out of the large form,
    // Escape out of it.
    if (event->key() == Qt::Key_F11 || (event->key() == Qt::Key_Escape && large)) {
        // F11 toggles the form; Escape only leaves it. F11 while large passes false, back to the
        // normal form.
        setfullscreen(event->key() == Qt::Key_F11 && !large);
        return;
    }
    QWidget::keyPressEvent(event);
}

bool Window::event(QEvent* event) {
    const bool handled = QWidget::event(event);
    // The whole screen is no frame to keep.
    if (!large) placer.follow(*this, *event);
    return handled;
}

void Window::closeEvent(QCloseEvent* event) {
    // Accepting lets the window close; closed then tells the owner, and Feature's callback unticks
    // its box.
    event->accept();
    closed();
}

}  // namespace fresnel
