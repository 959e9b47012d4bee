/*
 * The menu and drone banks go through one loader. It sizes the buffer and sound lists to the file
 * list and binds each sound to its buffer, while the per-track level lists are only sized. Menu
 * sounds are reached by index (0 click, 1 loop, 2 loud loop, 3 error), so the file order in
 * loadMenuSounds is what the volume and start functions depend on.
 */
#include "audio/sound_banks.h"
#include "base/data_folder.h"
#include "audio/mix_levels.h"
#include "base/world_tables.h"
#include <string>

static bool loadBank(const std::vector<std::string>& files, std::vector<sf::Sound>& sounds,
                     std::vector<sf::SoundBuffer>& buffers, std::string* failedFile)
{
    // Sounds first: none may outlive the buffer it plays while the lists change.
    sounds.clear();
    buffers.clear();
    // All buffers are made before any sound binds. Each sf::Sound points at its buffer, and
    // resizing the list afterwards could move the buffers under the sounds.
    buffers.resize(files.size());
    sounds.resize(files.size());
    for (std::size_t k = 0; k < files.size(); ++k) {
        // On failure both lists keep their full size: later buffers stay empty and their sounds
        // unbound.
        if (!buffers[k].loadFromFile(dataFile(files[k]))) {
            if (failedFile) *failedFile = files[k];
            return false;
        }
        sounds[k].setBuffer(buffers[k]);
    }
    return true;
}

bool loadMenuSounds(std::vector<sf::Sound>& sounds, std::vector<sf::SoundBuffer>& buffers, std::string* failedFile)
{
    return loadBank({"vo_audio/zentrel_menu/zentrel_menu_click1.ogg",
                     "vo_audio/zentrel_menu/zentrel_menu_loop3.ogg",
                     "vo_audio/zentrel_menu/zentrel_menu_maxVol_loop2.ogg",
                     "vo_audio/zentrel_error/zentrel_sound_error6.ogg"},
                    sounds, buffers, failedFile);
}

void setMenuSoundVolumes(std::vector<sf::Sound>& sounds, float volume)
{
    // The volume here is the sound switch, so 0 mutes all four; with it on, the error plays at 50.
    sounds[3].setVolume(mix::errorVolume * volume);
    sounds[2].setVolume(mix::menuLoudLoopVolume * volume);
    sounds[1].setVolume(mix::menuLoopVolume * volume);
    sounds[0].setVolume(mix::menuClickVolume * volume);
}

void startMenuSounds(std::vector<sf::Sound>& sounds, float volume)
{
    sounds[1].setLoop(true);
    sounds[1].play();
    // All four, the error sound too: it would play at full volume until a mute toggle set it.
    setMenuSoundVolumes(sounds, volume);
}

bool loadDrones(std::vector<sf::Sound>& droneSounds, std::vector<sf::SoundBuffer>& buffers, std::string* failedFile)
{
    std::vector<std::string> files;
    // Drone files numbered 1 to 4 fill indices 0 to 3.
    for (int k = 1; k <= 4; ++k)
        files.push_back("vo_audio/zentrel_drones/zentrel_drone" + std::to_string(k) + ".ogg");
    return loadBank(files, droneSounds, buffers, failedFile);
}

void prepareSoundSet(std::vector<std::vector<LevelSound>>& layerSounds,
                     std::vector<std::vector<sf::SoundBuffer>>& layerBuffers,
                     std::vector<LevelSound>& touchSounds, std::vector<sf::SoundBuffer>& touchBuffers, int track)
{
    // Clearing before resizing makes every LevelSound new and unbound, rather than keeping a
    // binding from the last level.
    layerSounds.clear();
    layerBuffers.clear();
    touchSounds.clear();
    touchBuffers.clear();
    touchBuffers.resize(4);
    touchSounds.resize(4);
    layerBuffers.resize(4);
    layerSounds.resize(4);
    for (int route = 0; route < 4; ++route) {
        // A route with three layers on this track gets three buffers and three unbound sounds.
        layerBuffers[route].resize(static_cast<std::size_t>(layerCount[track][route]));
        layerSounds[route].resize(static_cast<std::size_t>(layerCount[track][route]));
    }
}
