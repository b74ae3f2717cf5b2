/*
 * Builds the drawing window, which loads the controls window in turn, and holds the optics state,
 * the read-outs and the lesson's choices they share. Main must run once: it tells observers the
 * windows are loaded, shows both windows, sets the waves' speeds and lengths, writes the first
 * read-outs and reports start-up. Timer ticks go through waves::wavestep and report a step.
 * Diagrams and changes of angle or ratio go through the rays code with a context built by
 * diagramcontext, and its callback reports a diagram event. The public setters clamp into the
 * bars' ranges and act through the bars wherever they can.
 */
#include "app/program.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>

#include "app/veiled.h"
#include "optics/colours.h"
#include "optics/formulas.h"
#include "optics/fresnel.h"
#include "platform/format.h"
#include "platform/words.h"
#include "waves/wavestep.h"

namespace app {

namespace {

using platform::Identity;
using platform::translatable;
using platform::Twips;

// Shared by the window's identity and its title bar, so both use the same words.
constexpr const char* rixocaption = translatable("wavebend", "ΣΥΜΠΕΡΙΦΟΡΑ ΤΩΝ ΚΥΜΑΤΩΝ");
constexpr const char* rixotextcaption = translatable("wavebend", "ΑΝΑΚΛΑΣΗ ΚΑΙ ΔΙΑΘΛΑΣΗ");
constexpr const char* ratiotext =
    translatable("wavebend", "n2 ΤΟΥ ΚΑΤΩ ΠΡΟΣ n1 ΤΟΥ ΠΑΝΩ: n2/n1 = ");

// What a screen reader is told of each window and control, in the program's
// own language, and the window it belongs to.
struct Named {
    const char* name;
    const char* accessiblename;
    const char* description;
    // True for controls of the drawing window, false for the controls window; retranslate chooses
    // the window by it.
    bool drawing;
};

// Every name passed to identity must appear here, or entry throws logic_error.
constexpr std::array named{
    Named{"rixo", rixocaption,
          translatable("wavebend", "Παράθυρο σχεδίασης των κυμάτων και των ακτίνων"), true},
    Named{"Shape1", translatable("wavebend", "Κάτω μέσο"),
          translatable("wavebend", "Το δεύτερο μέσο"), true},
    Named{"Endof", translatable("wavebend", "Σταμάτα"),
          translatable("wavebend", "Σταματά την κίνηση των κυμάτων"), true},
    Named{"TIMERSTART", translatable("wavebend", "Κύματα"),
          translatable("wavebend", "Καθαρίζει την εικόνα και ξεκινά τα κύματα από την αρχή"), true},
    Named{"aktina", translatable("wavebend", "Ακτίνα"),
          translatable("wavebend", "Σταματά τα κύματα και σχεδιάζει το διάγραμμα των ακτίνων"),
          true},
    Named{"telos", translatable("wavebend", "Τέλος"),
          translatable("wavebend", "Τερματίζει το πρόγραμμα"), true},
    Named{"rixotext", rixotextcaption,
          translatable("wavebend", "Ρυθμίσεις και ενδείξεις της προσομοίωσης"), false},
    Named{
        "reflected", translatable("wavebend", "Δείξε ανακλώμενο κύμα"),
        translatable("wavebend", "Όταν είναι επιλεγμένο, η κίνηση δείχνει και το ανακλώμενο κύμα"),
        false},
    Named{"Label3", translatable("wavebend", "Δείξε ανακλώμενο κύμα"),
          translatable("wavebend", "Λεζάντα του πλαισίου επιλογής"), false},
    Named{"prosptosicaption", translatable("wavebend", "Γωνία πρόσπτωσης"),
          translatable("wavebend", "Λεζάντα της μπάρας της γωνίας πρόσπτωσης"), false},
    Named{"prosptosi", translatable("wavebend", "Γωνία πρόσπτωσης"),
          translatable("wavebend", "Ρυθμίζει τη γωνία πρόσπτωσης σε μοίρες, από 1 έως 90"), false},
    Named{"Text1", translatable("wavebend", "Γωνία πρόσπτωσης σε χρήση"),
          translatable("wavebend", "Δείχνει τη γωνία πρόσπτωσης σε μοίρες"), false},
    Named{"Label5", translatable("wavebend", "Κρίσιμη γωνία"),
          translatable("wavebend",
                       "Δείχνει την κρίσιμη γωνία ολικής ανάκλασης, όταν το κάτω "
                       "μέσο είναι το αραιότερο"),
          false},
    Named{"Label1", translatable("wavebend", "Ανακλώμενο ποσοστό"),
          translatable("wavebend", "Δείχνει το ποσοστό του πλάτους που ανακλάται"), false},
    Named{"Label2", translatable("wavebend", "Διαθλώμενο ποσοστό"),
          translatable("wavebend", "Δείχνει το ποσοστό του πλάτους που διαθλάται"), false},
    Named{"n1overn2", translatable("wavebend", "Λόγος δεικτών διάθλασης n2/n1"),
          translatable("wavebend",
                       "Ρυθμίζει το λόγο n2/n1 του κάτω προς το πάνω μέσο, από 0,50 έως 3,00"),
          false},
    Named{"Label4", translatable("wavebend", "Λόγος n2/n1"),
          translatable("wavebend", "Δείχνει το λόγο των δεικτών διάθλασης n2/n1"), false},
};

struct MenuCommand {
    const char* name;
    const char* caption;
};

// Looked up by the same names as the drawing window's menu commands in named.
constexpr std::array menu{
    MenuCommand{"Endof", translatable("wavebend", "ΣΤΑΜΑΤΑ")},
    MenuCommand{"TIMERSTART", translatable("wavebend", "ΚΥΜΑΤΑ")},
    MenuCommand{"aktina", translatable("wavebend", "ΑΚΤΙΝΑ")},
    MenuCommand{"telos", translatable("wavebend", "ΤΕΛΟΣ")},
};

std::string incidencetext(double deg, const std::string& decimalmark) {
    // The angle is shown in whole degrees, with no decimal part.
    return translatable("wavebend", "Incidence Angle = ") + platform::Format(deg, "0", decimalmark);
}

// A name the program does not have is a fault in the program itself.
template <typename Entries>
const auto& entry(const Entries& entries, std::string_view name, std::string_view what) {
    // A linear search in which the first entry with the name wins.
    const auto found = std::find_if(entries.begin(), entries.end(),
                                    [name](const auto& each) { return each.name == name; });
    if (found == entries.end()) {
        throw std::logic_error("no " + std::string(what) + " named " + std::string(name));
    }
    return *found;
}

// The lesson's flag an option sets, writable where the lesson is.
template <typename Lesson>
auto& flag(Lesson& lesson, Program::Option option) {
    using Option = Program::Option;
    // Any option other than the first four maps to predict.
    return option == Option::beyond       ? lesson.beyond
           : option == Option::energy     ? lesson.energy
           : option == Option::continuous ? lesson.continuous
           : option == Option::mystery    ? lesson.mystery
                                          : lesson.predict;
}

}  // namespace

Program::Program(platform::Toolkit& toolkit) : toolkit(toolkit) {}

Program::~Program() = default;

// The words are shown afresh from the toolkit on each call, which is why retranslate can just call
// it again.
Identity Program::identity(std::string_view name) const {
    const Named& control = entry(named, name, "control");
    return {control.name, language::shown(toolkit, control.accessiblename),
            language::shown(toolkit, control.description)};
}

std::string Program::menucaption(std::string_view name) const {
    return language::shown(toolkit, entry(menu, name, "menu command").caption);
}

// The ShownLabel is owned by shownlabels and lives as long as the program; retranslate re-shows
// its caption.
platform::Label* Program::shownlabel(platform::Label& label, const std::string& caption) {
    return shownlabels.emplace_back(std::make_unique<language::ShownLabel>(toolkit, label, caption))
        .get();
}

void Program::loaddrawingwindow() {
    auto& window = toolkit.newdrawingwindow(identity("rixo"));
    window.setcaption(language::shown(toolkit, rixocaption));
    drawing.window = &window;
    // Every tick of the timer advances the waves one step and reports it.
    drawing.timer = &window.addtimer({"Timer1", "", ""}, 1, [this] { tick(); });
    // Its top is set to half the world's height once the world's size is known.
    drawing.lowermedium = &window.addshape({.identity = identity("Shape1"),
                                            .place = {-360, 0, 8655, 3255},
                                            .fill = optics::lowermedium});
    window.addmenucommand(identity("Endof"), menucaption("Endof"), [this] { stop(); });
    window.addmenucommand(identity("TIMERSTART"), menucaption("TIMERSTART"), [this] { waves(); });
    window.addmenucommand(identity("aktina"), menucaption("aktina"), [this] { rays(); });
    window.addmenucommand(identity("telos"), menucaption("telos"), [this] { end(); });
    drawingwindowloaded();
}

void Program::drawingwindowloaded() {
    auto& window = *drawing.window;
    window.setplace({0, 0, toolkit.screenwidth() / 2, toolkit.screenheight() / 2});
    window.setbackcolor(optics::uppermedium);
    state.speed1 = 1;
    const auto world = optics::worldsize(toolkit.screenwidth(), toolkit.screenheight());
    state.worldheight = world.height;
    state.worldwidth = world.width;
    // Scales the surface so that world y grows upward from the bottom edge, over a world sized for
    // the screen.
    window.surface().Scale(0, state.worldheight, state.worldwidth, 0);
    // The boundary between the two media is at half the world's height, which is where the angles'
    // marks put the normal's foot.
    drawing.lowermedium->settop(state.worldheight / 2);

    // The controls window is first needed here, so it loads here.
    loadcontrolswindow();
    state.incidencedeg = controls.anglebar->value();
    state.pi = optics::pivalue();
    // thetai is in radians, converted with the same pi stored in the state.
    state.thetai = optics::radians(state.incidencedeg, state.pi);
    controls.incidencebox->settext(incidencetext(state.incidencedeg, toolkit.decimalmark()));
    readouts.incidence = state.incidencedeg;
}

void Program::loadcontrolswindow() {
    auto& window = toolkit.newformwindow(identity("rixotext"));
    window.setcaption(language::shown(toolkit, rixotextcaption));
    auto& t = controls;
    t.window = &window;
    t.reflected = &window.addcheckbox(identity("reflected"), {840, 0, 255, 255},
                                      translatable("wavebend", "REFLECTED WAVE"));
    // The caption serves both as the words shown now and as the key ShownLabel translates again
    // later.
    const auto addlabel = [&](std::string_view name, const Twips& place, const std::string& caption,
                              bool windowbackground) {
        return shownlabel(window.addlabel(identity(name), place, language::shown(toolkit, caption),
                                          windowbackground),
                          caption);
    };
    addlabel("Label3", {1200, 0, 2415, 255}, translatable("wavebend", "ΔΕΙΞΕ ΑΝΑΚΛΩΜΕΝΟ ΚΥΜΑ"),
             false);
    // Beside its bar, under the language's button, read before the bar.
    addlabel("prosptosicaption", {2535, 420, 2415, 255},
             translatable("wavebend", "ΓΩΝΙΑ ΠΡΟΣΠΤΩΣΗΣ"), true);
    t.anglebar = &window.addscrollbar({.identity = identity("prosptosi"),
                                       .place = {720, 360, 1695, 375},
                                       .min = anglerange.min,
                                       .max = anglerange.max,
                                       .value = startangle,
                                       .largechange = 5,
                                       .smallchange = 1},
                                      [this] {
                                          // A new angle asks for a new prediction.
                                          choices.predicted = false;
                                          // Clearing predicted first means the diagram hides the
                                          // refraction again for a new prediction.
                                          rays::anglechanged(diagramcontext());
                                      });
    shownincidence = std::make_unique<language::ShownTextBox>(
        toolkit, window.addtextbox(identity("Text1"), {0, 720, 3255, 375}));
    t.incidencebox = shownincidence.get();
    // As wide as its words need: larger words leave no room for more.
    t.criticallabel = addlabel("Label5", {3720, 720, 2415, 615}, "", true);
    t.reflectedlabel = addlabel("Label1", {720, 1200, 2295, 735}, "", false);
    t.refractedlabel = addlabel("Label2", {720, 2040, 2055, 975}, "", false);
    // With divisor 100 the bar's integer values are hundredths of the index ratio.
    t.ratiobar = &window.addscrollbar({.identity = identity("n1overn2"),
                                       .place = {0, 3120, 3255, 495},
                                       .min = ratiorange.min,
                                       .max = ratiorange.max,
                                       .value = startratio,
                                       .largechange = 50,
                                       .smallchange = 1,
                                       .divisor = 100},
                                      [this] { ratiochanged(); });
    t.ratiolabel = addlabel("Label4", {720, 3600, 2415, 855}, "", false);
    // Both labels are wrapped after shownlabel has taken them, and the controls then point at the
    // wrappers, so every later caption passes through the veil, which can show "?" instead.
    veiledratio = std::make_unique<Veiled>(*t.ratiolabel, "?");
    veiledcritical = std::make_unique<Veiled>(*t.criticallabel, "?");
    t.ratiolabel = veiledratio.get();
    t.criticallabel = veiledcritical.get();
    // Only these four controls are named in the tab order.
    window.settaborder({"reflected", "Text1", "prosptosi", "n1overn2"});
    controlswindowloaded();
}

void Program::retranslate() {
    drawing.window->setcaption(language::shown(toolkit, rixocaption));
    controls.window->setcaption(language::shown(toolkit, rixotextcaption));
    for (const Named& control : named) {
        platform::Window& window =
            control.drawing ? static_cast<platform::Window&>(*drawing.window) : *controls.window;
        window.setidentity(identity(control.name));
    }
    for (const MenuCommand& command : menu) {
        drawing.window->setmenucaption(command.name, menucaption(command.name));
    }
    for (const auto& label : shownlabels) label->retranslate();
    shownincidence->retranslate();
    // Observers come last, so they retranslate after both windows have taken the new language.
    for (Observer* observer : observers) observer->retranslate();
}

void Program::controlswindowloaded() {
    auto& t = controls;
    // Takes the right half of the screen, starting where the drawing window ends, at full height.
    t.window->setplace(
        {drawing.window->place().width, 0, toolkit.screenwidth() / 2, toolkit.screenheight()});
    readouts.ratio = optics::indexratio(t.ratiobar->value());
    t.ratiolabel->setcaption(ratiotext +
                             platform::Format(readouts.ratio, "0.00", toolkit.decimalmark()));
    // No critical angle is shown until a ratio produces one.
    t.criticallabel->setvisible(false);
    readouts.critical.reset();
}

void Program::Main() {
    loaddrawingwindow();
    // Observers add their controls after both windows are loaded and before either is shown.
    for (Observer* observer : observers) {
        observer->loaded();
    }
    drawing.window->show();
    controls.window->show();

    state.frontcount = 100;
    waves::reset(fronts);
    state.speed2 = rays::speedof(controls.ratiobar->value(), state.speed1, choices);
    state.wavelength1 = 100;
    // With the values above this gives 100 / 1 / 10 = 10.
    state.timestep = static_cast<double>(state.wavelength1) / state.speed1 / 10;
    drawing.window->show();

    // No critical angle at the start-up ratio, so criticallabel stays hidden.
    const double s = optics::refractsine(state);
    optics::wavekinematics(state, s);
    state.tick = 0;

    const std::string mark = toolkit.decimalmark();
    const auto shares = rays::shares(state, choices.energy);
    // Read-outs keep the magnitudes of the shares, so a negative share shows as positive.
    readouts.reflected = std::fabs(shares.reflected);
    readouts.refracted = std::fabs(shares.refracted);
    readouts.energy = choices.energy;
    const auto wording = rays::Wording::startup;
    controls.reflectedlabel->setcaption(rays::reflectedwords(wording, choices.energy) +
                                        platform::Format(readouts.reflected, "0.00", mark));
    controls.refractedlabel->setcaption(rays::refractedwords(wording, choices.energy) +
                                        platform::Format(readouts.refracted, "0.00", mark));
    waves::fill(fronts, state);
    // Set before start-up is reported; redraw does nothing until this is true.
    started = true;
    notify(Event::startup);
}

// Each tick draws one step and then tells the observers about it.
void Program::tick() {
    waves::wavestep(state, fronts, drawing.window->surface(), *controls.anglebar,
                    *controls.reflected, choices);
    notify(Event::step);
}

void Program::stop() {
    drawing.timer->setenabled(false);
}

void Program::waves() {
    drawing.window->surface().Cls();
    state.tick = 0;
    drawing.timer->setenabled(true);
}

void Program::rays() {
    drawing.timer->setenabled(false);
    rays::drawdiagram(diagramcontext());
}

void Program::onestep() {
    // A manual step runs only while the timer is stopped, so it never falls between two timer
    // ticks.
    if (!drawing.timer->enabled()) {
        tick();
    }
}

void Program::end() {
    toolkit.End();
}

void Program::setangle(int degrees) {
    // Clamped into the bar's range before the bar is set.
    controls.anglebar->setvalue(std::clamp(degrees, anglerange.min, anglerange.max));
}

void Program::setratio(int hundredths) {
    const int value = std::clamp(hundredths, ratiorange.min, ratiorange.max);
    // For example, with media giving 1.33 the bar holds 133. Setting it to 133 again would leave
    // the bar unchanged, so ratiochanged runs directly; it drops the media pair and the exact
    // ratio in favour of the bar's value.
    if (value == ratio() && mediapair) {
        ratiochanged();
        return;
    }
    controls.ratiobar->setvalue(value);
}

void Program::setpace(int intervalms) {
    drawing.timer->setinterval(intervalms);
}

void Program::setoption(Option option, bool on) {
    bool& choice = flag(choices, option);
    // An unchanged choice does nothing, so no veil, redraw or reset happens twice.
    if (choice == on) return;
    choice = on;
    if (option == Option::mystery) {
        // The mystery option hides the ratio and the critical angle behind the veil and hides the
        // ratio bar too.
        veiledratio->veil(on);
        veiledcritical->veil(on);
        controls.ratiobar->setvisible(!on);
    }
    if (option == Option::predict) choices.predicted = false;
    // The read-outs and the diagram show the choice at once, as after a
    // change of the ratio; the trains go on from where they are. Before
    // start-up has written the read-outs there is nothing to show yet.
    if (option != Option::continuous) redraw();
}

bool Program::option(Option option) const {
    return flag(choices, option);
}

void Program::showrefraction() {
    // Acts only while prediction is on and the refraction is still hidden; once shown, it stays
    // shown until predicted is cleared again.
    if (!choices.predict || choices.predicted) return;
    choices.predicted = true;
    redraw();
}

void Program::redraw() {
    if (!started) return;
    // The surface is cleared before a diagram is redrawn, so no wave trains stay under it.
    drawing.window->surface().Cls();
    rays::drawdiagram(diagramcontext());
}

void Program::settle(int degrees) {
    const int value = std::clamp(degrees, anglerange.min, anglerange.max);
    // A new angle goes through the bar, which sets its value and so takes the same route as the
    // user moving it.
    if (value != angle()) {
        setangle(value);
        return;
    }
    // At an unchanged angle the bar would not move, so the angle change is redone here directly,
    // hiding the refraction again.
    choices.predicted = false;
    rays::anglechanged(diagramcontext());
}

void Program::setreflected(bool shown) {
    controls.reflected->setchecked(shown);
}

bool Program::reflected() const {
    return controls.reflected->value() == 1;
}

bool Program::snapped() const {
    // True when the angle the read-outs use differs from the bar's value.
    return readouts.incidence != angle();
}

void Program::setmedia(const optics::Medium& upper, const optics::Medium& lower) {
    mediapair = optics::MediaPair{upper, lower};
    choices.ratio = mediapair->ratio();
    // While this is true, ratiochanged keeps the media pair and its exact ratio instead of
    // clearing them.
    settingmedia = true;
    const int before = ratio();
    // The exact ratio is turned into a bar value clamped to the bar's range.
    controls.ratiobar->setvalue(optics::ratiovalue(*choices.ratio, ratiorange.min, ratiorange.max));
    // The bar may hold its value already: the new ratio is shown all the same.
    if (ratio() == before) ratiochanged();
    settingmedia = false;
}

void Program::ratiochanged() {
    choices.predicted = false;
    // Any change of ratio that does not come from setmedia drops the media pair, so the bar's
    // value becomes the ratio.
    if (!settingmedia) {
        mediapair.reset();
        choices.ratio.reset();
    }
    rays::ratiochanged(diagramcontext());
}

int Program::angle() const {
    return controls.anglebar->value();
}

int Program::ratio() const {
    return controls.ratiobar->value();
}

int Program::pace() const {
    return drawing.timer->interval();
}

rays::Context Program::diagramcontext() {
    auto& t = controls;
    // Built fresh on each call, so it carries the decimal mark the toolkit uses at that moment;
    // its callback reports each diagram drawn.
    return {state,
            drawing.window->surface(),
            *t.anglebar,
            *t.ratiobar,
            *t.incidencebox,
            *t.reflectedlabel,
            *t.refractedlabel,
            *t.ratiolabel,
            *t.criticallabel,
            readouts,
            choices,
            toolkit.decimalmark(),
            [this] { notify(Event::diagram); }};
}

void Program::notify(Event event) {
    // With no observers no snapshot is built.
    if (observers.empty()) {
        return;
    }
    const auto& t = controls;
    const Snapshot snapshot{state,
                            t.anglebar->value(),
                            t.ratiobar->value(),
                            t.reflected->value() == 1,
                            readouts,
                            choices,
                            choices.ratio.value_or(optics::exactratio(t.ratiobar->value()))};
    for (Observer* observer : observers) {
        observer->changed(event, snapshot);
    }
}

}  // namespace app
