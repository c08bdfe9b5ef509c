// The cheapest Windows program that does the Windows game's first job, against which
// `make bench-windows` reads the game (scripts/run-windows-bench.sh): a GLUT window of the
// game's size and pixel format (RGB, double-buffered, with a depth buffer), the splash
// picture decoded with libjpeg into one texture and drawn where the game's title draws
// it, and the same swap-interval request (one swap per refresh, through
// WGL_EXT_swap_control). Built with the same toolchain and libraries as the game.
//
// Usage: SplashBaseline.exe [redraw], run in the game's folder (it reads
// ./img/splash.jpg). Without an argument it draws when Windows asks (exposure, resize)
// and otherwise waits in GLUT's loop, as a still screen should. With `redraw` it draws
// every frame at 60 Hz on absolute deadlines, paced by GLUT's timer: what a moving screen
// costs at the least. Esc ends it.
#include <windows.h>

#include <GL/freeglut.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <vector>

// After <cstdio>: libjpeg's header uses FILE without including its header.
#include <jpeglib.h>

namespace {

using Clock = std::chrono::steady_clock;
// 60 Hz in steady_clock's units (QueryPerformanceCounter's, on MinGW-w64).
constexpr Clock::duration kFrame =
    std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / 60));

GLuint splash = 0;
Clock::time_point deadline;  // when the next frame of the redraw mode is due

// Decodes the JPEG as RGB rows, top row first, into a texture; 0 when the file is missing.
// A damaged file ends the program through libjpeg's own error exit.
GLuint loadJpeg(const char* path) {
    FILE* file = std::fopen(path, "rb");
    if (!file) return 0;
    jpeg_decompress_struct info;
    jpeg_error_mgr error;
    info.err = jpeg_std_error(&error);
    jpeg_create_decompress(&info);
    jpeg_stdio_src(&info, file);
    jpeg_read_header(&info, TRUE);
    info.out_color_space = JCS_RGB;
    jpeg_start_decompress(&info);
    const std::size_t stride = static_cast<std::size_t>(info.output_width) * 3;
    std::vector<unsigned char> pixels(stride * info.output_height);
    while (info.output_scanline < info.output_height) {
        JSAMPROW row = pixels.data() + info.output_scanline * stride;
        jpeg_read_scanlines(&info, &row, 1);
    }
    jpeg_finish_decompress(&info);
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGB, static_cast<GLsizei>(info.output_width),
                 static_cast<GLsizei>(info.output_height), 0, GL_RGB, GL_UNSIGNED_BYTE,
                 pixels.data());
    jpeg_destroy_decompress(&info);
    std::fclose(file);
    return texture;
}

// The game's swap-interval request: one swap per display refresh.
void requestVsync() {
    using SwapIntervalFn = BOOL(WINAPI*)(int interval);
    const auto swapInterval = reinterpret_cast<SwapIntervalFn>(
        reinterpret_cast<void*>(wglGetProcAddress("wglSwapIntervalEXT")));
    if (swapInterval) swapInterval(1);
}

// The splash over the whole 800 by 600 plane, as the game's title lays it: 800 by 800
// logical units, centred, so its top and bottom fall outside the window.
void display() {
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glBindTexture(GL_TEXTURE_2D, splash);
    glBegin(GL_QUADS);
    glTexCoord2f(0, 1);
    glVertex2f(-400, -400);
    glTexCoord2f(1, 1);
    glVertex2f(400, -400);
    glTexCoord2f(1, 0);
    glVertex2f(400, 400);
    glTexCoord2f(0, 0);
    glVertex2f(-400, 400);
    glEnd();
    glutSwapBuffers();
}

void reshape(int width, int height) {
    glViewport(0, 0, width, height);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glOrtho(-400, 400, -300, 300, -1, 1);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
}

void keyboard(unsigned char key, int, int) {
    if (key == 27) std::exit(0);
}

// Asks for a frame, then for the next call at the next deadline, 1/60 s after this one.
// A call that comes a whole frame late starts the deadlines afresh from now, rather
// than drawing a burst to catch up.
void nextFrame(int) {
    const Clock::time_point now = Clock::now();
    deadline += kFrame;
    if (now - deadline >= kFrame) deadline = now + kFrame;
    glutPostRedisplay();
    // GLUT's timers count whole milliseconds: rounded up, never early.
    const auto wait = std::chrono::ceil<std::chrono::milliseconds>(deadline - now);
    glutTimerFunc(static_cast<unsigned>(std::max<long long>(0, wait.count())), nextFrame, 0);
}

}  // namespace

int main(int argc, char** argv) {
    const bool redraw = argc > 1 && std::strcmp(argv[1], "redraw") == 0;
    glutInit(&argc, argv);
    glutInitDisplayMode(GLUT_RGB | GLUT_DOUBLE | GLUT_DEPTH);
    glutInitWindowSize(800, 600);
    glutCreateWindow("Baseline");
    requestVsync();
    glEnable(GL_TEXTURE_2D);
    splash = loadJpeg("./img/splash.jpg");
    if (!splash) {
        std::printf("SplashBaseline: can't read ./img/splash.jpg\n");
        return 1;
    }
    glutDisplayFunc(display);
    glutReshapeFunc(reshape);
    glutKeyboardFunc(keyboard);
    if (redraw) {
        // Windows' timers tick every 15.6 ms unless asked for 1 ms, as the game asks.
        timeBeginPeriod(1);
        deadline = Clock::now();
        glutTimerFunc(0, nextFrame, 0);
    }
    glutMainLoop();
    return 0;
}
