#include "huygens/figure.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>
#include <sstream>
#include <utility>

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

// A stretch of a line a label must keep off, and how much it matters.
struct Segment {
    Pixel from;
    Pixel to;
    double cost;
};

// Whether a segment crosses a rectangle (Liang–Barsky).
bool crosses(const Segment& s, const platform::Rect& r) {
    const double dx = s.to.x - s.from.x;
    const double dy = s.to.y - s.from.y;
    double low = 0;
    double high = 1;
    const auto clip = [&](double p, double q) {
        if (p == 0) return q >= 0;
        const double t = q / p;
        if (p < 0) {
            if (t > high) return false;
            low = std::max(low, t);
        } else {
            if (t < low) return false;
            high = std::min(high, t);
        }
        return true;
    };
    return clip(-dx, s.from.x - r.left) && clip(dx, r.right() - s.from.x) &&
           clip(-dy, s.from.y - r.top) && clip(dy, r.bottom() - s.from.y) && low <= high;
}

platform::Rect grown(const platform::Rect& r, double by) {
    return {r.left - by, r.top - by, r.width + 2 * by, r.height + 2 * by};
}

// A label to place: its words, its size, the point or line it names, and the
// ways out from there it would rather go.
struct Request {
    std::vector<std::string> lines;
    double width = 0;
    double height = 0;
    Pixel anchor;
    std::vector<Pixel> prefer;
    // Placed first, exactly so, where it is free: a box of words under A.
    std::optional<platform::Rect> first;
    // Placed in this order: such boxes, the points' names, the rest.
    int order = 2;
};

class Layout {
public:
    Layout(const Figure& figure, const platform::View& view, const Beside& beside)
        : figure(figure),
          view(view),
          beside(beside),
          u(view.height / 360),
          pen(std::max(2.0, std::round(2 * u))),
          thin(std::max(1.0, std::round(u))),
          head(4 + 4 * u),
          pixels(platform::picturetext(view)) {}

    platform::Scene scene() {
        raysarrows();
        if (figure.construction) construction(*figure.construction);
        placelabels();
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
    void label(Pixel anchor, Pixel outward, const std::string& words, int order = 2) {
        const platform::Extent size = view.measure(words, pixels);
        requests.push_back(
            {{words}, size.width + 6, size.height + 2, anchor, {outward}, {}, order});
    }
    // A point the figure names: no label covers it.
    void point(Pixel at, Pixel outward, const std::string& words) {
        points.push_back(at);
        label(at, outward, words, 1);
    }
    platform::Text boxed(const platform::Rect& box, std::vector<std::string> lines) const {
        return platform::Text{.box = box,
                              .lines = std::move(lines),
                              .pixels = pixels,
                              .ink = {text},
                              .card = card,
                              .outline = {{ink}, 1},
                              .radius = 3};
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

        // θ₁ and θ₂ once: the normal and angles name them where they are shown.
        const Pixel along = towards(1, 0);
        if (!figure.angles) {
            angle(a, along, towards(cosine1, sine1), anglelabel("θ₁", c.theta1), incident);
        }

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
            if (roomy && !figure.angles && !figure.hidetheta2) {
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
                point(touch, unit(touch - a) + Pixel{0, 1}, "A′");
            }
        } else {
            const double spacing = view.measure(figure.notangent, pixels).height;
            std::vector<std::string> lines = wrapped(figure.notangent, span, pixels, view.measure);
            double widest = 0;
            for (const std::string& each : lines) {
                widest = std::max(widest, view.measure(each, pixels).width);
            }
            const platform::Rect under{a.x - 4, a.y + spacing - 2, widest + 8,
                                       spacing * static_cast<double>(lines.size()) + 4};
            requests.push_back(
                {std::move(lines), under.width, under.height, a, {{1, 1}}, under, 0});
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

        point(a, {-1, 0.8}, "A");
        point(px(c.b), {-0.6, -1}, "B");
        point(b1, {1, -0.5}, "B′");
    }

    // The lines a label keeps off: the figure's own, solid ones most, and the
    // normal and angles' beneath.
    std::vector<Segment> segments() const {
        std::vector<Segment> out;
        const auto add = [&](const platform::Item& item, double solid, double dashed) {
            if (const auto* polyline = std::get_if<platform::Polyline>(&item)) {
                const double cost = polyline->pen.dash == Dash::solid ? solid : dashed;
                for (std::size_t i = 1; i < polyline->points.size(); ++i) {
                    out.push_back({polyline->points[i - 1], polyline->points[i], cost});
                }
            } else if (const auto* arc = std::get_if<platform::Arc>(&item)) {
                // A's wavelets, half circles, may pass under a word: they name
                // nothing, and keeping off them would take words far away.
                const bool wavelet = std::abs(arc->spandeg) == 180;
                const double cost = arc->pen.dash != Dash::solid ? dashed
                                    : wavelet                    ? std::min(solid, 200.0)
                                                                 : solid;
                constexpr int pieces = 64;
                const auto on = [&](int i) {
                    const double deg = arc->startdeg + arc->spandeg * i / pieces;
                    const double rad = deg * std::numbers::pi / 180;
                    return Pixel{arc->centre.x + arc->rx * std::cos(rad),
                                 arc->centre.y - arc->ry * std::sin(rad)};
                };
                for (int i = 1; i <= pieces; ++i) out.push_back({on(i - 1), on(i), cost});
            }
        };
        for (const platform::Item& item : strokes) add(item, 1e4, 30);
        for (const platform::Item& item : beside.under.items) add(item, 1e3, 1e3);
        return out;
    }

    // Each label where it costs least: out of the picture or over another
    // label, a point or what is drawn over the figure, never where it can
    // help it; over a solid line of the figure only where all else fails.
    void placelabels() {
        std::stable_sort(requests.begin(), requests.end(),
                         [](const Request& a, const Request& b) { return a.order < b.order; });
        const std::vector<Segment> lines = segments();
        std::vector<platform::Rect> taken = beside.over;
        for (const platform::Item& item : beside.under.items) {
            if (const auto* text = std::get_if<platform::Text>(&item)) taken.push_back(text->box);
        }
        for (const Pixel& p : points) {
            taken.push_back({p.x - pen, p.y - pen, 2 * pen, 2 * pen});
        }
        const double gap = pen + 2;
        for (const Request& r : requests) {
            const auto cost = [&](const platform::Rect& box) {
                double total = 0;
                if (box.left < 0 || box.top < 0 || box.right() > view.width ||
                    box.bottom() > view.height) {
                    total += 1e7;
                }
                const platform::Rect clear = grown(box, 1);
                for (const platform::Rect& other : taken) {
                    if (clear.overlaps(other)) total += 1e6;
                }
                const platform::Rect kept = grown(box, pen / 2 + 1);
                for (const Segment& s : lines) {
                    if (crosses(s, kept)) total += s.cost;
                }
                return total;
            };
            // Each candidate with what being that far from its own costs.
            std::vector<std::pair<platform::Rect, double>> candidates;
            if (r.first) candidates.emplace_back(*r.first, 0);
            std::vector<Pixel> ways = r.prefer;
            for (int i = 0; i < 24; ++i) {
                const double a = i * std::numbers::pi / 12;
                ways.push_back({std::cos(a), -std::sin(a)});
            }
            double ring = 0;
            for (const double further : {0.0, 0.6, 1.4, 2.4, 3.6, 5.0}) {
                for (std::size_t i = 0; i < ways.size(); ++i) {
                    const Pixel d = unit(ways[i]);
                    const double reach = std::abs(d.x) * r.width / 2 + std::abs(d.y) * r.height / 2;
                    const Pixel centre = r.anchor + d * (reach + gap + further * r.height);
                    // Farther out costs more than a wavelet under the words; the way
                    // it would rather go wins when all else is equal.
                    candidates.emplace_back(
                        platform::Rect{centre.x - r.width / 2, centre.y - r.height / 2, r.width,
                                       r.height},
                        250 * ring + static_cast<double>(i));
                }
                ++ring;
            }
            platform::Rect best = candidates.front().first;
            double least = INFINITY;
            for (const auto& [box, far] : candidates) {
                const double total = cost(box) + far;
                if (total < least) {
                    least = total;
                    best = box;
                }
            }
            taken.push_back(best);
            labels.emplace_back(boxed(best, r.lines));
        }
    }

    const Figure& figure;
    const platform::View& view;
    const Beside& beside;
    const double u;  // a 360th of the picture's height
    const double pen;
    const double thin;
    const double head;
    const double pixels;  // the labels' font size
    std::vector<platform::Item> strokes;
    std::vector<platform::Item> heads;
    std::vector<platform::Item> labels;
    std::vector<Request> requests;
    std::vector<Pixel> points;
};

}  // namespace

platform::Scene sceneof(const Figure& figure, const platform::View& view, const Beside& beside) {
    return Layout(figure, view, beside).scene();
}

}  // namespace huygens
