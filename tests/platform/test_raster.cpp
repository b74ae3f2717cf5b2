#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "platform/raster.h"

namespace {

// A small target printed as rows of '.' and '#', for readable expectations.
struct Grid {
    explicit Grid(int width, int height)
        : width(width), height(height), bits(static_cast<std::size_t>(width) * height, 0) {}

    void line(double x1, double y1, double x2, double y2, int thickness = 1) {
        platform::walkline(width, height, x1, y1, x2, y2, thickness, [&](int x, int y) {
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
    grid.line(nan, 1, 4, 1);
    grid.line(0, 1, inf, 1);
    // Unclipped far ends would mean billions of steps: the caller clips first.
    grid.line(-1.6e17, 1, 4, 1);
    EXPECT_EQ(grid.rows(), ".....\n.....\n.....\n");
}

}  // namespace
