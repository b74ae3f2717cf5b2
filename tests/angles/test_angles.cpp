/*
 * Tests the angles feature, which draws the normal and the angles of incidence, refraction and
 * reflection over the lesson's picture. The pure helpers (anglelabel and the three arc functions)
 * are called directly. Everything else uses a Lesson fixture: it adds the feature to a started
 * 1024x768 program, drives the "kathetos" check box, the angle and ratio setters and menu
 * commands, and then inspects the Scene drawn for a chosen view. The tests cover captions and
 * accessibility texts in two languages, the box's placement, when the marks appear, which angles
 * get labels, arcs meeting the rays at unequal scales, label placement, and how sizes scale with
 * the picture.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <numbers>
#include <string>
#include <variant>
#include <vector>

#include "angles/feature.h"
#include "angles/marks.h"
#include "featured.h"

namespace {

using testing_support::Featured;

constexpr double pi = std::numbers::pi;

double radians(double degrees) {
    return degrees * pi / 180;
}

// Keeps the scene's drawing order, so index 0 below is the first item of that type that was drawn.
template <typename T>
std::vector<T> itemsof(const platform::Scene& scene) {
    std::vector<T> out;
    for (const platform::Item& item : scene.items) {
        if (const T* each = std::get_if<T>(&item)) out.push_back(*each);
    }
    return out;
}

// Flattens every Text's lines in drawing order, so a text with several lines adds several entries.
std::vector<std::string> labels(const platform::Scene& scene) {
    std::vector<std::string> out;
    for (const platform::Text& text : itemsof<platform::Text>(scene)) {
        out.insert(out.end(), text.lines.begin(), text.lines.end());
    }
    return out;
}

// The mark is the decimal mark the labels must use. The feature is added before start() so it is
// loaded along with the program.
struct Lesson : Featured {
    explicit Lesson(std::string mark = ",") : Featured(1024, 768, std::move(mark)) {
        angles = &features.add<angles::Feature>();
        start();
    }
    angles::Feature* angles = nullptr;
};

TEST(AngleLabels, OneDecimalInTheUsersMark) {
    EXPECT_EQ(angles::anglelabel("θ₁", radians(30), ","), "θ₁ = 30,0°");
    // 0.3398369 rad is about 19.47°, which rounds to 19.5; 0.73423 rad is about 42.07°, shown as
    // 42,1.
    EXPECT_EQ(angles::anglelabel("θ₂", 0.3398369, "."), "θ₂ = 19.5°");
    EXPECT_EQ(angles::anglelabel("θ₁′", 0.73423, ","), "θ₁′ = 42,1°");
}

// With the world stretched across, a ray leans further from the normal on the
// screen than its angle says; the arc must meet the ray, not the angle.
TEST(AngleArcs, MeetTheRaysAsTheScreenShowsThem) {
    struct Case {
        double degrees;
        double xscale;
        double yscale;
        double span;
    };
    // The span is the angle the ray makes with the normal on screen, atan(xscale·tanθ / yscale):
    // at 45° with xscale 2 this is atan 2 = 63.435°, and with yscale 2 it is atan 0.5 = 26.565°.
    // At 90° the span stays 90 at any scale.
    const Case cases[] = {
        {30, 1, 1, 30}, {45, 2, 1, 63.435}, {45, 1, 2, 26.565}, {90, 3, 1, 90}, {1, 1, 1, 1}};
    for (const Case& c : cases) {
        const double theta = radians(c.degrees);
        const auto incident = angles::incidentarc(theta, c.xscale, c.yscale);
        EXPECT_EQ(incident.startdeg, 90);  // up the normal, turning left
        EXPECT_NEAR(incident.spandeg, c.span, 0.001) << c.degrees;
        const auto reflected = angles::reflectedarc(theta, c.xscale, c.yscale);
        EXPECT_EQ(reflected.startdeg, 90);  // turning right
        EXPECT_NEAR(reflected.spandeg, -c.span, 0.001) << c.degrees;
        const auto refracted = angles::refractedarc(theta, c.xscale, c.yscale);
        EXPECT_EQ(refracted.startdeg, 270);  // down the normal, turning right
        EXPECT_NEAR(refracted.spandeg, c.span, 0.001) << c.degrees;
    }
}

TEST(AnglesFeature, TheBoxAndItsCaptionInEachLanguage) {
    Lesson run;
    // The box starts unticked, with its caption in capitals.
    const platform::RecordingToggle& box = run.toolkit.toggle("kathetos");
    EXPECT_EQ(box.caption(), "ΔΕΙΞΕ ΚΑΘΕΤΗ ΚΑΙ ΓΩΝΙΕΣ");
    EXPECT_FALSE(box.checked());
    const platform::Identity greek[] = {
        {"kathetos", "Δείξε κάθετη και γωνίες",
         "Όταν είναι επιλεγμένο, η εικόνα δείχνει την κάθετη στη διαχωριστική επιφάνεια και τις "
         "γωνίες πρόσπτωσης, διάθλασης και ανάκλασης"},
        {"kathetoscaption", "Δείξε κάθετη και γωνίες", "Λεζάντα του πλαισίου επιλογής"},
    };
    for (const platform::Identity& said : greek) {
        const platform::Identity told = run.toolkit.identity(said.name);
        EXPECT_EQ(told.accessiblename, said.accessiblename) << said.name;
        EXPECT_EQ(told.description, said.description) << said.name;
    }
    // Below the program's lowest control, Label4, as the desktop placed it.
    const platform::Twips place = run.toolkit.placeof("kathetos");
    EXPECT_EQ(place.left, 840);
    EXPECT_EQ(place.top, 3600 + 855 + 240);
    EXPECT_EQ(place.height, 255);

    // After the translations are supplied, the caption and both identities follow, so the feature
    // is retranslated in place.
    run.speak({{"ΔΕΙΞΕ ΚΑΘΕΤΗ ΚΑΙ ΓΩΝΙΕΣ", "SHOW NORMAL AND ANGLES"},
               {"Δείξε κάθετη και γωνίες", "Show normal and angles"},
               {"Λεζάντα του πλαισίου επιλογής", "Caption of the check box"}});
    EXPECT_EQ(box.caption(), "SHOW NORMAL AND ANGLES");
    EXPECT_EQ(run.toolkit.identity("kathetos").accessiblename, "Show normal and angles");
    EXPECT_EQ(run.toolkit.identity("kathetoscaption").description, "Caption of the check box");
}

TEST(AnglesFeature, ShownWhileTickedAndWatched) {
    Lesson run;
    std::vector<bool> told;
    // Only changes are reported: nothing is pushed at start-up, then one entry for each tick and
    // untick.
    run.angles->watch([&told](bool shown) { told.push_back(shown); });
    const platform::View view = run.view(640, 480);
    EXPECT_TRUE(run.scene(view).empty());
    EXPECT_FALSE(run.angles->shown());

    run.toolkit.toggle("kathetos").setchecked(true);
    EXPECT_TRUE(run.angles->shown());
    EXPECT_FALSE(run.scene(view).empty());
    run.toolkit.toggle("kathetos").setchecked(false);
    EXPECT_FALSE(run.angles->shown());
    EXPECT_TRUE(run.scene(view).empty());
    EXPECT_EQ(told, (std::vector<bool>{true, false}));
}

// What the last picture drew, whichever it was.
TEST(AnglesFeature, AnArcForEachAngleDrawn) {
    struct Case {
        const char* what;
        std::function<void(Lesson&)> act;
        std::vector<std::string> labels;
    };
    // The start-up animation draws no reflected wave, so it has no θ₁′ label. In the critical
    // case, ratio 67 gives n2/n1 = 0.67 and a critical angle of asin 0.67 ≈ 42.07°; the diagram
    // snaps 60° to that angle and draws no θ₂.
    const Case cases[] = {
        {"the animation at start-up", [](Lesson&) {}, {"θ₁ = 30,0°", "θ₂ = 19,5°"}},
        {"the diagram",
         [](Lesson& r) { r.menu("aktina"); },
         {"θ₁ = 30,0°", "θ₂ = 19,5°", "θ₁′ = 30,0°"}},
        {"the diagram at the critical angle, which refracts nothing",
         [](Lesson& r) {
             r.ratio(67);
             r.angle(60);
         },
         {"θ₁ = 42,1°", "θ₁′ = 42,1°"}},
        {"the animation with its reflected wave",
         [](Lesson& r) {
             r.showreflected(true);
             r.menu("TIMERSTART");
             r.tick();
         },
         {"θ₁ = 30,0°", "θ₂ = 19,5°", "θ₁′ = 30,0°"}},
    };
    for (const Case& c : cases) {
        // A fresh Lesson for each case, so no act carries over into the next one.
        Lesson run;
        run.toolkit.toggle("kathetos").setchecked(true);
        c.act(run);
        EXPECT_EQ(labels(run.scene(run.view(640, 480))), c.labels) << c.what;
    }
    // The same start-up drawn with '.' as the decimal mark.
    Lesson point(".");
    point.toolkit.toggle("kathetos").setchecked(true);
    EXPECT_EQ(labels(point.scene(point.view(640, 480))),
              (std::vector<std::string>{"θ₁ = 30.0°", "θ₂ = 19.5°"}));
}

// The arcs end on the rays as the picture draws them: from the boundary point
// up-left for the incident ray, down-right for the refracted, up-right for
// the reflected, each world direction mapped by the picture's own scales.
TEST(AnglesFeature, ArcsEndOnTheRaysAtUnequalScales) {
    struct Picture {
        double width;
        double height;
    };
    const Picture pictures[] = {{640, 480}, {1200, 300}, {300, 900}};
    const int degreesof[] = {10, 30, 55, 80};
    for (const Picture& picture : pictures) {
        for (const int degrees : degreesof) {
            Lesson run;
            run.toolkit.toggle("kathetos").setchecked(true);
            run.angle(degrees);
            run.menu("aktina");
            const platform::View view = run.view(picture.width, picture.height);
            const platform::Scene scene = run.scene(view);
            const double thetai = radians(degrees);
            // The default ratio is taken as 1.5 here, so 30° refracts to asin(0.5 / 1.5) ≈ 19.47°,
            // matching the 19.5 label.
            const double thetat = std::asin(std::sin(thetai) / 1.5);
            const struct {
                double dx;
                double dy;
                double startdeg;
            } rays[] = {{-std::sin(thetai), std::cos(thetai), 90},
                        {std::sin(thetat), -std::cos(thetat), 270},
                        {std::sin(thetai), std::cos(thetai), 90}};
            const optics::State& s = run.state();
            // The rays meet at the centre of the world, mapped to pixels; each arc must be centred
            // there.
            const platform::Point hit = view.pixel(s.worldwidth / 2, s.worldheight / 2);
            const auto arcs = itemsof<platform::Arc>(scene);
            ASSERT_EQ(arcs.size(), 3U);
            for (std::size_t i = 0; i < arcs.size(); ++i) {
                const platform::Arc& arc = arcs[i];
                const std::string what = std::to_string(degrees) + "° arc " + std::to_string(i) +
                                         " on " + std::to_string(picture.width);
                EXPECT_NEAR(arc.centre.x, hit.x, 1e-9) << what;
                EXPECT_NEAR(arc.centre.y, hit.y, 1e-9) << what;
                EXPECT_EQ(arc.startdeg, rays[i].startdeg) << what;
                const platform::Point along =
                    view.pixel(s.worldwidth / 2 + rays[i].dx, s.worldheight / 2 + rays[i].dy);
                // Pixel y grows downward, so the y difference is negated to get an angle measured
                // counter-clockwise.
                const double rayangle = std::atan2(-(along.y - hit.y), along.x - hit.x);
                // Comparing cosine and sine, rather than the angles themselves, avoids false
                // failures where an angle wraps at ±180°.
                const double end = radians(arc.startdeg + arc.spandeg);
                // The program's refraction angle is its own sum's, a hair off Snell's.
                EXPECT_NEAR(std::cos(end), std::cos(rayangle), 1e-6) << what;
                EXPECT_NEAR(std::sin(end), std::sin(rayangle), 1e-6) << what;
                // Less than half a turn, from the normal.
                EXPECT_LT(std::fabs(arc.spandeg), 90.0001) << what;
            }
        }
    }
}

TEST(AnglesFeature, LabelsKeepOffEachOtherTheNormalAndTheBoundary) {
    const platform::View views[] = {{.width = 640, .height = 480},
                                    {.width = 1200, .height = 300},
                                    {.width = 300, .height = 900}};
    const int ratios[] = {67, 100, 150, 300};
    for (const int ratio : ratios) {
        Lesson run;
        run.toolkit.toggle("kathetos").setchecked(true);
        run.ratio(ratio);
        // The angle runs 1, 5, …, 89 at each ratio, and each step redraws the diagram. Ratio 67
        // includes angles that snap to the critical angle.
        for (int degrees = 1; degrees <= 90; degrees += 4) {
            run.angle(degrees);
            run.menu("aktina");
            for (const platform::View& size : views) {
                const platform::View view = run.view(size.width, size.height);
                const platform::Scene scene = run.scene(view);
                // The normal is the first polyline drawn.
                const auto normal = itemsof<platform::Polyline>(scene).at(0);
                const double x = normal.points.at(0).x;
                const double half = normal.pen.width / 2;
                const double boundary = view.pixel(0, run.state().worldheight / 2).y;
                const auto texts = itemsof<platform::Text>(scene);
                const std::string what = std::to_string(ratio) + " " + std::to_string(degrees) +
                                         "° " + std::to_string(size.width);
                for (std::size_t i = 0; i < texts.size(); ++i) {
                    const platform::Rect& box = texts[i].box;
                    // Each box must clear the normal's whole pen stroke, half its width on each
                    // side; touching the stroke's edge fails.
                    EXPECT_TRUE(box.right() < x - half || box.left > x + half) << what;
                    // The boundary is the horizontal line at half the world's height.
                    EXPECT_TRUE(box.bottom() < boundary || box.top > boundary) << what;
                    for (std::size_t j = i + 1; j < texts.size(); ++j) {
                        EXPECT_FALSE(box.overlaps(texts[j].box)) << what;
                    }
                }
            }
        }
    }
}

// Lines follow the picture; words the screen, capitals 1.5 % of its height
// and 3 % of the picture's where that is more (a projector).
TEST(AnglesFeature, TheNormalAndSizesFollowThePicture) {
    struct Case {
        double width;
        double height;
        double screen;  // 0: the picture is the screen
        double pen;
        double pixels;
    };
    // The window's picture on a 1080-line screen, a projector's and one
    // smaller than any, words as large as 8 points at least.
    const Case cases[] = {{960, 500, 1080, 3, 22},
                          {480, 360, 768, 2, 16},
                          {1920, 1080, 0, 6, 44},
                          {300, 200, 0, 2, 8.0 * 96 / 72}};
    for (const Case& c : cases) {
        Lesson run;
        run.toolkit.toggle("kathetos").setchecked(true);
        // Screen 0 leaves the view's screen unset, so the picture's own height stands for the
        // screen.
        platform::View view = run.view(c.width, c.height);
        view.screen = c.screen;
        // A font twice as wide as the rough one, with tall lines.
        view.measure = [](std::string_view text, double pixels) {
            const platform::Extent rough = platform::roughextent(text, pixels);
            return platform::Extent{2 * rough.width, 1.5 * pixels};
        };
        const platform::Scene scene = run.scene(view);
        const auto normal = itemsof<platform::Polyline>(scene).at(0);
        ASSERT_EQ(normal.points.size(), 2U);
        // The normal runs the full height of the picture at its middle: at 960 wide, x = 480 from
        // y = 0 to 500.
        EXPECT_NEAR(normal.points[0].x, c.width / 2, 1e-9);
        EXPECT_NEAR(normal.points[1].x, c.width / 2, 1e-9);
        EXPECT_EQ(normal.points[0].y, 0);
        EXPECT_EQ(normal.points[1].y, c.height);
        EXPECT_EQ(normal.pen, (platform::Pen{{angles::ink}, c.pen, platform::Dash::dashed}))
            << c.height;
        for (const platform::Arc& arc : itemsof<platform::Arc>(scene)) {
            // Circular arcs with a radius of 0.22 of the shorter side: 0.22 × 500 = 110 for
            // 960x500.
            EXPECT_DOUBLE_EQ(arc.rx, 0.22 * std::min(c.width, c.height)) << c.height;
            EXPECT_EQ(arc.rx, arc.ry);
            EXPECT_EQ(arc.pen, (platform::Pen{{angles::ink}, c.pen})) << c.height;
        }
        for (const platform::Text& text : itemsof<platform::Text>(scene)) {
            EXPECT_DOUBLE_EQ(text.pixels, c.pixels) << c.height;
            // The measured text with room around it.
            EXPECT_DOUBLE_EQ(text.box.width, view.measure(text.lines.at(0), c.pixels).width + 8);
            // Height is the measured line height plus 2: at 22 pixels, 1.5 × 22 + 2 = 35.
            EXPECT_DOUBLE_EQ(text.box.height, 1.5 * c.pixels + 2);
            EXPECT_EQ(text.ink, (platform::Paint{platform::rgb(20, 20, 20)}));
            EXPECT_EQ(text.card, (platform::Paint{platform::rgb(255, 255, 225), 235}));
            EXPECT_EQ(text.outline, (platform::Pen{{angles::ink}, 1}));
        }
    }
}

}  // namespace
