/*
 * Builds the three lesson switches from one fixed table and ties each switch to the program's
 * option, to a value the toolkit remembers between runs, and to a letter in the set-up's o value.
 * loaded must run before the other methods, because it creates the toggles that they all
 * dereference. Each toggle's handler sets the option and remembers "1" or "0" under options/ plus
 * the switch's key. writesetup and readsetup turn the checked switches into letters and back.
 */
#include "options/feature.h"

#include <string>

#include "language/said.h"
#include "platform/quoted.h"
#include "platform/words.h"

namespace options {

namespace {

using app::Program;
using platform::translatable;

// One table row: the option it drives, its set-up letter, the screen-reader words for the box and
// for its caption, and the caption's source text.
struct Switch {
    Program::Option option;
    char letter;  // in a set-up
    // Where the choice is kept: the option's name in a script.
    const char* key;
    language::Said box;
    language::Said caption;
    const char* text;
};

// Used by all three captions as their screen-reader description.
constexpr const char* captiondescription = translatable("options", "Λεζάντα του πλαισίου επιλογής");

// This order sets the order of toggles, of the letters writesetup writes and of the flags
// readsetup builds. Each letter must differ, or readsetup would only ever match the first.
const std::array<Switch, 3> switches{{
    {Program::Option::beyond,
     'b',
     "beyond",
     {"options", "beyond", translatable("options", "Ολική ανάκλαση σε κάθε γωνία"),
      translatable("options",
                   "Όταν είναι επιλεγμένο, η γωνία πρόσπτωσης μένει όπου την ορίζετε, και πέρα "
                   "από την κρίσιμη γωνία, όπου όλο το κύμα ανακλάται")},
     {"options", "beyondcaption", translatable("options", "Ολική ανάκλαση σε κάθε γωνία"),
      captiondescription},
     translatable("options", "ΟΛΙΚΗ ΑΝΑΚΛΑΣΗ ΣΕ ΚΑΘΕ ΓΩΝΙΑ")},
    // Not "energy": the FRESNEL window's choice of that name is on the same page.
    {Program::Option::energy,
     'e',
     "energy",
     {"options", "energyshares", translatable("options", "Ποσοστά της ενέργειας"),
      translatable("options",
                   "Όταν είναι επιλεγμένο, οι ενδείξεις και οι ακτίνες δείχνουν πόση από την "
                   "ενέργεια του απόλωτου φωτός ανακλάται και πόση διαθλάται")},
     {"options", "energysharescaption", translatable("options", "Ποσοστά της ενέργειας"),
      captiondescription},
     translatable("options", "ΠΟΣΟΣΤΑ ΤΗΣ ΕΝΕΡΓΕΙΑΣ")},
    {Program::Option::continuous,
     'c',
     "continuous",
     {"options", "continuous", translatable("options", "Κύματα χωρίς τέλος"),
      translatable("options",
                   "Όταν είναι επιλεγμένο, τα κύματα έρχονται χωρίς τέλος και τα δύο μέσα "
                   "μένουν όπως είναι")},
     {"options", "continuouscaption", translatable("options", "Κύματα χωρίς τέλος"),
      captiondescription},
     translatable("options", "ΚΥΜΑΤΑ ΧΩΡΙΣ ΤΕΛΟΣ")},
}};

// For example, "options/beyond" for the first switch.
std::string keyof(const Switch& s) {
    return std::string("options/") + s.key;
}

}  // namespace

Feature::Feature(app::Features& features) : app::Feature(features) {}

void Feature::loaded() {
    platform::FormWindow& form = program.controlswindow();
    // The first switch sits 240 twips below the controls placed so far, and each next one 375
    // twips lower (255 of height plus 120 of gap), so the third starts at bottom + 990.
    float y = form.bottom() + 240;
    for (std::size_t i = 0; i < switches.size(); ++i) {
        const Switch& s = switches.at(i);
        // s refers into the namespace-scope table, so capturing it by reference stays valid after
        // the loop.
        toggles.at(i) = &form.addtoggle(language::identity(toolkit, s.box),
                                        language::identity(toolkit, s.caption), {840, y, 3615, 255},
                                        [this, &s](bool on) {
                                            program.setoption(s.option, on);
                                            toolkit.remember(keyof(s), on ? "1" : "0");
                                        });
        // As the last lesson left it.
        toggles.at(i)->setchecked(toolkit.remembered(keyof(s)) == "1");
        y += 255 + 120;
    }
    // Captions come last, once the loop has filled every toggle that settexts dereferences.
    settexts();
}

void Feature::retranslate() {
    platform::FormWindow& form = program.controlswindow();
    for (const Switch& s : switches) {
        form.setidentity(language::identity(toolkit, s.box));
        form.setidentity(language::identity(toolkit, s.caption));
    }
    settexts();
}

// Only checked letters are written, in table order. With the first and third on, the value is
// "bc"; with none on, no o is written.
void Feature::writesetup(app::Setup& setup) const {
    std::string letters;
    for (std::size_t i = 0; i < switches.size(); ++i) {
        if (toggles.at(i)->checked()) letters += switches.at(i).letter;
    }
    if (!letters.empty()) setup.put("o", letters);
}

// Nothing changes until the returned Apply runs, and a set-up without o turns all three off.
app::Apply Feature::readsetup(app::Setup& setup) {
    std::array<bool, 3> on{};
    if (const auto letters = setup.take("o")) {
        for (const char letter : *letters) {
            std::size_t i = 0;
            while (i < switches.size() && switches.at(i).letter != letter) ++i;
            // An unknown letter or a repeated one refuses the value and stops the loop; flags set
            // before it stay in on.
            if (i == switches.size() || on.at(i)) {
                setup.refuse("'o' is letters of b, e and c, each once, not " +
                             platform::quoted(*letters));
                break;
            }
            on.at(i) = true;
        }
    }
    // setchecked runs a toggle's handler where its state changes, so applying also sets the option
    // and remembers it.
    return [this, on] {
        for (std::size_t i = 0; i < switches.size(); ++i) toggles.at(i)->setchecked(on.at(i));
    };
}

// Shared by loaded and retranslate. It translates the captions again on each call.
void Feature::settexts() {
    for (std::size_t i = 0; i < switches.size(); ++i) {
        toggles.at(i)->setcaption(toolkit.translate("options", switches.at(i).text));
    }
}

}  // namespace options
