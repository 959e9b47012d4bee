#include "support/test_support.h"

#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <cstdlib>

namespace fs = std::filesystem;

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
