#pragma once
// Names for the numbers the menus and panels deal in: the label pictures, the
// menu sounds, the main menu's sides, the world lists' hit-test answers and the
// pause and results panel buttons.

// Index of a label in labelSprites and labelTextures ("graphs/Menu/texts/<index>.png").
enum LabelIndex : int {
    LabelTitle = 0,
    LabelPlay = 1,
    LabelMakingOf = 2,
    LabelExplore = 3,         // faint until the player's first grab
    LabelNormalList = 4,
    LabelExploreList = 5,
    LabelBackRight = 6,
    LabelBackLeft = 7,
    LabelPauseQuit = 8,       // labels 8 to 10: the pause panel
    LabelPause = 9,
    LabelResume = 10,
    LabelResultsMenu = 11,    // labels 11 to 17: the results panel
    LabelScore = 12,
    LabelRetry = 13,
    LabelNewRecord = 14,
    LabelLevelComplete = 15,
    LabelWorldCompleted = 16,
    LabelResultsKeys = 17,   // the results panel's key hints
    LabelCount = 18,
};

// Pages of the making-of book ("graphs/Menu/makingof/mof<page>.jpg").
constexpr int makingOfPageCount = 19;

// Index of a sound in the menu sound list.
enum MenuSound : int {
    MenuClick = 0,
    MenuLoop = 1,
    MenuLoudLoop = 2,
    MenuError = 3,
    MenuSoundCount = 4,
};

// The main menu's sides (hoveredSide, sideAt): the panel each one opens.
enum MenuSide : int {
    NoSideAtPointer = -1,     // the top triangle, or exactly on a diagonal
    SideTop = 0,              // opens no panel: its picture slot is unused
    SideRight = 1,            // normal world list
    SideBottom = 2,           // making-of
    SideLeft = 3,             // explore world list
    NoSideChosen = 4,         // back at the main menu
};

// What the world lists' hit tests answer besides a world number 0 to 3.
enum WorldListItem : int {
    ListLockedWorld = -2,     // explore list: a world not completed yet
    ListNothing = -1,
    ListLeftMargin = 5,
    ListRightMargin = 6,
    ListTutorialRow = 8,      // normal list only
};

// The pause and results panel buttons (buttonAt).
enum PanelButton : int {
    NoPanelButton = 0,
    PanelLeftButton = 1,      // quit to the world list
    PanelRightButton = 2,     // resume, or retry
};

// The tutorial's flashed hint (tutorialFlash), drawn from tutorial picture 4 + the number.
enum TutorialFlash : int {
    NoTutorialFlash = 0,
    TutorialFlashEarly = 1,   // the creature was grabbed too early
    TutorialFlashLate = 2,    // the creature was grabbed too late
};
