// The teacher's switches: each sets its choice in the program, and the next
// lesson starts as the last one left them.

#include <gtest/gtest.h>

#include <string>

#include "featured.h"
#include "options/feature.h"
#include "trace/trace.h"

namespace {

using app::Program;
using testing_support::Featured;

// The harness with only the options feature. Tests call start() themselves, so settings can be
// remembered before start-up reads them.
struct Lesson : Featured {
    Lesson() { features.add<options::Feature>(); }
};

// One entry per switch: its toggle's name, the settings key that holds "1" or "0", the program
// option it drives, and its Greek and English captions.
const struct {
    const char* name;
    const char* key;  // where it is kept
    Program::Option option;
    const char* greek;
    const char* english;
} switches[] = {
    {"beyond", "options/beyond", Program::Option::beyond, "ΟΛΙΚΗ ΑΝΑΚΛΑΣΗ ΣΕ ΚΑΘΕ ΓΩΝΙΑ",
     "TOTAL REFLECTION AT ANY ANGLE"},
    {"energyshares", "options/energy", Program::Option::energy, "ΠΟΣΟΣΤΑ ΤΗΣ ΕΝΕΡΓΕΙΑΣ",
     "PERCENTAGES OF THE ENERGY"},
    {"continuous", "options/continuous", Program::Option::continuous, "ΚΥΜΑΤΑ ΧΩΡΙΣ ΤΕΛΟΣ",
     "WAVES WITHOUT END"},
};

// On a fresh start each switch is unchecked and its option off. Checking it turns the option on at
// once and stores "1", and unchecking stores "0".
TEST(Options, EachSwitchSetsItsChoiceAndIsKept) {
    for (const auto& s : switches) {
        SCOPED_TRACE(s.name);
        // Each switch gets its own Lesson and start-up, so it is tested from the unchecked state.
        Lesson run;
        run.start();
        EXPECT_FALSE(run.toolkit.toggle(s.name).checked());
        EXPECT_FALSE(run.program.option(s.option));
        run.toolkit.toggle(s.name).setchecked(true);
        EXPECT_TRUE(run.program.option(s.option));
        EXPECT_EQ(run.toolkit.remembered(s.key), "1");
        run.toolkit.toggle(s.name).setchecked(false);
        EXPECT_FALSE(run.program.option(s.option));
        EXPECT_EQ(run.toolkit.remembered(s.key), "0");
    }
}

TEST(Options, TheNextLessonStartsAsTheLastLeftThem) {
    Lesson run;
    // Only what was remembered before start() counts. energy "1" turns its option on, beyond "0"
    // leaves it off, and continuous, with no key at all, also stays off.
    run.toolkit.remember("options/energy", "1");
    run.toolkit.remember("options/beyond", "0");
    run.start();
    EXPECT_TRUE(run.toolkit.toggle("energyshares").checked());
    EXPECT_TRUE(run.program.option(Program::Option::energy));
    EXPECT_FALSE(run.program.option(Program::Option::beyond));
    EXPECT_FALSE(run.program.option(Program::Option::continuous));
    // Start-up's own read-outs in energy already.
    EXPECT_EQ(run.caption("Label1").rfind("Reflected energy % = ", 0), 0U) << run.caption("Label1");
}

TEST(Options, CaptionsAndNamesInEachLanguage) {
    Lesson run;
    run.start();
    for (const auto& s : switches) {
        EXPECT_EQ(run.toolkit.toggle(s.name).caption(), s.greek);
        EXPECT_FALSE(run.toolkit.identity(s.name).accessiblename.empty());
        EXPECT_FALSE(run.toolkit.identity(s.name).description.empty());
        // The companion label, named after the switch plus "caption", shares the switch's
        // accessible name.
        EXPECT_EQ(run.toolkit.identity(std::string(s.name) + "caption").accessiblename,
                  run.toolkit.identity(s.name).accessiblename);
    }
    std::map<std::string, std::string> english;
    for (const auto& s : switches) english[s.greek] = s.english;
    english["Κύματα χωρίς τέλος"] = "Waves without end";
    run.speak(english);
    for (const auto& s : switches) EXPECT_EQ(run.toolkit.toggle(s.name).caption(), s.english);
    EXPECT_EQ(run.toolkit.identity("continuous").accessiblename, "Waves without end");
}

// A script's option is the teacher's switch.
TEST(Options, TheTraceTurnsTheSwitches) {
    // A script of one command per line: start, set the angle to 40, switch energy on, dump the
    // read-outs, switch it off, dump them again.
    const std::string out =
        trace::runscript("start\nangle 40\noption energy 1\nreadouts\noption energy 0\nreadouts\n",
                         trace::pageoutput);
    const auto energy = out.find("readout Label1 visible Reflected energy % = 4.57");
    ASSERT_NE(energy, std::string::npos) << out;
    // The search starts at the energy read-out, so it only passes if the plain reading comes after
    // it, once the switch is off again.
    EXPECT_NE(out.find("readout Label1 visible Reflected= -27.78", energy), std::string::npos);
}

}  // namespace
