#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/features.h"

namespace share {

// A lesson that travels: its whole set-up in one line, taken back from a
// line typed or pasted in, copied as a link, and shown as a QR code of the
// link for a class to open on their own screens.
class Feature final : public app::Feature {
public:
    explicit Feature(app::Features& features);

    void loaded() override;
    void retranslate() override;

    // The set-up as a link to the page, where the page's address is known;
    // else the set-up itself.
    std::string link() const;
    // Applies a set-up typed or pasted in, or the set-up of a link to the
    // page; says why where it is refused, and nothing changes.
    void take(const std::string& text);

private:
    void settexts();

    platform::Label* caption = nullptr;
    platform::Entry* entry = nullptr;
    platform::Label* message = nullptr;
    platform::Button* copy = nullptr;
    platform::Button* code = nullptr;
    std::string refusal;
};

// The set-up in a text: what follows a link's '#', or the text itself;
// spaces around it left out.
std::string_view setupin(std::string_view text);

// What a command line asks for with --setup STRING or --setup=STRING, the
// last one given: the set-up, none, or else a complaint for the user.
struct Asked {
    std::optional<std::string> setup;
    std::string complaint;
};
Asked asked(const std::vector<std::string>& arguments);

}  // namespace share
