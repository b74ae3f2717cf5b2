/*
 * Turns a reading and a graph mode into everything the Fresnel panel shows. present builds a
 * Presenter, which calls optics::fresnelat once for the reading's angle and ratio and uses those
 * values for the five read-outs and the table. The graph instead samples curvesof across the whole
 * angle range, then adds markers and shading. The hidden flags remove what would show the ratio or
 * the refraction angle. Texts go through the given translate function, and numbers use the given
 * decimal mark.
 */
#include "fresnel/presentation.h"

#include <cstddef>
#include <optional>

#include "optics/fresnel.h"
#include "platform/format.h"

namespace fresnel {

namespace {

using platform::rgb;
using platform::translatable;

constexpr const char* context = "fresnel";

// s and p in two colours far apart for every kind of colour vision; r and R
// drawn solid, t and T dashed.
constexpr platform::Colour scolour = rgb(0, 90, 200);
constexpr platform::Colour pcolour = rgb(220, 90, 0);
constexpr platform::Colour markercolour = rgb(90, 90, 90);
constexpr platform::Paint shadepaint{rgb(110, 110, 110), 60};

// The line widths of s and of p, drawn wider beneath it, so that where the
// two coincide both colours show.
constexpr double swidth = 2;
constexpr double pwidth = 3.6;

constexpr const char* dash = "—";

struct ModeText {
    const char* yaxis;
    int decimals;
    std::array<const char*, 4> series;
};

// Indexed by Mode. Only the phase axis title is translated, and its last two series names are
// empty because phase has only two curves.
constexpr std::array<ModeText, 3> modetexts{{
    {"r, t", 1, {"rₛ", "rₚ", "tₛ", "tₚ"}},
    {"R, T (%)", 0, {"Rₛ", "Rₚ", "Tₛ", "Tₚ"}},
    {translatable("fresnel", "φάση ανάκλασης (°)"), 0, {"φ(rₛ)", "φ(rₚ)", "", ""}},
}};

constexpr ModeText amplitudesizes{"|r|, |t|", 1, {"|rₛ|", "|rₚ|", "|tₛ|", "|tₚ|"}};

// For amplitude with n below 1, the size labels replace the signed ones, to match the |r| and |t|
// values that curvesof draws then.
const ModeText& textof(Mode mode, double n) {
    if (mode == Mode::amplitude && magnitudes(n)) return amplitudesizes;
    return modetexts.at(static_cast<std::size_t>(mode));
}

// The line of angles, left to right.
constexpr std::array<language::Said, 5> readoutsaid{{
    {"fresnel", "ratio", translatable("fresnel", "Λόγος n2/n1"),
     translatable("fresnel", "Ο λόγος των δεικτών διάθλασης")},
    {"fresnel", "theta1", translatable("fresnel", "Γωνία πρόσπτωσης"),
     translatable("fresnel", "Η γωνία πρόσπτωσης του πίνακα")},
    {"fresnel", "theta2", translatable("fresnel", "Γωνία διάθλασης"),
     translatable("fresnel", "Η γωνία διάθλασης, αν υπάρχει")},
    {"fresnel", "brewster", translatable("fresnel", "Γωνία Brewster"),
     translatable("fresnel", "Όπου το rp μηδενίζεται")},
    {"fresnel", "critical", translatable("fresnel", "Κρίσιμη γωνία"),
     translatable("fresnel", "Η κρίσιμη γωνία, όταν το κάτω μέσο είναι αραιότερο")},
}};

constexpr const char* totalreflection = translatable("fresnel", "ολική ανάκλαση");

class Presenter {
public:
    Presenter(const Reading& reading, Mode mode, std::string_view mark,
              const language::Translate& translate, Hidden hidden)
        : reading(reading),
          mode(mode),
          mark(mark),
          translate(translate),
          hidden(hidden),
          n(reading.ratio),
          v(optics::fresnelat(reading.theta1, n)) {}

    Presentation presentation() const { return {readouts(), table(), graph()}; }

private:
    std::string format(double x, const char* pattern) const {
        return platform::Format(x, pattern, mark);
    }
    std::string degrees(double x) const { return format(x, "0.0") + "°"; }
    std::string said(const char* source) const { return translate(context, source); }

    std::array<Readout, 5> readouts() const {
        // The critical-angle text is absent when v.critical is, which later hides that read-out;
        // with no θ₂, that read-out shows a dash and names total reflection.
        const std::array<std::optional<std::string>, 5> texts{
            "n = n₂/n₁ = " + format(v.n, "0.00"), "θ₁ = " + degrees(v.theta1),
            v.theta2 ? "θ₂ = " + degrees(*v.theta2)
                     : std::string("θ₂: ") + dash + " (" + said(totalreflection) + ")",
            "θB = " + degrees(v.brewster),
            v.critical ? std::optional("θc = " + degrees(*v.critical)) : std::nullopt};
        const auto identities = readoutidentities(translate);
        std::array<Readout, 5> out;
        for (std::size_t i = 0; i < out.size(); ++i) {
            Readout& r = out.at(i);
            r.identity = identities.at(i);
            r.text = texts.at(i).value_or("");
            // The accessible name carries the value too, for example the ratio's name followed by
            // ": n = n₂/n₁ = 1.50" when the mark is a point.
            r.accessiblename = r.identity.accessiblename + ": " + r.text;
            r.shown = texts.at(i).has_value();
        }
        if (hidden.ratio) {
            // With the ratio hidden, the Brewster and critical read-outs go as well, since both
            // angles follow from n.
            for (const std::size_t i : {0, 3, 4}) out.at(i).shown = false;
        }
        if (hidden.theta2) out.at(2).shown = false;
        return out;
    }

    platform::Table table() const {
        const auto amplitude = [this](const std::optional<double>& x) {
            // Absent values print as a dash instead of a number.
            return x ? format(*x, "0.0000") : std::string(dash);
        };
        platform::Table t{.columns = {"r", "t", "R (%)", "T (%)", "φ (°)"}};
        // One row per polarisation, s then p, each giving r, t, R and T in percent, and the phase.
        for (const auto& [heading, wave] : {std::pair{"s (⊥)", &v.s}, std::pair{"p (∥)", &v.p}}) {
            t.rows.push_back(
                {heading,
                 {amplitude(wave->r), amplitude(wave->t), format(100 * wave->R, "0.00"),
                  format(100 * wave->T, "0.00"), format(wave->phase, "0.0")}});
        }
        // Unpolarised light has powers only.
        t.rows.push_back({said(translatable("fresnel", "απόλωτο")),
                          {"", "", format(100 * v.unpolarisedR(), "0.00"),
                           format(100 * v.unpolarisedT(), "0.00"), ""}});
        return t;
    }

    platform::Graph graph() const {
        const ModeText& text = textof(mode, n);
        const Range range = rangeof(mode, n);
        // Grid lines at the halves of the wider steps: 10 %, or 0.5 when t_p is tall.
        const bool halves = mode == Mode::energy || (mode == Mode::amplitude && range.tick == 1);
        platform::Graph g{
            .x = {.title = said(translatable("fresnel", "γωνία πρόσπτωσης θ₁ (°)")),
                  .low = 0,
                  .high = 90,
                  .tick = 10},
            // A little taller than the labelled range, so that curves along 0,
            // 100 % or 180 degrees lie clear of the frame.
            .y = {.title = said(text.yaxis),
                  .low = range.low,
                  .high = range.high,
                  .tick = range.tick,
                  .minor = halves ? 1 : 0,
                  .decimals = text.decimals,
                  .pad = 0.04 * (range.high - range.low)},
            .cursor = reading.theta1,
            .title = "Fresnel · " +
                     (hidden.ratio ? std::string() : "n₂/n₁ = " + format(n, "0.00") + " · ") +
                     "θ₁ = " + format(reading.theta1, "0.0") + "° · " +
                     said(modesaid.at(static_cast<std::size_t>(mode)).accessiblename)};

        static constexpr std::array<const char*, 4> names{"rs", "rp", "ts", "tp"};
        const Curves curves = curvesof(mode, n);
        // p first, beneath s.
        for (const std::size_t i : {1, 0, 3, 2}) {
            const auto& line = curves.lines.at(i);
            // In phase mode the two empty transmission lines are skipped.
            if (line.empty()) continue;
            const bool s = i % 2 == 0;
            platform::Series series{
                .name = names.at(i),
                .title = text.series.at(i),
                .pen = {{s ? scolour : pcolour},
                        s ? swidth : pwidth,
                        i >= 2 ? platform::Dash::dashed : platform::Dash::solid}};
            series.points.reserve(line.size());
            for (const Point& point : line) series.points.push_back({point.x, point.y});
            g.series.push_back(std::move(series));
        }

        // No Brewster or critical marker is drawn when the ratio is hidden, because their
        // positions would reveal it.
        if (hidden.ratio) return g;
        // The two lines told apart by more than their names.
        g.markers.push_back({.name = "brewsterline",
                             .label = "θB = " + degrees(v.brewster),
                             .x = v.brewster,
                             .pen = {{markercolour}, 1, platform::Dash::dashed},
                             .labelleft = true});
        if (v.critical) {
            g.markers.push_back({.name = "criticalline",
                                 .label = "θc = " + degrees(*v.critical),
                                 .x = *v.critical,
                                 .pen = {{markercolour}, 1, platform::Dash::dashdot}});
            // The shading starts at the critical angle and covers the range of total reflection.
            g.shade = platform::Shade{.name = "totalreflection",
                                      .title = said(totalreflection),
                                      .from = *v.critical,
                                      .paint = shadepaint};
        }
        return g;
    }

    // reading and translate are held by reference, so a Presenter must not outlive the arguments
    // given to present.
    const Reading& reading;
    Mode mode;
    std::string_view mark;
    const language::Translate& translate;
    Hidden hidden;
    double n;
    optics::FresnelValues v;
};

}  // namespace

// Builds the five read-out identities in readoutsaid's order, translating each name and
// description; makepanel, namepanel and update depend on this order matching the labels.
std::array<platform::Identity, 5> readoutidentities(const language::Translate& translate) {
    std::array<platform::Identity, 5> out;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const language::Said& s = readoutsaid.at(i);
        out.at(i) = {s.name, translate(s.context, s.accessiblename),
                     translate(s.context, s.description)};
    }
    return out;
}

Presentation present(const Reading& reading, Mode mode, std::string_view decimalmark,
                     const language::Translate& translate, Hidden hidden) {
    // The Presenter is a temporary, so its references to reading and translate stay valid for the
    // whole call.
    return Presenter(reading, mode, decimalmark, translate, hidden).presentation();
}

}  // namespace fresnel
