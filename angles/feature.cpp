/*
 * Puts a check box on the controls window, a full-screen key that flips it, and a layer over the
 * drawing window that shows the normal and the angles. changed() records each new picture as a
 * Marked value in last, whether or not the box is ticked. show() copies last into the overlay only
 * while the box is ticked, adds the current decimal mark, and repaints the layer only when that
 * value differs from what the overlay already holds. The set-up stores the box under the key "k".
 * box is null until loaded() runs, and every path except shown() dereferences it.
 */
#include "angles/feature.h"

#include "language/said.h"
#include "platform/words.h"

namespace angles {

namespace {

using platform::translatable;

// The box's screen-reader words; keysaid below reuses this name and description, so the
// full-screen key is announced in the same words as the box.
constexpr language::Said boxsaid{
    "angles", "kathetos", translatable("angles", "Δείξε κάθετη και γωνίες"),
    translatable("angles",
                 "Όταν είναι επιλεγμένο, η εικόνα δείχνει την κάθετη στη διαχωριστική "
                 "επιφάνεια και τις γωνίες πρόσπτωσης, διάθλασης και ανάκλασης")};
constexpr language::Said captionsaid{"angles", "kathetoscaption",
                                     translatable("angles", "Δείξε κάθετη και γωνίες"),
                                     translatable("angles", "Λεζάντα του πλαισίου επιλογής")};
// Kept untranslated here and passed through toolkit.translate both at load and on retranslate, so
// a change of language gives the box a new caption.
constexpr const char* caption = translatable("angles", "ΔΕΙΞΕ ΚΑΘΕΤΗ ΚΑΙ ΓΩΝΙΕΣ");
// The box's key full screen: K, as Κάθετη.
constexpr language::Said keysaid{"angles", "provolikathetos", boxsaid.accessiblename,
                                 boxsaid.description};

}  // namespace

// An empty marked draws an empty scene; otherwise the marks are laid out afresh for each view, so
// the window and a projector each get sizes that fit their own picture.
platform::Scene Feature::Overlay::scene(const platform::View& view) const {
    return marked ? marks(*marked, view) : platform::Scene{};
}

Feature::Feature(app::Features& features) : app::Feature(features) {}

// Must run before retranslate, the full-screen key or a readsetup result, since each of them
// dereferences box.
void Feature::loaded() {
    platform::FormWindow& form = program.controlswindow();
    // One row from the box's left to its caption's right.
    const float y = form.bottom() + 240;
    box = &form.addtoggle(language::identity(toolkit, boxsaid),
                          language::identity(toolkit, captionsaid), {840, y, 3255, 255},
                          [this](bool on) {
                              // The overlay is brought up to date before any watcher hears of the
                              // change.
                              show();
                              for (const auto& watcher : watchers) watcher(on);
                          });
    box->setcaption(toolkit.translate("angles", caption));
    // The key flips the box rather than the overlay, so the box's checked state stays the one
    // record of whether the marks are shown.
    app::addfullscreenkey(program.drawingwindow(), language::identity(toolkit, keysaid), "K",
                          [this] { box->setchecked(!box->checked()); });
    // The window keeps a reference to overlay, which lives as long as this feature.
    program.drawingwindow().addlayer(overlay);
}

void Feature::changed(app::Event event, const app::Snapshot& snapshot) {
    const app::Drawn drawn = app::drawnby(event, snapshot);
    // A step changes no control, and most draw at the angles of the one before.
    if (event == app::Event::step && last && last->drawn == drawn) return;
    // The decimal mark is left empty here; show() fills it from the toolkit at the moment the
    // marks are shown.
    last = Marked{drawn, snapshot.state.worldwidth, snapshot.state.worldheight, {}};
    show();
}

void Feature::retranslate() {
    platform::FormWindow& form = program.controlswindow();
    form.setidentity(language::identity(toolkit, boxsaid));
    form.setidentity(language::identity(toolkit, captionsaid));
    box->setcaption(toolkit.translate("angles", caption));
    program.drawingwindow().setidentity(language::identity(toolkit, keysaid));
    // Called again so that the labels take up a decimal mark that may have changed with the
    // language.
    show();
}

void Feature::writesetup(app::Setup& setup) const {
    // Written only when the box is ticked, so an absent key reads back as unticked.
    if (shown()) setup.put("k", "1");
}

// Reading only takes the flag. The box changes when the returned closure runs, and by then
// loaded() must have set box.
app::Apply Feature::readsetup(app::Setup& setup) {
    const bool on = setup.flag("k");
    return [this, on] { box->setchecked(on); };
}

bool Feature::shown() const {
    return box != nullptr && box->checked();
}

void Feature::watch(std::function<void(bool)> watcher) {
    watchers.push_back(std::move(watcher));
}

void Feature::show() {
    std::optional<Marked> next;
    // next stays empty while the box is unticked or before any picture has been recorded, and an
    // empty overlay draws nothing.
    if (shown() && last) {
        next = *last;
        next->decimalmark = toolkit.decimalmark();
    }
    // A Marked equal to the one already shown, decimal mark included, causes no repaint.
    if (next == overlay.marked) return;
    overlay.marked = std::move(next);
    program.drawingwindow().layerchanged(overlay);
}

}  // namespace angles
