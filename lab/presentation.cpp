/*
 * Turns the recorded trials into what the lab shows and exports: a table with one numbered row per
 * trial, a Snell graph with the fitted line, and a line of words about the fit. present builds all
 * three for the screen. sheet builds the table alone for copying and saving, with blank cells
 * where the screen shows a dash or a question mark.
 */
#include "lab/presentation.h"

#include <algorithm>
#include <optional>

#include "platform/format.h"
#include "platform/words.h"

namespace lab {

namespace {

using platform::rgb;
using platform::translatable;

constexpr const char* context = "lab";
constexpr const char* dash = "—";

// The columns, in each trial's order.
platform::Table heading(const language::Translate& translate) {
    // The column order must match the order of cells' seven entries, since table fills rows by
    // position.
    return {.corner = translate(context, translatable("lab", "δοκιμή")),
            .columns = {"θ₁ (°)", "θ₂ (°)", "sin θ₁", "sin θ₂", "R (%)", "T (%)", "n₂/n₁"}};
}

// A trial's cells; none where it has no such number.
std::vector<std::optional<std::string>> cells(const Trial& trial, bool mystery,
                                              std::string_view mark) {
    const auto format = [mark](double x, const char* pattern) {
        return platform::Format(x, pattern, mark);
    };
    // θ₂ and its sine are empty for a trial with no refraction, and the ratio is empty in a
    // mystery; R and T are given as percentages.
    return {format(trial.theta1, "0.0"),
            trial.theta2 ? std::optional(format(*trial.theta2, "0.0")) : std::nullopt,
            format(sine(trial.theta1), "0.0000"),
            trial.theta2 ? std::optional(format(sine(*trial.theta2), "0.0000")) : std::nullopt,
            format(100 * trial.R, "0.00"),
            format(100 * trial.T, "0.00"),
            mystery ? std::nullopt : std::optional(format(trial.ratio, "0.00"))};
}

platform::Table table(const std::vector<Trial>& trials, bool mystery, std::string_view mark,
                      const language::Translate& translate, bool shown) {
    platform::Table out = heading(translate);
    for (std::size_t i = 0; i < trials.size(); ++i) {
        std::vector<std::string> row;
        for (const auto& each : cells(trials[i], mystery, mark)) {
            // On the screen a dash for no θ₂ and a question for a mystery's ratio.
            row.push_back(each.value_or(!shown ? "" : row.size() == 6 ? "?" : dash));
        }
        // Rows are numbered from 1, so the first trial is row "1".
        out.rows.push_back({std::to_string(i + 1), std::move(row)});
    }
    return out;
}

constexpr platform::Colour dotcolour = rgb(0, 90, 200);
constexpr platform::Colour linecolour = rgb(220, 90, 0);

platform::Graph graph(const std::vector<Trial>& trials, const Fit& fit, std::string_view mark,
                      const language::Translate& translate) {
    // Both axes run from 0 to 1, the range of a sine for the angles the lab records.
    const platform::Axis axis{
        .low = 0, .high = 1, .tick = 0.2, .minor = 1, .decimals = 1, .pad = 0.03};
    platform::Graph g{.x = axis, .y = axis};
    g.x.title = "sin θ₂";
    g.y.title = "sin θ₁";
    g.title = translate(context, translatable("lab", "Νόμος του Snell: sin θ₁ ως προς sin θ₂"));
    platform::Series dots{.name = "dokimes",
                          .title = translate(context, translatable("lab", "δοκιμές")),
                          .pen = {{dotcolour}, 2},
                          .dots = true};
    for (const Trial& trial : trials) {
        // Trials with no θ₂ give no point, so only refracted trials are plotted.
        if (trial.theta2) dots.points.push_back({sine(*trial.theta2), sine(trial.theta1)});
    }
    if (fit.slope) {
        // Through the origin, to the frame's edge.
        const double end = std::min(1.0, 1 / *fit.slope);
        g.series.push_back(
            {.name = "eftheia",
             .title = language::filled(translate(context, translatable("lab", "ευθεία: κλίση %1")),
                                       {platform::Format(*fit.slope, "0.000", mark)}),
             .pen = {{linecolour}, 2},
             .points = {{0, 0}, {end, *fit.slope * end}}});
        // Adds the slope to the title as well, to three decimals.
        g.title += " · n₂/n₁ ≈ " + platform::Format(*fit.slope, "0.000", mark);
    }
    g.series.push_back(std::move(dots));
    return g;
}

}  // namespace

Presentation present(const std::vector<Trial>& trials, double ratio, bool mystery,
                     std::string_view decimalmark, const language::Translate& translate) {
    // The fit is computed once here and used for both the words and the graph.
    const Fit fit = fitof(trials);
    std::string words =
        fit.slope
            ? language::filled(
                  translate(context, translatable("lab",
                                                  "n₂/n₁ από την κλίση = %1 "
                                                  "(δοκιμές στην ευθεία: %2)")),
                  {platform::Format(*fit.slope, "0.000", decimalmark), std::to_string(fit.trials)})
            : translate(context,
                        translatable("lab", "n₂/n₁ από την κλίση: καμία δοκιμή με διάθλαση ακόμη"));
    // The true ratio is added only outside a mystery, where it would give away the answer.
    if (!mystery) {
        words += " · " +
                 language::filled(translate(context, translatable("lab", "πραγματικό n₂/n₁ = %1")),
                                  {platform::Format(ratio, "0.00", decimalmark)});
    }
    return {table(trials, mystery, decimalmark, translate, true),
            graph(trials, fit, decimalmark, translate), std::move(words)};
}

platform::Table sheet(const std::vector<Trial>& trials, bool mystery, std::string_view decimalmark,
                      const language::Translate& translate) {
    // The sheet never uses the screen's dash or "?", and its decimal mark is whatever the caller
    // passes.
    return table(trials, mystery, decimalmark, translate, false);
}

}  // namespace lab
