#include "game/GossipRules.h"

#include <cstring>

#include "game/GivenNames.h"

namespace {

// Crushes are drawn among the six classmates left after oneself and the unloved one.
constexpr int kCrushDraws = 6;
// Listeners are drawn among the seven classmates left after the teller; guesses among
// the seven left after the subject.
constexpr int kOthers = kCastSize - 1;
// An answered rumor rests this many ticks, plus up to kCountdownSpread - 1 more.
constexpr int kCountdownMin = 10;
constexpr int kCountdownSpread = 20;

// How many classmates, besides the subject, learn subject j's crush in the deal:
// 5, 5, 4, 4, 3, 3, 2, 2.
int initialKnowers(int j) { return 5 - j / 2; }

// Whether one of the first `dealt` classmates already has the text `name`: the table may
// hold one text in both halves, so the words are compared, not the entries.
bool nameTaken(const Character cast[kCastSize], int dealt, const char* name) {
    for (int k = 0; k < dealt; ++k)
        if (std::strcmp(cast[k].name, name) == 0) return true;
    return false;
}

}  // namespace

Dice dice;

int crushFromDraw(int i, int unloved, int c) {
    const int lo = i < unloved ? i : unloved;
    const int hi = i < unloved ? unloved : i;
    if (c >= lo) ++c;
    if (c >= hi) ++c;
    return c;
}

int listenerFromDraw(int teller, int l) { return l == teller ? l + 1 : l; }

void dealCast(Character cast[kCastSize]) {
    const int unloved = dice.next() % kCastSize;

    for (int i = 0; i < kCastSize; ++i) {
        // i / 4 picks the boys' (even) or the girls' (odd) half of the table. A name already
        // dealt is drawn again: two classmates of one name couldn't be told apart. Each
        // half holds far more than eight names, so a new one always comes.
        const char* name;
        do {
            name = givenNames[(dice.next() % (kGivenNameCount / 2)) * 2 + i / 4];
        } while (nameTaken(cast, i, name));
        cast[i].name = name;
        cast[i].crush = crushFromDraw(i, unloved, dice.next() % kCrushDraws);
        for (int j = 0; j < kCastSize; ++j) cast[i].knows[j] = (i == j);
    }

    // At most six classmates know subject j's crush when its last knower is drawn, so a
    // classmate who does not yet know always exists and each loop ends.
    for (int j = 0; j < kCastSize; ++j) {
        for (int n = initialKnowers(j); n > 0; --n) {
            int k = dice.next() % kCastSize;
            while (cast[k].knows[j]) k = dice.next() % kCastSize;
            cast[k].knows[j] = true;
        }
    }
}

bool tellsNews(const Character cast[kCastSize], const Rumor& rumor) {
    return cast[rumor.teller].knows[rumor.subject];
}

ReplyKind replyTo(const Character cast[kCastSize], const Rumor& rumor) {
    const bool listenerKnows = cast[rumor.listener].knows[rumor.subject];
    if (tellsNews(cast, rumor)) return listenerKnows ? ReplyKind::AlreadyKnew : ReplyKind::Amazed;
    if (!listenerKnows) return ReplyKind::DontKnow;
    return cast[rumor.subject].crush == rumor.guess ? ReplyKind::Confirm : ReplyKind::Contradict;
}

void endShownRumor(Character cast[kCastSize], std::vector<Rumor>& rumors, int shown) {
    if (shown < 0 || shown >= static_cast<int>(rumors.size())) return;
    Rumor& rumor = rumors[shown];

    switch (rumor.reply) {
    case ReplyKind::Pending:
        // Answering teaches nothing yet: knowledge moves only once the answer was shown.
        rumor.countdown = dice.next() % kCountdownSpread + kCountdownMin;
        rumor.reply = replyTo(cast, rumor);
        rumor.side = !rumor.side;
        return;
    case ReplyKind::Contradict:
    case ReplyKind::Confirm:
        cast[rumor.teller].knows[rumor.subject] = true;
        break;
    case ReplyKind::Amazed:
    case ReplyKind::AlreadyKnew:
        cast[rumor.listener].knows[rumor.subject] = true;
        break;
    case ReplyKind::DontKnow:
        break;
    }
    rumors.erase(rumors.begin() + shown);
}

int chooseNextRumor(const std::vector<Rumor>& rumors) {
    for (std::size_t i = 0; i < rumors.size(); ++i)
        if (rumors[i].countdown < 1) return static_cast<int>(i);
    return -1;
}

int makeRumor(std::vector<Rumor>& rumors) {
    Rumor rumor;
    rumor.teller = dice.next() % kCastSize;
    rumor.listener = listenerFromDraw(rumor.teller, dice.next() % kOthers);
    rumor.reply = ReplyKind::Pending;
    rumor.side = dice.next() % 2 == 0;
    rumor.subject = dice.next() % kCastSize;
    const int guess = dice.next() % kOthers;
    rumor.guess = guess >= rumor.subject ? guess + 1 : guess;
    rumors.push_back(rumor);
    return static_cast<int>(rumors.size()) - 1;
}

int advanceTurn(Character cast[kCastSize], std::vector<Rumor>& rumors, int shown) {
    endShownRumor(cast, rumors, shown);
    const int next = chooseNextRumor(rumors);
    return next != -1 ? next : makeRumor(rumors);
}

void countDownRumors(std::vector<Rumor>& rumors, float delta) {
    for (Rumor& rumor : rumors) {
        if (rumor.reply == ReplyKind::Pending) continue;
        // In double, so that even the smallest positive tick takes a whole count off.
        rumor.countdown = static_cast<std::int32_t>(rumor.countdown - static_cast<double>(delta));
    }
}
