#include "pace/feature.h"

#include "language/said.h"
#include "pace/levels.h"
#include "platform/words.h"

namespace pace {

namespace {

using platform::translatable;

constexpr language::Said captionsaid{"pace", "taxytitacaption", translatable("pace", "Ταχύτητα"),
                                     translatable("pace", "Λεζάντα της μπάρας της ταχύτητας")};
constexpr language::Said barsaid{
    "pace", "taxytita", translatable("pace", "Ταχύτητα της κίνησης"),
    translatable("pace",
                 "Ρυθμίζει πόσο συχνά προχωρά η κίνηση, από ένα βήμα το δευτερόλεπτο "
                 "έως την κανονική ταχύτητα")};
constexpr const char* captiontext = translatable("pace", "ΤΑΧΥΤΗΤΑ");

}  // namespace

Feature::Feature(app::Features& features) : program(features.program), toolkit(features.toolkit) {}

void Feature::loaded() {
    fastestms = program.pace();
    platform::FormWindow& form = program.controlswindow();
    const float y = form.bottom() + 240;
    caption = &form.addcaption(language::identity(toolkit, captionsaid), {720, y, 2415, 255},
                               toolkit.translate("pace", captiontext));
    bar = &form.addscrollbar({.identity = language::identity(toolkit, barsaid),
                              .place = {720, y + 255, 1695, 375},
                              .min = slowestlevel,
                              .max = fastestlevel,
                              .value = fastestlevel,
                              .largechange = 3,
                              .smallchange = 1},
                             [this] { program.setpace(paceinterval(bar->value(), fastestms)); });
}

void Feature::writesetup(app::Setup& setup) const {
    if (bar->value() != fastestlevel) setup.put("p", std::to_string(bar->value()));
}

app::Apply Feature::readsetup(app::Setup& setup) {
    const int level = setup.number("p", slowestlevel, fastestlevel, fastestlevel);
    return [this, level] { bar->setvalue(level); };
}

void Feature::retranslate() {
    platform::FormWindow& form = program.controlswindow();
    form.setidentity(language::identity(toolkit, captionsaid));
    caption->setcaption(toolkit.translate("pace", captiontext));
    form.setidentity(language::identity(toolkit, barsaid));
}

}  // namespace pace
