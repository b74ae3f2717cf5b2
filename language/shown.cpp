/*
 * Shows the program's Greek texts in the chosen language and prepares what a screen reader hears.
 * shown translates a whole text or, failing that, the words before a trailing number. heard
 * respells Latin look-alike capitals as Greek in words of texts that already hold Greek letters.
 * ShownLabel and ShownTextBox keep the Greek source, show its translation, and hand back the
 * source when asked.
 */
#include "language/shown.h"

#include <array>
#include <cctype>
#include <string_view>

namespace language {

std::string shown(const platform::Toolkit& toolkit, const std::string& text) {
    if (text.empty()) return text;
    std::string whole = toolkit.translate(context, text.c_str());
    // A result different from the text means the toolkit knew the whole text.
    if (whole != text) return whole;
    // A read-out ends in a number written with the user's decimal mark.
    const auto words = text.find_last_not_of("0123456789.,-");
    // A text made only of number characters, or not ending in one, is returned as it is.
    if (words == std::string::npos || words + 1 == text.size()) return whole;
    const std::string prefix = text.substr(0, words + 1);
    // "Λόγος 1,33" translates "Λόγος " and appends "1,33" unchanged.
    return toolkit.translate(context, prefix.c_str()) + text.substr(words + 1);
}

namespace {

// The Latin capitals with a Greek look-alike, and theirs.
constexpr std::string_view latin = "ABEZHIKMNOPTXY";
constexpr std::array<std::string_view, latin.size()> greek{"Α", "Β", "Ε", "Ζ", "Η", "Ι", "Κ",
                                                           "Μ", "Ν", "Ο", "Ρ", "Τ", "Χ", "Υ"};

// A Greek letter's UTF-8 lead byte: U+0370 to U+03FF and U+1F00 to U+1FFF.
bool greekat(const std::string& text, std::size_t i) {
    const auto byte = static_cast<unsigned char>(text[i]);
    if (byte == 0xCD && i + 1 < text.size()) {
        return static_cast<unsigned char>(text[i + 1]) >= 0xB0;
    }
    if (byte == 0xE1 && i + 1 < text.size()) {
        const auto next = static_cast<unsigned char>(text[i + 1]);
        return next >= 0xBC && next <= 0xBF;
    }
    return byte == 0xCE || byte == 0xCF;
}

std::size_t length(const std::string& text, std::size_t i) {
    const auto byte = static_cast<unsigned char>(text[i]);
    return byte < 0x80 ? 1 : byte < 0xE0 ? 2 : byte < 0xF0 ? 3 : 4;
}

}  // namespace

std::string heard(const std::string& text) {
    bool anygreek = false;
    // A first pass over lead bytes: a text with no Greek letter is returned unchanged.
    for (std::size_t i = 0; i < text.size(); i += length(text, i)) {
        anygreek = anygreek || greekat(text, i);
    }
    if (!anygreek) return text;
    std::string out;
    std::size_t i = 0;
    while (i < text.size()) {
        // A word: letters, Greek or Latin, up to anything else.
        std::size_t end = i;
        bool lookalikes = true;
        while (end < text.size()) {
            const char c = text[end];
            const bool ascii = static_cast<unsigned char>(c) < 0x80;
            if (ascii && !std::isalpha(static_cast<unsigned char>(c))) break;
            if (!ascii && !greekat(text, end)) break;
            // One Latin letter outside the look-alikes, lowercase included, keeps the whole word
            // as written.
            if (ascii && latin.find(c) == std::string_view::npos) lookalikes = false;
            end += length(text, end);
        }
        // A character that is not a letter is copied alone.
        if (end == i) {
            out.append(text, i, length(text, i));
            i += length(text, i);
            continue;
        }
        for (std::size_t at = i; at < end; at += length(text, at)) {
            const auto found = latin.find(text[at]);
            // Greek letters in a look-alike word pass through; only the Latin capitals are
            // swapped, so "TOY" becomes "ΤΟΥ".
            if (lookalikes && found != std::string_view::npos) {
                out += greek.at(found);
            } else {
                out.append(text, at, length(text, at));
            }
        }
        i = end;
    }
    return out;
}

void ShownLabel::setcaption(const std::string& caption) {
    source = caption;
    const std::string text = shown(toolkit, source);
    label.setcaption(text);
    // The spoken text is set only when heard changed something.
    if (const std::string spoken = heard(text); spoken != text) label.setspoken(spoken);
}

std::string ShownTextBox::text() const {
    std::string now = box.text();
    // While the box still shows what settext wrote, the Greek source is returned; text the user
    // typed is returned as typed.
    return now == written ? source : now;
}

void ShownTextBox::settext(const std::string& text) {
    source = text;
    written = shown(toolkit, source);
    box.settext(written);
}

void ShownTextBox::retranslate() {
    // A box the user has edited keeps its text through a change of language.
    if (box.text() == written) settext(source);
}

}  // namespace language
