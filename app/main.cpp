// Zentrel's entry function: the command line, then the game.
#include "app/application.h"
#include "app/options.h"

#include <iostream>
#include <string>
#include <vector>

int main(int argc, char** argv)
{
    Options options;
    std::string error;
    if (!parseOptions(std::vector<std::string>(argv + (argc > 0 ? 1 : 0), argv + argc), options, error)) {
        // Nothing is opened or written before the command line is understood.
        std::cerr << "zentrel: " << error << " (try 'zentrel --help')" << std::endl;
        return 2;
    }
    if (options.help) {
        std::cout << usageText();
        return 0;
    }
    if (options.version) {
        std::cout << versionText();
        return 0;
    }
    return runApplication(options);
}
