#pragma once

template <class Target, class Value>
class BlendInterval;

// Easing for a blend: reshapes the blend's linear progress (0 at its start, 1 at its
// end) into the progress it uses. Owned by the blend it is handed to.
template <class Target, class Value>
class BlendCurve {
public:
    // Virtual so that the owning blend can delete any curve through this base.
    virtual ~BlendCurve() {}
    // blend: the blend asking, for curves that depend on its fields.
    virtual float map(float progress, BlendInterval<Target, Value>* blend) = 0;
};
