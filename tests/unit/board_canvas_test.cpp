// The board drawn once per level into a window-sized picture must give the
// frames exactly the pixels the scaled, smoothed board gave them.
#include "interface_window_fixture.h"
#include "ui/screens.h"
#include <SFML/Graphics/RenderTexture.hpp>
#include <cstdlib>

namespace {

class BoardCanvasTest : public InterfaceWindowTest {
protected:
    // A noisy board picture, so any shift, blur or scale error shows.
    void noisyBoard(unsigned width, unsigned height, unsigned seed)
    {
        std::srand(seed);
        sf::Image image;
        image.create(width, height);
        for (unsigned y = 0; y < height; ++y)
            for (unsigned x = 0; x < width; ++x)
                image.setPixel(x, y, sf::Color(static_cast<sf::Uint8>(std::rand()), static_cast<sf::Uint8>(std::rand()),
                                               static_cast<sf::Uint8>(std::rand())));
        ASSERT_TRUE(iface->boardTexture.loadFromImage(image));
        iface->boardTexture.setSmooth(true);
    }

    sf::Image frame()
    {
        sf::RenderTexture target;
        EXPECT_TRUE(target.create(static_cast<unsigned>(W), static_cast<unsigned>(H)));
        target.clear(sf::Color::Black);
        target.draw(*iface);
        target.display();
        return target.getTexture().copyToImage();
    }

    // How many pixels differ between the prerendered board and the board drawn as it is.
    int differences()
    {
        EXPECT_TRUE(iface->boardCanvasShown());
        const sf::Image copied = frame();
        iface->boardCanvasReady = false;
        const sf::Image drawn = frame();
        int count = 0;
        for (unsigned y = 0; y < static_cast<unsigned>(H); ++y)
            for (unsigned x = 0; x < static_cast<unsigned>(W); ++x)
                count += copied.getPixel(x, y) != drawn.getPixel(x, y);
        return count;
    }
};

} // namespace

TEST_F(BoardCanvasTest, FramesShowTheSamePixelsAsTheBoardDrawnEachFrame)
{
    struct Case {
        unsigned width, height;
        float scale, left;
    };
    // Scaled up and smoothed, scaled by a fraction, and fitted by height with black sides.
    for (const Case& c : {Case{160, 90, 10.0f, 0.0f}, Case{1333, 750, 1.2f, 0.0f}, Case{200, 90, 6.0f, 200.0f}}) {
        SCOPED_TRACE(c.scale);
        noisyBoard(c.width, c.height, c.width);
        iface->screen = NormalPlay;
        iface->layout.boardScale = c.scale;
        iface->layout.boardFit.left = c.left;
        iface->showBoard();
        EXPECT_EQ(differences(), 0);
    }
}

TEST_F(BoardCanvasTest, AnyOtherBackgroundIsDrawnAsItIs)
{
    noisyBoard(160, 90, 3);
    iface->screen = NormalPlay;
    iface->layout.boardScale = 10.0f;
    iface->showBoard();
    EXPECT_TRUE(iface->boardCanvasShown());

    // Moved (a slide), or the menu picture back: the copy no longer stands for it.
    iface->backgroundSprite.move(1.0f, 0.0f);
    EXPECT_FALSE(iface->boardCanvasShown());
    iface->showBoard();
    EXPECT_TRUE(iface->boardCanvasShown());
    iface->hideMenu();
    EXPECT_FALSE(iface->boardCanvasShown());
}
