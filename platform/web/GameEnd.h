#pragma once

// Ends the game in the page now, with `status`: no GLUT callback or tick runs any more,
// and the program exits, which destroys every static object (the sound stops and its
// device closes) and has the page say that the game has ended. Must be called from a
// callback the browser runs for the game (a timer, an event listener), never from inside
// a GLUT callback, whose caller would see the exit as an error.
[[noreturn]] void endGameNow(int status);
