// The menu screens: the main menu's sides, the world lists and the making-of.
#include "app/app_state.h"
#include "app/pointer_events.h"
#include "audio/mix_levels.h"
#include "board/board_fit.h"
#include "game/world_tables.h"
#include "ui/menu_layout.h"
#include "ui/screens.h"
#include "ui/menu_choices.h"

namespace {

// hoveredSide and exploreMode must both be set before the panel opens: menuFrameWork reads
// hoveredSide when the slide ends to choose the next screen, and the world list reads exploreMode
// for its hit tests and keys.
void chooseSide(App& app, int side, bool explore)
{
    app.iface->hoveredSide = side;
    app.game->exploreMode = explore;
    app.iface->openSidePanel();
}

void mainMenuEvent(App& app, const sf::Event& event)
{
    Interface& iface = *app.iface;
    if (event.type == sf::Event::KeyPressed) {
        switch (event.key.code) {
        case sf::Keyboard::Escape: app.exitRequested = true; break;
        case sf::Keyboard::Down:
            iface.hoveredSide = SideBottom;
            iface.openSidePanel();
            app.click();
            break;
        case sf::Keyboard::Left:
            if (iface.noWorldOpen()) {
                app.menuSounds[MenuError].play();
            } else {
                chooseSide(app, SideLeft, true);
                app.click();
            }
            break;
        case sf::Keyboard::Right:
            chooseSide(app, SideRight, false);
            app.click();
            break;
        default: break;
        }
    } else if (isLeftClick(event)) {
        // Every left click plays the click sound, even one that lands on no side.
        app.click();
        const sf::Vector2f mouse = app.mousePosition();
        const int side = iface.sideAt(mouse.x, mouse.y);
        if (side == NoSideAtPointer) return;
        if (side == SideLeft) {
            if (iface.noWorldOpen()) {
                app.menuSounds[MenuError].play();
                return;
            }
            app.game->exploreMode = true;
        } else {
            // The mouse path clears exploreMode for any side other than the left, the bottom side
            // included. The Down key leaves exploreMode as it was.
            app.game->exploreMode = false;
        }
        iface.hoveredSide = side;
        iface.openSidePanel();
    }
}

// The world list row (track) of a hit-test result.
int rowOfItem(int item)
{
    // Hit-test items 0 to 3 go through worldTrack to a row, and the tutorial row passes unchanged.
    // Any other result gives -1, which leaves no row highlighted.
    if (item >= 0 && item <= 3) return worldTrack[item];
    if (item == ListTutorialRow) return ListTutorialRow;
    return -1;
}

// startRequested is raised last; menuFrameWork starts the level on its next WorldSelect pass.
void requestStart(App& app, int world, bool tutorial)
{
    if (tutorial) app.game->tutorialRequested = true;
    app.game->world = world;
    app.click();
    app.game->startRequested = true;
}

int numberKeyDigit(sf::Keyboard::Key key)
{
    // SFML's number keys are consecutive, so Num3 or Numpad3 gives 3. Keys 5 to 9 and all other
    // keys give -1.
    if (key >= sf::Keyboard::Num0 && key <= sf::Keyboard::Num4) return key - sf::Keyboard::Num0;
    if (key >= sf::Keyboard::Numpad0 && key <= sf::Keyboard::Numpad4) return key - sf::Keyboard::Numpad0;
    return -1;
}

void worldListKey(App& app, sf::Keyboard::Key key)
{
    Interface& iface = *app.iface;
    Game& game = *app.game;
    const bool explore = game.exploreMode;
    const int digit = numberKeyDigit(key);
    // Keys 1 to 4 start the world of row digit-1 in both modes, e.g. key 2 starts rowWorld[1].
    if (digit >= 1) {
        requestStart(app, rowWorld[digit - 1], false);
        return;
    }
    if (digit == 0) {
        // Key 0 starts the tutorial (world 1) only in play mode; in explore mode it just cancels a
        // pending start.
        if (!explore) requestStart(app, 1, true);
        else game.startRequested = false;
        return;
    }
    switch (key) {
    case sf::Keyboard::Up:
    case sf::Keyboard::Down: {
        const bool down = key == sf::Keyboard::Down;
        if (explore) {
            // In explore mode the selection jumps to the next open world, or to -1 when there is
            // none. The creature moves only when a world was found.
            iface.selectedItem = iface.nextOpenWorld(iface.selectedItem, down);
            if (iface.selectedItem != -1) iface.placeCreature(rowWorld[iface.selectedItem], true);
        } else if (down) {
            // Down from the tutorial row goes to row 0, and from anywhere else one row further,
            // stopping at 3: -1 becomes 0, and 3 stays 3.
            iface.selectedItem = iface.selectedItem == ListTutorialRow ? 0 : std::min(iface.selectedItem + 1, 3);
            iface.placeCreature(rowWorld[iface.selectedItem], false);
        } else {
            // Up with nothing highlighted keeps the list as it is.
            if (iface.selectedItem == -1) break;
            // Up from row 0 goes to the tutorial row. The tutorial row is the top and stays where
            // it is.
            if (iface.selectedItem != ListTutorialRow)
                iface.selectedItem = iface.selectedItem == 0 ? ListTutorialRow : iface.selectedItem - 1;
            if (iface.selectedItem == ListTutorialRow) iface.placeCreature(ListTutorialRow, false);
            else iface.placeCreature(rowWorld[iface.selectedItem], false);
        }
        // Each arrow press cancels a start raised earlier in the frame.
        game.startRequested = false;
        break;
    }
    case sf::Keyboard::Escape:
        iface.closeSidePanel();
        app.click();
        game.startRequested = false;
        break;
    case sf::Keyboard::Left:
    case sf::Keyboard::Right:
        // Only the arrow pointing away from the open side closes the panel, e.g. Left while
        // SideRight is open.
        if ((key == sf::Keyboard::Left && iface.hoveredSide == SideRight) ||
            (key == sf::Keyboard::Right && iface.hoveredSide == SideLeft)) {
            iface.closeSidePanel();
            app.click();
        }
        game.startRequested = false;
        break;
    case sf::Keyboard::Return:
        game.startRequested = false;
        // Return starts the highlighted row. With nothing highlighted it only logs the selection.
        if (iface.selectedItem == ListTutorialRow) requestStart(app, 1, true);
        else if (iface.selectedItem >= 0 && iface.selectedItem <= 3) requestStart(app, rowWorld[iface.selectedItem], false);
        else app.log << "hovered :" << iface.selectedItem << std::endl;
        break;
    default: game.startRequested = false; break;
    }
}

void worldListClick(App& app)
{
    Interface& iface = *app.iface;
    Game& game = *app.game;
    const sf::Vector2f mouse = app.mousePosition();
    const bool explore = game.exploreMode;
    // The hit-test result is stored in game.world at once and then corrected.
    const int item = explore ? iface.menuItemAt(mouse.x, mouse.y) : iface.panelItemAt(mouse.x, mouse.y);
    game.world = item;
    // The margin closes the list: the right margin in explore mode, the left margin in play mode.
    // Setting world to -1 keeps the check below from starting a level.
    if ((explore && item == ListRightMargin) || (!explore && item == ListLeftMargin)) {
        iface.closeSidePanel();
        game.world = -1;
    } else if (item == ListTutorialRow) {
        game.tutorialRequested = true;
        game.world = 1;
    } else if (item == ListLockedWorld) {
        app.menuSounds[MenuError].play();
    }
    // The error volume is set again on every click, whether or not the sound played.
    app.menuSounds[MenuError].setVolume(mix::errorVolume * iface.soundSwitch.volume);
    // A level starts only when game.world ends up in 0 to 3.
    if (game.world >= 0 && game.world <= 3) {
        game.startRequested = true;
        app.click();
    }
}

void worldListEvent(App& app, const sf::Event& event)
{
    Interface& iface = *app.iface;
    const bool explore = app.game->exploreMode;
    if (event.type == sf::Event::MouseMoved) {
        const sf::Vector2f mouse = app.mousePosition();
        const int item = explore ? iface.menuItemAt(mouse.x, mouse.y) : iface.panelItemAt(mouse.x, mouse.y);
        // selectedItem takes the row, while placeCreature gets the raw hit-test item.
        iface.selectedItem = rowOfItem(item);
        iface.placeCreature(item, explore);
    } else if (event.type == sf::Event::KeyPressed) {
        worldListKey(app, event.key.code);
    } else if (isRightClick(event)) {
        iface.closeSidePanel();
        app.click();
    } else if (isLeftClick(event)) {
        worldListClick(app);
    }
}

void makingOfClick(App& app)
{
    Interface& iface = *app.iface;
    const sf::Vector2f mouse = app.mousePosition();
    const float W = app.width();
    const float H = app.height();
    const float letterbox = pictureLetterbox(W, H);
    // The top fifth closes the book and does nothing else: a page turned by the
    // same click would still be sliding when the main menu came back.
    if (mouse.y < 0.2f * H) {
        iface.closeSidePanel();
        app.click();
        return;
    }
    // The volume icon and the reset box are on the first page only; elsewhere a
    // stray click must not mute the game or wipe the records.
    const bool firstPage = iface.makingOfPage == 0;
    if (firstPage && iface.volumeAnimSprite.getGlobalBounds().contains(mouse)) {
        app.game->toggleMute();
        app.setMenuVolumes();
    }
    const ReferenceBox& box = resetRecordsBox;
    // The reset box is given on a 2048-wide reference; each side, height included, is scaled by
    // W/2048 and the letterbox is taken off the top. With W = 1024 the box is halved.
    const sf::FloatRect resetBox(box.left * W / 2048.0f, box.top * W / 2048.0f - letterbox, box.width * W / 2048.0f,
                                 box.height * W / 2048.0f);
    if (firstPage && resetBox.contains(mouse)) {
        iface.resetRecords();
        app.menuSounds[MenuError].play();
    }
    // These page checks do not return, so one click can act on an icon on the first page and also
    // turn the page.
    if (mouse.x > 0.85f * W) {
        iface.turnMakingOfPage(true);
        app.click();
    }
    if (mouse.x < 0.15f * W) {
        iface.turnMakingOfPage(false);
        app.click();
    }
}

void makingOfEvent(App& app, const sf::Event& event)
{
    Interface& iface = *app.iface;
    if (event.type == sf::Event::KeyPressed) {
        switch (event.key.code) {
        case sf::Keyboard::Escape:
        // Up closes as well as Escape, the reverse of the Down key that opened this side from the
        // main menu.
        case sf::Keyboard::Up:
            iface.closeSidePanel();
            app.click();
            break;
        case sf::Keyboard::Right:
            iface.turnMakingOfPage(true);
            app.click();
            break;
        case sf::Keyboard::Left:
            iface.turnMakingOfPage(false);
            app.click();
            break;
        default: break;
        }
    } else if (isRightClick(event)) {
        iface.closeSidePanel();
        app.click();
    } else if (isLeftClick(event)) {
        makingOfClick(app);
    }
}

void openWorldList(App& app, int route, int picture, bool second)
{
    Interface& iface = *app.iface;
    iface.screen = WorldSelect;
    iface.selectedItem = -1;
    sf::Texture& sheet = app.atlasTextures[route][picture];
    // The shown sheet is smoothed here because smoothCreaturePictures leaves the textures
    // unsmoothed when the board's creature scale is exactly 1.
    sheet.setSmooth(true);
    iface.startCreature(second, &sheet);
    // A zero-time update prepares the creature without moving its animation on.
    iface.updateCreature(0.0f);
    iface.creatureAnimating = true;
}

} // namespace

void handleMenuEvent(App& app, const sf::Event& event)
{
    // Events that come while a menu slide runs are dropped, not queued, so a key pressed mid-slide
    // is lost.
    if (app.iface->menuSlideRunning()) return;
    switch (app.iface->screen) {
    case MainMenu: mainMenuEvent(app, event); break;
    case WorldSelect: worldListEvent(app, event); break;
    case MakingOf: makingOfEvent(app, event); break;
    default: break;
    }
}

void menuFrameWork(App& app)
{
    Interface& iface = *app.iface;
    const float dt = app.frameTime;
    switch (iface.screen) {
    case MainMenu:
        iface.creatureAnimating = false;
        iface.updatePanelSlide(dt);
        // panelMoved marks the end of the panel's slide. It is cleared after use so the change of
        // screen happens only once.
        if (iface.panelMoved) {
            if (iface.hoveredSide == SideBottom) iface.screen = MakingOf;
            else if (iface.hoveredSide == SideLeft) openWorldList(app, 0, 24, false);
            else if (iface.hoveredSide == SideRight) openWorldList(app, 2, 25, true);
            iface.panelMoved = false;
        }
        break;
    case WorldSelect:
        if (app.game->startRequested) {
            // A start raised by this frame's events runs before any animation. If it fails,
            // exitCode becomes 1 and the rest of the frame's work is skipped.
            if (!startLevel(app)) {
                app.exitCode = 1;
                return;
            }
        }
        if (iface.creatureAnimating) iface.updateCreature(dt);
        iface.updatePanelSlide(dt);
        // Here panelMoved means the panel slid back, so the screen returns to the main menu with
        // no side chosen.
        if (iface.panelMoved) {
            iface.screen = MainMenu;
            iface.clearMakingOf();
            iface.hoveredSide = NoSideChosen;
            iface.panelMoved = false;
        }
        break;
    case MakingOf:
        iface.updatePageSlide(dt);
        iface.updatePanelSlide(dt);
        iface.updateVolumeAnim(dt);
        if (iface.panelMoved) {
            iface.screen = MainMenu;
            iface.hoveredSide = NoSideChosen;
            iface.panelMoved = false;
            iface.leaveMakingOf();
        }
        break;
    default: break;
    }
}
