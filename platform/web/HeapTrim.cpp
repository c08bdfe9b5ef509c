#include "platform/HeapTrim.h"

// A WebAssembly memory only grows: freed heap can't be handed back to the browser.
void trimHeap() {}
