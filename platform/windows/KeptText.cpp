#include "platform/KeptText.h"

#include <windows.h>

namespace {

// Tries of a rename that another program's open handle refuses, and the wait between
// them: about a second in all.
constexpr int kRenameTries = 10;
constexpr DWORD kRenameWaitMillis = 100;

std::wstring wide(const std::string& utf8) {
    const int size =
        MultiByteToWideChar(CP_UTF8, 0, utf8.c_str(), static_cast<int>(utf8.size()), nullptr, 0);
    std::wstring text(static_cast<std::size_t>(size), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, utf8.c_str(), static_cast<int>(utf8.size()), text.data(), size);
    return text;
}

// Makes `folder` and any of its parents that are missing.
bool makeFolders(const std::wstring& folder) {
    if (folder.empty()) return true;
    const DWORD attributes = GetFileAttributesW(folder.c_str());
    if (attributes != INVALID_FILE_ATTRIBUTES) return attributes & FILE_ATTRIBUTE_DIRECTORY;
    const std::wstring::size_type slash = folder.find_last_of(L"\\/");
    // A drive's root ("C:") is there or not; it is never made.
    if (slash != std::wstring::npos && slash > 0 && folder[slash - 1] != L':' &&
        !makeFolders(folder.substr(0, slash)))
        return false;
    return CreateDirectoryW(folder.c_str(), nullptr) || GetLastError() == ERROR_ALREADY_EXISTS;
}

// Whether a failed move failed because another program has the file open.
bool heldByAnother(DWORD error) {
    return error == ERROR_SHARING_VIOLATION || error == ERROR_ACCESS_DENIED ||
           error == ERROR_LOCK_VIOLATION;
}

}  // namespace

KeptRead readKeptText(const std::string& place, std::size_t most, std::string* text) {
    const HANDLE file = CreateFileW(wide(place).c_str(), GENERIC_READ,
                                    FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                    OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        const DWORD error = GetLastError();
        return error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND ? KeptRead::Missing
                                                                              : KeptRead::Failed;
    }
    text->clear();
    char buffer[4096];
    while (text->size() <= most) {
        DWORD got = 0;
        if (!ReadFile(file, buffer, sizeof buffer, &got, nullptr)) {
            CloseHandle(file);
            return KeptRead::Failed;
        }
        if (got == 0) break;
        text->append(buffer, got);
    }
    CloseHandle(file);
    if (text->size() > most + 1) text->resize(most + 1);
    return KeptRead::Read;
}

bool writeKeptText(const std::string& place, const std::string& text) {
    const std::wstring target = wide(place);
    const std::wstring::size_type slash = target.find_last_of(L"\\/");
    if (slash != std::wstring::npos && !makeFolders(target.substr(0, slash))) return false;
    // Beside the file, so that the move never crosses volumes; named by the process, so
    // that two games never write the same one.
    const std::wstring temporary = target + L"." + std::to_wstring(GetCurrentProcessId()) + L".tmp";
    const HANDLE file = CreateFileW(temporary.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                                    FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) return false;
    DWORD written = 0;
    const bool whole =
        WriteFile(file, text.data(), static_cast<DWORD>(text.size()), &written, nullptr) &&
        written == text.size() && FlushFileBuffers(file);
    CloseHandle(file);
    for (int attempt = 1; whole; ++attempt) {
        if (MoveFileExW(temporary.c_str(), target.c_str(),
                        MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
            return true;
        if (attempt == kRenameTries || !heldByAnother(GetLastError())) break;
        Sleep(kRenameWaitMillis);
    }
    DeleteFileW(temporary.c_str());
    return false;
}
