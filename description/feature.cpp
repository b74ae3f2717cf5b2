#include "description/feature.h"

#include "description/text.h"
#include "platform/words.h"

namespace description {

Feature::Feature(app::Features& features) : app::Feature(features) {}

void Feature::loaded() {
    name();
}

void Feature::changed(app::Event event, const app::Snapshot& snapshot) {
    const app::Drawn next = app::drawnby(event, snapshot);
    // Most steps draw at the angles of the one before.
    if (drawn == next) return;
    drawn = next;
    describe();
}

void Feature::retranslate() {
    name();
    describe();
}

void Feature::name() {
    // Its description is the parts the features give.
    program.drawingwindow().setidentity(
        {"canvas",
         toolkit.translate("description",
                           platform::translatable("description", "Εικόνα των κυμάτων")),
         ""});
}

void Feature::describe() {
    if (!drawn) return;
    program.drawingwindow().describe(
        "picture", text(*drawn, toolkit.decimalmark(), language::translator(toolkit)));
}

}  // namespace description
