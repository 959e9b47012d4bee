/*
 * Builds a headless menu test rig. The constructor points the Interface at the Game's view, picks
 * a resolution and sets each track's world progress. It also writes plain making-of pictures and
 * sizes empty creature sheets. After that, each scripted input becomes one call of the shared menu
 * step with a fixed 1/60 s frame time. hover and click store the pointer before stepping, so later
 * empty frames keep it there; open relies on settle to wait out the slide it starts.
 */
#include "sim/menu_rig.h"

#include "app/resolution.h"
#include "board/anim_tables.h"
#include "ui/menu_choices.h"

#include <SFML/Graphics/Image.hpp>
#include <filesystem>
#include <stdexcept>

namespace {

// Plain pictures where the making-of looks for its pages and its volume icon
// sheet (ten frames side by side).
void writePicture(const std::string& path, unsigned width, unsigned height)
{
    // The pages sit in nested folders, which are created before the save so it can succeed.
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    sf::Image image;
    image.create(width, height, sf::Color(120, 90, 60));
    if (!image.saveToFile(path)) throw std::runtime_error("cannot write " + path);
}

void writeMakingOfBook()
{
    for (int page = 0; page < makingOfPageCount; ++page)
        writePicture("graphs/Menu/makingof/mof" + std::to_string(page) + ".jpg", 64, 48);
    // The sheet is made just wide enough to hold frame 9, the last of ten, so its width is that
    // frame's left edge plus its width.
    const sf::IntRect lastFrame = interfaceFrameRect(9);
    writePicture("graphs/Menu/animVolume.png", static_cast<unsigned>(lastFrame.left + lastFrame.width),
                 static_cast<unsigned>(lastFrame.height));
}

constexpr float menuFrameTime = 1.0f / 60.0f;

} // namespace

sf::Event mouseMove(sf::Vector2f at)
{
    sf::Event event;
    event.type = sf::Event::MouseMoved;
    event.mouseMove = {static_cast<int>(at.x), static_cast<int>(at.y)};
    return event;
}

sf::Event mousePress(sf::Vector2f at, sf::Mouse::Button button)
{
    sf::Event event;
    event.type = sf::Event::MouseButtonPressed;
    event.mouseButton = {button, static_cast<int>(at.x), static_cast<int>(at.y)};
    return event;
}

MenuRig::MenuRig(unsigned width, unsigned height, std::vector<float> progress)
    : iface(static_cast<float>(width), static_cast<float>(height), &logStream), game(iface.soundSwitch, logStream, board)
{
    // As start-up leaves them before the first frame.
    iface.level = &game.view;
    chooseResolution(iface);
    iface.records.worldProgress = std::move(progress);
    writeMakingOfBook();
    // One sheet list for each of four tracks, sized to that track's normal creatures plus the
    // special ones; the textures stay empty.
    creatureSheets.assign(4, {});
    for (int r = 0; r < 4; ++r) creatureSheets[r].resize(normalCount[r] + specialCount);
    pointer = sf::Vector2f(0.0f, 0.0f);
}

MenuFrameOutcome MenuRig::frame(std::vector<sf::Event> events)
{
    MenuFrameInput input;
    input.events = std::move(events);
    input.mouse = pointer;
    input.frameTime = menuFrameTime;
    const MenuContext menus{iface, game, creatureSheets, logStream};
    return stepMenuFrame(menus, input);
}

MenuFrameOutcome MenuRig::press(sf::Keyboard::Key key) { return frame({keyPress(key)}); }

MenuFrameOutcome MenuRig::hover(sf::Vector2f at)
{
    pointer = at;
    return frame({mouseMove(at)});
}

MenuFrameOutcome MenuRig::click(sf::Vector2f at, sf::Mouse::Button button)
{
    pointer = at;
    return frame({mousePress(at, button)});
}

bool MenuRig::settle()
{
    // A slide lasts one second of frames; the frame after it acts on its end.
    for (int f = 0; f < 600; ++f) {
        // Checked before stepping, so a rig already at rest returns true without running any
        // frame.
        const bool sliding = iface.menuSlideRunning() || iface.menus.panelMoved;
        if (!sliding) return true;
        frame();
    }
    return false;
}

void MenuRig::open(sf::Keyboard::Key key)
{
    press(key);
    if (!settle()) throw std::runtime_error("the side panel never came to rest");
}

sf::Vector2f MenuRig::at(float referenceX, float referenceY) const
{
    // Scales by window size over reference size: on a 1024 x 768 window, reference (1024, 768)
    // maps to (512, 384).
    return sf::Vector2f(referenceX * width() / 2048.0f, referenceY * height() / 1536.0f);
}
