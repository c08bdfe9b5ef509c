/*
 * Ties the game to its page: picture fetches, pointer, finger, canvas size and the page's closing
 * go through page calls, and a finished fetch comes back as a redraw request.
 */
#include "platform/Platform.h"

#include <GL/glut.h>

#include "media/TextureCache.h"
#include "platform/SignalExit.h"
#include "platform/web/ContextLoss.h"
#include "platform/web/PageCalls.h"
#include "shell/Callbacks.h"
#include "shell/Redraw.h"

const char* const kStartHint =
    "the page's tattlewick.data holds them; reload the page, and if this line comes again,"
    " build the site again with \"make web\"";

void prepareProcess() {
    SignalExit::catchSignals();
    tattlewickKeepTheBrowsersKeys();
}

namespace {

// A larger picture fetched, or given up: the screen draws again with what there is now.
void pictureFetched() {
    picturesArrived();
    requestRedraw();
}

// pictureFetched takes no argument, so it serves every file alike and isn't told which fetch
// ended.
bool fetchFromTheSite(const char* file) { return tattlewickFetchPicture(file, pictureFetched); }

}  // namespace

void prepareWindow() {
    fetchPicture = fetchFromTheSite;
    tattlewickFollowThePointer();
    tattlewickFollowTheFinger();
    tattlewickFitTheCanvas(onReshape);
    followTheContext();
}
