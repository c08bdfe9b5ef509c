#include "platform/KeptText.h"

// POSIX files: open, fsync, rename and mkdir, for a write that is whole or not at all.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace {

// Makes `folder` and any of its parents that are missing, as mkdir -p does.
bool makeFolders(const std::string& folder) {
    if (folder.empty()) return true;
    struct stat info {};
    if (stat(folder.c_str(), &info) == 0) return S_ISDIR(info.st_mode);
    const std::string::size_type slash = folder.find_last_of('/');
    if (slash != std::string::npos && slash > 0 && !makeFolders(folder.substr(0, slash)))
        return false;
    return mkdir(folder.c_str(), 0755) == 0 || errno == EEXIST;
}

bool writeAll(int fd, const std::string& text) {
    const char* at = text.data();
    std::size_t left = text.size();
    while (left > 0) {
        const ssize_t written = write(fd, at, left);
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return false;
        at += written;
        left -= static_cast<std::size_t>(written);
    }
    return true;
}

// Flushes the folder's entry of a renamed file, so the rename itself survives a crash.
void syncFolder(const std::string& folder) {
    const int fd = open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    fsync(fd);
    close(fd);
}

}  // namespace

KeptRead readKeptText(const std::string& place, std::size_t most, std::string* text) {
    const int fd = open(place.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return errno == ENOENT || errno == ENOTDIR ? KeptRead::Missing : KeptRead::Failed;
    text->clear();
    char buffer[4096];
    while (text->size() <= most) {
        const ssize_t got = read(fd, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) {
            close(fd);
            return KeptRead::Failed;
        }
        if (got == 0) break;
        text->append(buffer, static_cast<std::size_t>(got));
    }
    close(fd);
    if (text->size() > most + 1) text->resize(most + 1);
    return KeptRead::Read;
}

bool writeKeptText(const std::string& place, const std::string& text) {
    const std::string::size_type slash = place.find_last_of('/');
    const std::string folder = slash == std::string::npos ? "" : place.substr(0, slash);
    if (!makeFolders(folder)) return false;
    // Beside the file, so that the rename never crosses file systems; named by the
    // process, so that two games never write the same one.
    const std::string temporary = place + "." + std::to_string(getpid()) + ".tmp";
    const int fd = open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return false;
    const bool whole = writeAll(fd, text) && fsync(fd) == 0;
    if (close(fd) != 0 || !whole || rename(temporary.c_str(), place.c_str()) != 0) {
        unlink(temporary.c_str());
        return false;
    }
    syncFolder(folder);
    return true;
}
