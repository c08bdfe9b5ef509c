/* The cheapest page that does the browser's game's first job, against which
 * `make bench-web` reads the game (scripts/run-web-bench.sh builds it with the game's
 * emcc and link flags): a GLUT context on a canvas that fills the page, the splash
 * picture decoded with libjpeg (from the game's own library prefix) into one texture,
 * drawn where the game's title draws it, letterboxed, with bars of the game's colour;
 * then performance.mark('tattlewick-first-frame'), as the game marks its own.
 *
 * Page: index.html beside it (the game's page, less what the game alone needs).
 *   index.html          draws the splash on every animation frame: what a moving screen
 *                       costs at the least, for the live screen's comparison
 *   index.html?still    draws it once, on the first animation frame, and then runs
 *                       nothing: what a still screen costs at the least, for the still
 *                       title's */
#include <GL/glut.h>
#include <emscripten.h>
#include <emscripten/html5.h>
#include <stdio.h>
#include <stdlib.h>

/* After <stdio.h>: libjpeg's header uses FILE without including its header. */
#include <jpeglib.h>

static GLuint splash;
static int width, height; /* the canvas's pixels */
static int still;

/* Decodes the JPEG as RGB rows, top row first, into a texture; 0 when the file is
 * missing. A damaged file ends the program through libjpeg's own error exit. */
static GLuint loadJpeg(const char* path) {
    FILE* file = fopen(path, "rb");
    if (!file) return 0;
    struct jpeg_decompress_struct info;
    struct jpeg_error_mgr error;
    info.err = jpeg_std_error(&error);
    jpeg_create_decompress(&info);
    jpeg_stdio_src(&info, file);
    jpeg_read_header(&info, TRUE);
    info.out_color_space = JCS_RGB;
    jpeg_start_decompress(&info);
    const size_t stride = (size_t)info.output_width * 3;
    unsigned char* pixels = malloc(stride * info.output_height);
    if (!pixels) abort();
    while (info.output_scanline < info.output_height) {
        JSAMPROW row = pixels + info.output_scanline * stride;
        jpeg_read_scanlines(&info, &row, 1);
    }
    jpeg_finish_decompress(&info);
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGB, (GLsizei)info.output_width,
                 (GLsizei)info.output_height, 0, GL_RGB, GL_UNSIGNED_BYTE, pixels);
    free(pixels);
    jpeg_destroy_decompress(&info);
    fclose(file);
    return texture;
}

/* The bars, then the splash over the whole 800 by 600 plane in the largest 4:3
 * rectangle of the canvas, as the game's title lays it: 800 by 800 logical units,
 * centred, so its top and bottom fall outside the plane. */
static void draw(void) {
    glViewport(0, 0, width, height);
    glClearColor(0.165f, 0.122f, 0.212f, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    int w = width, h = width * 3 / 4;
    if (h > height) {
        h = height;
        w = height * 4 / 3;
    }
    glViewport((width - w) / 2, (height - h) / 2, w, h);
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
}

static void markTheFirstFrame(void) { EM_ASM(performance.mark('tattlewick-first-frame')); }

/* A tick of the main loop: every animation frame. */
static void frame(void) {
    static int drawn;
    draw();
    if (drawn) return;
    drawn = 1;
    markTheFirstFrame();
}

/* The still page's one frame, on the first animation frame as the other's. */
static EM_BOOL stillFrame(double time, void* data) {
    (void)time;
    (void)data;
    draw();
    markTheFirstFrame();
    return EM_FALSE;
}

int main(int argc, char** argv) {
    still = EM_ASM_INT(return location.search == '?still');
    double cssWidth = 0, cssHeight = 0;
    emscripten_get_element_css_size("#canvas", &cssWidth, &cssHeight);
    const double ratio = emscripten_get_device_pixel_ratio();
    width = (int)(cssWidth * ratio + 0.5);
    height = (int)(cssHeight * ratio + 0.5);
    if (width < 1) width = 1;
    if (height < 1) height = 1;
    glutInit(&argc, argv);
    glutInitDisplayMode(GLUT_RGB | GLUT_DOUBLE | GLUT_DEPTH);
    glutInitWindowSize(width, height);
    glutCreateWindow("Baseline");
    splash = loadJpeg("./img/splash.jpg");
    if (!splash) {
        printf("SplashPage: can't read ./img/splash.jpg\n");
        return 1;
    }
    glEnable(GL_TEXTURE_2D);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glOrtho(-400, 400, -300, 300, -1, 1);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    if (still) {
        /* The runtime lives on with nothing scheduled: a return from main would end it,
         * and GLUT's exit shrinks the canvas away. */
        emscripten_request_animation_frame(stillFrame, NULL);
        emscripten_exit_with_live_runtime();
    }
    /* On animation frames, from the next one on, as the game's loop. */
    emscripten_set_main_loop(frame, 0, 1);
    return 0;
}
