/*
 * Turns the read-outs into text lines and lays them out in a card at the picture's lower left.
 * readoutlines formats each value with the given decimal mark and passes the labels through the
 * given translator. readoutbox sizes the text from the view's height and shrinks it in a single
 * step if the card would be too wide.
 */
#include "projector/readouts.h"

#include <algorithm>
#include <cmath>

#include "angles/marks.h"
#include "platform/format.h"
#include "platform/words.h"

namespace projector {

namespace {

using platform::translatable;

}  // namespace

std::vector<std::string> readoutlines(const rays::Readouts& r, std::string_view decimalmark,
                                      const language::Translate& translate, bool mystery) {
    const auto words = [&](const char* source) { return translate("projector", source); };
    const auto number = [&](double value, const char* pattern) {
        return platform::Format(value, pattern, decimalmark);
    };
    // The lines are incidence, ratio, reflected and refracted in that order; the ratio line's
    // label is not translated.
    std::vector<std::string> lines{
        language::filled(words(translatable("projector", "ΓΩΝΙΑ ΠΡΟΣΠΤΩΣΗΣ %1°")),
                         {number(r.incidence, "0")}),
        "n2/n1 = " + number(r.ratio, "0.00"),
        language::filled(r.energy ? words(translatable("projector", "ΑΝΑΚΛΩΜΕΝΗ ΕΝΕΡΓΕΙΑ %1 %"))
                                  : words(translatable("projector", "ΑΝΑΚΛΩΜΕΝΟ %1 %")),
                         {number(r.reflected, "0.00")}),
        language::filled(r.energy ? words(translatable("projector", "ΔΙΑΘΛΩΜΕΝΗ ΕΝΕΡΓΕΙΑ %1 %"))
                                  : words(translatable("projector", "ΔΙΑΘΛΩΜΕΝΟ %1 %")),
                         {number(r.refracted, "0.00")}),
    };
    // Index 1 is the ratio line. In a mystery it is removed, and no critical angle is appended.
    if (mystery) lines.erase(lines.begin() + 1);
    if (r.critical && !mystery) {
        lines.push_back(language::filled(words(translatable("projector", "ΚΡΙΣΙΜΗ ΓΩΝΙΑ %1°")),
                                         {number(*r.critical, "0.00")}));
    }
    return lines;
}

platform::Scene readoutbox(const std::vector<std::string>& lines, const platform::View& view) {
    if (lines.empty()) return {};
    const double pen = std::max(2.0, std::round(2 * view.height / 360));
    double wide = 0;
    double line = 0;
    const auto measure = [&](double pixels) {
        wide = 0;
        line = 0;
        for (const std::string& each : lines) {
            const platform::Extent extent = view.measure(each, pixels);
            wide = std::max(wide, extent.width);
            line = std::max(line, extent.height);
        }
    };
    // Large enough for the back of the class, and on a screen held upright
    // no wider than half the picture, so that the lower medium stays in sight.
    double pixels = std::max(16.0, std::floor(view.height / 22));
    measure(pixels);
    if (wide + line > view.width / 2 && pixels > 16) {
        // One proportional step, never below 16. For example, at a width of 800, text 450 wide
        // with a 50 line gives floor(49 × 400 / 500) = 39, which is then measured again.
        pixels = std::max(16.0, std::floor(pixels * view.width / 2 / (wide + line)));
        measure(pixels);
    }
    const double margin = line / 2;
    const double width = wide + 2 * margin;
    const double height = static_cast<double>(lines.size()) * line + margin;
    // The card sits one margin in from the left and one margin up from the bottom.
    const platform::Rect box{margin, view.height - margin - height, width, height};
    platform::Scene scene;
    // The card, then the lines within its margins.
    scene.items.emplace_back(platform::Text{.box = box,
                                            .pixels = pixels,
                                            .ink = {angles::text},
                                            .card = angles::card,
                                            .outline = {{angles::ink}, pen},
                                            .radius = 6});
    // Left-aligned lines start half a line, the margin, in from their box.
    scene.items.emplace_back(
        platform::Text{.box = {box.left, box.top + margin / 2, width, height - margin},
                       .lines = lines,
                       .pixels = pixels,
                       .ink = {angles::text},
                       .align = platform::Align::left});
    return scene;
}

}  // namespace projector
