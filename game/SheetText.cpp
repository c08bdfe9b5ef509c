/*
 * Words a rumor as news or as a question, with the listener's reply below. The reply and the
 * teller's knowledge are read at the time of the call, so nextTurn calls sheetText after
 * advanceTurn has brought the rumor up to date.
 */
#include "game/SheetText.h"

#include "game/Formatted.h"
#include "game/GossipRules.h"

namespace {

constexpr int kFirstGirl = 4;

}  // namespace

const char* pronounOf(int subject) { return subject < kFirstGirl ? "He" : "She"; }

std::string replyLine(const Character cast[kCastSize], const Rumor& rumor) {
    const Character& subject = cast[rumor.subject];
    switch (rumor.reply) {
    case ReplyKind::Contradict:
        return formatted("No way! %s likes %s", pronounOf(rumor.subject), cast[subject.crush].name);
    case ReplyKind::Confirm:
        return formatted("%s totally does!!", pronounOf(rumor.subject));
    case ReplyKind::DontKnow:
        return "I don't know";
    case ReplyKind::Amazed:
        return "No way! That's amazing!!";
    case ReplyKind::AlreadyKnew:
        return "Of course I knew that";
    case ReplyKind::Pending:
        break;
    }
    // A pending rumor ends up here, and sheetText then shows nothing below the blank line.
    return "";
}

std::string sheetText(const Character cast[kCastSize], const Rumor& rumor) {
    const Character& subject = cast[rumor.subject];
    const std::string reply = replyLine(cast, rumor);
    if (tellsNews(cast, rumor))
        return formatted("Did you hear that\n %s likes %s?\n\n%s", subject.name,
                         cast[subject.crush].name, reply.c_str());
    // guess is read only on this path; news takes the name from the subject's crush instead.
    return formatted("Does %s like %s?\n\n%s", subject.name, cast[rumor.guess].name, reply.c_str());
}
