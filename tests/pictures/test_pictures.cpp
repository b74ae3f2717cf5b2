/*
 * Checks the copy, save-picture and print commands against the recording toolkit. The tests cover
 * their captions and shortcuts in each language, and that each command reaches the drawing window
 * "rixo" and nothing else. Printouts are built from the projector feature's read-out lines plus
 * the tables that the features return from printed(). Tabled returns a table only while its flag
 * is set, so the tests can show tables being gathered or left out.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "featured.h"
#include "pictures/feature.h"
#include "projector/feature.h"

namespace {

using testing_support::Featured;

// A feature with a table for the printed page while it shows it.
struct Tabled final : app::Feature {
    explicit Tabled(app::Features& features) : app::Feature(features) {}
    // Empty unless shown, so a printout taken while the flag is off must carry no table.
    std::vector<platform::Table> printed() const override {
        if (!shown) return {};
        return {{"", {"r", "t"}, {{"s (⊥)", {"0,2404", "0,7596"}}}}};
    }
    bool shown = false;
};

struct Lesson : Featured {
    // The "," given here shows up as the decimal mark in the printed lines, as in "n2/n1 = 0,67".
    Lesson() : Featured(1024, 768, ",") {
        // add returns a reference to the feature it holds. The pointers let the tests compare
        // printouts with the projector's lines and switch Tabled on.
        projector = &features.add<projector::Feature>();
        tabled = &features.add<Tabled>();
        features.add<pictures::Feature>();
        start();
    }
    platform::RecordingDrawingWindow& window() { return toolkit.drawingwindow("rixo"); }
    projector::Feature* projector = nullptr;
    Tabled* tabled = nullptr;
};

TEST(PicturesFeature, TheCommandsInEachLanguage) {
    Lesson run;
    struct Case {
        const char* name;
        const char* greek;
        const char* english;
        const char* keys;
    };
    const Case cases[] = {{"antigrafi", "ΑΝΤΙΓΡΑΦΗ", "COPY", "Ctrl+C"},
                          {"apothikefsi", "ΑΠΟΘΗΚΕΥΣΗ ΕΙΚΟΝΑΣ…", "SAVE PICTURE…", "Ctrl+S"},
                          {"ektyposi", "ΕΚΤΥΠΩΣΗ…", "PRINT…", "Ctrl+P"}};
    std::map<std::string, std::string> english;
    for (const Case& c : cases) {
        const platform::Command& command = run.toolkit.commandof(c.name);
        EXPECT_EQ(command.caption, c.greek);
        EXPECT_EQ(command.keys, c.keys);
        EXPECT_FALSE(command.checkable) << c.name;
        EXPECT_FALSE(command.fullscreenkeys) << c.name;
        english[c.greek] = c.english;
    }
    run.speak(english);
    for (const Case& c : cases) EXPECT_EQ(run.toolkit.commandof(c.name).caption, c.english);
}

// Each command moves only its own counter: the copy count is still 1 after printing.
TEST(PicturesFeature, EachCommandReachesTheDrawingWindow) {
    Lesson run;
    run.toolkit.command("antigrafi");
    EXPECT_EQ(run.window().copied(), 1);
    EXPECT_EQ(run.window().saved(), 0);
    run.toolkit.command("apothikefsi");
    EXPECT_EQ(run.window().saved(), 1);
    EXPECT_TRUE(run.window().printed().empty());
    run.toolkit.command("ektyposi");
    EXPECT_EQ(run.window().copied(), 1);
    EXPECT_EQ(run.window().printed().size(), 1U);
}

// The read-outs of the picture printed, and the tables the features show.
TEST(PicturesFeature, ThePrintoutCarriesTheReadoutsAndTables) {
    Lesson run;
    // A ratio of 0.67 is below 1, so the read-outs include a critical angle, which makes five
    // lines. At 1.33 there are only four.
    run.ratio(67);
    run.toolkit.command("ektyposi");
    ASSERT_EQ(run.window().printed().size(), 1U);
    const platform::Printout& first = run.window().printed().back();
    EXPECT_EQ(first.lines, run.projector->lines());
    EXPECT_EQ(first.lines.size(), 5U);  // with the critical angle
    EXPECT_EQ(first.lines[1], "n2/n1 = 0,67");
    EXPECT_TRUE(first.tables.empty());

    run.tabled->shown = true;
    run.ratio(133);
    // Only the angle line's template is translated; %1 is filled in as 30 in the next printout.
    run.speak({{"ΓΩΝΙΑ ΠΡΟΣΠΤΩΣΗΣ %1°", "ANGLE OF INCIDENCE %1°"}});
    run.toolkit.command("ektyposi");
    const platform::Printout& second = run.window().printed().back();
    ASSERT_EQ(second.lines.size(), 4U);
    EXPECT_EQ(second.lines[0], "ANGLE OF INCIDENCE 30°");
    EXPECT_EQ(second.lines[1], "n2/n1 = 1,33");
    // With Tabled shown, the printout carries exactly the tables it returns.
    EXPECT_EQ(second.tables, run.tabled->printed());
}

}  // namespace
