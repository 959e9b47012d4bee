#pragma once
// Where the main menu's medallion is drawn in a window: one scale for both
// directions, so its creatures stay round at every screen shape.

struct MedallionPlace {
    float centreX, centreY;   // relative to the menu background's top left
    float scale;              // of the medallion picture, both ways
};

MedallionPlace medallionPlace(float windowWidth, float windowHeight);
