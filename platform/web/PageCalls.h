#pragma once

// What the game's page does for it in JavaScript (Page.js, linked as an Emscripten JS
// library). Callbacks are called from the browser's event handlers, each in its own
// turn of the event loop.
extern "C" {
// Keeps the browser's own keys for the browser (reloading, the developer tools, its
// shortcuts with Ctrl or Meta), drops the presses a held key repeats, as the desktop
// game does, and hands the game its Ctrl+Q and Alt+Enter, which GLUT here drops. To be
// called before GLUT takes the keys.
void tattlewickKeepTheBrowsersKeys();
// Has GLUT's pointer motion report where the pointer is now, not where it was at the
// event before. To be called once GLUT has its window.
void tattlewickFollowThePointer();
// Takes the canvas's touches from GLUT: a finger down shows the hover look under it, a
// finger lifted is a click where it lifts, a second finger and the browser's gestures do
// nothing. To be called once GLUT has its window.
void tattlewickFollowTheFinger();
// Sizes the canvas's pixels to the space the page gives it (its CSS box times the
// display's pixel ratio, shrunk to at most 4096 a side and 16.7 million in all, the
// largest canvas every browser draws), now and whenever the page's size changes;
// `resized` gets the new size in pixels each time it changes.
void tattlewickFitTheCanvas(void (*resized)(int width, int height));
// That size of the canvas's pixels, for the window's first size.
int tattlewickCanvasWidth();
int tattlewickCanvasHeight();
// Calls `then` once, in the handler of the player's first click, lifted finger or key: a
// browser lets a page start sound only in answer to one. The sound's context is kept
// running from then on: whenever the browser suspends it, the next of these resumes it.
void tattlewickAtTheFirstGesture(void (*then)());
// Calls `leaving` when the page is being closed or left for good; not when the browser
// keeps it frozen in its back/forward cache, from where it plays on.
void tattlewickAtPageHide(void (*leaving)());
// Calls `changed` with 0 when the page goes out of the player's sight (hidden or frozen)
// and with 1 when it is back; the page is taken for seen until the first call, which
// comes at once where it is hidden already.
void tattlewickFollowTheSight(void (*changed)(int seen));
// Fetches `file` (a path of the game's data, such as ./img/2x/bg.jpg) from the site into
// the game's folder, if it isn't fetching it or hasn't already: 1 while it is on its way,
// 0 once it failed. Calls `ended` when the fetch ends, either way, in a later turn.
int tattlewickFetchPicture(const char* file, void (*ended)());
// Marks the moment the first frame is drawn on the page's performance timeline, as
// "tattlewick-first-frame", for the browser's tools and the web bench to read.
void tattlewickMarkTheFirstFrame();
// Puts the game's page into the browser's fullscreen, or back.
void tattlewickToggleFullscreen();
// Adds `line` (UTF-8, one line) to the page's live region, which a screen reader says
// when the player is free to listen; the region keeps the last few lines only.
void tattlewickGiveSpokenLine(const char* line);
}
