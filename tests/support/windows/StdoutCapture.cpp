#include "support/StdoutCapture.h"

#include <fcntl.h>
#include <io.h>
#include <sys/stat.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>

// Windows' C runtime keeps the text mode on the descriptor, and a duplicate takes it from
// its source: the capture file is binary, so a line reads back with the "\n" it was
// written with, as on Linux.
StdoutCapture::StdoutCapture(int fd) : fd_(fd) {
    std::fflush(stdout);
    std::fflush(stderr);
    int file = -1;
    for (int tries = 0; file < 0 && tries < 26; ++tries) {
        char pattern[] = "/tmp/tattlewick-stdout-XXXXXX";
        if (_mktemp_s(pattern, sizeof pattern) != 0) break;
        file = _open(pattern, _O_CREAT | _O_EXCL | _O_RDWR | _O_BINARY, _S_IREAD | _S_IWRITE);
        if (file >= 0) path_ = pattern;
    }
    if (file < 0) {
        std::printf("StdoutCapture: can't make a file under /tmp\n");
        finished_ = true;
        return;
    }
    savedFd_ = _dup(fd_);
    _dup2(file, fd_);
    _close(file);
}

StdoutCapture::~StdoutCapture() { finish(); }

std::string StdoutCapture::finish() {
    if (finished_) return text_;
    std::fflush(stdout);
    std::fflush(stderr);
    _dup2(savedFd_, fd_);
    _close(savedFd_);
    std::ifstream in(path_, std::ios::binary);
    std::stringstream all;
    all << in.rdbuf();
    in.close();
    text_ = all.str();
    std::remove(path_.c_str());
    finished_ = true;
    return text_;
}
