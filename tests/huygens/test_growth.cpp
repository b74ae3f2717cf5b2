// Huygens' construction grows with the waves the picture draws: B travels to
// B′ with a drawn incident front, step by step at any pace.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "angles/feature.h"
#include "featured.h"
#include "huygens/feature.h"

namespace {

using testing_support::Featured;

struct Lesson : Featured {
    Lesson() : Featured(1024, 768, ".") {
        features.add<angles::Feature>();
        figure = &features.add<huygens::Feature>();
        start();
        toolkit.toggle("huygens").setchecked(true);
    }
    // One step, as ΕΝΑ ΒΗΜΑ takes it, with the lines it drew.
    void step() {
        ops.clear();
        toolkit.command("enabima");
    }
    const huygens::Figure& shown() const { return figure->figure(); }
    huygens::Feature* figure = nullptr;
};

// The incident fronts' colours: the front, where it leaves by the top, grazing.
bool incidentfront(const platform::Op& op) {
    using platform::rgb;
    return op.kind == platform::Op::Kind::line && op.colour &&
           (*op.colour == rgb(200, 10, 55) || *op.colour == rgb(200, 10, 0) ||
            *op.colour == rgb(200, 100, 255));
}

double distance(huygens::Point p, const platform::Op& line) {
    const double dx = line.x2 - line.x1;
    const double dy = line.y2 - line.y1;
    const double along =
        std::clamp(((p.x - line.x1) * dx + (p.y - line.y1) * dy) / (dx * dx + dy * dy), 0.0, 1.0);
    return std::hypot(line.x1 + along * dx - p.x, line.y1 + along * dy - p.y);
}

// ΚΥΜΑΤΑ, ΣΤΑΜΑΤΑ at once, then ΕΝΑ ΒΗΜΑ: nothing grows until the first front
// reaches A; then at every step B stands on a front the step drew, the
// figure a step's travel larger; whole, it stands some steps, and grows
// again with a later front. At other angles, past the critical angle, with
// waves without end, grazing.
TEST(HuygensGrowth, BTravelsWithADrawnFront) {
    struct Case {
        int angle;
        int ratio;
        bool endless;
    };
    const Case cases[] = {{40, 150, false}, {15, 150, false}, {70, 150, false}, {60, 67, false},
                          {30, 150, true},  {90, 150, false}, {90, 150, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.angle << "° at " << c.ratio << (c.endless ? " endless" : ""));
        Lesson run;
        run.program.setoption(app::Program::Option::continuous, c.endless);
        run.ratio(c.ratio);
        run.angle(c.angle);
        run.menu("TIMERSTART");
        run.menu("Endof");
        const double timestep = run.state().timestep;
        double before = 0;
        int waited = 0;
        int grew = 0;
        int whole = 0;
        int cycles = 0;
        for (int i = 0; i < 400; ++i) {
            run.step();
            ASSERT_TRUE(run.shown().construction.has_value());
            const huygens::Construction& figure = *run.shown().construction;
            const double t = run.shown().t;
            if (t == 0 && cycles == 0) {
                ++waited;
                continue;
            }
            if (t < figure.duration) {
                // On a front this step drew.
                const huygens::Point b = huygens::stageat(figure, t, 0).top;
                double nearest = INFINITY;
                for (const platform::Op& op : run.ops) {
                    if (incidentfront(op)) nearest = std::min(nearest, distance(b, op));
                }
                EXPECT_LT(nearest, 0.01) << "step " << i;
                if (before > 0 && before < figure.duration) {
                    EXPECT_NEAR(t - before, timestep, 1e-6) << "step " << i;
                } else {
                    // A new front: from A, no more than a step's travel on.
                    EXPECT_LE(t, timestep + 1e-6) << "step " << i;
                    if (before == figure.duration) {
                        EXPECT_GE(whole, 4) << "step " << i;
                    }
                    ++cycles;
                    whole = 0;
                }
                ++grew;
            } else {
                ++whole;
            }
            before = t;
        }
        EXPECT_GT(waited, 0) << "the first front comes from the upper left";
        EXPECT_GT(grew, 3);
        EXPECT_GE(cycles, 2);
    }
}

// A ray diagram shows the whole figure; ΚΥΜΑΤΑ starts the waves afresh, and
// the figure with them.
TEST(HuygensGrowth, AfterADiagramTheWavesStartItAfresh) {
    Lesson run;
    run.menu("aktina");
    ASSERT_TRUE(run.shown().construction.has_value());
    EXPECT_EQ(run.shown().t, run.shown().construction->duration);
    run.menu("TIMERSTART");
    run.tick();
    EXPECT_EQ(run.shown().t, 0);
}

}  // namespace
