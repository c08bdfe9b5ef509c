#include "support/StdoutCapture.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

StdoutCapture::StdoutCapture() {
    std::fflush(stdout);
    char pattern[] = "/tmp/tattlewick-stdout-XXXXXX";
    const int fd = mkstemp(pattern);
    path_ = pattern;
    savedFd_ = dup(STDOUT_FILENO);
    dup2(fd, STDOUT_FILENO);
    close(fd);
}

StdoutCapture::~StdoutCapture() { finish(); }

std::string StdoutCapture::finish() {
    if (finished_) return text_;
    std::fflush(stdout);
    dup2(savedFd_, STDOUT_FILENO);
    close(savedFd_);
    std::ifstream in(path_);
    std::stringstream all;
    all << in.rdbuf();
    text_ = all.str();
    unlink(path_.c_str());
    finished_ = true;
    return text_;
}
