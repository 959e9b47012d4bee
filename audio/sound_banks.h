#pragma once
// The short sounds of the game: the four menu sounds, the four drones, and the
// per-level touch and layer lists that the level loader fills later.
#include "audio/level_sound.h"
#include <SFML/Audio/Sound.hpp>
#include <SFML/Audio/SoundBuffer.hpp>
#include <string>
#include <vector>

// menuSounds in MenuSound order: click, menu loop, loud menu loop, error.
// Both loaders leave exactly four elements and stop at the first file that
// fails, which they name in `failedFile` when given one.
bool loadMenuSounds(std::vector<sf::Sound>& sounds, std::vector<sf::SoundBuffer>& buffers,
                    std::string* failedFile = nullptr);
bool loadDrones(std::vector<sf::Sound>& droneSounds, std::vector<sf::SoundBuffer>& buffers,
                std::string* failedFile = nullptr);
// Starts the looping menu background and gives all four menu sounds their
// volumes, scaled by the sound switch (1.0 on, 0.0 muted).
void startMenuSounds(std::vector<sf::Sound>& sounds, float volume);
// The four menu sounds' volumes alone (the sound switch).
void setMenuSoundVolumes(std::vector<sf::Sound>& sounds, float volume);

// Empties the level's lists and sizes them for the track: four touch sounds, and
// per route as many layers as the track gives it. Loads nothing.
void prepareSoundSet(std::vector<std::vector<LevelSound>>& layerSounds,
                     std::vector<std::vector<sf::SoundBuffer>>& layerBuffers,
                     std::vector<LevelSound>& touchSounds, std::vector<sf::SoundBuffer>& touchBuffers, int track);
