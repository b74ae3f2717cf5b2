/*
 * Turns what the program last reported into the screen-reader text and the JSON strings the page's
 * lesson tools ask for. changed is the one method that stores the drawn picture, the FRESNEL
 * reading, the state and the ratio, and it also tells the media swap of each ratio. The query
 * methods only read those stored values. Every text goes through the toolkit's translations by way
 * of said, and every shown number uses the decimal mark given at construction. The JSON is built
 * by joining strings, so each value must already be quoted or written by number.
 */
#include "web/lessons.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>

#include "fresnel/curves.h"
#include "huygens/arrows.h"
#include "huygens/construction.h"
#include "huygens/qt/words.h"
#include "optics/fresnel.h"
#include "platform/format.h"
#include "platform/words.h"

namespace web {

namespace {

// Bounds of the ratio's scroll-bar values, the same 50 and 300 the header gives swap; pairfor and
// ratiovalue map between values in this range and entries of the media list.
constexpr int lowest = 50;
constexpr int highest = 300;
// Shown in place of a value that does not exist, such as an amplitude fresnelat leaves empty or a
// missing θ₂.
const std::string dash = "—";
// How many points between A and B′ show their wavelets, as on the desktop.
constexpr int intermediate = 3;

// Makes a JSON string by putting a backslash before each double quote or backslash and wrapping
// the result in quotes, e.g. a"b becomes "a\"b"; every other byte, UTF-8 letters included, is
// copied as it is.
std::string quoted(const std::string& text) {
    std::string out = "\"";
    for (const char c : text) {
        if (c == '"' || c == '\\') out += '\\';
        out += c;
    }
    return out + "\"";
}

// JSON has no NaN or infinity, so those become null. Other values use %.9g, which gives up to nine
// significant digits without trailing zeros, e.g. 0.25 gives 0.25 and 123456789012 gives
// 1.23456789e+11.
std::string number(double x) {
    if (!std::isfinite(x)) return "null";
    std::array<char, 32> buffer{};
    std::snprintf(buffer.data(), buffer.size(), "%.9g", x);
    return buffer.data();
}

}  // namespace

// Holds a reference to the toolkit, which must outlive this object, and its own copy of the
// decimal mark that every Format call uses.
Lessons::Lessons(const platform::Toolkit& toolkit, std::string decimalmark)
    : toolkit(toolkit), mark(std::move(decimalmark)) {}

// Copies the view into a std::string because translate takes NUL-terminated C strings, and text
// need not end in a NUL itself.
std::string Lessons::said(const char* context, std::string_view text) const {
    return toolkit.translate(context, std::string(text).c_str());
}

// The returned function captures this, so it must not be called once this Lessons is destroyed.
classroom::Translate Lessons::translator() const {
    return [this](const char* context, const char* source) { return said(context, source); };
}

// drawn is replaced on every event and may become empty. reading changes only when readingof gives
// one, so otherwise the FRESNEL table keeps its last reading. swap is told each ratio so that
// swapped can answer from it later.
void Lessons::changed(app::Event event, const app::Snapshot& snapshot) {
    drawn = classroom::drawnby(event, snapshot);
    if (const auto read = fresnel::readingof(event, snapshot)) reading = *read;
    swap.seen(snapshot.n1overn2);
    state = snapshot.state;
    n1overn2 = snapshot.n1overn2;
}

// Empty while nothing is drawn. The Huygens sentence follows after a space only while the check
// box is on, and it comes from the same construct call huygens uses, so the text and the picture
// agree.
std::string Lessons::description() const {
    if (!drawn) return {};
    std::string text = classroom::description(*drawn, mark, translator());
    if (huygensshown) {
        text += " " + ::huygens::description(::huygens::construct(drawn->thetai, state), mark,
                                             translator());
    }
    return text;
}

// Always gives the tick, the mapping and the rays; construction is null unless it is shown and
// something is drawn. Either scale may be negative, so points keep the sign while radii use
// absolute values.
std::string Lessons::huygens(double x0, double xscale, double y0, double yscale,
                             bool arrows) const {
    using ::huygens::Point;
    // World to CSS pixels, e.g. x0 = 10, xscale = 2 and p.x = 3 give 16.
    const auto point = [&](Point p) {
        return "[" + number(x0 + p.x * xscale) + "," + number(y0 + p.y * yscale) + "]";
    };
    const auto list = [](const std::vector<std::string>& items) {
        std::string out;
        for (const std::string& item : items) out += (out.empty() ? "" : ",") + item;
        return "[" + out + "]";
    };
    std::vector<std::string> rays;
    // Arrowheads are only drawn on the diagram. Each is [point, dx, dy]: the direction is scaled
    // but not shifted by x0 or y0, since it is a vector, not a place.
    if (arrows && drawn && drawn->diagram) {
        for (const ::huygens::Arrow& a :
             ::huygens::diagramarrows(state.worldwidth, state.worldheight, drawn->thetai,
                                      drawn->thetat, drawn->refractedrays, drawn->reflectedrays)) {
            rays.push_back("[" + point(a.at) + "," + number(a.direction.x * xscale) + "," +
                           number(a.direction.y * yscale) + "]");
        }
    }
    std::string out = "{\"tick\":" + number(state.tick) + ",\"x0\":" + number(x0) +
                      ",\"xscale\":" + number(xscale) + ",\"y0\":" + number(y0) +
                      ",\"yscale\":" + number(yscale) +
                      ",\"arrows\":" + (arrows ? "true" : "false") + ",\"rays\":" + list(rays);
    if (!huygensshown || !drawn) return out + R"(,"construction":null})";

    const ::huygens::Construction c = ::huygens::construct(drawn->thetai, state);
    // On the diagram the construction is shown complete. Otherwise growth gives how far it has
    // grown by this tick, out of c.duration.
    const double t = drawn->diagram ? c.duration : ::huygens::growth(state.tick, c.duration);
    const ::huygens::Stage s = ::huygens::stageat(c, t, intermediate);
    const double sx = std::fabs(xscale);
    const double sy = std::fabs(yscale);
    // A world circle becomes an ellipse when the two scales differ, so each radius is sent as its
    // x and y lengths in pixels.
    const auto radii = [&](double r) { return "[" + number(r * sx) + "," + number(r * sy) + "]"; };
    std::vector<std::string> wavelets;
    for (const auto& w : s.wavelets) {
        wavelets.push_back("[" + point(w.centre) + "," + radii(w.lower) + "," + radii(w.upper) +
                           "]");
    }
    std::optional<optics::MediaPair> media;
    std::string upper;  // the media's names in the chosen language, while media is used
    std::string lower;
    // Media names are only given when the ratio matches a listed pair within lowest..highest. The
    // pair's names are replaced by their translations before numbers writes its lines with them.
    if (const auto pair = optics::pairfor(n1overn2, lowest, highest)) {
        media = optics::mediapairs()[*pair];
        upper = said("optics", media->upper.name);
        lower = said("optics", media->lower.name);
        media->upper.name = upper;
        media->lower.name = lower;
    }
    std::vector<std::string> lines;
    for (const std::string& line :
         ::huygens::numbers(state.speed1, state.speed2, media, mark, translator())) {
        lines.push_back(quoted(line));
    }
    // complete turns true once the stage's t reaches duration. theta2, its label, a1 and refracted
    // are null whenever the construction or stage has none.
    out += R"(,"construction":{"theta1":)" + number(c.theta1) +
           ",\"theta2\":" + (c.theta2 ? number(*c.theta2) : "null") +
           ",\"theta1label\":" + quoted(classroom::anglelabel("θ₁", c.theta1, mark)) +
           ",\"theta2label\":" +
           (c.theta2 ? quoted(classroom::anglelabel("θ₂", *c.theta2, mark)) : "null") +
           ",\"a\":" + point(c.a) + ",\"b\":" + point(c.b) + ",\"b1\":" + point(c.b1) +
           ",\"a1\":" + (c.a1 ? point(*c.a1) : "null") + ",\"r\":" + radii(c.r) +
           ",\"t\":" + number(s.t) + ",\"duration\":" + number(c.duration) +
           ",\"complete\":" + (s.t >= c.duration ? "true" : "false") +
           ",\"reflected\":" + (drawn->reflected ? "true" : "false") +
           ",\"reach\":" + point(s.reach) + ",\"top\":" + point(s.top) +
           ",\"lower\":" + radii(s.lowerradius) + ",\"upper\":" + radii(s.upperradius) +
           ",\"refracted\":" + (s.refracted ? point(*s.refracted) : "null") +
           ",\"reflectedat\":" + point(s.reflected) + ",\"wavelets\":" + list(wavelets) +
           ",\"numbers\":" + list(lines) + "}}";
    return out;
}

std::string Lessons::marks(double worldx, double worldy, double xscale, double yscale,
                           double radius) const {
    if (!drawn) return R"({"shown":false})";
    std::string arcs;
    const auto add = [&](const classroom::ArcSpan& span, const std::string& label) {
        if (!arcs.empty()) arcs += ",";
        arcs += "{\"start\":" + number(span.startdeg) + ",\"span\":" + number(span.spandeg) +
                ",\"label\":" + quoted(label) + "}";
    };
    // Arcs come in the order incident, refracted, reflected. The incident arc is always there and
    // the other two only as drawn says, so a picture with both gives three arcs; the reflected
    // label reuses θᵢ.
    add(classroom::incidentarc(drawn->thetai, xscale, yscale),
        classroom::anglelabel("θ₁", drawn->thetai, mark));
    if (drawn->refracted) {
        add(classroom::refractedarc(drawn->thetat, xscale, yscale),
            classroom::anglelabel("θ₂", drawn->thetat, mark));
    }
    if (drawn->reflected) {
        add(classroom::reflectedarc(drawn->thetai, xscale, yscale),
            classroom::anglelabel("θ₁′", drawn->thetai, mark));
    }
    return R"({"shown":true,"x":)" + number(worldx) + R"(,"y":)" + number(worldy) +
           R"(,"radius":)" + number(radius) + R"(,"arcs":[)" + arcs + "]}";
}

// n comes from the stored reading through exactratio and feeds both the table and the curves, so
// both describe the same ratio.
std::string Lessons::fresnel(int mode) const {
    const double n = optics::exactratio(reading.n1overn2);
    const auto v = optics::fresnelat(reading.theta1, n);
    const auto format = [&](double x, const char* pattern) {
        return platform::Format(x, pattern, mark);
    };
    const auto degrees = [&](double x) { return format(x, "0.0") + "°"; };
    const auto amplitude = [&](const std::optional<double>& x) {
        return x ? format(*x, "0.0000") : dash;
    };
    std::string rows;
    // One row each for s and then p: r and t as amplitudes, or a dash where none exists, then R
    // and T as percentages with two decimals (R = 0.0425 shows 4.25), then the phase. Each row
    // ends with a comma, which the unpolarised row closes.
    for (const optics::Polarisation* wave : {&v.s, &v.p}) {
        rows += "[" + quoted(amplitude(wave->r)) + "," + quoted(amplitude(wave->t)) + "," +
                quoted(format(100 * wave->R, "0.00")) + "," +
                quoted(format(100 * wave->T, "0.00")) + "," + quoted(format(wave->phase, "0.0")) +
                "],";
    }
    // Unpolarised light has powers only.
    rows += R"(["","",)" + quoted(format(100 * v.unpolarisedR(), "0.00")) + "," +
            quoted(format(100 * v.unpolarisedT(), "0.00")) + R"(,""])";

    // Out-of-range modes are clamped, e.g. 7 gives 2 (phase) and -1 gives 0 (amplitude); curves
    // and range use the same mode.
    const auto which = static_cast<::fresnel::Mode>(std::clamp(mode, 0, 2));
    const ::fresnel::Curves curves = ::fresnel::curvesof(which, n);
    const ::fresnel::Range range = ::fresnel::rangeof(which, n);
    std::string lines;
    // Each curve becomes an array of [x, y] points. lines holds the curves comma-separated,
    // without the outer brackets the return adds.
    for (const auto& line : curves.lines) {
        lines += lines.empty() ? "[" : ",[";
        bool first = true;
        for (const auto& point : line) {
            lines += (first ? "[" : ",[") + number(point.x) + "," + number(point.y) + "]";
            first = false;
        }
        lines += "]";
    }
    // Labels are quoted and use the chosen decimal mark, while at, brewsterdeg, criticaldeg and
    // range are plain numbers for the script. Without θ₂ the label shows a dash and a translated
    // phrase; critical is null when there is no critical angle.
    return "{\"ratio\":" + quoted("n = n₂/n₁ = " + format(v.n, "0.00")) +
           ",\"theta1\":" + quoted("θ₁ = " + degrees(v.theta1)) + ",\"theta2\":" +
           quoted(v.theta2
                      ? "θ₂ = " + degrees(*v.theta2)
                      : "θ₂: " + dash + " (" +
                            said("web", platform::translatable("web", "ολική ανάκλαση")) + ")") +
           ",\"brewster\":" + quoted("θB = " + degrees(v.brewster)) +
           ",\"critical\":" + (v.critical ? quoted("θc = " + degrees(*v.critical)) : "null") +
           ",\"at\":" + number(reading.theta1) + ",\"brewsterdeg\":" + number(v.brewster) +
           ",\"criticaldeg\":" + (v.critical ? number(*v.critical) : "null") + ",\"table\":[" +
           rows + "],\"lines\":[" + lines + "],\"range\":[" + number(range.low) + "," +
           number(range.high) + "," + number(range.tick) + "]}";
}

// One entry per listed pair. Its text shows both translated names and value/100 with two decimals,
// e.g. 133 shows 1.33, and value is the pair's scroll-bar value from ratiovalue.
std::string Lessons::media() const {
    std::string pairs;
    for (const optics::MediaPair& pair : optics::mediapairs()) {
        const int value = optics::ratiovalue(pair, lowest, highest);
        if (!pairs.empty()) pairs += ",";
        pairs += "{\"text\":" +
                 quoted(said("optics", pair.upper.name) + " → " + said("optics", pair.lower.name) +
                        " (" + platform::Format(value / 100.0, "0.00", mark) + ")") +
                 ",\"value\":" + std::to_string(value) + "}";
    }
    const auto index = [&](const optics::Medium& m) {
        return said("optics", m.name) + " " + platform::Format(m.index, "0.00", mark);
    };
    // One translated heading, then the four media, each with its index to two decimals.
    const std::string indices = said("web", platform::translatable("web", "Δείκτες διάθλασης:")) +
                                " " + index(optics::air) + " · " + index(optics::water) + " · " +
                                index(optics::glass) + " · " + index(optics::diamond);
    return R"({"pairs":[)" + pairs + R"(],"indices":)" + quoted(indices) + "}";
}

int Lessons::pairfor(int n1overn2) const {
    const auto found = optics::pairfor(n1overn2, lowest, highest);
    return found ? static_cast<int>(*found) : -1;
}

// Checks the index against the list's size before indexing and gives -1 outside it, e.g. for the
// -1 that pairfor gives.
int Lessons::pairvalue(int index) const {
    const auto pairs = optics::mediapairs();
    if (index < 0 || static_cast<std::size_t>(index) >= pairs.size()) return -1;
    return optics::ratiovalue(pairs[static_cast<std::size_t>(index)], lowest, highest);
}

int Lessons::swapped(int n1overn2) {
    return swap.swapped(n1overn2);
}

}  // namespace web
