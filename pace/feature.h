#pragma once

#include "app/features.h"

namespace pace {

// A scroll bar for how often the animation steps, from a step a second to
// the timer's own pace.
class Feature final : public app::Feature {
public:
    explicit Feature(app::Features& features);

    void loaded() override;
    void retranslate() override;
    // p: the pace's level, where it is not the fastest.
    void writesetup(app::Setup& setup) const override;
    app::Apply readsetup(app::Setup& setup) override;

private:
    platform::Label* caption = nullptr;
    platform::ScrollBar* bar = nullptr;
    int fastestms = 0;  // the timer's own
};

}  // namespace pace
