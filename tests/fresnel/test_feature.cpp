// The FRESNEL box and panel in the whole program over the recording toolkit.

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "app/features.h"
#include "app/program.h"
#include "fresnel/feature.h"
#include "fresnel/presentation.h"
#include "platform/recording.h"

namespace {

// Builds the whole program over a recording toolkit of 1024×768 pixels, with a full-stop mark and
// an op callback that ignores what is drawn. It adds the Fresnel feature, then runs Main().
// Members are built in declaration order, which the initializer list follows: the program needs
// the toolkit, the features need both, and feature refers to the object features.add returned.
class Fresnel : public ::testing::Test {
protected:
    Fresnel()
        : toolkit(1024, 768, ".", [](const platform::Op&) {}),
          program(toolkit),
          features(program, toolkit),
          feature(features.add<fresnel::Feature>()) {
        program.Main();
    }

    // Sets the check box as a user would, so the feature reacts to the change itself.
    void tick(bool on) { toolkit.toggle("showfresnel").setchecked(on); }
    // Throws std::out_of_range while no form window of that name exists, which lets the tests see
    // that the panel is made only on the first tick.
    platform::RecordingFormWindow& panel() { return toolkit.formwindow("fresnel"); }
    std::string readout(const std::string& name) { return toolkit.label(name).caption(); }

    platform::RecordingToolkit toolkit;
    app::Program program;
    app::Features features;
    fresnel::Feature& feature;
};

TEST_F(Fresnel, PanelMadeOnTheFirstTickClosedByTheUserUnticks) {
    EXPECT_EQ(toolkit.toggle("showfresnel").caption(), "ΔΕΙΞΕ ΠΙΝΑΚΑ ΚΑΙ ΓΡΑΦΗΜΑ FRESNEL");
    // Before the first tick there is no panel and nothing on the printed page.
    EXPECT_THROW(panel(), std::out_of_range);
    EXPECT_TRUE(features.printed().empty());

    tick(true);
    platform::RecordingFormWindow& made = panel();
    EXPECT_TRUE(made.visible());
    EXPECT_EQ(made.caption(), "FRESNEL");
    // The quarter of the screen below the drawing window.
    const platform::Twips place = made.place();
    EXPECT_EQ(place.left, 0);
    EXPECT_EQ(place.top, 768 * 15 / 2);
    EXPECT_EQ(place.width, 1024 * 15 / 2);
    EXPECT_EQ(place.height, 768 * 15 / 2);
    // Below the read-outs (labels, which the recording keeps out of this list).
    EXPECT_EQ(made.controls(),
              (std::vector<std::string>{"fresneltable", "graphcaption", "graphmode", "graph"}));
    EXPECT_EQ(toolkit.label("graphcaption").caption(), "ΓΡΑΦΗΜΑ:");
    EXPECT_EQ(toolkit.choice("graphmode").captions(),
              (std::vector<std::string>{"ΠΛΑΤΟΣ", "ΕΝΕΡΓΕΙΑ", "ΦΑΣΗ"}));
    EXPECT_EQ(toolkit.identity("energy").description, "Τι δείχνει το γράφημα");

    // What the panel shows is the presentation of the start-up reading.
    const fresnel::Presentation expected =
        fresnel::present({30, 1.50}, fresnel::Mode::amplitude, ".");
    ASSERT_TRUE(feature.presentation().has_value());
    for (std::size_t i = 0; i < expected.readouts.size(); ++i) {
        const fresnel::Readout& r = expected.readouts.at(i);
        EXPECT_EQ(readout(r.identity.name), r.text);
        EXPECT_EQ(toolkit.label(r.identity.name).visible(), r.shown);
        EXPECT_EQ(toolkit.identity(r.identity.name).accessiblename, r.identity.accessiblename);
    }
    EXPECT_EQ(toolkit.table("fresneltable").table(), expected.table);
    EXPECT_EQ(toolkit.graph("graph").graph(), expected.graph);
    EXPECT_EQ(readout("ratio"), "n = n₂/n₁ = 1.50");
    // n = 1.5 has no critical angle, so its read-out stays hidden.
    EXPECT_FALSE(toolkit.label("critical").visible());

    // The printed page carries the table while the panel is shown.
    const auto printed = features.printed();
    ASSERT_EQ(printed.size(), 1U);
    EXPECT_EQ(printed[0].corner, "FRESNEL");
    EXPECT_EQ(printed[0].rows, expected.table.rows);

    // Closing the window by hand unchecks the box and takes the table off the printed page.
    made.close();
    EXPECT_FALSE(toolkit.toggle("showfresnel").checked());
    EXPECT_FALSE(made.visible());
    EXPECT_TRUE(features.printed().empty());

    // Ticked again: the same panel, shown again.
    tick(true);
    // The panel is kept after closing; ticking again shows the same object, not a new one.
    EXPECT_EQ(&panel(), &made);
    EXPECT_TRUE(made.visible());
    tick(false);
    EXPECT_FALSE(made.visible());
}

TEST_F(Fresnel, FollowsTheReadOutsNotTheAnimation) {
    tick(true);
    toolkit.scrollbar("prosptosi").setvalue(40);
    EXPECT_EQ(readout("theta1"), "θ₁ = 40.0°");
    // The graph's cursor follows the angle scroll bar.
    EXPECT_EQ(toolkit.graph("graph").graph().cursor, 40);

    // Snapped back to the critical angle, total reflection in every name.
    toolkit.scrollbar("n1overn2").setvalue(67);
    toolkit.scrollbar("prosptosi").setvalue(60);
    EXPECT_EQ(readout("theta1"), "θ₁ = 42.1°");
    EXPECT_EQ(readout("critical"), "θc = 42.1°");
    EXPECT_TRUE(toolkit.label("critical").visible());
    const platform::Graph& g = toolkit.graph("graph").graph();
    EXPECT_EQ(g.y.title, "|r|, |t|");
    std::vector<std::string> titles;
    for (const platform::Series& s : g.series) titles.push_back(s.title);
    EXPECT_EQ(titles, (std::vector<std::string>{"|rₚ|", "|rₛ|", "|tₚ|", "|tₛ|"}));
    ASSERT_TRUE(g.shade.has_value());
    EXPECT_EQ(g.shade->name, "totalreflection");

    toolkit.click("TIMERSTART");
    // The timer moves the animation only; the table is built from the read-outs, so two ticks
    // leave it as it was.
    const auto before = toolkit.table("fresneltable").table();
    toolkit.timer("Timer1").tick();
    toolkit.timer("Timer1").tick();
    EXPECT_EQ(toolkit.table("fresneltable").table(), before);

    // Shown again, it is at the reading taken while it was hidden.
    tick(false);
    // A reading taken while the panel is hidden is the one shown when it is ticked again.
    toolkit.click("Endof");
    toolkit.scrollbar("prosptosi").setvalue(20);
    tick(true);
    EXPECT_EQ(readout("theta1"), "θ₁ = 20.0°");
}

TEST_F(Fresnel, TheChoiceOfGraph) {
    tick(true);
    // Index 1 is energy; the title joins the ratio, the angle and the mode with middle dots.
    toolkit.choice("graphmode").choose(1);
    EXPECT_EQ(toolkit.graph("graph").graph().y.title, "R, T (%)");
    EXPECT_EQ(toolkit.graph("graph").graph().title,
              "Fresnel · n₂/n₁ = 1.50 · θ₁ = 30.0° · ΕΝΕΡΓΕΙΑ");
    // The graph keeps its choice as the reading changes.
    toolkit.scrollbar("prosptosi").setvalue(50);
    EXPECT_EQ(toolkit.graph("graph").graph().y.title, "R, T (%)");
    toolkit.choice("graphmode").choose(2);
    // Phase mode draws only the two reflection curves.
    EXPECT_EQ(toolkit.graph("graph").graph().series.size(), 2U);
    // The table is the same whatever the graph shows.
    EXPECT_EQ(toolkit.table("fresneltable").table(),
              fresnel::present({50, 1.50}, fresnel::Mode::amplitude, ".").table);
}

TEST_F(Fresnel, SpeaksTheChosenLanguage) {
    tick(true);
    toolkit.setwords({
        {"ΔΕΙΞΕ ΠΙΝΑΚΑ ΚΑΙ ΓΡΑΦΗΜΑ FRESNEL", "SHOW FRESNEL TABLE AND GRAPH"},
        {"Δείξε πίνακα και γράφημα Fresnel", "Show Fresnel table and graph"},
        {"Λεζάντα του πλαισίου επιλογής", "Caption of the check box"},
        {"Πίνακας και γράφημα των συντελεστών Fresnel για τις δύο πολώσεις",
         "Table and graph of the Fresnel coefficients"},
        {"Λόγος n2/n1", "Ratio n2/n1"},
        {"Πίνακας Fresnel", "Fresnel table"},
        {"Γράφημα Fresnel", "Fresnel graph"},
        {"ΓΡΑΦΗΜΑ:", "GRAPH:"},
        {"ΠΛΑΤΟΣ", "AMPLITUDE"},
        {"ΕΝΕΡΓΕΙΑ", "ENERGY"},
        {"ΦΑΣΗ", "PHASE"},
        {"Τι δείχνει το γράφημα", "What the graph shows"},
        {"απόλωτο", "unpolarised"},
        {"γωνία πρόσπτωσης θ₁ (°)", "angle of incidence θ₁ (°)"},
    });
    // The words take effect only when retranslate() is called; then fixed captions, spoken names
    // and descriptions change.
    program.retranslate();
    EXPECT_EQ(toolkit.toggle("showfresnel").caption(), "SHOW FRESNEL TABLE AND GRAPH");
    EXPECT_EQ(toolkit.identity("showfresnel").accessiblename, "Show Fresnel table and graph");
    EXPECT_EQ(toolkit.identity("showfresnelcaption").accessiblename,
              "Show Fresnel table and graph");
    EXPECT_EQ(toolkit.identity("showfresnelcaption").description, "Caption of the check box");
    EXPECT_EQ(toolkit.identity("fresnel").description,
              "Table and graph of the Fresnel coefficients");
    EXPECT_EQ(toolkit.identity("ratio").accessiblename, "Ratio n2/n1");
    EXPECT_EQ(toolkit.identity("fresneltable").accessiblename, "Fresnel table");
    EXPECT_EQ(toolkit.identity("graph").accessiblename, "Fresnel graph");
    EXPECT_EQ(toolkit.label("graphcaption").caption(), "GRAPH:");
    EXPECT_EQ(toolkit.choice("graphmode").captions(),
              (std::vector<std::string>{"AMPLITUDE", "ENERGY", "PHASE"}));
    EXPECT_EQ(toolkit.identity("phase").accessiblename, "PHASE");
    EXPECT_EQ(toolkit.identity("phase").description, "What the graph shows");
    // Texts made with numbers are made again.
    EXPECT_EQ(toolkit.table("fresneltable").table().rows[2].heading, "unpolarised");
    EXPECT_EQ(toolkit.graph("graph").graph().x.title, "angle of incidence θ₁ (°)");
    EXPECT_EQ(toolkit.graph("graph").graph().title,
              "Fresnel · n₂/n₁ = 1.50 · θ₁ = 30.0° · AMPLITUDE");
}

}  // namespace
