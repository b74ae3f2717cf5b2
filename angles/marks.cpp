/*
 * Turns the angles of the last picture into a scene: a dashed normal through the boundary point at
 * the centre of the world, plus an arc and a boxed label for each angle that was drawn. Angles
 * arrive in the program's radians and become screen degrees. When the x and y scales differ, each
 * arc's span is bent the same way the ray on screen is bent. Labels sit just beyond the middle of
 * their arc and are then pushed off the normal and the boundary on the side each angle belongs to.
 */
#include "angles/marks.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "optics/formulas.h"
#include "platform/format.h"

namespace angles {

namespace {

using platform::Point;
using platform::Rect;

double degrees(double radians) {
    // Uses the program's own pi value, the same one the state's radians were made with.
    return radians * 180 / optics::pivalue();
}

// From the normal to the ray as the screen shows it.
double screenangle(double theta, double xscale, double yscale) {
    // For example, theta = 45° with xscale 2 and yscale 1 gives atan2(1.414, 0.707), about 63.4°,
    // so the arc reaches the ray as it is drawn, stretched across.
    return degrees(std::atan2(std::sin(theta) * xscale, std::cos(theta) * yscale));
}

// A point of the arc's circle at an arc's angle.
Point onarc(Point centre, double radius, double deg) {
    const double a = deg * std::numbers::pi / 180;
    // Screen y grows downward, so the sine is subtracted to make rising angles turn
    // counter-clockwise.
    return {centre.x + radius * std::cos(a), centre.y - radius * std::sin(a)};
}

}  // namespace

std::string anglelabel(std::string_view symbol, double radians, std::string_view decimalmark) {
    return std::string(symbol) + " = " + platform::Format(degrees(radians), "0.0", decimalmark) +
           "°";
}

ArcSpan incidentarc(double thetai, double xscale, double yscale) {
    // Starts at the normal above the boundary (90) and turns counter-clockwise, towards the upper
    // left.
    return {90, screenangle(thetai, xscale, yscale)};
}

ArcSpan refractedarc(double thetat, double xscale, double yscale) {
    // Starts at the normal below the boundary (270) and turns counter-clockwise, towards the lower
    // right.
    return {270, screenangle(thetat, xscale, yscale)};
}

ArcSpan reflectedarc(double thetai, double xscale, double yscale) {
    // Starts at the normal above and turns clockwise by the incidence angle, mirroring the
    // incident arc onto the upper right.
    return {90, -screenangle(thetai, xscale, yscale)};
}

platform::Scene marks(const Marked& marked, const platform::View& view) {
    const app::Drawn& drawn = marked.drawn;
    // For example, a view 720 high gives unit 2 and pen 4; the pen never gets thinner than 2.
    const double unit = view.height / 360;
    const double pen = std::max(2.0, std::round(2 * unit));
    const double pixels = platform::picturetext(view);
    // The boundary lies at half the world's height, and the first ray meets it at half the world's
    // width.
    const Point hit = view.pixel(marked.worldwidth / 2, marked.worldheight / 2);
    // Only the magnitudes shape the spans; the start angles alone fix which quadrant each arc is
    // in.
    const double xscale = std::fabs(view.xscale);
    const double yscale = std::fabs(view.yscale);
    // At 22% of the view's shorter side, the arc keeps the same proportion to the picture at any
    // window size.
    const double radius = 0.22 * std::min(view.width, view.height);
    // The margin that keeps a label clear of the lines: the pen's width plus 3.
    const double gap = pen + 3;

    platform::Scene scene;
    // The normal runs the full height of the view.
    scene.items.emplace_back(platform::Polyline{{{hit.x, 0}, {hit.x, view.height}},
                                                {{ink}, pen, platform::Dash::dashed}});
    const auto add = [&](ArcSpan span, const std::string& label, bool right, bool above) {
        scene.items.emplace_back(
            platform::Arc{hit, radius, radius, span.startdeg, span.spandeg, {{ink}, pen}});
        // Beyond the arc's middle, kept off the normal and the boundary.
        const platform::Extent extent = view.measure(label, pixels);
        const double width = extent.width + 8;
        const double height = extent.height + 2;
        // The label's centre sits on a circle one text height outside the arc, at the middle of
        // the arc's span.
        const Point at = onarc(hit, radius + extent.height, span.startdeg + span.spandeg / 2);
        Rect box{at.x - width / 2, at.y - height / 2, width, height};
        // For example, with hit.x 400 and gap 7, a right-hand box whose left came out at 380 moves
        // to 407. A left-hand box is moved so that its right edge ends at least gap before the
        // normal.
        box.left =
            right ? std::max(box.left, hit.x + gap) : std::min(box.right(), hit.x - gap) - width;
        // Boxes above the boundary end at least gap above it, and boxes below start at least gap
        // under it.
        box.top =
            above ? std::min(box.bottom(), hit.y - gap) - height : std::max(box.top, hit.y + gap);
        scene.items.emplace_back(platform::Text{.box = box,
                                                .lines = {label},
                                                .pixels = pixels,
                                                .ink = {text},
                                                .card = card,
                                                .outline = {{ink}, 1},
                                                .radius = 3});
    };
    add(incidentarc(drawn.thetai, xscale, yscale),
        anglelabel("θ₁", drawn.thetai, marked.decimalmark), false, true);
    // While the refraction is hidden for prediction, no θ₂ arc or label appears.
    if (drawn.refracted && !drawn.predicting) {
        add(refractedarc(drawn.thetat, xscale, yscale),
            anglelabel("θ₂", drawn.thetat, marked.decimalmark), true, false);
    }
    if (drawn.reflected) {
        // The reflected arc uses θ₁ again, since the reflected angle equals the incident one.
        add(reflectedarc(drawn.thetai, xscale, yscale),
            anglelabel("θ₁′", drawn.thetai, marked.decimalmark), true, true);
    }
    return scene;
}

}  // namespace angles
