#include "ui/interface.h"
#include "board/anim_tables.h"
#include "base/world_tables.h"
#include "ui/label_anchors.h"
#include "ui/menu_layout.h"
#include "ui/menu_choices.h"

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
    const float s = uiScale;
    // The icon's reference point lies on the making-of slide, which follows the window width.
    const float L = letterbox();
    const float W = windowWidth;
    volumeAnimSprite.setPosition(
        static_cast<float>(static_cast<int>(s * static_cast<float>(offset.x) + volumeIconAt.x * W / referenceCanvasWidth)),
        static_cast<float>(
            static_cast<int>(s * static_cast<float>(offset.y) + volumeIconAt.y * W / referenceCanvasWidth - L)));
    volumeAnimSprite.setTexture(volumeAnimTexture);
    volumeAnimSprite.setTextureRect(scaledRect(interfaceFrameRect(frame), frameRectScale));
}

void Interface::startCreature(bool second, const sf::Texture* sheet)
{
    creatureAnimSet = menuHops[second ? 1 : 0].route;
    creatureAnimKind = menuHops[second ? 1 : 0].animation;
    creatureFrameCount = 19;
    creatureTexture = sheet;
    frameRectScale = 1.0f;
    animTimer = 0.0f;
    creatureFrame = 1;
    creatureBaseX = 385;
    creatureBaseY = static_cast<std::int32_t>(2.0f * windowHeight);
    // Just over one frame period: the creature shows its second frame at once.
    updateCreature(0.08433333f);
}

void Interface::updateCreature(float dt)
{
    animTimer += dt;
    if (animTimer <= 1.0f / 12.0f) return;
    animTimer -= 1.0f / 12.0f;
    creatureFrame += 1;
    if (creatureFrame >= creatureFrameCount) creatureFrame = 0;
    const sf::Vector2i offset = frameOffset(creatureAnimSet, creatureAnimKind, creatureFrame, false);
    const sf::IntRect rect = frameRect(creatureAnimSet, creatureAnimKind, creatureFrame, false);
    const float s = uiScale;
    creatureSprite.setPosition(
        static_cast<float>(static_cast<int>(s * static_cast<float>(offset.x) + static_cast<float>(creatureBaseX))),
        static_cast<float>(static_cast<int>(s * static_cast<float>(offset.y) + static_cast<float>(creatureBaseY))));
    if (creatureTexture) creatureSprite.setTexture(*creatureTexture);
    creatureSprite.setTextureRect(scaledRect(rect, frameRectScale));
}

void Interface::placeCreature(int item, bool rightColumn)
{
    const float s = uiScale;
    // Hidden below the window unless the item has a place.
    creatureBaseX = 0;
    creatureBaseY = static_cast<std::int32_t>(2.0f * windowHeight);
    if (item >= 0 && item <= 3) item = worldTrack[item];
    if (!rightColumn) {
        if (item >= 0 && item <= 4) {
            creatureBaseX = static_cast<std::int32_t>(creatureLeftRows[item].x * s + listColumnInset * s + slideX);
            creatureBaseY = static_cast<std::int32_t>(creatureLeftRows[item].y * s + normalListTop * s);
        } else if (item == ListTutorialRow) {
            creatureBaseX = static_cast<std::int32_t>(creatureTutorialRow.x * s + listColumnInset * s + slideX);
            creatureBaseY = static_cast<std::int32_t>(creatureTutorialRow.y * s + normalListTop * s);
        }
    } else if (item >= 0 && item <= 4) {
        const float labelWidth = static_cast<float>(labelTextures[5].getSize().x);
        creatureBaseX = static_cast<std::int32_t>(creatureRightRows[item].x * s + slideX + windowWidth
                                                  - (labelWidth + listColumnInset) * s);
        creatureBaseY =
            static_cast<std::int32_t>(creatureRightRows[item].y * s + referenceToWindowY(exploreListTop, windowHeight));
    }
}
