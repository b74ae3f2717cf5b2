/*
 * Lets the teacher hide the lower medium's ratio, draw a random hidden one, reveal it again, and
 * run predict-then-see, where pupils type θ₂ before the program shows it. loaded builds the
 * controls, and every other method relies on them, so it must run first. The two toggles pass
 * their state to the program as options. Typed text goes through degreesin into prediction, and
 * verdict compares it with the latest reading that changed keeps. writesetup stores the mystery as
 * a hidden code under 'q', and readsetup checks it before returning an action that sets the
 * controls.
 */
#include "mystery/feature.h"

#include <cmath>

#include "language/said.h"
#include "mystery/hidden.h"
#include "optics/fresnel.h"
#include "platform/format.h"
#include "platform/quoted.h"
#include "platform/words.h"

namespace mystery {

namespace {

using app::Program;
using platform::translatable;

// Used as the description of both toggle-caption identities, boxcaptionsaid and
// predictcaptionsaid.
constexpr const char* captiondescription = translatable("mystery", "Λεζάντα του πλαισίου επιλογής");

constexpr language::Said boxsaid{
    "mystery", "mystirio", translatable("mystery", "Μυστήριο μέσο"),
    translatable("mystery",
                 "Όταν είναι επιλεγμένο, ο λόγος n2/n1, η μπάρα του, η κρίσιμη γωνία και τα υλικά "
                 "κρύβονται: οι μαθητές βρίσκουν το λόγο από τις μετρήσεις τους")};
constexpr language::Said boxcaptionsaid{
    "mystery", "mystiriocaption", translatable("mystery", "Μυστήριο μέσο"), captiondescription};
constexpr const char* boxcaption = translatable("mystery", "ΜΥΣΤΗΡΙΟ ΚΑΤΩ ΜΕΣΟ");

constexpr language::Said randomsaid{
    "mystery", "tyxaio", translatable("mystery", "Τυχαίο μέσο"),
    translatable("mystery", "Ένα τυχαίο κάτω μέσο, που μένει κρυφό ως την αποκάλυψη")};
constexpr const char* randomcaption = translatable("mystery", "ΤΥΧΑΙΟ ΜΕΣΟ");

constexpr language::Said revealsaid{
    "mystery", "apokalypsi", translatable("mystery", "Αποκάλυψη"),
    translatable("mystery", "Δείχνει ξανά το λόγο n2/n1, την κρίσιμη γωνία και τα υλικά")};
constexpr const char* revealcaption = translatable("mystery", "ΑΠΟΚΑΛΥΨΗ");

constexpr language::Said predictsaid{
    "mystery", "provlepsi", translatable("mystery", "Πρώτα πρόβλεψη"),
    translatable("mystery",
                 "Όταν είναι επιλεγμένο, η διαθλώμενη ακτίνα και η γωνία θ₂ κρύβονται ώσπου να "
                 "γραφτεί μια πρόβλεψη για τη θ₂")};
constexpr language::Said predictcaptionsaid{
    "mystery", "provlepsicaption", translatable("mystery", "Πρώτα πρόβλεψη"), captiondescription};
constexpr const char* predictcaption = translatable("mystery", "ΠΡΩΤΑ ΠΡΟΒΛΕΨΗ, ΜΕΤΑ ΜΕΤΡΗΣΗ");

constexpr language::Said entrycaptionsaid{
    "mystery", "provlepsigoniacaption", translatable("mystery", "Πρόβλεψη για τη θ₂"),
    translatable("mystery", "Λεζάντα του πεδίου της πρόβλεψης")};
constexpr const char* entrycaptiontext = translatable("mystery", "ΠΡΟΒΛΕΨΗ θ₂ (°):");
constexpr language::Said entrysaid{
    "mystery", "provlepsigonia", translatable("mystery", "Πρόβλεψη για τη θ₂"),
    translatable("mystery",
                 "Γράψτε τη γωνία διάθλασης που προβλέπετε, σε μοίρες, και πατήστε Enter")};
constexpr language::Said resultsaid{
    "mystery", "diafora", translatable("mystery", "Πρόβλεψη και μέτρηση"),
    translatable("mystery", "Η πρόβλεψη, η γωνία διάθλασης του προγράμματος και η διαφορά τους")};

// A whole number of hundredths from the bar's range, away from 1, where
// refraction is hard to see.
constexpr int lowest = 60;
constexpr int highest = 250;
// The excluded band is inclusive at both ends: 90 to 110 hundredths, 21 values that random never
// draws.
constexpr int gapfrom = 90;
constexpr int gapto = 110;

// "25", "25.4", "25,4", "25,4°" and spaces around: degrees from 0 to 90.
std::optional<double> degreesin(std::string text) {
    while (!text.empty() && text.back() == ' ') text.pop_back();
    // Trailing spaces go first, then the mark, then spaces again, so "25 °" becomes "25 " and then
    // "25".
    const std::string degree = "°";
    if (text.size() >= degree.size() && text.ends_with(degree)) {
        text.resize(text.size() - degree.size());
    }
    std::size_t from = 0;
    while (from < text.size() && text[from] == ' ') ++from;
    text = text.substr(from);
    while (!text.empty() && text.back() == ' ') text.pop_back();
    // Read by hand: the page's C++ library has no reader of doubles, and
    // strtod follows the user's locale.
    double value = 0;
    double scale = 0.1;  // of the next digit after the mark
    bool fraction = false;
    bool digits = false;
    // Digits before the mark build the whole part, and each digit after it adds a shrinking tenth.
    // "25,4" gives 25, then the comma starts the fraction, then 0.1 × 4, for 25.4.
    for (const char c : text) {
        if (c == ',' || c == '.') {
            // A second mark, as in "1.2.3", makes the text no number.
            if (fraction) return std::nullopt;
            fraction = true;
        } else if (c >= '0' && c <= '9') {
            digits = true;
            if (fraction) {
                value += scale * (c - '0');
                scale /= 10;
            } else {
                value = 10 * value + (c - '0');
            }
        } else {
            // Any other character, a minus sign included, refuses the whole text.
            return std::nullopt;
        }
    }
    // Text of marks alone, such as ",", has no digits, and "90.5" exceeds 90; both are refused.
    if (!digits || value > 90) return std::nullopt;
    return value;
}

}  // namespace

Feature::Feature(app::Features& features) : app::Feature(features) {}

void Feature::loaded() {
    // Rows stack down from the form's current bottom, each advancing y by its own height plus a
    // gap.
    platform::FormWindow& form = program.controlswindow();
    float y = form.bottom() + 120;
    box = &form.addtoggle(language::identity(toolkit, boxsaid),
                          language::identity(toolkit, boxcaptionsaid), {840, y, 3255, 255},
                          [this](bool on) {
                              program.setoption(Program::Option::mystery, on);
                              // Reveal can only be pressed while the mystery is on.
                              reveal->setenabled(on);
                          });
    y += 255 + 120;
    randombutton = &form.addbutton(language::identity(toolkit, randomsaid), {720, y, 2415, 375},
                                   [this] { random(); });
    reveal = &form.addbutton(language::identity(toolkit, revealsaid), {3255, y, 2055, 375},
                             [this] { box->setchecked(false); });
    reveal->setenabled(false);
    y += 375 + 120;
    predict = &form.addtoggle(language::identity(toolkit, predictsaid),
                              language::identity(toolkit, predictcaptionsaid), {840, y, 3975, 255},
                              [this](bool on) {
                                  // Turning predict-then-see on or off drops any prediction or
                                  // error, so the result caption never carries one over.
                                  prediction.reset();
                                  unreadable = false;
                                  program.setoption(Program::Option::predict, on);
                                  entrycaption->setvisible(on);
                                  entry->setvisible(on);
                                  result->setvisible(on);
                                  result->setcaption(verdict());
                              });
    y += 255 + 120;
    entrycaption =
        &form.addcaption(language::identity(toolkit, entrycaptionsaid), {720, y, 2175, 375}, "");
    entry = &form.addentry(language::identity(toolkit, entrysaid), {2895, y, 1215, 375},
                           [this](const std::string& text) { predicted(text); });
    y += 375 + 60;
    result = &form.addcaption(language::identity(toolkit, resultsaid), {720, y, 5055, 375}, "");
    // The prediction row starts hidden, matching the predict toggle being off.
    for (platform::Label* hidden : {entrycaption, result}) hidden->setvisible(false);
    entry->setvisible(false);
    // settexts touches all seven controls, so it runs only after each has been created.
    settexts();
}

void Feature::settexts() {
    box->setcaption(toolkit.translate("mystery", boxcaption));
    randombutton->setcaption(toolkit.translate("mystery", randomcaption));
    reveal->setcaption(toolkit.translate("mystery", revealcaption));
    predict->setcaption(toolkit.translate("mystery", predictcaption));
    entrycaption->setcaption(toolkit.translate("mystery", entrycaptiontext));
    result->setcaption(verdict());
}

void Feature::retranslate() {
    // Before loaded has run there are no controls to rename.
    if (box == nullptr) return;
    platform::FormWindow& form = program.controlswindow();
    for (const language::Said& said :
         {boxsaid, boxcaptionsaid, randomsaid, revealsaid, predictsaid, predictcaptionsaid,
          entrycaptionsaid, entrysaid, resultsaid}) {
        form.setidentity(language::identity(toolkit, said));
    }
    settexts();
}

void Feature::changed(app::Event event, const app::Snapshot& snapshot) {
    // Only events that yield a reading matter; other events leave the held reading and prediction
    // as they were.
    const auto next = fresnel::readingof(event, snapshot);
    if (!next) return;
    reading = *next;
    // A new angle or ratio asks for a new prediction.
    if (snapshot.lesson.predict && !snapshot.lesson.predicted && (prediction || unreadable)) {
        prediction.reset();
        unreadable = false;
    }
    if (result != nullptr) result->setcaption(verdict());
}

void Feature::random() {
    // The draw runs over 60 to 229, the range with the 21 gap values removed. Any draw of 90 or
    // more is shifted past the gap: 90 becomes 111 and 229 becomes 250, so the results cover 60 to
    // 89 and 111 to 250.
    std::uniform_int_distribution<int> draw(lowest, highest - (gapto - gapfrom + 1));
    int value = draw(chance);
    if (value >= gapfrom) value += gapto - gapfrom + 1;
    // Hidden before it changes, so that it is never shown.
    box->setchecked(true);
    program.setratio(value);
}

void Feature::predicted(const std::string& text) {
    const auto degrees = degreesin(text);
    // Text that can't be read keeps no prediction and sets the hint. A readable angle asks the
    // program to show the refraction.
    unreadable = !degrees;
    prediction = degrees;
    if (degrees) program.showrefraction();
    result->setcaption(verdict());
}

std::string Feature::verdict() const {
    const auto words = [this](const char* source) { return toolkit.translate("mystery", source); };
    // The hint wins over any stale number, and with neither a hint nor a prediction the caption is
    // empty.
    if (unreadable) {
        return words(translatable("mystery", "Γράψτε τη γωνία διάθλασης σε μοίρες, από 0 έως 90."));
    }
    if (!prediction) return "";
    const std::string mark = toolkit.decimalmark();
    const auto degrees = [&](double value) { return platform::Format(value, "0.0", mark) + "°"; };
    // θ₂ is recomputed from the held reading; none means total reflection, so there is no angle to
    // compare.
    const auto measured = optics::fresnelat(reading.theta1, reading.ratio).theta2;
    if (!measured) {
        return language::filled(
            words(translatable("mystery",
                               "πρόβλεψη %1 · μέτρηση: ολική ανάκλαση, καμία διαθλώμενη ακτίνα")),
            {degrees(*prediction)});
    }
    // For a prediction of 30 and a measured 28.14, this gives 30.0°, 28.1° and a difference of
    // 1.9°, since the difference is always positive.
    return language::filled(
        words(translatable("mystery", "πρόβλεψη %1 · μέτρηση %2 · διαφορά %3")),
        {degrees(*prediction), degrees(*measured), degrees(std::fabs(*prediction - *measured))});
}

void Feature::writesetup(app::Setup& setup) const {
    // box and predict must exist here, so loaded must have run first.
    if (box->checked()) {
        const auto media = program.media();
        // The ratio and the media go out together as one four-character code, so the set-up text
        // does not show the ratio.
        setup.put("q", hide({program.ratio(), media}));
    }
    if (predict->checked()) setup.put("t", "1");
}

app::Apply Feature::readsetup(app::Setup& setup) {
    std::optional<Hidden> hidden;
    // A 'q' that fails unhide is refused. 'r' or 'm' beside it would set the ratio a second way.
    if (const auto value = setup.take("q")) {
        hidden = unhide(*value);
        if (!hidden)
            setup.refuse("'q' is not a mystery this program wrote: " + platform::quoted(*value));
        if (setup.has("r") || setup.has("m")) {
            setup.refuse("'q' holds the mystery's ratio: no 'r' or 'm' beside it");
        }
    }
    const bool predicting = setup.flag("t");
    // The checks run now, but the controls change only when the returned action runs. The toggle
    // is checked before the media are set, so the new ratio is never shown.
    return [this, hidden, predicting] {
        if (hidden) {
            box->setchecked(true);
            // Real media restore both indices exactly; otherwise only the bar's value is restored.
            if (hidden->media) {
                program.setmedia(hidden->media->upper, hidden->media->lower);
            } else {
                program.setratio(hidden->bar);
            }
        } else {
            // A set-up without 'q' turns the mystery off.
            box->setchecked(false);
        }
        predict->setchecked(predicting);
    };
}

}  // namespace mystery
