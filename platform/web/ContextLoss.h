#pragma once

// What the game does when the browser takes its drawing away (a lost WebGL context: the
// GPU reset, or the browser needed its memory), and gives it back:
// - while the context is lost, the game stands still where it is: no tick runs, so
//   nothing moves and nothing is drawn, the sounds are paused, and clicks and keys go
//   to no screen;
// - once the context is back, every GL object is made again (shell/GlRemake.h), and the
//   game goes on from where it stood, with its sound;
// - where that fails, or the context doesn't come back, the game stays still for good and
//   its sound stops; the page's notice, shown at the loss, stays.
// To be called once GLUT has its window.
void followTheContext();
