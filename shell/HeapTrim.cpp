#include "shell/HeapTrim.h"

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace {
// Clock seconds at the last trim; the first tick only starts the count.
int lastTrim = -1;
}  // namespace

void trimHeapNowAndThen(int nowSeconds) {
    if (lastTrim < 0 || nowSeconds < lastTrim) lastTrim = nowSeconds;
    if (nowSeconds - lastTrim < kHeapTrimSeconds) return;
    lastTrim = nowSeconds;
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}
