/* A stand-in for Tattlewick.exe that carries the game's resources (Tattlewick.rc) and
 * reads them back through the calls Windows and freeglut use, for check-resources.sh
 * under Wine. Prints one KEY=VALUE line per fact on stdout, and writes each icon size
 * as Windows draws it (DrawIconEx over an opaque grey) to DIR/icon-SIZE.bgra: SIZE
 * rows of SIZE pixels, top row first, 4 bytes a pixel (blue, green, red, unused).
 *
 *   resource-probe.exe DIR
 *
 * check-packaging.sh stages the same program as the game for its stand-in installer.
 * Started without DIR, as a player starts the game, it stays like the game: a window
 * titled Tattlewick until that is closed, so check-installer.sh can install while
 * "the game" runs. */
#include <windows.h>
#include <stdio.h>
#include <wchar.h>

/* The grey behind the icon when it is drawn, 0x00RRGGBB; check-resources.sh
 * composes the source pictures over the same. */
#define BACKGROUND 0x00808080u

static void printVersionString(const void *block, const wchar_t *name) {
    wchar_t path[128];
    wchar_t *value = NULL;
    UINT length = 0;
    swprintf(path, 128, L"\\StringFileInfo\\040904b0\\%ls", name);
    if (VerQueryValueW(block, path, (void **)&value, &length) && length > 0)
        printf("%ls=%ls\n", name, value);
    else
        printf("%ls=(none)\n", name);
}

static void printVersion(void) {
    wchar_t self[MAX_PATH];
    DWORD handle = 0;
    GetModuleFileNameW(NULL, self, MAX_PATH);
    DWORD size = GetFileVersionInfoSizeW(self, &handle);
    void *block = size ? HeapAlloc(GetProcessHeap(), 0, size) : NULL;
    if (!block || !GetFileVersionInfoW(self, 0, size, block)) {
        printf("VersionInfo=(none)\n");
        return;
    }
    VS_FIXEDFILEINFO *fixed = NULL;
    UINT length = 0;
    if (VerQueryValueW(block, L"\\", (void **)&fixed, &length) && fixed) {
        printf("FixedFileVersion=%u.%u.%u.%u\n", HIWORD(fixed->dwFileVersionMS),
               LOWORD(fixed->dwFileVersionMS), HIWORD(fixed->dwFileVersionLS),
               LOWORD(fixed->dwFileVersionLS));
        printf("FixedProductVersion=%u.%u.%u.%u\n", HIWORD(fixed->dwProductVersionMS),
               LOWORD(fixed->dwProductVersionMS), HIWORD(fixed->dwProductVersionLS),
               LOWORD(fixed->dwProductVersionLS));
    }
    static const wchar_t *const names[] = {
        L"CompanyName",      L"FileDescription", L"FileVersion",    L"InternalName",
        L"LegalCopyright",   L"OriginalFilename", L"ProductName",   L"ProductVersion",
    };
    for (size_t i = 0; i < sizeof names / sizeof names[0]; ++i)
        printVersionString(block, names[i]);
    HeapFree(GetProcessHeap(), 0, block);
}

/* The manifest itself, and two of its effects that Windows reports: the version it
 * admits to (8.1 and later report themselves as 8 to a program not declared for
 * them) and the narrow-character code page. */
static void printManifest(void) {
    HRSRC found = FindResourceW(NULL, MAKEINTRESOURCEW(1), MAKEINTRESOURCEW(24));
    HGLOBAL loaded = found ? LoadResource(NULL, found) : NULL;
    printf("ManifestBytes=%lu\n", loaded ? (unsigned long)SizeofResource(NULL, found) : 0ul);
    OSVERSIONINFOW version = {.dwOSVersionInfoSize = sizeof version};
    GetVersionExW(&version);
    printf("WindowsVersion=%lu.%lu\n", version.dwMajorVersion, version.dwMinorVersion);
    printf("CodePage=%u\n", GetACP());
}

/* Draws the icon of one size as the window's class would get it, and saves the
 * pixels. Returns 0 when the icon could not be loaded. */
static int dumpIcon(const wchar_t *dir, int size) {
    HICON icon = (HICON)LoadImageW(GetModuleHandleW(NULL), L"GLUT_ICON", IMAGE_ICON, size,
                                   size, LR_DEFAULTCOLOR);
    if (!icon)
        return 0;
    ICONINFO info;
    BITMAP colour = {0};
    if (GetIconInfo(icon, &info)) {
        if (info.hbmColor)
            GetObjectW(info.hbmColor, sizeof colour, &colour);
        DeleteObject(info.hbmColor);
        DeleteObject(info.hbmMask);
    }
    printf("Icon%d=%ldx%ld\n", size, colour.bmWidth, colour.bmHeight);

    BITMAPINFO bmi = {0};
    bmi.bmiHeader.biSize = sizeof bmi.bmiHeader;
    bmi.bmiHeader.biWidth = size;
    bmi.bmiHeader.biHeight = -size; /* top row first */
    bmi.bmiHeader.biPlanes = 1;
    bmi.bmiHeader.biBitCount = 32;
    bmi.bmiHeader.biCompression = BI_RGB;
    void *bits = NULL;
    HDC dc = CreateCompatibleDC(NULL);
    HBITMAP target = CreateDIBSection(dc, &bmi, DIB_RGB_COLORS, &bits, NULL, 0);
    HGDIOBJ old = SelectObject(dc, target);
    DWORD *pixels = bits;
    for (int i = 0; i < size * size; ++i)
        pixels[i] = BACKGROUND;
    DrawIconEx(dc, 0, 0, icon, size, size, 0, NULL, DI_NORMAL);
    GdiFlush();

    wchar_t path[MAX_PATH];
    swprintf(path, MAX_PATH, L"%ls\\icon-%d.bgra", dir, size);
    FILE *out = _wfopen(path, L"wb");
    if (out) {
        fwrite(bits, 4, (size_t)size * size, out);
        fclose(out);
    }
    SelectObject(dc, old);
    DeleteObject(target);
    DeleteDC(dc);
    DestroyIcon(icon);
    return out != NULL;
}

static LRESULT CALLBACK windowProcedure(HWND window, UINT message, WPARAM w, LPARAM l) {
    if (message == WM_DESTROY) {
        PostQuitMessage(0);
        return 0;
    }
    return DefWindowProcW(window, message, w, l);
}

/* The game's stand-in: a window named as the game's is, until it is closed. */
static int stayLikeTheGame(void) {
    WNDCLASSW windowClass = {0};
    windowClass.lpfnWndProc = windowProcedure;
    windowClass.hInstance = GetModuleHandleW(NULL);
    windowClass.lpszClassName = L"TattlewickStandIn";
    if (!RegisterClassW(&windowClass))
        return 1;
    HWND window = CreateWindowW(L"TattlewickStandIn", L"Tattlewick", WS_OVERLAPPEDWINDOW,
                                CW_USEDEFAULT, CW_USEDEFAULT, 320, 240, NULL, NULL,
                                windowClass.hInstance, NULL);
    if (!window)
        return 1;
    ShowWindow(window, SW_SHOW);
    MSG message;
    while (GetMessageW(&message, NULL, 0, 0) > 0)
        DispatchMessageW(&message);
    return 0;
}

int wmain(int argc, wchar_t **argv) {
    /* The call freeglut makes for its window class. */
    printf("LoadIconGLUT_ICON=%s\n",
           LoadIconW(GetModuleHandleW(NULL), L"GLUT_ICON") ? "found" : "missing");
    printVersion();
    printManifest();
    if (argc > 1) {
        static const int sizes[] = {16, 24, 32, 48, 64, 256};
        for (size_t i = 0; i < sizeof sizes / sizeof sizes[0]; ++i)
            if (!dumpIcon(argv[1], sizes[i]))
                printf("Icon%d=missing\n", sizes[i]);
        return 0;
    }
    fflush(stdout);
    return stayLikeTheGame();
}
