#pragma once
// Words in pictures, rendered on the CPU with FreeType from the game's own font.
// One TextWriter per thread (a FreeType library handle is not shared).
#include "tools/pictures/canvas.h"

#include <string>
#include <vector>

// The font the game ships as "graphs/SATELLITE.OTF".
extern const char* const gameFontSource;

class TextWriter {
public:
    TextWriter();
    ~TextWriter();
    TextWriter(const TextWriter&) = delete;
    TextWriter& operator=(const TextWriter&) = delete;

    bool ready() const { return face != nullptr; }
    // Width in pixels of one line at the pixel size.
    float width(const std::string& text, int size) const;
    // Draws one line with its baseline at y, starting at x.
    void write(Canvas& canvas, const std::string& text, float x, float baseline, int size, const Rgba& colour) const;
    // Centred on cx.
    void writeCentred(Canvas& canvas, const std::string& text, float cx, float baseline, int size,
                      const Rgba& colour) const;
    // Breaks text into lines no wider than maxWidth.
    std::vector<std::string> wrap(const std::string& text, int size, float maxWidth) const;

private:
    void* library = nullptr;   // FT_Library
    void* face = nullptr;      // FT_Face
};
