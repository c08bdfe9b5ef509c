#include "platform/linux/Monitors.h"

#include <algorithm>
#include <cmath>

namespace {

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
        if (shown > most) {
            most = shown;
            rate = monitor.refreshRate;
        }
    }
    return rate;
}

int modeRefreshRate(unsigned long dotClock, unsigned hTotal, unsigned vTotal, bool doubleScan,
                    bool interlaced) {
    double lines = vTotal;
    if (doubleScan) lines *= 2;
    if (interlaced) lines /= 2;
    if (dotClock == 0 || hTotal == 0 || lines == 0) return 0;
    return static_cast<int>(std::lround(static_cast<double>(dotClock) / (hTotal * lines)));
}
