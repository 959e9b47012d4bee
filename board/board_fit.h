#pragma once
// Where the board stands in the window. The board pictures are 16:9 at their
// widest: a wider screen gets the board fitted by height and centred, with the
// sides left to the background; any other screen gets it across its full width.
// The widest board picture's shape, width to height.
constexpr double boardAspectWidth = 16.0;
constexpr double boardAspectHeight = 9.0;

struct BoardFit {
    float width = 0.0f;   // window pixels across the reference board
    float left = 0.0f;    // window x of the board's left edge, whole pixels
};

BoardFit fitBoard(float windowWidth, float windowHeight);

// A full-screen 4:3 picture (menu backgrounds, making-of slides, the loading
// picture) is scaled to the window's width and centred: this is how far it
// reaches above the window's top (negative when the window is taller than 4:3).
float pictureLetterbox(float windowWidth, float windowHeight);

// Where a 4:3 picture that keeps its shape stands in the window.
struct PictureFit {
    float scale = 1.0f;   // window pixels per reference pixel, both ways
    float left = 0.0f;    // window x of the picture's left edge, whole pixels
    float top = 0.0f;     // window y of its top edge (negative: above the window)
};

// A 4:3 picture whose content keeps to reference rows bandTop .. bandBottom:
// scaled to the window's width and centred, unless that would cut into the
// band; then scaled so the band fills the window's height, and centred sideways.
PictureFit fitPicture(float windowWidth, float windowHeight, float bandTop, float bandBottom);
