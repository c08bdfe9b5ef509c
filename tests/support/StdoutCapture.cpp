/*
 * Points a descriptor at a temporary file, then has finish put the old target back and return the
 * file's text.
 */
#include "support/StdoutCapture.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

StdoutCapture::StdoutCapture(int fd) : fd_(fd) {
    // Text buffered before the capture must reach the old target, not the file.
    std::fflush(stdout);
    std::fflush(stderr);
    char pattern[] = "/tmp/tattlewick-stdout-XXXXXX";
    const int file = mkstemp(pattern);
    path_ = pattern;
    savedFd_ = dup(fd_);
    dup2(file, fd_);
    close(file);
}

StdoutCapture::~StdoutCapture() { finish(); }

std::string StdoutCapture::finish() {
    // The destructor calls finish again after an explicit call.
    if (finished_) return text_;
    std::fflush(stdout);
    std::fflush(stderr);
    dup2(savedFd_, fd_);
    close(savedFd_);
    std::ifstream in(path_);
    std::stringstream all;
    all << in.rdbuf();
    text_ = all.str();
    unlink(path_.c_str());
    finished_ = true;
    return text_;
}
