#include "platform/PlayerFiles.h"

#include <windows.h>

#include <vector>

namespace {

// `wide` in UTF-8.
std::string utf8(const std::wstring& wide) {
    const int size = WideCharToMultiByte(CP_UTF8, 0, wide.c_str(), static_cast<int>(wide.size()),
                                         nullptr, 0, nullptr, nullptr);
    std::string text(static_cast<std::size_t>(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, wide.c_str(), static_cast<int>(wide.size()), text.data(), size,
                        nullptr, nullptr);
    return text;
}

}  // namespace

// The roaming application data folder as Windows names it for the user in %APPDATA%;
// read wide, so that a user name in any language works.
bool playerFilePlace(PlayerFile file, std::string* place) {
    const DWORD size = GetEnvironmentVariableW(L"APPDATA", nullptr, 0);
    if (size == 0) return false;
    std::vector<wchar_t> folder(size);
    const DWORD length = GetEnvironmentVariableW(L"APPDATA", folder.data(), size);
    if (length == 0 || length >= size) return false;
    *place =
        utf8(std::wstring(folder.data(), length)) +
        (file == PlayerFile::Settings ? "\\Tattlewick\\settings.ini" : "\\Tattlewick\\record.ini");
    return true;
}
