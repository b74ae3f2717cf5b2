// Huygens' construction in the whole program over the recording toolkit.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <string>
#include <variant>
#include <vector>

#include "angles/feature.h"
#include "app/features.h"
#include "app/program.h"
#include "huygens/feature.h"
#include "platform/recording.h"

namespace {

using platform::rgb;

// Runs the whole program with a toolkit that discards drawing operations, and adds the angles
// feature before the Huygens feature so that Huygens' layer comes last.
class Huygens : public ::testing::Test {
protected:
    // Members are built in declaration order: toolkit, program, features, then both feature
    // references, each needing the ones before it.
    Huygens()
        : toolkit(1024, 768, ".", [](const platform::Op&) {}),
          program(toolkit),
          features(program, toolkit),
          marks(features.add<angles::Feature>()),
          feature(features.add<huygens::Feature>()) {
        // Main runs only after both features are added.
        program.Main();
    }

    // Stopped, the picture at an angle and ratio: a ray diagram.
    void diagram(int angle, int ratio) {
        // Endof stops any animation; the ratio is set before the angle, and aktina then draws the
        // ray diagram.
        toolkit.click("Endof");
        toolkit.scrollbar("n1overn2").setvalue(ratio);
        toolkit.scrollbar("prosptosi").setvalue(angle);
        toolkit.click("aktina");
    }
    void tick(bool on) { toolkit.toggle("huygens").setchecked(on); }
    // Huygens' layer, over the normal and angles', over a picture of the world's own shape.
    platform::Scene scene() {
        const optics::State& s = program.simulation();
        // Maps the world onto 640×480 with y flipped: y0 = 480 and a negative yscale put world y =
        // 0 at the bottom and worldheight at pixel 0.
        const platform::View view{.width = 640,
                                  .height = 480,
                                  .xscale = 640 / s.worldwidth,
                                  .y0 = 480,
                                  .yscale = -480 / s.worldheight};
        const auto scenes = toolkit.drawingwindow("rixo").scenes(view);
        // One scene per feature layer; the last one is Huygens'.
        EXPECT_EQ(scenes.size(), 2U);
        // Falls back to an empty scene so the test goes on after the failed expectation.
        return scenes.empty() ? platform::Scene{} : scenes.back();
    }
    std::vector<std::string> labels() {
        std::vector<std::string> out;
        for (const platform::Item& item : scene().items) {
            if (const auto* text = std::get_if<platform::Text>(&item)) {
                for (const std::string& line : text->lines) out.push_back(line);
            }
        }
        return out;
    }
    bool labelled(const std::string& words) {
        const auto all = labels();
        return std::find(all.begin(), all.end(), words) != all.end();
    }
    // Counts filled shapes of exactly this colour, which is how arrowheads are told apart.
    int arrowheads(platform::Colour colour) {
        int n = 0;
        for (const platform::Item& item : scene().items) {
            const auto* fill = std::get_if<platform::Fill>(&item);
            n += fill != nullptr && fill->paint.colour == colour ? 1 : 0;
        }
        return n;
    }

    platform::RecordingToolkit toolkit;
    app::Program program;
    app::Features features;
    angles::Feature& marks;
    huygens::Feature& feature;
};

TEST_F(Huygens, FigureOverThePictureWhileTicked) {
    diagram(40, 150);
    EXPECT_FALSE(toolkit.toggle("huygens").checked());
    EXPECT_TRUE(scene().empty());

    tick(true);
    // At ratio 150, sin 40° / 1.5 = 0.4285, and asin of that is about 25.4°.
    for (const char* words : {"A", "B", "B′", "A′", "v₁·t", "v₂·t", "θ₁ = 40.0°", "θ₂ = 25.4°"}) {
        EXPECT_TRUE(labelled(words)) << words;
    }
    // A diagram shows the whole figure at once.
    ASSERT_TRUE(feature.figure().construction.has_value());
    // t equal to the duration means the figure is complete.
    EXPECT_EQ(feature.figure().t, feature.figure().construction->duration);

    // A new angle: the figure follows.
    toolkit.scrollbar("prosptosi").setvalue(20);
    // Moving the angle scroll bar rebuilds the figure and its labels.
    EXPECT_TRUE(labelled("θ₁ = 20.0°"));
    EXPECT_FALSE(labelled("θ₁ = 40.0°"));

    tick(false);
    EXPECT_TRUE(scene().empty());
}

TEST_F(Huygens, AfterTheSnapTheRefractedFrontRunsAlongTheBoundary) {
    tick(true);
    diagram(60, 67);
    const auto& c = feature.figure().construction;
    ASSERT_TRUE(c.has_value());
    // The construction takes the critical angle asin(1/speed2), not the 60° set on the scroll bar,
    // so A′ lands on B′ and θ₂ is 90°.
    EXPECT_NEAR(c->theta1, std::asin(1 / program.simulation().speed2), 1e-12);
    ASSERT_TRUE(c->a1.has_value());
    EXPECT_NEAR(c->a1->x, c->b1.x, 1e-3);
    EXPECT_NEAR(c->a1->y, c->b1.y, 1e-3);
    EXPECT_TRUE(labelled("θ₂ = 90.0°"));
    // The diagram shows the reflected rays, so the reflected front is built.
    EXPECT_TRUE(feature.figure().reflected);
}

TEST_F(Huygens, OneStepAtATimeFromTheButtonAndTheKey) {
    const platform::Command& command = toolkit.commandof("enabima");
    // The command is bound to the "." key and has the button's Greek caption.
    EXPECT_EQ(command.keys, ".");
    EXPECT_EQ(command.caption, "ΕΝΑ ΒΗΜΑ");
    EXPECT_EQ(toolkit.button("enabima").caption(), "ΕΝΑ ΒΗΜΑ");

    tick(true);
    // Started then stopped, so each step comes from the command or the button alone, and each adds
    // one timestep to tick.
    toolkit.click("TIMERSTART");
    toolkit.click("Endof");
    const double timestep = program.simulation().timestep;
    ASSERT_TRUE(toolkit.command("enabima"));
    EXPECT_DOUBLE_EQ(program.simulation().tick, timestep);
    toolkit.button("enabima").click();
    EXPECT_DOUBLE_EQ(program.simulation().tick, 2 * timestep);
    // Nothing grows until the first front reaches A; then B travels v1 a
    // step, as the picture's fronts do.
    EXPECT_EQ(feature.figure().t, 0);
    while (feature.figure().t == 0) toolkit.command("enabima");
    const double first = feature.figure().t;
    toolkit.command("enabima");
    EXPECT_NEAR(feature.figure().t - first, timestep, 1e-9);

    // It grows to the whole figure, stays, and starts again.
    const double duration = feature.figure().construction->duration;
    bool complete = false;
    bool again = false;
    // Up to 200 steps: complete is set once t reaches the duration, and again once t falls back
    // below it.
    for (int i = 0; i < 200 && !again; ++i) {
        toolkit.command("enabima");
        complete = complete || feature.figure().t == duration;
        again = complete && feature.figure().t < duration;
    }
    EXPECT_TRUE(complete);
    EXPECT_TRUE(again);

    // The reflected front is built while the animation shows the reflected wave.
    EXPECT_FALSE(feature.figure().reflected);
    // The reflected front is built only after the reflected check box is set and the next step
    // runs.
    toolkit.checkbox("reflected").setchecked(true);
    toolkit.command("enabima");
    EXPECT_TRUE(feature.figure().reflected);

    // While the animation runs, the command adds no step of its own.
    toolkit.click("TIMERSTART");
    toolkit.command("enabima");
    toolkit.button("enabima").click();
    EXPECT_EQ(program.simulation().tick, 0);
}

TEST_F(Huygens, NumbersAndDescriptionWhileShown) {
    diagram(40, 150);
    auto& rixo = toolkit.drawingwindow("rixo");
    auto& numbers = toolkit.label("huygensnumbers");
    // The numbers stay hidden and the description says nothing of Huygens until the box is ticked.
    EXPECT_FALSE(numbers.visible());
    EXPECT_EQ(rixo.description().find("Huygens"), std::string::npos);

    tick(true);
    EXPECT_TRUE(numbers.visible());
    // At ratio 150, v₂/v₁ = 1/1.5 = 0.67, so λ₂ = 500 × 0.67 = 333 nm and v = 299792 / 1.5 ≈
    // 199862 km/s.
    EXPECT_EQ(numbers.caption(),
              "v₂/v₁ = 0.67 · λ₂/λ₁ = 0.67\n"
              "αέρας: v = 299792 km/s, λ₁ = 500 nm\n"
              "γυαλί: v = 199862 km/s, λ₂ = 333 nm");
    EXPECT_NE(rixo.description().find("Κατασκευή του Huygens"), std::string::npos);
    EXPECT_NE(rixo.description().find("θ₂ = 25.4°"), std::string::npos);

    // A new picture: the construction's words once, for it.
    toolkit.scrollbar("n1overn2").setvalue(140);
    const std::string next = rixo.description();
    EXPECT_EQ(next.find("Κατασκευή του Huygens"), next.rfind("Κατασκευή του Huygens"));
    EXPECT_NE(next.find("v₂/v₁ = 0.71"), std::string::npos) << next;
    EXPECT_EQ(numbers.caption(), "v₂/v₁ = 0.71 · λ₂/λ₁ = 0.71");

    // Unticking hides the numbers and takes Huygens out of the description.
    tick(false);
    EXPECT_FALSE(numbers.visible());
    EXPECT_EQ(rixo.description().find("Huygens"), std::string::npos);
}

TEST_F(Huygens, ArrowheadsOnTheRaysWithTheNormalAndAngles) {
    constexpr platform::Colour ink = rgb(0, 110, 40);
    constexpr platform::Colour incident = rgb(25, 70, 200);
    diagram(30, 150);
    EXPECT_EQ(arrowheads(ink), 0);
    toolkit.toggle("kathetos").setchecked(true);
    // Ten incident rays, 8 refracted and 2 reflected at 30° and 1.50.
    EXPECT_EQ(arrowheads(ink), 20);
    EXPECT_TRUE(feature.figure().arrows);
    // On the construction's own rays too.
    EXPECT_EQ(arrowheads(incident), 0);
    // The construction's own incident-coloured arrowheads appear only once it is ticked.
    tick(true);
    EXPECT_GT(arrowheads(incident), 0);

    // The animation has no rays of its own.
    toolkit.click("TIMERSTART");
    // During the animation the diagram's ray arrowheads go, while the construction keeps its own.
    toolkit.timer("Timer1").tick();
    EXPECT_EQ(arrowheads(ink), 0);
    EXPECT_GT(arrowheads(incident), 0);

    // Hiding the normal turns off the arrows on the construction's rays as well.
    toolkit.toggle("kathetos").setchecked(false);
    EXPECT_FALSE(feature.figure().arrows);
    EXPECT_EQ(arrowheads(incident), 0);
}

TEST_F(Huygens, SpeaksTheChosenLanguage) {
    toolkit.setwords({
        {"ΔΕΙΞΕ ΤΗΝ ΑΡΧΗ ΤΟΥ HUYGENS", "SHOW HUYGENS' PRINCIPLE"},
        {"Δείξε την αρχή του Huygens", "Show Huygens' principle"},
        {"Λεζάντα του πλαισίου επιλογής", "Caption of the check box"},
        {"Ταχύτητες και μήκη κύματος", "Speeds and wavelengths"},
        {"ΕΝΑ ΒΗΜΑ", "ONE STEP"},
        {"Ένα βήμα", "One step"},
        {"αέρας", "air"},
        {"γυαλί", "glass"},
        {"Καμία εφαπτομένη από το B′: το κυματίδιο του A φτάνει πέρα από το B′. "
         "Δεν υπάρχει διαθλώμενο κύμα, μόνο ανακλώμενο.",
         "No tangent from B′."},
    });
    // The new words take effect only when retranslate() runs.
    program.retranslate();
    EXPECT_EQ(toolkit.toggle("huygens").caption(), "SHOW HUYGENS' PRINCIPLE");
    EXPECT_EQ(toolkit.identity("huygens").accessiblename, "Show Huygens' principle");
    EXPECT_EQ(toolkit.identity("huygenscaption").accessiblename, "Show Huygens' principle");
    EXPECT_EQ(toolkit.identity("huygenscaption").description, "Caption of the check box");
    EXPECT_EQ(toolkit.identity("huygensnumbers").accessiblename, "Speeds and wavelengths");
    EXPECT_EQ(toolkit.identity("enabima").accessiblename, "One step");
    EXPECT_EQ(toolkit.button("enabima").caption(), "ONE STEP");
    EXPECT_EQ(toolkit.commandof("enabima").caption, "ONE STEP");
    EXPECT_EQ(feature.figure().notangent, "No tangent from B′.");

    diagram(40, 150);
    tick(true);
    // The numbers label uses the translated names of the media.
    EXPECT_EQ(toolkit.label("huygensnumbers").caption(),
              "v₂/v₁ = 0.67 · λ₂/λ₁ = 0.67\n"
              "air: v = 299792 km/s, λ₁ = 500 nm\n"
              "glass: v = 199862 km/s, λ₂ = 333 nm");
}

}  // namespace
