#pragma once

#include <optional>
#include <vector>

namespace lab {

// One trial a pupil records: the angles the program shows and how the
// energy of unpolarised light divides there.
struct Trial {
    double theta1 = 0;             // degrees
    std::optional<double> theta2;  // degrees; none in total reflection
    double R = 0;                  // fractions of the incident power
    double T = 0;
    double ratio = 1;  // n2/n1, exactly, as the program computed with it

    bool operator==(const Trial&) const = default;
};

// The trial at that angle of incidence, in degrees, for n2/n1.
Trial trialat(double theta1, double ratio);

double sine(double degrees);

// The least-squares line through the origin of sin θ₁ against sin θ₂,
// whose slope is the measured n2/n1: Σ xy / Σ x². Trials in total
// reflection have no θ₂ and stay out of it.
struct Fit {
    int trials = 0;               // the trials that entered it
    std::optional<double> slope;  // none without them

    bool operator==(const Fit&) const = default;
};
Fit fitof(const std::vector<Trial>& trials);

}  // namespace lab
