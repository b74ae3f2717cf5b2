/*
 * Runs the Fresnel check box and its panel. loaded adds the box and a full-screen key that flips
 * it. Ticking the box calls show, which builds the panel on first use and fills it through update.
 * update passes the latest reading, the graph mode and the hidden flags to present, then copies
 * the result into the read-outs, table and graph.
 */
#include "fresnel/feature.h"

#include <cstddef>
#include <string>

#include "language/said.h"
#include "platform/words.h"

namespace fresnel {

namespace {

using platform::translatable;

// Between the lowest control so far and the box, as between the controls above.
constexpr float gap = 120;

// The box's accessible name is also the name given to its caption and, through keysaid, to the
// full-screen key.
constexpr const char* boxname = translatable("fresnel", "Δείξε πίνακα και γράφημα Fresnel");
constexpr language::Said boxsaid{
    "fresnel", "showfresnel", boxname,
    translatable("fresnel",
                 "Όταν είναι επιλεγμένο, το παράθυρο FRESNEL δείχνει τους συντελεστές Fresnel των "
                 "δύο πολώσεων και τις καμπύλες τους")};
constexpr language::Said captionsaid{"fresnel", "showfresnelcaption", boxname,
                                     translatable("fresnel", "Λεζάντα του πλαισίου επιλογής")};
constexpr const char* boxcaption = translatable("fresnel", "ΔΕΙΞΕ ΠΙΝΑΚΑ ΚΑΙ ΓΡΑΦΗΜΑ FRESNEL");
// The box's key full screen.
constexpr language::Said keysaid{"fresnel", "provolifresnel", boxsaid.accessiblename,
                                 boxsaid.description};

constexpr language::Said panelsaid{
    "fresnel", "fresnel", "FRESNEL",
    translatable("fresnel", "Πίνακας και γράφημα των συντελεστών Fresnel για τις δύο πολώσεις")};
constexpr language::Said tablesaid{
    "fresnel", "fresneltable", translatable("fresnel", "Πίνακας Fresnel"),
    translatable("fresnel", "Συντελεστές πλάτους, ποσοστά ισχύος και φάση της ανάκλασης")};
constexpr language::Said graphsaid{
    "fresnel", "graph", translatable("fresnel", "Γράφημα Fresnel"),
    translatable("fresnel",
                 "Οι συντελεστές ως προς τη γωνία πρόσπτωσης· το μενού του το αντιγράφει και το "
                 "αποθηκεύει")};
constexpr const char* graphcaption = translatable("fresnel", "ΓΡΑΦΗΜΑ:");
constexpr language::Said graphcaptionsaid{"fresnel", "graphcaption", graphcaption, ""};
constexpr language::Said modessaid{"fresnel", "graphmode", graphcaption,
                                   translatable("fresnel", "Τι δείχνει το γράφημα")};

}  // namespace

Feature::Feature(app::Features& features) : app::Feature(features) {}

void Feature::loaded() {
    platform::FormWindow& form = program.controlswindow();
    // Placed a gap below whatever the form holds so far, so the box comes after the controls added
    // earlier.
    const float top = form.bottom() + gap;
    box = &form.addtoggle(language::identity(toolkit, boxsaid),
                          language::identity(toolkit, captionsaid), {840, top, 3975, 255},
                          [this](bool shown) { show(shown); });
    app::addfullscreenkey(program.drawingwindow(), language::identity(toolkit, keysaid), "F",
                          [this] { box->setchecked(!box->checked()); });
    // Gives the controls their translated texts at once; the panel part is skipped, since no panel
    // exists yet.
    retranslate();
}

void Feature::retranslate() {
    // A language change that arrives before loaded finds no box to rename.
    if (box == nullptr) return;
    platform::FormWindow& form = program.controlswindow();
    form.setidentity(language::identity(toolkit, boxsaid));
    form.setidentity(language::identity(toolkit, captionsaid));
    box->setcaption(toolkit.translate("fresnel", boxcaption));
    program.drawingwindow().setidentity(language::identity(toolkit, keysaid));
    if (!panel) return;
    namepanel();
    // Texts made with numbers are made again from the numbers.
    if (box->checked()) update();
}

void Feature::changed(app::Event event, const app::Snapshot& snapshot) {
    // An event that brings no new reading leaves the previous reading and the view unchanged.
    const auto next = readingof(event, snapshot);
    if (!next) return;
    reading = *next;
    // The lesson's mystery flag hides the ratio, and its hidesrefraction flag hides the refraction
    // angle.
    hidden = {snapshot.lesson.mystery, snapshot.lesson.hidesrefraction()};
    // While the box is off nothing is presented; show calls update when the panel is asked for
    // again.
    if (box != nullptr && box->checked()) update();
}

void Feature::show(bool shown) {
    if (!shown) {
        // Hiding keeps the panel and its controls for the next showing.
        if (panel) panel->window.hide();
        return;
    }
    if (!panel) makepanel();
    update();
    panel->window.show();
}

void Feature::makepanel() {
    const float width = toolkit.screenwidth();
    const float height = toolkit.screenheight();
    // The quarter below the drawing window.
    platform::FormWindow& window = toolkit.newpanel(language::identity(toolkit, panelsaid),
                                                    {0, height / 2, width / 2, height / 2},
                                                    [this] { box->setchecked(false); });
    // The flowing panel takes only the order and the rows of these places.
    std::array<platform::Label*, 5> readouts{};
    const auto identities = readoutidentities(language::translator(toolkit));
    for (std::size_t i = 0; i < readouts.size(); ++i) {
        // Five labels with empty text, in the order of readoutidentities and of the Readout array
        // that update copies by index.
        readouts.at(i) = &window.addlabel(identities.at(i), {}, "", false);
    }
    window.newrow();
    platform::TableView& table = window.addtable(language::identity(toolkit, tablesaid), {});
    window.newrow();
    platform::Label& caption =
        window.addcaption(language::identity(toolkit, graphcaptionsaid), {}, "");
    std::vector<platform::Identity> options;
    for (const language::Said& said : modesaid) {
        options.push_back(language::identity(toolkit, said));
    }
    platform::Choice& modes =
        window.addchoice(language::identity(toolkit, modessaid), options, {}, [this](int index) {
            // The choice's index is cast straight to Mode, so the options must follow the enum's
            // order.
            mode = static_cast<Mode>(index);
            update();
        });
    window.newrow();
    platform::GraphView& graph = window.addgraph(language::identity(toolkit, graphsaid), {});
    // panel is set only after every control exists, so update's check of panel covers all of them.
    panel.emplace(Panel{window, readouts, table, caption, modes, graph});
    namepanel();
}

void Feature::namepanel() {
    platform::FormWindow& window = panel->window;
    // This caption is the same in every language, so it is not translated.
    window.setcaption("FRESNEL");
    window.setidentity(language::identity(toolkit, panelsaid));
    // What each read-out is; the toolkit says its value with it.
    for (const platform::Identity& readout : readoutidentities(language::translator(toolkit))) {
        window.setidentity(readout);
    }
    window.setidentity(language::identity(toolkit, tablesaid));
    window.setidentity(language::identity(toolkit, graphcaptionsaid));
    panel->graphcaption.setcaption(toolkit.translate("fresnel", graphcaption));
    window.setidentity(language::identity(toolkit, modessaid));
    std::vector<std::string> captions;
    for (const language::Said& said : modesaid) {
        window.setidentity(language::identity(toolkit, said));
        captions.push_back(toolkit.translate("fresnel", said.accessiblename));
    }
    panel->modes.setcaptions(captions);
    panel->modes.setcurrent(static_cast<int>(mode));
    window.setidentity(language::identity(toolkit, graphsaid));
}

void Feature::update() {
    if (!panel) return;
    // Kept in presented so that printed and presentation can read the last result without
    // computing it again.
    presented =
        present(reading, mode, toolkit.decimalmark(), language::translator(toolkit), hidden);
    for (std::size_t i = 0; i < presented->readouts.size(); ++i) {
        const Readout& readout = presented->readouts.at(i);
        panel->readouts.at(i)->setcaption(readout.text);
        // A read-out with no value, such as the critical angle when none exists, or a hidden one,
        // is hidden rather than left blank.
        panel->readouts.at(i)->setvisible(readout.shown);
    }
    panel->table.settable(presented->table);
    panel->graph.setgraph(presented->graph);
}

namespace {

// Indexed by Mode: a for amplitude, e for energy, p for phase.
const std::vector<std::string_view> modeletters{"a", "e", "p"};

}  // namespace

void Feature::writesetup(app::Setup& setup) const {
    // Writes nothing while the panel is off; readsetup reads a missing f as off.
    if (box->checked()) {
        setup.put("f", std::string(modeletters.at(static_cast<std::size_t>(mode))));
    }
}

app::Apply Feature::readsetup(app::Setup& setup) {
    // The index of the matched letter becomes the Mode; with no letter the box is turned off and
    // the mode goes back to amplitude.
    const auto letter = setup.word("f", modeletters);
    const bool on = letter.has_value();
    const Mode next = on ? static_cast<Mode>(*letter) : Mode::amplitude;
    return [this, on, next] {
        const bool was = box->checked();
        mode = next;
        if (panel) panel->modes.setcurrent(static_cast<int>(mode));
        box->setchecked(on);
        // update is called here only when the box was ticked and stays ticked, so the panel shows
        // the restored mode.
        if (was && on) update();
    };
}

std::vector<platform::Table> Feature::printed() const {
    // Nothing is printed before loaded, while the box is off, or before anything has been
    // presented.
    if (box == nullptr || !box->checked() || !presented) return {};
    platform::Table table = presented->table;
    // The copy gets FRESNEL in its corner; the panel's own table is left as it is.
    table.corner = "FRESNEL";
    return {table};
}

}  // namespace fresnel
