/*
 * Reads and writes the one-line set-up. read checks the whole text's length and characters first,
 * then splits it on commas and '=' and refuses malformed pairs and repeated keys. Parts then claim
 * keys through take, number, flag and word, each marking its pair taken and falling back to a
 * start value on a bad value, so alltaken can refuse whatever no part claimed. Only the first
 * refusal is kept. writeprogram puts only what differs from start-up. readprogram checks the
 * program's keys and returns two closures, the angle's run last.
 */
#include "app/setup.h"

#include <algorithm>
#include <charconv>

#include "app/program.h"
#include "optics/media.h"
#include "platform/quoted.h"

namespace app {

namespace {

using platform::quoted;

// Keys are lower-case ASCII letters only; digits and '-' may appear in values alone.
bool keychar(char c) {
    return c >= 'a' && c <= 'z';
}

bool valuechar(char c) {
    return keychar(c) || (c >= '0' && c <= '9') || c == '-';
}

std::string named(std::string_view key) {
    return "'" + std::string(key) + "'";
}

// The character at, whole where it is UTF-8, for a refusal to show.
std::string_view characterat(std::string_view text, std::size_t at) {
    // After the byte at `at`, continuation bytes (10xxxxxx) are gathered up to four bytes in all.
    // A refused 'é' (0xC3 0xA9) is then quoted whole rather than as a broken byte.
    std::size_t length = 1;
    while (at + length < text.size() && length < 4 &&
           (static_cast<unsigned char>(text[at + length]) & 0xC0) == 0x80) {
        ++length;
    }
    return text.substr(at, length);
}

}  // namespace

Setup Setup::read(std::string_view text) {
    Setup setup;
    // Length is checked before anything else, so an overlong text is refused for its length even
    // if it also holds bad characters.
    if (text.size() > longest) {
        setup.refuse("a set-up is at most " + std::to_string(longest) + " characters long, not " +
                     std::to_string(text.size()));
        return setup;
    }
    // Every byte is checked before splitting, so the pair loop below sees only allowed characters.
    // Any non-ASCII byte fails here.
    for (std::size_t at = 0; at < text.size(); ++at) {
        const char c = text[at];
        if (!valuechar(c) && c != '=' && c != ',') {
            setup.refuse("a set-up holds only a-z, 0-9, '-', '=' and ',', not " +
                         quoted(characterat(text, at)));
            return setup;
        }
    }
    while (!text.empty()) {
        // For the last pair, find gives npos and substr(0, npos) takes the rest of the text.
        const std::size_t end = text.find(',');
        const std::string_view pair = text.substr(0, end);
        const std::size_t equals = pair.find('=');
        const std::string_view key = pair.substr(0, equals);
        const std::string_view value =
            equals == std::string_view::npos ? std::string_view() : pair.substr(equals + 1);
        // Refuses "a" (no '='), "=1", "a=", "a=1=2" and "a1=2" (a digit in the key).
        // "a=40,m=air-glass" passes as ("a","40") then ("m","air-glass").
        if (equals == std::string_view::npos || key.empty() || value.empty() ||
            value.find('=') != std::string_view::npos ||
            !std::all_of(key.begin(), key.end(), keychar)) {
            setup.refuse("a set-up is key=value pairs joined by commas, not " + quoted(pair));
            return setup;
        }
        if (setup.has(key)) {
            setup.refuse(named(key) + " comes twice");
            return setup;
        }
        setup.pairs.push_back({std::string(key), std::string(value)});
        if (end == std::string_view::npos) break;
        text.remove_prefix(end + 1);
        // A trailing comma, as in "a=40,", empties the text. The loop then ends with this refusal,
        // and the pairs read so far are kept.
        if (text.empty()) setup.refuse("a set-up does not end in ','");
    }
    return setup;
}

// Returns the first match. A key taken twice is still returned the second time.
std::optional<std::string> Setup::take(std::string_view key) {
    for (Pair& pair : pairs) {
        if (pair.key == key) {
            pair.taken = true;
            return pair.value;
        }
    }
    return std::nullopt;
}

bool Setup::has(std::string_view key) const {
    return std::any_of(pairs.begin(), pairs.end(),
                       [key](const Pair& pair) { return pair.key == key; });
}

// Because refuse keeps only the first message, the earliest untaken key in text order is the one
// reported.
void Setup::alltaken() {
    for (const Pair& pair : pairs) {
        if (!pair.taken) refuse("unknown key " + quoted(pair.key));
    }
}

void Setup::refuse(const std::string& message) {
    if (refused.empty()) refused = message;
}

// Pairs put here are not marked taken and are not checked against existing keys.
void Setup::put(std::string key, std::string value) {
    pairs.push_back({std::move(key), std::move(value)});
}

std::string Setup::text() const {
    std::string out;
    for (const Pair& pair : pairs) {
        if (!out.empty()) out += ',';
        out += pair.key + '=' + pair.value;
    }
    return out;
}

int Setup::number(std::string_view key, int min, int max, int start) {
    const auto value = take(key);
    if (!value) return start;
    int number = 0;
    // The digit check rules out a sign, which from_chars would accept. from_chars then catches
    // overflow such as "99999999999". With min 1 and max 90, "091" parses as 91 and is refused,
    // returning start.
    const bool digits =
        std::all_of(value->begin(), value->end(), [](char c) { return c >= '0' && c <= '9'; });
    const char* end = value->data() + value->size();
    const auto [stop, error] = std::from_chars(value->data(), end, number);
    if (!digits || error != std::errc() || stop != end || number < min || number > max) {
        refuse(named(key) + " needs a whole number from " + std::to_string(min) + " to " +
               std::to_string(max) + ", not " + quoted(*value));
        return start;
    }
    return number;
}

bool Setup::flag(std::string_view key) {
    const auto value = take(key);
    if (!value) return false;
    // A bad value such as "w=2" is refused, but false is still returned so later checks can go on.
    if (*value != "0" && *value != "1") refuse(named(key) + " is 1 or 0, not " + quoted(*value));
    return *value == "1";
}

std::optional<std::size_t> Setup::word(std::string_view key,
                                       const std::vector<std::string_view>& words) {
    const auto value = take(key);
    if (!value) return std::nullopt;
    // Words match exactly. The result is the index in words, so {"x","y"} with "y" gives 1.
    const auto found = std::find(words.begin(), words.end(), *value);
    if (found == words.end()) {
        std::string known;
        for (const std::string_view each : words) {
            known += (known.empty() ? "" : ", ") + std::string(each);
        }
        refuse(named(key) + " is one of " + known + ", not " + quoted(*value));
        return std::nullopt;
    }
    return static_cast<std::size_t>(found - words.begin());
}

void writeprogram(Setup& setup, const Program& program, const platform::Toolkit& toolkit) {
    // Any angle beyond the snap gives the same snap: the bar's own would not.
    const int angle = program.snapped() ? Program::anglerange.max : program.angle();
    // The angle is written only when it differs from startangle, so the default leaves 'a' out.
    if (angle != Program::startangle) setup.put("a", std::to_string(angle));
    // In a mystery neither 'm' nor 'r' is written. Where both media and a ratio exist, the media
    // win.
    if (!program.lesson().mystery) {
        if (const auto media = program.media()) {
            setup.put("m", std::string(media->upper.key) + "-" + std::string(media->lower.key));
        } else if (program.ratio() != Program::startratio) {
            setup.put("r", std::to_string(program.ratio()));
        }
    }
    if (program.reflected()) setup.put("w", "1");
    // The language is written only when it is not the toolkit's first language.
    if (toolkit.language() != toolkit.languages().front()) setup.put("l", toolkit.language());
}

ProgramApply readprogram(Setup& setup, Program& program, platform::Toolkit& toolkit) {
    const int degrees =
        setup.number("a", Program::anglerange.min, Program::anglerange.max, Program::startangle);
    // "r" is checked before number takes it, so an "r" that equals startratio is still seen as
    // given and clashes with 'm'.
    const bool bar = setup.has("r");
    const int ratio =
        setup.number("r", Program::ratiorange.min, Program::ratiorange.max, Program::startratio);
    std::optional<optics::MediaPair> media;
    if (const auto pair = setup.take("m")) {
        if (bar) setup.refuse("'r' and 'm' both set the ratio: one of them");
        const std::size_t dash = pair->find('-');
        // A value with no dash gives no lower medium and is refused, as is an unknown name on
        // either side.
        const auto upper = optics::mediumnamed(std::string_view(*pair).substr(0, dash));
        const auto lower = dash == std::string::npos
                               ? std::nullopt
                               : optics::mediumnamed(std::string_view(*pair).substr(dash + 1));
        if (upper && lower) {
            media = optics::MediaPair{*upper, *lower};
        } else {
            setup.refuse("'m' is two media joined by '-' (air, water, glass, diamond), not " +
                         quoted(*pair));
        }
    }
    const bool reflected = setup.flag("w");
    std::optional<std::string> language;
    if (const auto code = setup.take("l")) {
        const auto known = toolkit.languages();
        if (std::find(known.begin(), known.end(), *code) != known.end()) {
            language = code;
        } else {
            std::string names;
            for (const std::string& each : known) names += (names.empty() ? "" : ", ") + each;
            setup.refuse("'l' is a language the program speaks (" + names + "), not " +
                         quoted(*code));
        }
    }
    // program and toolkit are captured by reference, so both must outlive the closure. Without
    // 'm', setratio runs even when 'r' was left out, which resets the bar to startratio.
    Apply first = [&program, &toolkit, language, media, ratio, reflected] {
        // Left out, the language stays the user's own choice.
        if (language && *language != toolkit.language()) {
            toolkit.speak(*language);
            program.retranslate();
        }
        if (media) {
            program.setmedia(media->upper, media->lower);
        } else {
            program.setratio(ratio);
        }
        program.setreflected(reflected);
    };
    // settle runs last so the angle's handler redraws from the final ratio and media, even when
    // the bar already holds that angle.
    return {std::move(first), [&program, degrees] { program.settle(degrees); }};
}

}  // namespace app
