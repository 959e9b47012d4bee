// The references scripts/bench sets the game's figures beside: what SFML alone
// needs to load the same files once, and a bare frame.
//   bench_reference load DATA WORLD   opens a full-screen window, loads the
//       start-up files, then the level's pictures, then its sounds; prints
//       "startup-done <monotonic s>", "level-pictures-ms <ms>", "peak-kib <VmHWM>"
//   bench_reference bare DATA WORLD SECONDS   draws, for SECONDS, frames of
//       clear, one full-screen smoothed picture (the world's board), display;
//       prints "bare-median-ms", "bare-p99-ms"
#include "base/data_folder.h"
#include "app/frame_record.h"
#include "app/load_with_thread.h"
#include "app/resolution.h"
#include "audio/sound_banks.h"
#include "board/anim_tables.h"
#include "board/board_fit.h"
#include "game/game.h"
#include "base/world_tables.h"

#include <SFML/Audio.hpp>
#include <SFML/Graphics.hpp>
#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <list>
#include <string>
#include <vector>

namespace {

// Every picture is kept until the end: the peak is of everything loaded once.
std::list<sf::Texture> textures;
// Kept in a list, like textures, because elements of a list stay in place as more are added, and
// picture() hands out a reference to the texture it just made.
std::list<sf::SoundBuffer> buffers;

void fail(const std::string& file)
{
    std::cerr << "bench_reference: cannot load " << file << std::endl;
    // Stops the run at the first file that fails, with status 1, which is kept apart from the
    // usage status 2.
    std::exit(1);
}

sf::Texture& picture(const std::string& file)
{
    textures.emplace_back();
    // On a failed load the process exits, so the caller never receives a texture that failed to
    // load.
    if (!textures.back().loadFromFile(dataFile(file))) fail(file);
    return textures.back();
}

void sound(const std::string& file)
{
    buffers.emplace_back();
    if (!buffers.back().loadFromFile(dataFile(file))) fail(file);
}

std::vector<std::string> startupPictures()
{
    std::vector<std::string> files = {"graphs/Menu/fondsNus/loading.jpg"};
    for (int r = 0; r < 4; ++r) files.push_back("graphs/Jauges/J" + std::to_string(r) + ".png");
    // Route r has normalCount[r] + specialCount atlas pictures, named "<r>_<j>.png".
    for (int r = 0; r < 4; ++r)
        for (int j = 0; j < normalCount[r] + specialCount; ++j)
            files.push_back("graphs/Atlas/" + std::to_string(r) + "_" + std::to_string(j) + ".png");
    const std::string menu = "graphs/Menu/fondsNus/";
    for (const char* name : {"centre.jpg", "medallion.png", "pause.png", "score.png", "side1.jpg", "side3.jpg"})
        files.push_back(menu + name);
    for (int i = 0; i < 17; ++i) files.push_back("graphs/Menu/texts/" + std::to_string(i) + ".png");
    files.push_back("graphs/Menu/texts/dots.png");
    files.push_back("graphs/Tuto/tut7.png");
    return files;
}

std::string boardPicture(int world, const std::string& variant)
{
    return "graphs/Board/plateau_" + std::to_string(world) + "_" + variant + ".jpg";
}

std::vector<std::string> levelPictures(int world, const std::string& variant)
{
    const std::string number = std::to_string(world);
    // The board must stay first, because bareFrames takes element 0 as the board.
    std::vector<std::string> files = {boardPicture(world, variant), "graphs/Button/b" + number + ".png"};
    // Four slime pictures, so world 1 gives p10.png to p13.png.
    for (int i = 0; i < 4; ++i) files.push_back("graphs/Slime/p" + number + std::to_string(i) + ".png");
    return files;
}

long peakKib()
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmHWM:", 0) == 0) return std::stol(line.substr(6));
    return -1;
}

std::string variantOf(const sf::RenderWindow& window)
{
    const float W = static_cast<float>(window.getSize().x);
    const float H = static_cast<float>(window.getSize().y);
    // The variant follows the screen's aspect ratio, so 1920x1080 asks for the variant of 1.777.
    return variantForAspect(W / H).name;
}

void openWindow(sf::RenderWindow& window)
{
    // The ContextSettings ask for no depth, stencil or antialiasing, and for an OpenGL 2.0
    // context.
    window.create(sf::VideoMode::getDesktopMode(), "Zentrel reference", sf::Style::Fullscreen,
                  sf::ContextSettings(0, 0, 0, 2, 0));
    // Shows one black frame so the window is up before any file is loaded.
    window.clear(sf::Color::Black);
    window.display();
}

int loadEverything(int world)
{
    sf::RenderWindow window;
    openWindow(window);
    // Each picture stays in textures, so it counts towards the peak measured at the end.
    for (const std::string& file : startupPictures()) picture(file);
    sf::Font font;
    if (!font.loadFromFile(dataFile("graphs/SATELLITE.OTF"))) fail("graphs/SATELLITE.OTF");
    std::vector<sf::Sound> menuSounds, drones;
    std::vector<sf::SoundBuffer> menuBuffers, droneBuffers;
    if (!loadMenuSounds(menuSounds, menuBuffers) || !loadDrones(drones, droneBuffers)) fail("menu sounds");
    // This is a reading of the monotonic clock, not a duration, so the start-up can be timed from
    // outside against the same clock.
    std::printf("startup-done %.6f\n", monotonicSeconds());

    // Only the level's pictures are timed; the sounds that follow add to the peak but not to this
    // figure.
    const double start = monotonicSeconds();
    for (const std::string& file : levelPictures(world, variantOf(window))) picture(file);
    std::printf("level-pictures-ms %.3f\n", (monotonicSeconds() - start) * 1000.0);

    const int track = worldTrack[world];
    for (int n = 1; n <= 4; ++n) sound(touchSoundFile(track, n));
    for (int route = 0; route < routeCount; ++route)
        for (int layer = 1; layer <= layerCount[track][route]; ++layer) sound(layerSoundFile(track, route, layer));
    sf::Music music;
    // The break music is only opened, not decoded, because sf::Music streams from its file.
    if (!music.openFromFile(dataFile(breakMusicFile(track)))) fail(breakMusicFile(track));
    std::printf("peak-kib %ld\n", peakKib());
    return 0;
}

int bareFrames(int world, double seconds)
{
    sf::RenderWindow window;
    openWindow(window);
    sf::Texture& board = picture(levelPictures(world, variantOf(window))[0]);
    board.setSmooth(true);
    sf::Sprite sprite(board);
    // The board is scaled evenly to the fitted width, so a fit 1440 wide on a 2048-pixel texture
    // gives a scale of about 0.703.
    const BoardFit fit = fitBoard(static_cast<float>(window.getSize().x), static_cast<float>(window.getSize().y));
    const float scale = fit.width / static_cast<float>(board.getSize().x);
    sprite.setScale(scale, scale);
    sprite.setPosition(fit.left, 0.0f);
    std::vector<double> frames;
    const double end = monotonicSeconds() + seconds;
    double last = monotonicSeconds();
    // Each entry is the time from the end of one frame to the end of the next; the first is timed
    // from just before the loop.
    while (last < end) {
        sf::Event event;
        // Events are drained and ignored so the window keeps responding.
        while (window.pollEvent(event)) {
        }
        window.clear(sf::Color::Black);
        window.draw(sprite);
        window.display();
        const double now = monotonicSeconds();
        frames.push_back((now - last) * 1000.0);
        last = now;
    }
    std::sort(frames.begin(), frames.end());
    // Frames is empty only when SECONDS is 0 or less.
    if (frames.empty()) return 1;
    // Takes the upper middle frame, so 600 frames give index 300.
    std::printf("bare-median-ms %.3f\n", frames[frames.size() / 2]);
    // For 600 frames the index is 600 * 99 / 100 = 594.
    std::printf("bare-p99-ms %.3f\n", frames[std::min(frames.size() - 1, frames.size() * 99 / 100)]);
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    const std::vector<std::string> args(argv + 1, argv + argc);
    if (args.size() >= 3) {
        setDataFolder(args[1]);
        const int world = std::stoi(args[2]);
        if (world >= 0 && world < 4) {
            if (args[0] == "load") return loadEverything(world);
            // "bare" needs exactly four arguments, while "load" ignores any beyond three.
            if (args[0] == "bare" && args.size() == 4) return bareFrames(world, std::stod(args[3]));
        }
    }
    std::cerr << "usage: bench_reference load DATA WORLD | bare DATA WORLD SECONDS" << std::endl;
    return 2;
}
