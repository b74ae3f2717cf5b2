// What the FRESNEL panel shows, against the Fresnel formulas written out
// here with complex cosines.

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <complex>
#include <map>
#include <numbers>
#include <string>
#include <vector>

#include "fresnel/presentation.h"
#include "platform/colour.h"
#include "platform/format.h"

namespace {

using fresnel::Mode;
using fresnel::Reading;
using platform::rgb;

// Degrees to radians; the tests keep angles in degrees and convert at each trig call.
constexpr double degree = std::numbers::pi / 180;

// r_s, r_p, t_s, t_p at theta1 for n = n2/n1, cos(theta2) imaginary past the critical angle.
struct Exact {
    // Ordered r_s, r_p, t_s, t_p with n₁ taken as 1 and n₂ as n, so an index adds 2 for t and 1
    // for p.
    std::array<std::complex<double>, 4> coefficients;
    // cos θ₂ from Snell's law. It is real below the critical angle and imaginary above it, which
    // the table test uses to spot total reflection.
    std::complex<double> c2;
    double c1;
};

Exact exact(double theta1deg, double n) {
    const double c1 = std::cos(theta1deg * degree);
    // The root is taken of a complex number, so a negative 1 − (sin θ₁ / n)² gives an imaginary
    // cos θ₂ instead of NaN, and |r| is then 1. For n = 1.5 at 0°, c2 = 1, r_s = (1 − 1.5) / 2.5 =
    // −0.2 and t_s = 2 / 2.5 = 0.8.
    const std::complex<double> c2 =
        std::sqrt(std::complex<double>(1 - std::pow(std::sin(theta1deg * degree) / n, 2)));
    return {{(c1 - n * c2) / (c1 + n * c2), (n * c1 - c2) / (n * c1 + c2), 2 * c1 / (c1 + n * c2),
             2 * c1 / (n * c1 + c2)},
            c2,
            c1};
}

std::vector<std::string> texts(const fresnel::Presentation& p) {
    std::vector<std::string> out;
    // Hidden read-outs become (hidden), so one comparison checks both text and visibility.
    for (const fresnel::Readout& r : p.readouts) out.push_back(r.shown ? r.text : "(hidden)");
    return out;
}

TEST(Presentation, ReadoutsAndWhatAScreenReaderSays) {
    struct Case {
        Reading reading;
        const char* mark;
        std::vector<std::string> texts;
    };
    // At 30° with n = 1.5: θ₂ = asin(sin 30° / 1.5) = 19.5° and θB = atan 1.5 = 56.3°, with no
    // critical angle. At 60° with n = 0.67 the ray is past θc = asin 0.67 = 42.1°, so θ₂ gives way
    // to a total-reflection text, and θB = atan 0.67 = 33.8°. Equal media give θ₂ = θ₁ and θB =
    // 45°.
    const Case cases[] = {
        {{30, 1.50},
         ".",
         {"n = n₂/n₁ = 1.50", "θ₁ = 30.0°", "θ₂ = 19.5°", "θB = 56.3°", "(hidden)"}},
        {{60, 0.67},
         ",",
         {"n = n₂/n₁ = 0,67", "θ₁ = 60,0°", "θ₂: — (ολική ανάκλαση)", "θB = 33,8°", "θc = 42,1°"}},
        // At the critical angle itself the refracted wave grazes.
        {{std::asin(0.67) / degree, 0.67},
         ".",
         {"n = n₂/n₁ = 0.67", "θ₁ = 42.1°", "θ₂ = 90.0°", "θB = 33.8°", "θc = 42.1°"}},
        {{45, 1.00},
         ".",
         {"n = n₂/n₁ = 1.00", "θ₁ = 45.0°", "θ₂ = 45.0°", "θB = 45.0°", "(hidden)"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reading.ratio);
        const auto p = fresnel::present(c.reading, Mode::amplitude, c.mark);
        EXPECT_EQ(texts(p), c.texts);
    }

    const auto p = fresnel::present({30, 1.50}, Mode::amplitude, ".");
    // The five read-outs come in this fixed order, each with its name, spoken name and a non-empty
    // description.
    const std::array<const char*, 5> names{"ratio", "theta1", "theta2", "brewster", "critical"};
    const std::array<const char*, 5> said{"Λόγος n2/n1", "Γωνία πρόσπτωσης", "Γωνία διάθλασης",
                                          "Γωνία Brewster", "Κρίσιμη γωνία"};
    for (std::size_t i = 0; i < names.size(); ++i) {
        EXPECT_EQ(p.readouts.at(i).identity.name, names.at(i));
        EXPECT_EQ(p.readouts.at(i).identity.accessiblename, said.at(i));
        EXPECT_FALSE(p.readouts.at(i).identity.description.empty());
    }
    // The spoken text of a read-out is its spoken name, a colon, then what it shows.
    EXPECT_EQ(p.readouts[0].accessiblename, "Λόγος n2/n1: n = n₂/n₁ = 1.50");
    EXPECT_EQ(p.readouts[2].accessiblename, "Γωνία διάθλασης: θ₂ = 19.5°");
}

// Every cell from the formulas: amplitudes signed to four places ("—" in
// total reflection), powers in % from |r|² and n cos θ₂ / cos θ₁ · |t|²,
// the phase of r, and unpolarised light the mean of the two.
TEST(Presentation, TableAgainstTheFormulas) {
    // Ratios from 0.5 to 3 and angles from the normal to near grazing, with 56.3° near the
    // Brewster angle of n = 1.5.
    for (const int ratio : {50, 67, 100, 150, 300}) {
        for (const double theta1 : {0.0, 20.0, 45.0, 56.3, 70.0, 89.0}) {
            SCOPED_TRACE(std::to_string(ratio) + " at " + std::to_string(theta1));
            const double n = ratio / 100.0;
            const auto t = fresnel::present({theta1, ratio / 100.0}, Mode::energy, ",").table;
            EXPECT_EQ(t.corner, "");
            EXPECT_EQ(t.columns, (std::vector<std::string>{"r", "t", "R (%)", "T (%)", "φ (°)"}));
            ASSERT_EQ(t.rows.size(), 3U);
            EXPECT_EQ(t.rows[0].heading, "s (⊥)");
            EXPECT_EQ(t.rows[1].heading, "p (∥)");
            EXPECT_EQ(t.rows[2].heading, "απόλωτο");

            const Exact e = exact(theta1, n);
            // Total reflection whenever cos θ₂ came out imaginary; then the amplitude cells hold a
            // dash and T is 0.
            const bool total = e.c2.imag() != 0;
            const auto f = [](double x, const char* pattern) {
                return platform::Format(x, pattern, ",");
            };
            double meanR = 0;
            double meanT = 0;
            for (std::size_t row = 0; row < 2; ++row) {
                const std::complex<double> r = e.coefficients.at(row);
                const std::complex<double> tt = e.coefficients.at(row + 2);
                const double R = std::norm(r);
                // Transmitted power carries the factor n cos θ₂ / cos θ₁ for the change of medium
                // and beam width. For n = 1.5 at 0°, t_s = 0.8 gives T = 1.5 · 0.64 = 0.96, shown
                // as 96,00, and R = 0.04, shown as 4,00.
                const double T = total ? 0 : n * e.c2.real() / e.c1 * std::norm(tt);
                // The two rows: s, then p, whose power goes with n cos θ₂ too.
                const std::vector<std::string>& cells = t.rows.at(row).cells;
                ASSERT_EQ(cells.size(), 5U);
                EXPECT_EQ(cells[0], total ? "—" : f(r.real(), "0.0000"));
                EXPECT_EQ(cells[1], total ? "—" : f(tt.real(), "0.0000"));
                EXPECT_EQ(cells[2], f(100 * R, "0.00"));
                EXPECT_EQ(cells[3], f(100 * T, "0.00"));
                // No reflected wave, as in one medium, has no phase to turn.
                const double phase = std::abs(r) < 1e-12 ? 0 : std::abs(std::arg(r)) / degree;
                EXPECT_EQ(cells[4], f(phase, "0.0"));
                // Unpolarised light is the mean of s and p, so each row adds half its R and T.
                meanR += R / 2;
                meanT += T / 2;
            }
            // The unpolarised row has only powers; its amplitude and phase cells are empty.
            EXPECT_EQ(t.rows[2].cells, (std::vector<std::string>{"", "", f(100 * meanR, "0.00"),
                                                                 f(100 * meanT, "0.00"), ""}));
            // What is not reflected goes through.
            for (const auto& row : t.rows) {
                const auto number = [](std::string text) {
                    // std::stod reads a full stop, so the comma mark is swapped back first.
                    text.replace(text.find(','), 1, ".");
                    return std::stod(text);
                };
                // R and T are each rounded to two places, up to 0.005 off, so their sum may miss
                // 100 by 0.01; the tolerance adds a hair for floating rounding.
                EXPECT_NEAR(number(row.cells[2]) + number(row.cells[3]), 100, 0.0100001);
            }
        }
    }
}

TEST(Presentation, AxesForEachGraph) {
    struct Case {
        Mode mode;
        int ratio;
        platform::Axis y;
        std::array<const char*, 4> titles;  // rs, rp, ts, tp; none for phase's t
    };
    // Each pad is 4% of the axis range: 3 × 0.04 = 0.12, 2.5 × 0.04 = 0.1, 4 × 0.04 = 0.16, 100 ×
    // 0.04 = 4 and 180 × 0.04 = 7.2. Without a critical angle, amplitudes are signed and the axis
    // reaches −1. With one, n = 0.9 puts t_p's peak 2/n near 2.22, under 2.5, and n = 0.67 puts it
    // near 2.99, under 4.
    const Case cases[] = {
        {Mode::amplitude, 150, {"r, t", -1, 2, 0.5, 0, 1, 0.12}, {"rₛ", "rₚ", "tₛ", "tₚ"}},
        // With a critical angle, sizes; t_p peaks at 2/n at it, clear under the top.
        {Mode::amplitude,
         90,
         {"|r|, |t|", 0, 2.5, 0.5, 0, 1, 0.1},
         {"|rₛ|", "|rₚ|", "|tₛ|", "|tₚ|"}},
        {Mode::amplitude, 67, {"|r|, |t|", 0, 4, 1, 1, 1, 0.16}, {"|rₛ|", "|rₚ|", "|tₛ|", "|tₚ|"}},
        {Mode::energy, 150, {"R, T (%)", 0, 100, 20, 1, 0, 4}, {"Rₛ", "Rₚ", "Tₛ", "Tₚ"}},
        {Mode::phase, 67, {"φάση ανάκλασης (°)", 0, 180, 30, 0, 0, 7.2}, {"φ(rₛ)", "φ(rₚ)"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.y.title);
        const auto g = fresnel::present({30, c.ratio / 100.0}, c.mode, ".").graph;
        // The x axis is the same for every mode: incidence from 0° to 90° with ticks every 10°.
        EXPECT_EQ(g.x, (platform::Axis{"γωνία πρόσπτωσης θ₁ (°)", 0, 90, 10, 0, 0, 0}));
        EXPECT_EQ(g.y.title, c.y.title);
        EXPECT_DOUBLE_EQ(g.y.low, c.y.low);
        EXPECT_DOUBLE_EQ(g.y.high, c.y.high);
        EXPECT_DOUBLE_EQ(g.y.tick, c.y.tick);
        EXPECT_EQ(g.y.minor, c.y.minor);
        EXPECT_EQ(g.y.decimals, c.y.decimals);
        EXPECT_NEAR(g.y.pad, c.y.pad, 1e-12);

        // p beneath s, t dashed, the two polarisations apart in colour and width.
        std::vector<std::string> names;
        for (const platform::Series& s : g.series) {
            names.push_back(s.name);
            // The second letter of a series name picks the polarisation and the first picks the
            // coefficient: s lines are narrower than p, and t lines are dashed.
            const bool sline = s.name[1] == 's';
            EXPECT_EQ(s.pen.paint.colour, sline ? rgb(0, 90, 200) : rgb(220, 90, 0)) << s.name;
            EXPECT_EQ(s.pen.width, sline ? 2 : 3.6) << s.name;
            EXPECT_EQ(s.pen.dash,
                      s.name[0] == 't' ? platform::Dash::dashed : platform::Dash::solid);
            const std::map<std::string, std::size_t> place{
                {"rs", 0}, {"rp", 1}, {"ts", 2}, {"tp", 3}};
            EXPECT_EQ(s.title, c.titles.at(place.at(s.name))) << s.name;
        }
        // p is listed before s, so s is drawn over it; phase mode has no t series.
        const std::vector<std::string> drawn =
            c.mode == Mode::phase ? std::vector<std::string>{"rp", "rs"}
                                  : std::vector<std::string>{"rp", "rs", "tp", "ts"};
        EXPECT_EQ(names, drawn);
    }
}

// Each series is the curve of its own coefficient: r_p not r_s, |t| past
// the critical angle, R and T in %, the phase of r.
TEST(Presentation, SeriesAgainstTheFormulas) {
    for (const int ratio : {67, 150}) {
        const double n = ratio / 100.0;
        for (const Mode mode : {Mode::amplitude, Mode::energy, Mode::phase}) {
            for (const platform::Series& s :
                 fresnel::present({30, ratio / 100.0}, mode, ".").graph.series) {
                SCOPED_TRACE(s.name + " " + std::to_string(ratio));
                // Maps the name to the Exact index: rs 0, rp 1, ts 2, tp 3.
                const std::size_t i = (s.name[0] == 't' ? 2 : 0) + (s.name[1] == 'p' ? 1 : 0);
                // At least 91 points, running from exactly 0° to exactly 90°.
                ASSERT_GT(s.points.size(), 90U);
                EXPECT_EQ(s.points.front().x, 0);
                EXPECT_EQ(s.points.back().x, 90);
                for (const platform::Point& point : s.points) {
                    const Exact e = exact(point.x, n);
                    const std::complex<double> c = e.coefficients.at(i);
                    double expected = 0;
                    switch (mode) {
                        case Mode::amplitude:
                            // Below n = 1 the curves are sizes, since the coefficients turn
                            // complex past the critical angle; otherwise they are the signed real
                            // value.
                            expected = n < 1 ? std::abs(c) : c.real();
                            break;
                        case Mode::energy:
                            expected = i < 2 ? 100 * std::norm(c)
                                             : 100 * n * e.c2.real() / e.c1 * std::norm(c);
                            break;
                        case Mode::phase:
                            // Phase is the size of the argument, from 0° to 180°, matching the
                            // table's φ column.
                            expected = std::abs(std::arg(c)) / degree;
                            break;
                    }
                    // Grazing, cos θ₁ = 0 leaves T undefined: nothing goes through.
                    if (mode == Mode::energy && i >= 2 && e.c1 < 1e-12) expected = 0;
                    // Within rounding at the critical angle, where cos θ₂ is 0.
                    ASSERT_NEAR(point.y, expected, 1e-4) << point.x;
                }
            }
        }
    }
}

TEST(Presentation, MarkersShadeCursorAndTitle) {
    // n = 1.5 has a Brewster angle, atan 1.5 = 56.3°, but no critical angle: one marker and no
    // shade.
    const auto dense = fresnel::present({30, 1.50}, Mode::amplitude, ".").graph;
    ASSERT_EQ(dense.markers.size(), 1U);
    EXPECT_EQ(dense.markers[0].name, "brewsterline");
    EXPECT_EQ(dense.markers[0].label, "θB = 56.3°");
    EXPECT_NEAR(dense.markers[0].x, std::atan(1.5) / degree, 1e-9);
    EXPECT_TRUE(dense.markers[0].labelleft);
    EXPECT_EQ(dense.markers[0].pen, (platform::Pen{{rgb(90, 90, 90)}, 1, platform::Dash::dashed}));
    EXPECT_FALSE(dense.shade.has_value());
    EXPECT_EQ(dense.cursor, 30);
    EXPECT_EQ(dense.title, "Fresnel · n₂/n₁ = 1.50 · θ₁ = 30.0° · ΠΛΑΤΟΣ");

    const double critical = std::asin(0.67) / degree;
    // At the critical angle of n = 0.67 both markers appear, Brewster at 33.8° first. The
    // total-reflection shade starts at the critical line, and the cursor sits on the angle itself.
    const auto rare = fresnel::present({critical, 0.67}, Mode::energy, ",").graph;
    ASSERT_EQ(rare.markers.size(), 2U);
    EXPECT_EQ(rare.markers[0].label, "θB = 33,8°");
    EXPECT_EQ(rare.markers[1].name, "criticalline");
    EXPECT_EQ(rare.markers[1].label, "θc = 42,1°");
    EXPECT_NEAR(rare.markers[1].x, critical, 1e-9);
    EXPECT_FALSE(rare.markers[1].labelleft);
    EXPECT_EQ(rare.markers[1].pen, (platform::Pen{{rgb(90, 90, 90)}, 1, platform::Dash::dashdot}));
    ASSERT_TRUE(rare.shade.has_value());
    EXPECT_EQ(rare.shade->name, "totalreflection");
    EXPECT_EQ(rare.shade->title, "ολική ανάκλαση");
    EXPECT_NEAR(rare.shade->from, critical, 1e-9);
    EXPECT_EQ(rare.shade->paint, (platform::Paint{rgb(110, 110, 110), 60}));
    EXPECT_NEAR(*rare.cursor, critical, 1e-12);
    EXPECT_EQ(rare.title, "Fresnel · n₂/n₁ = 0,67 · θ₁ = 42,1° · ΕΝΕΡΓΕΙΑ");
    EXPECT_EQ(fresnel::present({60, 1.50}, Mode::phase, ".").graph.title,
              "Fresnel · n₂/n₁ = 1.50 · θ₁ = 60.0° · ΦΑΣΗ");
}

TEST(Presentation, InTheChosenLanguage) {
    const std::map<std::string, std::string> words{
        {"ολική ανάκλαση", "total reflection"},
        {"απόλωτο", "unpolarised"},
        {"γωνία πρόσπτωσης θ₁ (°)", "angle of incidence θ₁ (°)"},
        {"φάση ανάκλασης (°)", "phase of reflection (°)"},
        {"ΦΑΣΗ", "PHASE"},
        {"Γωνία διάθλασης", "Angle of refraction"},
    };
    // Unknown words fall back to the source, so only the listed pieces change.
    const language::Translate translate = [&](const char*, const char* source) {
        const auto found = words.find(source);
        return found == words.end() ? std::string(source) : found->second;
    };
    const auto p = fresnel::present({60, 0.67}, Mode::phase, ".", translate);
    // The total-reflection phrase is translated on its own and set into the θ₂ read-out, then
    // again into its spoken text.
    EXPECT_EQ(p.readouts[2].text, "θ₂: — (total reflection)");
    EXPECT_EQ(p.readouts[2].accessiblename, "Angle of refraction: θ₂: — (total reflection)");
    EXPECT_EQ(p.table.rows[2].heading, "unpolarised");
    EXPECT_EQ(p.graph.x.title, "angle of incidence θ₁ (°)");
    EXPECT_EQ(p.graph.y.title, "phase of reflection (°)");
    EXPECT_EQ(p.graph.shade->title, "total reflection");
    EXPECT_EQ(p.graph.title, "Fresnel · n₂/n₁ = 0.67 · θ₁ = 60.0° · PHASE");
}

}  // namespace
