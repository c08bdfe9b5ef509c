/*
 * Leaves the shading hints alone: on the web this call does nothing.
 */
#include "platform/ShadingHints.h"

void setShadingHints() {}
