#include "ui/medallion_place.h"
#include "ui/menu_layout.h"
#include <algorithm>

MedallionPlace medallionPlace(float windowWidth, float windowHeight)
{
    // The background's vertical scale, as on a 16:9 screen, unless the window
    // is too narrow for it.
    const float scale = std::min(windowHeight / referenceCanvasHeight, medallion.mostWidthShare * windowWidth / medallion.width);
    return {referenceToWindowX(medallion.centreX, windowWidth), referenceToWindowY(medallion.centreY, windowHeight), scale};
}
