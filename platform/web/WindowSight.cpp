/*
 * Turns the page's sight reports into calls of one stored callback.
 */
#include "platform/WindowSight.h"

#include "platform/web/PageCalls.h"

namespace {

void (*tell)(bool seen) = nullptr;

void pageSeen(int seen) { tell(seen != 0); }

}  // namespace

void followWindowSight(void (*changed)(bool seen)) {
    // Stored first, as pageSeen calls it without testing for null.
    tell = changed;
    tattlewickFollowTheSight(pageSeen);
}
