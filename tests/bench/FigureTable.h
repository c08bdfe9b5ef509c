#pragma once

// The benches' table of figures: one row per figure, the game's median beside the
// baseline's, their ratio, and the target the figure is held to. Shared by the Linux
// bench (Benchmark.cpp) and the Windows one (windows/WineBench.cpp).

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <string>
#include <vector>

// A figure that could not be measured.
constexpr double kNone = std::numeric_limits<double>::quiet_NaN();

// The median of the measured values; kNone when none was.
inline double median(std::vector<double> values) {
    values.erase(std::remove_if(values.begin(), values.end(),
                                [](double v) { return std::isnan(v); }),
                 values.end());
    if (values.empty()) return kNone;
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// What a figure is held to: nothing, the ratio, the game's own number, or the
// baseline's number (plus a margin).
struct Target {
    enum Kind { kNoTarget, kRatioAtMost, kGameAtMost, kGameAtMostBaselinePlus } kind = kNoTarget;
    double limit = 0;
    const char* text = "";
};

inline std::string number(double v, int decimals) {
    if (std::isnan(v)) return "-";
    char text[32];
    std::snprintf(text, sizeof text, "%.*f", decimals, v);
    return text;
}

inline void row(const std::string& label, double game, double baseline, int decimals,
                const Target& target = {}) {
    const double ratio = baseline > 0 ? game / baseline : kNone;
    std::string verdict;
    bool known = !std::isnan(game);
    bool met = false;
    switch (target.kind) {
    case Target::kNoTarget:
        known = false;
        break;
    case Target::kRatioAtMost:
        known = !std::isnan(ratio);
        met = ratio <= target.limit;
        break;
    case Target::kGameAtMost:
        met = game <= target.limit;
        break;
    case Target::kGameAtMostBaselinePlus:
        known = known && !std::isnan(baseline);
        met = game <= baseline + target.limit;
        break;
    }
    if (target.kind != Target::kNoTarget)
        verdict = std::string("  target ") + target.text + ": " +
                  (known ? (met ? "met" : "not met") : "no figure");
    std::printf("  %-44s %10s %10s %8s%s\n", label.c_str(), number(game, decimals).c_str(),
                number(baseline, decimals).c_str(),
                std::isnan(ratio) ? "-" : (number(ratio, 2) + "x").c_str(), verdict.c_str());
}

// The row of one figure of every run: `figure` reads it off a run.
template <class Run, class Figure>
void row(const std::string& label, const std::vector<Run>& game, const std::vector<Run>& baseline,
         Figure figure, int decimals, const Target& target = {}) {
    std::vector<double> g, b;
    for (const Run& r : game) g.push_back(figure(r));
    for (const Run& r : baseline) b.push_back(figure(r));
    row(label, median(g), median(b), decimals, target);
}
