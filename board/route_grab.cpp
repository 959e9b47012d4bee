// The grab hand: a key press resolves every creature in reach by the frame it
// is at; the hand then stays closed while the key is held and opens again.
#include "board/route.h"

#include "board/anim_tables.h"
#include "board/board_settings.h"
#include "board/route_tables.h"

#include <algorithm>

namespace {

constexpr float handTime = 1.0f / 12.0f;

// A caught creature's result: 1 in time, -1 early, -2 late.
GrabJudgement judgementOf(int result)
{
    if (result == 1) return GrabJudgement::InTime;
    return result == -1 ? GrabJudgement::Early : GrabJudgement::Late;
}

} // namespace

int Route::grabCode(Particle& creature) const
{
    // A creature whose landing has just ended is gone from the board, though
    // the route erases it only at its next update: nothing to grab.
    if (creature.caught || creature.finished) return -1;
    int relative;
    if (creature.stage == 2) {
        if (creature.frame < creature.frameCount - 5) return -1;
        // Up to five frames before landing: the ending starts in its lead-in.
        creature.frame -= creature.frameCount;
        relative = creature.frame;
    } else if (creature.stage == 3) {
        relative = creature.frame;
    } else {
        return -1;
    }
    const auto& codes = index == 0 ? grabCodeRoute0 : grabCodeOthers;
    if (relative >= -5 && relative <= 8) return codes[relative + 5];
    return index == 0 ? grabCodeLateRoute0 : grabCodeLateOthers;
}

void Route::catchCreature(Particle& creature, int code)
{
    creature.caught = true;
    creature.animation = code;
    creature.frameCount = frameCount(index, code, true);
    if (creature.stage < 3) {
        creature.base = landingBase(*levelBoard, index);
        creature.stage = 3;
    }
    if (creature.frameCount < creature.frame) creature.finished = true;
}

void Route::updateGrab(float dt)
{
    if (grabMark.secondsLeft > 0.0f) grabMark.secondsLeft -= dt;
    if (grabState == GrabState::Asked) {
        bool caughtAny = false;
        for (Particle& creature : particles) {
            int code = grabCode(creature);
            if (code == -1) continue;
            // grabCode leaves the creature's frame counted from its landing.
            ++tally.grabFrames[static_cast<std::size_t>(chartBar(creature.frame))];
            catchCreature(creature, code);
            creature.result = (index == 0 ? grabResultRoute0 : grabResultOthers)[code];
            if (!caughtAny) grabMark = {judgementOf(creature.result), grabMarkSeconds};
            caughtAny = true;
        }
        if (!caughtAny) {
            missedGrab = true;
            ++tally.emptyGrabs;
            grabMark = {GrabJudgement::Empty, grabMarkSeconds};
        }
        grabState = GrabState::Closed;
        grabTimer = 0.0f;
    } else if (grabState == GrabState::Closed) {
        // A held key catches late arrivals with the first ending: they count as misses.
        for (Particle& creature : particles) {
            if (creature.caught) continue;
            int code = grabCode(creature);
            if (code != -1) catchCreature(creature, 0);
        }
    }

    const BoardSettings& board = *levelBoard;
    if (grabState == GrabState::Idle) {
        grabSprite.setTextureRect(sf::IntRect(0, 0, 0, 0));
    } else {
        bool closed = grabState != GrabState::Open;
        int world = std::clamp(board.world, 0, 3);
        sf::Vector2i offset = grabHandOffset(index, world, closed);
        if (board.grabTexture) grabSprite.setTexture(*board.grabTexture, false);
        grabSprite.setTextureRect(grabHandRect(index, world, closed));
        grabSprite.setPosition(board.boardScale * offset.x + grabBase.x, board.boardScale * offset.y + grabBase.y);
    }

    if (grabState != GrabState::Idle) {
        grabTimer += dt;
        if (grabTimer > handTime) {
            grabTimer -= handTime;
            if (grabState == GrabState::Closed) {
                grabState = GrabState::Open;
            } else if (grabState == GrabState::Open) {
                grabState = GrabState::Idle;
                grabTimer = 0.0f;
            }
        }
    }
}

void Route::holdGrabKey()
{
    if (grabState == GrabState::Idle)
        grabState = GrabState::Asked;
    else if (grabState == GrabState::Closed)
        grabTimer = 0.0f;
}
