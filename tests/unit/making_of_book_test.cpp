// The making-of book: one slide at a time, and only the pages on screen keep
// their pictures.
#include "interface_window_fixture.h"

#include <string>

namespace {

// The slides that hold a picture.
std::vector<int> loadedPages(const Interface& iface)
{
    std::vector<int> pages;
    const MakingOfBook& book = iface.makingOf;
    for (int k = 0; k < static_cast<int>(book.makingOfTextures.size()); ++k) {
        EXPECT_EQ(book.makingOfLoaded[k], book.makingOfTextures[k].getSize().x > 0) << "slide " << k;
        if (book.makingOfLoaded[k]) pages.push_back(k);
    }
    return pages;
}

} // namespace

class MakingOfBookTest : public InterfaceWindowTest {
protected:
    void SetUp() override
    {
        InterfaceWindowTest::SetUp();
        if (IsSkipped()) return;
        for (int k = 0; k < 19; ++k) picture("graphs/Menu/makingof/mof" + std::to_string(k) + ".jpg", 64, 48);
        picture("graphs/Menu/animVolume.png", 600, 200);
    }

    void openBook()
    {
        iface->menus.hoveredSide = SideBottom;
        iface->openSidePanel();
        iface->updatePanelSlide(1.0f);
        iface->menus.panelMoved = false;
    }
};

TEST_F(MakingOfBookTest, NoPageTurnsWhileThePanelSlidesAndLeavingDropsAnyTurn)
{
    openBook();
    iface->closeSidePanel();
    iface->turnMakingOfPage(true);
    EXPECT_FALSE(iface->makingOf.pageForward) << "a page turned while the panel was closing";
    iface->updatePanelSlide(1.0f);
    EXPECT_TRUE(iface->menus.panelMoved);
    EXPECT_FALSE(iface->menuSlideRunning());

    // A page turning: the panel stays until it has landed.
    openBook();
    iface->turnMakingOfPage(true);
    iface->closeSidePanel();
    EXPECT_FALSE(iface->menus.panelClosing) << "the panel started closing under a turning page";

    // Whatever is still turning when the main menu comes back is dropped with the book.
    iface->leaveMakingOf();
    EXPECT_FALSE(iface->menuSlideRunning());
    EXPECT_TRUE(loadedPages(*iface).empty());
}

TEST_F(MakingOfBookTest, OnlyThePagesOnScreenHoldPictures)
{
    openBook();
    EXPECT_EQ(loadedPages(*iface), std::vector<int>({0}));
    for (int page = 1; page <= 18; ++page) {
        iface->turnMakingOfPage(true);
        iface->updatePageSlide(0.5f);
        EXPECT_EQ(loadedPages(*iface), std::vector<int>({page - 1, page})) << "sliding in page " << page;
        iface->updatePageSlide(0.5f);
        EXPECT_EQ(loadedPages(*iface), std::vector<int>({page})) << "on page " << page;
        EXPECT_EQ(iface->makingOf.pageSprite.getTexture(), &iface->makingOf.makingOfTextures[page]);
    }
    for (int page = 17; page >= 0; --page) {
        iface->turnMakingOfPage(false);
        iface->updatePageSlide(1.0f);
        EXPECT_EQ(loadedPages(*iface), std::vector<int>({page})) << "back on page " << page;
    }

    // Closing shows the page in view; once the book is gone, no slide is kept.
    iface->turnMakingOfPage(true);
    iface->updatePageSlide(1.0f);
    iface->closeSidePanel();
    iface->updatePanelSlide(1.0f);
    EXPECT_EQ(loadedPages(*iface), std::vector<int>({1}));
    iface->leaveMakingOf();
    EXPECT_TRUE(loadedPages(*iface).empty());
}
