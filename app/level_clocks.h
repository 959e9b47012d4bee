#pragma once
// The per-frame clock work of a level screen: the final-stage clocks, the
// explore ramp and music loop, the stop of creatures before the end, and the
// two ways a level ends by itself. Called once per play frame, after the board
// is drawn.
class Game;
class Interface;

// Returns true when the level ended in this frame (the caller shows the mouse cursor).
bool updateLevelClocks(Game& game, Interface& iface, float frameTime);
