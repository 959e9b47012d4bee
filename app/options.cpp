/*
 * Turns the command-line words into an Options value and supplies the texts for --help and
 * --version. parseOptions walks the arguments once. For --window, --fps and --data it takes the
 * value after '=' or from the next word. It stops at the first problem with a one-line reason.
 * Numbers go through parseNumber, which takes digits only, and parseSize splits a window size and
 * checks both sides against the same window bounds. Whatever was filled in before an error stays
 * in the Options.
 */
#include "app/options.h"

#include "app/build_version.h"
#include "app/shown_value.h"

#include <cctype>
#include <sstream>

namespace {

// A whole decimal number within [low, high], digits only.
bool parseNumber(const std::string& text, unsigned low, unsigned high, unsigned& value)
{
    // Nine digits at most keep the total below a billion, so the running sum cannot overflow an
    // unsigned long. '007' is read as 7, while '+7', ' 7' or '-1' are refused.
    if (text.empty() || text.size() > 9) return false;
    unsigned long number = 0;
    for (char c : text) {
        if (!std::isdigit(static_cast<unsigned char>(c))) return false;
        number = number * 10 + static_cast<unsigned long>(c - '0');
    }
    if (number < low || number > high) return false;
    value = static_cast<unsigned>(number);
    return true;
}

// "1280x720" (or with a capital X).
bool parseSize(const std::string& text, unsigned& width, unsigned& height)
{
    // Only the first x or X splits the text: '1280x720' gives 1280 and 720, each checked against
    // 320 to 16384, while '1280x720x2' leaves '720x2', which fails as a number.
    const std::size_t cross = text.find_first_of("xX");
    if (cross == std::string::npos) return false;
    return parseNumber(text.substr(0, cross), smallestWindowSide, largestWindowSide, width) &&
           parseNumber(text.substr(cross + 1), smallestWindowSide, largestWindowSide, height);
}

} // namespace

bool parseOptions(const std::vector<std::string>& arguments, Options& options, std::string& error)
{
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        std::string name = arguments[i];
        std::string value;
        bool hasValue = false;
        // "--name=value" as well as "--name value"
        const std::size_t equals = name.find('=');
        // Only words starting with -- are split at '='. A word such as '-h=1' stays whole and ends
        // as an unknown option.
        if (name.rfind("--", 0) == 0 && equals != std::string::npos) {
            value = name.substr(equals + 1);
            name = name.substr(0, equals);
            hasValue = true;
        }
        const bool takesValue = name == "--window" || name == "--fps" || name == "--data";
        // The next word is taken as the value even if it looks like an option: '--data --help'
        // reads a folder named --help, and help is not set.
        if (takesValue && !hasValue) {
            if (i + 1 >= arguments.size()) {
                error = "option " + shownValue(name) + " needs a value";
                return false;
            }
            value = arguments[++i];
            hasValue = true;
        }
        // This refuses a value given with '=' to a switch, e.g. '--vsync=1'.
        if (!takesValue && hasValue) {
            error = "option " + shownValue(name) + " takes no value";
            return false;
        }

        // An option may be repeated; a later --window, --fps or --data overwrites the earlier one.
        if (name == "--help" || name == "-h") {
            options.help = true;
        } else if (name == "--version") {
            options.version = true;
        } else if (name == "--vsync") {
            options.vsync = true;
        } else if (name == "--window") {
            if (!parseSize(value, options.width, options.height)) {
                std::ostringstream reason;
                reason << "bad window size '" << shownValue(value) << "' for --window: give WIDTHxHEIGHT, each side "
                       << smallestWindowSide << " to " << largestWindowSide;
                error = reason.str();
                return false;
            }
            options.windowed = true;
        } else if (name == "--fps") {
            if (!parseNumber(value, 1, largestFrameLimit, options.frameLimit)) {
                error = "bad frame rate '" + shownValue(value) + "' for --fps: give a whole number from 1 to " +
                        std::to_string(largestFrameLimit);
                return false;
            }
        } else if (name == "--data") {
            if (value.empty()) {
                error = "option --data needs a folder";
                return false;
            }
            options.dataFolder = value;
        } else {
            // The whole word is shown, '=value' included, not just the split name.
            error = "unknown option '" + shownValue(arguments[i]) + "'";
            return false;
        }
    }
    return true;
}

std::string usageText()
{
    return "Usage: zentrel [OPTION]...\n"
           "A music game played with the keyboard: catch the creatures on the beat.\n"
           "\n"
           "Options:\n"
           "  --window WxH   play in a window of W by H pixels instead of full screen\n"
           "  --vsync        wait for the screen's vertical sync between frames\n"
           "  --fps N        draw at most N frames a second (1 to 1000)\n"
           "  --data DIR     read the game data (graphs/, vo_audio/) from DIR\n"
           "  --help         show this help and exit\n"
           "  --version      show the version and exit\n"
           "\n"
           "Keys:\n"
           "  E, P, L, D     catch on CUBES (top left), CITRUS (top right), DODEC (bottom\n"
           "                 right), PYRAM (bottom left); bindings.txt can change them\n"
           "  Space, Escape  pause a level; Escape goes back, and quits from the main menu\n"
           "  arrows         main menu: Right play, Left explore, Down making-of\n"
           "\n"
           "Files, all in the working directory:\n"
           "  log.txt        a trace of every run, appended\n"
           "  profile.zob    your records, saved when the game ends normally\n"
           "  bindings.txt   optional route keys: four lines 'LABEL KEY', e.g. 'CUBES E'\n"
           "The game data is read from the working directory unless --data names another.\n";
}

std::string versionText()
{
    std::string text = std::string("zentrel ") + buildVersion;
    // The commit in parentheses is added only when buildCommit has text.
    if (*buildCommit != '\0') text += std::string(" (") + buildCommit + ")";
    return text + "\n";
}
