/*
 * Adds a caption and a pace scroll bar to the controls window, plus two full-screen keys on the
 * drawing window that step the bar down or up. Every change, whether from the user, a key or a
 * set-up, goes through the bar's handler, which turns the level into a timer interval with
 * paceinterval and passes it to program.setpace. loaded must run first, because the other methods
 * dereference bar and caption.
 */
#include "pace/feature.h"

#include <algorithm>

#include "language/said.h"
#include "pace/levels.h"
#include "platform/words.h"

namespace pace {

namespace {

using platform::translatable;

// The caption's screen-reader name and description.
constexpr language::Said captionsaid{"pace", "taxytitacaption", translatable("pace", "Ταχύτητα"),
                                     translatable("pace", "Λεζάντα της μπάρας της ταχύτητας")};
constexpr language::Said barsaid{
    "pace", "taxytita", translatable("pace", "Ταχύτητα της κίνησης"),
    translatable("pace",
                 "Ρυθμίζει πόσο συχνά προχωρά η κίνηση, από ένα βήμα το δευτερόλεπτο "
                 "έως την κανονική ταχύτητα")};
constexpr const char* captiontext = translatable("pace", "ΤΑΧΥΤΗΤΑ");
// Keys full screen, a step of the bar slower or faster: one line of the hint.
constexpr language::Said slowersaid{"pace", "provoliargotera", barsaid.accessiblename,
                                    barsaid.description};
// Both keys reuse the bar's accessible name and description and differ only in their names.
constexpr language::Said fastersaid{"pace", "provoligrigorotera", barsaid.accessiblename,
                                    barsaid.description};

}  // namespace

Feature::Feature(app::Features& features) : app::Feature(features) {}

void Feature::loaded() {
    // The pace as it stands when loaded runs becomes the interval of the fastest level.
    fastestms = program.pace();
    platform::FormWindow& form = program.controlswindow();
    const float y = form.bottom() + 240;
    caption = &form.addcaption(language::identity(toolkit, captionsaid), {720, y, 2415, 255},
                               toolkit.translate("pace", captiontext));
    // The bar starts at fastestlevel, the level writesetup leaves out.
    bar = &form.addscrollbar({.identity = language::identity(toolkit, barsaid),
                              .place = {720, y + 255, 1695, 375},
                              .min = slowestlevel,
                              .max = fastestlevel,
                              .value = fastestlevel,
                              .largechange = 3,
                              .smallchange = 1},
                             [this] { program.setpace(paceinterval(bar->value(), fastestms)); });
    platform::DrawingWindow& window = program.drawingwindow();
    app::addfullscreenkey(window, language::identity(toolkit, slowersaid), "-",
                          [this] { bar->setvalue(std::max(slowestlevel, bar->value() - 1)); });
    app::addfullscreenkey(window, language::identity(toolkit, fastersaid), "+",
                          [this] { bar->setvalue(std::min(fastestlevel, bar->value() + 1)); });
}

void Feature::writesetup(app::Setup& setup) const {
    // For example, level 5 writes "5" under p.
    if (bar->value() != fastestlevel) setup.put("p", std::to_string(bar->value()));
}

app::Apply Feature::readsetup(app::Setup& setup) {
    // Given the range 0 to 12 and fastestlevel. The bar moves only when the returned Apply runs.
    const int level = setup.number("p", slowestlevel, fastestlevel, fastestlevel);
    return [this, level] { bar->setvalue(level); };
}

void Feature::retranslate() {
    platform::FormWindow& form = program.controlswindow();
    form.setidentity(language::identity(toolkit, captionsaid));
    caption->setcaption(toolkit.translate("pace", captiontext));
    form.setidentity(language::identity(toolkit, barsaid));
    // The keys' identities belong to the drawing window, not to the form.
    for (const language::Said& said : {slowersaid, fastersaid}) {
        program.drawingwindow().setidentity(language::identity(toolkit, said));
    }
}

}  // namespace pace
