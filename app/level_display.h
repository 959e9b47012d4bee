#pragma once
// The level's view on its way to the screen: the screen number that goes with
// the level's screen, the HUD texts and rise, and the level panel's slides.
#include "game/level_view.h"

class Game;
class Interface;

// Puts the level on one of its screens: the view and the main loop's screen number agree.
void showLevelScreen(Game& game, Interface& iface, LevelScreen screen);

// Hands what the level changed in its view to the interface: a HUD rise it
// asked for and the new HUD texts.
void showLevelView(Game& game, Interface& iface);

// Opens the pause panel, or starts closing it when it is shown (it counts as
// shown until it has slid away).
void togglePausePanel(LevelPanel& panel, Interface& iface);
// Moves a sliding panel on by the frame time.
void slideLevelPanel(LevelPanel& panel, Interface& iface, float dt);

// A run is over: the result goes to the records and, unless the panel is
// already down, the results panel slides in.
void showRunResult(LevelView& view, Interface& iface, int score, float progress, float time, bool exploreMode,
                   int world);
