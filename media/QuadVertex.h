#pragma once

// One corner of a quad drawn from a client vertex array: its position in the drawing
// sprite's frame, then its texture coordinates. Positions and texture coordinates share
// one interleaved block, which a GL 1 emulation over WebGL uploads as it is (separate
// arrays it copies into such a block first, on every draw).
struct QuadVertex {
    float x, y;
    float u, v;
};
