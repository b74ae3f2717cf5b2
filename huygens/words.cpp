/*
 * Builds the text shown beside and spoken for the Huygens figure: the controls window's ratio and
 * media lines, and the screen reader's description of a construction. Each number goes through
 * platform::Format with the caller's decimal mark, and each Greek sentence goes through the
 * caller's translate before its %n places are filled.
 */
#include "huygens/words.h"

#include "angles/marks.h"
#include "language/said.h"
#include "platform/format.h"
#include "platform/words.h"

namespace huygens {

namespace {

constexpr double light = 299792.458;     // km/s
constexpr double upperwavelength = 500;  // nm

// One line per medium: its translated name, its speed as light / index, and the given wavelength
// under the given symbol.
std::string medium(const optics::Medium& m, double wavelength, std::string_view symbol,
                   std::string_view mark, const language::Translate& translate) {
    return translate("optics", std::string(m.name).c_str()) +
           ": v = " + platform::Format(light / m.index, "0", mark) + " km/s, " +
           std::string(symbol) + " = " + platform::Format(wavelength, "0", mark) + " nm";
}

}  // namespace

// Always returns the ratio line first; the two medium lines follow only when real media are
// chosen.
std::vector<std::string> numbers(double v1, double v2,
                                 const std::optional<optics::MediaPair>& media,
                                 std::string_view decimalmark,
                                 const language::Translate& translate) {
    // The wave keeps its frequency, so the wavelengths go as the speeds.
    const std::string ratio = platform::Format(v2 / v1, "0.00", decimalmark);
    // The one ratio stands for both quotients. For example, v1 = 1 and v2 = 0.75 give "v₂/v₁ =
    // 0.75 · λ₂/λ₁ = 0.75".
    std::vector<std::string> lines{"v₂/v₁ = " + ratio + " · λ₂/λ₁ = " + ratio};
    if (media) {
        lines.push_back(medium(media->upper, upperwavelength, "λ₁", decimalmark, translate));
        // The lower wavelength comes from the indices rather than v1 and v2. Speed is light /
        // index and the frequency stays fixed, so upper index 1.00 and lower index 1.33 give 500 ·
        // 1.00 / 1.33 ≈ 375.9 nm.
        lines.push_back(medium(media->lower,
                               upperwavelength * media->upper.index / media->lower.index, "λ₂",
                               decimalmark, translate));
    }
    return lines;
}

std::string description(const Construction& c, std::string_view decimalmark,
                        const language::Translate& translate, bool mystery, bool predicting) {
    // %1 takes the θ₁ label. %2 takes the speed ratio, or "?" in a mystery so that the spoken text
    // does not give away what the pupils are to find.
    std::string text = language::filled(
        translate("huygens", platform::translatable(
                                 "huygens",
                                 "Κατασκευή του Huygens: το μέτωπο AB φτάνει στη διαχωριστική "
                                 "επιφάνεια από το A ως το B′, %1· κάθε σημείο της γίνεται πηγή "
                                 "κυματιδίου, με ακτίνα v₁·t στο πάνω μέσο και v₂·t στο κάτω, "
                                 "v₂/v₁ = %2")),
        {angles::anglelabel("θ₁", c.theta1, decimalmark),
         mystery ? "?" : platform::Format(c.v2 / c.v1, "0.00", decimalmark)});
    // Checked before the plain θ₂ branch, so that while predicting the tangent front is named
    // without its angle.
    if (c.theta2 && predicting) {
        return text +
               translate("huygens",
                         platform::translatable(
                             "huygens", ". Το διαθλώμενο μέτωπο A′B′ εφάπτεται στα κυματίδια."));
    }
    if (c.theta2) {
        return text +
               language::filled(
                   translate(
                       "huygens",
                       platform::translatable(
                           "huygens", ". Το διαθλώμενο μέτωπο A′B′ εφάπτεται στα κυματίδια, %1.")),
                   {angles::anglelabel("θ₂", *c.theta2, decimalmark)});
    }
    // Reached only when the construction has no θ₂; this ending says the wavelet from A passes B′,
    // so there is no tangent and no refracted wave.
    return text +
           translate("huygens", platform::translatable(
                                    "huygens",
                                    ". Το κυματίδιο του A φτάνει πέρα από το B′: καμία εφαπτομένη, "
                                    "δεν υπάρχει διαθλώμενο κύμα, μόνο ανακλώμενο."));
}

}  // namespace huygens
