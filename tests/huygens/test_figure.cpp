// The figure as the data a front end paints: where its lines, arcs,
// arrowheads and labels fall through the picture's mapping.

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <variant>
#include <vector>

#include "huygens/construction.h"
#include "huygens/figure.h"
#include "platform/colour.h"
#include "platform/scene.h"

namespace {

using platform::rgb;

constexpr double worldwidth = 857.1428833;
constexpr double worldheight = 642.8571167;
constexpr double degree = std::numbers::pi / 180;

constexpr platform::Colour refracted = rgb(200, 30, 60);
constexpr platform::Colour reflected = rgb(0, 125, 135);
constexpr platform::Colour ink = rgb(0, 110, 40);

// The world on a picture of that size as the drawing window maps it, its two
// scales unequal unless the picture has the world's shape.
platform::View viewof(double width, double height) {
    return {.width = width,
            .height = height,
            .x0 = 0,
            .xscale = width / worldwidth,
            .y0 = height,
            .yscale = -height / worldheight};
}

template <typename T>
std::vector<T> all(const platform::Scene& scene) {
    std::vector<T> out;
    for (const platform::Item& item : scene.items) {
        if (const T* found = std::get_if<T>(&item)) out.push_back(*found);
    }
    return out;
}

const platform::Text* labelled(const std::vector<platform::Text>& texts, const std::string& words) {
    for (const platform::Text& text : texts) {
        if (text.lines == std::vector<std::string>{words}) return &text;
    }
    return nullptr;
}

double cross(platform::Point a, platform::Point b) {
    return a.x * b.y - a.y * b.x;
}

huygens::Construction at(double theta1deg, double v2) {
    return huygens::construct(theta1deg * degree, 1, v2,
                              huygens::framefor(worldwidth, worldheight));
}

TEST(Figure, RefractedFrontTouchesTheWaveletOfA) {
    const platform::View view = viewof(800, 450);
    const huygens::Construction c = at(40, 1 / 1.5);
    const platform::Scene scene =
        huygens::sceneof({.construction = c, .t = c.duration, .decimalmark = ","}, view);

    // From the frame alone: A in the middle, |AB′| 0.45 of the shorter side,
    // θ₂ from Snell's law and A's wavelet as far as v₂ goes while B reaches B′.
    const double span = 0.45 * worldheight;
    const platform::Point a = view.pixel(worldwidth / 2, worldheight / 2);
    const platform::Point b1 = view.pixel(worldwidth / 2 + span, worldheight / 2);
    const double theta2 = std::asin(std::sin(40 * degree) / 1.5);
    const double r = span * std::sin(40 * degree) / 1.5;
    const platform::Point a1 =
        view.pixel(worldwidth / 2 + r * std::sin(theta2), worldheight / 2 - r * std::cos(theta2));

    // The refracted front A′B′, drawn thick: 2 pixels a 360th of the height, rounded.
    const double thick = 3;
    bool front = false;
    for (const platform::Polyline& line : all<platform::Polyline>(scene)) {
        if (line.pen.paint.colour != refracted || line.pen.width != thick) continue;
        ASSERT_EQ(line.points.size(), 2U);
        if (std::hypot(line.points[0].x - b1.x, line.points[0].y - b1.y) > 1e-6) continue;
        front = true;
        EXPECT_NEAR(line.points[1].x, a1.x, 1e-6);
        EXPECT_NEAR(line.points[1].y, a1.y, 1e-6);
    }
    EXPECT_TRUE(front);

    // A's wavelet below the boundary, an ellipse on this picture, and the
    // front its tangent: back in world units, A′ - A is across B′ - A′.
    bool wavelet = false;
    for (const platform::Arc& arc : all<platform::Arc>(scene)) {
        if (arc.centre != a || arc.pen.dash != platform::Dash::solid ||
            arc.pen.paint.colour != refracted) {
            continue;
        }
        wavelet = true;
        EXPECT_NEAR(arc.rx, r * view.xscale, 1e-6);
        EXPECT_NEAR(arc.ry, r * -view.yscale, 1e-6);
        EXPECT_EQ(arc.startdeg, 180);
        EXPECT_EQ(arc.spandeg, 180);
        const auto world = [&](platform::Point p) {
            return platform::Point{(p.x - view.x0) / view.xscale, (p.y - view.y0) / view.yscale};
        };
        const platform::Point radius{world(a1).x - world(a).x, world(a1).y - world(a).y};
        const platform::Point along{world(b1).x - world(a1).x, world(b1).y - world(a1).y};
        EXPECT_NEAR(radius.x * along.x + radius.y * along.y, 0, 1e-6 * span * span);
        EXPECT_NEAR(std::hypot(radius.x, radius.y), arc.rx / view.xscale, 1e-9);
    }
    EXPECT_TRUE(wavelet);

    // The labels, in the decimal mark given, B′ and A′ beside their points
    // and clear of them.
    const auto texts = all<platform::Text>(scene);
    for (const char* words : {"A", "B", "B′", "A′", "v₁·t", "v₂·t", "θ₁ = 40,0°", "θ₂ = 25,4°"}) {
        EXPECT_NE(labelled(texts, words), nullptr) << words;
    }
    const auto beside = [&](const char* words, platform::Point anchor, platform::Point outward) {
        SCOPED_TRACE(words);
        const platform::Text* label = labelled(texts, words);
        ASSERT_NE(label, nullptr);
        const platform::Point centre = label->box.centre();
        const platform::Point off{centre.x - anchor.x, centre.y - anchor.y};
        EXPECT_NEAR(cross(off, outward), 0, 1e-6 * std::hypot(off.x, off.y));
        EXPECT_GT(off.x * outward.x + off.y * outward.y, 0);
        EXPECT_FALSE(anchor.x > label->box.left && anchor.x < label->box.right() &&
                     anchor.y > label->box.top && anchor.y < label->box.bottom());
    };
    beside("B′", b1, {1, -0.5});
    const double toa1 = std::hypot(a1.x - a.x, a1.y - a.y);
    beside("A′", a1, {(a1.x - a.x) / toa1, (a1.y - a.y) / toa1 + 1});
    for (const platform::Text& text : texts) {
        EXPECT_EQ(text.card, (platform::Paint{rgb(255, 255, 225), 235}));
        EXPECT_EQ(text.outline.paint.colour, ink);
    }

    // No reflected front unless asked, and no arrowheads.
    for (const platform::Polyline& line : all<platform::Polyline>(scene)) {
        EXPECT_NE(line.pen.paint.colour, reflected);
    }
    EXPECT_TRUE(all<platform::Fill>(scene).empty());
}

// Strokes first, then arrowheads, then labels over them.
TEST(Figure, LabelsOverArrowheadsOverStrokes) {
    const huygens::Construction c = at(30, 1 / 1.5);
    const platform::Scene scene = huygens::sceneof(
        {.construction = c, .t = c.duration, .reflected = true, .arrows = true}, viewof(640, 480));
    int stage = 0;
    for (const platform::Item& item : scene.items) {
        const int kind = std::holds_alternative<platform::Fill>(item)   ? 1
                         : std::holds_alternative<platform::Text>(item) ? 2
                                                                        : 0;
        EXPECT_GE(kind, stage);
        stage = kind;
    }
    EXPECT_EQ(stage, 2);
}

// Lines follow the picture's height; words the screen's, larger on a
// projector (the picture as tall as the screen).
TEST(Figure, SizesFollowThePicturesHeight) {
    struct Case {
        double height;
        double screen;  // 0: the picture is the screen
        double pixels;  // the labels' font
        double pen;     // the fronts
        double thin;    // the wavelets
        double head;    // an arrowhead's length
    };
    constexpr double eightpoints = 8.0 * 96 / 72;
    const Case cases[] = {
        {360, 0, 15, 2, 1, 8},
        {360, 1080, 22, 2, 1, 8},
        {200, 0, eightpoints, 2, 1, 4 + 4 * 200.0 / 360},
        {720, 0, 30, 4, 2, 12},
        {1080, 0, 44, 6, 3, 16},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.height);
        platform::View view = viewof(c.height * 4 / 3, c.height);
        view.screen = c.screen;
        const huygens::Construction built = at(40, 1 / 1.5);
        const platform::Scene scene =
            huygens::sceneof({.construction = built, .t = built.duration, .arrows = true}, view);
        for (const platform::Text& text : all<platform::Text>(scene)) {
            EXPECT_DOUBLE_EQ(text.pixels, c.pixels);
        }
        double widest = 0;
        for (const platform::Polyline& line : all<platform::Polyline>(scene)) {
            widest = std::max(widest, line.pen.width);
        }
        EXPECT_EQ(widest, c.pen);
        for (const platform::Arc& arc : all<platform::Arc>(scene)) {
            EXPECT_EQ(arc.pen.width, c.thin);
        }
        const auto heads = all<platform::Fill>(scene);
        ASSERT_FALSE(heads.empty());
        for (const platform::Fill& head : heads) {
            ASSERT_EQ(head.corners.size(), 3U);
            const platform::Point back{(head.corners[1].x + head.corners[2].x) / 2,
                                       (head.corners[1].y + head.corners[2].y) / 2};
            EXPECT_NEAR(std::hypot(head.corners[0].x - back.x, head.corners[0].y - back.y), c.head,
                        1e-9);
        }
    }
}

TEST(Figure, ArrowheadsOnTheRaysPointTheWayTheyGo) {
    const platform::View view = viewof(800, 450);
    const huygens::Arrow ray{{300, 200}, {std::sqrt(0.5), -std::sqrt(0.5)}};
    EXPECT_TRUE(huygens::sceneof({.rays = {ray}}, view).empty());

    const platform::Scene scene = huygens::sceneof({.arrows = true, .rays = {ray}}, view);
    const auto heads = all<platform::Fill>(scene);
    ASSERT_EQ(heads.size(), 1U);
    ASSERT_EQ(scene.items.size(), 1U);
    EXPECT_EQ(heads[0].paint.colour, ink);
    // Down and to the right on the screen, as the unequal scales draw it,
    // the tip half a head beyond the point.
    const double head = 4 + 4 * 450.0 / 360;
    const platform::Point screen{view.xscale, -view.yscale};
    const double length = std::hypot(screen.x, screen.y);
    const platform::Point at = view.pixel(300, 200);
    EXPECT_NEAR(heads[0].corners[0].x, at.x + screen.x / length * head / 2, 1e-9);
    EXPECT_NEAR(heads[0].corners[0].y, at.y + screen.y / length * head / 2, 1e-9);
}

// The fronts grow with t: θ₂ once the front has left room behind A's
// wavelet, A′ and the rays beyond B′ once complete.
TEST(Figure, GrowsToTheWholeConstruction) {
    struct Case {
        double fraction;
        bool theta2;
        bool complete;
    };
    const Case cases[] = {{0.3, false, false}, {0.6, true, false}, {1, true, true}};
    const huygens::Construction c = at(40, 1 / 1.5);
    for (const Case& each : cases) {
        SCOPED_TRACE(each.fraction);
        const auto texts = all<platform::Text>(huygens::sceneof(
            {.construction = c, .t = each.fraction * c.duration}, viewof(800, 600)));
        EXPECT_EQ(labelled(texts, "θ₂ = 25.4°") != nullptr, each.theta2);
        EXPECT_EQ(labelled(texts, "A′") != nullptr, each.complete);
        EXPECT_NE(labelled(texts, "θ₁ = 40.0°"), nullptr);
    }
}

// Past the critical angle no tangent exists: the figure says so under A,
// in lines as wide as |AB′|, and builds the reflected front instead.
TEST(Figure, WithoutATangentTheFigureSaysSo) {
    const std::string sentence =
        "Καμία εφαπτομένη από το B′: το κυματίδιο του A φτάνει πέρα από το B′. "
        "Δεν υπάρχει διαθλώμενο κύμα, μόνο ανακλώμενο.";
    platform::View view = viewof(640, 480);
    // 7 pixels a character and lines 15 pixels apart, whatever the size.
    view.measure = [](std::string_view text, double) {
        double characters = 0;
        for (const char c : text) characters += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
        return platform::Extent{7 * characters, 15};
    };
    const huygens::Construction c = at(60, 1 / 0.67);
    ASSERT_FALSE(c.a1.has_value());
    const platform::Scene scene =
        huygens::sceneof({.construction = c, .t = c.duration, .notangent = sentence}, view);
    const auto texts = all<platform::Text>(scene);
    EXPECT_EQ(labelled(texts, "A′"), nullptr);

    const platform::Point a = view.pixel(worldwidth / 2, worldheight / 2);
    const double span = 0.45 * worldheight * view.xscale;
    const platform::Text* said = nullptr;
    for (const platform::Text& text : texts) {
        if (text.lines.size() > 1) said = &text;
    }
    ASSERT_NE(said, nullptr);
    std::string joined;
    for (const std::string& line : said->lines) {
        joined += (joined.empty() ? "" : " ") + line;
        EXPECT_LE(view.measure(line, said->pixels).width, span) << line;
    }
    EXPECT_EQ(joined, sentence);
    EXPECT_EQ(said->box.left, a.x - 4);
    EXPECT_EQ(said->box.top, a.y + 15 - 2);
    EXPECT_EQ(said->box.height, 15.0 * static_cast<double>(said->lines.size()) + 4);

    bool front = false;
    for (const platform::Polyline& line : all<platform::Polyline>(scene)) {
        EXPECT_NE(line.pen.paint.colour, refracted);
        front = front || (line.pen.paint.colour == reflected && line.pen.width == 3);
    }
    EXPECT_TRUE(front);
}

}  // namespace
