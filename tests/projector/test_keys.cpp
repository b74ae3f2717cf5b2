// The picture full screen, where no control shows: every feature's keys,
// and the hint that lists what the commands say of themselves.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>
#include <string>
#include <variant>
#include <vector>

#include "featured.h"
#include "projector/feature.h"
#include "projector/keys.h"

namespace {

using projector::KeyLine;
using testing_support::Featured;

// The whole program, every feature made through the registry.
struct Lesson : Featured {
    Lesson() : Featured(1024, 768, ",") {
        app::addall(features);
        start();
    }
    platform::RecordingDrawingWindow& window() { return toolkit.drawingwindow("rixo"); }
    projector::Feature& projector() { return *features.find<projector::Feature>(); }
    // Presses keys as the picture takes them: the command that has them.
    bool press(const std::string& keys) {
        for (const platform::Command& command : window().commands()) {
            if (command.keys == keys) return toolkit.command(command.identity.name);
        }
        return false;
    }
    // The hint's scene over the whole screen, the last layer.
    platform::Scene hint(const platform::View& view) { return window().scenes(view).back(); }
};

std::vector<platform::Text> texts(const platform::Scene& scene) {
    std::vector<platform::Text> out;
    for (const platform::Item& item : scene.items) {
        if (const auto* text = std::get_if<platform::Text>(&item)) out.push_back(*text);
    }
    return out;
}

// What each key does full screen, where the controls it stands for are
// hidden; in a window it does nothing, the keys being the controls'.
TEST(FullScreenKeys, EachDoesWhatItsControlDoes) {
    struct Case {
        const char* keys;
        std::function<std::string(Lesson&)> seen;
        const char* before;
        const char* after;
    };
    const auto checked = [](const char* name) {
        return [name](Lesson& run) { return std::to_string(run.toolkit.toggle(name).checked()); };
    };
    const auto ratio = [](Lesson& run) { return std::to_string(run.program.ratio()); };
    const auto pace = [](Lesson& run) { return std::to_string(run.program.pace()); };
    const auto angle = [](Lesson& run) { return std::to_string(run.program.angle()); };
    const Case cases[] = {
        {"K", checked("kathetos"), "0", "1"},
        {"H", checked("huygens"), "0", "1"},
        {"F", checked("showfresnel"), "0", "1"},
        // ΑΝΤΙΣΤΡΟΦΗ ΜΕΣΩΝ: air → glass becomes glass → air.
        {"A", ratio, "150", "67"},
        // The list's next pair: after air → glass, air → diamond.
        {"Y", ratio, "150", "242"},
        {"-", pace, "1", "2"},
        {"Left", angle, "30", "29"},
        {"Up", ratio, "150", "151"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keys);
        Lesson run;
        ASSERT_TRUE(run.press(c.keys));
        EXPECT_EQ(c.seen(run), c.before) << "in the window";
        run.toolkit.command("provoli");
        ASSERT_TRUE(run.window().fullscreen());
        run.press(c.keys);
        EXPECT_EQ(c.seen(run), c.after);
    }
    // Slower and back; never beyond the bar's ends.
    Lesson run;
    run.toolkit.command("provoli");
    const int fastest = run.program.pace();
    run.press("+");
    EXPECT_EQ(run.program.pace(), fastest);
    run.press("-");
    EXPECT_GT(run.program.pace(), fastest);
    run.press("+");
    EXPECT_EQ(run.program.pace(), fastest);
    // The list's last pair goes round to its first.
    run.program.setratio(62);  // diamond → glass, the last
    run.press("Y");
    EXPECT_EQ(run.program.ratio(), 133);  // air → water, the first
}

// Each feature gives its own keys, none taken twice, each with words the hint
// can list; the step and the help, keys everywhere, among them.
TEST(FullScreenKeys, EveryKeyOnceAndNamed) {
    Lesson run;
    std::set<std::string> keys;
    for (const platform::Command& command : run.window().commands()) {
        if (command.keys.empty()) continue;
        EXPECT_TRUE(keys.insert(command.keys).second) << command.keys << " twice";
        EXPECT_FALSE(command.caption.empty() && command.identity.accessiblename.empty())
            << command.identity.name << " says nothing of itself";
    }
    for (const char* wanted : {"K", "H", "F", "A", "Y", "-", "+", ".", "F1", "?", "F11", "Escape"})
        EXPECT_TRUE(keys.count(wanted)) << wanted;
}

TEST(FullScreenKeys, KeysAsAKeyboardShowsThem) {
    EXPECT_EQ(projector::keyname("Left"), "←");
    EXPECT_EQ(projector::keyname("Escape"), "Esc");
    EXPECT_EQ(projector::keyname("Ctrl+S"), "Ctrl+S");
    const std::vector<platform::Command> commands{
        {.identity = {"left", "Angle", ""}, .keys = "Left"},
        {.identity = {"right", "Angle", ""}, .keys = "Right"},
        {.identity = {"copy", "", ""}, .caption = "COPY", .keys = "Ctrl+C"},
        {.identity = {"silent", "", ""}, .keys = "S"},
        {.identity = {"menu", "Menu only", ""}, .caption = "MENU ONLY"},
        {.identity = {"again", "Angle", ""}, .keys = "A"},
    };
    EXPECT_EQ(projector::keylines(commands),
              (std::vector<KeyLine>{{"← →", "Angle"}, {"Ctrl+C", "COPY"}, {"A", "Angle"}}));
}

// "?" shows the hint full screen and hides it; the choice is kept for the next
// lesson. The hint says what the commands say, in the language spoken.
TEST(FullScreenKeys, TheHintListsTheCommands) {
    Lesson run;
    const platform::View view = run.view(1920, 1080);
    run.toolkit.command("provoli");
    EXPECT_FALSE(run.projector().hinted());
    EXPECT_TRUE(run.hint(view).empty());
    run.press("?");
    EXPECT_TRUE(run.projector().hinted());
    EXPECT_EQ(run.toolkit.remembered("projector/keys"), "1");
    const std::vector<KeyLine> lines = projector::keylines(run.window().commands());
    const auto shown = texts(run.hint(view));
    ASSERT_EQ(shown.size(), 3U);  // the card, the keys, their words
    ASSERT_EQ(shown[1].lines.size(), lines.size());
    for (std::size_t i = 0; i < lines.size(); ++i) {
        EXPECT_EQ(shown[1].lines[i], lines[i].keys);
        EXPECT_EQ(shown[2].lines[i], lines[i].words);
    }
    const auto line = [&](const std::string& keys) {
        const auto found = std::find_if(lines.begin(), lines.end(),
                                        [&](const KeyLine& each) { return each.keys == keys; });
        return found == lines.end() ? std::string() : found->words;
    };
    EXPECT_EQ(line("K"), "Δείξε κάθετη και γωνίες");
    EXPECT_EQ(line("← →"), "Μικρότερη ή μεγαλύτερη γωνία");
    EXPECT_EQ(line("- +"), "Ταχύτητα της κίνησης");
    EXPECT_EQ(line("."), "ΕΝΑ ΒΗΜΑ");
    EXPECT_EQ(line("F1"), "ΒΟΗΘΕΙΑ");

    run.speak({{"Δείξε κάθετη και γωνίες", "Show normal and angles"}, {"ΒΟΗΘΕΙΑ", "HELP"}});
    const auto english = texts(run.hint(view));
    EXPECT_NE(std::find(english[2].lines.begin(), english[2].lines.end(), "Show normal and angles"),
              english[2].lines.end());
    EXPECT_NE(std::find(english[2].lines.begin(), english[2].lines.end(), "HELP"),
              english[2].lines.end());

    // In the window, none; back full screen, as the teacher left it.
    run.press("Escape");
    EXPECT_TRUE(run.hint(view).empty());
    run.toolkit.command("provoli");
    EXPECT_FALSE(run.hint(view).empty());
    run.press("?");
    EXPECT_TRUE(run.hint(view).empty());
    EXPECT_EQ(run.toolkit.remembered("projector/keys"), "0");
}

// At the picture's upper right, within it and clear of the read-outs, on the
// screens a classroom has.
TEST(FullScreenKeys, TheHintKeepsClearOfTheReadouts) {
    struct Case {
        double width;
        double height;
    };
    const Case screens[] = {{1920, 1080}, {1366, 768}, {1024, 768}, {800, 600}, {640, 480}};
    Lesson run;
    run.toolkit.command("provoli");
    run.press("?");
    run.program.setratio(67);  // five read-outs
    for (const Case& c : screens) {
        SCOPED_TRACE(c.width);
        const platform::View view = run.view(c.width, c.height);
        const auto readouts = run.projector().readoutarea(view);
        ASSERT_TRUE(readouts.has_value());
        const auto shown = texts(run.hint(view));
        ASSERT_FALSE(shown.empty());
        const platform::Rect& card = shown[0].box;
        EXPECT_FALSE(card.overlaps(*readouts));
        EXPECT_GE(card.left, 0);
        EXPECT_GE(card.top, 0);
        EXPECT_LE(card.right(), c.width);
        EXPECT_LE(card.bottom(), c.height);
        EXPECT_NEAR(card.right(), c.width - card.top, 1e-9) << "in the upper right corner";
        // Every line within the card.
        for (std::size_t column = 1; column < shown.size(); ++column) {
            const platform::Text& text = shown[column];
            const double line = view.measure("", text.pixels).height;
            for (const std::string& each : text.lines) {
                EXPECT_LE(text.box.left + line / 2 + view.measure(each, text.pixels).width,
                          card.right() + 1e-9)
                    << each;
            }
            EXPECT_LE(text.box.bottom(), card.bottom());
        }
    }
}

}  // namespace
