/*
 * Tests how key words become bindings and how bindings.txt fills the shared map from
 * keyBindings(), which persists between tests, so most cases clear it first. Routes are read in
 * the order CUBES, CITRUS, DODEC, PYRAM, with default keys E, P, L and D (codes 4, 15, 11, 3).
 * Parsing a joystick word prints its button to standard output, so cases that parse one capture
 * that stream and compare it. Problems the file leaves unclear come back as notes, which the
 * start-up reader writes after its one log line.
 */
#include "input/bindings.h"
#include "input/key_names.h"
#include "support/test_support.h"

#include <gtest/gtest.h>

#include <chrono>
#include <fcntl.h>
#include <future>
#include <iostream>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The keys in route order, as a level reads them.
std::vector<int> boundKeys()
{
    // Copied into a vector so a whole expected list compares with one EXPECT_EQ; a route with no
    // entry reads as -1.
    const auto codes = routeKeyCodes();
    return std::vector<int>(codes.begin(), codes.end());
}

} // namespace

TEST(Bindings, ParseKeyWord)
{
    struct Case { const char* word; int keyCode; };
    // Names match exactly: lower case, a trailing space, the empty word and F16 all give -1, yet
    // still come back as a keyboard binding.
    const Case cases[] = {
        {"A", 0}, {"Z", 25}, {"Num0", 26}, {"Escape", 36}, {"Menu", 45}, {"Tab", 60},
        {"Delete", 66}, {"Divide", 70}, {"Down", 74}, {"Numpad9", 84}, {"F1", 85}, {"F15", 99}, {"Pause", 100},
        {"a", -1}, {"numpad3", -1}, {"Space ", -1}, {"", -1}, {"F16", -1},
    };
    for (const Case& c : cases) {
        Binding binding = parseKeyWord(c.word);
        EXPECT_EQ(binding.keyCode, c.keyCode) << c.word;
        // Any word that is not a joystick word is a keyboard binding: input kind 0 with event type
        // 5.
        EXPECT_EQ(binding.inputKind, 0) << c.word;
        EXPECT_EQ(binding.eventType, 5) << c.word;
    }
    // Pause, code 100, is the last of the 101 names.
    EXPECT_EQ(keyNames.size(), 101u);
}

TEST(Bindings, JoystickWords)
{
    struct Case { const char* word; int button; const char* printed; };
    // JOY1234 gives 123, so digits after the third are dropped; JOY with no digits, or with a
    // letter, gives button 0.
    const Case cases[] = {{"JOY12", 12, "12\n"}, {"JOY", 0, "0\n"}, {"JOY1234", 123, "123\n"}, {"JOYx", 0, "0\n"}};
    for (const Case& c : cases) {
        CapturedStream out(std::cout);
        Binding binding = parseKeyWord(c.word);
        EXPECT_EQ(out.text(), c.printed) << c.word;
        // A joystick binding has kind 2 and event type 13, and its key code is F1's, 85.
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
    // With no bindings.txt, loading reports Missing and neither clears nor fills the map: the one
    // entry set just before survives.
    EXPECT_EQ(loadBindings(), BindingsFile::Missing);
    EXPECT_EQ(keyBindings().size(), 1u);
    EXPECT_EQ(keyBindings().at("CUBES").keyCode, 57);
    // Routes without a binding have no key, and asking adds none.
    EXPECT_EQ(boundKeys(), (std::vector<int>{57, -1, -1, -1}));
    EXPECT_EQ(keyBindings().size(), 1u);
}

TEST(Bindings, FileCases)
{
    // What the file binds, and the log lines that explain what it did not make clear.
    struct Case {
        const char* name; std::string text; std::vector<int> keys; const char* printed;
        std::vector<std::string> notes;
    };
    // The four labels in route order, as notes spell them when one pair names every route.
    const std::string all = "CUBES, CITRUS, DODEC and PYRAM";
    // Words pair as label then key, and routes are taken by position, not by label. Fewer than
    // four pairs repeat, so "CUBES E" binds E to all four routes and gives one shared-key note
    // naming them all. An unknown key word gives its route the default key; unknown-name notes
    // come before shared-key notes, and words past the fourth pair are reported unread.
    const Case cases[] = {
        {"empty", "", {4, 15, 11, 3}, "", {}},
        {"people's file", "CUBES E\nCITRUS P\nDODEC L\nPYRAM D\n", {4, 15, 11, 3}, "", {}},
        {"misspelt", "CUBES Space CITRUS Num1 DODEC numpad3 PYRAM F15", {57, 27, 11, 99}, "",
         {"bindings.txt: \"numpad3\" is not a key name; DODEC gets its default key L"}},
        {"one pair repeats", "CUBES E", {4, 4, 4, 4}, "", {"bindings.txt: " + all + " share the key E"}},
        {"an unknown last word repeats", "CUBES Foo", {4, 15, 11, 3}, "",
         {"bindings.txt: \"Foo\" is not a key name; " + all + " get their default keys"}},
        {"label only", "CUBES", {4, 15, 11, 3}, "", {}},
        {"swapped labels", "CITRUS E\tCUBES P\n\nPYRAM L DODEC D", {4, 15, 11, 3}, "", {}},
        {"other keys", "a Left b Right c Up d Down", {71, 72, 73, 74}, "", {}},
        {"joystick first", "X JOY12", {85, 85, 85, 85}, "12\n12\n12\n12\n",
         {"bindings.txt: " + all + " share the key F1"}},
        {"two shared keys", "a Q b W c Q d W", {16, 22, 16, 22}, "",
         {"bindings.txt: CUBES and DODEC share the key Q", "bindings.txt: CITRUS and PYRAM share the key W"}},
        {"a default meets a chosen key", "a P b x c L d D", {15, 15, 11, 3}, "",
         {"bindings.txt: \"x\" is not a key name; CITRUS gets its default key P",
          "bindings.txt: CUBES and CITRUS share the key P"}},
        // A two-word key name shifts every later pair by one word.
        {"one word too many", "CUBES Left Shift CITRUS P DODEC L PYRAM D", {71, 15, 11, 3}, "",
         {"bindings.txt: \"CITRUS\" is not a key name; CITRUS gets its default key P",
          "bindings.txt: \"DODEC\" is not a key name; DODEC gets its default key L",
          "bindings.txt: \"PYRAM\" is not a key name; PYRAM gets its default key D",
          "bindings.txt: \"D\" and the words after it are not read (only four pairs are)"}},
        {"junk is shown tame", std::string("\x01 \x7f\x02X a ") + std::string(40, 'Z') + " b E c L",
         {4, 15, 4, 11}, "",
         {"bindings.txt: \"??X\" is not a key name; CUBES gets its default key E",
          "bindings.txt: \"" + std::string(32, 'Z') + "...\" is not a key name; CITRUS gets its default key P",
          "bindings.txt: CUBES and DODEC share the key E"}},
    };
    for (const Case& c : cases) {
        ScratchDir dir;
        dir.write("bindings.txt", c.text);
        keyBindings().clear();
        CapturedStream out(std::cout);
        std::vector<std::string> notes;
        // Every case has a file, so loading reports Read even when the text is empty or every word
        // is wrong.
        EXPECT_EQ(loadBindings(&notes), BindingsFile::Read) << c.name;
        EXPECT_EQ(boundKeys(), c.keys) << c.name;
        EXPECT_EQ(out.text(), c.printed) << c.name;
        // Notes show control characters as '?' and cut a word past 32 characters to 32 followed by
        // "...".
        EXPECT_EQ(notes, c.notes) << c.name;
    }
}

TEST(Bindings, JoystickBindingKeepsItsButton)
{
    ScratchDir dir;
    // CUBES gets a joystick word and DODEC the unknown word Bogus; the others bind normally.
    dir.write("bindings.txt", "CUBES JOY7 CITRUS P DODEC Bogus PYRAM D");
    CapturedStream out(std::cout);
    ASSERT_EQ(loadBindings(), BindingsFile::Read);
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
    struct Case { const char* name; void (*make)(ScratchDir&); std::string log; std::vector<int> keys; };
    // Only a missing name or something other than a regular file falls back to defaults, each with
    // its own line; a readable file, even empty or reached through a link, logs the same line with
    // its notes after it.
    const Case cases[] = {
        {"no file", [](ScratchDir&) {}, "bindings.txt not found, using default keys\n", {4, 15, 11, 3}},
        {"empty file", [](ScratchDir& dir) { dir.write("bindings.txt", ""); },
         "using bindings.txt keys\n", {4, 15, 11, 3}},
        {"own keys", [](ScratchDir& dir) { dir.write("bindings.txt", "CUBES Q CITRUS W DODEC O PYRAM P"); },
         "using bindings.txt keys\n", {16, 22, 14, 15}},
        {"a link to a file", [](ScratchDir& dir) {
             dir.write("keys/mine.txt", "CUBES Q CITRUS W DODEC O PYRAM P");
             // The link is relative, and loading follows it to the file it names.
             symlink("keys/mine.txt", "bindings.txt");
         }, "using bindings.txt keys\n", {16, 22, 14, 15}},
        {"notes follow", [](ScratchDir& dir) { dir.write("bindings.txt", "CUBES Q CITRUS Q DODEC xx PYRAM P"); },
         "using bindings.txt keys\n"
         "bindings.txt: \"xx\" is not a key name; DODEC gets its default key L\n"
         "bindings.txt: CUBES and CITRUS share the key Q\n", {16, 16, 11, 15}},
        {"a folder", [](ScratchDir& dir) { dir.write("bindings.txt/CUBES", "E"); },
         "bindings.txt is not a regular file, using default keys\n", {4, 15, 11, 3}},
    };
    for (const Case& c : cases) {
        ScratchDir dir;
        c.make(dir);
        keyBindings().clear();
        std::ostringstream log;
        readKeyBindings(log);
        EXPECT_EQ(log.str(), c.log) << c.name;
        EXPECT_EQ(boundKeys(), c.keys) << c.name;
    }
}

TEST(Bindings, APipeIsNeverWaitedFor)
{
    ScratchDir dir;
    // A named pipe stands in for the file; the expected log shows it refused as not a regular file
    // without being read.
    ASSERT_EQ(mkfifo("bindings.txt", 0600), 0);
    keyBindings().clear();
    std::ostringstream log;
    // Run on another thread so a read that blocks shows up as a timeout rather than hanging the
    // run.
    auto reading = std::async(std::launch::async, [&log] { readKeyBindings(log); });
    if (reading.wait_for(std::chrono::seconds(10)) == std::future_status::timeout) {
        // Free the blocked reader: a writer that comes and goes gives it an end of file.
        const int writer = open("bindings.txt", O_WRONLY | O_NONBLOCK);
        if (writer >= 0) close(writer);
        // Waited for before failing, because the task writes to log by reference and log must
        // outlive it.
        reading.wait();
        FAIL() << "reading bindings.txt waited for someone to write into the pipe";
    }
    EXPECT_EQ(log.str(), "bindings.txt is not a regular file, using default keys\n");
    EXPECT_EQ(boundKeys(), (std::vector<int>{4, 15, 11, 3}));
}
