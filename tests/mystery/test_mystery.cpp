// The mystery medium: no read-out anywhere shows its ratio or its critical
// angle until it is revealed. Predict-then-see: the refracted rays and θ₂
// wait for the pupils' prediction.

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <set>
#include <string>
#include <vector>

#include "featured.h"
#include "fresnel/feature.h"
#include "mystery/feature.h"
#include "mystery/hidden.h"
#include "optics/media.h"
#include "pictures/feature.h"
#include "platform/format.h"
#include "projector/feature.h"

namespace {

using app::Program;
using testing_support::Featured;

// Lesson adds every feature through app::addall and starts at 1024×768 with the mark it is given;
// the Predict test passes "," and reads numbers such as "20,5°".
struct Lesson : Featured {
    explicit Lesson(const std::string& mark = ".") : Featured(1024, 768, mark) {
        app::addall(features);
        start();
    }
    // The tests expect checking "mystirio" to set program.lesson().mystery.
    void mystery(bool on) { toolkit.toggle("mystirio").setchecked(on); }
    // Every text the program shows of the ratio and the angles, in one.
    std::string shown() {
        // Only visible labels are gathered, so a hidden label adds nothing to the text that the
        // tests search.
        std::string all;
        for (const char* label : {"Label1", "Label2", "Label4", "Label5"}) {
            if (toolkit.label(label).visible()) all += caption(label) + "\n";
        }
        if (toolkit.label("huygensnumbers").visible()) all += caption("huygensnumbers") + "\n";
        for (const auto& line : features.find<projector::Feature>()->lines()) all += line + "\n";
        for (const auto& line : features.find<pictures::Feature>()->printout().lines) {
            all += line + "\n";
        }
        // The panel is optional, and while the Fresnel feature has no presentation it adds
        // nothing.
        if (const auto& panel = features.find<fresnel::Feature>()->presentation()) {
            for (const auto& readout : panel->readouts) {
                if (readout.shown) all += readout.text + "\n";
            }
            all += panel->graph.title + "\n";
        }
        all += toolkit.drawingwindow("rixo").description();
        return all;
    }
    // The lines drawn since the last clear of ops.
    int drawn() {
        // The count covers the lines recorded in ops since the last clear, and clearing ops here
        // makes the next call count only what is drawn after it.
        const int count = static_cast<int>(lines().size());
        ops.clear();
        return count;
    }
};

// The Fresnel panel, the Huygens numbers and the full-screen window are turned on first, so every
// read-out that could show the ratio exists before the texts are checked.
TEST(Mystery, NoReadOutShowsTheRatioOrTheCriticalAngle) {
    Lesson run;
    run.toolkit.toggle("showfresnel").setchecked(true);
    run.toolkit.toggle("huygens").setchecked(true);
    run.toolkit.drawingwindow("rixo").setfullscreen(true);
    run.ratio(67);
    run.angle(20);
    const std::string before = run.shown();
    // The ratio, the speeds' ratio, the critical angle (two ways) and Brewster's.
    const std::vector<std::string> telling{"= 0.67", "= 1.49", "42.07", "42.1°", "33.8°"};
    for (const std::string& seen : telling) {
        EXPECT_NE(before.find(seen), std::string::npos) << seen << " in\n" << before;
    }
    // Kept so that the caption can be compared after the reveal, when the label has to return to
    // it unchanged.
    const std::string label4 = run.caption("Label4");

    // While the medium is veiled, none of the telling texts may appear anywhere in shown().
    run.mystery(true);
    EXPECT_TRUE(run.program.lesson().mystery);
    const std::string during = run.shown();
    for (const std::string& hidden : telling) {
        EXPECT_EQ(during.find(hidden), std::string::npos) << hidden << " in\n" << during;
    }
    EXPECT_FALSE(run.toolkit.scrollbar("n1overn2").visible());
    EXPECT_FALSE(run.visible("Label4"));
    EXPECT_FALSE(run.visible("Label5"));
    // Not in the labels' captions either, which the trace's read-outs print.
    EXPECT_EQ(run.caption("Label4"), "?");
    EXPECT_EQ(run.caption("Label5"), "?");
    EXPECT_FALSE(run.toolkit.list("ylika").visible());
    EXPECT_FALSE(run.toolkit.label("ylikacaption").visible());
    EXPECT_FALSE(run.toolkit.button("antistrofi").visible());
    // Only the reveal button stays usable while every control that could show or change the ratio
    // is hidden.
    EXPECT_TRUE(run.toolkit.button("apokalypsi").enabled());
    // The class cannot move it from the projector's keys.
    run.toolkit.command("provoliup");
    EXPECT_EQ(run.program.ratio(), 67);
    // The angle still moves, and the ratio the program computes with is the same.
    run.angle(25);
    EXPECT_EQ(run.caption("Label4"), "?");
    EXPECT_EQ(run.shown().find("= 0.67"), std::string::npos);

    // The reveal unchecks the mystery toggle, shows the bar again and disables its own button.
    run.toolkit.button("apokalypsi").click();
    EXPECT_FALSE(run.toolkit.toggle("mystirio").checked());
    EXPECT_TRUE(run.toolkit.scrollbar("n1overn2").visible());
    EXPECT_EQ(run.caption("Label4"), label4);
    EXPECT_TRUE(run.visible("Label4"));
    // What the diagrams wrote while it was veiled.
    EXPECT_EQ(run.caption("Label5"), "Critical Angle=42.07");
    EXPECT_TRUE(run.visible("Label5"));
    EXPECT_TRUE(run.toolkit.list("ylika").visible());
    EXPECT_FALSE(run.toolkit.button("apokalypsi").enabled());
    EXPECT_NE(run.shown().find("= 0.67"), std::string::npos);
}

// Each of forty fresh lessons draws a ratio with tyxaio, and that ratio must be veiled at once and
// lie in 60–89 or 111–250, so 90 to 110 never comes up.
TEST(Mystery, ARandomMediumIsHiddenBeforeItIsSet) {
    std::set<int> drawn;
    for (int i = 0; i < 40; ++i) {
        Lesson run;
        run.toolkit.button("tyxaio").click();
        EXPECT_TRUE(run.program.lesson().mystery);
        EXPECT_EQ(run.caption("Label4"), "?");
        const int ratio = run.program.ratio();
        EXPECT_TRUE((ratio >= 60 && ratio < 90) || (ratio > 110 && ratio <= 250)) << ratio;
        drawn.insert(ratio);
    }
    // More than ten distinct ratios in forty draws shows that the value is drawn at random and not
    // fixed.
    EXPECT_GT(drawn.size(), 10U);
}

// The values tried are every bar value with no media, plus every ordered pair of media with the
// ratio that optics::ratiovalue gives it between 50 and 300.
TEST(Mystery, TheHiddenValueReadsBackAndRefusesAnyOneMistypedCharacter) {
    std::vector<mystery::Hidden> all;
    for (int bar = Program::ratiorange.min; bar <= Program::ratiorange.max; ++bar) {
        all.push_back({bar, std::nullopt});
    }
    for (const optics::Medium& upper : optics::media()) {
        for (const optics::Medium& lower : optics::media()) {
            const optics::MediaPair pair{upper, lower};
            all.push_back({optics::ratiovalue(pair, 50, 300), pair});
        }
    }
    // For each position of a hidden text, every other character of this set is put in its place,
    // and unhide must refuse every such text.
    const std::string digits = "0123456789abcdefghijklmnopqrstuvwxyz";
    std::set<std::string> texts;
    for (const mystery::Hidden& hidden : all) {
        const std::string text = mystery::hide(hidden);
        // Every hidden text has four characters and reads back to exactly the value it hides.
        ASSERT_EQ(text.size(), 4U);
        texts.insert(text);
        EXPECT_EQ(mystery::unhide(text), hidden) << text;
        // Not the ratio's digits for anyone to read.
        EXPECT_EQ(text.find(std::to_string(hidden.bar)), std::string::npos) << text;
        for (std::size_t at = 0; at < text.size(); ++at) {
            for (const char other : digits) {
                if (other == text[at]) continue;
                std::string typo = text;
                typo[at] = other;
                EXPECT_FALSE(mystery::unhide(typo)) << text << " as " << typo;
            }
        }
    }
    // No two values share a text, because the set holds as many texts as there are values.
    EXPECT_EQ(texts.size(), all.size());
    // Wrong lengths, upper case and punctuation are refused as well.
    for (const char* bad : {"", "abc", "abcde", "ABCD", "ab-d"}) {
        EXPECT_FALSE(mystery::unhide(bad)) << bad;
    }
}

TEST(Predict, TheRefractedRaysAndTheirAngleWaitForAPrediction) {
    Lesson run(",");
    run.toolkit.toggle("kathetos").setchecked(true);
    run.toolkit.toggle("showfresnel").setchecked(true);
    // The count of lines drawn with every ray showing is the full figure that the withheld and
    // restored counts are compared with.
    run.menu("aktina");
    const int rays = run.drawn();
    const platform::View view = run.view(800, 600);
    const auto texts = [&] {
        std::string all;
        for (const auto& item : run.scene(view, 0).items) {
            if (const auto* text = std::get_if<platform::Text>(&item)) {
                for (const auto& line : text->lines) all += line + "\n";
            }
        }
        return all;
    };
    ASSERT_NE(texts().find("θ₂"), std::string::npos);

    // While a prediction is awaited, the refracted rays, the θ₂ label, the third Fresnel read-out
    // and the drawing's description of refraction are all held back.
    run.toolkit.toggle("provlepsi").setchecked(true);
    EXPECT_TRUE(run.toolkit.entry("provlepsigonia").visible());
    // Ten incident rays, the reflected ones, no refracted one.
    const int withheld = run.drawn();
    EXPECT_LT(withheld, rays);
    EXPECT_EQ(texts().find("θ₂"), std::string::npos) << texts();
    const auto& panel = *run.features.find<fresnel::Feature>()->presentation();
    EXPECT_FALSE(panel.readouts[2].shown);
    EXPECT_EQ(run.toolkit.drawingwindow("rixo").description().find("διάθλασης"), std::string::npos)
        << run.toolkit.drawingwindow("rixo").description();

    // The degree sign and the comma are accepted. At 30° into n = 1.5 the measured angle is
    // asin(0.5/1.5) ≈ 19.47°, so the caption gives a difference of about 1,0°.
    run.toolkit.entry("provlepsigonia").enter("20,5°");
    EXPECT_EQ(run.drawn(), rays);
    EXPECT_NE(texts().find("θ₂"), std::string::npos);
    const double measured =
        std::asin(std::sin(std::numbers::pi / 6) / 1.5) * 180 / std::numbers::pi;
    EXPECT_EQ(run.caption("diafora"),
              "πρόβλεψη 20,5° · μέτρηση " + platform::Format(measured, "0.0", ",") +
                  "° · διαφορά " + platform::Format(std::fabs(20.5 - measured), "0.0", ",") + "°");

    // A new angle asks for a new prediction.
    run.angle(40);
    // Changing the angle clears the comparison, so the old prediction no longer releases the rays.
    EXPECT_EQ(run.caption("diafora"), "");
    EXPECT_EQ(texts().find("θ₂"), std::string::npos);
    // Text that is not a number gets the prompt, and the rays stay withheld.
    run.toolkit.entry("provlepsigonia").enter("forty");
    EXPECT_EQ(run.caption("diafora"), "Γράψτε τη γωνία διάθλασης σε μοίρες, από 0 έως 90.");
    EXPECT_EQ(texts().find("θ₂"), std::string::npos);

    // Beyond the critical angle there is nothing to measure.
    run.program.setoption(Program::Option::beyond, true);
    run.ratio(67);
    run.angle(60);
    run.toolkit.entry("provlepsigonia").enter("70");
    EXPECT_EQ(run.caption("diafora"),
              "πρόβλεψη 70,0° · μέτρηση: ολική ανάκλαση, καμία διαθλώμενη ακτίνα");

    // Turning prediction off hides the entry and stops the lesson from hiding the refraction.
    run.toolkit.toggle("provlepsi").setchecked(false);
    EXPECT_FALSE(run.toolkit.entry("provlepsigonia").visible());
    EXPECT_FALSE(run.program.lesson().hidesrefraction());
}

}  // namespace
