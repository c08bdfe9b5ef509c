#include "shell/HeapTrim.h"

// Any C library header defines __GLIBC__ on glibc; the test below needs one first.
#include <cstdlib>
#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace {
// Clock seconds at the last timed trim; the first tick only starts the count.
int lastTrim = -1;
}  // namespace

void trimHeap() {
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

void trimHeapNowAndThen(int nowSeconds) {
    if (lastTrim < 0 || nowSeconds < lastTrim) lastTrim = nowSeconds;
    if (nowSeconds - lastTrim < kHeapTrimSeconds) return;
    lastTrim = nowSeconds;
    trimHeap();
}
