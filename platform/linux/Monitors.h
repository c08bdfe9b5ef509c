#pragma once

#include <vector>

// A rectangle of the X screen, in pixels from the screen's top left corner.
struct ScreenRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

// A monitor as the window system shows it: the part of the screen it shows, and its
// refresh rate in Hz, 0 when its mode does not tell.
struct Monitor {
    ScreenRect area;
    int refreshRate = 0;
};

// The refresh rate of the monitor that shows the largest part of `window`; 0 when none
// shows any of it.
int refreshRateUnder(const std::vector<Monitor>& monitors, ScreenRect window);

// A display mode's refresh rate in Hz, to the nearest: its pixel clock (pixels per
// second) over its pixels per frame, blanking included. A double-scan mode shows each
// line twice, an interlaced one a field of half the lines per refresh. 0 when the mode
// gives no timings.
int modeRefreshRate(unsigned long dotClock, unsigned hTotal, unsigned vTotal, bool doubleScan,
                    bool interlaced);
