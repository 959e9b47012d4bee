/*
 * Writes the mix constants as one JSON object: a role table with each sound's level and playback
 * volume, then the peak ceiling, the error sound's margin above the menu, the drone fade time and
 * the pan of each route.
 */
#include "tools/mix_levels_dump.h"

#include "audio/mix_levels.h"

#include <iomanip>

void printMixLevels(std::ostream& out)
{
    // Each file role: the level the generator renders it to, and the volume it plays at.
    struct Role {
        const char* name;
        double rmsDb;
        float volume;
    };
    const Role roles[] = {
        {"drone", mix::droneRmsDb, mix::droneVolume},
        {"first_layer", mix::firstLayerRmsDb, mix::layerVolume},
        {"top_layer", mix::topLayerRmsDb, mix::layerVolume},
        {"break_music", mix::breakMusicRmsDb, mix::breakMusicVolume},
        {"touch", mix::touchRmsDb, mix::touchVolume},
        {"menu_click", mix::menuClickRmsDb, mix::menuClickVolume},
        {"menu_loop", mix::menuLoopRmsDb, mix::menuLoopVolume},
        {"menu_loud_loop", mix::menuLoudLoopRmsDb, mix::menuLoudLoopVolume},
        {"error", mix::errorRmsDb, mix::errorVolume},
    };
    // Six significant digits apply to every number printed after this, the float volumes and pans
    // included.
    out << std::setprecision(6) << "{\n  \"roles\": {\n";
    bool first = true;
    for (const Role& role : roles) {
        // The separator goes before each entry except the first, so the last entry has no trailing
        // comma.
        out << (first ? "" : ",\n") << "    \"" << role.name << "\": {\"rms_db\": " << role.rmsDb
            << ", \"volume\": " << role.volume << "}";
        first = false;
    }
    out << "\n  },\n  \"peak_ceiling\": " << mix::peakCeiling
        << ",\n  \"error_above_menu_max_db\": " << mix::errorAboveMenuMaxDb
        << ",\n  \"drone_fade_seconds\": " << mix::droneFadeSeconds << ",\n  \"route_pan\": [";
    // A comma goes before every pan except the first; the array has as many entries as routePan.
    for (std::size_t route = 0; route < mix::routePan.size(); ++route)
        out << (route ? ", " : "") << mix::routePan[route];
    out << "]\n}\n";
}
