#pragma once

#include <string>

// Reads what is written to standard output (or to another descriptor, such as standard
// error) while it is alive.
class StdoutCapture {
public:
    explicit StdoutCapture(int fd = 1);
    ~StdoutCapture();
    // Everything written so far; stops the capture.
    std::string finish();

private:
    int fd_;
    int savedFd_ = -1;
    std::string path_;
    bool finished_ = false;
    std::string text_;
};
