#pragma once
// Replacing a small file so that its old contents survive any failure whole.
#include <cstddef>
#include <string>

// The file a path names once its symbolic links are followed (the path itself
// when it is no link). A link to nothing gives the path it points at, so that
// writing creates the file there. Empty, with the reason in `failure`, when the
// links go round in a loop or cannot be read.
std::string linkTarget(const std::string& path, std::string& failure);

// Writes `bytes` to a temporary file of its own beside the file `path` names
// (through any links), flushes it to disk and renames it over that file, which
// keeps its permission bits: the file is always whole, old or new. A file without its owner's write bit, or one this process
// may not write, is left alone. On failure returns false with the reason in
// `failure` and nothing on disk changed.
bool replaceFile(const std::string& path, const unsigned char* bytes, std::size_t size, std::string& failure);
