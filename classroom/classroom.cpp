/*
 * Adds classroom controls and commands to the program's two Qt windows and keeps them in step with
 * the simulation. loaded() must run first: it finds the drawing and controls windows, lays the
 * Marks overlay on the canvas, adds a checkbox for the normal and angles, a pace bar, a list of
 * media pairs and a swap button, puts copy, save, print, full-screen and help commands on the
 * canvas's context menu, and registers retranslate for language changes. After that, changed()
 * takes each program event's snapshot and updates the marks, the canvas's accessible description,
 * the selected media pair and the projector's readouts. When the optional hooks are set, they
 * replace the file dialog, the warning box, the print dialog and the printed table.
 */
#include "classroom/classroom.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QLocale>
#include <QMessageBox>
#include <QPainter>
#include <QPointer>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QScrollBar>
#include <QShortcut>
#include <algorithm>
#include <vector>

#include "classroom/help.h"
#include "classroom/marks.h"
#include "classroom/overlay.h"
#include "classroom/pace.h"
#include "classroom/picture.h"
#include "classroom/projector.h"
#include "classroom/words.h"
#include "optics/media.h"
#include "platform/format.h"
#include "platform/qt/qtaccess.h"
#include "platform/qt/qtcommon.h"
#include "platform/qt/qtdialogs.h"
#include "platform/words.h"

namespace classroom {

namespace {

using platform::Identity;
using platform::Twips;

// Each Said gives a control's translation context and object name, then a short translatable name
// and a longer description, which identity() applies to the control.
constexpr Said kathetossaid{
    "classroom::Classroom", "kathetos",
    platform::translatable("classroom::Classroom", "Δείξε κάθετη και γωνίες"),
    platform::translatable("classroom::Classroom",
                           "Όταν είναι επιλεγμένο, η εικόνα δείχνει την κάθετη στη διαχωριστική "
                           "επιφάνεια και τις γωνίες πρόσπτωσης, διάθλασης και ανάκλασης")};
constexpr Said kathetoscaptionsaid{
    "classroom::Classroom", "kathetoscaption",
    platform::translatable("classroom::Classroom", "Δείξε κάθετη και γωνίες"),
    platform::translatable("classroom::Classroom", "Λεζάντα του πλαισίου επιλογής")};
constexpr Said taxytitacaptionsaid{
    "classroom::Classroom", "taxytitacaption",
    platform::translatable("classroom::Classroom", "Ταχύτητα"),
    platform::translatable("classroom::Classroom", "Λεζάντα της μπάρας της ταχύτητας")};
constexpr Said taxytitasaid{
    "classroom::Classroom", "taxytita",
    platform::translatable("classroom::Classroom", "Ταχύτητα της κίνησης"),
    platform::translatable("classroom::Classroom",
                           "Ρυθμίζει πόσο συχνά προχωρά η κίνηση, από ένα βήμα το δευτερόλεπτο "
                           "έως την κανονική ταχύτητα")};
constexpr Said ylikacaptionsaid{
    "classroom::Classroom", "ylikacaption", platform::translatable("classroom::Classroom", "Υλικά"),
    platform::translatable("classroom::Classroom", "Λεζάντα της λίστας των υλικών")};
constexpr Said ylikasaid{
    "classroom::Classroom", "ylika",
    platform::translatable("classroom::Classroom", "Υλικά, πάνω → κάτω"),
    platform::translatable("classroom::Classroom",
                           "Ζεύγη συνηθισμένων υλικών· η επιλογή ρυθμίζει το λόγο n2/n1")};
constexpr Said deiktessaid{
    "classroom::Classroom", "deiktes",
    platform::translatable("classroom::Classroom", "Δείκτες διάθλασης"),
    platform::translatable("classroom::Classroom", "Οι δείκτες διάθλασης των υλικών της λίστας")};
constexpr Said antistrofisaid{
    "classroom::Classroom", "antistrofi",
    platform::translatable("classroom::Classroom", "Αντιστροφή μέσων"),
    platform::translatable(
        "classroom::Classroom",
        "Ανταλλάσσει το πάνω και το κάτω μέσο: ο λόγος n2/n1 γίνεται 1/(n2/n1)")};

// Translates a medium's name in the "optics" context.
QString medium(const optics::Medium& m) {
    return QCoreApplication::translate("optics", std::string(m.name).c_str());
}

// Builds "upper → lower (ratio)" from a value in hundredths: 133 becomes 1.33, written with the
// given decimal mark, so a mark of "," gives "1,33".
QString pairtext(const optics::MediaPair& pair, int value, const std::string& mark) {
    return medium(pair.upper) + QStringLiteral(" → ") + medium(pair.lower) + QStringLiteral(" (") +
           platform::qstring(platform::Format(value / 100.0, "0.00", mark)) + QStringLiteral(")");
}

}  // namespace

// Widget pointers are raw and belong to their Qt parents; canvas, help and savedialog are
// QPointers, so they read as null once those widgets are deleted.
struct Classroom::Parts {
    platform::QtDrawingWindow* rixo = nullptr;
    platform::QtFormWindow* rixotext = nullptr;
    QPointer<platform::Canvas> canvas;
    // Replaced in loaded() by the program's pace; the pace bar passes it to paceinterval as the
    // fastest interval.
    int fastestms = 16;
    QCheckBox* kathetos = nullptr;
    QLabel* kathetoscaption = nullptr;
    QLabel* taxytitacaption = nullptr;
    QLabel* ylikacaption = nullptr;
    QLabel* deiktes = nullptr;
    QScrollBar* taxytita = nullptr;
    QComboBox* ylika = nullptr;
    QPushButton* antistrofi = nullptr;
    QAction* provoli = nullptr;
    std::unique_ptr<Marks> marks;
    Projector* projector = nullptr;
    QPointer<HelpWindow> help;
    QPointer<QFileDialog> savedialog;
    // Both stay empty until loaded() builds swap and changed() records the first drawing.
    std::optional<optics::MediaSwap> swap;
    std::optional<Drawn> drawn;
    rays::Readouts readouts;
    float worldwidth = 0;
    float worldheight = 0;
    Chooser chooser;
    Complaint complaint;
    PrintSetup printsetup;
    PrintedTable printedtable;
    std::vector<MarksWatcher> markswatchers;
    std::vector<std::function<void()>> languagewatchers;
};

Classroom::Classroom(platform::QtToolkit& toolkit, app::Program& program)
    : toolkit(toolkit), program(program), parts(std::make_unique<Parts>()) {}

// The overlay is removed only while the canvas still exists; the QPointer has already gone null if
// it was destroyed first.
Classroom::~Classroom() {
    if (parts->canvas != nullptr) parts->canvas->removeoverlay(parts->marks.get());
}

void Classroom::setchooser(Chooser chooser) {
    parts->chooser = std::move(chooser);
}

void Classroom::setcomplaint(Complaint complaint) {
    parts->complaint = std::move(complaint);
}

void Classroom::setprintsetup(PrintSetup setup) {
    parts->printsetup = std::move(setup);
}

void Classroom::setprintedtable(PrintedTable table) {
    parts->printedtable = std::move(table);
}

void Classroom::watchmarks(MarksWatcher watcher) {
    parts->markswatchers.push_back(std::move(watcher));
}

void Classroom::watchlanguage(std::function<void()> watcher) {
    parts->languagewatchers.push_back(std::move(watcher));
}

// The order matters: Marks needs the canvas, addcontrols needs swap, the canvas and the controls
// window, and details runs last so its scroll-bar loop and minimum size take in the new controls.
void Classroom::loaded() {
    Parts& p = *parts;
    p.rixo = toolkit.qtwindow(program.drawingwindow());
    p.rixotext = toolkit.qtwindow(program.controlswindow());
    if (p.rixo == nullptr || p.rixotext == nullptr)
        qFatal("classroom: the two windows are not Qt windows of this toolkit");
    p.canvas = &p.rixo->canvas();
    p.fastestms = program.pace();
    p.swap.emplace(app::Program::ratiorange.min, app::Program::ratiorange.max);
    p.marks = std::make_unique<Marks>(*p.canvas);
    p.canvas->addoverlay(p.marks.get());
    addcontrols();
    addcommands();
    details();
    retranslated(*p.rixotext, [this] { retranslate(); });
}

// Controls are stacked downward from the form's bottom, in the form's own units, each row adding
// its height and a gap. With b as the bottom: checkbox at b+240, speed caption at b+735, speed bar
// at b+990, media caption at b+1605, list at b+1860, indices at b+2295, swap button at b+2910.
void Classroom::addcontrols() {
    Parts& p = *parts;
    platform::QtFormWindow& form = *p.rixotext;
    float y = form.bottom() + 240;

    p.kathetos = new QCheckBox(&form);
    form.addcontrol(*p.kathetos, identity(kathetossaid), {840, y, 255, 255});
    p.kathetoscaption = &platform::plainlabel(form, QString());
    form.addcontrol(*p.kathetoscaption, identity(kathetoscaptionsaid), {1200, y, 2895, 255});
    // Redraws the marks for the new state, then tells each watcher, in the order they were added.
    QObject::connect(p.kathetos, &QCheckBox::toggled, p.kathetos, [this](bool shown) {
        showmarks();
        for (const MarksWatcher& watcher : parts->markswatchers) watcher(shown);
    });
    y += 255 + 240;

    p.taxytitacaption = &platform::plainlabel(form, QString());
    form.addcontrol(*p.taxytitacaption, identity(taxytitacaptionsaid), {720, y, 2415, 255});
    y += 255;
    p.taxytita = new QScrollBar(Qt::Horizontal, &form);
    p.taxytita->setRange(slowestlevel, fastestlevel);
    // The value is set before the valueChanged connection below, so this initial value does not
    // call setpace.
    p.taxytita->setValue(fastestlevel);
    p.taxytita->setPageStep(3);
    p.taxytita->setSingleStep(1);
    p.taxytita->setFocusPolicy(Qt::StrongFocus);
    p.taxytita->setInvertedControls(false);
    form.addcontrol(*p.taxytita, identity(taxytitasaid), {720, y, 1695, 375});
    QObject::connect(p.taxytita, &QScrollBar::valueChanged, p.taxytita,
                     [this](int level) { program.setpace(paceinterval(level, parts->fastestms)); });
    y += 375 + 240;

    p.ylikacaption = &platform::plainlabel(form, QString());
    form.addcontrol(*p.ylikacaption, identity(ylikacaptionsaid), {720, y, 2415, 255});
    y += 255;
    p.ylika = new QComboBox(&form);
    // Item 0 is blank, for a ratio that matches no pair; item i stands for pair i-1. All texts are
    // filled in by retranslate.
    p.ylika->addItem(QString());
    for (std::size_t i = 0; i < optics::mediapairs().size(); ++i) p.ylika->addItem(QString());
    form.addcontrol(*p.ylika, identity(ylikasaid), {720, y, 3015, 375});
    const int lowest = app::Program::ratiorange.min;
    const int highest = app::Program::ratiorange.max;
    // Choosing the blank item leaves the ratio alone; either way the list is then set again to the
    // pair the program's actual ratio matches.
    QObject::connect(p.ylika, &QComboBox::activated, p.ylika, [this, lowest, highest](int index) {
        if (index > 0) {
            const auto& pair = optics::mediapairs()[static_cast<std::size_t>(index - 1)];
            program.setratio(optics::ratiovalue(pair, lowest, highest));
        }
        showmedia(program.ratio());
    });
    y += 375 + 60;

    p.deiktes = &platform::plainlabel(form, QString());
    form.addcontrol(*p.deiktes, identity(deiktessaid), {720, y, 3255, 435});
    y += 435 + 180;

    p.antistrofi = new QPushButton(&form);
    form.addcontrol(*p.antistrofi, identity(antistrofisaid), {720, y, 2415, 375});
    // Sets the ratio to the swap's value for the current ratio, passed through program.setratio.
    QObject::connect(p.antistrofi, &QPushButton::clicked, p.antistrofi,
                     [this] { program.setratio(parts->swap->swapped(program.ratio())); });
    // Selects the pair that matches the starting ratio.
    showmedia(program.ratio());
}

// Needs both addcontrols and addcommands to have run, since it dereferences every control and
// looks up the canvas's actions.
void Classroom::retranslate() {
    Parts& p = *parts;
    const std::string mark = toolkit.decimalmark();
    setidentity(*p.kathetos, identity(kathetossaid));
    setidentity(*p.kathetoscaption, identity(kathetoscaptionsaid));
    p.kathetoscaption->setText(tr("ΔΕΙΞΕ ΚΑΘΕΤΗ ΚΑΙ ΓΩΝΙΕΣ"));
    setidentity(*p.taxytitacaption, identity(taxytitacaptionsaid));
    p.taxytitacaption->setText(tr("ΤΑΧΥΤΗΤΑ"));
    setidentity(*p.taxytita, identity(taxytitasaid));
    setidentity(*p.ylikacaption, identity(ylikacaptionsaid));
    p.ylikacaption->setText(tr("ΥΛΙΚΑ"));
    setidentity(*p.ylika, identity(ylikasaid));
    const int lowest = app::Program::ratiorange.min;
    const int highest = app::Program::ratiorange.max;
    // Starts at 1 to skip the blank item, in the same order that addcontrols added the pairs.
    int item = 1;
    for (const optics::MediaPair& pair : optics::mediapairs()) {
        p.ylika->setItemText(item++,
                             pairtext(pair, optics::ratiovalue(pair, lowest, highest), mark));
    }
    const auto index = [&](const optics::Medium& m) {
        return medium(m) + QLatin1Char(' ') +
               platform::qstring(platform::Format(m.index, "0.00", mark));
    };
    setidentity(*p.deiktes, identity(deiktessaid));
    p.deiktes->setText(tr("Δείκτες διάθλασης: ") + index(optics::air) + QStringLiteral(" · ") +
                       index(optics::water) + QStringLiteral(" · ") + index(optics::glass) +
                       QStringLiteral(" · ") + index(optics::diamond));
    setidentity(*p.antistrofi, identity(antistrofisaid));
    p.antistrofi->setText(tr("ΑΝΤΙΣΤΡΟΦΗ ΜΕΣΩΝ"));

    // Looks an action up by object name on the canvas; a name with no action is skipped.
    const auto command = [&](const char* name, const QString& text) {
        if (auto* action = p.canvas->findChild<QAction*>(QLatin1String(name)))
            action->setText(text);
    };
    // The copy action carries no shortcut of its own, so the Copy key is written after a tab, in
    // the platform's native text.
    command("antigrafi", tr("ΑΝΤΙΓΡΑΦΗ") + QLatin1Char('\t') +
                             QKeySequence(QKeySequence::Copy).toString(QKeySequence::NativeText));
    command("apothikefsi", tr("ΑΠΟΘΗΚΕΥΣΗ ΕΙΚΟΝΑΣ…"));
    command("ektyposi", tr("ΕΚΤΥΠΩΣΗ…"));
    command("provoli", tr("ΟΛΗ Η ΟΘΟΝΗ"));
    command("voitheia", tr("ΒΟΗΘΕΙΑ"));
    p.canvas->setAccessibleName(tr("Εικόνα των κυμάτων"));
    // Left unchanged until something has been drawn; changed() sets it from then on.
    if (p.drawn)
        p.canvas->setAccessibleDescription(
            QString::fromStdString(description(*p.drawn, mark, translated)));
    // An existing save dialog gets its title and file kinds in the new language.
    if (p.savedialog != nullptr) namesavedialog(*p.savedialog);
    projectorreadouts();
    // Watchers run last, after all of this class's own texts have changed.
    for (const auto& watcher : p.languagewatchers) watcher();
}

// With ActionsContextMenu the canvas's actions form its right-click menu in the order they are
// added, with a separator before the full-screen entry.
void Classroom::addcommands() {
    Parts& p = *parts;
    platform::Canvas& canvas = *p.canvas;
    canvas.setContextMenuPolicy(Qt::ActionsContextMenu);
    const auto command = [&](const char* name, const QString& text, const QKeySequence& keys,
                             auto run) {
        auto* action = new QAction(text, &canvas);
        action->setObjectName(QLatin1String(name));
        action->setShortcut(keys);
        canvas.addAction(action);
        QObject::connect(action, &QAction::triggered, action, run);
        return action;
    };
    // Ctrl+C is the window's own shortcut already: shown here, not bound twice.
    command("antigrafi", {}, {}, [this] { parts->rixo->copypicture(); });
    command("apothikefsi", {}, QKeySequence::Save, [this] { savepicture(); });
    command("ektyposi", {}, QKeySequence::Print, [this] { printpicture(); });
    auto* line = new QAction(&canvas);
    line->setSeparator(true);
    canvas.addAction(line);
    p.provoli =
        command("provoli", {}, QKeySequence(Qt::Key_F11), [this] { parts->projector->toggle(); });
    p.provoli->setCheckable(true);
    command("voitheia", {}, QKeySequence(Qt::Key_F1), [this] { help(); });

    // QAction shortcuts act by default only in their own window, so F11 and F1 are bound again on
    // the controls window.
    auto* f11 = new QShortcut(QKeySequence(Qt::Key_F11), p.rixotext);
    QObject::connect(f11, &QShortcut::activated, f11, [this] { parts->projector->toggle(); });
    auto* f1 = new QShortcut(QKeySequence(Qt::Key_F1), p.rixotext);
    QObject::connect(f1, &QShortcut::activated, f1, [this] { help(); });

    // Keeps the full-screen entry's check mark in step with the projector and refreshes the
    // readouts on each change. Before this line, projectorreadouts returns early.
    p.projector = new Projector(*p.rixo, program, [this] {
        parts->provoli->setChecked(parts->projector->on());
        projectorreadouts();
    });
}

// Every scroll bar on the controls page gets the focus style; the ratio's bar is recognised only
// by its range equalling ratiorange.
void Classroom::details() {
    Parts& p = *parts;
    for (QScrollBar* bar : p.rixotext->page().findChildren<QScrollBar*>()) {
        bar->setStyle(&platform::focusmark());
        // The ratio's bar holds n2/n1 in hundredths: a screen reader says n2/n1.
        const auto ratio = app::Program::ratiorange;
        if (bar->minimum() == ratio.min && bar->maximum() == ratio.max)
            platform::announcescaled(*bar, 100);
    }

    // Room for every control, never more than the place the window was given:
    // beyond that the controls scroll.
    p.rixotext->setMinimumSize(p.rixotext->page().minimumSize().boundedTo(p.rixotext->size()));

    platform::announceas(*p.rixotext, QAccessible::Window);
    platform::announceas(*p.canvas, QAccessible::Graphic);
}

// Ignored until loaded() has made the marks. The readouts are stored even when the step is
// skipped, but the projector's readouts are then left as they were.
void Classroom::changed(app::Event event, const app::Snapshot& snapshot) {
    Parts& p = *parts;
    if (p.marks == nullptr) return;
    p.readouts = snapshot.readouts;
    const Drawn drawn = drawnby(event, snapshot);
    // A step changes no control, and most draw at the angles of the one before.
    if (event == app::Event::step && p.drawn == drawn) return;
    p.drawn = drawn;
    p.worldwidth = snapshot.state.worldwidth;
    p.worldheight = snapshot.state.worldheight;
    showmarks();
    const QString text =
        QString::fromStdString(description(*p.drawn, toolkit.decimalmark(), translated));
    // Set only when the text differs.
    if (p.canvas->accessibleDescription() != text) p.canvas->setAccessibleDescription(text);
    // The swap sees the new ratio before the list selection follows it.
    p.swap->seen(snapshot.n1overn2);
    showmedia(snapshot.n1overn2);
    projectorreadouts();
}

// Passes the drawing only when the checkbox is ticked and something has been drawn, otherwise
// nullopt.
void Classroom::showmarks() {
    Parts& p = *parts;
    const bool shown = marksshown() && p.drawn.has_value();
    p.marks->setdrawn(shown ? p.drawn : std::nullopt, p.worldwidth, p.worldheight,
                      toolkit.decimalmark());
}

// A ratio that matches pair k selects item k+1; one that matches no pair selects the blank item 0.
// The index is set only when it differs, and setting it from code does not emit activated.
void Classroom::showmedia(int n1overn2) {
    Parts& p = *parts;
    const auto pair =
        optics::pairfor(n1overn2, app::Program::ratiorange.min, app::Program::ratiorange.max);
    const int index = pair ? static_cast<int>(*pair) + 1 : 0;
    if (p.ylika->currentIndex() != index) p.ylika->setCurrentIndex(index);
}

// Does nothing until addcommands has built the projector; with the projector off it passes an
// empty list.
void Classroom::projectorreadouts() {
    Parts& p = *parts;
    if (p.projector == nullptr) return;
    p.marks->setreadouts(p.projector->on() ? readouts() : QStringList());
}

// For example, an incidence of 30 gives "30°" and a ratio of 1.5 gives "1.50". The critical-angle
// line is added only when the readouts hold one.
QStringList Classroom::readouts() const {
    const rays::Readouts& r = parts->readouts;
    const std::string mark = toolkit.decimalmark();
    // As the controls window shows them.
    const auto number = [&](double value, const char* pattern) {
        return platform::qstring(platform::Format(value, pattern, mark));
    };
    QStringList lines{
        tr("ΓΩΝΙΑ ΠΡΟΣΠΤΩΣΗΣ %1°").arg(number(r.incidence, "0")),
        QStringLiteral("n2/n1 = ") + number(r.ratio, "0.00"),
        tr("ΑΝΑΚΛΩΜΕΝΟ %1 %").arg(number(r.reflected, "0.00")),
        tr("ΔΙΑΘΛΩΜΕΝΟ %1 %").arg(number(r.refracted, "0.00")),
    };
    if (r.critical) lines << tr("ΚΡΙΣΙΜΗ ΓΩΝΙΑ %1°").arg(number(*r.critical, "0.00"));
    return lines;
}

const Marks& Classroom::marks() const {
    return *parts->marks;
}

// False until addcontrols has made the checkbox.
bool Classroom::marksshown() const {
    return parts->kathetos != nullptr && parts->kathetos->isChecked();
}

Projector& Classroom::projector() {
    return *parts->projector;
}

// A set complaint hook takes the message in place of the modal warning box.
void Classroom::complain(const QString& message) {
    if (parts->complaint) {
        parts->complaint(message);
        return;
    }
    QMessageBox box(QMessageBox::Warning, QStringLiteral("wavebend"), message, QMessageBox::Ok,
                    parts->rixo);
    platform::beside(box, *parts->rixo);
    box.exec();
}

// The painter function keeps a raw pointer to the canvas, so a Drawing must not be used after the
// canvas is gone.
Drawing Classroom::drawing() const {
    platform::Canvas* canvas = parts->canvas;
    return {QSizeF(canvas->size()), [canvas](QPainter& painter) { canvas->render(painter); }};
}

void Classroom::savepicture() {
    Parts& p = *parts;
    // Grabbed before the file dialog opens, so the file holds the picture as it was when the
    // command ran.
    const QImage picture = p.canvas->grab().toImage();
    const QString suggested =
        QDir(platform::startfolder()).filePath(picturename(QDateTime::currentDateTime()));
    QString path = p.chooser ? p.chooser(suggested) : choosefile(suggested);
    // An empty path means the choice was cancelled.
    if (path.isEmpty()) return;
    path = withsuffix(path);
    platform::remember(path);
    // A failure comes back as a reason, shown with the path in native separators.
    if (const auto failure = classroom::savepicture(path, picture, drawing())) {
        complain(tr("Η εικόνα δεν αποθηκεύτηκε στο %1: %2.\n"
                    "Αν υπήρχε ήδη αρχείο με αυτό το όνομα, έμεινε όπως ήταν.")
                     .arg(QDir::toNativeSeparators(path), *failure));
    }
}

// The index of the selected kind in the current list is clamped to 0 when it is not found, so a
// dialog with no kinds yet starts on PNG.
void Classroom::namesavedialog(QFileDialog& dialog) {
    dialog.setWindowTitle(tr("ΑΠΟΘΗΚΕΥΣΗ ΕΙΚΟΝΑΣ"));
    // The kind chosen stays chosen in the other language.
    const qsizetype kind =
        std::max<qsizetype>(0, dialog.nameFilters().indexOf(dialog.selectedNameFilter()));
    // This order is the one the suffix handler in choosefile and the default "png" rely on.
    const QStringList kinds{tr("Εικόνα PNG (*.png)"), tr("Εικόνα JPEG (*.jpg *.jpeg)"),
                            tr("Σχέδιο SVG (*.svg)")};
    dialog.setNameFilters(kinds);
    dialog.selectNameFilter(kinds.at(kind));
}

// Returns an empty string when the dialog is cancelled or gives back no file.
QString Classroom::choosefile(const QString& suggested) {
    Parts& p = *parts;
    // One dialog for the whole lesson: every new file dialog keeps some of
    // its memory after it closes.
    if (p.savedialog == nullptr) {
        auto* dialog = new QFileDialog(p.rixo);
        dialog->setAcceptMode(QFileDialog::AcceptSave);
        namesavedialog(*dialog);
        dialog->setDefaultSuffix(QStringLiteral("png"));
        // A name typed without a suffix takes the chosen kind's.
        QObject::connect(dialog, &QFileDialog::filterSelected, dialog,
                         [dialog](const QString& filter) {
                             // The suffix follows the chosen kind's pattern, falling back to png.
                             dialog->setDefaultSuffix(
                                 filter.contains(QLatin1String("*.jpg"))   ? QStringLiteral("jpg")
                                 : filter.contains(QLatin1String("*.svg")) ? QStringLiteral("svg")
                                                                           : QStringLiteral("png"));
                         });
        p.savedialog = dialog;
    }
    QFileDialog& dialog = *p.savedialog;
    dialog.selectFile(suggested);
    platform::beside(dialog, *p.rixo);
    if (dialog.exec() != QDialog::Accepted) return {};
    return dialog.selectedFiles().value(0);
}

void Classroom::printpicture() {
    Parts& p = *parts;
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(QStringLiteral("wavebend"));
    // A set print-setup hook stands in for the dialog, and a false return cancels printing.
    if (p.printsetup) {
        if (!p.printsetup(printer)) return;
    } else {
        QPrintDialog dialog(&printer, p.rixo);
        platform::beside(dialog, *p.rixo);
        if (dialog.exec() != QDialog::Accepted) return;
    }
    // Only PDF output has a file path to remember.
    if (printer.outputFormat() == QPrinter::PdfFormat) platform::remember(printer.outputFileName());
    // The printed text is the projector's readout lines plus the date and time in the short form
    // of the current locale.
    QStringList lines = readouts();
    lines << tr("Ημερομηνία: ") +
                 QLocale().toString(QDateTime::currentDateTime(), QLocale::ShortFormat);
    const auto failure = print(
        printer, {drawing(), lines, p.printedtable ? p.printedtable() : QList<QStringList>()});
    if (!failure) return;
    // A PDF failure names the file; any other failure gives only the reason.
    if (printer.outputFormat() == QPrinter::PdfFormat) {
        complain(tr("Το PDF δεν γράφτηκε στο %1: %2.\n"
                    "Αν υπήρχε ήδη αρχείο με αυτό το όνομα, έμεινε όπως ήταν.")
                     .arg(QDir::toNativeSeparators(printer.outputFileName()), *failure));
    } else {
        complain(tr("Η εκτύπωση δεν έγινε: %1.").arg(*failure));
    }
}

void Classroom::help() {
    Parts& p = *parts;
    // The help window is made once, as a child of the drawing window, and made again only if it
    // has been deleted.
    if (p.help == nullptr) p.help = new HelpWindow(p.rixo);
    p.help->open();
}

}  // namespace classroom
