/*
 * Wires the Huygens construction into the Qt windows. When the program reports it is loaded, it
 * adds an overlay figure to the drawing canvas, and a check box, caption, numbers label and
 * one-step button to the controls window. Each change the program reports, each toggle of the box
 * and each change of the lesson tools' marks goes through show(). show() builds a Scene from the
 * last picture and state, hands it to the figure, fills the numbers label and appends the
 * construction's description to the canvas's accessible description. Nothing exists before
 * loaded(), so retranslate, changed and show return early while drawing is null.
 */
#include "huygens/qt/feature.h"

#include <QAction>
#include <QCheckBox>
#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>
#include <QShortcut>
#include <cmath>

#include "classroom/words.h"
#include "huygens/words.h"
#include "platform/words.h"

namespace huygens {

namespace {

// Puts a newline between lines but none before the first or after the last; an empty vector gives
// an empty string.
QString joined(const std::vector<std::string>& lines) {
    QString text;
    for (const std::string& line : lines) {
        if (!text.isEmpty()) text += QLatin1Char('\n');
        text += QString::fromStdString(line);
    }
    return text;
}

// Each Said pairs an identity name with a translatable text and a translatable description; they
// reach the controls through classroom::identity, both when a control is added and again on each
// retranslate.
constexpr classroom::Said boxsaid{
    "huygens", "huygens", platform::translatable("huygens", "Δείξε την αρχή του Huygens"),
    platform::translatable(
        "huygens",
        "Όταν είναι επιλεγμένο, η εικόνα δείχνει την κατασκευή του Huygens: τα "
        "κυματίδια από τα σημεία της διαχωριστικής επιφάνειας και το νέο μέτωπο")};
constexpr classroom::Said captionsaid{
    "huygens", "huygenscaption", platform::translatable("huygens", "Δείξε την αρχή του Huygens"),
    platform::translatable("huygens", "Λεζάντα του πλαισίου επιλογής")};
constexpr classroom::Said numberssaid{
    "huygens", "huygensnumbers", platform::translatable("huygens", "Ταχύτητες και μήκη κύματος"),
    platform::translatable("huygens", "Ο λόγος των ταχυτήτων και των μηκών κύματος στα δύο μέσα")};
constexpr classroom::Said stepsaid{
    "huygens", "enabima", platform::translatable("huygens", "Ένα βήμα"),
    platform::translatable(
        "huygens", "Όταν η κίνηση είναι σταματημένη, την προχωρά ένα βήμα (πλήκτρο τελεία)")};

}  // namespace

// The marks and language callbacks can fire before loaded(), which is why show and retranslate
// check drawing first.
Feature::Feature(platform::QtToolkit& toolkit, app::Program& program, classroom::Classroom& tools)
    : toolkit(toolkit), program(program), tools(tools) {
    program.addobserver(*this);
    tools.watchmarks([this](bool) { show(); });
    tools.watchlanguage([this] { retranslate(); });
}

// canvas is a QPointer, so it is null if the canvas went first, and only a live canvas is asked to
// drop the overlay.
Feature::~Feature() {
    if (canvas != nullptr) canvas->removeoverlay(drawing.get());
}

void Feature::loaded() {
    platform::QtDrawingWindow* rixo = toolkit.qtwindow(program.drawingwindow());
    platform::QtFormWindow* form = toolkit.qtwindow(program.controlswindow());
    // Without both Qt windows the program stops through qFatal rather than run without the figure.
    if (rixo == nullptr || form == nullptr)
        qFatal("huygens: the two windows are not Qt windows of this toolkit");
    canvas = &rixo->canvas();
    // The figure is owned here; the destructor unregisters the overlay before the unique_ptr frees
    // it.
    drawing = std::make_unique<Figure>(*canvas);
    canvas->addoverlay(drawing.get());

    // Rows start 240 form units below the form's current bottom, and each row advances by its
    // height plus 120: box and caption, then the numbers label, then the button.
    float y = form->bottom() + 240;
    box = new QCheckBox(form);
    form->addcontrol(*box, classroom::identity(boxsaid), {840, y, 255, 255});
    caption = &platform::plainlabel(*form, QString());
    form->addcontrol(*caption, classroom::identity(captionsaid), {1200, y, 2895, 255});
    y += 255 + 120;
    numberlines = &platform::plainlabel(*form, QString());
    form->addcontrol(*numberlines, classroom::identity(numberssaid), {720, y, 3615, 735});
    // Stays hidden until show() finds the construction on.
    numberlines->hide();
    y += 735 + 120;

    // The same key in both windows; the period is where it is on a Greek keyboard too.
    const QKeySequence key(Qt::Key_Period);
    step = new QPushButton(form);
    form->addcontrol(*step, classroom::identity(stepsaid), {720, y, 2415, 375});
    QObject::connect(step, &QPushButton::clicked, step, [this] { this->program.onestep(); });
    // The action on the canvas and the QShortcut on the form let the period key step from either
    // window; button, action and shortcut all call program.onestep().
    command = new QAction(canvas);
    command->setObjectName(QStringLiteral("enabima"));
    command->setShortcut(key);
    canvas->addAction(command);
    QObject::connect(command, &QAction::triggered, command, [this] { this->program.onestep(); });
    auto* shortcut = new QShortcut(key, form);
    QObject::connect(shortcut, &QShortcut::activated, shortcut,
                     [this] { this->program.onestep(); });

    // Room for these controls too, never more than the place the window was given.
    const int margin = form->twipscale().pixels(120);
    // The minimum size grows to hold the button plus a 120-unit margin, then is bounded by the
    // current size, so the window is never forced larger than it is.
    const QSize needed(step->geometry().right() + 1 + margin,
                       step->geometry().bottom() + 1 + margin);
    form->setMinimumSize(form->minimumSize().expandedTo(needed).boundedTo(form->size()));
    QObject::connect(box, &QCheckBox::toggled, box, [this] { show(); });
    retranslate();
}

void Feature::retranslate() {
    if (drawing == nullptr) return;
    platform::setidentity(*box, classroom::identity(boxsaid));
    platform::setidentity(*caption, classroom::identity(captionsaid));
    // The caption's text is set apart from its identity, as the button's and action's are.
    caption->setText(QCoreApplication::translate("huygens", "ΔΕΙΞΕ ΤΗΝ ΑΡΧΗ ΤΟΥ HUYGENS"));
    platform::setidentity(*numberlines, classroom::identity(numberssaid));
    platform::setidentity(*step, classroom::identity(stepsaid));
    step->setText(QCoreApplication::translate("huygens", "ΕΝΑ ΒΗΜΑ"));
    command->setText(QCoreApplication::translate("huygens", "ΕΝΑ ΒΗΜΑ"));
    // The numbers and the description are composed anew, and the figure
    // draws its words again.
    added.clear();
    // The figure's no-tangent words are translated while it lays out, so it must drop its cached
    // image.
    drawing->relabel();
    show();
}

void Feature::changed(app::Event event, const app::Snapshot& snapshot) {
    if (drawing == nullptr) return;
    // Kept so show() can rebuild the scene when the box or marks change without a new snapshot.
    drawn = classroom::drawnby(event, snapshot);
    state = snapshot.state;
    n1overn2 = snapshot.n1overn2;
    show();
}

void Feature::show() {
    if (drawing == nullptr) return;
    // The construction needs the box checked and a picture; the rays' arrowheads need only the
    // marks shown and a ray diagram.
    const bool on = box->isChecked() && drawn.has_value();
    Scene scene{.decimalmark = toolkit.decimalmark()};
    scene.arrows = tools.marksshown();
    if (scene.arrows && drawn && drawn->diagram) {
        scene.rays = diagramarrows(state.worldwidth, state.worldheight, drawn->thetai,
                                   drawn->thetat, drawn->refractedrays, drawn->reflectedrays);
    }
    if (on) {
        scene.construction = construct(drawn->thetai, state);
        // A ray diagram shows the construction complete; otherwise growth maps the state's tick
        // into 0 to the duration.
        scene.t = drawn->diagram ? scene.construction->duration
                                 : growth(state.tick, scene.construction->duration);
        scene.reflected = drawn->reflected;
    }
    drawing->setscene(scene);

    numberlines->setVisible(on);
    if (on) {
        std::optional<optics::MediaPair> media;
        const auto range = app::Program::ratiorange;
        // media stays empty when no known pair matches the ratio within the program's range.
        if (const auto pair = optics::pairfor(n1overn2, range.min, range.max)) {
            media = optics::mediapairs()[*pair];
        }
        const QString text = joined(numbers(state.speed1, state.speed2, media,
                                            toolkit.decimalmark(), classroom::translated));
        if (numberlines->text() != text) numberlines->setText(text);
    }
    // Called with an empty scene.construction when off, so our earlier suffix is removed.
    describe(scene.construction);
}

void Feature::describe(const std::optional<Construction>& shown) {
    QString text = canvas->accessibleDescription();
    // Only our own suffix is chopped, and only if the description still ends with it; e.g.
    // "Picture. X" with added " X" becomes "Picture." before the new suffix goes on.
    if (!added.isEmpty() && text.endsWith(added)) text.chop(added.size());
    added = shown ? QLatin1Char(' ') + QString::fromStdString(description(
                                           *shown, toolkit.decimalmark(), classroom::translated))
                  : QString();
    text += added;
    if (canvas->accessibleDescription() != text) canvas->setAccessibleDescription(text);
}

}  // namespace huygens
