#include "support/test_support.h"

#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <cstdlib>
#include <csignal>
#include <fcntl.h>
#include <sys/prctl.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// Starts a private Xvfb and points DISPLAY at it. The child is told to die with
// this process, so nothing outlives the test run.
bool startPrivateDisplay()
{
    int fds[2];
    if (pipe(fds) != 0)
        return false;
    const pid_t parent = getpid();
    const pid_t pid = fork();
    if (pid == 0) {
        close(fds[0]);
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        if (getppid() != parent)
            _exit(1);
        const int quiet = open("/dev/null", O_WRONLY);
        if (quiet >= 0) {
            dup2(quiet, STDOUT_FILENO);
            dup2(quiet, STDERR_FILENO);
        }
        const std::string fd = std::to_string(fds[1]);
        // -noreset: SFML closes its connection whenever its last texture goes, and a
        // resetting server would refuse the next level's textures for a moment.
        execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "640x480x24", "-nolisten", "tcp",
               "-noreset", static_cast<char*>(nullptr));
        _exit(127);
    }
    close(fds[1]);
    if (pid < 0) {
        close(fds[0]);
        return false;
    }
    // Xvfb writes the display number it chose, then a line end.
    std::string number;
    char c = 0;
    while (read(fds[0], &c, 1) == 1 && c != '\n')
        number += c;
    close(fds[0]);
    if (number.empty())
        return false;
    setenv("DISPLAY", (":" + number).c_str(), 1);
    return true;
}

} // namespace

bool ensureDisplay()
{
    static const bool ready = [] {
        const char* display = std::getenv("DISPLAY");
        return (display && *display) || startPrivateDisplay();
    }();
    return ready;
}

ScratchDir::ScratchDir()
{
    previous = fs::current_path().string();
    std::string pattern = (fs::temp_directory_path() / "zentrel-test-XXXXXX").string();
    char* made = mkdtemp(pattern.data());
    dir = made ? made : pattern;
    fs::current_path(dir);
}

ScratchDir::~ScratchDir()
{
    std::error_code ignored;
    fs::current_path(previous, ignored);
    fs::permissions(dir, fs::perms::owner_all, fs::perm_options::add, ignored);
    fs::remove_all(dir, ignored);
}

void ScratchDir::write(const std::string& relative, const std::string& bytes) const
{
    fs::path target = fs::path(dir) / relative;
    fs::create_directories(target.parent_path());
    std::ofstream out(target, std::ios::binary);
    out << bytes;
}

struct CapturedStream::Impl {
    std::ostringstream buffer;
};

CapturedStream::CapturedStream(std::ostream& s) : stream(s), saved(s.rdbuf()), impl(new Impl)
{
    stream.rdbuf(impl->buffer.rdbuf());
}

CapturedStream::~CapturedStream()
{
    stream.rdbuf(saved);
    delete impl;
}

std::string CapturedStream::text() const { return impl->buffer.str(); }

int countOf(const std::string& text, const std::string& line)
{
    int n = 0;
    for (std::size_t at = text.find(line); at != std::string::npos; at = text.find(line, at + 1)) ++n;
    return n;
}
