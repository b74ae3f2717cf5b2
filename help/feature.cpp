#include "help/feature.h"

#include "help/guide.h"
#include "language/said.h"
#include "platform/words.h"

namespace help {

namespace {

using platform::translatable;

// The window's title and the command's caption.
constexpr const char* voitheia = translatable("help", "ΒΟΗΘΕΙΑ");
constexpr language::Said window{"help", "voitheia", translatable("help", "Βοήθεια"),
                                translatable("help", "Οδηγός χρήσης του προγράμματος")};
// Over a language's part alone.
constexpr const char* title = translatable("help", "ΟΔΗΓΟΣ ΧΡΗΣΗΣ");
// Each language's own name, which heads its part of the guide.
constexpr const char* ownname = translatable("language", "Ελληνικά");

}  // namespace

Feature::Feature(app::Features& features) : app::Feature(features) {}

void Feature::loaded() {
    const platform::Command command{.identity = {window.name, "", ""},
                                    .caption = toolkit.translate("help", voitheia),
                                    .keys = "F1"};
    program.drawingwindow().addcommand(command, [this] { show(); });
}

void Feature::show() const {
    toolkit.showdocument(language::identity(toolkit, window), toolkit.translate("help", voitheia),
                         document());
}

void Feature::retranslate() {
    program.drawingwindow().setcommandcaption(window.name, toolkit.translate("help", voitheia));
    // An open guide reads on in the new language.
    toolkit.setdocument(language::identity(toolkit, window), toolkit.translate("help", voitheia),
                        document());
}

std::string Feature::document() const {
    return guidein(guide(), toolkit.translate("language", ownname),
                   toolkit.translate("help", title));
}

}  // namespace help
