#include "app/program.h"

#include <algorithm>
#include <cmath>

#include "optics/formulas.h"
#include "platform/format.h"
#include "waves/wavestep.h"

namespace app {

namespace {

using platform::Identity;
using platform::Twips;

constexpr platform::Colour paper = platform::rgb(255, 255, 200);
constexpr platform::Colour lowermedium = platform::rgb(255, 224, 192);

std::string incidencetext(double deg, const std::string& decimalmark) {
    return "Incidence Angle = " + platform::Format(deg, "0", decimalmark);
}

}  // namespace

void Program::loadrixo() {
    auto& window = toolkit.newdrawingwindow(
        {"rixo", "ΣΥΜΠΕΡΙΦΟΡΑ ΤΩΝ ΚΥΜΑΤΩΝ", "Παράθυρο σχεδίασης των κυμάτων και των ακτίνων"});
    window.setcaption("ΣΥΜΠΕΡΙΦΟΡΑ ΤΩΝ ΚΥΜΑΤΩΝ");
    rixo.window = &window;
    rixo.Timer1 = &window.addtimer({"Timer1", "", ""}, 1, [this] { Timer1_Timer(); });
    rixo.Shape1 = &window.addshape({.identity = {"Shape1", "Κάτω μέσο", "Το δεύτερο μέσο"},
                                    .place = {-360, 0, 8655, 3255},
                                    .fill = lowermedium});
    window.addmenucommand({"Endof", "Σταμάτα", "Σταματά την κίνηση των κυμάτων"}, "ΣΤΑΜΑΤΑ",
                          [this] { Endof_Click(); });
    window.addmenucommand(
        {"TIMERSTART", "Κύματα", "Καθαρίζει την εικόνα και ξεκινά τα κύματα από την αρχή"},
        "ΚΥΜΑΤΑ", [this] { timerstart_Click(); });
    window.addmenucommand(
        {"aktina", "Ακτίνα", "Σταματά τα κύματα και σχεδιάζει το διάγραμμα των ακτίνων"}, "ΑΚΤΙΝΑ",
        [this] { aktina_Click(); });
    window.addmenucommand({"telos", "Τέλος", "Τερματίζει το πρόγραμμα"}, "ΤΕΛΟΣ",
                          [this] { telos_Click(); });
    rixo_Form_Load();
}

void Program::rixo_Form_Load() {
    auto& window = *rixo.window;
    window.setplace({0, 0, toolkit.screenwidth() / 2, toolkit.screenheight() / 2});
    window.setbackcolor(paper);
    state.speed1 = 1;
    const auto world = optics::worldsize(toolkit.screenwidth(), toolkit.screenheight());
    state.worldheight = world.height;
    state.worldwidth = world.width;
    window.surface().Scale(0, state.worldheight, state.worldwidth, 0);
    rixo.Shape1->settop(state.worldheight / 2);

    // The controls window is first needed here, so it loads here.
    loadrixotext();
    state.incidencedeg = rixotext.prosptosi->value();
    state.pi = optics::pivalue();
    state.thetai = optics::radians(state.incidencedeg, state.pi);
    rixotext.Text1->settext(incidencetext(state.incidencedeg, toolkit.decimalmark()));
    readouts.incidence = state.incidencedeg;
}

void Program::loadrixotext() {
    auto& window = toolkit.newformwindow(
        {"rixotext", "ΑΝΑΚΛΑΣΗ ΚΑΙ ΔΙΑΘΛΑΣΗ", "Ρυθμίσεις και ενδείξεις της προσομοίωσης"});
    window.setcaption("ΑΝΑΚΛΑΣΗ ΚΑΙ ΔΙΑΘΛΑΣΗ");
    auto& t = rixotext;
    t.window = &window;
    t.reflected =
        &window.addcheckbox({"reflected", "Δείξε ανακλώμενο κύμα",
                             "Όταν είναι επιλεγμένο, η κίνηση δείχνει και το ανακλώμενο κύμα"},
                            {840, 0, 255, 255}, "REFLECTED WAVE");
    t.Label3 =
        &window.addlabel({"Label3", "Δείξε ανακλώμενο κύμα", "Λεζάντα του πλαισίου επιλογής"},
                         {1200, 0, 2415, 255}, "ΔΕΙΞΕ ΑΝΑΚΛΩΜΕΝΟ ΚΥΜΑ", false);
    t.prosptosi =
        &window.addscrollbar({.identity = {"prosptosi", "Γωνία πρόσπτωσης",
                                           "Ρυθμίζει τη γωνία πρόσπτωσης σε μοίρες, από 1 έως 90"},
                              .place = {720, 360, 1695, 375},
                              .min = anglerange.min,
                              .max = anglerange.max,
                              .value = 30,
                              .largechange = 5,
                              .smallchange = 1},
                             [this] { rays::prosptosi_Change(diagramcontext()); });
    t.Text1 = &window.addtextbox(
        {"Text1", "Γωνία πρόσπτωσης σε χρήση", "Δείχνει τη γωνία πρόσπτωσης σε μοίρες"},
        {0, 720, 3255, 375});
    t.Label5 = &window.addlabel(
        {"Label5", "Κρίσιμη γωνία",
         "Δείχνει την κρίσιμη γωνία ολικής ανάκλασης, όταν το κάτω μέσο είναι το αραιότερο"},
        {3720, 720, 3255, 615}, "", true);
    t.Label1 = &window.addlabel(
        {"Label1", "Ανακλώμενο ποσοστό", "Δείχνει το ποσοστό του πλάτους που ανακλάται"},
        {720, 1200, 2295, 735}, "", false);
    t.Label2 = &window.addlabel(
        {"Label2", "Διαθλώμενο ποσοστό", "Δείχνει το ποσοστό του πλάτους που διαθλάται"},
        {720, 2040, 2055, 975}, "", false);
    t.n1overn2 = &window.addscrollbar(
        {.identity = {"n1overn2", "Λόγος δεικτών διάθλασης n2/n1",
                      "Ρυθμίζει το λόγο n2/n1 του κάτω προς το πάνω μέσο, από 0,50 έως 3,00"},
         .place = {0, 3120, 3255, 495},
         .min = ratiorange.min,
         .max = ratiorange.max,
         .value = 150,
         .largechange = 50,
         .smallchange = 1},
        [this] { rays::n1overn2_Change(diagramcontext()); });
    t.Label4 =
        &window.addlabel({"Label4", "Λόγος n2/n1", "Δείχνει το λόγο των δεικτών διάθλασης n2/n1"},
                         {720, 3600, 2415, 855}, "", false);
    window.settaborder({"reflected", "Text1", "prosptosi", "n1overn2"});
    rixotext_Form_Load();
}

void Program::rixotext_Form_Load() {
    auto& t = rixotext;
    t.window->setplace(
        {rixo.window->place().width, 0, toolkit.screenwidth() / 2, toolkit.screenheight()});
    readouts.ratio = optics::indexratio(t.n1overn2->value());
    t.Label4->setcaption("n2 ΤΟΥ ΚΑΤΩ ΠΡΟΣ n1 ΤΟΥ ΠΑΝΩ: n2/n1 = " +
                         platform::Format(readouts.ratio, "0.00", toolkit.decimalmark()));
    t.Label5->setvisible(false);
    readouts.critical.reset();
}

void Program::Main() {
    loadrixo();
    for (Observer* observer : observers) {
        observer->loaded();
    }
    rixo.window->show();
    rixotext.window->show();

    state.frontcount = 100;
    waves::reset(fronts);
    state.speed2 = optics::speedfromratio(rixotext.n1overn2->value(), state.speed1);
    state.wavelength1 = 100;
    state.timestep = static_cast<double>(state.wavelength1) / state.speed1 / 10;
    rixo.window->show();

    // No critical angle at the start-up ratio, so Label5 stays hidden.
    const double s = optics::refractsine(state);
    optics::wavekinematics(state, s);
    const auto [rs, ts] = optics::fresnelcoefficients(state);
    state.tick = 0;

    const std::string mark = toolkit.decimalmark();
    readouts.reflected = 100 * std::fabs(rs);
    readouts.refracted = 100 * std::fabs(ts);
    rixotext.Label1->setcaption("Reflected % = " +
                                platform::Format(readouts.reflected, "0.00", mark));
    rixotext.Label2->setcaption("Refracted % = " +
                                platform::Format(readouts.refracted, "0.00", mark));
    waves::fill(fronts, state);
    notify(Event::startup);
}

void Program::Timer1_Timer() {
    waves::wavestep(state, fronts, rixo.window->surface(), *rixotext.prosptosi,
                    *rixotext.reflected);
    notify(Event::step);
}

void Program::Endof_Click() {
    rixo.Timer1->setenabled(false);
}

void Program::timerstart_Click() {
    rixo.window->surface().Cls();
    state.tick = 0;
    rixo.Timer1->setenabled(true);
}

void Program::aktina_Click() {
    rixo.Timer1->setenabled(false);
    rays::aktinasxedio(diagramcontext());
}

void Program::telos_Click() {
    toolkit.End();
}

void Program::setangle(int degrees) {
    rixotext.prosptosi->setvalue(std::clamp(degrees, anglerange.min, anglerange.max));
}

void Program::setratio(int n1overn2) {
    rixotext.n1overn2->setvalue(std::clamp(n1overn2, ratiorange.min, ratiorange.max));
}

void Program::setpace(int intervalms) {
    rixo.Timer1->setinterval(intervalms);
}

void Program::stop() {
    Endof_Click();
}

void Program::waves() {
    timerstart_Click();
}

void Program::rays() {
    aktina_Click();
}

int Program::angle() const {
    return rixotext.prosptosi->value();
}

int Program::ratio() const {
    return rixotext.n1overn2->value();
}

int Program::pace() const {
    return rixo.Timer1->interval();
}

rays::Context Program::diagramcontext() {
    auto& t = rixotext;
    return {state,
            rixo.window->surface(),
            *t.prosptosi,
            *t.n1overn2,
            *t.Text1,
            *t.Label1,
            *t.Label2,
            *t.Label4,
            *t.Label5,
            readouts,
            toolkit.decimalmark(),
            [this] { notify(Event::diagram); }};
}

void Program::notify(Event event) {
    if (observers.empty()) {
        return;
    }
    const auto& t = rixotext;
    const Snapshot snapshot{state, t.prosptosi->value(), t.n1overn2->value(),
                            t.reflected->value() == 1, readouts};
    for (Observer* observer : observers) {
        observer->changed(event, snapshot);
    }
}

}  // namespace app
