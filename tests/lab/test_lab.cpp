// The lab: trials recorded from what the program shows, the line through the
// origin that measures n2/n1, and the table that leaves for a spreadsheet,
// a file and a printer.

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "featured.h"
#include "lab/feature.h"
#include "lab/presentation.h"
#include "lab/trials.h"
#include "optics/media.h"
#include "platform/format.h"

namespace {

using lab::Trial;
using testing_support::Featured;

// lab::sine and the trials work in degrees, while std::asin returns radians.
double degrees(double radians) {
    return radians * 180 / std::numbers::pi;
}

// The trial of a ray refracted at theta2 for that ratio, by Snell's law alone.
Trial snell(double theta2, double ratio) {
    // Snell's law in the form sin θ₁ = (n₂/n₁)·sin θ₂, so a plot of sin θ₁ against sin θ₂ has
    // slope n₂/n₁. R and T are fixed at 0 and 1, because these trials only feed the angle fit.
    const double s1 = ratio * std::sin(theta2 * std::numbers::pi / 180);
    return {degrees(std::asin(s1)), theta2, 0, 1, ratio};
}

// The slope k that makes Σ (y - k x)² least, found by narrowing in on it:
// no use of the closed form.
double leastsquares(const std::vector<std::pair<double, double>>& points) {
    // The cost is a convex quadratic in k, so it has a single minimum that a ternary search can
    // close in on.
    const auto cost = [&](double k) {
        double sum = 0;
        for (const auto& [x, y] : points) sum += (y - k * x) * (y - k * x);
        return sum;
    };
    double low = 0;
    double high = 10;
    // Each step keeps two thirds of [low, high]. It drops the side beyond b when cost(a) <
    // cost(b), and the side before a otherwise. After 200 steps the width is 10·(2/3)²⁰⁰, far
    // below the 1e-9 the test allows. The search only looks in [0, 10], which holds every ratio
    // used here.
    for (int i = 0; i < 200; ++i) {
        const double a = low + (high - low) / 3;
        const double b = high - (high - low) / 3;
        (cost(a) < cost(b) ? high : low) = cost(a) < cost(b) ? b : a;
    }
    return (low + high) / 2;
}

TEST(Fit, TheSlopeOfExactRefractionIsTheRatio) {
    for (const double ratio : {0.67, 1.0, 1.33, 1.5, 2.42, 3.0}) {
        SCOPED_TRACE(ratio);
        std::vector<Trial> trials;
        for (const double theta2 : {5.0, 12.5, 19.0}) {
            // θ₂ values where ratio·sin θ₂ ≥ 1 are skipped, because no incident angle refracts to
            // them and asin would give NaN. The largest case, 3.0 at 19°, gives 3 × 0.326 = 0.977
            // and is kept.
            if (ratio * std::sin(theta2 * std::numbers::pi / 180) < 1) {
                trials.push_back(snell(theta2, ratio));
            }
        }
        const lab::Fit fit = lab::fitof(trials);
        EXPECT_EQ(fit.trials, static_cast<int>(trials.size()));
        ASSERT_TRUE(fit.slope);
        // Exact trials lie on y = ratio·x, so the fitted slope must equal the ratio to rounding.
        EXPECT_NEAR(*fit.slope, ratio, 1e-12);
    }
}

TEST(Fit, ScatteredTrialsAgainstTheLeastSquaresFoundOtherwise) {
    // Trials of two media, as a class that changed the medium half way might have.
    const std::vector<Trial> trials{snell(10, 1.3), snell(25, 1.5), snell(31, 1.33), snell(40, 1.2),
                                    snell(3, 1.6)};
    std::vector<std::pair<double, double>> points;
    // Points are x = sin θ₂ and y = sin θ₁, matching the fit's axes. Matching the numeric minimum
    // of Σ(y − kx)² shows the fit is the least-squares line through the origin, not a line with an
    // intercept.
    for (const Trial& t : trials) points.emplace_back(lab::sine(*t.theta2), lab::sine(t.theta1));
    const lab::Fit fit = lab::fitof(trials);
    ASSERT_TRUE(fit.slope);
    EXPECT_NEAR(*fit.slope, leastsquares(points), 1e-9);
    EXPECT_EQ(fit.trials, 5);
}

TEST(Fit, TotalReflectionIsListedButLeftOut) {
    // sin 60° / 0.67 = 0.866 / 0.67 = 1.29 > 1, which is past the critical angle asin(0.67) ≈
    // 42.1°. So there is no θ₂, everything is reflected, and the trial is listed but gives the fit
    // nothing.
    const Trial total = lab::trialat(60, 0.67);
    EXPECT_FALSE(total.theta2);
    EXPECT_DOUBLE_EQ(total.R, 1);
    EXPECT_DOUBLE_EQ(total.T, 0);
    // With no refracted trial, both a lone total reflection and an empty list give a count of zero
    // and no slope, rather than a slope of 0 or NaN.
    EXPECT_EQ(lab::fitof({total}), (lab::Fit{0, std::nullopt}));
    EXPECT_EQ(lab::fitof({}), (lab::Fit{0, std::nullopt}));
    // A total reflection between two refracted trials is skipped without upsetting the slope from
    // the other two.
    const std::vector<Trial> some{snell(20, 0.67), total, snell(30, 0.67)};
    const lab::Fit fit = lab::fitof(some);
    EXPECT_EQ(fit.trials, 2);
    EXPECT_NEAR(*fit.slope, 0.67, 1e-12);
}

TEST(Fit, ATrialIsSnellsLawAndTheEnergyKept) {
    // 56.3° is close to Brewster's angle for 1.5, and 89° is close to grazing. R + T = 1 must hold
    // at both.
    for (const double theta1 : {1.0, 30.0, 56.3, 89.0}) {
        const Trial t = lab::trialat(theta1, 1.5);
        ASSERT_TRUE(t.theta2);
        EXPECT_NEAR(lab::sine(theta1), 1.5 * lab::sine(*t.theta2), 1e-12);
        EXPECT_NEAR(t.R + t.T, 1, 1e-12);
        EXPECT_EQ(t.ratio, 1.5);
    }
    // At Brewster's angle the p wave is not reflected: R is half of R_s.
    const Trial brewster = lab::trialat(degrees(std::atan(1.5)), 1.5);
    // tan θ₁ = 1.5 at Brewster's angle, so cos θ₁ is taken from atan(1.5) directly.
    const double cos1 = std::cos(std::atan(1.5));
    const double cos2 = std::cos(*brewster.theta2 * std::numbers::pi / 180);
    // The s-wave Fresnel amplitude with n₁ = 1 and n₂ = 1.5. R is the mean of R_s and R_p, and R_p
    // is zero here, so R = r_s²/2.
    const double rs = (cos1 - 1.5 * cos2) / (cos1 + 1.5 * cos2);
    EXPECT_NEAR(brewster.R, rs * rs / 2, 1e-12);
}

// The whole program, every feature as the registry makes them.
struct Lab : Featured {
    // The mark is the decimal mark the panel writes numbers with, as the "," run in the copy test
    // shows. Every feature is registered and started before the lab switch is ticked, so each test
    // begins with the panel open.
    explicit Lab(const std::string& mark = ".") : Featured(1024, 768, mark) {
        app::addall(features);
        start();
        toolkit.toggle("ergastirio").setchecked(true);
    }
    lab::Feature& feature() { return *features.find<lab::Feature>(); }
    void press(const std::string& button) { toolkit.button(button).click(); }
    const platform::Table& table() { return toolkit.table("pinakasdokimon").table(); }
    const platform::Graph& graph() { return toolkit.graph("snell").graph(); }
    // The caption under the graph that reports the fitted n₂/n₁ and the media's actual one.
    std::string fitline() { return caption("klisi"); }
};

TEST(LabPanel, ASwitchOpensItAndItsCloseBoxTurnsTheSwitchOff) {
    // A plain Featured rather than Lab, so the panel starts closed and the switch's effect can be
    // seen.
    Featured run;
    app::addall(run.features);
    run.start();
    EXPECT_FALSE(run.toolkit.formwindow("lab").visible());
    run.toolkit.toggle("ergastirio").setchecked(true);
    EXPECT_TRUE(run.toolkit.formwindow("lab").visible());
    EXPECT_EQ(run.toolkit.formwindow("lab").caption(), "ΕΡΓΑΣΤΗΡΙΟ");
    // Closing the window unticks the switch, so the two never disagree.
    run.toolkit.formwindow("lab").close();
    EXPECT_FALSE(run.toolkit.toggle("ergastirio").checked());
    // The record key opens it where the trial goes.
    ASSERT_TRUE(run.toolkit.command("katagrafi"));
    // The record command works with the panel closed: it opens the panel and adds the trial (F9).
    EXPECT_EQ(run.toolkit.commandof("katagrafi").keys, "F9");
    EXPECT_TRUE(run.toolkit.formwindow("lab").visible());
    EXPECT_EQ(run.features.find<lab::Feature>()->trials().size(), 1U);
}

TEST(LabPanel, RecordsWhatTheProgramShows) {
    Lab run;
    EXPECT_EQ(run.fitline(),
              "n₂/n₁ από την κλίση: καμία δοκιμή με διάθλαση ακόμη · πραγματικό n₂/n₁ = 1.50");
    run.angle(40);
    run.press("katagrafi");
    // Changing the media changes the ratio that the next trial stores.
    run.program.setmedia(optics::air, optics::water);
    run.angle(60);
    // Recording through the command works as well as through the button.
    run.toolkit.command("katagrafi");
    const auto& trials = run.feature().trials();
    ASSERT_EQ(trials.size(), 2U);
    EXPECT_EQ(trials[0].theta1, 40);
    EXPECT_EQ(trials[0].ratio, 1.5);
    // The media's exact ratio, not the bar's.
    EXPECT_EQ(trials[1].ratio, 1.33);

    const platform::Table& table = run.table();
    EXPECT_EQ(table.columns, (std::vector<std::string>{"θ₁ (°)", "θ₂ (°)", "sin θ₁", "sin θ₂",
                                                       "R (%)", "T (%)", "n₂/n₁"}));
    ASSERT_EQ(table.rows.size(), 2U);
    EXPECT_EQ(table.rows[0].heading, "1");
    const Trial& first = trials[0];
    // θ₁ has one decimal and sin θ₁ has four (sin 40° = 0.6428). R and T are shown as percentages
    // with two decimals, and the ratio with two. Cells built from computed values use the same
    // platform::Format, so only their layout is checked.
    EXPECT_EQ(table.rows[0].cells,
              (std::vector<std::string>{"40.0", platform::Format(*first.theta2, "0.0"), "0.6428",
                                        platform::Format(lab::sine(*first.theta2), "0.0000"),
                                        platform::Format(100 * first.R, "0.00"),
                                        platform::Format(100 * first.T, "0.00"), "1.50"}));
    EXPECT_EQ(table.rows[1].cells.back(), "1.33");

    // Both on the graph, and the line through the origin at the fit's slope.
    const platform::Graph& graph = run.graph();
    // Series 0 is the fitted line and series 1 is the trials drawn as dots.
    ASSERT_EQ(graph.series.size(), 2U);
    EXPECT_EQ(graph.series[0].name, "eftheia");
    EXPECT_EQ(graph.series[1].name, "dokimes");
    EXPECT_TRUE(graph.series[1].dots);
    EXPECT_EQ(graph.series[1].points.size(), 2U);
    const double slope = *run.feature().fit().slope;
    const auto& line = graph.series[0].points;
    ASSERT_EQ(line.size(), 2U);
    EXPECT_EQ(line[0].x, 0);
    EXPECT_EQ(line[0].y, 0);
    // The line runs from the origin at the fit's slope. It stops where its larger coordinate
    // reaches at most 1, since neither sine can pass 1.
    EXPECT_NEAR(line[1].y / line[1].x, slope, 1e-12);
    EXPECT_LE(std::max(line[1].x, line[1].y), 1.0);
    // The slope is written with three decimals, followed by how many trials the fit used.
    EXPECT_EQ(run.fitline(), "n₂/n₁ από την κλίση = " + platform::Format(slope, "0.000") +
                                 " (δοκιμές στην ευθεία: 2) · πραγματικό n₂/n₁ = 1.33");
}

TEST(LabPanel, TotalReflectionAtTheCriticalAngleAndBeyond) {
    Lab run;
    // The beyond option lets the angle pass the critical angle. At 0.67 and 70°, sin θ₂ would be
    // 0.940 / 0.67 = 1.40.
    run.program.setoption(app::Program::Option::beyond, true);
    run.ratio(67);
    run.angle(70);
    run.press("katagrafi");
    ASSERT_EQ(run.table().rows.size(), 1U);
    // Columns 1 and 3, θ₂ and sin θ₂, show a dash when there is no refracted ray.
    EXPECT_EQ(run.table().rows[0].cells[1], "—");
    EXPECT_EQ(run.table().rows[0].cells[3], "—");
    EXPECT_EQ(run.feature().fit().trials, 0);
    // The dot series is empty, because a total reflection is not plotted.
    EXPECT_TRUE(run.graph().series.back().points.empty());

    // Without the choice the diagram snaps to the critical angle: the trial
    // is the one the read-outs show there.
    run.program.setoption(app::Program::Option::beyond, false);
    run.angle(80);
    run.press("katagrafi");
    // With beyond off, 80° is held at asin(0.67) ≈ 42.07°, and that is the θ₁ recorded.
    EXPECT_NEAR(run.feature().trials().back().theta1, degrees(std::asin(0.67)), 1e-9);
}

TEST(LabPanel, DeleteTheChosenRowOrAll) {
    Lab run;
    for (const int angle : {10, 20, 30}) {
        run.angle(angle);
        run.press("katagrafi");
    }
    // Nothing chosen: nothing goes.
    run.press("diagrafi");
    EXPECT_EQ(run.feature().trials().size(), 3U);
    // Row 1 is the 20° trial. After it is deleted the 30° trial moves up and the row headings are
    // numbered again.
    run.toolkit.table("pinakasdokimon").select(1);
    run.press("diagrafi");
    ASSERT_EQ(run.feature().trials().size(), 2U);
    EXPECT_EQ(run.feature().trials()[1].theta1, 30);
    EXPECT_EQ(run.table().rows[1].heading, "2");
    run.press("katharismos");
    EXPECT_TRUE(run.feature().trials().empty());
    EXPECT_TRUE(run.table().rows.empty());
    // Every button that needs a row is disabled once the table is empty. Recording stays
    // available.
    for (const char* name :
         {"diagrafi", "katharismos", "antigrafipinaka", "apothikefsicsv", "ektyposipinaka"}) {
        EXPECT_FALSE(run.toolkit.button(name).enabled()) << name;
    }
    EXPECT_TRUE(run.toolkit.button("katagrafi").enabled());
}

TEST(LabPanel, CopiedForASpreadsheetSavedAsCsvPrintedWithTheGraph) {
    // With the comma mark, the copied table uses commas for decimals and the CSV file does not.
    Lab run(",");
    run.angle(30);
    run.press("katagrafi");
    run.program.setoption(app::Program::Option::beyond, true);
    run.ratio(67);
    run.angle(70);
    run.press("katagrafi");

    run.press("antigrafipinaka");
    const std::string tsv = run.toolkit.copied();
    const std::string head = "δοκιμή\tθ₁ (°)\tθ₂ (°)\tsin θ₁\tsin θ₂\tR (%)\tT (%)\tn₂/n₁\n";
    // rfind at position 0 checks that the text starts with the header, whose first column is the
    // row heading.
    ASSERT_EQ(tsv.rfind(head, 0), 0U) << tsv;
    // The user's decimal mark, and empty cells where there is no number.
    EXPECT_NE(tsv.find("\n1\t30,0\t19,5\t0,5000\t0,3333\t"), std::string::npos) << tsv;
    // The total reflection leaves θ₂ and sin θ₂ empty rather than showing a dash, and shows R as
    // 100,00 and T as 0,00.
    EXPECT_NE(tsv.find("\n2\t70,0\t\t0,9397\t\t100,00\t0,00\t0,67\n"), std::string::npos) << tsv;

    run.press("apothikefsicsv");
    ASSERT_EQ(run.toolkit.saved().size(), 1U);
    const platform::TextFile& file = run.toolkit.saved()[0];
    EXPECT_EQ(file.name, "wavebend-lab.csv");
    EXPECT_EQ(file.type, "text/csv");
    // The CSV file ends its lines with CR LF.
    EXPECT_EQ(file.text.rfind("δοκιμή,θ₁ (°),θ₂ (°),sin θ₁,sin θ₂,R (%),T (%),n₂/n₁\r\n", 0), 0U)
        << file.text;
    // Points, as other programs read a CSV file, whatever the user's mark.
    EXPECT_NE(file.text.find("\r\n2,70.0,,0.9397,,100.00,0.00,0.67\r\n"), std::string::npos)
        << file.text;

    // A print of the table puts the table and the graph with its trial dots on one page.
    run.press("ektyposipinaka");
    const auto& printed = run.toolkit.drawingwindow("rixo").printed();
    ASSERT_EQ(printed.size(), 1U);
    EXPECT_EQ(printed[0].tables.size(), 1U);
    EXPECT_EQ(printed[0].tables[0].rows.size(), 2U);
    ASSERT_EQ(printed[0].graphs.size(), 1U);
    EXPECT_EQ(printed[0].graphs[0].series.back().name, "dokimes");
    // The picture's own print carries the lab too while it is open.
    run.toolkit.command("ektyposi");
    // The picture's own print adds the lab's table, with the lab's caption in its corner, along
    // with its graph.
    const platform::Printout& page = run.toolkit.drawingwindow("rixo").printed().back();
    ASSERT_FALSE(page.tables.empty());
    EXPECT_EQ(page.tables.back().corner, "ΕΡΓΑΣΤΗΡΙΟ");
    EXPECT_EQ(page.graphs.size(), 1U);
}

TEST(LabPanel, AMysteryKeepsItsRatioAndPredictionsTheirAngle) {
    Lab run;
    run.angle(30);
    run.press("katagrafi");
    run.toolkit.toggle("mystirio").setchecked(true);
    // The mystery option hides the ratio in the table, the caption and the copied text alike.
    // Unticking it brings the value back.
    EXPECT_EQ(run.table().rows[0].cells.back(), "?");
    EXPECT_EQ(run.fitline().find("πραγματικό"), std::string::npos) << run.fitline();
    run.press("antigrafipinaka");
    EXPECT_EQ(run.toolkit.copied().find("1.50"), std::string::npos) << run.toolkit.copied();
    run.toolkit.toggle("mystirio").setchecked(false);
    EXPECT_EQ(run.table().rows[0].cells.back(), "1.50");

    // θ₂ the pupils are to predict is not recorded first.
    run.toolkit.toggle("provlepsi").setchecked(true);
    // The prediction option blocks both the record button and the record command until a θ₂ is
    // entered, so the trial count stays at 1.
    EXPECT_FALSE(run.toolkit.button("katagrafi").enabled());
    run.toolkit.command("katagrafi");
    EXPECT_EQ(run.feature().trials().size(), 1U);
    run.toolkit.entry("provlepsigonia").enter("20");
    EXPECT_TRUE(run.toolkit.button("katagrafi").enabled());
    run.press("katagrafi");
    EXPECT_EQ(run.feature().trials().size(), 2U);
}

TEST(LabPanel, InEnglish) {
    Lab run;
    // Words map Greek texts to English, and retranslate applies them to every kind of text the lab
    // owns: its window caption, button, command, table corner and accessible name.
    run.toolkit.setwords({{"ΕΡΓΑΣΤΗΡΙΟ", "LAB"},
                          {"ΚΑΤΑΓΡΑΦΗ", "RECORD"},
                          {"δοκιμή", "trial"},
                          {"Πίνακας δοκιμών", "Table of trials"}});
    run.program.retranslate();
    EXPECT_EQ(run.toolkit.formwindow("lab").caption(), "LAB");
    EXPECT_EQ(run.toolkit.button("katagrafi").caption(), "RECORD");
    EXPECT_EQ(run.toolkit.commandof("katagrafi").caption, "RECORD");
    EXPECT_EQ(run.table().corner, "trial");
    EXPECT_EQ(run.toolkit.identity("pinakasdokimon").accessiblename, "Table of trials");
}

}  // namespace
