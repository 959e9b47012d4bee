#include "input/bindings.h"
#include "input/key_names.h"
#include "support/test_support.h"

#include <gtest/gtest.h>

#include <iostream>
#include <sstream>

namespace {

std::vector<int> boundKeys()
{
    std::vector<int> keys;
    for (const char* name : {"CUBES", "CITRUS", "DODEC", "PYRAM"}) keys.push_back(keyBindings().at(name).keyCode);
    return keys;
}

} // namespace

TEST(Bindings, ParseKeyWord)
{
    struct Case { const char* word; int keyCode; };
    const Case cases[] = {
        {"A", 0}, {"Z", 25}, {"Num0", 26}, {"Escape", 36}, {"Menu", 45}, {"Tab", 60},
        {"Delete", 66}, {"Divide", 70}, {"Down", 74}, {"Numpad9", 84}, {"F1", 85}, {"F15", 99}, {"Pause", 100},
        {"a", -1}, {"numpad3", -1}, {"Space ", -1}, {"", -1}, {"F16", -1},
    };
    for (const Case& c : cases) {
        Binding binding = parseKeyWord(c.word);
        EXPECT_EQ(binding.keyCode, c.keyCode) << c.word;
        EXPECT_EQ(binding.inputKind, 0) << c.word;
        EXPECT_EQ(binding.eventType, 5) << c.word;
    }
    EXPECT_EQ(keyNames.size(), 101u);
}

TEST(Bindings, JoystickWords)
{
    struct Case { const char* word; int button; const char* printed; };
    const Case cases[] = {{"JOY12", 12, "12\n"}, {"JOY", 0, "0\n"}, {"JOY1234", 123, "123\n"}, {"JOYx", 0, "0\n"}};
    for (const Case& c : cases) {
        CapturedStream out(std::cout);
        Binding binding = parseKeyWord(c.word);
        EXPECT_EQ(out.text(), c.printed) << c.word;
        EXPECT_EQ(binding.inputKind, 2);
        EXPECT_EQ(binding.eventType, 13);
        EXPECT_EQ(binding.keyCode, 85); // answered by F1
        EXPECT_EQ(binding.joystickButton, c.button);
    }
}

TEST(Bindings, Defaults)
{
    keyBindings().clear();
    setDefaultBindings();
    EXPECT_EQ(keyBindings().size(), 4u);
    EXPECT_EQ(boundKeys(), (std::vector<int>{4, 15, 11, 3}));
    const Binding& cubes = keyBindings().at("CUBES");
    EXPECT_EQ(cubes.inputKind, 0);
    EXPECT_EQ(cubes.eventType, 5);
    EXPECT_EQ(cubes.joystickButton, 0);
}

TEST(Bindings, MissingFileLeavesMapUntouched)
{
    ScratchDir dir;
    keyBindings().clear();
    keyBindings()["CUBES"].keyCode = 57;
    EXPECT_FALSE(loadBindings());
    EXPECT_EQ(keyBindings().size(), 1u);
    EXPECT_EQ(keyBindings().at("CUBES").keyCode, 57);
}

TEST(Bindings, FileCases)
{
    struct Case { const char* name; const char* text; std::vector<int> keys; const char* printed; };
    const Case cases[] = {
        {"empty", "", {4, 15, 11, 3}, ""},
        {"people's file", "CUBES E\nCITRUS P\nDODEC L\nPYRAM D\n", {4, 15, 11, 3}, ""},
        {"misspelt", "CUBES Space CITRUS Num1 DODEC numpad3 PYRAM F15", {57, 27, 11, 99}, ""},
        {"one pair repeats", "CUBES E", {4, 4, 4, 4}, ""},
        {"label only", "CUBES", {4, 15, 11, 3}, ""},
        {"swapped labels", "CITRUS E\tCUBES P\n\nPYRAM L DODEC D", {4, 15, 11, 3}, ""},
        {"other keys", "a Left b Right c Up d Down", {71, 72, 73, 74}, ""},
        {"joystick first", "X JOY12", {85, 85, 85, 85}, "12\n12\n12\n12\n"},
    };
    for (const Case& c : cases) {
        ScratchDir dir;
        dir.write("bindings.txt", c.text);
        keyBindings().clear();
        CapturedStream out(std::cout);
        EXPECT_TRUE(loadBindings()) << c.name;
        EXPECT_EQ(boundKeys(), c.keys) << c.name;
        EXPECT_EQ(out.text(), c.printed) << c.name;
    }
}

TEST(Bindings, JoystickBindingKeepsItsButton)
{
    ScratchDir dir;
    dir.write("bindings.txt", "CUBES JOY7 CITRUS P DODEC Bogus PYRAM D");
    CapturedStream out(std::cout);
    ASSERT_TRUE(loadBindings());
    const Binding& cubes = keyBindings().at("CUBES");
    EXPECT_EQ(cubes.inputKind, 2);
    EXPECT_EQ(cubes.eventType, 13);
    EXPECT_EQ(cubes.joystickButton, 7);
    // An unknown word takes the route's default key and keeps what it parsed as.
    const Binding& dodec = keyBindings().at("DODEC");
    EXPECT_EQ(dodec.keyCode, 11);
    EXPECT_EQ(dodec.inputKind, 0);
    EXPECT_EQ(out.text(), "7\n");
}

TEST(Bindings, StartUpLogLine)
{
    struct Case { const char* name; bool writeFile; const char* text; const char* logLine; std::vector<int> keys; };
    const Case cases[] = {
        {"no file", false, "", "bindings.txt not found, using default keys\n", {4, 15, 11, 3}},
        {"empty file", true, "", "using bindings.txt keys\n", {4, 15, 11, 3}},
        {"own keys", true, "CUBES Q CITRUS W DODEC O PYRAM P", "using bindings.txt keys\n", {16, 22, 14, 15}},
    };
    for (const Case& c : cases) {
        ScratchDir dir;
        if (c.writeFile) dir.write("bindings.txt", c.text);
        keyBindings().clear();
        std::ostringstream log;
        readKeyBindings(log);
        EXPECT_EQ(log.str(), c.logLine) << c.name;
        EXPECT_EQ(boundKeys(), c.keys) << c.name;
    }
}
