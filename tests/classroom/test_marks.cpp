/*
 * Checks the classroom marks drawn over the wave picture, each against a small table of cases. It
 * covers which angles and ray counts the last picture carries after a series of user actions, the
 * one-decimal angle labels and their arcs, and the spoken description with its patterns filled
 * after translation. It also checks how pace levels map to timer intervals. Each scenario uses a
 * fresh Harness with the Last observer attached before start(), applies the case's actions, then
 * reads only what the final event drew.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <optional>
#include <string>

#include "classroom/marks.h"
#include "classroom/pace.h"
#include "harness.h"
#include "optics/formulas.h"

namespace {

using classroom::Drawn;
using testing_support::Harness;

// Turns a drawn angle back into degrees with the program's own pi, so 0.3398369 rad gives 19.471°,
// the value the cases compare within 0.001.
double degrees(double radians) {
    return radians * 180 / optics::pivalue();
}

// Keeps what the last event drew.
struct Last final : app::Observer {
    // Runs on every change the program reports and overwrites drawn each time, so after a series
    // of actions only the final picture remains; drawn stays empty until the first event arrives.
    void changed(app::Event event, const app::Snapshot& snapshot) override {
        drawn = classroom::drawnby(event, snapshot);
    }
    std::optional<Drawn> drawn;
};

TEST(Marks, AnglesAreThoseOfTheLastPicture) {
    struct Case {
        const char* what;
        std::function<void(Harness&)> act;
        bool diagram;
        double thetai;
        std::optional<double> thetat;  // none: no refracted wave drawn
        bool reflected;
        // Ray counts of the diagram; the animation cases expect both to be 0.
        int refractedrays;
        int reflectedrays;
    };
    // At start-up the angle is 30° with n₂/n₁ = 1.5, so θt = asin(sin 30° / 1.5) = 19.471°. With
    // ratio 67, an angle of 60° is past the critical angle asin(0.67) = 42.067°, so the diagram
    // snaps there with all 10 rays reflected. One tick of the animation then backs off to 41°,
    // giving asin(sin 41° / 0.67) = 78.2915°. Ratio 100 leaves the ray unbent and reflects
    // nothing, even with the reflected wave ticked.
    const Case cases[] = {
        {"the diagram at start-up values", [](Harness& h) { h.menu("aktina"); }, true, 30, 19.471,
         true, 8, 2},
        {"the diagram after a snap: the exact critical angle",
         [](Harness& h) {
             h.ratio(67);
             h.angle(60);
         },
         true, 42.067, std::nullopt, true, 0, 10},
        {"a step after a snap: the angle backed off",
         [](Harness& h) {
             h.ratio(67);
             h.angle(60);
             h.tick();
         },
         false, 41, 78.2915, false, 0, 0},
        {"a step with the reflected wave ticked",
         [](Harness& h) {
             h.ratio(67);
             h.angle(60);
             h.showreflected(true);
             h.tick();
         },
         false, 41, 78.2915, true, 0, 0},
        {"equal media reflect nothing",
         [](Harness& h) {
             h.ratio(100);
             h.showreflected(true);
             h.tick();
         },
         false, 30, 30, false, 0, 0},
        {"equal media in the diagram", [](Harness& h) { h.ratio(100); }, true, 30, 30, false, 10,
         0},
    };
    for (const Case& c : cases) {
        // A new harness and observer for each case, so no case sees state another one left behind.
        Harness h;
        Last last;
        // Attached before start() so the start-up picture is caught as well.
        h.program.addobserver(last);
        h.start();
        c.act(h);
        // ASSERT returns from the test body, so a missing picture ends the whole test, not only
        // this case.
        ASSERT_TRUE(last.drawn.has_value()) << c.what;
        const Drawn& d = *last.drawn;
        EXPECT_EQ(d.diagram, c.diagram) << c.what;
        EXPECT_NEAR(degrees(d.thetai), c.thetai, 0.001) << c.what;
        // The refracted flag must agree with whether the case expects a refraction angle; θt is
        // compared only when it does.
        EXPECT_EQ(d.refracted, c.thetat.has_value()) << c.what;
        if (c.thetat) {
            EXPECT_NEAR(degrees(d.thetat), *c.thetat, 0.001) << c.what;
        }
        EXPECT_EQ(d.reflected, c.reflected) << c.what;
        EXPECT_EQ(d.refractedrays, c.refractedrays) << c.what;
        EXPECT_EQ(d.reflectedrays, c.reflectedrays) << c.what;
    }
}

TEST(Marks, LabelsHaveOneDecimalInTheUsersMark) {
    const double pi = optics::pivalue();
    // 30° with a comma mark gives 30,0; 0.3398369 rad is 19.47° and rounds to 19.5; 0.73423 rad is
    // 42.07° and rounds to 42,1.
    EXPECT_EQ(classroom::anglelabel("θ₁", 30 * pi / 180, ","), "θ₁ = 30,0°");
    EXPECT_EQ(classroom::anglelabel("θ₂", 0.3398369, "."), "θ₂ = 19.5°");
    EXPECT_EQ(classroom::anglelabel("θ₁′", 0.73423, ","), "θ₁′ = 42,1°");
}

// With the world stretched across, a ray leans further from the normal on the
// screen than its angle says; the arc must meet the ray, not the angle.
TEST(Marks, ArcsMeetTheRaysAsTheScreenShowsThem) {
    const double pi = optics::pivalue();
    struct Case {
        double degrees;
        double xscale;
        double yscale;
        double span;
    };
    // The span is the ray's angle from the normal as drawn, atan(tan θ · xscale / yscale) for
    // these cases. At 45° a doubled x scale gives atan 2 = 63.435° and a doubled y scale gives
    // atan 0.5 = 26.565°. 90° stays 90 whatever the scales.
    const Case cases[] = {
        {30, 1, 1, 30}, {45, 2, 1, 63.435}, {45, 1, 2, 26.565}, {90, 3, 1, 90}, {1, 1, 1, 1}};
    for (const Case& c : cases) {
        const double theta = c.degrees * pi / 180;
        const auto incident = classroom::incidentarc(theta, c.xscale, c.yscale);
        EXPECT_EQ(incident.startdeg, 90);  // up the normal, turning left
        EXPECT_NEAR(incident.spandeg, c.span, 0.001) << c.degrees;
        // The reflected arc mirrors the incident one about the normal, so its span has the same
        // size and the opposite sign.
        const auto reflected = classroom::reflectedarc(theta, c.xscale, c.yscale);
        EXPECT_EQ(reflected.startdeg, 90);  // turning right
        EXPECT_NEAR(reflected.spandeg, -c.span, 0.001) << c.degrees;
        const auto refracted = classroom::refractedarc(theta, c.xscale, c.yscale);
        EXPECT_EQ(refracted.startdeg, 270);  // down the normal, turning right
        EXPECT_NEAR(refracted.spandeg, c.span, 0.001) << c.degrees;
    }
}

TEST(Marks, DescriptionSaysWhatThePictureShows) {
    const double pi = optics::pivalue();
    struct Case {
        Drawn drawn;
        const char* text;
    };
    // Members not named keep their defaults, so the animation cases carry no ray counts. When
    // refracted is false, the refraction angle is left out even though thetat holds a value (π/2,
    // 1.2).
    const Case cases[] = {
        {{.diagram = true,
          .thetai = 30 * pi / 180,
          .thetat = 0.3398369,
          .refracted = true,
          .reflected = true,
          .incidentrays = 10,
          .refractedrays = 8,
          .reflectedrays = 2},
         "Διάγραμμα ακτίνων: 10 προσπίπτουσες ακτίνες, 8 διαθλώμενες, 2 ανακλώμενες. Γωνία "
         "πρόσπτωσης 30,0°, γωνία διάθλασης 19,5°."},
        {{.diagram = true,
          .thetai = 0.73423,
          .thetat = pi / 2,
          .reflected = true,
          .incidentrays = 10,
          .reflectedrays = 10},
         "Διάγραμμα ακτίνων: 10 προσπίπτουσες ακτίνες, 0 διαθλώμενες, 10 ανακλώμενες. Γωνία "
         "πρόσπτωσης 42,1°."},
        {{.thetai = 41 * pi / 180, .thetat = 1.3665, .refracted = true},
         "Κίνηση κυμάτων: προσπίπτον κύμα με γωνία πρόσπτωσης 41,0°, διαθλώμενο κύμα με γωνία "
         "διάθλασης 78,3°."},
        {{.thetai = 89 * pi / 180, .thetat = 1.2, .reflected = true},
         "Κίνηση κυμάτων: προσπίπτον κύμα με γωνία πρόσπτωσης 89,0°, χωρίς διαθλώμενο κύμα, "
         "ανακλώμενο κύμα."},
    };
    for (const Case& c : cases) EXPECT_EQ(classroom::description(c.drawn, ","), c.text);
}

TEST(Marks, FilledPutsEachValueInItsPlaceOnce) {
    struct Case {
        const char* pattern;
        std::initializer_list<std::string_view> values;
        std::string text;
    };
    // Places run from %1 to %n for n values. A place outside that range, such as %3 with two
    // values or %0, and a lone % are left as written.
    const Case cases[] = {
        {"%1 of %2", {"3", "10"}, "3 of 10"},
        // A translation may turn the order round.
        {"%2: %1", {"3", "10"}, "10: 3"},
        {"%1 and %1", {"x"}, "x and x"},
        // A value is not read again for places.
        {"%1 %2", {"%2", "b"}, "%2 b"},
        // A percent sign that marks no place stays.
        {"%1 %", {"30,00"}, "30,00 %"},
        {"100%", {}, "100%"},
        {"%3", {"a", "b"}, "%3"},
        {"%0", {"a"}, "%0"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(classroom::filled(c.pattern, c.values), c.text) << c.pattern;
}

TEST(Marks, TheDescriptionFillsItsNumbersIntoTheTranslatedWords) {
    // Each translated piece marked, so that what went through the translation shows.
    const classroom::Translate marked = [](const char* context, const char* source) {
        // Every piece is looked up under the classroom context; any other context fails the test
        // from inside the callback.
        EXPECT_STREQ(context, "classroom");
        return "<" + std::string(source) + ">";
    };
    // 0.5 rad is 28.648° and 0.3 rad is 17.189°, shown as 28.6 and 17.2. The numbers sit inside
    // the marks, so they are filled into the pattern after translation. The closing full stop is
    // added outside every translated piece.
    const Drawn animation{.thetai = 0.5, .thetat = 0.3, .refracted = true, .reflected = true};
    EXPECT_EQ(classroom::description(animation, ".", marked),
              "<Κίνηση κυμάτων: προσπίπτον κύμα με γωνία πρόσπτωσης 28.6°>"
              "<, διαθλώμενο κύμα με γωνία διάθλασης 17.2°><, ανακλώμενο κύμα>.");
    // With refracted left false no refraction piece is asked for, and refractedrays at its default
    // shows as 0.
    const Drawn diagram{.diagram = true, .thetai = 0.5, .incidentrays = 10, .reflectedrays = 10};
    EXPECT_EQ(classroom::description(diagram, ".", marked),
              "<Διάγραμμα ακτίνων: 10 προσπίπτουσες ακτίνες, 0 διαθλώμενες, 10 ανακλώμενες. "
              "Γωνία πρόσπτωσης 28.6°>.");
}

TEST(Pace, FromAStepASecondToTheTimersOwnPace) {
    struct Case {
        int level;
        int ms;
    };
    // Level fastestlevel/2 lands at 126 ms. Levels outside slowestlevel..fastestlevel are held to
    // the ends: 1000 ms, and the 16 ms passed as the timer's own pace.
    const Case cases[] = {{classroom::slowestlevel, 1000},
                          {classroom::fastestlevel / 2, 126},
                          {classroom::fastestlevel, 16},
                          {-5, 1000},
                          {classroom::fastestlevel + 1, 16}};
    for (const Case& c : cases) EXPECT_EQ(classroom::paceinterval(c.level, 16), c.ms) << c.level;
    // Each step up in level must give a strictly shorter interval.
    for (int level = classroom::slowestlevel; level < classroom::fastestlevel; ++level) {
        EXPECT_GT(classroom::paceinterval(level, 16), classroom::paceinterval(level + 1, 16));
    }
}

// Rounded to the nearest millisecond at every level, not cut down.
TEST(Pace, EveryLevelRoundsToTheNearestMillisecond) {
    // One interval per level from slowest to fastest; a value cut down instead of rounded would be
    // one lower at some level.
    const int expected[] = {1000, 709, 502, 356, 252, 179, 126, 90, 63, 45, 32, 23, 16};
    // expected[level] is indexed by the level itself, which assumes slowestlevel is 0, and this
    // checks there is one entry per level.
    ASSERT_EQ(std::size(expected),
              std::size_t{classroom::fastestlevel - classroom::slowestlevel + 1});
    for (int level = classroom::slowestlevel; level <= classroom::fastestlevel; ++level) {
        EXPECT_EQ(classroom::paceinterval(level, 16), expected[level]) << level;
    }
}

}  // namespace
