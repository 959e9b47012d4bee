#include "ui/medallion_place.h"
#include "ui/menu_layout.h"
#include <algorithm>

MedallionPlace medallionPlace(float windowWidth, float windowHeight)
{
    // The background's vertical scale, as on a 16:9 screen, unless the window
    // is too narrow for it.
    const float scale = std::min(windowHeight / 1536.0f, medallion.mostWidthShare * windowWidth / medallion.width);
    return {medallion.centreX * windowWidth / 2048.0f, medallion.centreY * windowHeight / 1536.0f, scale};
}
