/*
 * Adds the media controls to the controls window: a list of common media pairs that sets n2/n1, a
 * caption of refractive indices, and a swap button. It also adds two full-screen keys to the
 * drawing window. Choices go through program.setmedia or setratio. changed hears the snapshot
 * back, hides the list and the swap in a mystery, and calls show, which selects the list item for
 * the media the program computes with. Without chosen media, a swap goes through swapper, which
 * follows the ratio bar's value.
 */
#include "media/feature.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "language/said.h"
#include "optics/fresnel.h"
#include "platform/format.h"
#include "platform/words.h"

namespace media {

namespace {

using platform::translatable;

constexpr language::Said listcaptionsaid{"media", "ylikacaption", translatable("media", "Υλικά"),
                                         translatable("media", "Λεζάντα της λίστας των υλικών")};
constexpr language::Said listsaid{
    "media", "ylika", translatable("media", "Υλικά, πάνω → κάτω"),
    translatable("media", "Ζεύγη συνηθισμένων υλικών· η επιλογή ρυθμίζει το λόγο n2/n1")};
constexpr language::Said indicessaid{
    "media", "deiktes", translatable("media", "Δείκτες διάθλασης"),
    translatable("media", "Οι δείκτες διάθλασης των υλικών της λίστας")};
constexpr language::Said swapsaid{
    "media", "antistrofi", translatable("media", "Αντιστροφή μέσων"),
    translatable("media", "Ανταλλάσσει το πάνω και το κάτω μέσο: ο λόγος n2/n1 γίνεται 1/(n2/n1)")};
// Keys full screen: Α as Αντιστροφή, Υ as Υλικά.
constexpr language::Said swapkeysaid{"media", "provoliantistrofi", swapsaid.accessiblename,
                                     swapsaid.description};
constexpr language::Said nextkeysaid{
    "media", "provoliylika", translatable("media", "Επόμενο ζεύγος υλικών"),
    translatable("media", "Διαλέγει το επόμενο ζεύγος της λίστας των υλικών")};
constexpr const char* listcaptiontext = translatable("media", "ΥΛΙΚΑ");
constexpr const char* indiceswords = translatable("media", "Δείκτες διάθλασης: ");
constexpr const char* swaptext = translatable("media", "ΑΝΤΙΣΤΡΟΦΗ ΜΕΣΩΝ");

constexpr int lowest = app::Program::ratiorange.min;
constexpr int highest = app::Program::ratiorange.max;

}  // namespace

Feature::Feature(app::Features& features) : app::Feature(features), swapper(lowest, highest) {}

void Feature::loaded() {
    platform::FormWindow& form = program.controlswindow();
    // Controls stack downwards from the form's current bottom; y grows by each control's height
    // plus a gap.
    float y = form.bottom() + 240;
    listcaption =
        &form.addcaption(language::identity(toolkit, listcaptionsaid), {720, y, 2415, 255}, {});
    y += 255;
    list = &form.addlist(
        language::identity(toolkit, listsaid), {720, y, 3015, 375}, [this](int index) {
            // Item 0 is the empty item, so list index i stands for mediapairs()[i-1].
            if (index > 0) {
                const auto& pair = optics::mediapairs()[static_cast<std::size_t>(index - 1)];
                program.setmedia(pair.upper, pair.lower);
            }
            // The empty item sets nothing: the list shows the media again.
            show();
        });
    y += 375 + 60;
    indices = &form.addcaption(language::identity(toolkit, indicessaid), {720, y, 3255, 435}, {});
    y += 435 + 180;
    swap = &form.addbutton(language::identity(toolkit, swapsaid), {720, y, 2415, 375},
                           [this] { swapmedia(); });
    platform::DrawingWindow& window = program.drawingwindow();
    app::addfullscreenkey(window, language::identity(toolkit, swapkeysaid), "A",
                          [this] { swapmedia(); });
    app::addfullscreenkey(window, language::identity(toolkit, nextkeysaid), "Y",
                          [this] { nextpair(); });
    settexts();
    show();
}

void Feature::nextpair() {
    // After the last pair the first again; none chosen, the first.
    const int pairs = static_cast<int>(optics::mediapairs().size());
    // With 5 pairs: current 5 gives 5 % 5 + 1 = 1, current 2 gives 3, and current 0 (the empty
    // item) gives 1.
    const int next = list->current() < 1 ? 1 : list->current() % pairs + 1;
    const auto& pair = optics::mediapairs()[static_cast<std::size_t>(next - 1)];
    program.setmedia(pair.upper, pair.lower);
    show();
}

void Feature::changed(app::Event event, const app::Snapshot& snapshot) {
    // A step never moves the ratio.
    if (event == app::Event::step) return;
    // The swapper is shown each bar value, so swapped works from the latest one.
    swapper.seen(snapshot.ratiobar);
    // The list would name a mystery's media, and the swap change them.
    const bool hidden = snapshot.lesson.mystery;
    listcaption->setvisible(!hidden);
    list->setvisible(!hidden);
    swap->setvisible(!hidden);
    show();
}

void Feature::swapmedia() {
    // A known pair is swapped by exchanging its media, so the list can then name the reversed
    // pair.
    if (const auto media = shown()) {
        program.setmedia(media->lower, media->upper);
    } else {
        program.setratio(swapper.swapped(program.ratio()));
    }
}

std::optional<optics::MediaPair> Feature::shown() const {
    if (const auto media = program.media()) return media;
    // Without media chosen, a pair whose ratio the bar's value is exactly.
    const auto pair = optics::pairfor(program.ratio(), lowest, highest);
    if (!pair) return std::nullopt;
    const optics::MediaPair& found = optics::mediapairs()[*pair];
    if (std::fabs(found.ratio() - optics::exactratio(program.ratio())) > 1e-12) return std::nullopt;
    return found;
}

void Feature::retranslate() {
    platform::FormWindow& form = program.controlswindow();
    // The identities are sent again so names and descriptions follow the language; swapkeysaid
    // reuses swapsaid's texts.
    for (const language::Said& said : {listcaptionsaid, listsaid, indicessaid, swapsaid}) {
        form.setidentity(language::identity(toolkit, said));
    }
    for (const language::Said& said : {swapkeysaid, nextkeysaid}) {
        program.drawingwindow().setidentity(language::identity(toolkit, said));
    }
    settexts();
}

void Feature::settexts() {
    const std::string mark = toolkit.decimalmark();
    const auto medium = [&](const optics::Medium& m) {
        // Medium names are translated in the "optics" context.
        return toolkit.translate("optics", std::string(m.name).c_str());
    };
    listcaption->setcaption(toolkit.translate("media", listcaptiontext));
    // The leading empty item keeps list indices one above pair indices.
    std::vector<std::string> items{""};
    for (const optics::MediaPair& pair : optics::mediapairs()) {
        const int value = optics::ratiovalue(pair, lowest, highest);
        items.push_back(medium(pair.upper) + " → " + medium(pair.lower) + " (" +
                        platform::Format(value / 100.0, "0.00", mark) + ")");
    }
    list->setitems(items);
    const auto index = [&](const optics::Medium& m) {
        return medium(m) + " " + platform::Format(m.index, "0.00", mark);
    };
    indices->setcaption(toolkit.translate("media", indiceswords) + index(optics::air) + " · " +
                        index(optics::water) + " · " + index(optics::glass) + " · " +
                        index(optics::diamond));
    swap->setcaption(toolkit.translate("media", swaptext));
}

void Feature::show() {
    // The pair the program computes with, not one the bar's value happens to round to.
    const auto media = shown();
    const auto pairs = optics::mediapairs();
    const auto found = media ? std::find(pairs.begin(), pairs.end(), *media) : pairs.end();
    // Media that match no pair, or no media, select the empty item 0.
    const int index = found == pairs.end() ? 0 : static_cast<int>(found - pairs.begin()) + 1;
    // The list is reset only when it shows another item.
    if (list->current() != index) list->setcurrent(index);
}

}  // namespace media
