/*
 * Checks the route's landing ending first, then the sign of its grab result: positive in time, -1
 * early, any other value late.
 */
#include "board/ending_kinds.h"

#include "board/route_tables.h"

EndingKind endingKind(int route, int ending)
{
    if (ending == landingEnding[route]) return EndingKind::Landed;
    const auto& results = route == 0 ? grabResultRoute0 : grabResultOthers;
    const int result = results[ending];
    if (result > 0) return EndingKind::InTime;
    return result == -1 ? EndingKind::Early : EndingKind::Late;
}
