// The cheapest program that does the game's job on one of its screens, against which
// `make bench` reads the game's figures. Plain C with the libraries' plainest interfaces:
// the same 800 by 600 GLUT window (RGB, double-buffered, with a depth buffer), the same
// pictures from the data folder decoded with libjpeg and libpng and uploaded with
// glTexImage2D, the sheet's text drawn from one FreeType atlas texture, the music
// streamed and the two short sounds loaded as samples through SDL_mixer, and each frame
// the same textured quads and glyphs as the game's screen it stands for.
//
// Usage: tattlewick_baseline [title|live-still|sliding|panel|verdict], run in the data
// folder. Without an argument the screen comes from BASELINE_SCREEN, else the title.
//   title       the splash picture, still
//   live-still  the live screen with the sheet standing in the middle
//   sliding     the live screen with the sheet sliding in, over and over
//   panel       the live screen with the guess panel open
//   verdict     the verdict bubble and the play-again button (the round-over screen)
// A moving screen redraws 60 times a second at absolute deadlines on the monotonic
// clock; a still one draws when exposed and otherwise sleeps. Esc ends it.
//
// Before the first frame it does what the game must: open the window, build the font,
// decode the screen's pictures; right after it, as the game does, it opens the sound
// device and loads the sounds. Each screen
// holds the pictures the game holds by the time it shows that screen, so that memory
// compares like with like.
#define _GNU_SOURCE
#include <GL/freeglut.h>
#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include <errno.h>
#include <jpeglib.h>
#include <png.h>
#include <setjmp.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>

// ---- Screens --------------------------------------------------------------------------

enum Screen { kTitle, kLiveStill, kSliding, kPanel, kVerdict, kScreenCount };
static const char* const screenNames[kScreenCount] = {"title", "live-still", "sliding", "panel",
                                                      "verdict"};
static enum Screen screen = kTitle;

// ---- Pictures -------------------------------------------------------------------------

// The pictures in the data folder; texture 0 until loaded (or when a file is missing).
enum Picture {
    kSplash,
    kInstructions,
    kBackground,
    kPaper,
    kGuessButton,
    kGuessButtonHover,
    kChooseBox,
    kConfirm,
    kConfirmHover,
    kCancel,
    kPlayAgain,
    kBubble,
    kPictureCount
};
static const char* const picturePaths[kPictureCount] = {
    "./img/splash.jpg",   "./img/instructions.jpg", "./img/bg.jpg",        "./img/paper.png",
    "./img/button.png",   "./img/button2.png",      "./img/chooseBox.png", "./img/confirm.png",
    "./img/confirm2.png", "./img/cancel.png",       "./img/playAgain.png", "./img/speech1.png"};
static GLuint textures[kPictureCount];

static GLuint upload(const unsigned char* pixels, int width, int height, GLenum format) {
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, (GLint)format, width, height, 0, format, GL_UNSIGNED_BYTE,
                 pixels);
    return texture;
}

struct JpegError {
    struct jpeg_error_mgr manager;
    jmp_buf escape;
};

static void jpegFailed(j_common_ptr info) { longjmp(((struct JpegError*)info->err)->escape, 1); }

// Decodes a JPEG file as RGB rows, top row first, and uploads it; 0 on failure.
static GLuint loadJpeg(const char* path) {
    FILE* file = fopen(path, "rb");
    if (!file) return 0;
    struct jpeg_decompress_struct info;
    struct JpegError error;
    unsigned char* volatile pixels = NULL;  // volatile: read after a longjmp
    GLuint texture = 0;
    info.err = jpeg_std_error(&error.manager);
    error.manager.error_exit = jpegFailed;
    if (setjmp(error.escape) == 0) {
        jpeg_create_decompress(&info);
        jpeg_stdio_src(&info, file);
        jpeg_read_header(&info, TRUE);
        info.out_color_space = JCS_RGB;
        jpeg_start_decompress(&info);
        const size_t stride = (size_t)info.output_width * 3;
        pixels = malloc(stride * info.output_height);
        if (pixels) {
            while (info.output_scanline < info.output_height) {
                JSAMPROW row = pixels + info.output_scanline * stride;
                jpeg_read_scanlines(&info, &row, 1);
            }
            jpeg_finish_decompress(&info);
            texture = upload(pixels, (int)info.output_width, (int)info.output_height, GL_RGB);
        }
    }
    jpeg_destroy_decompress(&info);
    free(pixels);
    fclose(file);
    return texture;
}

// Decodes a PNG file as RGBA rows, top row first, and uploads it; 0 on failure.
static GLuint loadPng(const char* path) {
    png_image image;
    memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, path)) return 0;
    image.format = PNG_FORMAT_RGBA;
    unsigned char* pixels = malloc(PNG_IMAGE_SIZE(image));
    GLuint texture = 0;
    if (pixels && png_image_finish_read(&image, NULL, pixels, 0, NULL))
        texture = upload(pixels, (int)image.width, (int)image.height, GL_RGBA);
    png_image_free(&image);
    free(pixels);
    return texture;
}

static void loadPicture(enum Picture picture) {
    const char* path = picturePaths[picture];
    const size_t length = strlen(path);
    textures[picture] = strcmp(path + length - 4, ".png") == 0 ? loadPng(path) : loadJpeg(path);
    if (!textures[picture]) printf("Baseline: couldn't load %s\n", path);
}

// ---- Text -----------------------------------------------------------------------------

// The font is rasterised as the game rasterises it (32 points at 96 dots an inch), so the
// glyphs cover the same pixels; one glyph pixel is then scale / 32 logical units.
enum { kFontSize = 32, kCell = 64, kAtlasColumns = 16, kAtlasWidth = 1024, kAtlasHeight = 512 };
// Baselines sit this many font sizes apart, as in the game.
static const float kLineSpacing = 1.587f;

struct Glyph {
    float u0, v0, u1, v1;  // atlas texture coordinates of the bitmap
    int width, rows, left, top, advance;  // pixels
};
static struct Glyph glyphs[128];
static GLuint atlas;

// Renders the printable ASCII glyphs into one alpha texture, a 64-pixel cell each.
static void buildFont(const char* path) {
    FT_Library library;
    FT_Face face;
    if (FT_Init_FreeType(&library) != 0) return;
    if (FT_New_Face(library, path, 0, &face) != 0) {
        printf("Baseline: couldn't open %s\n", path);
        FT_Done_FreeType(library);
        return;
    }
    FT_Set_Char_Size(face, kFontSize * 64, kFontSize * 64, 96, 96);
    unsigned char* alpha = calloc((size_t)kAtlasWidth * kAtlasHeight, 1);
    for (int code = ' '; alpha && code < 127; ++code) {
        if (FT_Load_Char(face, (FT_ULong)code, FT_LOAD_RENDER) != 0) continue;
        const FT_GlyphSlot slot = face->glyph;
        const FT_Bitmap* bitmap = &slot->bitmap;
        const int cellX = (code % kAtlasColumns) * kCell;
        const int cellY = (code / kAtlasColumns) * kCell;
        const int width = bitmap->width < kCell ? (int)bitmap->width : kCell;
        const int rows = bitmap->rows < kCell ? (int)bitmap->rows : kCell;
        for (int y = 0; y < rows; ++y)
            memcpy(alpha + (size_t)(cellY + y) * kAtlasWidth + cellX,
                   bitmap->buffer + y * bitmap->pitch, (size_t)width);
        glyphs[code] = (struct Glyph){(float)cellX / kAtlasWidth,
                                      (float)cellY / kAtlasHeight,
                                      (float)(cellX + width) / kAtlasWidth,
                                      (float)(cellY + rows) / kAtlasHeight,
                                      width,
                                      rows,
                                      slot->bitmap_left,
                                      slot->bitmap_top,
                                      (int)(slot->advance.x >> 6)};
    }
    if (alpha) atlas = upload(alpha, kAtlasWidth, kAtlasHeight, GL_ALPHA);
    free(alpha);
    FT_Done_Face(face);
    FT_Done_FreeType(library);
}

// Draws lines of text with their block's top-left corner at (x, y), in one batch of quads.
static void drawText(const char* text, float x, float y, float scale, const float colour[4]) {
    const float unit = scale / kFontSize;
    const float step = kLineSpacing * scale;
    float baseline = y - step;
    float pen = x;
    glBindTexture(GL_TEXTURE_2D, atlas);
    glColor4fv(colour);
    glBegin(GL_QUADS);
    for (const char* c = text; *c; ++c) {
        if (*c == '\n') {
            baseline -= step;
            pen = x;
            continue;
        }
        const struct Glyph* g = &glyphs[(unsigned char)*c & 127];
        if (g->width > 0) {
            const float x0 = pen + g->left * unit, x1 = x0 + g->width * unit;
            const float y1 = baseline + g->top * unit, y0 = y1 - g->rows * unit;
            glTexCoord2f(g->u0, g->v1);
            glVertex2f(x0, y0);
            glTexCoord2f(g->u1, g->v1);
            glVertex2f(x1, y0);
            glTexCoord2f(g->u1, g->v0);
            glVertex2f(x1, y1);
            glTexCoord2f(g->u0, g->v0);
            glVertex2f(x0, y1);
        }
        pen += g->advance * unit;
    }
    glEnd();
}

// ---- Sprites --------------------------------------------------------------------------

static const float kWhite[4] = {1, 1, 1, 1};
static const float kTintedSheet[4] = {1, 0.75f, 1, 1};
static const float kInk[4] = {0.2f, 0.2f, 0.2f, 0.8f};
static const float kBlack[4] = {0, 0, 0, 1};

// A picture centred at (x, y), w by h logical units; image row 0 at the top.
static void drawQuad(enum Picture picture, float x, float y, float w, float h,
                     const float colour[4]) {
    glBindTexture(GL_TEXTURE_2D, textures[picture]);
    glColor4fv(colour);
    glBegin(GL_QUADS);
    glTexCoord2f(0, 1);
    glVertex2f(x - w / 2, y - h / 2);
    glTexCoord2f(1, 1);
    glVertex2f(x + w / 2, y - h / 2);
    glTexCoord2f(1, 0);
    glVertex2f(x + w / 2, y + h / 2);
    glTexCoord2f(0, 0);
    glVertex2f(x - w / 2, y + h / 2);
    glEnd();
}

// What the game writes on a sheet, on its panel rows and in a verdict.
static const char kSheetText[] = "Did you hear that\n Clara likes Hector?\n\nOf course I knew that";
static const char kVerdictText[] = "How did you know that?\n\nI'm so embarrased I could die";
static const char* const kNames[8] = {"Bruno", "Clara", "Dmitri", "Edith",
                                      "Felix", "Greta", "Hector", "Ines"};

// The sheet's centre, in logical units: where the sliding screen's slide has got to.
static float sheetX;

// The live screen's background, sheet and text: what every live screen draws first.
static void drawBoard(void) {
    drawQuad(kBackground, 0, 0, 800, 800, kWhite);
    drawQuad(kPaper, sheetX, 0, 500, 500, kTintedSheet);
    drawText(kSheetText, sheetX - 200, 75, 20, kInk);
}

static void openSound(void);

static void display(void) {
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    switch (screen) {
    case kTitle:
        drawQuad(kSplash, 0, 0, 800, 800, kWhite);
        break;
    case kLiveStill:
    case kSliding:
        drawBoard();
        drawQuad(kGuessButton, 275, -175, 200, 100, kWhite);
        break;
    case kPanel:
        drawBoard();
        drawQuad(kChooseBox, 0, 0, 512, 512, kWhite);
        for (int i = 0; i < 9; ++i)
            drawText(i < 8 ? kNames[i] : "No one", -200, 200 - 40.0f * i, 25, kBlack);
        for (int i = 0; i < 8; ++i) drawText(kNames[i], 75, 200 - 40.0f * i, 25, kBlack);
        drawQuad(kCancel, 100, -180, 64, 64, kWhite);
        drawQuad(kConfirm, 180, -180, 64, 64, kWhite);
        break;
    case kVerdict:
        drawQuad(kBackground, 0, 0, 800, 800, kWhite);
        drawQuad(kBubble, 0, 0, 500, 250, kWhite);
        drawText(kVerdictText, -150, 75, 20, kInk);
        drawQuad(kPlayAgain, 0, -200, 256, 64, kWhite);
        break;
    case kScreenCount:
        break;
    }
    glutSwapBuffers();
    static int swapped = 0;
    if (!swapped++) openSound();
}

static void reshape(int width, int height) {
    glViewport(0, 0, width, height);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glOrtho(-400, 400, -300, 300, -1, 1);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
}

static void keyboard(unsigned char key, int x, int y) {
    (void)x;
    (void)y;
    if (key == 27) exit(0);
}

// ---- Pacing ---------------------------------------------------------------------------

static const long kFrameNs = 1000000000L / 60;
static struct timespec deadline;  // CLOCK_MONOTONIC: when the next frame is due
static double slideStart;  // seconds on the same clock
static Mix_Chunk* slideSound;

static double seconds(struct timespec t) { return (double)t.tv_sec + t.tv_nsec / 1e9; }

static void addNs(struct timespec* t, long ns) {
    t->tv_nsec += ns;
    while (t->tv_nsec >= 1000000000L) {
        t->tv_nsec -= 1000000000L;
        ++t->tv_sec;
    }
}

// Waits for the next frame's deadline, then moves the sheet and asks for the frame. A
// frame that runs more than a period late starts the deadlines afresh from now rather
// than drawing a burst to catch up.
static void nextFrame(void) {
    addNs(&deadline, kFrameNs);
    struct timespec now;
    clock_gettime(CLOCK_MONOTONIC, &now);
    struct timespec late = deadline;
    addNs(&late, kFrameNs);
    if (seconds(late) < seconds(now)) deadline = now;
    while (clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &deadline, NULL) == EINTR) {
    }
    // The game's slide: from just off the left edge to the middle in two seconds, with
    // its sound as it starts.
    const double t = seconds(deadline) - slideStart;
    if (t >= 2) {
        slideStart += 2 * (double)(long)(t / 2);
        if (slideSound) Mix_PlayChannel(-1, slideSound, 0);
    }
    sheetX = -800 + 400 * (float)(seconds(deadline) - slideStart);
    glutPostRedisplay();
}

// ---- Start ----------------------------------------------------------------------------

// Sound, as the game opens it once its first frame is up: the loop as a stream, the two
// short sounds as samples; the music plays on every screen but the title.
static void openSound(void) {
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_Init(SDL_INIT_AUDIO) != 0 || Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        printf("Baseline: no sound device (%s)\n", SDL_GetError());
        return;
    }
    Mix_Music* music = Mix_LoadMUS("./sounds/bg.mp3");
    slideSound = Mix_LoadWAV("./sounds/slide.mp3");
    Mix_Chunk* laugh = Mix_LoadWAV("./sounds/laugh.mp3");
    if (!music || !slideSound || !laugh) printf("Baseline: a sound is missing\n");
    if (screen != kTitle && music) Mix_PlayMusic(music, -1);
}

int main(int argc, char** argv) {
    const char* name = argc > 1 ? argv[1] : getenv("BASELINE_SCREEN");
    for (int i = 0; name && i < kScreenCount; ++i)
        if (strcmp(name, screenNames[i]) == 0) screen = (enum Screen)i;
    setvbuf(stdout, NULL, _IOLBF, 0);

    glutInit(&argc, argv);
    glutInitDisplayMode(GLUT_RGB | GLUT_DOUBLE | GLUT_DEPTH);
    glutInitWindowSize(800, 600);
    glutCreateWindow("Baseline");
    glClearColor(0.5f, 0.5f, 0.5f, 1);
    glEnable(GL_TEXTURE_2D);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    buildFont("./comic.ttf");

    // The pictures the game holds on this screen: the title's own; then the live screen's
    // layout after both start pictures; the guess button's hover look once it was
    // clicked; the confirm button's and the bubble once a guess was confirmed.
    loadPicture(kSplash);
    if (screen != kTitle) {
        const enum Picture live[] = {kInstructions, kBackground, kPaper,  kGuessButton,
                                     kChooseBox,    kConfirm,    kCancel, kPlayAgain};
        for (size_t i = 0; i < sizeof live / sizeof live[0]; ++i) loadPicture(live[i]);
    }
    if (screen == kPanel || screen == kVerdict) loadPicture(kGuessButtonHover);
    if (screen == kVerdict) {
        loadPicture(kConfirmHover);
        loadPicture(kBubble);
    }

    glutDisplayFunc(display);
    glutReshapeFunc(reshape);
    glutKeyboardFunc(keyboard);
    // The panel opens in the bench once the sheet has slid out, off the right edge.
    if (screen == kPanel) sheetX = 800;
    if (screen == kSliding) {
        clock_gettime(CLOCK_MONOTONIC, &deadline);
        slideStart = seconds(deadline);
        sheetX = -800;
        glutIdleFunc(nextFrame);
    }
    glutMainLoop();
    return 0;
}
