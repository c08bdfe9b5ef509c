#include "platform/desktop/HeapTrim.h"

#include <malloc.h>

// glibc keeps freed pages of its heap until asked.
void trimHeap() { malloc_trim(0); }
