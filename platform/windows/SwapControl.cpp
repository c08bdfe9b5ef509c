/*
 * Finds out whether the driver can tie buffer swaps to the display's refresh, and asks for it.
 * probeSwapControl needs a current GL context and keeps its result in swapInterval and
 * swapControlSupported; requestVsync relies on that pointer and returns false while it is null.
 */
#include "platform/desktop/SwapControl.h"

#include <windows.h>

#include "shell/ExtensionList.h"

bool swapControlSupported = false;

namespace {

// WGL_EXT_swap_control's entry point, and the two ways a driver lists WGL's extensions.
using SwapIntervalFn = BOOL(WINAPI*)(int interval);
using ExtensionsArbFn = const char*(WINAPI*)(HDC dc);
using ExtensionsExtFn = const char*(WINAPI*)();
SwapIntervalFn swapInterval = nullptr;

// The WGL extension string of the current context's device, or null.
const char* wglExtensions() {
    // A driver without the ARB call, or one whose ARB call returns null, is asked through the EXT
    // one.
    if (auto arb = reinterpret_cast<ExtensionsArbFn>(
            reinterpret_cast<void*>(wglGetProcAddress("wglGetExtensionsStringARB"))))
        if (const char* extensions = arb(wglGetCurrentDC())) return extensions;
    if (auto ext = reinterpret_cast<ExtensionsExtFn>(
            reinterpret_cast<void*>(wglGetProcAddress("wglGetExtensionsStringEXT"))))
        return ext();
    return nullptr;
}

}  // namespace

void probeSwapControl() {
    // Cleared first, so that an early return leaves no entry point from an earlier probe.
    swapInterval = nullptr;
    swapControlSupported = false;
    if (!wglGetCurrentContext()) return;
    const char* extensions = wglExtensions();
    if (!extensions || !hasExtension(extensions, "WGL_EXT_swap_control")) return;
    swapInterval = reinterpret_cast<SwapIntervalFn>(
        reinterpret_cast<void*>(wglGetProcAddress("wglSwapIntervalEXT")));
    swapControlSupported = swapInterval != nullptr;
}

bool requestVsync() { return swapInterval && swapInterval(1); }
