#include "shell/ResizeAsker.h"

#include "shell/WindowSizing.h"

bool ResizeAsker::reshaped(PixelSize now, PixelSize workArea, bool held, PixelSize* ask) {
    // The answer to the last request, whatever it is: taken as it comes.
    if (awaitingAnswer) {
        awaitingAnswer = false;
        return false;
    }
    if (held || now == askedFrom) return false;
    const PixelSize shape = planeShapeFor(now, workArea);
    if (shape == now) return false;
    awaitingAnswer = true;
    askedFrom = now;
    *ask = shape;
    return true;
}
