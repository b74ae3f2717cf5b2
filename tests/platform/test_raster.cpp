/*
 * Tests platform::walkline, which calls back once for each pixel that a line of a given thickness
 * covers in a width-by-height target, and platform::linebox, which gives the bounding box of those
 * same pixels without walking the line. Grid marks the pixels it is called back with in a
 * row-major vector and prints them as rows, so shapes compare as plain strings. Fixed cases cover
 * clipping, points, thickness and input that cannot be walked, and a seeded random run checks
 * linebox against the box of the walked pixels.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "platform/raster.h"

namespace {

// A small target printed as rows of '.' and '#', for readable expectations.
struct Grid {
    // The size is computed in size_t so that width times height cannot overflow int.
    explicit Grid(int width, int height)
        : width(width), height(height), bits(static_cast<std::size_t>(width) * height, 0) {}

    void line(double x1, double y1, double x2, double y2, int thickness = 1) {
        platform::walkline(width, height, x1, y1, x2, y2, thickness, [&](int x, int y) {
            // Row-major index. It stays inside bits only while walkline reports pixels within
            // width and height.
            bits[(static_cast<std::size_t>(y) * width) + x] = 1;
        });
    }
    std::string rows() const {
        std::string out;
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                out += bits[(static_cast<std::size_t>(y) * width) + x] ? '#' : '.';
            }
            out += '\n';
        }
        return out;
    }

    int width;
    int height;
    std::vector<std::uint32_t> bits;
};

TEST(Raster, Shapes) {
    struct Case {
        const char* what;
        double x1, y1, x2, y2;
        int thickness;
        const char* rows;
    };
    // Pixel i covers [i, i+1). In "vertical", x 2.7 lands in column 2 and y 0 to 2.9 fills rows 0
    // to 2. In "two thick, centred", y 1.6 with thickness 2 fills rows 1 and 2, and the top row
    // stays empty.
    const Case cases[] = {
        {"horizontal", 0.2, 1.5, 4.9, 1.5, 1, ".....\n#####\n.....\n"},
        {"vertical, pixel (i, j) covers [i, i+1)", 2.7, 0, 2.7, 2.9, 1, "..#..\n..#..\n..#..\n"},
        {"diagonal", 0, 0, 3, 3, 1, "#....\n.#...\n..#..\n"},
        {"either direction the same", 3, 3, 0, 0, 1, "#....\n.#...\n..#..\n"},
        {"shallow", 0, 0.5, 5, 2.5, 1, "#....\n.###.\n....#\n"},
        {"a point", 1.5, 1.5, 1.5, 1.5, 1, ".....\n.#...\n.....\n"},
        {"two thick, centred", 0, 1.6, 5, 1.6, 2, ".....\n#####\n#####\n"},
        {"three thick", 0, 1.5, 5, 1.5, 3, "#####\n#####\n#####\n"},
        {"ends outside are cut", -100, 1.5, 100, 1.5, 1, ".....\n#####\n.....\n"},
        {"wholly outside", -10, -10, -1, -5, 1, ".....\n.....\n.....\n"},
    };
    // Each case gets a fresh 5-by-3 grid, so no marks carry over between cases.
    for (const auto& c : cases) {
        Grid grid(5, 3);
        grid.line(c.x1, c.y1, c.x2, c.y2, c.thickness);
        EXPECT_EQ(grid.rows(), c.rows) << c.what;
    }
}

TEST(Raster, RefusesWhatItCannotWalk) {
    constexpr double nan = std::numeric_limits<double>::quiet_NaN();
    constexpr double inf = std::numeric_limits<double>::infinity();
    Grid grid(5, 3);
    // NaN, infinite and huge ends must all plot nothing: the expectation below is an empty grid
    // after all three calls.
    grid.line(nan, 1, 4, 1);
    grid.line(0, 1, inf, 1);
    // Unclipped far ends would mean billions of steps: the caller clips first.
    grid.line(-1.6e17, 1, 4, 1);
    EXPECT_EQ(grid.rows(), ".....\n.....\n.....\n");
}

// The box a line's pixels are found in without walking it: every pixel
// plotted inside it, and exactly their box where the line lies within the
// target, for lines of every slope, length, thickness and direction.
TEST(Raster, TheLinesBoxHoldsItsPixels) {
    constexpr int columns = 40;
    constexpr int rows = 30;
    // A fixed seed makes every run walk the same 5000 lines. The next helper maps (seed >> 8) %
    // 100000 onto [low, high).
    unsigned seed = 12345;
    const auto next = [&](double low, double high) {
        seed = seed * 1103515245U + 12345U;
        return low + (high - low) * ((seed >> 8) % 100000) / 100000.0;
    };
    for (int i = 0; i < 5000; ++i) {
        // Even i uses margin -3, which keeps both ends at least 3 units inside the 40-by-30
        // target. Odd i lets ends reach 15 past each edge, so those lines get clipped.
        const bool within = i % 2 == 0;
        const double margin = within ? -3 : 15;
        const double x1 = next(-margin, columns + margin);
        const double y1 = next(-margin, rows + margin);
        // Some points, some horizontal and upright lines, most slanting.
        const double x2 = i % 7 == 0 ? x1 : next(-margin, columns + margin);
        const double y2 = i % 11 == 0 ? y1 : next(-margin, rows + margin);
        // The thickness cycles through 1, 2 and 3.
        const int thickness = 1 + i % 3;
        // Starts as left 40, top 30, right 0, bottom 0, so the first plotted pixel replaces every
        // side. If nothing is plotted the box keeps these values, which the empty() check below
        // reads as nothing drawn.
        platform::PixelBox drawn{columns, rows, 0, 0};
        platform::walkline(columns, rows, x1, y1, x2, y2, thickness, [&](int x, int y) {
            // Right and bottom are exclusive, so a pixel at x = 5 pushes right to at least 6.
            drawn = {std::min(drawn.left, x), std::min(drawn.top, y), std::max(drawn.right, x + 1),
                     std::max(drawn.bottom, y + 1)};
        });
        const platform::PixelBox box = platform::linebox(columns, rows, x1, y1, x2, y2, thickness);
        const std::string what = std::to_string(x1) + "," + std::to_string(y1) + " " +
                                 std::to_string(x2) + "," + std::to_string(y2) + " thick " +
                                 std::to_string(thickness);
        // With nothing plotted, only lines that lie fully inside must get an empty box. A clipped
        // line's box may still be non-empty.
        if (drawn.empty()) {
            if (within) {
                EXPECT_TRUE(box.empty()) << what;
            }
            continue;
        }
        // Containment is required for every line. Exact equality is required only for lines inside
        // the target, where no clipping widens the box.
        EXPECT_TRUE(box.left <= drawn.left && box.top <= drawn.top && box.right >= drawn.right &&
                    box.bottom >= drawn.bottom)
            << what;
        if (within) {
            EXPECT_TRUE(box.left == drawn.left && box.top == drawn.top &&
                        box.right == drawn.right && box.bottom == drawn.bottom)
                << what;
        }
    }
    // A NaN end and a line wholly outside the target both give an empty box.
    EXPECT_TRUE(platform::linebox(columns, rows, 0, 0, std::nan(""), 1, 1).empty());
    EXPECT_TRUE(platform::linebox(columns, rows, -10, -10, -1, -5, 1).empty());
}

}  // namespace
