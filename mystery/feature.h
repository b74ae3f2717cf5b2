#pragma once

#include <optional>
#include <random>
#include <string>

#include "app/features.h"
#include "fresnel/reading.h"

namespace mystery {

// The teacher's mystery medium, the current one or a random one, whose
// ratio no read-out shows until it is revealed; and predict-then-see, where
// the refracted ray and θ₂ wait for the pupils' prediction of θ₂ and the
// program then shows how far off it was.
class Feature final : public app::Feature {
public:
    explicit Feature(app::Features& features);

    void loaded() override;
    void changed(app::Event event, const app::Snapshot& snapshot) override;
    void retranslate() override;
    // q: the mystery with its medium, hidden; t: predict-then-see.
    void writesetup(app::Setup& setup) const override;
    app::Apply readsetup(app::Setup& setup) override;

    // What the pupils are told of their prediction; empty before one.
    std::string verdict() const;

private:
    void random();
    void predicted(const std::string& text);
    void settexts();

    platform::Toggle* box = nullptr;
    platform::Button* randombutton = nullptr;
    platform::Button* reveal = nullptr;
    platform::Toggle* predict = nullptr;
    platform::Label* entrycaption = nullptr;
    platform::Entry* entry = nullptr;
    platform::Label* result = nullptr;
    fresnel::Reading reading;
    // The pupils' θ₂ in degrees, until the angle or the ratio changes; or
    // true for text that is no angle.
    std::optional<double> prediction;
    bool unreadable = false;
    std::mt19937 chance{std::random_device{}()};
};

}  // namespace mystery
