#include "platform/desktop/HeapTrim.h"

#include <malloc.h>

// The C runtime's heap keeps freed pages until asked to give them back.
void trimHeap() { _heapmin(); }
