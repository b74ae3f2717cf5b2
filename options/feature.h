#pragma once

#include <array>

#include "app/features.h"

namespace options {

// A teacher's choices beside the program's own behaviour, each a switch
// among the lesson tools, remembered for the next lesson: total reflection at
// any angle, the energy, and waves that keep coming.
class Feature final : public app::Feature {
public:
    explicit Feature(app::Features& features);

    void loaded() override;
    void retranslate() override;
    // o: the letters of the switches on, b, e and c.
    void writesetup(app::Setup& setup) const override;
    app::Apply readsetup(app::Setup& setup) override;

private:
    void settexts();

    std::array<platform::Toggle*, 3> toggles{};
};

}  // namespace options
