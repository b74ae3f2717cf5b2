#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "app/program.h"
#include "huygens/arrows.h"
#include "optics/formulas.h"
#include "platform/recording.h"
#include "rays/diagram.h"

namespace {

struct Line {
    double x1, y1, x2, y2;
};

// The diagram the program draws at an angle and ratio, as its recorded lines.
class Diagram : public ::testing::Test {
protected:
    std::vector<Line> draw(int angle, int ratio) {
        lines.clear();
        toolkit.scrollbar("n1overn2").setvalue(ratio);
        toolkit.scrollbar("prosptosi").setvalue(angle);
        lines.clear();
        toolkit.click("aktina");
        return lines;
    }

    std::vector<Line> lines;
    platform::RecordingToolkit toolkit{1024, 768, ".", [this](const platform::Op& op) {
                                           if (op.kind == platform::Op::Kind::cls) lines.clear();
                                           if (op.kind == platform::Op::Kind::line) {
                                               lines.push_back({op.x1, op.y1, op.x2, op.y2});
                                           }
                                       }};
    app::Program program{toolkit};
};

// How far p is from the segment, and whether the direction runs along it
// from its end on the boundary (y1) outwards, as the light travels.
double offsegment(const huygens::Arrow& a, const Line& l) {
    const double dx = l.x2 - l.x1;
    const double dy = l.y2 - l.y1;
    const double length = std::hypot(dx, dy);
    const double along = ((a.at.x - l.x1) * dx + (a.at.y - l.y1) * dy) / length;
    if (along < 0 || along > length) return INFINITY;
    return std::fabs((a.at.x - l.x1) * dy - (a.at.y - l.y1) * dx) / length;
}

TEST_F(Diagram, ArrowsSitOnTheDrawnRaysPointingTheWayLightGoes) {
    program.Main();
    struct Case {
        int angle;
        int ratio;
    };
    // Partial reflection, total reflection after the snap, grazing, normal-ish.
    for (const Case c : {Case{30, 150}, Case{60, 67}, Case{90, 150}, Case{1, 300}, Case{45, 100}}) {
        SCOPED_TRACE(std::to_string(c.angle) + "/" + std::to_string(c.ratio));
        const std::vector<Line> drawn = draw(c.angle, c.ratio);
        const optics::State& s = program.simulation();
        const auto counts = rays::raycounts(optics::fresnelcoefficients(s));
        const auto arrows = huygens::diagramarrows(s.worldwidth, s.worldheight, s.thetai, s.thetat,
                                                   counts.refracted, counts.reflected);
        // One arrow on each ray drawn.
        EXPECT_EQ(arrows.size(), drawn.size());
        std::vector<bool> used(drawn.size(), false);
        for (const huygens::Arrow& a : arrows) {
            std::size_t found = drawn.size();
            for (std::size_t i = 0; i < drawn.size(); ++i) {
                if (!used[i] && offsegment(a, drawn[i]) < 1e-3) found = i;
            }
            ASSERT_LT(found, drawn.size()) << a.at.x << " " << a.at.y;
            used[found] = true;
            const Line& l = drawn[found];
            // Every ray is drawn from its boundary point: incident light
            // travels towards it, the rest away from it.
            const bool incident = l.y2 > l.y1 && a.direction.y < 0;
            const double dx = (l.x2 - l.x1) * (incident ? -1 : 1);
            const double dy = (l.y2 - l.y1) * (incident ? -1 : 1);
            const double cosine = (dx * a.direction.x + dy * a.direction.y) / std::hypot(dx, dy);
            EXPECT_NEAR(cosine, 1, 1e-9);
            EXPECT_NEAR(std::hypot(a.direction.x, a.direction.y), 1, 1e-12);
        }
    }
}

}  // namespace
