#include "shell/PreparedProcess.h"

#include "shell/Platform.h"

PreparedProcess::PreparedProcess() { prepareProcess(); }
