/*
 * Gives a lesson's whole set-up a one-line form that the user can paste back in, copy as a link or
 * see as a QR code. loaded() builds two buttons, a caption, an entry and a hidden message caption
 * in rows below the controls window's lowest control, and also puts the copy and code actions in
 * the drawing window's menu. The entry sends each submitted line to take(), which checks it
 * through the features, applies it only when the check returns an apply action, and records any
 * refusal. settexts() rewrites every caption from the current language and refusal, and
 * retranslate() reruns it after resending each control's identity. setupin() and asked() are free
 * helpers for pasted text and for the command line.
 */
#include "share/feature.h"

#include "language/said.h"
#include "platform/words.h"

namespace share {

namespace {

using platform::translatable;

// Each Said names one control and carries its translatable accessible name and description;
// retranslate() resends all of them through identity() when the language changes.
constexpr language::Said captionsaid{"share", "rythmisicaption",
                                     translatable("share", "Ρύθμιση του μαθήματος"),
                                     translatable("share", "Λεζάντα του πεδίου της ρύθμισης")};
constexpr const char* captiontext = translatable("share", "ΡΥΘΜΙΣΗ:");
constexpr language::Said entrysaid{
    "share", "rythmisi", translatable("share", "Ρύθμιση του μαθήματος"),
    translatable("share",
                 "Όλη η ρύθμιση του μαθήματος σε μία γραμμή: επικολλήστε μία, ή έναν σύνδεσμο, "
                 "και πατήστε Enter")};
constexpr language::Said messagesaid{"share", "rythmisiminima",
                                     translatable("share", "Μήνυμα της ρύθμισης"),
                                     translatable("share", "Γιατί δεν έγινε δεκτή η ρύθμιση")};
constexpr language::Said copysaid{
    "share", "antigrafisyndesmou", translatable("share", "Αντιγραφή συνδέσμου"),
    translatable("share", "Αντιγράφει το σύνδεσμο που ανοίγει το ίδιο μάθημα")};
constexpr const char* copycaption = translatable("share", "ΑΝΤΙΓΡΑΦΗ ΣΥΝΔΕΣΜΟΥ");
constexpr language::Said codesaid{
    "share", "kodikasqr", translatable("share", "Κώδικας QR"),
    translatable("share", "Δείχνει έναν κωδικό QR του συνδέσμου, για την οθόνη της τάξης")};
constexpr const char* codecaption = translatable("share", "ΚΩΔΙΚΑΣ QR");
constexpr language::Said codewindowsaid{
    "share", "qr", translatable("share", "Κωδικός QR του μαθήματος"),
    translatable("share", "Ο σύνδεσμος του μαθήματος ως κωδικός QR")};
// settexts() fills %1 with the refusal text that the features' check returned.
constexpr const char* refusedwords = translatable("share", "Η ρύθμιση δεν έγινε δεκτή: %1");

// Only these four ASCII characters count as space; any other character at either end is kept.
bool space(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

}  // namespace

// Cuts at the last '#', so a link whose address itself holds a '#' still yields only the final
// part; without any '#' the whole text is kept. Trimming comes after the cut, so "page# a=40,k=1
// \n" gives "a=40,k=1". A blank text gives an empty view.
std::string_view setupin(std::string_view text) {
    if (const auto hash = text.rfind('#'); hash != std::string_view::npos) {
        text.remove_prefix(hash + 1);
    }
    while (!text.empty() && space(text.front())) text.remove_prefix(1);
    while (!text.empty() && space(text.back())) text.remove_suffix(1);
    return text;
}

// Starts at 1 to skip the program's own name. Each later option overwrites out.setup, so
// {"wavebend", "--setup", "a=40", "--setup=k=1"} gives "k=1". A bare --setup as the last argument
// returns only the complaint and drops any set-up given earlier. "--setup=" gives an empty set-up.
Asked asked(const std::vector<std::string>& arguments) {
    const std::string option = "--setup";
    Asked out;
    for (std::size_t i = 1; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        if (argument == option) {
            if (i + 1 == arguments.size()) {
                return {std::nullopt, "wavebend: --setup needs a set-up, such as a=40,k=1"};
            }
            out.setup = arguments[++i];
        } else if (argument.rfind(option + "=", 0) == 0) {
            out.setup = argument.substr(option.size() + 1);
        }
    }
    return out;
}

Feature::Feature(app::Features& features) : app::Feature(features) {}

void Feature::loaded() {
    platform::FormWindow& form = program.controlswindow();
    // Rows grow downward from 240 below the form's bottom: the buttons, then 120 below them the
    // caption and entry, then 60 below that the message.
    float y = form.bottom() + 240;
    // Copying also resets the entry to the current set-up, so a half-typed or refused line is
    // replaced by the one inside the copied link.
    const auto copylink = [this] {
        const std::string text = link();
        toolkit.copytext(text);
        entry->settext(features.setup());
    };
    // link() is computed at each click, so the code always shows the set-up as it stands then.
    const auto showcode = [this] {
        toolkit.showcode(language::identity(toolkit, codewindowsaid),
                         toolkit.translate("share", codewindowsaid.accessiblename), link());
    };
    // The pointers are kept so that settexts() and take() can reach these controls later.
    copy = &form.addbutton(language::identity(toolkit, copysaid), {720, y, 2415, 375}, copylink);
    code = &form.addbutton(language::identity(toolkit, codesaid), {3255, y, 1815, 375}, showcode);
    y += 375 + 120;
    caption = &form.addcaption(language::identity(toolkit, captionsaid), {720, y, 2415, 375}, "");
    entry = &form.addentry(language::identity(toolkit, entrysaid), {3255, y, 2535, 375},
                           [this](const std::string& text) { take(text); });
    y += 375 + 60;
    message = &form.addcaption(language::identity(toolkit, messagesaid), {720, y, 5055, 495}, "");
    // Starts hidden; take() shows it only while a refusal is held.
    message->setvisible(false);
    // In the picture's menu too; on the page the buttons above stand for them.
    platform::DrawingWindow& window = program.drawingwindow();
    window.addcommand({.identity = language::identity(toolkit, copysaid),
                       .caption = toolkit.translate("share", copycaption)},
                      copylink);
    window.addcommand({.identity = language::identity(toolkit, codesaid),
                       .caption = toolkit.translate("share", codecaption)},
                      showcode);
    // The controls were made without captions, so this first call fills them in the current
    // language.
    settexts();
}

// Dereferences all five control pointers without a check, so it may only run after loaded().
void Feature::settexts() {
    caption->setcaption(toolkit.translate("share", captiontext));
    copy->setcaption(toolkit.translate("share", copycaption));
    code->setcaption(toolkit.translate("share", codecaption));
    message->setcaption(
        refusal.empty() ? ""
                        : language::filled(toolkit.translate("share", refusedwords), {refusal}));
}

void Feature::retranslate() {
    // Called before loaded(), there are no controls yet, so it does nothing.
    if (entry == nullptr) return;
    platform::FormWindow& form = program.controlswindow();
    for (const language::Said& said : {captionsaid, entrysaid, messagesaid, copysaid, codesaid}) {
        form.setidentity(language::identity(toolkit, said));
    }
    platform::DrawingWindow& window = program.drawingwindow();
    window.setidentity(language::identity(toolkit, copysaid));
    window.setidentity(language::identity(toolkit, codesaid));
    window.setcommandcaption(copysaid.name, toolkit.translate("share", copycaption));
    window.setcommandcaption(codesaid.name, toolkit.translate("share", codecaption));
    settexts();
}

std::string Feature::link() const {
    const std::string setup = features.setup();
    const std::string address = toolkit.address();
    // The bare set-up is used where no address is known. Otherwise the link is address#setup,
    // which setupin() splits back to the set-up.
    return address.empty() ? setup : address + "#" + setup;
}

void Feature::take(const std::string& text) {
    // Each call overwrites the refusal, so an accepted line clears the message left by an earlier
    // refused one.
    const app::Checked checked = features.checksetup(setupin(text));
    refusal = checked.refusal;
    if (checked.apply) {
        checked.apply();
        // After applying, the entry shows the set-up as the features now report it, not the text
        // that was typed.
        entry->settext(features.setup());
    }
    message->setvisible(!refusal.empty());
    settexts();
}

}  // namespace share
