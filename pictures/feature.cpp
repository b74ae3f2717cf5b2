/*
 * Adds copy, save and print commands to the drawing window. From each change it keeps the
 * read-outs and the mystery flag that the printed page needs.
 */
#include "pictures/feature.h"

#include <array>

#include "platform/words.h"
#include "projector/readouts.h"

namespace pictures {

namespace {

using platform::translatable;

struct Command {
    const char* name;
    const char* caption;
    const char* keys;
};

constexpr std::array commands{
    Command{"antigrafi", translatable("pictures", "ΑΝΤΙΓΡΑΦΗ"), "Ctrl+C"},
    Command{"apothikefsi", translatable("pictures", "ΑΠΟΘΗΚΕΥΣΗ ΕΙΚΟΝΑΣ…"), "Ctrl+S"},
    Command{"ektyposi", translatable("pictures", "ΕΚΤΥΠΩΣΗ…"), "Ctrl+P"},
};

}  // namespace

Feature::Feature(app::Features& features) : app::Feature(features) {}

void Feature::loaded() {
    platform::DrawingWindow& window = program.drawingwindow();
    // Matched to commands by position, so the two arrays must keep the same order.
    const std::array<platform::Handler, commands.size()> runs{
        [&window] { window.copypicture(); },
        [&window] { window.savepicture(); },
        [this, &window] { window.printpicture(printout()); },
    };
    for (std::size_t i = 0; i < commands.size(); ++i) {
        const Command& command = commands[i];
        window.addcommand({.identity = {command.name, "", ""},
                           .caption = toolkit.translate("pictures", command.caption),
                           .keys = command.keys},
                          runs[i]);
    }
}

// Kept on every event, so a print shows the state of the last change.
void Feature::changed(app::Event /*event*/, const app::Snapshot& snapshot) {
    readouts = snapshot.readouts;
    mystery = snapshot.lesson.mystery;
}

void Feature::retranslate() {
    for (const Command& command : commands) {
        program.drawingwindow().setcommandcaption(command.name,
                                                  toolkit.translate("pictures", command.caption));
    }
}

// The read-out lines use the user's decimal mark and the current language, and the tables and
// graphs come from the other features.
platform::Printout Feature::printout() const {
    return {projector::readoutlines(readouts, toolkit.decimalmark(), language::translator(toolkit),
                                    mystery),
            features.printed(), features.printedgraphs()};
}

}  // namespace pictures
