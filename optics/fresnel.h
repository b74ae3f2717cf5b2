#pragma once

#include <optional>

namespace optics {

// One polarisation at one angle of incidence.
struct Polarisation {
    std::optional<double> r;  // amplitude, signed; none in total reflection
    std::optional<double> t;
    double R = 0;      // fraction of the incident power reflected
    double T = 0;      // and transmitted, 1 - R
    double phase = 0;  // of the reflected wave, degrees from 0 to 180
    // |r| and |t|, in total reflection too: there |r| = 1 and t is the
    // amplitude of the evanescent wave at the boundary, which carries no power.
    double rsize = 0;
    double tsize = 0;
};

// Both polarisations at one angle of incidence, for n = n2/n1.
struct FresnelValues {
    double n = 1;
    double theta1 = 0;               // degrees
    std::optional<double> theta2;    // degrees; none in total reflection
    Polarisation s;                  // electric field across the plane of incidence
    Polarisation p;                  // in it
    double brewster = 0;             // degrees
    std::optional<double> critical;  // degrees; only when n < 1
    double unpolarisedR() const { return (s.R + p.R) / 2; }
    double unpolarisedT() const { return (s.T + p.T) / 2; }
};

// The index-ratio scroll bar's value / 100, in double precision.
double exactratio(int n1overn2);

// asin(n) in degrees; only for n < 1.
std::optional<double> criticaldegrees(double n);

// Hecht's signs: r_s = (c1 - n c2)/(c1 + n c2), r_p = (n c1 - c2)/(n c1 + c2),
// t_s = 2 c1/(c1 + n c2), t_p = 2 c1/(n c1 + c2); so r_p = -r_s at normal
// incidence, and r_p changes sign at Brewster's angle.
// theta1 in degrees, 0 to 90; at exactly criticaldegrees(n) the refracted
// wave grazes (theta2 = 90), beyond it the reflection is total.
FresnelValues fresnelat(double theta1, double n);

}  // namespace optics
