/*
 * Tests the text that says in words what the picture shows. It is checked first as a plain
 * function of a Drawn value and a decimal mark, then through a translation callback, then as a
 * feature inside the whole program. There the drawing window's description follows switches to the
 * diagram, snaps to the critical angle, animation ticks and a change of language. The function
 * cases repeat the classroom ones, but the pieces are looked up under the description context.
 */
#include <gtest/gtest.h>

#include <string>

#include "description/feature.h"
#include "description/text.h"
#include "featured.h"
#include "optics/formulas.h"

namespace {

using app::Drawn;
using testing_support::Featured;

TEST(DescriptionText, SaysWhatThePictureShows) {
    const double pi = optics::pivalue();
    struct Case {
        Drawn drawn;
        const char* text;
    };
    const Case cases[] = {
        {{.diagram = true,
          .thetai = 30 * pi / 180,
          .thetat = 0.3398369,
          .refracted = true,
          .reflected = true,
          .incidentrays = 10,
          .refractedrays = 8,
          .reflectedrays = 2},
         "Διάγραμμα ακτίνων: 10 προσπίπτουσες ακτίνες, 8 διαθλώμενες, 2 ανακλώμενες. Γωνία "
         "πρόσπτωσης 30,0°, γωνία διάθλασης 19,5°."},
        {{.diagram = true,
          .thetai = 0.73423,
          .thetat = pi / 2,
          .reflected = true,
          .incidentrays = 10,
          .reflectedrays = 10},
         "Διάγραμμα ακτίνων: 10 προσπίπτουσες ακτίνες, 0 διαθλώμενες, 10 ανακλώμενες. Γωνία "
         "πρόσπτωσης 42,1°."},
        {{.thetai = 41 * pi / 180, .thetat = 1.3665, .refracted = true},
         "Κίνηση κυμάτων: προσπίπτον κύμα με γωνία πρόσπτωσης 41,0°, διαθλώμενο κύμα με γωνία "
         "διάθλασης 78,3°."},
        {{.thetai = 89 * pi / 180, .thetat = 1.2, .reflected = true},
         "Κίνηση κυμάτων: προσπίπτον κύμα με γωνία πρόσπτωσης 89,0°, χωρίς διαθλώμενο κύμα, "
         "ανακλώμενο κύμα."},
    };
    // Diagrams list the three ray counts and leave out the refraction angle when refracted is
    // false; animations instead say there is no refracted wave.
    for (const Case& c : cases) EXPECT_EQ(description::text(c.drawn, ","), c.text);
}

TEST(DescriptionText, FillsItsNumbersIntoTheTranslatedWords) {
    // Each translated piece marked, so that what went through the translation shows.
    const language::Translate marked = [](const char* context, const char* source) {
        // Pieces are looked up under the description context here, not classroom.
        EXPECT_STREQ(context, "description");
        return "<" + std::string(source) + ">";
    };
    const Drawn animation{.thetai = 0.5, .thetat = 0.3, .refracted = true, .reflected = true};
    EXPECT_EQ(description::text(animation, ".", marked),
              "<Κίνηση κυμάτων: προσπίπτον κύμα με γωνία πρόσπτωσης 28.6°>"
              "<, διαθλώμενο κύμα με γωνία διάθλασης 17.2°><, ανακλώμενο κύμα>.");
    const Drawn diagram{.diagram = true, .thetai = 0.5, .incidentrays = 10, .reflectedrays = 10};
    EXPECT_EQ(description::text(diagram, ".", marked),
              "<Διάγραμμα ακτίνων: 10 προσπίπτουσες ακτίνες, 0 διαθλώμενες, 10 ανακλώμενες. "
              "Γωνία πρόσπτωσης 28.6°>.");
}

struct Lesson : Featured {
    // A 1024×768 screen with a comma mark; the feature is added before start(), as Featured
    // expects of every feature.
    Lesson() : Featured(1024, 768, ",") {
        features.add<description::Feature>();
        start();
    }
    // Reads the description the drawing window rixo carries now, so it reflects the latest redraw.
    std::string description() { return toolkit.drawingwindow("rixo").description(); }
};

TEST(DescriptionFeature, FollowsWhatIsDrawn) {
    Lesson run;
    EXPECT_EQ(run.toolkit.identity("canvas").accessiblename, "Εικόνα των κυμάτων");
    // Start-up is the animation at 30° with n = 1.5, refracted at 19.5°.
    EXPECT_EQ(run.description(),
              "Κίνηση κυμάτων: προσπίπτον κύμα με γωνία πρόσπτωσης 30,0°, διαθλώμενο κύμα με "
              "γωνία διάθλασης 19,5°.");
    run.menu("aktina");
    EXPECT_EQ(run.description(),
              "Διάγραμμα ακτίνων: 10 προσπίπτουσες ακτίνες, 8 διαθλώμενες, 2 ανακλώμενες. Γωνία "
              "πρόσπτωσης 30,0°, γωνία διάθλασης 19,5°.");
    // Past the critical angle the diagram snaps to it.
    run.ratio(67);
    run.angle(60);
    EXPECT_EQ(run.description(),
              "Διάγραμμα ακτίνων: 10 προσπίπτουσες ακτίνες, 0 διαθλώμενες, 10 ανακλώμενες. Γωνία "
              "πρόσπτωσης 42,1°.");
    // The reflected wave is ticked and the timer started; one tick puts the animation at 41°,
    // backed off from the critical angle, where refraction is 78.3°.
    run.showreflected(true);
    run.menu("TIMERSTART");
    run.tick();
    EXPECT_EQ(run.description(),
              "Κίνηση κυμάτων: προσπίπτον κύμα με γωνία πρόσπτωσης 41,0°, διαθλώμενο κύμα με "
              "γωνία διάθλασης 78,3°, ανακλώμενο κύμα.");
}

TEST(DescriptionFeature, InTheLanguageChosen) {
    Lesson run;
    run.menu("aktina");
    // Only the canvas name and two patterns are given. The %1..%4 places survive translation and
    // the comma mark stays, since it comes from the harness, not from the words.
    run.speak({{"Εικόνα των κυμάτων", "Picture of the waves"},
               {"Διάγραμμα ακτίνων: %1 προσπίπτουσες ακτίνες, %2 διαθλώμενες, %3 ανακλώμενες. "
                "Γωνία πρόσπτωσης %4",
                "Ray diagram: %1 incident rays, %2 refracted, %3 reflected. Angle of incidence %4"},
               {", γωνία διάθλασης %1", ", angle of refraction %1"}});
    EXPECT_EQ(run.toolkit.identity("canvas").accessiblename, "Picture of the waves");
    EXPECT_EQ(run.description(),
              "Ray diagram: 10 incident rays, 8 refracted, 2 reflected. Angle of incidence 30,0°, "
              "angle of refraction 19,5°.");
}

}  // namespace
