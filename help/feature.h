#pragma once

#include <string>

#include "app/features.h"

namespace help {

// The user guide, on F1 and in the picture's menu, in the language the
// program speaks.
class Feature final : public app::Feature {
public:
    explicit Feature(app::Features& features);

    void loaded() override;
    void retranslate() override;

    // The guide as the help shows it now.
    std::string document() const;
    // In its window, which comes to the front.
    void show() const;
};

}  // namespace help
