/*
 * Checks that web::Picture turns the program's drawing into the same pixels as the desktop's Qt
 * canvas. run starts the program against a RecordingToolkit and replays every recorded operation
 * onto each surface it is given, then applies a case's actions. desktop, page and draw prepare the
 * two surfaces with the same paper colour and band fill, and both keep the band's top on the
 * "Shape1" shape. differences counts the pixels that disagree over the rows and columns of the
 * desktop image. Further tests check that resizing redraws at the new scale and that takechanged
 * reports the area that was drawn.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/program.h"
#include "platform/qt/qtcanvas.h"
#include "platform/recording.h"
#include "platform/web/picture.h"
#include "qtapplication.h"

namespace {

// Both surfaces must get exactly these colours for the background and the band, or every pixel of
// those areas would differ.
constexpr platform::Colour paper = platform::rgb(255, 255, 200);
constexpr platform::Colour lowermedium = platform::rgb(255, 224, 192);

using Actions = std::function<void(platform::RecordingToolkit&)>;

// The program on a screen of screenwidth x screenheight pixels, its drawing
// sent to every surface given, after the actions.
void run(int screenwidth, int screenheight, const std::vector<platform::Surface*>& surfaces,
         const Actions& actions) {
    // Each operation is replayed into every surface in turn as it is recorded, so all the surfaces
    // receive the same drawing in the same order.
    platform::RecordingToolkit toolkit(screenwidth, screenheight, ".", [&](const platform::Op& op) {
        for (auto* surface : surfaces) platform::replay(*surface, op);
    });
    app::Program program(toolkit);
    // Main runs the start-up before the actions, because the actions drive timers, controls and
    // shapes that the start-up creates.
    program.Main();
    actions(toolkit);
}

// The picture as the desktop's canvas of that size holds it.
QImage desktop(int screenwidth, int screenheight, int width, int height, const Actions& actions) {
    platform::Canvas canvas;
    canvas.resize(width, height);
    canvas.setbackcolor(paper);
    // The band's rectangle is given in twips and is converted with the TwipScale passed beside it.
    auto& band = canvas.addband({.place = {-360, 0, 8655, 3255}, .fill = lowermedium},
                                platform::TwipScale(15));
    run(screenwidth, screenheight, {&canvas}, [&](platform::RecordingToolkit& toolkit) {
        // The band follows Shape1 after start-up, just as draw does for the page, so both surfaces
        // place the band at the same height.
        band.settop(toolkit.shape("Shape1").top());
        actions(toolkit);
    });
    // In RGB32 every pixel() is 0xffRRGGBB, which matches the opaque qRgb that at builds from the
    // page.
    return canvas.picture().convertToFormat(QImage::Format_RGB32);
}

web::Picture page(int width, int height) {
    web::Picture picture;
    picture.resize(width, height, 1);
    picture.setbackcolor(paper);
    picture.setbandfill(lowermedium);
    return picture;
}

void draw(web::Picture& picture, int screenwidth, int screenheight, const Actions& actions) {
    run(screenwidth, screenheight, {&picture}, [&](platform::RecordingToolkit& toolkit) {
        picture.setbandtop(toolkit.shape("Shape1").top());
        actions(toolkit);
    });
}

// Pixels are four bytes each, stored row by row; the first three are read as red, green and blue,
// and the fourth is ignored. For example, x 2, y 1 at width 600 starts at byte 4 * (600 + 2) =
// 2408; the product is formed in size_t so that large pictures cannot overflow int.
QRgb at(const web::Picture& picture, int x, int y) {
    const std::uint8_t* p =
        picture.pixels() + 4 * (static_cast<std::size_t>(y) * picture.width() + x);
    return qRgb(p[0], p[1], p[2]);
}

// Pixels of the desktop's picture the page's differs at, within its rows.
int differences(const QImage& expected, const web::Picture& picture) {
    // Only the expected image's size is walked, so the picture must be at least that large.
    int count = 0;
    for (int y = 0; y < expected.height(); ++y) {
        for (int x = 0; x < expected.width(); ++x) {
            if (expected.pixel(x, y) != at(picture, x, y)) ++count;
        }
    }
    return count;
}

struct Case {
    std::string name;
    Actions actions;
};

// Each case sets the named controls and then ticks the timer, so the animation has advanced a
// known number of steps before the pictures are compared.
const std::vector<Case> cases = {
    {"animation",
     [](auto& t) {
         for (int i = 0; i < 40; ++i) t.timer("Timer1").tick();
     }},
    {"reflected",
     [](auto& t) {
         t.checkbox("reflected").setchecked(true);
         t.scrollbar("prosptosi").setvalue(60);
         for (int i = 0; i < 60; ++i) t.timer("Timer1").tick();
     }},
    {"diagram", [](auto& t) { t.click("aktina"); }},
    {"total reflection",
     [](auto& t) {
         t.click("aktina");
         t.scrollbar("n1overn2").setvalue(60);
         t.scrollbar("prosptosi").setvalue(50);
     }},
    {"grazing",
     [](auto& t) {
         t.scrollbar("prosptosi").setvalue(90);
         for (int i = 0; i < 30; ++i) t.timer("Timer1").tick();
     }},
};

// The desktop's canvas of the same size, of the world's shape and of others.
TEST(Picture, SamePixelsAsTheDesktopCanvas) {
    // Includes sizes in other proportions, such as 333x517, as well as the 2:1 ones.
    const std::vector<std::pair<int, int>> sizes = {{600, 300}, {600, 420}, {900, 300}, {333, 517}};
    for (const auto& [width, height] : sizes) {
        for (const Case& c : cases) {
            const QImage expected = desktop(1000, 500, width, height, c.actions);
            web::Picture picture = page(width, height);
            draw(picture, 1000, 500, c.actions);
            EXPECT_EQ(differences(expected, picture), 0) << c.name << " " << width << "x" << height;
        }
    }
}

// At a new size the lines come back at the new scale, as if drawn there.
TEST(Picture, ResizeDrawsTheLinesAgain) {
    for (const Case& c : cases) {
        web::Picture drawnsmall = page(300, 150);
        draw(drawnsmall, 1000, 500, c.actions);
        // The picture is enlarged after drawing and must then match, byte for byte over 600 * 300
        // * 4 bytes, a picture that was drawn at 600x300 from the start.
        drawnsmall.resize(600, 300, 1);
        web::Picture drawnthere = page(600, 300);
        draw(drawnthere, 1000, 500, c.actions);
        EXPECT_EQ(
            std::vector<std::uint8_t>(drawnsmall.pixels(), drawnsmall.pixels() + 600 * 300 * 4),
            std::vector<std::uint8_t>(drawnthere.pixels(), drawnthere.pixels() + 600 * 300 * 4))
            << c.name;
    }
}

TEST(Picture, ChangedAreaCoversWhatWasDrawn) {
    web::Picture picture = page(200, 100);
    // Maps x from 0 to 200 and y from 100 down to 0 over 200x100 pixels, so y 90 lands on pixel
    // row 100 - 90 = 10.
    picture.Scale(0, 100, 200, 0);
    picture.setbandtop(50);
    // The first call reports the whole freshly filled picture, whose right edge is its width; the
    // second shows that takechanged empties the area.
    EXPECT_EQ(picture.takechanged().right, 200);  // the fresh background
    EXPECT_TRUE(picture.takechanged().empty());
    // Columns 20 through 60 are drawn on row 10; right and bottom are one past the last pixel,
    // giving 61 and 11.
    picture.Line(20, 90, 60, 90, platform::rgb(255, 0, 0));
    const web::Area area = picture.takechanged();
    EXPECT_EQ(area.left, 20);
    EXPECT_EQ(area.right, 61);  // the end pixel is drawn
    EXPECT_EQ(area.top, 10);
    EXPECT_EQ(area.bottom, 11);
    // A line far outside the picture draws nothing, so the changed area stays empty.
    picture.Line(1e30F, 1e30F, 2e30F, 2e30F, platform::rgb(255, 0, 0));
    EXPECT_TRUE(picture.takechanged().empty());
}

}  // namespace
