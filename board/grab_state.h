#pragma once
// A route's grab hand (Route::grabState). A key press asks for a grab; the hand
// closes on whatever is in reach, stays closed while the key is held, then
// opens and goes away.
enum class GrabState : int {
    Idle = 0,     // no hand on the board
    Asked = 1,    // the key went down: the hand closes at the next update
    Closed = 2,   // closed; a held key keeps it so and catches late arrivals
    Open = 3,     // opening again, then idle
};
