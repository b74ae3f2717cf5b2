#pragma once

#include <QFont>
#include <QImage>
#include <QStringList>
#include <QWidget>
#include <array>
#include <functional>
#include <string>

#include "fresnel/curves.h"
#include "fresnel/reading.h"
#include "optics/fresnel.h"
#include "platform/qt/qtcommon.h"

class QAreaSeries;
class QBoxLayout;
class QButtonGroup;
class QChart;
class QChartView;
class QFileDialog;
class QGraphicsSimpleTextItem;
class QLabel;
class QLineSeries;
class QPainter;
class QTableWidget;
class QValueAxis;

namespace fresnel {

enum class Picture { svg, png };

// The FRESNEL window: the table for one angle and ratio, and the curves of
// the coefficients against the angle. Made with its contents, hidden.
class Window final : public QWidget {
    Q_OBJECT

public:
    // place is the outer frame; closed runs when the user closes the window.
    Window(std::string decimalmark, const platform::TwipScale& twips, const platform::Twips& place,
           std::function<void()> closed);

    void setreading(const Reading& reading);
    void setmode(Mode mode);
    // Writes the graph, all or nothing; on failure says why in a message box
    // that does not wait, and returns false.
    bool save(const QString& path, Picture kind);
    // The graph under its title, as copied and saved as PNG.
    QImage picture(double scale) const;
    // Ratio, angle and graph mode, as the saved and copied graph is headed.
    QString title() const;
    // The table as text, heading first, as printed.
    QList<QStringList> tablerows() const;
    // The large form for a projector, the whole screen with large text; and
    // back to the window.
    void setfullscreen(bool on);
    bool fullscreen() const { return large; }

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void maketable();
    void makegraph();
    void filltable(const optics::FresnelValues& v);
    void drawcurves();
    void namecurves();
    void retranslate();
    void placemarkers();
    void placelabels();
    void settextsize();
    QSizeF picturesize() const;
    void render(QPainter& painter) const;
    void copy() const;
    void asktosave(Picture kind);
    void tell(const QString& message);
    std::string format(double x, const char* pattern) const;

    std::string decimalmark;
    platform::FramePlacer placer;
    std::function<void()> closed;
    Reading reading;
    Mode mode = Mode::amplitude;
    int drawnratio = 0;  // the curves' ratio; 0 before they are first drawn
    bool large = false;
    QFont windowfont;  // of the window form
    QFont chartfont;

    QBoxLayout* angles = nullptr;  // the line of angles at the top
    QLabel* ratio = nullptr;
    QLabel* theta1 = nullptr;
    QLabel* theta2 = nullptr;
    QLabel* brewster = nullptr;
    QLabel* critical = nullptr;
    QLabel* graphcaption = nullptr;
    QTableWidget* table = nullptr;
    QButtonGroup* modes = nullptr;
    QChart* chart = nullptr;
    QChartView* view = nullptr;
    QValueAxis* xaxis = nullptr;
    QValueAxis* yaxis = nullptr;
    std::array<QLineSeries*, 4> lines{};
    QLineSeries* brewsterline = nullptr;
    QLineSeries* criticalline = nullptr;
    QLineSeries* cursor = nullptr;
    QAreaSeries* shade = nullptr;  // the range of total reflection
    QGraphicsSimpleTextItem* brewsterlabel = nullptr;
    QGraphicsSimpleTextItem* criticallabel = nullptr;
    QFileDialog* savedialog = nullptr;  // made when first needed
};

}  // namespace fresnel
