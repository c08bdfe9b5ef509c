/*
 * Gives the browser build an empty setShadingHints, so calling it changes nothing.
 */
#include "shell/ShadingHints.h"

void setShadingHints() {}
