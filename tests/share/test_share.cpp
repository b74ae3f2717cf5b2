// A lesson's set-up in one line: each part writes and checks its own keys,
// a set-up is checked whole before anything changes, and a set-up printed
// and applied to a fresh program gives the same lesson and prints itself.

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "featured.h"
#include "mystery/hidden.h"
#include "optics/media.h"
#include "share/feature.h"

namespace {

using app::Program;
using testing_support::Featured;

// The "en" language table. Each Greek caption maps to its English one, and "Reflected= " maps to
// itself. A Lesson registers the table, so speak("en") and the set-up key l=en can switch
// captions.
const std::map<std::string, std::string> english{
    {"ΑΝΑΚΛΑΣΗ ΚΑΙ ΔΙΑΘΛΑΣΗ", "REFLECTION AND REFRACTION"},
    {"Reflected= ", "Reflected= "},
    {"ΑΝΑΚΛΩΜΕΝΟ = ", "REFLECTED = "},
    {"ΔΙΑΘΛΩΜΕΝΟ = ", "REFRACTED = "}};

// A started program with every share feature registered. Each test builds its own Lesson, so no
// case sees another's settings.
struct Lesson : Featured {
    // The language and features are added before start() runs.
    Lesson() {
        toolkit.addlanguage("en", english);
        app::addall(features);
        start();
    }
    // What the trace's read-outs print, and every choice the program holds.
    std::string readouts() {
        // The read-outs come in this order: text1, then the four labels with their visibility and
        // caption, then the slider and ratio, then every Lesson field with the language and pace,
        // then four toggles. Two programs in the same state print the same string, which is what
        // the tests compare.
        std::string all = text1() + "\n";
        for (const char* name : {"Label1", "Label2", "Label4", "Label5"}) {
            all +=
                name + std::string(visible(name) ? " visible " : " hidden ") + caption(name) + "\n";
        }
        all += "prosptosi " + std::to_string(slider()) + " n1overn2 " +
               std::to_string(program.ratio()) + "\n";
        const optics::Lesson& l = program.lesson();
        all += "lesson " + std::to_string(l.beyond) + std::to_string(l.energy) +
               std::to_string(l.continuous) + std::to_string(l.mystery) +
               std::to_string(l.predict) + std::to_string(l.predicted) + " ratio " +
               (l.ratio ? std::to_string(*l.ratio) : "none") + " language " + toolkit.language() +
               " pace " + std::to_string(program.pace()) + "\n";
        for (const char* toggle : {"kathetos", "huygens", "showfresnel", "ergastirio"}) {
            all += toggle + std::string(toolkit.toggle(toggle).checked() ? " on\n" : " off\n");
        }
        return all;
    }
    // Applies a set-up as the page and the desktop do; the refusal, or empty.
    std::string apply(const std::string& text) {
        // checksetup checks the whole text first. It hands back an apply only when the text
        // passes, so a refused set-up changes nothing. The refusal is empty on success.
        const app::Checked checked = features.checksetup(text);
        if (checked.apply) checked.apply();
        return checked.refusal;
    }
};

// Each case starts a fresh Lesson and does one thing. setup() must then print only the keys that
// now differ from the start, and a fresh program prints "".
TEST(Setup, EachPartWritesWhatDiffersFromTheStart) {
    struct Case {
        const char* what;
        std::function<void(Lesson&)> act;
        const char* setup;
    };
    const Case cases[] = {
        {"fresh", [](Lesson&) {}, ""},
        {"angle", [](Lesson& l) { l.angle(40); }, "a=40"},
        {"ratio", [](Lesson& l) { l.ratio(133); }, "r=133"},
        {"media", [](Lesson& l) { l.program.setmedia(optics::glass, optics::water); },
         "m=glass-water"},
        // Snapped to the critical angle: any angle beyond it snaps there again.
        {"snapped",
         [](Lesson& l) {
             l.ratio(67);
             l.angle(80);
         },
         "a=90,r=67"},
        {"wave", [](Lesson& l) { l.showreflected(true); }, "w=1"},
        {"language", [](Lesson& l) { l.toolkit.speak("en"); }, "l=en"},
        {"options",
         [](Lesson& l) {
             l.toolkit.toggle("continuous").setchecked(true);
             l.toolkit.toggle("beyond").setchecked(true);
         },
         "o=bc"},
        {"normal", [](Lesson& l) { l.toolkit.toggle("kathetos").setchecked(true); }, "k=1"},
        {"huygens", [](Lesson& l) { l.toolkit.toggle("huygens").setchecked(true); }, "h=1"},
        {"fresnel",
         [](Lesson& l) {
             l.toolkit.toggle("showfresnel").setchecked(true);
             // Choice index 2 prints as f=p: the letters are a, e, p in that order, the same
             // string randomsetup indexes.
             l.toolkit.choice("graphmode").choose(2);
         },
         "f=p"},
        {"pace", [](Lesson& l) { l.toolkit.scrollbar("taxytita").setvalue(3); }, "p=3"},
        {"lab", [](Lesson& l) { l.toolkit.toggle("ergastirio").setchecked(true); }, "x=1"},
        {"predict", [](Lesson& l) { l.toolkit.toggle("provlepsi").setchecked(true); }, "t=1"},
    };
    for (const Case& c : cases) {
        // Names the case in any failure inside the loop.
        SCOPED_TRACE(c.what);
        Lesson run;
        c.act(run);
        EXPECT_EQ(run.features.setup(), c.setup);
    }
    // A mystery writes no ratio or media, only its own key, unreadable.
    Lesson run;
    run.program.setmedia(optics::water, optics::diamond);
    run.toolkit.toggle("mystirio").setchecked(true);
    const std::string setup = run.features.setup();
    // rfind at position 0 tests that "q=" is a prefix. The size of 6 leaves four characters for
    // the hidden text, and unhide must give back the water-diamond pair.
    ASSERT_EQ(setup.rfind("q=", 0), 0U) << setup;
    EXPECT_EQ(setup.size(), 6U) << setup;
    EXPECT_EQ(mystery::unhide(setup.substr(2))->media,
              (optics::MediaPair{optics::water, optics::diamond}));
}

// Every case starts from angle 50 with the normal on. A refused set-up that changed anything would
// then show in the read-outs, in setup(), or as new ops.
TEST(Setup, ABadSetupIsRefusedWholeAndNothingChanges) {
    const struct {
        std::string setup;
        const char* message;
    } cases[] = {
        {std::string(201, 'a'), "a set-up is at most 200 characters long, not 201"},
        {"a=40,k=1 ", "a set-up holds only a-z, 0-9, '-', '=' and ',', not ' '"},
        {"a=40,θ=1", "not 'θ'"},
        {"a=4\x1b", "not '\\x1B'"},
        {"a=4\xff", "not '\\xFF'"},
        {"a=40&k=1", "not '&'"},
        {"A=40", "not 'A'"},
        {"a=40,", "a set-up does not end in ','"},
        {"a=40,,k=1", "key=value pairs joined by commas, not ''"},
        {"a", "not 'a'"},
        {"=40", "not '=40'"},
        {"a=", "not 'a='"},
        {"a=1=2", "not 'a=1=2'"},
        {"a1=3", "not 'a1=3'"},
        {"a=40,a=41", "'a' comes twice"},
        {"a=40,z=1", "unknown key 'z'"},
        {"a=0", "'a' needs a whole number from 1 to 90, not '0'"},
        {"a=91", "from 1 to 90, not '91'"},
        {"a=-5", "not '-5'"},
        {"a=4e1", "not '4e1'"},
        {"r=49", "'r' needs a whole number from 50 to 300, not '49'"},
        {"r=99999999999", "not '99999999999'"},
        {"r=150,m=air-glass", "'r' and 'm' both set the ratio"},
        {"m=air", "'m' is two media joined by '-'"},
        {"m=air-wood", "not 'air-wood'"},
        {"w=2", "'w' is 1 or 0, not '2'"},
        {"l=fr", "'l' is a language the program speaks (el, en), not 'fr'"},
        {"o=bb", "'o' is letters of b, e and c, each once, not 'bb'"},
        {"o=x", "not 'x'"},
        {"f=q", "'f' is one of a, e, p, not 'q'"},
        {"p=13", "'p' needs a whole number from 0 to 12"},
        {"q=zzzz", "'q' is not a mystery this program wrote: 'zzzz'"},
        {"q=" + mystery::hide({120, std::nullopt}) + ",r=120", "no 'r' or 'm' beside it"},
        {"x=yes", "'x' is 1 or 0"},
        // The first thing amiss is what the refusal says, whatever follows.
        {"a=95,z=1,w=2", "'a' needs a whole number from 1 to 90, not '95'"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.setup);
        Lesson run;
        run.angle(50);
        run.toolkit.toggle("kathetos").setchecked(true);
        const std::string before = run.readouts();
        const std::string setup = run.features.setup();
        // Cleared so that any drawing done while applying would be seen.
        run.ops.clear();
        const std::string refusal = run.apply(c.setup);
        EXPECT_NE(refusal.find(c.message), std::string::npos) << refusal;
        // Even for 201 characters or an eleven-digit number, the refusal stays short.
        EXPECT_LT(refusal.size(), 120U) << refusal;
        EXPECT_EQ(run.readouts(), before);
        EXPECT_EQ(run.features.setup(), setup);
        EXPECT_TRUE(run.ops.empty());
    }
}

// A set-up of every key's values, at random, as a teacher might make one.
std::string randomsetup(std::mt19937& chance) {
    // Both ends are inclusive, as uniform_int_distribution makes them, so pick(0, 2) > 0 keeps the
    // angle two times in three.
    const auto pick = [&](int low, int high) {
        return std::uniform_int_distribution<int>(low, high)(chance);
    };
    std::vector<std::string> pairs;
    if (pick(0, 2) > 0) pairs.push_back("a=" + std::to_string(pick(1, 90)));
    const auto media = optics::media();
    const auto pair = [&] {
        // Upper and lower are each drawn from the first four media on their own, so both may be
        // the same medium.
        return optics::MediaPair{media[static_cast<std::size_t>(pick(0, 3))],
                                 media[static_cast<std::size_t>(pick(0, 3))]};
    };
    // One of five ratio sources: none, r, m, q with a ratio only, or q with a ratio and its media.
    // At most one of r, m and q appears, which checksetup requires.
    switch (pick(0, 4)) {
        case 1:
            pairs.push_back("r=" + std::to_string(pick(50, 300)));
            break;
        case 2: {
            const optics::MediaPair p = pair();
            pairs.push_back("m=" + std::string(p.upper.key) + "-" + std::string(p.lower.key));
            break;
        }
        case 3:
            pairs.push_back("q=" + mystery::hide({pick(50, 300), std::nullopt}));
            break;
        case 4: {
            const optics::MediaPair p = pair();
            // The hidden value carries the pair's ratio together with the pair, which is the form
            // unhide returned in the earlier test.
            pairs.push_back("q=" + mystery::hide({optics::ratiovalue(p, 50, 300), p}));
            break;
        }
        default:
            break;
    }
    std::string letters;
    // b, e and c each appear with a chance of one half, at most once, in shuffled order. For
    // example, "ce" or "ec" may appear, but never "cc".
    for (const char letter : {'b', 'e', 'c'}) {
        if (pick(0, 1) == 1) letters += letter;
    }
    std::shuffle(letters.begin(), letters.end(), chance);
    if (!letters.empty()) pairs.push_back("o=" + letters);
    // Each flag appears one time in three, with 0 or 1, so explicit zeros that equal the start are
    // exercised too.
    for (const char* flag : {"w", "k", "h", "x", "t"}) {
        if (pick(0, 2) == 0) pairs.push_back(flag + std::string("=") + std::to_string(pick(0, 1)));
    }
    if (pick(0, 1) == 1) pairs.push_back(std::string("f=") + "aep"[pick(0, 2)]);
    if (pick(0, 1) == 1) pairs.push_back("p=" + std::to_string(pick(0, 12)));
    if (pick(0, 2) == 0) pairs.push_back(pick(0, 1) == 1 ? "l=en" : "l=el");
    // Shuffling varies the key order, while the program prints its own order.
    std::shuffle(pairs.begin(), pairs.end(), chance);
    std::string text;
    // Joins the pairs with commas and no trailing comma, so an empty list gives "".
    for (const std::string& each : pairs) text += (text.empty() ? "" : ",") + each;
    return text;
}

TEST(Setup, APrintedSetupGivesTheSameLessonAndPrintsItself) {
    // A fixed seed yields the same 300 set-ups on every run, so any failure repeats.
    std::mt19937 chance(20260322);
    for (int i = 0; i < 300; ++i) {
        const std::string setup = randomsetup(chance);
        SCOPED_TRACE(setup);
        Lesson first;
        ASSERT_EQ(first.apply(setup), "");
        // The printed form can differ from the random one, for instance in key order or dropped
        // zeros. Applied to a second fresh program, it must give the same read-outs and print
        // itself unchanged.
        const std::string printed = first.features.setup();
        Lesson second;
        ASSERT_EQ(second.apply(printed), "") << printed;
        EXPECT_EQ(second.readouts(), first.readouts()) << printed;
        EXPECT_EQ(second.features.setup(), printed);
        // Applied again to a program that has it already, it changes nothing.
        const std::string readouts = second.readouts();
        second.apply(printed);
        EXPECT_EQ(second.readouts(), readouts);
    }
}

// After a set-up that changes every key, applying "l=en" alone puts every other key back at its
// start value.
TEST(Setup, AKeyLeftOutIsAtItsStart) {
    Lesson run;
    ASSERT_EQ(run.apply("a=40,r=67,o=be,k=1,h=1,f=e,p=4,w=1,x=1,t=1,l=en"), "");
    ASSERT_EQ(run.apply("l=en"), "");
    EXPECT_EQ(run.slider(), Program::startangle);
    EXPECT_EQ(run.program.ratio(), Program::startratio);
    EXPECT_EQ(run.program.lesson(), optics::Lesson{});
    EXPECT_FALSE(run.program.reflected());
    for (const char* toggle : {"beyond", "energyshares", "continuous", "kathetos", "huygens",
                               "showfresnel", "ergastirio", "mystirio", "provlepsi"}) {
        EXPECT_FALSE(run.toolkit.toggle(toggle).checked()) << toggle;
    }
    // The pace starts at 12.
    EXPECT_EQ(run.toolkit.scrollbar("taxytita").value(), 12);
    EXPECT_EQ(run.features.setup(), "l=en");
    // Left out, the language stays the user's.
    run.apply("a=45");
    EXPECT_EQ(run.toolkit.language(), "en");
    EXPECT_EQ(run.caption("Label1").rfind("REFLECTED = ", 0), 0U) << run.caption("Label1");
}

TEST(Share, ASetupTypedOrPastedInAndTheLinkOut) {
    Lesson run;
    platform::RecordingEntry& entry = run.toolkit.entry("rythmisi");
    // The entry trims the spaces and newline and keeps only what follows the '#'. It then shows
    // just the set-up, with no refusal message.
    entry.enter("  https://school.example/wavebend.html#a=40,k=1\n");
    EXPECT_EQ(run.slider(), 40);
    EXPECT_TRUE(run.toolkit.toggle("kathetos").checked());
    EXPECT_EQ(entry.text(), "a=40,k=1");
    EXPECT_FALSE(run.toolkit.label("rythmisiminima").visible());

    const std::string before = run.readouts();
    // k=2 is refused whole. The message label shows a Greek prefix followed by the refusal text,
    // and the read-outs stay as they were.
    entry.enter("a=40,k=2");
    EXPECT_TRUE(run.toolkit.label("rythmisiminima").visible());
    EXPECT_EQ(run.caption("rythmisiminima"), "Η ρύθμιση δεν έγινε δεκτή: 'k' is 1 or 0, not '2'");
    EXPECT_EQ(run.readouts(), before);
    // A good set-up hides the message again.
    entry.enter("a=41");
    EXPECT_FALSE(run.toolkit.label("rythmisiminima").visible());

    // Where the page's address is not known, the set-up itself.
    run.toolkit.button("antigrafisyndesmou").click();
    EXPECT_EQ(run.toolkit.copied(), "a=41");
    run.toolkit.setaddress("https://school.example/wavebend.html");
    ASSERT_TRUE(run.toolkit.command("antigrafisyndesmou"));
    EXPECT_EQ(run.toolkit.copied(), "https://school.example/wavebend.html#a=41");
    // The QR code carries that same link.
    ASSERT_TRUE(run.toolkit.command("kodikasqr"));
    EXPECT_EQ(run.toolkit.code().name, "qr");
    EXPECT_EQ(run.toolkit.code().text, "https://school.example/wavebend.html#a=41");
    EXPECT_EQ(run.toolkit.code().title, "Κωδικός QR του μαθήματος");
}

// setupin trims whitespace and keeps what follows the last '#'. A bare trailing '#' gives "".
TEST(Share, TheSetupInAText) {
    EXPECT_EQ(share::setupin("a=40"), "a=40");
    EXPECT_EQ(share::setupin(" \ta=40\r\n"), "a=40");
    EXPECT_EQ(share::setupin("file:///tmp/w.html#x#a=40"), "a=40");
    EXPECT_EQ(share::setupin("https://x/#"), "");
}

}  // namespace
