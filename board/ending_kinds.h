#pragma once
// What each creature ending shows, derived from the grab tables and the
// uncaught landing in route_tables.h: the game plays the endings, the asset
// generator draws them, and both read the kind from here.
enum class EndingKind {
    InTime,   // caught in time: sparkles
    Early,    // grabbed too early: flinches and shrinks away
    Late,     // grabbed too late: splats
    Landed,   // nobody caught it: splats where it lands
};

// The kind of ending `ending` (0..6) of route `route` (0..3).
EndingKind endingKind(int route, int ending);
