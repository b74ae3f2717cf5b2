/*
 * Checks the pace levels and the pace feature. paceinterval maps a bar level to a timer interval,
 * 1000·(own/1000)^(level/fastestlevel) rounded, running from one step a second at the slowest
 * level to the timer's own pace at the fastest. The feature tests cover the caption and bar that
 * the feature adds: their texts, accessible names, translations and place. They also check that
 * every bar value reaches both the program's pace and Timer1's interval.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <iterator>

#include "featured.h"
#include "pace/feature.h"
#include "pace/levels.h"

namespace {

using testing_support::Featured;

// Levels outside the range clamp: -5 gives the slowest 1000 ms, and one past the fastest gives the
// timer's own 16 ms. Half the fastest gives 1000·0.016^0.5 ≈ 126.5, which rounds to 126.
TEST(PaceLevels, FromAStepASecondToTheTimersOwnPace) {
    struct Case {
        int level;
        int ms;
    };
    const Case cases[] = {{pace::slowestlevel, 1000},
                          {pace::fastestlevel / 2, 126},
                          {pace::fastestlevel, 16},
                          {-5, 1000},
                          {pace::fastestlevel + 1, 16}};
    for (const Case& c : cases) EXPECT_EQ(pace::paceinterval(c.level, 16), c.ms) << c.level;
    // Each step up the bar must be strictly faster than the one below it.
    for (int level = pace::slowestlevel; level < pace::fastestlevel; ++level) {
        EXPECT_GT(pace::paceinterval(level, 16), pace::paceinterval(level + 1, 16));
    }
}

// Rounded to the nearest millisecond at every level, not cut down.
TEST(PaceLevels, EveryLevelRoundsToTheNearestMillisecond) {
    // Level 1 is 1000·0.016^(1/12) ≈ 708.5, which rounds to 709, where cutting down would give
    // 708.
    const int expected[] = {1000, 709, 502, 356, 252, 179, 126, 90, 63, 45, 32, 23, 16};
    // The table is indexed by level itself, so this relies on slowestlevel being 0.
    ASSERT_EQ(std::size(expected), std::size_t{pace::fastestlevel - pace::slowestlevel + 1});
    for (int level = pace::slowestlevel; level <= pace::fastestlevel; ++level) {
        EXPECT_EQ(pace::paceinterval(level, 16), expected[level]) << level;
    }
}

// Adds only the pace feature and starts straight away, so the bar is already set up when each test
// begins.
struct Lesson : Featured {
    Lesson() {
        features.add<pace::Feature>();
        start();
    }
};

TEST(PaceFeature, TheCaptionAndTheBarInEachLanguage) {
    Lesson run;
    EXPECT_EQ(run.caption("taxytitacaption"), "ΤΑΧΥΤΗΤΑ");
    EXPECT_EQ(run.toolkit.identity("taxytitacaption").accessiblename, "Ταχύτητα");
    EXPECT_EQ(run.toolkit.identity("taxytitacaption").description,
              "Λεζάντα της μπάρας της ταχύτητας");
    EXPECT_EQ(run.toolkit.identity("taxytita").accessiblename, "Ταχύτητα της κίνησης");
    EXPECT_EQ(run.toolkit.identity("taxytita").description,
              "Ρυθμίζει πόσο συχνά προχωρά η κίνηση, από ένα βήμα το δευτερόλεπτο έως την "
              "κανονική ταχύτητα");
    // The caption below the program's own controls, the bar below it.
    const platform::Twips caption = run.toolkit.placeof("taxytitacaption");
    const platform::Twips bar = run.toolkit.placeof("taxytita");
    EXPECT_EQ(caption.top, 3600 + 855 + 240);
    EXPECT_EQ(bar.top, caption.top + 255);
    EXPECT_EQ(bar.left, 720);
    EXPECT_EQ(bar.width, 1695);
    EXPECT_EQ(bar.height, 375);

    run.speak({{"ΤΑΧΥΤΗΤΑ", "PACE"},
               {"Ταχύτητα της κίνησης", "Pace of the animation"},
               {"Λεζάντα της μπάρας της ταχύτητας", "Caption of the pace bar"}});
    EXPECT_EQ(run.caption("taxytitacaption"), "PACE");
    EXPECT_EQ(run.toolkit.identity("taxytitacaption").description, "Caption of the pace bar");
    EXPECT_EQ(run.toolkit.identity("taxytita").accessiblename, "Pace of the animation");
}

TEST(PaceFeature, EachLevelSetsTheTimersPace) {
    Lesson run;
    // The program's pace before the bar moves, with the bar at the top level. This is what the
    // fastest level must give back.
    const int own = run.program.pace();
    platform::RecordingScrollBar& bar = run.toolkit.scrollbar("taxytita");
    EXPECT_EQ(bar.value(), pace::fastestlevel);
    for (int level = pace::slowestlevel; level <= pace::fastestlevel; ++level) {
        bar.setvalue(level);
        const double share = static_cast<double>(level) / pace::fastestlevel;
        // The same curve paceinterval uses, computed here independently from the program's own
        // pace rather than a fixed 16.
        const auto expected = std::lround(1000 * std::pow(own / 1000.0, share));
        EXPECT_EQ(run.program.pace(), expected) << level;
        EXPECT_EQ(run.toolkit.timer("Timer1").interval(), expected) << level;
    }
    // The top level is the timer's own pace again.
    EXPECT_EQ(run.program.pace(), own);
    // After the loop the bar sits at the top, so level 0 is set again to see the slowest pace,
    // 1000 ms, come back.
    bar.setvalue(0);
    EXPECT_EQ(run.program.pace(), 1000);
}

}  // namespace
