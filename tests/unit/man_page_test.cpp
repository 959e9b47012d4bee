// The manual page zentrel(6) and `zentrel --help` list the same options, with
// the same argument names and the same words, so neither falls behind.
#include "app/options.h"

#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace {

using OptionList = std::vector<std::pair<std::string, std::string>>;   // "--fps N", what it does

std::string trimmed(const std::string& text)
{
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos) return "";
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// "  --fps N        draw at most ..." lines of the help text.
OptionList helpOptions()
{
    OptionList options;
    std::istringstream in(usageText());
    const std::regex line("  (--[a-z]+(?: [A-Za-z]+)?) {2,}(.+)");
    std::smatch match;
    for (std::string text; std::getline(in, text);)
        if (std::regex_match(text, match, line)) options.emplace_back(match[1], match[2]);
    return options;
}

// The OPTIONS section: ".TP", then ".B \-\-vsync" or ".BI \-\-fps " N"", then the words.
OptionList manOptions(const std::string& path)
{
    std::ifstream in(path);
    std::vector<std::string> lines;
    bool inOptions = false;
    for (std::string text; std::getline(in, text);) {
        if (text.rfind(".SH", 0) == 0) inOptions = text == ".SH OPTIONS";
        else if (inOptions) lines.push_back(text);
    }
    OptionList options;
    for (std::size_t i = 0; i + 2 < lines.size(); ++i) {
        if (lines[i] != ".TP") continue;
        std::string name = lines[i + 1].substr(lines[i + 1].find(' ') + 1);
        name = std::regex_replace(name, std::regex(R"(\\-)"), "-");
        name = trimmed(std::regex_replace(name, std::regex("\""), ""));
        options.emplace_back(std::regex_replace(name, std::regex(" +"), " "), lines[i + 2]);
    }
    return options;
}

} // namespace

TEST(ManPage, ListsTheOptionsOfTheHelpText)
{
    const OptionList help = helpOptions();
    ASSERT_EQ(help.size(), 6u) << "the help text's option lines were not found";
    const OptionList man = manOptions(ZENTREL_MAN_PAGE);
    EXPECT_EQ(man, help);
}
