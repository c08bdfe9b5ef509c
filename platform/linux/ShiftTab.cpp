#include "platform/linux/ShiftTab.h"

#include <GL/glx.h>
#include <X11/XKBlib.h>
#include <X11/Xutil.h>
#include <X11/keysym.h>

void bindShiftTab() {
    Display* display = glXGetCurrentDisplay();
    if (!display) return;
    // A binding holds only for exactly the modifiers left over once the keysym is found:
    // Shift, which made ISO_Left_Tab, is used up then, but Num Lock and Caps Lock, which
    // set modifiers of their own, are not. So one binding for each mix of those two (and,
    // for a keyboard map where Shift isn't used up, each with Shift).
    const KeySym kinds[] = {XK_Num_Lock, XK_Caps_Lock, XK_Shift_L};
    // The binding looks the modifiers up in the keyboard map, which it fetches from the
    // server with the display already locked where it hasn't been read yet: with threads
    // on (as libX11 starts them) that waits for ever. Reading it first leaves nothing to
    // fetch.
    for (KeySym kind : kinds) XkbKeysymToModifiers(display, kind);
    const unsigned char tab[] = {'\t'};
    for (unsigned mix = 0; mix < 8; ++mix) {
        KeySym held[3];
        int count = 0;
        for (int k = 0; k < 3; ++k)
            if (mix & (1u << k)) held[count++] = kinds[k];
        XRebindKeysym(display, XK_ISO_Left_Tab, held, count, tab, 1);
    }
}
