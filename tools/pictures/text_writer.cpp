/*
 * Draws text with FreeType. The constructor opens the library and then the font face from a fixed
 * path. If either step fails, the handle stays null, and every method then draws nothing and
 * measures zero. width adds up glyph advances, write renders each byte's glyph and blends its
 * coverage onto the canvas, writeCentred moves the start back by half the width, and wrap packs
 * words greedily by width. Each call sets the face's pixel size again, so one face serves every
 * size in turn.
 */
#include "tools/pictures/text_writer.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <sstream>

const char* const gameFontSource = "/usr/share/fonts/opentype/freefont/FreeSansBold.otf";

TextWriter::TextWriter()
{
    FT_Library lib = nullptr;
    if (FT_Init_FreeType(&lib) != 0)
        return;
    library = lib;
    FT_Face f = nullptr;
    // If the face fails to open, the library is kept and the destructor still releases it.
    if (FT_New_Face(lib, gameFontSource, 0, &f) == 0)
        face = f;
}

TextWriter::~TextWriter()
{
    // The face is released before the library that created it.
    if (face)
        FT_Done_Face(static_cast<FT_Face>(face));
    if (library)
        FT_Done_FreeType(static_cast<FT_Library>(library));
}

float TextWriter::width(const std::string& text, int size) const
{
    if (!face)
        return 0;
    FT_Face f = static_cast<FT_Face>(face);
    FT_Set_Pixel_Sizes(f, 0, FT_UInt(size));
    float advance = 0;
    // Each byte is loaded as its own character code, and no kerning is applied between neighbours.
    for (unsigned char ch : text)
        if (FT_Load_Char(f, ch, FT_LOAD_DEFAULT) == 0)
            advance += f->glyph->advance.x / 64.f;
    return advance;
}

void TextWriter::write(Canvas& canvas, const std::string& text, float x, float baseline, int size,
                       const Rgba& colour) const
{
    if (!face)
        return;
    FT_Face f = static_cast<FT_Face>(face);
    FT_Set_Pixel_Sizes(f, 0, FT_UInt(size));
    float pen = x;
    for (unsigned char ch : text) {
        if (FT_Load_Char(f, ch, FT_LOAD_RENDER) != 0)
            continue;
        const FT_GlyphSlot g = f->glyph;
        int left = int(pen) + g->bitmap_left;
        // bitmap_top is the height above the baseline, so subtracting it gives the glyph's top row
        // on the y-down canvas.
        int top = int(baseline) - g->bitmap_top;
        for (unsigned row = 0; row < g->bitmap.rows; ++row)
            for (unsigned col = 0; col < g->bitmap.width; ++col) {
                // pitch is the byte length of one bitmap row, which can be longer than the glyph's
                // width.
                unsigned char value = g->bitmap.buffer[row * unsigned(g->bitmap.pitch) + col];
                // Pixels with zero coverage are skipped, and each other pixel blends in the colour
                // by coverage / 255.
                if (value)
                    canvas.blend(left + int(col), top + int(row), colour, value / 255.f);
            }
        pen += g->advance.x / 64.f;
    }
}

void TextWriter::writeCentred(Canvas& canvas, const std::string& text, float cx, float baseline, int size,
                              const Rgba& colour) const
{
    write(canvas, text, cx - width(text, size) / 2, baseline, size, colour);
}

std::vector<std::string> TextWriter::wrap(const std::string& text, int size, float maxWidth) const
{
    std::vector<std::string> lines;
    std::istringstream words(text);
    std::string word, line;
    while (words >> word) {
        std::string candidate = line.empty() ? word : line + " " + word;
        // The first word on a line is never measured, so a word wider than maxWidth still gets a
        // line of its own.
        if (!line.empty() && width(candidate, size) > maxWidth) {
            lines.push_back(line);
            line = word;
        } else {
            line = candidate;
        }
    }
    if (!line.empty())
        lines.push_back(line);
    return lines;
}
