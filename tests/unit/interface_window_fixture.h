#pragma once
// An Interface in a scratch folder, with the numbers start-up gives a 1600 x 900
// window. Its textures need a graphics context, that is an X display: without
// one it starts a private Xvfb.
#include "support/test_support.h"
#include "ui/interface.h"
#include <SFML/Graphics/Image.hpp>
#include <gtest/gtest.h>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <sstream>

class InterfaceWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!ensureDisplay()) GTEST_SKIP() << "needs an X display for textures and Xvfb did not start";
        dir = std::make_unique<ScratchDir>();
        iface = std::make_unique<Interface>(W, H, &log);
        iface->level = &view;
        iface->layout.variantName = "1600_900";
        iface->layout.referenceWidth = 1600.0f;
        iface->layout.boardScale = W / 1600.0f;
        iface->layout.boardOffset = 171.0f;
        iface->layout.boardFit = fitBoard(W, H);
        iface->layout.uiScale = s;
        iface->layout.pauseDrop = s * 1122.0f;
    }

    // A plain picture of the given size at a path under the scratch folder.
    void picture(const std::string& path, unsigned width, unsigned height)
    {
        std::filesystem::create_directories(std::filesystem::path(path).parent_path());
        sf::Image image;
        image.create(width, height, sf::Color(200, 100, 50));
        ASSERT_TRUE(image.saveToFile(path)) << path;
    }

    static constexpr float W = 1600.0f;
    static constexpr float H = 900.0f;
    static constexpr float s = 900.0f / 1536.0f;
    std::ostringstream log;
    std::unique_ptr<ScratchDir> dir;
    LevelView view;   // the level the interface shows
    std::unique_ptr<Interface> iface;
};
