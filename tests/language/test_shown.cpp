// Texts written in the program's own language and shown in the chosen one:
// read-outs keep their numbers, and a change of language rewrites every text
// the two windows show without touching the simulation or the picture.

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "harness.h"
#include "language/shown.h"

namespace {

using testing_support::Harness;

const std::map<std::string, std::string> english{
    {"ΣΥΜΠΕΡΙΦΟΡΑ ΤΩΝ ΚΥΜΑΤΩΝ", "WAVE BEHAVIOUR"},
    {"ΑΝΑΚΛΑΣΗ ΚΑΙ ΔΙΑΘΛΑΣΗ", "REFLECTION AND REFRACTION"},
    {"ΣΤΑΜΑΤΑ", "STOP"},
    {"ΑΚΤΙΝΑ", "RAYS"},
    {"ΑΝΑΚΛΩΜΕΝΟ = ", "REFLECTED = "},
    {"ΚΡΙΣΙΜΗ ΓΩΝΙΑ= ", "CRITICAL ANGLE= "},
    {"ΔΕΙΞΕ ΑΝΑΚΛΩΜΕΝΟ ΚΥΜΑ", "SHOW REFLECTED WAVE"},
    {"Γωνία πρόσπτωσης", "Angle of incidence"},
    {"Κρίσιμη γωνία", "Critical angle"},
    {"Λόγος n2/n1", "Ratio n2/n1"},
};

TEST(Shown, WholeTextsAndReadOutsWithTheirNumbers) {
    Harness h;
    h.toolkit.setwords(english);
    const struct {
        std::string text;
        std::string shown;
    } cases[] = {
        {"ΣΤΑΜΑΤΑ", "STOP"},
        {"ΑΝΑΚΛΩΜΕΝΟ = 4,15", "REFLECTED = 4,15"},
        {"ΚΡΙΣΙΜΗ ΓΩΝΙΑ= 41.81", "CRITICAL ANGLE= 41.81"},
        // A name that ends in a digit is a name, not a read-out.
        {"Λόγος n2/n1", "Ratio n2/n1"},
        {"Reflected % = 4.00", "Reflected % = 4.00"},
        {"ΑΓΝΩΣΤΟ 12", "ΑΓΝΩΣΤΟ 12"},
        {"", ""},
        {"42", "42"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(language::shown(h.toolkit, c.text), c.shown) << c.text;
    }
}

TEST(Shown, AProgramStartedInALanguageShowsItFromTheStart) {
    Harness h;
    h.toolkit.setwords(english);
    h.start();
    EXPECT_EQ(h.toolkit.drawingwindow("rixo").caption(), "WAVE BEHAVIOUR");
    EXPECT_EQ(h.toolkit.formwindow("rixotext").caption(), "REFLECTION AND REFRACTION");
    EXPECT_EQ(h.toolkit.menucaption("Endof"), "STOP");
    EXPECT_EQ(h.toolkit.identity("prosptosi").accessiblename, "Angle of incidence");
    EXPECT_EQ(h.caption("Label3"), "SHOW REFLECTED WAVE");
    EXPECT_EQ(h.text1(), "Incidence Angle = 30");
}

TEST(Shown, ChangingTheLanguageRewritesEveryTextAndKeepsTheRest) {
    Harness h(1024, 768, ",");
    h.start();
    h.ratio(67);
    h.angle(40);  // past the critical angle: Greek read-outs from the change handler
    h.menu("aktina");
    const std::string greekcritical = h.caption("Label5");
    ASSERT_EQ(greekcritical.rfind("Critical Angle=", 0), 0u) << greekcritical;

    h.angle(41);
    const std::string changed = h.caption("Label1");
    ASSERT_EQ(changed.rfind("ΑΝΑΚΛΩΜΕΝΟ = ", 0), 0u) << changed;
    const auto afterchange = h.ops.size();

    h.toolkit.setwords(english);
    h.program.retranslate();
    const std::string number = changed.substr(std::string("ΑΝΑΚΛΩΜΕΝΟ = ").size());
    EXPECT_EQ(h.caption("Label1"), "REFLECTED = " + number);
    EXPECT_EQ(h.toolkit.drawingwindow("rixo").caption(), "WAVE BEHAVIOUR");
    EXPECT_EQ(h.toolkit.menucaption("aktina"), "RAYS");
    EXPECT_EQ(h.toolkit.identity("Label5").accessiblename, "Critical angle");
    EXPECT_EQ(h.ops.size(), afterchange) << "the picture is not redrawn";
    EXPECT_EQ(h.program.angle(), 41);
    EXPECT_EQ(h.program.ratio(), 67);

    h.toolkit.setwords({});
    h.program.retranslate();
    EXPECT_EQ(h.caption("Label1"), changed);
    EXPECT_EQ(h.toolkit.drawingwindow("rixo").caption(), "ΣΥΜΠΕΡΙΦΟΡΑ ΤΩΝ ΚΥΜΑΤΩΝ");
    EXPECT_EQ(h.toolkit.menucaption("aktina"), "ΑΚΤΙΝΑ");
    EXPECT_EQ(h.toolkit.identity("Label5").accessiblename, "Κρίσιμη γωνία");
}

TEST(Shown, WhatTheUserTypedStaysThroughAChangeOfLanguage) {
    Harness h;
    h.start();
    h.toolkit.textbox("Text1").settext("45 μοίρες");
    h.toolkit.setwords(english);
    h.program.retranslate();
    EXPECT_EQ(h.text1(), "45 μοίρες");
}

}  // namespace

// A screen reader hears Greek words typed in Latin look-alikes as Greek, and
// every other text as it is written.
TEST(Shown, LatinLookAlikesInGreekAreHeardAsGreek) {
    const struct {
        const char* text;
        const char* heard;
    } cases[] = {
        {"n2 TOY KATΩ  ΠΡΟΣ n1 ΤΟΥ ΠΑΝΩ: n2/n1 = 1,99",
         "n2 ΤΟΥ ΚΑΤΩ  ΠΡΟΣ n1 ΤΟΥ ΠΑΝΩ: n2/n1 = 1,99"},
        // No Greek: English, or symbols.
        {"n2 OF THE LOWER  TO n1 OF THE UPPER: n2/n1 = 1.99",
         "n2 OF THE LOWER  TO n1 OF THE UPPER: n2/n1 = 1.99"},
        {"Reflected % = 24.04", "Reflected % = 24.04"},
        // Latin words with a letter no Greek one looks like stay Latin.
        {"ΔΕΙΞΕ ΠΙΝΑΚΑ ΚΑΙ ΓΡΑΦΗΜΑ FRESNEL", "ΔΕΙΞΕ ΠΙΝΑΚΑ ΚΑΙ ΓΡΑΦΗΜΑ FRESNEL"},
        {"ΔΕΙΞΕ ΤΗΝ ΑΡΧΗ ΤΟΥ HUYGENS", "ΔΕΙΞΕ ΤΗΝ ΑΡΧΗ ΤΟΥ HUYGENS"},
        {"ΚΡΙΣΙΜΗ ΓΩΝΙΑ= 41.81", "ΚΡΙΣΙΜΗ ΓΩΝΙΑ= 41.81"},
        {"", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(language::heard(c.text), c.heard) << c.text;
    }
}

// The ratio's read-out keeps its caption and is heard in Greek, in the
// program's own language; in English it is heard as it reads.
TEST(Shown, TheRatioReadOutIsHeardInGreek) {
    Harness h;
    h.start();
    h.toolkit.scrollbar("n1overn2").setvalue(199);
    EXPECT_EQ(h.caption("Label4"), "n2 TOY KATΩ  ΠΡΟΣ n1 ΤΟΥ ΠΑΝΩ: n2/n1 = 1.99");
    EXPECT_EQ(h.toolkit.label("Label4").spoken(), "n2 ΤΟΥ ΚΑΤΩ  ΠΡΟΣ n1 ΤΟΥ ΠΑΝΩ: n2/n1 = 1.99");
    // Another read-out is heard as it reads.
    EXPECT_EQ(h.toolkit.label("Label1").spoken(), h.caption("Label1"));

    h.toolkit.setwords({{"n2 TOY KATΩ  ΠΡΟΣ n1 ΤΟΥ ΠΑΝΩ: n2/n1 = ", "n2 OF THE LOWER TO n1: "}});
    h.program.retranslate();
    EXPECT_EQ(h.toolkit.label("Label4").spoken(), "n2 OF THE LOWER TO n1: 1.99");
}
