#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <unordered_map>
#include <vector>

#include "platform/clip.h"
#include "platform/colour.h"
#include "platform/surface.h"

namespace web {

// A rectangle of device pixels: left and top in, right and bottom out.
struct Area {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    bool empty() const { return left >= right || top >= bottom; }
};

// The drawing area of the page: the back colour, the band of the lower medium
// and the lines drawn since the last Cls, in a buffer of RGBA bytes the page
// puts on its canvas. One world unit is the same number of pixels across and
// down, the world centred and filling the picture, as on the desktop. At a
// new size the lines are drawn again at the new scale.
class Picture final : public platform::Surface {
public:
    void Scale(float x1, float y1, float x2, float y2) override;
    void Cls() override;
    void Line(float x1, float y1, float x2, float y2) override;
    void Line(float x1, float y1, float x2, float y2, platform::Colour colour) override;
    void DrawWidth(int width) override;

    void setbackcolor(platform::Colour colour);
    void setforecolor(platform::Colour colour) { fore = colour; }
    // The band's top follows the world scale; it reaches the right and bottom edges.
    void setbandfill(platform::Colour colour);
    void setbandtop(float worldy);

    // Device pixels, and device pixels per CSS pixel.
    void resize(int width, int height, double ratio);
    int width() const { return columns; }
    int height() const { return rows; }
    double pixelratio() const { return ratio; }
    // Row by row from the top, four bytes a pixel: red, green, blue, alpha.
    const std::uint8_t* pixels() const;
    // What changed since the last call.
    Area takechanged();

    double worldtopixelx(double x) const { return leftx + (x - scale.x1) * kx; }
    double worldtopixely(double y) const { return topy + (y - scale.y1) * ky; }

private:
    struct Stroke {
        float x1, y1, x2, y2;
        platform::Colour colour;
        int width;
    };
    using Key = std::array<std::int64_t, 6>;
    struct Hash {
        std::size_t operator()(const Key& key) const;
    };

    void line(float x1, float y1, float x2, float y2, platform::Colour colour);
    std::optional<platform::Segment> visible(const Stroke& s) const;
    void plot(const platform::Segment& piece, platform::Colour colour, int width);
    void remember(const Stroke& stroke, const platform::Segment& piece);
    void forget();
    void fitscale();
    void background();
    void changed(const Area& area);
    int devicewidth(int width) const;

    struct World {
        double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    };
    std::optional<World> world;  // CSS pixels until Scale is called
    World scale;
    double kx = 1;
    double ky = 1;
    double leftx = 0;  // where the world's left edge lands, in CSS pixels
    double topy = 0;

    int columns = 0;
    int rows = 0;
    double ratio = 1;
    platform::Colour back = platform::rgb(255, 255, 255);
    platform::Colour fore = platform::rgb(0, 0, 0);
    std::optional<platform::Colour> bandfill;
    std::optional<float> bandtop;
    int penwidth = 1;
    std::vector<std::uint32_t> image;
    std::vector<std::uint32_t> blank;  // the same without the lines
    Area dirty;

    // The lines since the last Cls, each place once, in the order last drawn.
    struct Entry {
        Stroke stroke;
        Key key;
        bool live;
    };
    std::vector<Entry> strokes;
    std::unordered_map<Key, std::size_t, Hash> where;
    std::size_t live = 0;
    bool overflowed = false;
};

}  // namespace web
