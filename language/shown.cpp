#include "language/shown.h"

namespace language {

std::string shown(const platform::Toolkit& toolkit, const std::string& text) {
    if (text.empty()) return text;
    std::string whole = toolkit.translate(context, text.c_str());
    if (whole != text) return whole;
    // A read-out ends in a number written with the user's decimal mark.
    const auto words = text.find_last_not_of("0123456789.,-");
    if (words == std::string::npos || words + 1 == text.size()) return whole;
    const std::string prefix = text.substr(0, words + 1);
    return toolkit.translate(context, prefix.c_str()) + text.substr(words + 1);
}

void ShownLabel::setcaption(const std::string& caption) {
    source = caption;
    label.setcaption(shown(toolkit, source));
}

std::string ShownTextBox::text() const {
    std::string now = box.text();
    return now == written ? source : now;
}

void ShownTextBox::settext(const std::string& text) {
    source = text;
    written = shown(toolkit, source);
    box.settext(written);
}

void ShownTextBox::retranslate() {
    if (box.text() == written) settext(source);
}

}  // namespace language
