/*
 * Tests the projector feature on a recording toolkit. Its checkable F11 command puts the drawing
 * window full screen, and the check follows the window's state. Its arrow and Escape commands act
 * only full screen, and its read-out lines repeat the controls window's labels in the user's
 * decimal mark and language. Each test builds a Lesson, which adds the feature and then calls
 * start(), and drives it through commands and controls. The last test draws scenes for several
 * view sizes and checks the card and text placed at their lower left.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <variant>
#include <vector>

#include "featured.h"
#include "projector/feature.h"
#include "projector/readouts.h"

namespace {

using testing_support::Featured;

// A 1024 by 768 run with the projector feature added before start(); the mark is handed to
// Featured, and the tests below see it as the decimal mark of the read-outs, a comma unless given.
struct Lesson : Featured {
    explicit Lesson(std::string mark = ",") : Featured(1024, 768, std::move(mark)) {
        // Kept so the tests can ask the feature for its read-out lines directly.
        projector = &features.add<projector::Feature>();
        start();
    }
    // The drawing window that the projector command puts full screen, found by its name in the
    // recording toolkit.
    platform::RecordingDrawingWindow& window() { return toolkit.drawingwindow("rixo"); }
    projector::Feature* projector = nullptr;
};

// The number a read-out of the controls window ends with, as shown.
std::string valueof(const std::string& text) {
    // Keeps what follows the last space or equals sign: "n2/n1 = 1,50" gives "1,50". With neither
    // present, find_last_of returns npos, npos + 1 wraps to 0, and the whole text comes back.
    return text.substr(text.find_last_of(" =") + 1);
}

TEST(ProjectorFeature, TheCommandInEachLanguage) {
    Lesson run;
    const platform::Command& provoli = run.toolkit.commandof("provoli");
    EXPECT_EQ(provoli.caption, "ΟΛΗ Η ΟΘΟΝΗ");
    EXPECT_EQ(provoli.keys, "F11");
    EXPECT_TRUE(provoli.checkable);
    // F11's command has fullscreenkeys false, while each arrow command in the next test has it
    // true.
    EXPECT_FALSE(provoli.fullscreenkeys);
    run.speak({{"ΟΛΗ Η ΟΘΟΝΗ", "FULL SCREEN"}});
    EXPECT_EQ(run.toolkit.commandof("provoli").caption, "FULL SCREEN");
}

// The check must match the window however full screen ends: a second toggle, the Escape command,
// or the window leaving full screen on its own.
TEST(ProjectorFeature, TheCheckFollowsTheScreenHoweverLeft) {
    Lesson run;
    EXPECT_FALSE(run.toolkit.commandchecked("provoli"));
    run.toolkit.command("provoli");
    EXPECT_TRUE(run.window().fullscreen());
    EXPECT_TRUE(run.toolkit.commandchecked("provoli"));
    run.toolkit.command("provoli");
    EXPECT_FALSE(run.window().fullscreen());
    EXPECT_FALSE(run.toolkit.commandchecked("provoli"));

    run.toolkit.command("provoli");
    run.toolkit.command("provoliescape");
    EXPECT_FALSE(run.window().fullscreen());
    EXPECT_FALSE(run.toolkit.commandchecked("provoli"));
    // The window manager's or the page's own way out.
    run.toolkit.command("provoli");
    // No command is involved here, yet the check clears, so it must come from the window's state
    // rather than from the command's own toggling.
    run.window().setfullscreen(false);
    EXPECT_FALSE(run.toolkit.commandchecked("provoli"));
}

// Full screen, the arrows move the two scroll bars by one, as their own keys
// would; in a window they are the controls'.
TEST(ProjectorFeature, ArrowsMoveTheAngleAndTheRatioFullScreen) {
    struct Case {
        const char* name;
        const char* keys;
        int angle;
        int ratio;
    };
    // Each key's expected values after one press from the start-up 30 degrees and 150: left and
    // right step the angle, down and up step the ratio, and Escape moves neither.
    const Case cases[] = {{"provolileft", "Left", 29, 150},
                          {"provoliright", "Right", 31, 150},
                          {"provolidown", "Down", 30, 149},
                          {"provoliup", "Up", 30, 151},
                          {"provoliescape", "Escape", 30, 150}};
    for (const Case& c : cases) {
        Lesson run;
        const platform::Command& command = run.toolkit.commandof(c.name);
        EXPECT_EQ(command.keys, c.keys);
        EXPECT_TRUE(command.fullscreenkeys) << c.name;
        EXPECT_TRUE(command.caption.empty()) << c.name;  // no menu entry
        // In a window the command must leave both values untouched.
        run.toolkit.command(c.name);
        EXPECT_EQ(run.program.angle(), 30) << c.name;
        EXPECT_EQ(run.program.ratio(), 150) << c.name;
        // Full screen, the same command moves them by one.
        run.toolkit.command("provoli");
        run.toolkit.command(c.name);
        EXPECT_EQ(run.program.angle(), c.angle) << c.name;
        EXPECT_EQ(run.program.ratio(), c.ratio) << c.name;
    }
    // At the ends of their ranges they stay.
    Lesson run;
    run.toolkit.command("provoli");
    // 90 is the top of the angle's range.
    run.angle(90);
    run.toolkit.command("provoliright");
    EXPECT_EQ(run.program.angle(), 90);
}

// Each line carries the number its read-out in the controls window shows.
TEST(ProjectorReadouts, AsTheControlsWindowShowsThem) {
    struct Case {
        const char* what;
        std::function<void(Lesson&)> act;
        bool critical;
        bool energy = false;
    };
    // Start-up, after the diagram, and three runs at ratio 0.67, a less dense lower medium, which
    // adds a fifth line for the critical angle; the energy option switches the reflected and
    // refracted captions.
    const Case cases[] = {
        {"start-up", [](Lesson&) {}, false},
        {"the diagram", [](Lesson& r) { r.menu("aktina"); }, false},
        {"a less dense lower medium", [](Lesson& r) { r.ratio(67); }, true},
        {"at the critical angle",
         [](Lesson& r) {
             r.ratio(67);
             r.angle(60);
         },
         true},
        {"with the energy",
         [](Lesson& r) {
             r.ratio(67);
             r.program.setoption(app::Program::Option::energy, true);
         },
         true, true},
    };
    for (const Case& c : cases) {
        Lesson run;
        c.act(run);
        const std::string reflected = c.energy ? "ΑΝΑΚΛΩΜΕΝΗ ΕΝΕΡΓΕΙΑ " : "ΑΝΑΚΛΩΜΕΝΟ ";
        const std::string refracted = c.energy ? "ΔΙΑΘΛΩΜΕΝΗ ΕΝΕΡΓΕΙΑ " : "ΔΙΑΘΛΩΜΕΝΟ ";
        const std::vector<std::string> lines = run.projector->lines();
        ASSERT_EQ(lines.size(), c.critical ? 5U : 4U) << c.what;
        // Each value comes from the control's own text, so the projector must print exactly the
        // number the controls window shows, with its own caption and unit around it.
        EXPECT_EQ(lines[0], "ΓΩΝΙΑ ΠΡΟΣΠΤΩΣΗΣ " + valueof(run.text1()) + "°") << c.what;
        EXPECT_EQ(lines[1], "n2/n1 = " + valueof(run.caption("Label4"))) << c.what;
        EXPECT_EQ(lines[2], reflected + valueof(run.caption("Label1")) + " %") << c.what;
        EXPECT_EQ(lines[3], refracted + valueof(run.caption("Label2")) + " %") << c.what;
        if (c.critical) {
            EXPECT_EQ(lines[4], "ΚΡΙΣΙΜΗ ΓΩΝΙΑ " + valueof(run.caption("Label5")) + "°") << c.what;
        }
    }
}

TEST(ProjectorReadouts, NumbersInTheUsersMarkAndLanguage) {
    // At 30° into n2/n1 = 1,50 the amplitudes split as -sin(i - t) / sin(i + t)
    // and 2 sin t cos i / sin(i + t), t from Snell's law.
    const double i = 30 * std::acos(-1.0) / 180;
    // Snell's law with n2/n1 = 1.5: sin t = sin 30° / 1.5 = 1/3, so t is about 19.47 degrees.
    const double t = std::asin(std::sin(i) / 1.5);
    // sin(10.53°) / sin(49.47°) is about 0.2404, so 24.04 per cent.
    const double reflected = 100 * std::sin(i - t) / std::sin(i + t);
    const double refracted = 100 * 2 * std::sin(t) * std::cos(i) / std::sin(i + t);
    // The numbers are checked first, so a failure further down points at the formatting.
    ASSERT_NEAR(reflected, 24.04, 0.005);
    ASSERT_NEAR(refracted, 75.96, 0.005);
    // With a comma mark, every number in the lines uses a comma, the ratio included.
    Lesson comma(",");
    EXPECT_EQ(comma.projector->lines(),
              (std::vector<std::string>{"ΓΩΝΙΑ ΠΡΟΣΠΤΩΣΗΣ 30°", "n2/n1 = 1,50",
                                        "ΑΝΑΚΛΩΜΕΝΟ 24,04 %", "ΔΙΑΘΛΩΜΕΝΟ 75,96 %"}));
    Lesson point(".");
    point.ratio(67);
    // Only the first and fifth captions are translated; %1 marks where the number goes.
    point.speak({{"ΓΩΝΙΑ ΠΡΟΣΠΤΩΣΗΣ %1°", "ANGLE OF INCIDENCE %1°"},
                 {"ΚΡΙΣΙΜΗ ΓΩΝΙΑ %1°", "CRITICAL ANGLE %1°"}});
    const std::vector<std::string> lines = point.projector->lines();
    ASSERT_EQ(lines.size(), 5U);
    EXPECT_EQ(lines[0], "ANGLE OF INCIDENCE 30°");
    EXPECT_EQ(lines[1], "n2/n1 = 0.67");
    // asin(0,67), in degrees.
    EXPECT_EQ(lines[4], "CRITICAL ANGLE 42.07°");
}

// For each view, the scene is empty in a window and holds a card then a text item full screen.
TEST(ProjectorFeature, TheReadoutsStandAtTheLowerLeftFullScreen) {
    Lesson run;
    // A projector's screens, a small window, and a tablet held upright.
    const platform::View views[] = {run.view(640, 480), run.view(1920, 1080), run.view(300, 200),
                                    run.view(800, 1280)};
    for (const platform::View& view : views) {
        // Back to a window, since the previous round left it full screen.
        run.window().setfullscreen(false);
        EXPECT_TRUE(run.scene(view).empty()) << view.height;
        run.toolkit.command("provoli");
        const platform::Scene scene = run.scene(view);
        ASSERT_EQ(scene.items.size(), 2U) << view.height;
        const auto& card = std::get<platform::Text>(scene.items[0]);
        const auto& text = std::get<platform::Text>(scene.items[1]);
        // As tall as the screen allows, but no wider than half of it where
        // the screen stands upright.
        const double tallest = std::max(16.0, std::floor(view.height / 22));
        const double pixels = text.pixels;
        const double line = view.measure("", pixels).height;
        const double margin = line / 2;
        // Landscape views take the tallest text; the upright 800 by 1280 view takes smaller text
        // so that the card stays between 40% and half of the width.
        if (view.width > view.height) {
            EXPECT_EQ(pixels, tallest) << view.width;
        } else {
            EXPECT_LT(pixels, tallest);
            EXPECT_GE(pixels, 16);
            EXPECT_LE(card.box.width, view.width / 2);
            EXPECT_GT(card.box.width, 0.4 * view.width);
        }
        EXPECT_EQ(text.lines, run.projector->lines());
        EXPECT_EQ(text.align, platform::Align::left);
        EXPECT_TRUE(card.lines.empty());
        EXPECT_EQ(card.card, (platform::Paint{platform::rgb(255, 255, 225), 235}));
        EXPECT_EQ(card.outline.paint, (platform::Paint{platform::rgb(0, 110, 40)}));
        EXPECT_EQ(card.radius, 6);
        // A margin from the picture's left and bottom edges, inside it.
        EXPECT_DOUBLE_EQ(card.box.left, margin);
        EXPECT_DOUBLE_EQ(card.box.bottom(), view.height - margin);
        EXPECT_GT(card.box.top, 0);
        EXPECT_LT(card.box.right(), view.width);
        // The lines within the card, each as wide as measured: left-aligned,
        // they start half a line, the margin, in from their box's edge.
        EXPECT_DOUBLE_EQ(text.box.left, card.box.left);
        // margin / 2 is a quarter line, and the box's four lines match the four read-outs at
        // start-up.
        EXPECT_DOUBLE_EQ(text.box.top, card.box.top + margin / 2);
        EXPECT_DOUBLE_EQ(text.box.height, 4 * line);
        for (const std::string& each : text.lines) {
            // The 1e-9 absorbs rounding in the card's right edge.
            EXPECT_LE(text.box.left + margin + view.measure(each, pixels).width,
                      card.box.right() - margin + 1e-9);
        }
    }
}

}  // namespace
