/*
 * Adds a check box and its caption beneath the controls window's lowest control once the program
 * has loaded, and opens and hides the FRESNEL window from that box. Each reading the program's
 * changes yield is kept; the window gets it at once only while it is visible, and otherwise when
 * the box is next ticked. An event filter on the controls window retranslates both controls on a
 * language change and hides the FRESNEL window when the program hides the controls window.
 */
#include "fresnel/qt/feature.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QEvent>
#include <QLabel>

#include "platform/words.h"

namespace fresnel {

namespace {

// Between the lowest control so far and the box, as between the controls above.
constexpr float gap = 120;

// The context must be the one the texts below are marked with, or no translation is found for
// them.
QString translated(const char* source) {
    return QCoreApplication::translate("fresnel::Feature", source);
}

constexpr const char* boxname =
    platform::translatable("fresnel::Feature", "Δείξε πίνακα και γράφημα Fresnel");
constexpr const char* boxdescription = platform::translatable(
    "fresnel::Feature",
    "Όταν είναι επιλεγμένο, το παράθυρο FRESNEL δείχνει τους συντελεστές Fresnel των δύο "
    "πολώσεων και τις καμπύλες τους");
constexpr const char* captiondescription =
    platform::translatable("fresnel::Feature", "Λεζάντα του πλαισίου επιλογής");

}  // namespace

Feature::Feature(platform::QtToolkit& toolkit, app::Program& program)
    : toolkit(toolkit), program(program) {
    program.addobserver(*this);
}

Feature::~Feature() = default;

void Feature::loaded() {
    platform::QtFormWindow* form = toolkit.qtwindow(program.controlswindow());
    // Without a Qt form nothing is made: box and caption stay null, and neither show nor
    // retranslate can be reached, since both are wired up only below.
    if (form == nullptr) {
        return;
    }
    const float top = form->bottom() + gap;
    // Like the reflected-wave box: a bare box, its caption a label beside it.
    box = new QCheckBox("FRESNEL TABLE AND GRAPH", form);
    form->addcontrol(*box, {"showfresnel", {}, {}}, {840, top, 255, 255});
    caption = &platform::plainlabel(*form, {});
    form->addcontrol(*caption, {"showfresnelcaption", {}, {}}, {1200, top, 3615, 255});
    // Only after both controls exist, since retranslate sets texts on each of them.
    retranslate();
    connect(box, &QCheckBox::toggled, this, [this](bool shown) { show(shown); });
    form->installEventFilter(this);
}

void Feature::retranslate() {
    box->setAccessibleName(translated(boxname));
    box->setAccessibleDescription(translated(boxdescription));
    caption->setText(
        QCoreApplication::translate("fresnel::Feature", "ΔΕΙΞΕ ΠΙΝΑΚΑ ΚΑΙ ΓΡΑΦΗΜΑ FRESNEL"));
    caption->setAccessibleName(translated(boxname));
    caption->setAccessibleDescription(translated(captiondescription));
}

bool Feature::eventFilter(QObject* /*watched*/, QEvent* event) {
    if (event->type() == QEvent::LanguageChange) retranslate();
    // Not when minimised: that hide comes from the window system.
    if (event->type() == QEvent::Hide && !event->spontaneous() && fresnelwindow) {
        fresnelwindow->hide();
    }
    return false;
}

void Feature::changed(app::Event event, const app::Snapshot& snapshot) {
    const auto next = readingof(event, snapshot);
    if (!next) {
        return;
    }
    reading = *next;
    // A hidden window is not updated; show hands it the kept reading before showing it.
    if (fresnelwindow && fresnelwindow->isVisible()) {
        fresnelwindow->setreading(reading);
    }
}

void Feature::show(bool shown) {
    if (!shown) {
        if (fresnelwindow) fresnelwindow->hide();
        return;
    }
    // Made on the first tick only; later ticks reuse the same window, so it keeps its mode.
    if (!fresnelwindow) {
        const float width = toolkit.screenwidth();
        const float height = toolkit.screenheight();
        // The quarter below the drawing window.
        fresnelwindow = std::make_unique<Window>(
            toolkit.decimalmark(), toolkit.qtwindow(program.controlswindow())->twipscale(),
            platform::Twips{0, height / 2, width / 2, height / 2},
            [this] { box->setChecked(false); });
    }
    fresnelwindow->setreading(reading);
    fresnelwindow->show();
    fresnelwindow->raise();
}

QList<QStringList> Feature::tablerows() const {
    // Empty while there is no window or it is hidden, so a page printed then carries no table.
    if (fresnelwindow == nullptr || !fresnelwindow->isVisible()) return {};
    return fresnelwindow->tablerows();
}

}  // namespace fresnel
