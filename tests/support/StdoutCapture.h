#pragma once

#include <string>

// Reads standard output written while it is alive.
class StdoutCapture {
public:
    StdoutCapture();
    ~StdoutCapture();
    // Everything written so far; stops the capture.
    std::string finish();

private:
    int savedFd_ = -1;
    std::string path_;
    bool finished_ = false;
    std::string text_;
};
