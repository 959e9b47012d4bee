// A log.txt that cannot be written is said once, with the system's reason.
#include "app/log_check.h"
#include "support/test_support.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <iostream>

// Each case writes three lines and checks the stream after each one. A message printed more than
// once would show up as repeated text in the captured cerr.
TEST(LogCheck, ALogThatCannotBeWrittenIsSaidOnceWithTheReason)
{
    struct Case {
        const char* name;
        const char* path;
        const char* said;
    };
    const Case cases[] = {
        {"a full disk", "/dev/full", "log.txt cannot be written: No space left on device; the game goes on without it\n"},
        {"a folder in its place", "log.txt", "log.txt cannot be written: Is a directory; the game goes on without it\n"},
        {"a good file", "good.txt", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScratchDir dir;
        // The folder named log.txt exists in every case, but only the second case opens it.
        // Opening a folder for writing fails with "Is a directory".
        std::filesystem::create_directory("log.txt");
        CapturedStream errors(std::cerr);
        LogCheck check;
        // errno is cleared so that an error left over from the setup cannot be reported as the
        // reason.
        errno = 0;
        std::ofstream log(c.path, std::ios::app);
        for (int line = 0; line < 3; ++line) {
            log << "a line" << std::endl;
            check.look(log);
        }
        EXPECT_EQ(errors.text(), c.said);
    }
}
