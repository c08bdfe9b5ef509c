/*
 * Remakes textures and font first, then the drawing state and projection.
 */
#include "shell/GlRemake.h"

#include "media/Font.h"
#include "media/Sprite.h"
#include "media/TextureCache.h"
#include "shell/Redraw.h"
#include "shell/RenderState.h"
#include "shell/View.h"

bool remakeGlObjects() {
    bool all = reloadTextures();
    // A failure is only remembered, so the remaining steps and the redraw still happen.
    if (defaultFont && !defaultFont->remake()) all = false;
    resetDrawState();
    setFixedRenderState();
    if (activeView) activeView->reshape(activeView->width, activeView->height);
    requestRedraw();
    return all;
}
