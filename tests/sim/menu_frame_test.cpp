// The menu screens through the main loop's own menu step: which key or click
// opens what, the world lists' keys and rows, the guard while a panel or a page
// slides, the making-of's first-page areas, and what reaches the caller
// (sounds, quitting, the level to start).
#include "sim/menu_rig.h"

#include "board/board_fit.h"
#include "base/world_tables.h"
#include "ui/menu_hit_tests.h"
#include "ui/menu_layout.h"

#include <gtest/gtest.h>
#include <cmath>
#include <limits>

namespace {

using Key = sf::Keyboard::Key;

constexpr float inf = std::numeric_limits<float>::infinity();
const std::vector<float> noWorldDone = {0, 0, 0, 0};
const std::vector<float> allDone = {1, 1, 1, 1};

struct Shape {
    unsigned width, height;
};
const Shape shapes[] = {{1280, 800}, {1920, 1080}, {1280, 1024}};

// The world list row (track) a world list highlights for a hit-test answer.
int rowOf(int item)
{
    if (item >= 0 && item <= 3) return worldTrack[item];
    return item == ListTutorialRow ? ListTutorialRow : -1;
}

// A rig on a world list (normal: by Right, explore: by Left), slid in.
void openList(MenuRig& rig, bool explore) { rig.open(explore ? Key::Left : Key::Right); }

class CountingDrawing : public MenuFrameDrawing {
public:
    void background() override { ++count; }
    int count = 0;
};

} // namespace

TEST(MenuFrame, MainMenuKeysAndClicksOpenTheirSide)
{
    // Sides by key, and by a click in the middle of each triangle of the window.
    enum Input { ByKey, ByClick };
    struct Case {
        const char* what;
        Input input;
        Key key;
        float xShare, yShare;   // the click, in shares of the window
        const std::vector<float>* progress;
        bool exploreBefore;
        bool click, error;
        ScreenNumber screen;    // once the panel has slid in
        int side;
        bool explore;
    };
    const Case cases[] = {
        {"Right", ByKey, Key::Right, 0, 0, &noWorldDone, true, true, false, WorldSelect, SideRight, false},
        {"Left", ByKey, Key::Left, 0, 0, &allDone, false, true, false, WorldSelect, SideLeft, true},
        {"Left, locked", ByKey, Key::Left, 0, 0, &noWorldDone, false, false, true, MainMenu, NoSideChosen, false},
        {"Down keeps the mode", ByKey, Key::Down, 0, 0, &noWorldDone, true, true, false, MakingOf, SideBottom, true},
        {"right side", ByClick, Key::Unknown, 0.9f, 0.5f, &allDone, true, true, false, WorldSelect, SideRight, false},
        {"left side", ByClick, Key::Unknown, 0.1f, 0.5f, &allDone, false, true, false, WorldSelect, SideLeft, true},
        {"left side, locked", ByClick, Key::Unknown, 0.1f, 0.5f, &noWorldDone, false, true, true, MainMenu,
         NoSideChosen, false},
        {"bottom side", ByClick, Key::Unknown, 0.5f, 0.9f, &allDone, true, true, false, MakingOf, SideBottom, false},
        {"top side", ByClick, Key::Unknown, 0.5f, 0.1f, &allDone, true, true, false, MainMenu, NoSideChosen, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MenuRig rig(1280, 800, *c.progress);
        rig.game.exploreMode = c.exploreBefore;
        const MenuFrameOutcome outcome = c.input == ByKey
                                             ? rig.press(c.key)
                                             : rig.click(sf::Vector2f(c.xShare * rig.width(), c.yShare * rig.height()));
        EXPECT_EQ(outcome.click, c.click);
        EXPECT_EQ(outcome.error, c.error);
        EXPECT_FALSE(outcome.quit);
        EXPECT_EQ(rig.iface.menus.hoveredSide, c.side);
        EXPECT_EQ(rig.game.exploreMode, c.explore);
        ASSERT_TRUE(rig.settle());
        EXPECT_EQ(rig.iface.screen, c.screen);
        if (c.screen != WorldSelect) continue;
        // The list opens with nothing highlighted and its own creature hopping.
        EXPECT_EQ(rig.iface.menus.selectedItem, -1);
        EXPECT_TRUE(rig.iface.menus.creatureAnimating);
        const sf::Texture* sheet = c.explore ? &rig.creatureSheets[0][24] : &rig.creatureSheets[2][25];
        EXPECT_EQ(rig.iface.menus.creatureTexture, sheet);
    }
}

TEST(MenuFrame, EscapeOnTheMainMenuQuitsAndEveryEventIsRead)
{
    MenuRig rig(1280, 800);
    const MenuFrameOutcome outcome = rig.frame({keyPress(Key::Escape), keyPress(Key::A)});
    EXPECT_TRUE(outcome.quit);
    EXPECT_FALSE(outcome.click);
    EXPECT_EQ(outcome.eventsRead, 2u);
    EXPECT_EQ(rig.iface.screen, MainMenu);
}

TEST(MenuFrame, NormalListUpAndDownWalkTheRowsAndTheTutorialRow)
{
    MenuRig rig(1280, 800);
    openList(rig, false);
    // Up with nothing highlighted keeps the list as it is.
    rig.press(Key::Up);
    EXPECT_EQ(rig.iface.menus.selectedItem, -1);
    const struct {
        Key key;
        int row;
    } steps[] = {{Key::Down, 0}, {Key::Down, 1}, {Key::Down, 2}, {Key::Down, 3}, {Key::Down, 3},
                 {Key::Up, 2},   {Key::Up, 1},   {Key::Up, 0},   {Key::Up, 8},   {Key::Up, 8},
                 {Key::Down, 0}};
    for (const auto& step : steps) {
        rig.press(step.key);
        EXPECT_EQ(rig.iface.menus.selectedItem, step.row);
        // The creature stands beside a row, not hidden below the window.
        EXPECT_LT(rig.iface.menus.creatureBaseY, static_cast<int>(rig.height()));
    }
}

TEST(MenuFrame, ExploreListUpAndDownSkipTheLockedWorlds)
{
    // Rows 1 and 3 are open (worlds 3 and 0); rows 0 and 2 are locked.
    MenuRig rig(1280, 800, {0, 1, 0, 1});
    openList(rig, true);
    const struct {
        Key key;
        int row;
    } steps[] = {{Key::Down, 1}, {Key::Down, 3}, {Key::Down, 3}, {Key::Up, 1}, {Key::Up, 1}};
    for (const auto& step : steps) {
        rig.press(step.key);
        EXPECT_EQ(rig.iface.menus.selectedItem, step.row);
        EXPECT_LT(rig.iface.menus.creatureBaseY, static_cast<int>(rig.height()));
    }
}

TEST(MenuFrame, WorldListStartKeys)
{
    // The number keys start the world of their row in either list, locked or
    // not; 0 starts the tutorial from the normal list only.
    struct Case {
        Key key;
        bool explore;
        bool starts;
        int world;
        bool tutorial;
    };
    const Case cases[] = {
        {Key::Num1, false, true, 1, false},    {Key::Num2, false, true, 3, false},
        {Key::Num3, false, true, 2, false},    {Key::Num4, false, true, 0, false},
        {Key::Numpad1, false, true, 1, false}, {Key::Numpad4, false, true, 0, false},
        {Key::Num2, true, true, 3, false},     {Key::Numpad3, true, true, 2, false},
        {Key::Num0, false, true, 1, true},     {Key::Numpad0, false, true, 1, true},
        {Key::Num0, true, false, -1, false},   {Key::Numpad0, true, false, -1, false},
        {Key::Num5, false, false, -1, false},  {Key::Return, false, false, -1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "key " << c.key << (c.explore ? " explore" : " normal"));
        MenuRig rig(1280, 800, {0, 0, 0, 1});
        openList(rig, c.explore);
        CountingDrawing drawing;
        MenuFrameInput input;
        input.events = {keyPress(c.key)};
        const MenuContext menus{rig.iface, rig.game, rig.creatureSheets, rig.logStream};
        const MenuFrameOutcome outcome = stepMenuFrame(menus, input, &drawing);
        EXPECT_EQ(outcome.startLevel, c.starts);
        EXPECT_EQ(outcome.startsAsked, c.starts ? 1 : 0);
        EXPECT_EQ(outcome.click, c.starts);
        // A level to start gets a frame of its own that draws nothing.
        EXPECT_EQ(drawing.count, c.starts ? 0 : 1);
        if (!c.starts) continue;
        EXPECT_EQ(outcome.level.world, c.world);
        EXPECT_EQ(outcome.level.tutorial, c.tutorial);
        EXPECT_EQ(outcome.level.explore, c.explore);
        EXPECT_TRUE(rig.game.startRequested);
        EXPECT_EQ(rig.game.world, c.world);
    }
}

TEST(MenuFrame, ReturnStartsTheHighlightedRow)
{
    struct Case {
        const char* what;
        std::vector<Key> keys;   // before Return
        bool hoverRow1;          // the mouse on row 1 instead
        bool starts;
        int world;
        bool tutorial;
    };
    const Case cases[] = {
        {"nothing highlighted", {}, false, false, -1, false},
        {"row 0", {Key::Down}, false, true, 1, false},
        {"row 3", {Key::Down, Key::Down, Key::Down, Key::Down}, false, true, 0, false},
        {"tutorial row", {Key::Down, Key::Up}, false, true, 1, true},
        {"row 1 under the mouse", {}, true, true, 3, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MenuRig rig(1920, 1080);
        openList(rig, false);
        for (Key key : c.keys) rig.press(key);
        if (c.hoverRow1) rig.hover(rig.at(1000, (normalListEdges[2] + normalListEdges[3]) / 2));
        const MenuFrameOutcome outcome = rig.press(Key::Return);
        EXPECT_EQ(outcome.startLevel, c.starts);
        if (c.starts) {
            EXPECT_EQ(outcome.level.world, c.world);
            EXPECT_EQ(outcome.level.tutorial, c.tutorial);
        } else {
            EXPECT_NE(rig.logText().find("hovered :-1\n"), std::string::npos);
        }
    }
}

TEST(MenuFrame, ALaterKeyOfTheSameFrameWithdrawsTheStart)
{
    MenuRig rig(1280, 800);
    openList(rig, false);
    MenuFrameOutcome outcome = rig.frame({keyPress(Key::Num2), keyPress(Key::A)});
    EXPECT_FALSE(outcome.startLevel);
    EXPECT_EQ(outcome.startsAsked, 1);   // asked, then taken back
    EXPECT_TRUE(outcome.click);
    EXPECT_EQ(rig.iface.screen, WorldSelect);

    outcome = rig.frame({keyPress(Key::A), keyPress(Key::Num1), keyPress(Key::Num3)});
    EXPECT_TRUE(outcome.startLevel);
    EXPECT_EQ(outcome.startsAsked, 1);   // the second start key finds one asked already
    EXPECT_EQ(outcome.level.world, 2);
    EXPECT_EQ(outcome.eventsRead, 3u);
}

TEST(MenuFrame, TheLastStartOfAFrameDecidesAndNothingWithdrawnStaysPending)
{
    // Keys and clicks that come in one frame: the tutorial asked for and then
    // replaced or taken back leaves no tutorial behind, and a click that starts
    // nothing takes back a start the frame asked for before it.
    enum Then { WorldKey, OtherKey, ClickOnNothing, ClickOnRow, ClickOnMargin };
    struct Case {
        const char* what;
        Key first;
        Then then;
        bool starts;
        int world;
    };
    const Case cases[] = {
        {"tutorial, then a world key", Key::Num0, WorldKey, true, 3},
        {"tutorial, then another key", Key::Num0, OtherKey, false, -1},
        {"tutorial, then a click on a world row", Key::Num0, ClickOnRow, true, 1},
        {"a world, then a click on nothing", Key::Num1, ClickOnNothing, false, -1},
        {"a world, then a click on the back margin", Key::Num1, ClickOnMargin, false, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MenuRig rig(1280, 800);
        openList(rig, false);
        std::vector<sf::Event> events = {keyPress(c.first)};
        switch (c.then) {
        case WorldKey: events.push_back(keyPress(Key::Num2)); break;
        case OtherKey: events.push_back(keyPress(Key::A)); break;
        case ClickOnNothing: rig.pointer = rig.at(1024, normalListEdges.front() / 2.0f); break;
        case ClickOnRow: rig.pointer = rig.at(1024, (normalListEdges[1] + normalListEdges[2]) / 2.0f); break;
        case ClickOnMargin: rig.pointer = rig.at(100, 768); break;
        }
        if (c.then >= ClickOnNothing) events.push_back(mousePress(rig.pointer));
        const MenuFrameOutcome outcome = rig.frame(events);
        EXPECT_EQ(outcome.startLevel, c.starts);
        EXPECT_EQ(rig.game.startRequested, c.starts);
        EXPECT_FALSE(rig.game.tutorialRequested);
        if (c.starts) {
            EXPECT_EQ(outcome.level.world, c.world);
            EXPECT_FALSE(outcome.level.tutorial);
        }
    }
}

TEST(MenuFrame, WorldListsGoBackByTheirOwnKeys)
{
    struct Case {
        bool explore;
        Key key;
        bool back;
    };
    const Case cases[] = {
        {false, Key::Escape, true}, {false, Key::Left, true}, {false, Key::Right, false},
        {true, Key::Escape, true},  {true, Key::Right, true}, {true, Key::Left, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "key " << c.key << (c.explore ? " explore" : " normal"));
        MenuRig rig(1280, 800, allDone);
        openList(rig, c.explore);
        const MenuFrameOutcome outcome = rig.press(c.key);
        EXPECT_EQ(outcome.click, c.back);
        EXPECT_EQ(rig.iface.menus.panelClosing, c.back);
        ASSERT_TRUE(rig.settle());
        EXPECT_EQ(rig.iface.screen, c.back ? MainMenu : WorldSelect);
        if (c.back) { EXPECT_EQ(rig.iface.menus.hoveredSide, NoSideChosen); }
    }
    // The right button goes back from either list.
    for (const bool explore : {false, true}) {
        MenuRig rig(1280, 800, allDone);
        openList(rig, explore);
        EXPECT_TRUE(rig.click(rig.at(1000, 1000), sf::Mouse::Right).click);
        ASSERT_TRUE(rig.settle());
        EXPECT_EQ(rig.iface.screen, MainMenu);
    }
}

TEST(MenuFrame, InputWhileAPanelOrAPageSlidesIsIgnored)
{
    MenuRig rig(1280, 800, allDone);
    // Escape in the same frame as the Right that starts the slide, then keys and clicks in the next.
    MenuFrameOutcome outcome = rig.frame({keyPress(Key::Right), keyPress(Key::Escape)});
    EXPECT_FALSE(outcome.quit);
    EXPECT_EQ(outcome.eventsRead, 2u);
    ASSERT_TRUE(rig.iface.menus.panelOpening);
    outcome = rig.frame({keyPress(Key::Left), keyPress(Key::Down), mousePress(rig.at(100, 768))});
    EXPECT_FALSE(outcome.click || outcome.error || outcome.quit);
    EXPECT_EQ(rig.iface.menus.hoveredSide, SideRight);
    ASSERT_TRUE(rig.settle());
    ASSERT_EQ(rig.iface.screen, WorldSelect);

    // A number key while the list slides back out starts nothing.
    rig.press(Key::Escape);
    outcome = rig.frame({keyPress(Key::Num1), mousePress(rig.at(1000, 1000))});
    EXPECT_FALSE(outcome.startLevel || outcome.click);
    EXPECT_FALSE(rig.game.startRequested);
    ASSERT_TRUE(rig.settle());
    EXPECT_EQ(rig.iface.screen, MainMenu);

    // A page turn takes no second turn while it slides.
    rig.open(Key::Down);
    outcome = rig.frame({keyPress(Key::Right), keyPress(Key::Right), keyPress(Key::Escape)});
    EXPECT_TRUE(outcome.click);
    EXPECT_FALSE(rig.iface.menus.panelClosing);
    ASSERT_TRUE(rig.settle());
    EXPECT_EQ(rig.iface.makingOf.makingOfPage, 1);
    EXPECT_EQ(rig.iface.screen, MakingOf);
}

TEST(MenuFrame, ListRowsEndExactlyAtTheirEdgesAtEveryScreenShape)
{
    // A pointer exactly on an edge belongs to the band above it, the next
    // representable pixel below to the band below. Edges come from the layout.
    for (const Shape& shape : shapes) {
        for (const bool explore : {false, true}) {
            SCOPED_TRACE(testing::Message() << shape.width << "x" << shape.height << (explore ? " explore" : " normal"));
            MenuRig rig(shape.width, shape.height, allDone);
            openList(rig, explore);
            std::vector<int> bands;   // the item of each band, top to bottom, with nothing around them
            bands.push_back(ListNothing);
            if (!explore) bands.push_back(ListTutorialRow);
            for (int world : rowWorld) bands.push_back(world);
            bands.push_back(ListNothing);
            const std::vector<float> edges = explore
                                                 ? std::vector<float>(exploreListEdges.begin(), exploreListEdges.end())
                                                 : std::vector<float>(normalListEdges.begin(), normalListEdges.end());
            ASSERT_EQ(bands.size(), edges.size() + 1);
            const float x = rig.width() / 2.0f;
            for (std::size_t e = 0; e < edges.size(); ++e) {
                const float y = edges[e] * rig.height() / 1536.0f;
                SCOPED_TRACE(testing::Message() << "edge " << edges[e]);
                rig.hover(sf::Vector2f(x, y));
                EXPECT_EQ(rig.iface.menus.selectedItem, rowOf(bands[e]));
                rig.hover(sf::Vector2f(x, std::nextafter(y, inf)));
                EXPECT_EQ(rig.iface.menus.selectedItem, rowOf(bands[e + 1]));
            }
        }
    }
}

TEST(MenuFrame, ListMarginsLeadBackOnTheSideThePanelCameFrom)
{
    // Clicks on a row's height: at the back margin's edge the panel goes back,
    // at the opposite margin's edge nothing happens, a pixel inside either the row's world starts.
    for (const Shape& shape : shapes) {
        for (const bool explore : {false, true}) {
            SCOPED_TRACE(testing::Message() << shape.width << "x" << shape.height << (explore ? " explore" : " normal"));
            const ListMargins margins = explore ? exploreListMargins : normalListMargins;
            const float rowY = explore ? (exploreListEdges[0] + exploreListEdges[1]) / 2
                                       : (normalListEdges[1] + normalListEdges[2]) / 2;
            const float leftEdge = margins.left * static_cast<float>(shape.width) / 2048.0f;
            const float rightEdge = margins.right * static_cast<float>(shape.width) / 2048.0f;
            struct Case {
                float x;
                bool back, starts;
            };
            const Case cases[] = {
                {leftEdge, !explore, false},
                {std::nextafter(leftEdge, inf), false, true},
                {rightEdge, explore, false},
                {std::nextafter(rightEdge, -inf), false, true},
            };
            for (const Case& c : cases) {
                SCOPED_TRACE(c.x);
                MenuRig rig(shape.width, shape.height, allDone);
                openList(rig, explore);
                const MenuFrameOutcome outcome = rig.click(sf::Vector2f(c.x, rowY * rig.height() / 1536.0f));
                EXPECT_EQ(rig.iface.menus.panelClosing, c.back);
                EXPECT_EQ(outcome.startLevel, c.starts);
                EXPECT_EQ(outcome.click, c.starts);
                EXPECT_TRUE(outcome.errorVolume);
                if (c.starts) { EXPECT_EQ(outcome.level.world, rowWorld[0]); }
                if (c.back) { EXPECT_EQ(rig.game.world, -1); }
            }
        }
    }
}

TEST(MenuFrame, AWorldIsOpenForExploreExactlyWhenItsProgressIsOne)
{
    // World 3 sits on row (track) 1 of the explore list.
    const int world = 3;
    const int track = worldTrack[world];
    for (const float progress : {0.0f, 0.5f, 0.999f, 1.0f}) {
        SCOPED_TRACE(progress);
        const bool open = progress == 1.0f;
        std::vector<float> records = noWorldDone;
        records[track] = progress;

        MenuRig rig(1280, 800, records);
        const MenuFrameOutcome left = rig.press(Key::Left);
        EXPECT_EQ(left.error, !open);
        EXPECT_EQ(rig.iface.menus.panelOpening, open);

        // On the explore list (reached regardless, to try its row): hovering
        // highlights only an open world, Down finds it, a click starts it.
        MenuRig list(1280, 800, records);
        list.game.exploreMode = true;
        list.iface.menus.hoveredSide = SideLeft;
        list.iface.openSidePanel();
        ASSERT_TRUE(list.settle());
        const sf::Vector2f row = list.at(1000, (exploreListEdges[track] + exploreListEdges[track + 1]) / 2);
        list.hover(row);
        EXPECT_EQ(list.iface.menus.selectedItem, open ? track : -1);
        list.press(Key::Up);
        list.press(Key::Down);
        EXPECT_EQ(list.iface.menus.selectedItem, open ? track : -1);
        const MenuFrameOutcome click = list.click(row);
        EXPECT_EQ(click.startLevel, open);
        EXPECT_EQ(click.error, !open);
        EXPECT_EQ(click.click, open);
        EXPECT_TRUE(click.errorVolume);
        if (open) {
            EXPECT_EQ(click.level.world, world);
            EXPECT_TRUE(click.level.explore);
        } else {
            EXPECT_FALSE(list.game.startRequested);
        }
    }
}

TEST(MenuFrame, MakingOfPagesTurnByKeysAndPageEdges)
{
    MenuRig rig(1920, 1080);
    rig.open(Key::Down);
    ASSERT_EQ(rig.iface.screen, MakingOf);
    const float middleY = rig.height() / 2.0f;
    const sf::Vector2f forward(std::nextafter(0.85f * rig.width(), inf), middleY);
    const sf::Vector2f back(std::nextafter(0.15f * rig.width(), -inf), middleY);
    const struct {
        const char* what;
        bool key;
        Key code;
        sf::Vector2f at;
        int page;
    } steps[] = {
        {"Left on the first page", true, Key::Left, {}, 0},
        {"Right", true, Key::Right, {}, 1},
        {"on the right edge's line", false, Key::Unknown, {0.85f * rig.width(), middleY}, 1},
        {"on the left edge's line", false, Key::Unknown, {0.15f * rig.width(), middleY}, 1},
        {"right edge", false, Key::Unknown, forward, 2},
        {"left edge", false, Key::Unknown, back, 1},
        {"Left", true, Key::Left, {}, 0},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.what);
        if (step.key) rig.press(step.code);
        else rig.click(step.at);
        ASSERT_TRUE(rig.settle());
        EXPECT_EQ(rig.iface.makingOf.makingOfPage, step.page);
        EXPECT_EQ(rig.iface.screen, MakingOf);
    }

    // The top fifth closes the book, even on a page-turning edge, and turns
    // nothing: the main menu comes back and answers keys again.
    for (const float x : {forward.x, back.x}) {
        SCOPED_TRACE(x);
        rig.open(Key::Down);
        rig.press(Key::Right);
        ASSERT_TRUE(rig.settle());
        const MenuFrameOutcome outcome = rig.click(sf::Vector2f(x, std::nextafter(0.2f * rig.height(), -inf)));
        EXPECT_TRUE(outcome.click);
        EXPECT_TRUE(rig.iface.menus.panelClosing);
        EXPECT_FALSE(rig.iface.makingOf.pageForward || rig.iface.makingOf.pageBack);
        ASSERT_TRUE(rig.settle());
        EXPECT_EQ(rig.iface.screen, MainMenu);
        EXPECT_EQ(rig.iface.menus.hoveredSide, NoSideChosen);
        EXPECT_TRUE(rig.press(Key::Escape).quit);
    }

    // Escape, Up and the right button close it too.
    for (int way = 0; way < 3; ++way) {
        rig.open(Key::Down);
        ASSERT_EQ(rig.iface.screen, MakingOf);
        EXPECT_EQ(rig.iface.makingOf.makingOfPage, 0);   // reopened on its first page
        if (way == 0) rig.press(Key::Escape);
        else if (way == 1) rig.press(Key::Up);
        else rig.click(sf::Vector2f(forward.x, middleY), sf::Mouse::Right);
        ASSERT_TRUE(rig.settle());
        EXPECT_EQ(rig.iface.screen, MainMenu) << way;
    }
}

TEST(MenuFrame, TheSoundSwitchAndTheRecordsResetAnswerOnTheFirstPageOnly)
{
    // 21:9 too: there the page is fitted to the height and centred sideways.
    const Shape withWide[] = {shapes[0], shapes[1], shapes[2], {2560, 1080}};
    for (const Shape& shape : withWide) {
        SCOPED_TRACE(testing::Message() << shape.width << "x" << shape.height);
        MenuRig rig(shape.width, shape.height, {1, 0.5f, 0, 1});
        rig.iface.records.worldBestScore = {10, 20, 30, 40};
        rig.iface.records.worldBestTime = {1, 2, 3, 4};
        rig.open(Key::Down);
        ASSERT_EQ(rig.iface.screen, MakingOf);
        const sf::FloatRect icon = rig.iface.makingOf.volumeAnimSprite.getGlobalBounds();
        ASSERT_GT(icon.width, 0.0f);
        const sf::Vector2f speaker(icon.left + icon.width / 2, icon.top + icon.height / 2);
        // The reset box where the page is drawn.
        const PictureFit page = makingOfPageFit(rig.width(), rig.height());
        const ReferenceBox& box = resetRecordsBox;
        const sf::Vector2f resetCorner(page.left + box.left * page.scale, page.top + box.top * page.scale);
        const sf::Vector2f pastReset(std::nextafter(page.left + (box.left + box.width) * page.scale, inf),
                                     resetCorner.y);

        // Off the first page neither answers.
        rig.press(Key::Right);
        ASSERT_TRUE(rig.settle());
        MenuFrameOutcome outcome = rig.click(speaker);
        EXPECT_FALSE(outcome.menuVolumes);
        outcome = rig.click(resetCorner);
        EXPECT_FALSE(outcome.error);
        EXPECT_EQ(rig.iface.soundSwitch.volume, 1.0f);
        EXPECT_EQ(rig.iface.records.worldProgress, std::vector<float>({1, 0.5f, 0, 1}));
        rig.press(Key::Left);
        ASSERT_TRUE(rig.settle());

        // The speaker mutes, and the menu sounds take the new volume.
        outcome = rig.click(speaker);
        EXPECT_TRUE(outcome.menuVolumes);
        EXPECT_FALSE(outcome.click);
        EXPECT_EQ(rig.iface.soundSwitch.volume, 0.0f);
        for (int f = 0; f < 60; ++f) rig.frame();
        outcome = rig.click(speaker);
        EXPECT_EQ(rig.iface.soundSwitch.volume, 1.0f);

        // Just outside the reset box nothing; on its top left corner every record goes.
        outcome = rig.click(pastReset);
        EXPECT_FALSE(outcome.error);
        EXPECT_EQ(rig.iface.records.worldBestScore, std::vector<float>({10, 20, 30, 40}));
        outcome = rig.click(resetCorner);
        EXPECT_TRUE(outcome.error);
        EXPECT_EQ(rig.iface.records.worldProgress, noWorldDone);
        EXPECT_EQ(rig.iface.records.worldBestScore, noWorldDone);
        EXPECT_EQ(rig.iface.records.worldBestTime, noWorldDone);
        EXPECT_EQ(rig.iface.screen, MakingOf);
        EXPECT_EQ(rig.iface.makingOf.makingOfPage, 0);
    }
}
