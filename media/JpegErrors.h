#pragma once

#include <csetjmp>
#include <cstdio>

// After <cstdio>: it uses FILE and size_t without including anything for them.
#include <jpeglib.h>

// libjpeg's error manager and where to go back to. libjpeg calls error_exit on an error
// it can't go on from, and error_exit must not return: it jumps to `back`, which the
// caller sets with setjmp. Warnings (a file cut short, for one) are not printed: the
// game says its own one line instead.
struct JpegErrors {
    jpeg_error_mgr manager;  // first, so libjpeg's pointer to it points to the whole
    std::jmp_buf back;

    // Sets the manager up and answers it, for a decompress or compress struct's `err`.
    jpeg_error_mgr* quiet() {
        jpeg_std_error(&manager);
        manager.error_exit = [](j_common_ptr info) {
            std::longjmp(reinterpret_cast<JpegErrors*>(info->err)->back, 1);
        };
        manager.output_message = [](j_common_ptr) {};
        return &manager;
    }
};
