/*
 * Moves one creature through three hops and an ending on a twelve-frames-a-second clock. The
 * constructor puts its base two steps before the route end. stepFrame advances one frame once
 * enough time has gathered. At an animation's last frame it steps the base and starts the next
 * hop, then the landing ending at landingBase, then hides the creature. setUpSprite takes the
 * texture, offset and rectangle from the frame tables and fires armed feints and fades when their
 * stage and frame come up.
 */
#include "board/particle.h"

#include "board/anim_tables.h"
#include "board/board_settings.h"
#include "board/route_tables.h"
#include "base/random_source.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <iostream>

namespace {

constexpr float frameTime = 1.0f / 12.0f;

// Returns nullptr when no set is published or either index is out of range, so the creature still
// steps without textures.
const sf::Texture* creatureTexture(const BoardSettings& board, int route, int slot)
{
    const auto* set = board.creatureTextures;
    if (!set) return nullptr;
    const auto& textures = *set;
    if (route < 0 || route >= static_cast<int>(textures.size())) return nullptr;
    if (slot < 0 || slot >= static_cast<int>(textures[route].size())) return nullptr;
    return &textures[route][slot];
}

// Alpha dips in a V over the fade. With length 12 and depth 4: fadeLeft 12 gives 255, 10 gives
// 127, 8 through 4 give 0, and 1 gives 191. A smaller depth keeps it clear for more steps.
int fadeAlpha(int fadeLeft, int fadeLength, int fadeDepth)
{
    if (fadeLeft <= 0) return 255;
    int half = fadeLength / 2;
    float alpha = (255.0f / fadeDepth) * static_cast<float>(fadeDepth + std::abs(fadeLeft - half) - half);
    return std::clamp(static_cast<int>(alpha), 0, 255);
}

} // namespace

// The offset is in reference pixels, so it is taken off before scaling; the board's left edge is
// added after.
sf::Vector2f landingBase(const BoardSettings& board, int route)
{
    const ReferencePoint& landing = creatureLanding[route];
    return {board.creatureScale * landing.x + board.boardLeft,
            board.creatureScale * (landing.y - board.creatureOffsetY)};
}

Particle::Particle(const BoardSettings& board, int routeIndex, int first, int second, int third)
    : animation(first), hops{first, second, third}, route(routeIndex), levelBoard(&board)
{
    float scale = board.creatureScale;
    // Nothing shows until the first frame step sets a rectangle.
    if (const sf::Texture* texture = creatureTexture(board, route, 0)) sprite.setTexture(*texture);
    sprite.setTextureRect(sf::IntRect(0, 0, 0, 0));
    sprite.setScale(scale, scale);

    step = {scale * creatureStep[route].x, scale * creatureStep[route].y};
    sf::Vector2f end(scale * creatureRouteEnd[route].x + board.boardLeft, scale * creatureRouteEnd[route].y);
    // Two steps short of the end, with only y losing the scaled offset; the ends of hops 0 and 1
    // each add one step, so hop 2 plays at the route end.
    base = {end.x - 2.0f * step.x, end.y - scale * board.creatureOffsetY - 2.0f * step.y};
    sprite.setPosition(base);
}

void Particle::armTricks(int feintStrength, int fadeStrength)
{
    if (feintStrength > 0) {
        int n = feintStrength;
        feintPending = true;
        // With n below 4, n/4 is 0: the feint comes in hop 2 when the draw is positive, else in
        // hop 1. Stronger feints come two frames later per strength.
        feintStage = randomBelow(2) > n / 4 ? 2 : n / 4 + 1;
        feintFrame = randomBelow(4) + 2 + 2 * n;
    }
    if (fadeStrength > 0) {
        int n = fadeStrength;
        fadePending = true;
        fadeStage = n > 4 ? randomBelow(2) + 1 : 1;
        fadeFrame = n > 4 ? randomBelow(6) + 2 : randomBelow(6) + 4;
        // Length 12 for strength 1, 14 for 3, 18 for 6 and above; depth 4 for strength 3, 1 from
        // 12 on.
        fadeLength = (std::min(n, 6) / 2) * 2 + 12;
        // Strong fades would give a zero or negative slope; the deepest fade keeps 1.
        fadeDepth = std::max(5 - n / 3, 1);
    }
}

void Particle::stepFrame(float dt)
{
    if (animation == -1) return;
    frameTimer += dt;
    // Only one frame step per call; the remainder carries over, so a long dt is caught up over
    // later calls.
    if (!(frameTimer > frameTime)) return;
    frameTimer -= frameTime;

    if (fadeLeft > 0) --fadeLeft;
    // From frame 8 the five-step rewind runs back to frame 3; from frame 3 it holds three steps,
    // then drops to 1. No frame advances meanwhile.
    if (rewind > 0) {
        // A feint runs back while the counter is below the frame, then holds.
        if (rewind < frame) --frame;
        --rewind;
    } else {
        ++frame;
    }

    // An overrun skips the last-frame step below, since frame no longer equals the count.
    if (frame > frameCount) {
        std::cerr << "Warning curimage: " << frame << "/" << frameCount << " numanim: " << stage
                  << " indexanim:" << animation << std::endl;
        finished = true;
        animation = -1;
    }

    // Hops 0 and 1 step the base and start the next hop, hop 2 jumps to the landing ending, and an
    // ending's end parks the creature a window width to the left.
    if (frame == frameCount) {
        const BoardSettings& board = *levelBoard;
        if (stage == 0 || stage == 1) {
            base += step;
            animation = hops[stage + 1];
            ++stage;
            frame = 0;
            frameCount = framesPerHop;
        } else if (stage == 2) {
            base = landingBase(board, route);
            animation = landingEnding[route];
            stage = 3;
            frame = 0;
            frameCount = ::frameCount(route, animation, true);
        } else {
            base = {-board.offscreenX, 0.0f};
            animation = -1;
            finished = true;
        }
    }

    if (animation != -1) setUpSprite();
}

void Particle::setUpSprite()
{
    const BoardSettings& board = *levelBoard;
    // Each armed trick fires once, at the step that reaches its stage and frame.
    if (feintPending && stage == feintStage && frame == feintFrame) {
        feintPending = false;
        rewind = 5;
    }
    if (fadePending && stage == fadeStage && frame == fadeFrame) {
        fadeLeft = fadeLength;
        fadePending = false;
    }
    bool isSpecial = stage == 3;
    int tableFrame = isSpecial ? frame + specialLeadIn : frame;

    // The texture first: the rectangle set below must not be reset by it.
    int slot = isSpecial ? normalCount[route] + animation : animation;
    if (const sf::Texture* texture = creatureTexture(board, route, slot)) sprite.setTexture(*texture, false);

    sf::Vector2i offset = frameOffset(route, animation, tableFrame, isSpecial);
    // The scaled table offset plus the base, truncated to whole window pixels.
    sprite.setPosition(static_cast<float>(static_cast<int>(board.creatureScale * offset.x + base.x)),
                       static_cast<float>(static_cast<int>(board.creatureScale * offset.y + base.y)));
    sf::IntRect rect = frameRect(route, animation, tableFrame, isSpecial);
    // rectScale turns table rectangles into texture pixels, each edge truncated.
    float rs = board.rectScale;
    sprite.setTextureRect(sf::IntRect(static_cast<int>(rect.left * rs), static_cast<int>(rect.top * rs),
                                      static_cast<int>(rect.width * rs), static_cast<int>(rect.height * rs)));
    sprite.setColor(sf::Color(255, 255, 255, static_cast<sf::Uint8>(fadeAlpha(fadeLeft, fadeLength, fadeDepth))));
}
