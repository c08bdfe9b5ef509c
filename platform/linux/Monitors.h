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

// The part of `a` that lies within `b`; empty (0 by 0) where they don't meet.
ScreenRect intersection(ScreenRect a, ScreenRect b);

// Whether `inner` lies whole within `outer`.
bool contains(ScreenRect outer, ScreenRect inner);

// Of `monitors` (the primary one first), the one that shows the largest part of
// `window`; the primary one where none shows any. An empty rectangle where there are none.
ScreenRect monitorUnder(const std::vector<ScreenRect>& monitors, ScreenRect window);

// The desktop's work area (`workArea`, which spans every monitor, as _NET_WORKAREA does)
// on the monitor that shows most of `window`: their intersection, or that monitor whole
// where they don't meet. `workArea` itself where there are no monitors.
ScreenRect monitorWorkArea(const std::vector<ScreenRect>& monitors, ScreenRect workArea,
                           ScreenRect window);
