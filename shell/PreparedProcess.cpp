/*
 * Runs prepareProcess from a constructor, so building the object does the work.
 */
#include "shell/PreparedProcess.h"

#include "platform/Platform.h"

PreparedProcess::PreparedProcess() { prepareProcess(); }
