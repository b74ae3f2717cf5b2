#pragma once

#include <string>
#include <utility>

#include "platform/controls.h"

namespace language {

// The context of the texts the two windows show.
inline constexpr const char* context = "wavebend";

// A text of the program's own language in the language the toolkit speaks: the
// whole text, or else its words before a trailing number (a read-out), with
// the number as it stands.
std::string shown(const platform::Toolkit& toolkit, const std::string& text);

// Greek words written with Latin capitals that look like Greek ones (TOY for
// ΤΟΥ), as a screen reader should read them: in a text with Greek letters, a
// word of such capitals and Greek letters only is spelled in Greek.
std::string heard(const std::string& text);

// A label whose caption is written in the program's own language and shown in
// the chosen one; asked, it answers with what was written. A screen reader
// hears its Greek as Greek.
class ShownLabel final : public platform::Label {
public:
    // The label shows the caption it was made with, already in the chosen language.
    ShownLabel(const platform::Toolkit& toolkit, platform::Label& label, std::string caption)
        : toolkit(toolkit), label(label), source(std::move(caption)) {}
    std::string caption() const override { return source; }
    void setcaption(const std::string& caption) override;
    bool visible() const override { return label.visible(); }
    void setvisible(bool visible) override { label.setvisible(visible); }
    void setspoken(const std::string& spoken) override { label.setspoken(spoken); }
    // Shows the caption again, in the language the toolkit now speaks.
    void retranslate() { setcaption(source); }

private:
    const platform::Toolkit& toolkit;
    platform::Label& label;
    std::string source;
};

// The same for a text box, which the user may also type into: what the user
// typed is theirs, and stays as it is.
class ShownTextBox final : public platform::TextBox {
public:
    ShownTextBox(const platform::Toolkit& toolkit, platform::TextBox& box)
        : toolkit(toolkit), box(box) {}
    std::string text() const override;
    void settext(const std::string& text) override;
    void retranslate();

private:
    const platform::Toolkit& toolkit;
    platform::TextBox& box;
    std::string source;
    std::string written;  // what settext put in the box, in the language of the day
};

}  // namespace language
