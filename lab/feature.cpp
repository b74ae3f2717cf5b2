/*
 * Ties the lab panel to the rest of the program: loaded puts a toggle on the controls window,
 * builds the panel and adds an F9 record command to the drawing window. changed keeps the latest
 * reading and lesson flags, act carries out each panel button, and update pours presentation()
 * into the panel's label, table and graph. Toolkit text is set on creation and again by
 * retranslate, and the toggle's checked state is what the setup saves. loaded must run before the
 * other methods, since box is null until then and panel stays empty.
 */
#include "lab/feature.h"

#include <string>

#include "language/said.h"
#include "platform/tabletext.h"
#include "platform/words.h"

namespace lab {

namespace {

using platform::translatable;

// Serves as the name for both boxsaid and captionsaid, so the toggle and its caption share one
// spoken name.
constexpr const char* boxname = translatable("lab", "Δείξε το εργαστήριο");
constexpr language::Said boxsaid{
    "lab", "ergastirio", boxname,
    translatable("lab",
                 "Όταν είναι επιλεγμένο, το παράθυρο ΕΡΓΑΣΤΗΡΙΟ καταγράφει δοκιμές και μετρά "
                 "το λόγο n2/n1 από την κλίση του sin θ₁ ως προς το sin θ₂")};
constexpr language::Said captionsaid{"lab", "ergastiriocaption", boxname,
                                     translatable("lab", "Λεζάντα του πλαισίου επιλογής")};
constexpr const char* boxcaption = translatable("lab", "ΔΕΙΞΕ ΤΟ ΕΡΓΑΣΤΗΡΙΟ");

constexpr const char* paneltitle = translatable("lab", "ΕΡΓΑΣΤΗΡΙΟ");
constexpr language::Said panelsaid{
    "lab", "lab", translatable("lab", "Εργαστήριο"),
    translatable("lab", "Οι δοκιμές των μαθητών, το γράφημά τους και ο λόγος n2/n1 που μετρούν")};
constexpr language::Said fitsaid{"lab", "klisi", translatable("lab", "Μετρημένος λόγος"),
                                 translatable("lab", "Ο λόγος n2/n1 από την κλίση της ευθείας")};
constexpr language::Said tablesaid{
    "lab", "pinakasdokimon", translatable("lab", "Πίνακας δοκιμών"),
    translatable("lab", "Μία γραμμή για κάθε δοκιμή· επιλέξτε μία για να τη διαγράψετε")};
constexpr language::Said graphsaid{
    "lab", "snell", translatable("lab", "Γράφημα sin θ₁ ως προς sin θ₂"),
    translatable("lab",
                 "Οι δοκιμές ως σημεία και η ευθεία ελαχίστων τετραγώνων από την αρχή των "
                 "αξόνων")};

// A panel button: the identity it is announced by, and its visible upper-case caption.
struct Act {
    language::Said said;
    const char* caption;
};

// In the order of Feature::Action.
const std::array<Act, 6> acts{{
    {{"lab", "katagrafi", translatable("lab", "Καταγραφή"),
      translatable("lab", "Καταγράφει τη δοκιμή που δείχνει τώρα το πρόγραμμα (πλήκτρο F9)")},
     translatable("lab", "ΚΑΤΑΓΡΑΦΗ")},
    {{"lab", "diagrafi", translatable("lab", "Διαγραφή γραμμής"),
      translatable("lab", "Διαγράφει τη δοκιμή που επιλέξατε στον πίνακα")},
     translatable("lab", "ΔΙΑΓΡΑΦΗ ΓΡΑΜΜΗΣ")},
    {{"lab", "katharismos", translatable("lab", "Καθαρισμός"),
      translatable("lab", "Διαγράφει όλες τις δοκιμές")},
     translatable("lab", "ΚΑΘΑΡΙΣΜΟΣ")},
    {{"lab", "antigrafipinaka", translatable("lab", "Αντιγραφή πίνακα"),
      translatable("lab",
                   "Αντιγράφει τον πίνακα ώστε να επικολληθεί σε υπολογιστικό φύλλο ως αριθμοί")},
     translatable("lab", "ΑΝΤΙΓΡΑΦΗ ΠΙΝΑΚΑ")},
    {{"lab", "apothikefsicsv", translatable("lab", "Αποθήκευση CSV"),
      translatable("lab", "Αποθηκεύει τον πίνακα σε αρχείο CSV")},
     translatable("lab", "ΑΠΟΘΗΚΕΥΣΗ CSV…")},
    {{"lab", "ektyposipinaka", translatable("lab", "Εκτύπωση πίνακα"),
      translatable("lab", "Τυπώνει την εικόνα με τον πίνακα και το γράφημα")},
     translatable("lab", "ΕΚΤΥΠΩΣΗ ΠΙΝΑΚΑ…")},
}};

}  // namespace

Feature::Feature(app::Features& features) : app::Feature(features) {}

// The toggle sits 120 units below the form's current bottom. Its callback only shows or hides the
// panel, and act is what changes the trials.
void Feature::loaded() {
    platform::FormWindow& form = program.controlswindow();
    const float y = form.bottom() + 120;
    box = &form.addtoggle(language::identity(toolkit, boxsaid),
                          language::identity(toolkit, captionsaid), {840, y, 3255, 255},
                          [this](bool shown) { show(shown); });
    box->setcaption(toolkit.translate("lab", boxcaption));
    // Before the command: the page's record button stands for it.
    makepanel();
    // The drawing window's command reuses the record button's identity, so retranslate can find
    // the command again by recording.said.name.
    const Act& recording = acts.at(recordit);
    program.drawingwindow().addcommand({.identity = language::identity(toolkit, recording.said),
                                        .caption = toolkit.translate("lab", recording.caption),
                                        .keys = "F9"},
                                       [this] {
                                           // The key opens the lab where the trial goes.
                                           box->setchecked(true);
                                           // Goes through act, so while θ₂ is hidden the key opens
                                           // the panel but records nothing.
                                           act(recordit);
                                       });
}

// The panel takes the lower left quarter of the screen; a 1920 × 1080 screen gives {0, 540, 960,
// 540}. Closing it unchecks the toggle, so the two stay in step.
void Feature::makepanel() {
    const float width = toolkit.screenwidth();
    const float height = toolkit.screenheight();
    platform::FormWindow& window = toolkit.newpanel(language::identity(toolkit, panelsaid),
                                                    {0, height / 2, width / 2, height / 2},
                                                    [this] { box->setchecked(false); });
    std::array<platform::Button*, 6> buttons{};
    for (std::size_t i = 0; i < acts.size(); ++i) {
        // Starts a second row at copy: record, remove and clear go on the first, and copy, save
        // and print on the second.
        if (i == copy) window.newrow();
        buttons.at(i) = &window.addbutton(language::identity(toolkit, acts.at(i).said), {},
                                          [this, i] { act(static_cast<Action>(i)); });
    }
    window.newrow();
    platform::Label& fitline = window.addlabel(language::identity(toolkit, fitsaid), {}, "", false);
    window.newrow();
    platform::TableView& table = window.addtable(language::identity(toolkit, tablesaid), {});
    window.newrow();
    platform::GraphView& graph = window.addgraph(language::identity(toolkit, graphsaid), {});
    // Panel holds references to the widgets, so they must live as long as the window does.
    panel.emplace(Panel{window, buttons, fitline, table, graph});
    namepanel();
}

// Runs both on creation and from retranslate, so every caption and identity the toolkit translates
// is set in this one place.
void Feature::namepanel() {
    platform::FormWindow& window = panel->window;
    window.setcaption(toolkit.translate("lab", paneltitle));
    window.setidentity(language::identity(toolkit, panelsaid));
    for (std::size_t i = 0; i < acts.size(); ++i) {
        window.setidentity(language::identity(toolkit, acts.at(i).said));
        panel->buttons.at(i)->setcaption(toolkit.translate("lab", acts.at(i).caption));
    }
    for (const language::Said& said : {fitsaid, tablesaid, graphsaid}) {
        window.setidentity(language::identity(toolkit, said));
    }
}

void Feature::retranslate() {
    // retranslate can arrive before loaded, and then there is nothing to rename yet.
    if (box == nullptr) return;
    platform::FormWindow& form = program.controlswindow();
    form.setidentity(language::identity(toolkit, boxsaid));
    form.setidentity(language::identity(toolkit, captionsaid));
    box->setcaption(toolkit.translate("lab", boxcaption));
    const Act& recording = acts.at(recordit);
    program.drawingwindow().setcommandcaption(recording.said.name,
                                              toolkit.translate("lab", recording.caption));
    namepanel();
    // The table heading, graph titles and fit line are translated text too, so they are rebuilt.
    update();
}

void Feature::changed(app::Event event, const app::Snapshot& snapshot) {
    // Events that carry no reading yield nothing and leave the kept state as it is.
    const auto next = fresnel::readingof(event, snapshot);
    if (!next) return;
    reading = *next;
    mystery = snapshot.lesson.mystery;
    hidden = snapshot.lesson.hidesrefraction();
    update();
}

void Feature::show(bool shown) {
    if (!panel) return;
    if (shown) {
        // Refreshes before showing, since update does nothing while the panel is closed.
        update();
        panel->window.show();
    } else {
        panel->window.hide();
    }
}

std::optional<Trial> Feature::record() {
    // The table would tell the θ₂ the pupils are to predict.
    if (hidden) return std::nullopt;
    list.push_back(trialat(reading.theta1, reading.ratio));
    update();
    return list.back();
}

void Feature::act(Action action) {
    switch (action) {
        case recordit:
            // record does its own update, so this case returns instead of falling through to the
            // update at the end.
            record();
            return;
        case remove: {
            const int row = panel->table.selected();
            // Ignores the press when no row is selected (a negative row) or the row is out of
            // range.
            if (row < 0 || row >= static_cast<int>(list.size())) return;
            list.erase(list.begin() + row);
            break;
        }
        case clear:
            list.clear();
            break;
        case copy:
            // Uses the user's decimal mark, so the numbers paste into a spreadsheet set to the
            // same locale.
            toolkit.copytext(platform::tabseparated(
                sheet(list, mystery, toolkit.decimalmark(), language::translator(toolkit))));
            return;
        case save:
            // Numbers with a point, as other programs read a CSV file.
            toolkit.savetext({"wavebend-lab.csv", "text/csv",
                              platform::commaseparated(
                                  sheet(list, mystery, ".", language::translator(toolkit)))});
            return;
        // The printed picture gets the fit line, the table and the graph, in that order.
        case print: {
            const Presentation shown = presentation();
            program.drawingwindow().printpicture({{shown.fit}, {shown.table}, {shown.graph}});
            return;
        }
    }
    // Reached only after remove or clear, the two cases that change the list.
    update();
}

Presentation Feature::presentation() const {
    return present(list, reading.ratio, mystery, toolkit.decimalmark(),
                   language::translator(toolkit));
}

void Feature::update() {
    // Skips all work while the panel is closed; show(true) catches it up.
    if (!panel || box == nullptr || !box->checked()) return;
    const Presentation shown = presentation();
    panel->fitline.setcaption(shown.fit);
    panel->table.settable(shown.table);
    panel->graph.setgraph(shown.graph);
    // Recording needs θ₂ to be visible. Every other button needs at least one trial, so on an
    // empty list only record can be pressed.
    panel->buttons.at(recordit)->setenabled(!hidden);
    for (const Action each : {remove, clear, copy, save, print}) {
        panel->buttons.at(each)->setenabled(!list.empty());
    }
}

std::vector<platform::Table> Feature::printed() const {
    if (box == nullptr || !box->checked()) return {};
    platform::Table table = presentation().table;
    // The printed table's corner shows the panel title in place of the trial column's heading.
    table.corner = toolkit.translate("lab", paneltitle);
    return {table};
}

std::vector<platform::Graph> Feature::printedgraphs() const {
    if (box == nullptr || !box->checked()) return {};
    return {presentation().graph};
}

void Feature::writesetup(app::Setup& setup) const {
    // Writes the key only when the panel is shown, so a missing "x" means closed.
    if (box->checked()) setup.put("x", "1");
}

app::Apply Feature::readsetup(app::Setup& setup) {
    // Reads the flag now but applies it later through the returned call, which checks or unchecks
    // the toggle.
    const bool on = setup.flag("x");
    return [this, on] { box->setchecked(on); };
}

}  // namespace lab
