#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "angles/feature.h"
#include "featured.h"
#include "media/feature.h"
#include "pace/feature.h"

namespace {

using testing_support::Featured;

struct Lesson : Featured {
    Lesson() : Featured(1024, 768, ",") {
        features.add<media::Feature>();
        start();
    }
    platform::RecordingList& list() { return toolkit.list("ylika"); }
    void swap() { toolkit.button("antistrofi").click(); }
};

// Upper over lower, in the order offered, with n2/n1 in hundredths.
struct Pair {
    const char* text;
    int ratio;
};
const Pair pairs[] = {
    {"αέρας → νερό (1,33)", 133}, {"αέρας → γυαλί (1,50)", 150},   {"αέρας → διαμάντι (2,42)", 242},
    {"νερό → γυαλί (1,13)", 113}, {"γυαλί → νερό (0,89)", 89},     {"νερό → αέρας (0,75)", 75},
    {"γυαλί → αέρας (0,67)", 67}, {"διαμάντι → γυαλί (0,62)", 62},
};

TEST(MediaFeature, TheControlsInEachLanguage) {
    Lesson run;
    EXPECT_EQ(run.caption("ylikacaption"), "ΥΛΙΚΑ");
    std::vector<std::string> items{""};
    for (const Pair& pair : pairs) items.push_back(pair.text);
    EXPECT_EQ(run.list().items(), items);
    EXPECT_EQ(run.caption("deiktes"),
              "Δείκτες διάθλασης: αέρας 1,00 · νερό 1,33 · γυαλί 1,50 · διαμάντι 2,42");
    EXPECT_EQ(run.toolkit.button("antistrofi").caption(), "ΑΝΤΙΣΤΡΟΦΗ ΜΕΣΩΝ");
    const platform::Identity greek[] = {
        {"ylikacaption", "Υλικά", "Λεζάντα της λίστας των υλικών"},
        {"ylika", "Υλικά, πάνω → κάτω",
         "Ζεύγη συνηθισμένων υλικών· η επιλογή ρυθμίζει το λόγο n2/n1"},
        {"deiktes", "Δείκτες διάθλασης", "Οι δείκτες διάθλασης των υλικών της λίστας"},
        {"antistrofi", "Αντιστροφή μέσων",
         "Ανταλλάσσει το πάνω και το κάτω μέσο: ο λόγος n2/n1 γίνεται 1/(n2/n1)"},
    };
    for (const platform::Identity& said : greek) {
        const platform::Identity told = run.toolkit.identity(said.name);
        EXPECT_EQ(told.accessiblename, said.accessiblename) << said.name;
        EXPECT_EQ(told.description, said.description) << said.name;
    }

    run.list().choose(2);
    run.speak({{"ΥΛΙΚΑ", "MEDIA"},
               {"Δείκτες διάθλασης: ", "Refractive indices: "},
               {"ΑΝΤΙΣΤΡΟΦΗ ΜΕΣΩΝ", "SWAP MEDIA"},
               {"Υλικά, πάνω → κάτω", "Media, upper → lower"},
               {"αέρας", "air"},
               {"νερό", "water"},
               {"γυαλί", "glass"},
               {"διαμάντι", "diamond"}});
    EXPECT_EQ(run.caption("ylikacaption"), "MEDIA");
    ASSERT_EQ(run.list().items().size(), std::size(pairs) + 1);
    EXPECT_EQ(run.list().items()[1], "air → water (1,33)");
    EXPECT_EQ(run.list().items()[8], "diamond → glass (0,62)");
    // The pair chosen stays chosen.
    EXPECT_EQ(run.list().current(), 2);
    EXPECT_EQ(run.caption("deiktes"),
              "Refractive indices: air 1,00 · water 1,33 · glass 1,50 · diamond 2,42");
    EXPECT_EQ(run.toolkit.button("antistrofi").caption(), "SWAP MEDIA");
    EXPECT_EQ(run.toolkit.identity("ylika").accessiblename, "Media, upper → lower");
}

TEST(MediaFeature, ChoosingAPairSetsItsRatio) {
    Lesson run;
    for (int index = 1; index <= static_cast<int>(std::size(pairs)); ++index) {
        const Pair& pair = pairs[index - 1];
        run.list().choose(index);
        EXPECT_EQ(run.program.ratio(), pair.ratio) << pair.text;
        EXPECT_EQ(run.list().current(), index) << pair.text;
        // With the media's own indices, not the bar's rounded value.
        const optics::MediaPair& media = optics::mediapairs()[index - 1];
        EXPECT_DOUBLE_EQ(run.program.simulation().speed2, media.upper.index / media.lower.index)
            << pair.text;
    }
    // The empty item sets nothing, and the list shows the media again.
    run.list().choose(0);
    EXPECT_EQ(run.program.ratio(), 62);
    EXPECT_EQ(run.list().current(), 8);
}

// The list names the media the program computes with: those chosen, or a
// pair whose ratio the bar's value is exactly.
TEST(MediaFeature, TheListShowsTheMediaTheProgramComputesWith) {
    Lesson run;
    // Start-up's 1,50 is air over glass.
    EXPECT_EQ(run.list().current(), 2);
    run.ratio(133);
    EXPECT_EQ(run.list().current(), 1);
    run.ratio(120);
    EXPECT_EQ(run.list().current(), 0);
    // 0,67 is not glass over air, whose ratio is 0,666...
    run.program.setratio(67);
    EXPECT_EQ(run.list().current(), 0);
    run.program.setmedia(optics::glass, optics::air);
    EXPECT_EQ(run.list().current(), 7);
    EXPECT_EQ(run.program.ratio(), 67);
    run.ratio(68);
    run.ratio(67);
    EXPECT_EQ(run.list().current(), 0);
}

TEST(MediaFeature, TheSwapTurnsTheMediaRound) {
    Lesson run;
    run.ratio(133);
    run.swap();
    EXPECT_EQ(run.program.ratio(), 75);  // water over air, exactly
    EXPECT_EQ(run.program.media(), (optics::MediaPair{optics::water, optics::air}));
    EXPECT_EQ(run.list().current(), 6);
    run.swap();
    EXPECT_EQ(run.program.ratio(), 133);
    EXPECT_EQ(run.list().current(), 1);
    // Any other ratio becomes its reciprocal, and a swap straight back returns it.
    run.ratio(120);
    run.swap();
    EXPECT_EQ(run.program.ratio(), static_cast<int>(std::lround(100 / 1.20)));
    run.swap();
    EXPECT_EQ(run.program.ratio(), 120);
    // Once the bar has moved, the next swap starts afresh even where the bar
    // came back: 1,21 turns to 0,83, whose own swap is 1,20.
    run.ratio(121);
    run.swap();
    EXPECT_EQ(run.program.ratio(), 83);
    run.ratio(84);
    run.ratio(83);
    run.swap();
    EXPECT_EQ(run.program.ratio(), static_cast<int>(std::lround(100 / 0.83)));
}

// The lesson tools stack in the controls window as the desktop placed them,
// each from the lowest control above it.
TEST(MediaFeature, TheToolsStackAsTheDesktopPlacedThem) {
    Featured run;
    run.features.add<angles::Feature>();
    run.features.add<pace::Feature>();
    run.features.add<media::Feature>();
    run.start();
    struct Place {
        const char* name;
        platform::Twips place;
    };
    const float top = 3600 + 855 + 240;  // below Label4, the program's lowest
    const Place places[] = {
        {"kathetos", {840, top, 3255, 255}},
        {"taxytitacaption", {720, top + 495, 2415, 255}},
        {"taxytita", {720, top + 750, 1695, 375}},
        {"ylikacaption", {720, top + 1365, 2415, 255}},
        {"ylika", {720, top + 1620, 3015, 375}},
        {"deiktes", {720, top + 2055, 3255, 435}},
        {"antistrofi", {720, top + 2670, 2415, 375}},
    };
    for (const Place& p : places) {
        const platform::Twips at = run.toolkit.placeof(p.name);
        EXPECT_EQ(at.left, p.place.left) << p.name;
        EXPECT_EQ(at.top, p.place.top) << p.name;
        EXPECT_EQ(at.width, p.place.width) << p.name;
        EXPECT_EQ(at.height, p.place.height) << p.name;
    }
}

}  // namespace
