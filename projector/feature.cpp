#include "projector/feature.h"

#include "platform/words.h"
#include "projector/readouts.h"

namespace projector {

namespace {

constexpr const char* provolitext = platform::translatable("projector", "ΟΛΗ Η ΟΘΟΝΗ");

}  // namespace

platform::Scene Feature::Corner::scene(const platform::View& view) const {
    if (!feature.program.drawingwindow().fullscreen()) return {};
    return readoutbox(feature.lines(), view);
}

Feature::Feature(app::Features& features) : program(features.program), toolkit(features.toolkit) {}

void Feature::loaded() {
    platform::DrawingWindow& window = program.drawingwindow();
    window.addcommand({.identity = {"provoli", "", ""},
                       .caption = toolkit.translate("projector", provolitext),
                       .keys = "F11",
                       .checkable = true},
                      [&window] { window.setfullscreen(!window.fullscreen()); });
    addkey("provoliescape", "Escape", [&window] { window.setfullscreen(false); });
    addkey("provolileft", "Left", [this] { program.setangle(program.angle() - 1); });
    addkey("provoliright", "Right", [this] { program.setangle(program.angle() + 1); });
    // A mystery's ratio is not the class's to move.
    addkey("provolidown", "Down", [this] {
        if (!program.lesson().mystery) program.setratio(program.ratio() - 1);
    });
    addkey("provoliup", "Up", [this] {
        if (!program.lesson().mystery) program.setratio(program.ratio() + 1);
    });
    window.addlayer(corner);
    // However the screen was left: the command, the window manager, the page.
    window.watchfullscreen([this, &window](bool on) {
        window.setcommandchecked("provoli", on);
        window.layerchanged(corner);
    });
    window.setcommandchecked("provoli", window.fullscreen());
}

void Feature::addkey(const char* name, const char* key, platform::Handler run) {
    platform::DrawingWindow& window = program.drawingwindow();
    window.addcommand({.identity = {name, "", ""}, .keys = key, .fullscreenkeys = true},
                      [&window, run = std::move(run)] {
                          // In a window the keys are the controls'.
                          if (window.fullscreen()) run();
                      });
}

void Feature::changed(app::Event /*event*/, const app::Snapshot& snapshot) {
    if (snapshot.readouts == readouts && snapshot.lesson.mystery == mystery) return;
    readouts = snapshot.readouts;
    mystery = snapshot.lesson.mystery;
    if (program.drawingwindow().fullscreen()) program.drawingwindow().layerchanged(corner);
}

void Feature::retranslate() {
    platform::DrawingWindow& window = program.drawingwindow();
    window.setcommandcaption("provoli", toolkit.translate("projector", provolitext));
    if (window.fullscreen()) window.layerchanged(corner);
}

std::vector<std::string> Feature::lines() const {
    return readoutlines(readouts, toolkit.decimalmark(), language::translator(toolkit), mystery);
}

}  // namespace projector
