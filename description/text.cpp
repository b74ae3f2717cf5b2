/*
 * Builds the one spoken sentence for the last picture, ending in a period: one form for the ray
 * diagram and one for the wave motion. Each is made from translated patterns whose %1, %2…
 * placeholders take the ray counts and the angles, written with the given decimal mark.
 */
#include "description/text.h"

#include "optics/formulas.h"
#include "platform/format.h"
#include "platform/words.h"

namespace description {

namespace {

using language::filled;
using platform::translatable;

// Converts radians to degrees with one decimal and a degree sign; for example 0.5236 rad gives
// 30.0° when the mark is a point.
std::string angle(double radians, std::string_view decimalmark) {
    return platform::Format(radians * 180 / optics::pivalue(), "0.0", decimalmark) + "°";
}

}  // namespace

std::string text(const app::Drawn& d, std::string_view decimalmark,
                 const language::Translate& translate) {
    const auto words = [&](const char* source) { return translate("description", source); };
    const std::string incidence = angle(d.thetai, decimalmark);
    const std::string refraction = angle(d.thetat, decimalmark);
    if (d.diagram) {
        std::string said =
            filled(words(translatable("description",
                                      "Διάγραμμα ακτίνων: %1 προσπίπτουσες ακτίνες, %2 "
                                      "διαθλώμενες, %3 ανακλώμενες. Γωνία πρόσπτωσης %4")),
                   {std::to_string(d.incidentrays), std::to_string(d.refractedrays),
                    std::to_string(d.reflectedrays), incidence});
        // The refraction angle is added only when there is a refracted ray and the pupils are not
        // predicting it.
        if (d.refracted && !d.predicting) {
            said +=
                filled(words(translatable("description", ", γωνία διάθλασης %1")), {refraction});
        }
        return said + ".";
    }
    std::string said =
        filled(words(translatable("description",
                                  "Κίνηση κυμάτων: προσπίπτον κύμα με γωνία πρόσπτωσης %1")),
               {incidence});
    // Exactly one of three clauses follows: no refracted wave, a refracted wave without its angle
    // while predicting, or one with its angle.
    if (!d.refracted) {
        said += words(translatable("description", ", χωρίς διαθλώμενο κύμα"));
    } else if (d.predicting) {
        // Its angle is the pupils' to predict.
        said += words(translatable("description", ", διαθλώμενο κύμα"));
    } else {
        said +=
            filled(words(translatable("description", ", διαθλώμενο κύμα με γωνία διάθλασης %1")),
                   {refraction});
    }
    if (d.reflected) said += words(translatable("description", ", ανακλώμενο κύμα"));
    return said + ".";
}

}  // namespace description
