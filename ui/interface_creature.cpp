/*
 * Places two frame-animated sprites: the sound-switch icon on the first making-of slide, and a
 * creature that marks a menu row. startCreature takes the route and animation from menuHops,
 * resets the timer and base point, and advances one frame. updateCreature then steps the frames
 * and places the sprite at the frame's offset, scaled by uiScale, plus the base point that
 * placeCreature sets from the chosen row. Source rectangles are scaled by frameRectScale.
 */
#include "ui/interface.h"
#include "board/anim_tables.h"
#include "base/world_tables.h"
#include "ui/label_anchors.h"
#include "ui/menu_layout.h"
#include "ui/menu_choices.h"
#include "ui/menu_hit_tests.h"

static sf::IntRect scaledRect(const sf::IntRect& rect, float scale)
{
    return sf::IntRect(static_cast<int>(scale * static_cast<float>(rect.left)),
                       static_cast<int>(scale * static_cast<float>(rect.top)),
                       static_cast<int>(scale * static_cast<float>(rect.width)),
                       static_cast<int>(scale * static_cast<float>(rect.height)));
}

void Interface::placeVolumeFrame(int frame)
{
    const sf::Vector2i offset = interfaceFrameOffset(frame);
    const float s = layout.uiScale;
    // The icon's reference point lies on the making-of slide.
    const PictureFit page = pageFit();
    // Position is the frame offset scaled by uiScale plus the icon's point mapped onto the page,
    // truncated to whole pixels.
    makingOf.volumeAnimSprite.setPosition(
        static_cast<float>(static_cast<int>(s * static_cast<float>(offset.x) + page.left + volumeIconAt.x * page.scale)),
        static_cast<float>(static_cast<int>(s * static_cast<float>(offset.y) + volumeIconAt.y * page.scale + page.top)));
    makingOf.volumeAnimSprite.setTexture(makingOf.volumeAnimTexture);
    makingOf.volumeAnimSprite.setTextureRect(scaledRect(interfaceFrameRect(frame), layout.frameRectScale));
}

void Interface::startCreature(bool second, const sf::Texture* sheet)
{
    menus.creatureAnimSet = menuHops[second ? 1 : 0].route;
    menus.creatureAnimKind = menuHops[second ? 1 : 0].animation;
    // With 19 frames the creature cycles through indices 0 to 18.
    menus.creatureFrameCount = 19;
    menus.creatureTexture = sheet;
    layout.frameRectScale = 1.0f;
    menus.animTimer = 0.0f;
    menus.creatureFrame = 1;
    menus.creatureBaseX = 385;
    // A base Y of twice the window height keeps the sprite below the window until placeCreature
    // gives it a row.
    menus.creatureBaseY = static_cast<std::int32_t>(2.0f * layout.windowHeight);
    // Just over one frame period: the creature shows its second frame at once.
    updateCreature(0.08433333f);
}

void Interface::updateCreature(float dt)
{
    menus.animTimer += dt;
    // At most one frame advances per call and the surplus time carries over. For example, a dt of
    // 0.2 from 0 leaves about 0.117, so the next call advances again even with no added time.
    if (menus.animTimer <= 1.0f / 12.0f) return;
    menus.animTimer -= 1.0f / 12.0f;
    menus.creatureFrame += 1;
    // After frame 18 the creature wraps back to frame 0.
    if (menus.creatureFrame >= menus.creatureFrameCount) menus.creatureFrame = 0;
    const sf::Vector2i offset =
        frameOffset(menus.creatureAnimSet, menus.creatureAnimKind, menus.creatureFrame, false);
    const sf::IntRect rect = frameRect(menus.creatureAnimSet, menus.creatureAnimKind, menus.creatureFrame, false);
    const float s = layout.uiScale;
    menus.creatureSprite.setPosition(
        static_cast<float>(
            static_cast<int>(s * static_cast<float>(offset.x) + static_cast<float>(menus.creatureBaseX))),
        static_cast<float>(
            static_cast<int>(s * static_cast<float>(offset.y) + static_cast<float>(menus.creatureBaseY))));
    if (menus.creatureTexture) menus.creatureSprite.setTexture(*menus.creatureTexture);
    menus.creatureSprite.setTextureRect(scaledRect(rect, layout.frameRectScale));
}

void Interface::placeCreature(int item, bool rightColumn)
{
    const float s = layout.uiScale;
    // Hidden below the window unless the item has a place.
    menus.creatureBaseX = 0;
    menus.creatureBaseY = static_cast<std::int32_t>(2.0f * layout.windowHeight);
    // Items 0 to 3 are first remapped through worldTrack; other values, including ListTutorialRow,
    // pass through unchanged.
    if (item >= 0 && item <= 3) item = worldTrack[item];
    if (!rightColumn) {
        if (item >= 0 && item <= 4) {
            menus.creatureBaseX =
                static_cast<std::int32_t>(creatureLeftRows[item].x * s + listColumnInset * s + menus.slideX);
            menus.creatureBaseY = static_cast<std::int32_t>(creatureLeftRows[item].y * s + normalListTop * s);
        } else if (item == ListTutorialRow) {
            menus.creatureBaseX =
                static_cast<std::int32_t>(creatureTutorialRow.x * s + listColumnInset * s + menus.slideX);
            menus.creatureBaseY = static_cast<std::int32_t>(creatureTutorialRow.y * s + normalListTop * s);
        }
    } else if (item >= 0 && item <= 4) {
        // The right column's left edge depends on the width of label 5's texture, as computed by
        // exploreColumnLeft.
        const float labelWidth = static_cast<float>(labelTextures[5].getSize().x);
        menus.creatureBaseX = static_cast<std::int32_t>(
            creatureRightRows[item].x * s + menus.slideX + exploreColumnLeft(layout.windowWidth, layout.windowHeight, labelWidth));
        // The right column's top goes through referenceToWindowY, while the left column scales
        // normalListTop by uiScale.
        menus.creatureBaseY = static_cast<std::int32_t>(creatureRightRows[item].y * s
                                                        + referenceToWindowY(exploreListTop, layout.windowHeight));
    }
}
