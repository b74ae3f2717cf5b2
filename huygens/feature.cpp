/*
 * Adds the Huygens construction to the program: a toggle, a caption of speeds and wavelengths, and
 * a one-step button on the controls form, with a step key and a full-screen key on the drawing
 * window. Toggling the box, showing or hiding the angle marks, a language change and each snapshot
 * all lead to show. show rebuilds the layer's figure and asks for a redraw only when the figure
 * differs from the one already held. show gives no construction while drawn holds no value, and
 * changed sets drawn from each snapshot.
 */
#include "huygens/feature.h"

#include <string>
#include <vector>

#include "huygens/arrows.h"
#include "huygens/construction.h"
#include "huygens/words.h"
#include "language/said.h"
#include "optics/media.h"
#include "platform/words.h"
#include "waves/wavestep.h"

namespace huygens {

namespace {

using platform::translatable;

// Each Said names a control for translation and accessibility. keysaid below reuses the box's
// texts under its own name.
constexpr language::Said boxsaid{
    "huygens", "huygens", translatable("huygens", "Δείξε την αρχή του Huygens"),
    translatable("huygens",
                 "Όταν είναι επιλεγμένο, η εικόνα δείχνει την κατασκευή του Huygens: τα "
                 "κυματίδια από τα σημεία της διαχωριστικής επιφάνειας και το νέο μέτωπο")};
constexpr language::Said captionsaid{"huygens", "huygenscaption",
                                     translatable("huygens", "Δείξε την αρχή του Huygens"),
                                     translatable("huygens", "Λεζάντα του πλαισίου επιλογής")};
constexpr language::Said numberssaid{
    "huygens", "huygensnumbers", translatable("huygens", "Ταχύτητες και μήκη κύματος"),
    translatable("huygens", "Ο λόγος των ταχυτήτων και των μηκών κύματος στα δύο μέσα")};
constexpr language::Said stepsaid{
    "huygens", "enabima", translatable("huygens", "Ένα βήμα"),
    translatable("huygens",
                 "Όταν η κίνηση είναι σταματημένη, την προχωρά ένα βήμα (πλήκτρο τελεία)")};

constexpr const char* boxcaption = translatable("huygens", "ΔΕΙΞΕ ΤΗΝ ΑΡΧΗ ΤΟΥ HUYGENS");
// The box's key full screen.
constexpr language::Said keysaid{"huygens", "provolihuygens", boxsaid.accessiblename,
                                 boxsaid.description};
constexpr const char* stepcaption = translatable("huygens", "ΕΝΑ ΒΗΜΑ");
// Passed into each new figure by show, so it always follows the current language.
constexpr const char* notangent =
    translatable("huygens",
                 "Καμία εφαπτομένη από το B′: το κυματίδιο του A φτάνει πέρα από το B′. "
                 "Δεν υπάρχει διαθλώμενο κύμα, μόνο ανακλώμενο.");

// Puts a newline between lines and none after the last; an empty list gives an empty string.
std::string joined(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) {
        if (!text.empty()) text += '\n';
        text += line;
    }
    return text;
}

}  // namespace

Feature::Feature(app::Features& features) : app::Feature(features) {
    // The watcher ignores its flag because show reads marks->shown() itself; arrows and angle
    // marks both follow that value.
    if (auto* found = features.find<angles::Feature>()) {
        marks = found;
        found->watch([this](bool) { show(); });
    }
}

void Feature::loaded() {
    projector = features.find<projector::Feature>();
    if (projector != nullptr) {
        projector->watch([this] { program.drawingwindow().layerchanged(layer); });
    }
    platform::FormWindow& form = program.controlswindow();
    // Controls stack 240 below the form's bottom, each advancing by its height plus a gap of 120:
    // the toggle at y, the caption at y+375 and the button at y+375+855.
    float y = form.bottom() + 240;
    box = &form.addtoggle(language::identity(toolkit, boxsaid),
                          language::identity(toolkit, captionsaid), {840, y, 3255, 255},
                          [this](bool) { show(); });
    y += 255 + 120;
    numberlines =
        &form.addcaption(language::identity(toolkit, numberssaid), {720, y, 3615, 735}, "");
    // Stays hidden until show finds the box on outside a mystery.
    numberlines->setvisible(false);
    y += 735 + 120;
    step = &form.addbutton(language::identity(toolkit, stepsaid), {720, y, 2415, 375},
                           [this] { program.onestep(); });
    // The period is where it is on a Greek keyboard too.
    program.drawingwindow().addcommand({.identity = language::identity(toolkit, stepsaid),
                                        .caption = toolkit.translate("huygens", stepcaption),
                                        .keys = "."},
                                       [this] { program.onestep(); });
    app::addfullscreenkey(program.drawingwindow(), language::identity(toolkit, keysaid), "H",
                          [this] { box->setchecked(!box->checked()); });
    program.drawingwindow().addlayer(layer);
    // Runs last so that every control it renames already exists; it ends in show.
    retranslate();
}

void Feature::retranslate() {
    // Before loaded has made the controls there is nothing to rename or show.
    if (box == nullptr) return;
    platform::FormWindow& form = program.controlswindow();
    form.setidentity(language::identity(toolkit, boxsaid));
    form.setidentity(language::identity(toolkit, captionsaid));
    box->setcaption(toolkit.translate("huygens", boxcaption));
    form.setidentity(language::identity(toolkit, numberssaid));
    form.setidentity(language::identity(toolkit, stepsaid));
    step->setcaption(toolkit.translate("huygens", stepcaption));
    program.drawingwindow().setidentity(language::identity(toolkit, stepsaid));
    // enabima is stepsaid's name, under which the step command was added.
    program.drawingwindow().setcommandcaption("enabima", toolkit.translate("huygens", stepcaption));
    program.drawingwindow().setidentity(language::identity(toolkit, keysaid));
    // The numbers, the description and the figure's words are composed anew.
    show();
}

void Feature::changed(app::Event event, const app::Snapshot& snapshot) {
    // Stores the parts of the snapshot that show and grown read, then redraws.
    drawn = app::drawnby(event, snapshot);
    state = snapshot.state;
    n1overn2 = snapshot.ratiobar;
    mystery = snapshot.lesson.mystery;
    continuous = snapshot.lesson.continuous;
    show();
}

void Feature::writesetup(app::Setup& setup) const {
    if (box->checked()) setup.put("h", "1");
}

app::Apply Feature::readsetup(app::Setup& setup) {
    // The returned action sets the box later, when the setup is applied, to the flag read now.
    const bool on = setup.flag("h");
    return [this, on] { box->setchecked(on); };
}

Beside Feature::beside(const platform::View& view) const {
    Beside shown;
    // Either side stays default when its feature is absent.
    if (marks != nullptr) shown.under = marks->scene(view);
    if (projector != nullptr) shown.over = projector->areas(view);
    return shown;
}

double Feature::grown(const Construction& c) const {
    const waves::Fronts& fronts = program.wavefronts();
    // Adapts the wave fronts' boundary hits to the Hits that grownwith expects.
    const auto hit = [&](int k) -> std::optional<Hit> {
        const auto found = waves::boundaryhit(state, fronts, k, continuous);
        if (!found) return std::nullopt;
        return Hit{found->x, found->drawn};
    };
    // A step moves a front along the boundary as fast as its boundary point moves.
    const double along =
        state.timestep * (state.incidencedeg >= 90 ? state.speed1 : state.vspeed1 / state.tani);
    return grownwith(c, hit, along);
}

void Feature::show() {
    if (box == nullptr) return;
    // A figure needs both the box checked and a picture already drawn.
    const bool on = box->checked() && drawn.has_value();
    const std::string mark = toolkit.decimalmark();
    Figure next{.decimalmark = mark, .notangent = toolkit.translate("huygens", notangent)};
    next.arrows = marks != nullptr && marks->shown();
    next.angles = next.arrows;
    if (next.arrows && drawn && drawn->diagram) {
        next.rays = diagramarrows(state.worldwidth, state.worldheight, drawn->thetai, drawn->thetat,
                                  drawn->refractedrays, drawn->reflectedrays);
    }
    if (on) {
        next.construction = construct(drawn->thetai, state);
        // The ray diagram shows the whole construction at once, while moving waves grow it to
        // follow their fronts.
        next.t = drawn->diagram ? next.construction->duration : grown(*next.construction);
        next.reflected = drawn->reflected;
        next.hidetheta2 = drawn->predicting;
    }
    // The comparison keeps unchanged figures from causing redraws.
    if (next != layer.figure) {
        layer.figure = std::move(next);
        program.drawingwindow().layerchanged(layer);
    }

    // The speeds' ratio is the mystery's ratio.
    numberlines->setvisible(on && !mystery);
    if (on && !mystery) {
        std::optional<optics::MediaPair> media;
        const auto range = app::Program::ratiorange;
        // A ratio with no named media pair in the program's range leaves media empty for numbers.
        if (const auto pair = optics::pairfor(n1overn2, range.min, range.max)) {
            media = optics::mediapairs()[*pair];
        }
        numberlines->setcaption(joined(
            numbers(state.speed1, state.speed2, media, mark, language::translator(toolkit))));
    }
    // Not before the first picture: the picture's own words come first.
    if (drawn) {
        // An empty text is passed when the figure has no construction, as when the box is off.
        const auto& shown = layer.figure.construction;
        program.drawingwindow().describe(
            "huygens", shown ? description(*shown, mark, language::translator(toolkit), mystery,
                                           drawn->predicting)
                             : "");
    }
}

}  // namespace huygens
