/*
 * Builds the full-screen hint of keys. keyname shortens key names to symbols, and keylines
 * collects a line of keys and words from the window's commands. keyhint lays the lines out as a
 * card of two left-aligned columns, keys then words, at the view's upper right. layout measures
 * each column's widest text at a given pixel size. keyhint repeats that at sizes smaller by a
 * tenth each time until the card fits.
 */
#include "projector/keys.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

#include "angles/marks.h"

namespace projector {

// Only an exact whole-string match is replaced, so "Left" becomes "←" while "F11", "?" or
// "Ctrl+Left" come back unchanged.
std::string keyname(std::string_view keys) {
    constexpr std::array<std::pair<std::string_view, std::string_view>, 5> shown{{
        {"Left", "←"},
        {"Right", "→"},
        {"Up", "↑"},
        {"Down", "↓"},
        {"Escape", "Esc"},
    }};
    for (const auto& [written, drawn] : shown) {
        if (keys == written) return std::string(drawn);
    }
    return std::string(keys);
}

std::vector<KeyLine> keylines(const std::vector<platform::Command>& commands) {
    std::vector<KeyLine> lines;
    for (const platform::Command& command : commands) {
        // A command without keys, or without both a caption and an accessible name, adds no line.
        const std::string& words =
            command.caption.empty() ? command.identity.accessiblename : command.caption;
        if (command.keys.empty() || words.empty()) continue;
        // Only adjacent commands merge: Left then Right with the same words give one line "← →",
        // but the same words split by another command give two lines.
        if (!lines.empty() && lines.back().words == words) {
            lines.back().keys += " " + keyname(command.keys);
        } else {
            lines.push_back({keyname(command.keys), words});
        }
    }
    return lines;
}

namespace {

struct Laid {
    platform::Rect card;
    double keyswidth = 0;
    double line = 0;
};

Laid layout(const std::vector<KeyLine>& lines, const platform::View& view, double pixels) {
    double keys = 0;
    double words = 0;
    double line = 0;
    for (const KeyLine& each : lines) {
        const platform::Extent k = view.measure(each.keys, pixels);
        const platform::Extent w = view.measure(each.words, pixels);
        keys = std::max(keys, k.width);
        words = std::max(words, w.width);
        line = std::max({line, k.height, w.height});
    }
    // Half a line around the columns and a line between them.
    const double width = keys + words + 2 * line;
    const double height = static_cast<double>(lines.size()) * line + line / 2;
    const double margin = line / 2;
    return {{view.width - margin - width, margin, width, height}, keys, line};
}

}  // namespace

platform::Scene keyhint(const std::vector<KeyLine>& lines, const platform::View& view,
                        const std::optional<platform::Rect>& clear) {
    if (lines.empty()) return {};
    // A screen size that isn't positive falls back to the view's height.
    const double screen = view.screen > 0 ? view.screen : view.height;
    double pixels = platform::windowtext(screen);
    Laid laid = layout(lines, view, pixels);
    // Smaller until it fits beside what it keeps clear of, and the picture.
    while (pixels > 6 && ((clear && laid.card.overlaps(*clear)) || laid.card.left < 0 ||
                          laid.card.bottom() > view.height)) {
        pixels *= 0.9;
        laid = layout(lines, view, pixels);
    }
    // The outline is 2 pixels per 360 of view height, rounded, and at least 2: a height of 1080
    // gives 6.
    const double pen = std::max(2.0, std::round(2 * view.height / 360));
    std::vector<std::string> keys;
    std::vector<std::string> words;
    for (const KeyLine& each : lines) {
        keys.push_back(each.keys);
        words.push_back(each.words);
    }
    const platform::Rect& card = laid.card;
    const double line = laid.line;
    // Left-aligned lines start half a line in from their box's left edge.
    const platform::Rect column{card.left, card.top + line / 4, laid.keyswidth + line,
                                static_cast<double>(lines.size()) * line};
    platform::Scene scene;
    // The card comes first and has no lines; feature.cpp reads its box as the area of the whole
    // hint.
    scene.items.emplace_back(platform::Text{.box = card,
                                            .pixels = pixels,
                                            .ink = {angles::text},
                                            .card = angles::card,
                                            .outline = {{angles::ink}, pen},
                                            .radius = 6});
    scene.items.emplace_back(platform::Text{.box = column,
                                            .lines = std::move(keys),
                                            .pixels = pixels,
                                            .ink = {angles::ink},
                                            .align = platform::Align::left});
    // The words column fills the rest of the card, from the keys column's right edge to the card's
    // right edge.
    scene.items.emplace_back(platform::Text{
        .box = {column.right(), column.top, card.right() - column.right(), column.height},
        .lines = std::move(words),
        .pixels = pixels,
        .ink = {angles::text},
        .align = platform::Align::left});
    return scene;
}

}  // namespace projector
