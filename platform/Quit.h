#pragma once

// Ends the game with `status`, as Esc does: every static object is destroyed, so the
// sound stops and its device closes. On a desktop the process exits at once; in a
// browser the game ends as soon as the event being handled returns, and the page says
// so. The caller returns normally either way, and must do nothing more for the game.
void quitGame(int status);
