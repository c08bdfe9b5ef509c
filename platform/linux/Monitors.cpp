/*
 * Plain arithmetic on rectangles and mode timings, with no X calls. The monitor choices rest on
 * overlap, and monitorWorkArea cuts the chosen monitor down to the desktop's work area.
 */
#include "platform/linux/Monitors.h"

#include <algorithm>
#include <cmath>

namespace {

// Shared area in pixels; rectangles that only touch at an edge share 0.
long long overlap(ScreenRect a, ScreenRect b) {
    const long long width = std::min(a.x + a.width, b.x + b.width) - std::max(a.x, b.x);
    const long long height = std::min(a.y + a.height, b.y + b.height) - std::max(a.y, b.y);
    return width > 0 && height > 0 ? width * height : 0;
}

}  // namespace

int refreshRateUnder(const std::vector<Monitor>& monitors, ScreenRect window) {
    long long most = 0;
    int rate = 0;
    for (const Monitor& monitor : monitors) {
        const long long shown = overlap(monitor.area, window);
        // Strictly more, so the earlier monitor wins a tie, and a window on no monitor leaves the
        // rate 0.
        if (shown > most) {
            most = shown;
            rate = monitor.refreshRate;
        }
    }
    return rate;
}

int modeRefreshRate(unsigned long dotClock, unsigned hTotal, unsigned vTotal, bool doubleScan,
                    bool interlaced) {
    // Double scan draws each line twice, while an interlaced field carries half of them. For
    // example, 148500000 / (2200 * 1125) gives 60, and an interlaced 74250000 / (2200 * 562.5)
    // gives 60 too.
    double lines = vTotal;
    if (doubleScan) lines *= 2;
    if (interlaced) lines /= 2;
    if (dotClock == 0 || hTotal == 0 || lines == 0) return 0;
    return static_cast<int>(std::lround(static_cast<double>(dotClock) / (hTotal * lines)));
}

ScreenRect intersection(ScreenRect a, ScreenRect b) {
    const int left = std::max(a.x, b.x);
    const int top = std::max(a.y, b.y);
    const int right = std::min(a.x + a.width, b.x + b.width);
    const int bottom = std::min(a.y + a.height, b.y + b.height);
    if (right <= left || bottom <= top) return {};
    return {left, top, right - left, bottom - top};
}

bool contains(ScreenRect outer, ScreenRect inner) {
    return inner.x >= outer.x && inner.y >= outer.y &&
           inner.x + inner.width <= outer.x + outer.width &&
           inner.y + inner.height <= outer.y + outer.height;
}

ScreenRect monitorUnder(const std::vector<ScreenRect>& monitors, ScreenRect window) {
    if (monitors.empty()) return {};
    long long most = 0;
    // The first monitor stands in when none overlaps the window, as with an empty rectangle before
    // the window exists.
    ScreenRect under = monitors.front();
    for (const ScreenRect& monitor : monitors) {
        const long long shown = overlap(monitor, window);
        if (shown > most) {
            most = shown;
            under = monitor;
        }
    }
    return under;
}

ScreenRect monitorWorkArea(const std::vector<ScreenRect>& monitors, ScreenRect workArea,
                           ScreenRect window) {
    if (monitors.empty()) return workArea;
    const ScreenRect monitor = monitorUnder(monitors, window);
    const ScreenRect area = intersection(monitor, workArea);
    // An empty intersection comes back all zero, so the width alone tells; the whole monitor is
    // used then.
    return area.width > 0 ? area : monitor;
}
