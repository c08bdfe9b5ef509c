/*
 * Unhooks the GLUT callbacks and cancels the main loop before exiting, so that none of them runs
 * into static objects that the exit has destroyed.
 */
#include "platform/web/GameEnd.h"

#include <GL/glut.h>
#include <emscripten.h>

void endGameNow(int status) {
    glutDisplayFunc(nullptr);
    glutReshapeFunc(nullptr);
    glutMouseFunc(nullptr);
    glutMotionFunc(nullptr);
    glutPassiveMotionFunc(nullptr);
    glutKeyboardFunc(nullptr);
    glutKeyboardUpFunc(nullptr);
    glutSpecialFunc(nullptr);
    glutSpecialUpFunc(nullptr);
    emscripten_cancel_main_loop();
    emscripten_force_exit(status);
    // emscripten_force_exit doesn't return; its declaration doesn't say so.
    __builtin_unreachable();
}
