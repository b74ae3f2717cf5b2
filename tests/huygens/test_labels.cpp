// The construction's labels as a class reads them: none over another, over
// a point it names or a line it draws, none over the normal and angles'
// labels, the projector's read-outs or its hint, θ₁ and θ₂ named once.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <variant>
#include <vector>

#include "angles/feature.h"
#include "featured.h"
#include "huygens/feature.h"
#include "huygens/figure.h"
#include "projector/feature.h"

namespace {

using testing_support::Featured;

struct Lesson : Featured {
    Lesson() : Featured(1920, 1080, ",") {
        marks = &features.add<angles::Feature>();
        figure = &features.add<huygens::Feature>();
        projector = &features.add<projector::Feature>();
        start();
        toolkit.toggle("huygens").setchecked(true);
    }
    // The picture as the canvas maps the world: one scale across and down,
    // the world covering it, its middle in the middle.
    platform::View canvas(double width, double height, double screen) const {
        const optics::State& s = program.simulation();
        const double k = std::max(width / s.worldwidth, height / s.worldheight);
        return {.width = width,
                .height = height,
                .x0 = (width - s.worldwidth * k) / 2,
                .xscale = k,
                .y0 = (height - s.worldheight * k) / 2 + s.worldheight * k,
                .yscale = -k,
                .screen = screen};
    }
    // Gathers, for this view, the angles feature's scene and the projector's areas, in the order
    // of Beside's members; sceneof is handed both so its labels can keep clear of them.
    huygens::Beside beside(const platform::View& view) const {
        return {marks->scene(view), projector->areas(view)};
    }
    angles::Feature* marks = nullptr;
    huygens::Feature* figure = nullptr;
    projector::Feature* projector = nullptr;
};

// Whether a stroke passes through a box: its line, or its arc in short pieces.
bool through(const platform::Item& item, const platform::Rect& box) {
    // Each point is a vertex of a polyline, or a sample of an arc; any other item leaves the list
    // empty and is never through.
    std::vector<platform::Point> points;
    if (const auto* line = std::get_if<platform::Polyline>(&item)) {
        points = line->points;
    } else if (const auto* arc = std::get_if<platform::Arc>(&item)) {
        // 96 pieces; for a 90° arc each covers under a degree, short enough that a chord stays
        // within a pixel of the arc at these radii.
        for (int i = 0; i <= 96; ++i) {
            const double rad = (arc->startdeg + arc->spandeg * i / 96) * std::numbers::pi / 180;
            points.push_back(
                {arc->centre.x + arc->rx * std::cos(rad), arc->centre.y - arc->ry * std::sin(rad)});
        }
    }
    for (std::size_t i = 1; i < points.size(); ++i) {
        // Samples a pixel apart along each piece.
        const platform::Point a = points[i - 1];
        const platform::Point b = points[i];
        // The piece's length, truncated, is the step count; at least one, so a zero-length piece
        // still tests its endpoint. A piece from (0,0) to (3,4) gives 5 steps and 6 samples.
        const int steps = std::max(1, static_cast<int>(std::hypot(b.x - a.x, b.y - a.y)));
        for (int j = 0; j <= steps; ++j) {
            const double x = a.x + (b.x - a.x) * j / steps;
            const double y = a.y + (b.y - a.y) * j / steps;
            // Strict comparisons: a stroke that only grazes the box's edge does not count as
            // through it.
            if (x > box.left && x < box.right() && y > box.top && y < box.bottom()) return true;
        }
    }
    return false;
}

// What a label may name and so must keep off: the solid lines, and the arcs
// of the angles. A's wavelets, half circles, name nothing.
bool named(const platform::Item& item) {
    // Dashed lines are left out here, and later by the test's check, so labels may sit over them.
    if (const auto* line = std::get_if<platform::Polyline>(&item)) {
        return line->pen.dash == platform::Dash::solid;
    }
    if (const auto* arc = std::get_if<platform::Arc>(&item)) {
        // The ±180 span singles out the wavelets' half circles; other solid arcs, such as the
        // angles' marks, count.
        return arc->pen.dash == platform::Dash::solid && std::abs(arc->spandeg) != 180;
    }
    return false;
}

std::vector<platform::Text> texts(const platform::Scene& scene) {
    std::vector<platform::Text> out;
    for (const platform::Item& item : scene.items) {
        if (const auto* text = std::get_if<platform::Text>(&item)) out.push_back(*text);
    }
    return out;
}

// rfind from position 0 is a starts-with test on a label's first line, so "θ₁" matches "θ₁ =
// 40,0°" whatever the number; texts with no lines never match.
bool labelled(const std::vector<platform::Text>& labels, const std::string& prefix) {
    return std::any_of(labels.begin(), labels.end(), [&](const platform::Text& t) {
        return !t.lines.empty() && t.lines.front().rfind(prefix, 0) == 0;
    });
}

// At angles from near the normal to near grazing, into a denser and a less
// dense medium, with and without the reflected front and the normal and
// angles, grown part way and whole, in the windows and full screens of a
// classroom's screens.
TEST(HuygensLabels, NoneOverAnotherAPointOrALine) {
    // The picture's size, the screen's height handed to the view for the font, and whether the
    // drawing window is full screen.
    struct Screen {
        double width;
        double height;
        double screen;
        bool full;
    };
    // Windowed pictures are about half of a 1920x1080 or 1366x768 screen; full-screen ones fill
    // it.
    const Screen screens[] = {{960, 500, 1080, false},
                              {1920, 1080, 1080, true},
                              {683, 356, 768, false},
                              {1366, 768, 768, true},
                              {1024, 768, 768, true}};
    int scenes = 0;
    for (const int ratio : {150, 242, 67}) {
        for (const int angle : {10, 25, 40, 55, 70, 85}) {
            for (const bool reflected : {false, true}) {
                for (const bool normal : {false, true}) {
                    // A fresh program for each combination, so no setting carries over from the
                    // one before.
                    Lesson run;
                    run.toolkit.checkbox("reflected").setchecked(reflected);
                    run.toolkit.toggle("kathetos").setchecked(normal);
                    run.ratio(ratio);
                    run.angle(angle);
                    // The ray diagram gives the figure a whole construction, which each share
                    // below cuts back.
                    run.menu("aktina");
                    for (const Screen& s : screens) {
                        run.toolkit.drawingwindow("rixo").setfullscreen(s.full);
                        const platform::View view = run.canvas(s.width, s.height, s.screen);
                        const huygens::Beside beside = run.beside(view);
                        // The projector claims room only in full screen, and then always some.
                        ASSERT_EQ(!beside.over.empty(), s.full);
                        for (const double share : {0.4, 0.8, 1.0}) {
                            SCOPED_TRACE(testing::Message()
                                         << angle << "° at " << ratio
                                         << (reflected ? " reflected" : "")
                                         << (normal ? " with the normal" : "") << ", " << s.width
                                         << "x" << s.height << ", grown " << share);
                            // A copy, so setting t leaves the feature's own figure as it was.
                            huygens::Figure figure = run.figure->figure();
                            ASSERT_TRUE(figure.construction.has_value());
                            figure.t = share * figure.construction->duration;
                            const platform::Scene scene = huygens::sceneof(figure, view, beside);
                            const auto labels = texts(scene);
                            ASSERT_FALSE(labels.empty());
                            ++scenes;
                            // θ₁ and θ₂ named once: by the marks, where shown.
                            EXPECT_EQ(labelled(labels, "θ₁"), !normal);
                            // Everything beside the figure that a label must not cover: the
                            // projector's areas and the boxes of the marks' texts.
                            std::vector<platform::Rect> others = beside.over;
                            for (const platform::Text& t : texts(beside.under)) {
                                others.push_back(t.box);
                            }
                            const huygens::Stage stage =
                                huygens::stageat(*figure.construction, figure.t, 0);
                            // A, B′ and B in pixels: no label may cover a point it names.
                            std::vector<platform::Point> points{
                                view.pixel(figure.construction->a.x, figure.construction->a.y),
                                view.pixel(figure.construction->b1.x, figure.construction->b1.y),
                                view.pixel(figure.construction->b.x, figure.construction->b.y)};
                            for (std::size_t i = 0; i < labels.size(); ++i) {
                                const platform::Rect& box = labels[i].box;
                                const std::string& words = labels[i].lines.front();
                                EXPECT_GE(box.left, 0) << words;
                                EXPECT_GE(box.top, 0) << words;
                                EXPECT_LE(box.right(), view.width) << words;
                                EXPECT_LE(box.bottom(), view.height) << words;
                                // Starting j after i tests each pair of labels once.
                                for (std::size_t j = i + 1; j < labels.size(); ++j) {
                                    EXPECT_FALSE(box.overlaps(labels[j].box))
                                        << words << " over " << labels[j].lines.front();
                                }
                                for (const platform::Rect& other : others) {
                                    EXPECT_FALSE(box.overlaps(other)) << words;
                                }
                                for (const platform::Point& p : points) {
                                    EXPECT_FALSE(p.x > box.left && p.x < box.right() &&
                                                 p.y > box.top && p.y < box.bottom())
                                        << words << " over a point";
                                }
                                // Only the strokes named counts; a label may cross a dashed line
                                // or a wavelet.
                                for (const platform::Item& item : scene.items) {
                                    if (named(item)) {
                                        EXPECT_FALSE(through(item, box)) << words << " over a line";
                                    }
                                }
                            }
                            (void)stage;
                        }
                    }
                }
            }
        }
    }
    // 3 ratios, 6 angles, reflected or not, normal or not, 5 screens and 3 shares: 1080 scenes, so
    // no case was skipped by an early return.
    EXPECT_EQ(scenes, 3 * 6 * 2 * 2 * 5 * 3);
}

}  // namespace
