#pragma once
// The animation of a route's top gauge segment (Route::gaugeAnim), one step
// every gauge period. A rise adds the segment and fills it; a fall empties it
// and then drops the level. A flicker (the score rose within its level) falls
// and fills the same segment again.
enum class GaugeAnim : int {
    FallDone = -4,    // the fall is over: the level drops, or a flicker fills again
    FallGone = -3,    // the segment keeps its empty picture one more step
    FallEmpty = -2,   // shows the empty picture
    FallHalf = -1,    // a fall starts: shows the half picture
    RiseEmpty = 0,    // a rise starts (the level goes up): shows the empty picture
    RiseHalf = 1,     // shows the half picture
    RiseFull = 2,     // shows the full picture
    Still = 3,        // at rest, the top segment full
};

// Which segment picture the step shows (0 empty, 1 half, 2 full), or -1 for
// none new.
constexpr int gaugeSegmentPicture(GaugeAnim anim)
{
    switch (anim) {
    case GaugeAnim::FallHalf: return 1;
    case GaugeAnim::FallEmpty: return 0;
    case GaugeAnim::RiseEmpty: return 0;
    case GaugeAnim::RiseHalf: return 1;
    case GaugeAnim::RiseFull: return 2;
    case GaugeAnim::Still: return 2;
    default: return -1;
    }
}

// The next step of a rise or a fall; the end of a fall and the rest stay put
// (what follows them depends on the route).
constexpr GaugeAnim nextGaugeStep(GaugeAnim anim)
{
    switch (anim) {
    case GaugeAnim::RiseEmpty: return GaugeAnim::RiseHalf;
    case GaugeAnim::RiseHalf: return GaugeAnim::RiseFull;
    case GaugeAnim::RiseFull: return GaugeAnim::Still;
    case GaugeAnim::FallHalf: return GaugeAnim::FallEmpty;
    case GaugeAnim::FallEmpty: return GaugeAnim::FallGone;
    case GaugeAnim::FallGone: return GaugeAnim::FallDone;
    default: return anim;
    }
}
