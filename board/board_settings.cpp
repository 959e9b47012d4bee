/*
 * Keeps one function-local settings record; releasing resets every field.
 */
#include "board/board_settings.h"

BoardSettings& boardSettings()
{
    static BoardSettings settings;
    return settings;
}

void releaseBoardSettings()
{
    boardSettings() = BoardSettings{};
}
