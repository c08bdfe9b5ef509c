#include "platform/desktop/HeapTrim.h"

namespace {
// Clock seconds at the last timed trim; the first tick only starts the count.
int lastTrim = -1;
}  // namespace

void trimHeapNowAndThen(int nowSeconds) {
    if (lastTrim < 0 || nowSeconds < lastTrim) lastTrim = nowSeconds;
    if (nowSeconds - lastTrim < kHeapTrimSeconds) return;
    lastTrim = nowSeconds;
    trimHeap();
}
