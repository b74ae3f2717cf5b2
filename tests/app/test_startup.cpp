/*
 * Starts the program in a harness and checks, before any tick, the state it computes, the captions
 * and read-outs it shows, where its two windows sit on screens of three sizes, the decimal mark it
 * follows and the controls window's tab order. Each test builds its own Harness and calls start()
 * before reading anything.
 */
#include <gtest/gtest.h>

#include "harness.h"

namespace {

using testing_support::Harness;

TEST(StartUp, StateAndReadOuts) {
    Harness h;
    h.start();
    const auto& s = h.state();
    EXPECT_EQ(s.tick, 0);
    EXPECT_EQ(s.frontcount, 100);
    EXPECT_EQ(s.timestep, 10);
    EXPECT_EQ(s.speed1, 1);
    // Compared exactly: the value is two thirds rounded to float precision, so a double two thirds
    // would fail.
    EXPECT_EQ(s.speed2, 0.6666666865348816);
    EXPECT_EQ(s.incidencedeg, 30);
    EXPECT_EQ(s.wavelength1, 100);
    // asin(sin 30° × speed2 / speed1) = asin(1/3), about 19.4712 degrees.
    EXPECT_NEAR(s.thetat * 180 / s.pi, 19.4712, 5e-5);
    EXPECT_NEAR(s.vspacing1, 115.4700538, 1e-7);
    EXPECT_EQ(s.worldwidth, 857.1428833F);
    EXPECT_EQ(s.worldheight, 642.8571167F);

    EXPECT_EQ(h.text1(), "Incidence Angle = 30");
    EXPECT_EQ(h.caption("Label1"), "Reflected % = 24.04");
    EXPECT_EQ(h.caption("Label2"), "Refracted % = 75.96");
    EXPECT_EQ(h.caption("Label4"), "n2 ΤΟΥ ΚΑΤΩ ΠΡΟΣ n1 ΤΟΥ ΠΑΝΩ: n2/n1 = 1.50");
    EXPECT_EQ(h.caption("Label3"), "ΔΕΙΞΕ ΑΝΑΚΛΩΜΕΝΟ ΚΥΜΑ");
    // The scroll bar's 150 is the ratio 1.50 read out in Label4; Label5 is shown only below a
    // ratio of 1.
    EXPECT_FALSE(h.visible("Label5"));
    EXPECT_EQ(h.toolkit.checkbox("reflected").value(), 0);
    EXPECT_EQ(h.toolkit.scrollbar("n1overn2").value(), 150);
    EXPECT_TRUE(h.animating());
    // Nothing is drawn before the first tick; the world scale is set.
    EXPECT_EQ(h.count(platform::Op::Kind::line), 0);
    // The start-up leaves one op, the world's scale, whose y1 and x2 hold the world's height and
    // width.
    ASSERT_EQ(h.ops.size(), 1U);
    EXPECT_EQ(h.ops[0].kind, platform::Op::Kind::scale);
    EXPECT_EQ(h.ops[0].y1, s.worldheight);
    EXPECT_EQ(h.ops[0].x2, s.worldwidth);
    EXPECT_EQ(h.toolkit.shape("Shape1").top(), s.worldheight / 2);
}

TEST(StartUp, GreekCaptionsLetterForLetter) {
    Harness h;
    h.start();
    // Every letter of these captions is Greek: a Latin look-alike would be a fault.
    EXPECT_EQ(h.toolkit.drawingwindow("rixo").caption(),
              "\u03A3\u03A5\u039C\u03A0\u0395\u03A1\u0399\u03A6\u039F\u03A1\u0391 "
              "\u03A4\u03A9\u039D \u039A\u03A5\u039C\u0391\u03A4\u03A9\u039D");
    EXPECT_EQ(h.toolkit.formwindow("rixotext").caption(),
              "\u0391\u039D\u0391\u039A\u039B\u0391\u03A3\u0397 \u039A\u0391\u0399 "
              "\u0394\u0399\u0391\u0398\u039B\u0391\u03A3\u0397");
    EXPECT_EQ(h.caption("Label4"),
              "n2 \u03A4\u039F\u03A5 \u039A\u0391\u03A4\u03A9 \u03A0\u03A1\u039F\u03A3 n1 "
              "\u03A4\u039F\u03A5 \u03A0\u0391\u039D\u03A9: n2/n1 = 1.50");
}

TEST(StartUp, WindowsShareTheScreen) {
    struct Case {
        int w, h;
    };
    // Worked for 1024x768 at 15 a pixel: the drawing window is 7680 by 5760 at the corner, and the
    // controls window starts beside it at 7680, 7680 wide and the screen's full 11520 high.
    for (const auto& c : {Case{1024, 768}, Case{1280, 1024}, Case{1920, 1080}}) {
        Harness h(c.w, c.h);
        h.start();
        const auto rixo = h.toolkit.drawingwindow("rixo").place();
        const auto rixotext = h.toolkit.formwindow("rixotext").place();
        EXPECT_EQ(rixo.left, 0);
        EXPECT_EQ(rixo.top, 0);
        EXPECT_EQ(rixo.width, c.w * 15 / 2);
        EXPECT_EQ(rixo.height, c.h * 15 / 2);
        EXPECT_EQ(rixotext.left, rixo.width);
        EXPECT_EQ(rixotext.top, 0);
        EXPECT_EQ(rixotext.width, c.w * 15 / 2);
        EXPECT_EQ(rixotext.height, c.h * 15);
        EXPECT_TRUE(h.toolkit.drawingwindow("rixo").visible());
        EXPECT_TRUE(h.toolkit.formwindow("rixotext").visible());
        EXPECT_EQ(h.toolkit.drawingwindow("rixo").backcolor(), platform::rgb(255, 255, 200));
        // The second front starts at the world's top, whatever the screen.
        EXPECT_EQ(h.program.wavefronts().frontstarty[1], h.state().worldheight);
    }
}

TEST(StartUp, ReadOutsUseTheUsersDecimalMark) {
    Harness h(1024, 768, ",");
    h.start();
    EXPECT_EQ(h.caption("Label1"), "Reflected % = 24,04");
    EXPECT_EQ(h.caption("Label4"), "n2 ΤΟΥ ΚΑΤΩ ΠΡΟΣ n1 ΤΟΥ ΠΑΝΩ: n2/n1 = 1,50");
    // The ray diagram's read-out, with its own wording, keeps the comma too.
    h.menu("aktina");
    EXPECT_EQ(h.caption("Label2"), "Refracted= 75,96");
}

TEST(StartUp, TabOrder) {
    Harness h;
    h.start();
    // Only the four controls that take the keyboard, in the order Tab visits them.
    EXPECT_EQ(h.toolkit.formwindow("rixotext").tabs(),
              (std::vector<std::string>{"reflected", "Text1", "prosptosi", "n1overn2"}));
}

}  // namespace
