/*
 * Checks the angles and ray counts reported for the last picture, as app::drawnby reads them from
 * each event. A Last observer keeps the Drawn record of the most recent event. Each case drives a
 * fresh harness and then compares that record, in degrees, with the expected values. The cases
 * cover start-up, a snap to the critical angle, the step after a snap and equal media.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <optional>

#include "app/drawn.h"
#include "harness.h"
#include "optics/formulas.h"

namespace {

using app::Drawn;
using testing_support::Harness;

// Converts the record's radians for comparison; for example, pi/6 gives 30.
double degrees(double radians) {
    return radians * 180 / optics::pivalue();
}

// Keeps what the last event drew.
struct Last final : app::Observer {
    void changed(app::Event event, const app::Snapshot& snapshot) override {
        // Each event overwrites the previous one, so only the final event's picture is checked.
        drawn = app::drawnby(event, snapshot);
    }
    std::optional<Drawn> drawn;
};

TEST(Drawn, AnglesAreThoseOfTheLastPicture) {
    struct Case {
        const char* what;
        std::function<void(Harness&)> act;
        bool diagram;
        double thetai;
        std::optional<double> thetat;  // none: no refracted wave drawn
        bool reflected;
        int refractedrays;
        int reflectedrays;
    };
    // The expected angles follow from the sine law with the ratio bar over 100. At start-up, sin
    // 30° / 1.5 gives 19.471°. At ratio 67 the critical angle is asin 0.67 = 42.067°, and after
    // the step back to 41°, asin(sin 41° / 0.67) gives 78.2915°.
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
        Harness h;
        Last last;
        h.program.addobserver(last);
        h.start();
        c.act(h);
        ASSERT_TRUE(last.drawn.has_value()) << c.what;
        const Drawn& d = *last.drawn;
        EXPECT_EQ(d.diagram, c.diagram) << c.what;
        EXPECT_NEAR(degrees(d.thetai), c.thetai, 0.001) << c.what;
        // A refracted wave must be drawn exactly when the case expects a transmitted angle.
        EXPECT_EQ(d.refracted, c.thetat.has_value()) << c.what;
        if (c.thetat) {
            EXPECT_NEAR(degrees(d.thetat), *c.thetat, 0.001) << c.what;
        }
        EXPECT_EQ(d.reflected, c.reflected) << c.what;
        EXPECT_EQ(d.refractedrays, c.refractedrays) << c.what;
        EXPECT_EQ(d.reflectedrays, c.reflectedrays) << c.what;
    }
}

}  // namespace
