#pragma once
// The board settings: start-up and the level set-up write them, the routes and
// creatures of the level read them. The game owns one record (each headless rig
// its own) and hands it to every route and creature it builds.
#include "audio/level_sound.h"
#include <SFML/Graphics/Texture.hpp>
#include <memory>
#include <vector>

struct BoardSettings {
    // Creatures, published once at start-up.
    float creatureScale = 1.0f;          // board width / canvas width (the window width up to 16:9)
    float creatureOffsetY = 0.0f;        // the variant's board offset, reference pixels
    float rectScale = 1.0f;              // texture rectangle scale
    float offscreenX = 0.0f;             // the window width
    // Window x of the board's left edge, published at start-up: creatures and routes stand on it.
    float boardLeft = 0.0f;
    // Per route: normal animations, then 7 endings. Borrowed from start-up, which
    // keeps the one set for the whole run (the world list draws from it too).
    const std::vector<std::vector<sf::Texture>>* creatureTextures = nullptr;

    // The level in play, set before its routes are built.
    int world = 0;
    float boardWidth = 0.0f;
    float boardHeight = 0.0f;
    float boardScale = 1.0f;             // board width / canvas width, as the creature scale
    float boardOffsetY = 0.0f;           // reference pixels
    const std::vector<sf::Texture>* homeTextures = nullptr;  // one per route
    const std::vector<sf::Texture>* gaugeTextures = nullptr; // one per route
    // Copy of the world's grab hand sheet, made by the first level set-up and kept at
    // the same address for the whole run. Held by pointer: even an empty sf::Texture
    // opens a graphics context, which headless code and tests do not have.
    std::unique_ptr<sf::Texture> grabTexture;
    std::vector<std::vector<LevelSound>>* soundLists = nullptr; // per route: its layer sounds
};
