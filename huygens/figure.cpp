#include "huygens/figure.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <sstream>

#include "angles/marks.h"
#include "language/said.h"

namespace huygens {

namespace {

using Pixel = platform::Point;
using platform::Colour;
using platform::Dash;
using platform::rgb;

// Apart from the picture's colours and from the angle marks' green.
constexpr Colour incident = rgb(25, 70, 200);
constexpr Colour refracted = rgb(200, 30, 60);
constexpr Colour reflected = rgb(0, 125, 135);
constexpr Colour ink = rgb(0, 110, 40);
constexpr Colour text = rgb(20, 20, 20);
constexpr platform::Paint card{rgb(255, 255, 225), 235};

// How many points between A and B′ show their wavelets.
constexpr int intermediate = 3;

Pixel operator+(Pixel a, Pixel b) {
    return {a.x + b.x, a.y + b.y};
}
Pixel operator-(Pixel a, Pixel b) {
    return {a.x - b.x, a.y - b.y};
}
Pixel operator-(Pixel a) {
    return {-a.x, -a.y};
}
Pixel operator*(Pixel a, double k) {
    return {a.x * k, a.y * k};
}
Pixel operator/(Pixel a, double k) {
    return {a.x / k, a.y / k};
}
double dot(Pixel a, Pixel b) {
    return a.x * b.x + a.y * b.y;
}
double length(Pixel v) {
    return std::hypot(v.x, v.y);
}
Pixel unit(Pixel v) {
    const double l = length(v);
    return l > 0 ? v / l : Pixel{};
}

// The arc angle of a screen direction: counter-clockwise from three o'clock.
double arcangle(Pixel v) {
    return std::atan2(-v.y, v.x) * 180 / std::numbers::pi;
}

// Words to lines no wider than the room, a word too long for it on a line of its own.
std::vector<std::string> wrapped(const std::string& words, double room, double pixels,
                                 const platform::Measure& measure) {
    std::vector<std::string> lines;
    std::istringstream in(words);
    std::string word;
    std::string line;
    while (in >> word) {
        const std::string longer = line.empty() ? word : line + " " + word;
        if (!line.empty() && measure(longer, pixels).width > room) {
            lines.push_back(line);
            line = word;
        } else {
            line = longer;
        }
    }
    if (!line.empty()) lines.push_back(line);
    return lines;
}

class Layout {
public:
    Layout(const Figure& figure, const platform::View& view)
        : figure(figure),
          view(view),
          u(view.height / 360),
          pen(std::max(2.0, std::round(2 * u))),
          thin(std::max(1.0, std::round(u))),
          head(4 + 4 * u),
          pixels(platform::picturetext(view)) {}

    platform::Scene scene() {
        raysarrows();
        if (figure.construction) construction(*figure.construction);
        platform::Scene out;
        for (auto* items : {&strokes, &heads, &labels}) {
            out.items.insert(out.items.end(), items->begin(), items->end());
        }
        return out;
    }

private:
    Pixel px(Point p) const { return view.pixel(p.x, p.y); }
    // A world direction as the screen shows it.
    Pixel towards(double dx, double dy) const { return unit(px({dx, dy}) - px({0, 0})); }

    void line(Pixel a, Pixel b, Colour colour, double width, Dash dash = Dash::solid) {
        strokes.emplace_back(platform::Polyline{{a, b}, {{colour}, width, dash}});
    }
    void arrowhead(Pixel tip, Pixel direction, Colour colour) {
        const Pixel d = unit(direction);
        const Pixel n{-d.y, d.x};
        const Pixel back = tip - d * head;
        heads.emplace_back(
            platform::Fill{{tip, back + n * head * 0.45, back - n * head * 0.45}, {colour}});
    }
    void label(Pixel anchor, Pixel outward, const std::string& words) {
        const platform::Extent size = view.measure(words, pixels);
        const double width = size.width + 6;
        const double height = size.height + 2;
        const Pixel d = unit(outward);
        // Far enough along `outward` that the box clears the anchor.
        const double reach = std::abs(d.x) * width / 2 + std::abs(d.y) * height / 2;
        const Pixel centre = anchor + d * (reach + pen + 2);
        boxed({centre.x - width / 2, centre.y - height / 2, width, height}, {words});
    }
    void boxed(const platform::Rect& box, std::vector<std::string> lines) {
        labels.emplace_back(platform::Text{.box = box,
                                           .lines = std::move(lines),
                                           .pixels = pixels,
                                           .ink = {text},
                                           .card = card,
                                           .outline = {{ink}, 1},
                                           .radius = 3});
    }
    // A world circle's half, above or below the boundary, as the mapping draws it.
    void half(Point centre, double radius, bool lower, Colour colour, Dash dash) {
        strokes.emplace_back(platform::Arc{px(centre),
                                           std::abs(view.xscale) * radius,
                                           std::abs(view.yscale) * radius,
                                           lower ? 180.0 : 0.0,
                                           180,
                                           {{colour}, thin, dash}});
    }
    void angle(Pixel vertex, Pixel from, Pixel to, const std::string& words, Colour colour) {
        const double radius = 0.07 * std::min(view.width, view.height) + 6;
        const double start = arcangle(from);
        double span = arcangle(to) - start;
        if (span > 180) span -= 360;
        if (span < -180) span += 360;
        strokes.emplace_back(
            platform::Arc{vertex, radius, radius, start, span, {{colour}, thin, Dash::solid}});
        label(vertex + unit(from + to) * radius, from + to, words);
    }
    // A radius v·t with its name beside it, on the side away from `away`.
    void radius(Pixel a, Pixel b, Colour colour, const std::string& words, Pixel away) {
        line(a, b, colour, thin);
        if (length(b - a) < 2 * head) return;
        if (figure.arrows) arrowhead((a + b) / 2 + unit(b - a) * head / 2, b - a, colour);
        Pixel n{-(b - a).y, (b - a).x};
        if (dot(n, (a + b) / 2 - away) < 0) n = -n;
        label((a + b) / 2, n, words);
    }
    std::string anglelabel(const char* symbol, double radians) const {
        return angles::anglelabel(symbol, radians, figure.decimalmark);
    }

    void raysarrows() {
        if (!figure.arrows) return;
        for (const Arrow& a : figure.rays) {
            const Pixel d = towards(a.direction.x, a.direction.y);
            arrowhead(px(a.at) + d * head / 2, d, ink);
        }
    }

    void construction(const Construction& c) {
        const Stage s = stageat(c, figure.t, intermediate);
        const bool complete = s.t >= c.duration;
        const Pixel a = px(c.a);
        const Pixel b1 = px(c.b1);
        const Pixel middle = (a + b1) / 2;
        const double sine1 = std::sin(c.theta1);
        const double cosine1 = std::cos(c.theta1);

        // The incident wave: the front as it was, as it is now, and the paths of A and B.
        const Pixel down = towards(sine1, -cosine1);
        const double span = length(b1 - a);
        line(px(c.a), px(c.b), incident, thin, Dash::dashed);
        line(px(s.reach), px(s.top), incident, pen);
        const Pixel into = a - down * 0.3 * span;
        line(into, a, incident, thin);
        if (figure.arrows) arrowhead((into + a) / 2 + down * head / 2, down, incident);
        radius(px(c.b), px(s.top), incident, "v₁·t", middle);

        const Pixel along = towards(1, 0);
        angle(a, along, towards(cosine1, sine1), anglelabel("θ₁", c.theta1), incident);

        const Pixel reach = px(s.reach);
        // θ₂'s arc and label need the room the front leaves behind A's wavelet.
        const bool roomy = s.t > 0.55 * c.duration;
        if (c.a1) {
            for (const Stage::Wavelet& w : s.wavelets) {
                if (w.lower > 0) half(w.centre, w.lower, true, refracted, Dash::dashed);
            }
            if (s.lowerradius > 0) half(c.a, s.lowerradius, true, refracted, Dash::solid);
            const Pixel touch = px(*s.refracted);
            radius(a, touch, refracted, "v₂·t", middle);
            line(reach, touch, refracted, pen);
            const double theta2 = *c.theta2;
            const Pixel onward = towards(std::sin(theta2), -std::cos(theta2));
            if (roomy) {
                angle(reach, -along, towards(-std::cos(theta2), -std::sin(theta2)),
                      anglelabel("θ₂", theta2), refracted);
            }
            if (complete) {
                const Pixel end = b1 + onward * 0.3 * span;
                line(b1, end, refracted, thin);
                if (figure.arrows) arrowhead((b1 + end) / 2 + onward * head / 2, onward, refracted);
                // The front goes on past A′ (from points before A): at the critical
                // angle, where A′ is B′, this is all there is to see of it.
                const Pixel front = towards(-std::cos(theta2), -std::sin(theta2));
                line(touch, touch + front * 0.25 * span, refracted, thin, Dash::dashed);
                label(touch, unit(touch - a) + Pixel{0, 1}, "A′");
            }
        } else {
            const double spacing = view.measure(figure.notangent, pixels).height;
            const std::vector<std::string> lines =
                wrapped(figure.notangent, span, pixels, view.measure);
            double widest = 0;
            for (const std::string& each : lines) {
                widest = std::max(widest, view.measure(each, pixels).width);
            }
            boxed({a.x - 4, a.y + spacing - 2, widest + 8,
                   spacing * static_cast<double>(lines.size()) + 4},
                  lines);
        }
        if (figure.reflected || !c.a1) {
            for (const Stage::Wavelet& w : s.wavelets) {
                if (w.upper > 0) half(w.centre, w.upper, false, reflected, Dash::dashed);
            }
            if (s.upperradius > 0) half(c.a, s.upperradius, false, reflected, Dash::solid);
            const Pixel touch = px(s.reflected);
            radius(a, touch, reflected, "v₁·t", middle);
            line(reach, touch, reflected, pen);
            if (complete) {
                const Pixel up = towards(sine1, cosine1);
                const Pixel end = b1 + up * 0.3 * span;
                line(b1, end, reflected, thin);
                if (figure.arrows) arrowhead((b1 + end) / 2 + up * head / 2, up, reflected);
            }
        }

        label(a, {-1, 0.8}, "A");
        label(px(c.b), {-0.6, -1}, "B");
        label(b1, {1, -0.5}, "B′");
    }

    const Figure& figure;
    const platform::View& view;
    const double u;  // a 360th of the picture's height
    const double pen;
    const double thin;
    const double head;
    const double pixels;  // the labels' font size
    std::vector<platform::Item> strokes;
    std::vector<platform::Item> heads;
    std::vector<platform::Item> labels;
};

}  // namespace

platform::Scene sceneof(const Figure& figure, const platform::View& view) {
    return Layout(figure, view).scene();
}

}  // namespace huygens
