#include "game/SheetText.h"

#include <cstdarg>
#include <cstdio>

#include "game/GossipRules.h"

namespace {

constexpr int kFirstGirl = 4;

__attribute__((format(printf, 1, 2))) std::string formatted(const char* format, ...) {
    va_list args;
    va_start(args, format);
    va_list again;
    va_copy(again, args);
    const int length = std::vsnprintf(nullptr, 0, format, args);
    va_end(args);
    std::string text(length > 0 ? length : 0, '\0');
    if (length > 0) std::vsnprintf(&text[0], text.size() + 1, format, again);
    va_end(again);
    return text;
}

}  // namespace

const char* pronounOf(int subject) { return subject < kFirstGirl ? "He" : "She"; }

std::string replyLine(const Character cast[kCastSize], const Rumor& rumor) {
    const Character& subject = cast[rumor.subject];
    switch (rumor.reply) {
    case ReplyKind::Contradict:
        return formatted("No way! %s likes %s", pronounOf(rumor.subject),
                         cast[subject.crush].name);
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
    return "";
}

std::string sheetText(const Character cast[kCastSize], const Rumor& rumor) {
    const Character& subject = cast[rumor.subject];
    const std::string reply = replyLine(cast, rumor);
    if (tellsNews(cast, rumor))
        return formatted("Did you hear that\n %s likes %s?\n\n%s", subject.name,
                         cast[subject.crush].name, reply.c_str());
    return formatted("Does %s like %s?\n\n%s", subject.name, cast[rumor.guess].name,
                     reply.c_str());
}
