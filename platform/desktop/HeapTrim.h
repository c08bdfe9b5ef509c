#pragma once

// Every frame, Mesa's software renderer takes and frees some megabytes from the C
// library's heap: 64 KiB blocks, and now and then a 1 MiB one. Freed pages stay resident:
// once the pictures' large decode buffers at start have raised glibc's thresholds, the
// heap keeps megabytes unreturned at its top and in the holes below it. Without a trim,
// resident memory climbs in steps, round after round, to the largest frame drawn yet,
// though nothing is kept. A trim costs a few milliseconds of page faults in the next frame.

// Hands the freed heap back to the system now (one file per desktop: glibc's trim, or
// the C runtime's heap minimising on Windows). The desktop's idle callback calls it at the
// first tick after a change of screen, when a round's objects and the new screen's
// picture buffers have just been freed. A browser's WebAssembly memory only grows, so
// there is nothing to hand back there.
void trimHeap();

// The desktop's idle callback calls this every tick; it trims once every
// kHeapTrimSeconds, so a long round stays flat too.
void trimHeapNowAndThen(int nowSeconds);

// Seconds between trims: about one conversation turn.
constexpr int kHeapTrimSeconds = 9;
