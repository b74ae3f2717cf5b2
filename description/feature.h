#pragma once

#include <optional>

#include "app/drawn.h"
#include "app/features.h"

namespace description {

// What a screen reader says of the picture: its name, and what the last
// picture drew.
class Feature final : public app::Feature {
public:
    explicit Feature(app::Features& features);

    void loaded() override;
    void changed(app::Event event, const app::Snapshot& snapshot) override;
    void retranslate() override;

private:
    void name();
    void describe();

    std::optional<app::Drawn> drawn;
};

}  // namespace description
