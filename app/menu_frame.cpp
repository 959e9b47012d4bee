// The menu screens: the main menu's sides, the world lists and the making-of.
#include "app/menu_frame.h"

#include "app/pointer_events.h"
#include "game/game.h"
#include "base/world_tables.h"
#include "ui/interface.h"
#include "ui/menu_choices.h"
#include "ui/menu_hit_tests.h"
#include "ui/menu_layout.h"
#include "ui/screens.h"

#include <SFML/Graphics/Texture.hpp>
#include <algorithm>

namespace {

// One frame's work: what it works on, its input and what it asks of the caller.
struct Frame {
    Interface& iface;
    Game& game;
    const MenuContext& menus;
    const MenuFrameInput& input;
    MenuFrameOutcome& outcome;

    void click() { outcome.click = true; }
    void error() { outcome.error = true; }
    sf::Vector2f mouse() const { return input.mouse; }
};

void chooseSide(Frame& frame, int side, bool explore)
{
    frame.iface.menus.hoveredSide = side;
    frame.game.exploreMode = explore;
    frame.iface.openSidePanel();
}

void mainMenuEvent(Frame& frame, const sf::Event& event)
{
    Interface& iface = frame.iface;
    if (event.type == sf::Event::KeyPressed) {
        switch (event.key.code) {
        case sf::Keyboard::Escape: frame.outcome.quit = true; break;
        case sf::Keyboard::Down:
            iface.menus.hoveredSide = SideBottom;
            iface.openSidePanel();
            frame.click();
            break;
        case sf::Keyboard::Left:
            if (iface.noWorldOpen()) {
                frame.error();
            } else {
                chooseSide(frame, SideLeft, true);
                frame.click();
            }
            break;
        case sf::Keyboard::Right:
            chooseSide(frame, SideRight, false);
            frame.click();
            break;
        default: break;
        }
    } else if (isLeftClick(event)) {
        frame.click();
        const sf::Vector2f mouse = frame.mouse();
        const int side = iface.sideAt(mouse.x, mouse.y);
        if (side == NoSideAtPointer) return;
        if (side == SideLeft) {
            if (iface.noWorldOpen()) {
                frame.error();
                return;
            }
            frame.game.exploreMode = true;
        } else {
            frame.game.exploreMode = false;
        }
        iface.menus.hoveredSide = side;
        iface.openSidePanel();
    }
}

// The world list row (track) of a hit-test result.
int rowOfItem(int item)
{
    if (item >= 0 && item <= 3) return worldTrack[item];
    if (item == ListTutorialRow) return ListTutorialRow;
    return -1;
}

// The last start key or click of a frame decides: a world key after the
// tutorial's asks for that world alone.
void requestStart(Frame& frame, int world, bool tutorial)
{
    frame.game.tutorialRequested = tutorial;
    frame.game.world = world;
    frame.click();
    frame.game.startRequested = true;
}

// A later key or click of the same frame takes back the start asked for,
// the tutorial with it.
void withdrawStart(Game& game)
{
    game.startRequested = false;
    game.tutorialRequested = false;
}

int numberKeyDigit(sf::Keyboard::Key key)
{
    if (key >= sf::Keyboard::Num0 && key <= sf::Keyboard::Num4) return key - sf::Keyboard::Num0;
    if (key >= sf::Keyboard::Numpad0 && key <= sf::Keyboard::Numpad4) return key - sf::Keyboard::Numpad0;
    return -1;
}

void worldListKey(Frame& frame, sf::Keyboard::Key key)
{
    Interface& iface = frame.iface;
    std::int32_t& selected = iface.menus.selectedItem;   // the highlighted row
    Game& game = frame.game;
    const bool explore = game.exploreMode;
    const int digit = numberKeyDigit(key);
    if (digit >= 1) {
        requestStart(frame, rowWorld[digit - 1], false);
        return;
    }
    if (digit == 0) {
        if (!explore) requestStart(frame, 1, true);
        else withdrawStart(game);
        return;
    }
    switch (key) {
    case sf::Keyboard::Up:
    case sf::Keyboard::Down: {
        const bool down = key == sf::Keyboard::Down;
        if (explore) {
            selected = iface.nextOpenWorld(selected, down);
            if (selected != -1) iface.placeCreature(rowWorld[selected], true);
        } else if (down) {
            selected = selected == ListTutorialRow ? 0 : std::min(selected + 1, 3);
            iface.placeCreature(rowWorld[selected], false);
        } else {
            // Up with nothing highlighted keeps the list as it is.
            if (selected == -1) break;
            if (selected != ListTutorialRow) selected = selected == 0 ? ListTutorialRow : selected - 1;
            if (selected == ListTutorialRow) iface.placeCreature(ListTutorialRow, false);
            else iface.placeCreature(rowWorld[selected], false);
        }
        withdrawStart(game);
        break;
    }
    case sf::Keyboard::Escape:
        iface.closeSidePanel();
        frame.click();
        withdrawStart(game);
        break;
    case sf::Keyboard::Left:
    case sf::Keyboard::Right:
        if ((key == sf::Keyboard::Left && iface.menus.hoveredSide == SideRight) ||
            (key == sf::Keyboard::Right && iface.menus.hoveredSide == SideLeft)) {
            iface.closeSidePanel();
            frame.click();
        }
        withdrawStart(game);
        break;
    case sf::Keyboard::Return:
        withdrawStart(game);
        if (selected == ListTutorialRow) requestStart(frame, 1, true);
        else if (selected >= 0 && selected <= 3) requestStart(frame, rowWorld[selected], false);
        else frame.menus.log << "hovered :" << selected << std::endl;
        break;
    default: withdrawStart(game); break;
    }
}

void worldListClick(Frame& frame)
{
    Interface& iface = frame.iface;
    Game& game = frame.game;
    const sf::Vector2f mouse = frame.mouse();
    const bool explore = game.exploreMode;
    const int item = explore ? iface.menuItemAt(mouse.x, mouse.y) : iface.panelItemAt(mouse.x, mouse.y);
    frame.outcome.errorVolume = true;
    if (item == ListTutorialRow) {
        requestStart(frame, 1, true);
    } else if (item >= 0 && item <= 3) {
        requestStart(frame, item, false);
    } else {
        // Nothing that starts a level: a start asked for earlier in the frame
        // must not go ahead with this click's world.
        withdrawStart(game);
        game.world = -1;
        if ((explore && item == ListRightMargin) || (!explore && item == ListLeftMargin)) iface.closeSidePanel();
        else if (item == ListLockedWorld) frame.error();
    }
}

void worldListEvent(Frame& frame, const sf::Event& event)
{
    Interface& iface = frame.iface;
    const bool explore = frame.game.exploreMode;
    if (event.type == sf::Event::MouseMoved) {
        const sf::Vector2f mouse = frame.mouse();
        const int item = explore ? iface.menuItemAt(mouse.x, mouse.y) : iface.panelItemAt(mouse.x, mouse.y);
        iface.menus.selectedItem = rowOfItem(item);
        iface.placeCreature(item, explore);
    } else if (event.type == sf::Event::KeyPressed) {
        worldListKey(frame, event.key.code);
    } else if (isRightClick(event)) {
        iface.closeSidePanel();
        frame.click();
    } else if (isLeftClick(event)) {
        worldListClick(frame);
    }
}

void makingOfClick(Frame& frame)
{
    Interface& iface = frame.iface;
    const sf::Vector2f mouse = frame.mouse();
    const float W = iface.layout.windowWidth;
    const float H = iface.layout.windowHeight;
    // The top fifth closes the book and does nothing else: a page turned by the
    // same click would still be sliding when the main menu came back.
    if (mouse.y < 0.2f * H) {
        iface.closeSidePanel();
        frame.click();
        return;
    }
    // The volume icon and the reset box are on the first page only; elsewhere a
    // stray click must not mute the game or wipe the records.
    const bool firstPage = iface.makingOf.makingOfPage == 0;
    if (firstPage && iface.makingOf.volumeAnimSprite.getGlobalBounds().contains(mouse)) {
        frame.game.toggleMute();
        frame.outcome.menuVolumes = true;
    }
    if (firstPage && resetRecordsBoxAt(mouse.x, mouse.y, W, H)) {
        iface.resetRecords();
        frame.error();
    }
    const int turn = makingOfTurnAt(mouse.x, W, H);
    if (turn != 0) {
        iface.turnMakingOfPage(turn > 0);
        frame.click();
    }
}

void makingOfEvent(Frame& frame, const sf::Event& event)
{
    Interface& iface = frame.iface;
    if (event.type == sf::Event::KeyPressed) {
        switch (event.key.code) {
        case sf::Keyboard::Escape:
        case sf::Keyboard::Up:
            iface.closeSidePanel();
            frame.click();
            break;
        case sf::Keyboard::Right:
            iface.turnMakingOfPage(true);
            frame.click();
            break;
        case sf::Keyboard::Left:
            iface.turnMakingOfPage(false);
            frame.click();
            break;
        default: break;
        }
    } else if (isRightClick(event)) {
        iface.closeSidePanel();
        frame.click();
    } else if (isLeftClick(event)) {
        makingOfClick(frame);
    }
}

void menuEvent(Frame& frame, const sf::Event& event)
{
    // While a panel or a page slides, the menus take no input.
    if (frame.iface.menuSlideRunning()) return;
    switch (frame.iface.screen) {
    case MainMenu: mainMenuEvent(frame, event); break;
    case WorldSelect: worldListEvent(frame, event); break;
    case MakingOf: makingOfEvent(frame, event); break;
    default: break;
    }
}

void openWorldList(Frame& frame, int route, int picture, bool second)
{
    Interface& iface = frame.iface;
    iface.screen = WorldSelect;
    iface.menus.selectedItem = -1;
    sf::Texture& sheet = frame.menus.creatureSheets[route][picture];
    sheet.setSmooth(true);
    iface.startCreature(second, &sheet);
    iface.updateCreature(0.0f);
    iface.menus.creatureAnimating = true;
}

void menuFrameWork(Frame& frame)
{
    Interface& iface = frame.iface;
    const float dt = frame.input.frameTime;
    switch (iface.screen) {
    case MainMenu:
        iface.menus.creatureAnimating = false;
        iface.updatePanelSlide(dt);
        if (iface.menus.panelMoved) {
            if (iface.menus.hoveredSide == SideBottom) iface.screen = MakingOf;
            else if (iface.menus.hoveredSide == SideLeft) openWorldList(frame, 0, 24, false);
            else if (iface.menus.hoveredSide == SideRight) openWorldList(frame, 2, 25, true);
            iface.menus.panelMoved = false;
        }
        break;
    case WorldSelect:
        // A level asked for never gets here: the step hands it to the caller first.
        if (iface.menus.creatureAnimating) iface.updateCreature(dt);
        iface.updatePanelSlide(dt);
        if (iface.menus.panelMoved) {
            iface.screen = MainMenu;
            iface.clearMakingOf();
            iface.menus.hoveredSide = NoSideChosen;
            iface.menus.panelMoved = false;
        }
        break;
    case MakingOf:
        iface.updatePageSlide(dt);
        iface.updatePanelSlide(dt);
        iface.updateVolumeAnim(dt);
        if (iface.menus.panelMoved) {
            iface.screen = MainMenu;
            iface.menus.hoveredSide = NoSideChosen;
            iface.menus.panelMoved = false;
            iface.leaveMakingOf();
        }
        break;
    default: break;
    }
}

} // namespace

bool onMenuScreen(int screen) { return screen == MainMenu || screen == WorldSelect || screen == MakingOf; }

MenuFrameOutcome stepMenuFrame(const MenuContext& menus, const MenuFrameInput& input, MenuFrameDrawing* drawing)
{
    MenuFrameOutcome outcome;
    Frame frame{menus.iface, menus.game, menus, input, outcome};
    Game& game = menus.game;
    // Events change the screen only through the frame work below, so every
    // event of the frame is the menus'.
    for (const sf::Event& event : input.events) {
        const bool asked = game.startRequested;
        menuEvent(frame, event);
        ++outcome.eventsRead;
        if (!asked && game.startRequested) ++outcome.startsAsked;
    }
    // A level asked for starts in a frame of its own that draws nothing: its
    // pictures load and its board is prerendered without also drawing a world
    // list nobody will see again.
    if (menus.iface.screen == WorldSelect && game.startRequested) {
        outcome.startLevel = true;
        outcome.level = {game.world, game.tutorialRequested, game.exploreMode};
        return outcome;
    }
    MenuFrameDrawing nothingDrawn;
    (drawing ? *drawing : nothingDrawn).background();
    menuFrameWork(frame);
    return outcome;
}
