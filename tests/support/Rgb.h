#pragma once

#include <cstdlib>
#include <ostream>

// One pixel's colour, each channel 0 to 255.
struct Rgb {
    int r = 0;
    int g = 0;
    int b = 0;
};

inline bool operator==(Rgb a, Rgb b) { return a.r == b.r && a.g == b.g && a.b == b.b; }
inline bool operator!=(Rgb a, Rgb b) { return !(a == b); }

// True when no channel differs by more than `tolerance`; pictures that went through
// JPEG come back a few steps off their flat colour.
inline bool closeTo(Rgb a, Rgb b, int tolerance) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
           std::abs(a.b - b.b) <= tolerance;
}

inline std::ostream& operator<<(std::ostream& out, Rgb c) {
    return out << "rgb(" << c.r << ", " << c.g << ", " << c.b << ")";
}
