/*
 * Adds a full-screen projector mode to the drawing window: a checkable F11 command toggles full
 * screen, and a set of keys move the angle and ratio, leave full screen, or toggle a hint. Two
 * layers draw the read-outs in a corner and the key hint, and both stay empty unless the window
 * fills the screen. loaded() registers the command, keys, layers and a full-screen watcher.
 * changed() caches the latest read-outs and mystery flag from each snapshot. redraw() marks both
 * layers changed, then calls every registered watcher so other layers can re-query areas().
 */
#include "projector/feature.h"

#include <array>

#include "language/said.h"
#include "platform/words.h"
#include "projector/keys.h"
#include "projector/readouts.h"

namespace projector {

namespace {

using platform::translatable;

constexpr const char* provolitext = translatable("projector", "ΟΛΗ Η ΟΘΟΝΗ");

// The keys of the picture full screen, named for the hint.
struct Key {
    const char* name;
    const char* keys;
    const char* words;
};
constexpr const char* angle = translatable("projector", "Μικρότερη ή μεγαλύτερη γωνία");
constexpr const char* ratio = translatable("projector", "Μικρότερος ή μεγαλύτερος λόγος n2/n1");
// These entries pair by index with the handlers built in loaded(), so the two lists must keep the
// same order and length.
constexpr std::array projectorkeys{
    Key{"provoliescape", "Escape", translatable("projector", "Πίσω στο παράθυρο")},
    Key{"provolileft", "Left", angle},
    Key{"provoliright", "Right", angle},
    Key{"provolidown", "Down", ratio},
    Key{"provoliup", "Up", ratio},
    Key{"provolipliktra", "?", translatable("projector", "Δείξε ή κρύψε τα πλήκτρα")},
};

// Where the teacher's choice of the hint is kept.
constexpr const char* hintkey = "projector/keys";

}  // namespace

platform::Scene Feature::Corner::scene(const platform::View& view) const {
    // Out of full screen this returns an empty scene, which readoutarea() and areas() treat as
    // nothing drawn.
    if (!feature.program.drawingwindow().fullscreen()) return {};
    return readoutbox(feature.lines(), view);
}

platform::Scene Feature::Keys::scene(const platform::View& view) const {
    // The hint is laid out against the read-out box, so it shrinks rather than cover the
    // read-outs.
    if (!feature.program.drawingwindow().fullscreen() || !feature.hint) return {};
    return keyhint(keylines(feature.program.drawingwindow().commands()), view,
                   feature.readoutarea(view));
}

Feature::Feature(app::Features& features) : app::Feature(features) {}

void Feature::loaded() {
    platform::DrawingWindow& window = program.drawingwindow();
    window.addcommand({.identity = {"provoli", "", ""},
                       .caption = toolkit.translate("projector", provolitext),
                       .keys = "F11",
                       .checkable = true},
                      [&window] { window.setfullscreen(!window.fullscreen()); });
    // In projectorkeys order: Escape, Left, Right, Down, Up, then "?".
    const std::array<platform::Handler, projectorkeys.size()> runs{
        [&window] { window.setfullscreen(false); },
        [this] { program.setangle(program.angle() - 1); },
        [this] { program.setangle(program.angle() + 1); },
        // A mystery's ratio is not the class's to move.
        [this] {
            if (!program.lesson().mystery) program.setratio(program.ratio() - 1);
        },
        [this] {
            if (!program.lesson().mystery) program.setratio(program.ratio() + 1);
        },
        [this] { showhint(!hint); },
    };
    for (std::size_t i = 0; i < projectorkeys.size(); ++i) {
        const Key& key = projectorkeys.at(i);
        app::addfullscreenkey(window, {key.name, "", ""}, key.keys, runs.at(i));
    }
    // Gives each key's identity its words in the current language.
    namekeys();
    // As the last lesson left it.
    hint = toolkit.remembered(hintkey) == "1";
    window.addlayer(corner);
    window.addlayer(this->keys);
    // However the screen was left: the command, the window manager, the page.
    window.watchfullscreen([this, &window](bool on) {
        window.setcommandchecked("provoli", on);
        redraw();
    });
    // The check mark is set from the current state now, so it is right before any change is
    // reported.
    window.setcommandchecked("provoli", window.fullscreen());
}

void Feature::namekeys() {
    platform::DrawingWindow& window = program.drawingwindow();
    for (const Key& key : projectorkeys) {
        window.setidentity({key.name, toolkit.translate("projector", key.words), ""});
    }
}

void Feature::showhint(bool on) {
    hint = on;
    // Stored as "1" or "0", the values read back in loaded().
    toolkit.remember(hintkey, on ? "1" : "0");
    redraw();
}

void Feature::redraw() {
    platform::DrawingWindow& window = program.drawingwindow();
    window.layerchanged(corner);
    window.layerchanged(keys);
    // The layers are marked changed before the watchers run, so watchers that query areas() see
    // the new layout.
    for (const platform::Handler& watcher : watchers) watcher();
}

void Feature::changed(app::Event /*event*/, const app::Snapshot& snapshot) {
    // Nothing is redrawn unless the read-outs or the mystery flag differ from the cached copy.
    if (snapshot.readouts == readouts && snapshot.lesson.mystery == mystery) return;
    readouts = snapshot.readouts;
    mystery = snapshot.lesson.mystery;
    // The hint and the layers beneath keep clear of the read-outs, which may have grown.
    if (program.drawingwindow().fullscreen()) redraw();
}

void Feature::retranslate() {
    platform::DrawingWindow& window = program.drawingwindow();
    window.setcommandcaption("provoli", toolkit.translate("projector", provolitext));
    namekeys();
    if (window.fullscreen()) redraw();
}

std::vector<std::string> Feature::lines() const {
    return readoutlines(readouts, toolkit.decimalmark(), language::translator(toolkit), mystery);
}

std::vector<platform::Rect> Feature::areas(const platform::View& view) const {
    std::vector<platform::Rect> drawn;
    if (const auto readouts = readoutarea(view)) drawn.push_back(*readouts);
    const platform::Scene hinted = keys.scene(view);
    // The hint's first item is its card, whose box covers the whole hint.
    if (!hinted.empty()) drawn.push_back(std::get<platform::Text>(hinted.items.front()).box);
    return drawn;
}

std::optional<platform::Rect> Feature::readoutarea(const platform::View& view) const {
    const platform::Scene scene = corner.scene(view);
    if (scene.empty()) return std::nullopt;
    // The first item of readoutbox() is the card, so its box is the whole read-out area.
    return std::get<platform::Text>(scene.items.front()).box;
}

}  // namespace projector
