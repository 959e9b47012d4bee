/*
 * Computes FNV-1a 64 over a file read in 64 KiB blocks, each block continuing the previous sum, so
 * the result equals one pass over all its bytes.
 */
#include "base/file_checksum.h"

#include <fstream>
#include <vector>

std::uint64_t fnv1a64(const void* data, std::size_t size, std::uint64_t sum)
{
    const unsigned char* bytes = static_cast<const unsigned char*>(data);
    for (std::size_t i = 0; i < size; ++i) {
        sum ^= bytes[i];
        sum *= 0x100000001b3ull;
    }
    return sum;
}

bool fileChecksum(const std::string& path, std::uint64_t& sum)
{
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::vector<char> block(1 << 16);
    sum = fnvOffsetBasis;
    while (in) {
        in.read(block.data(), static_cast<std::streamsize>(block.size()));
        sum = fnv1a64(block.data(), static_cast<std::size_t>(in.gcount()), sum);
    }
    // The loop stops at end of file or on a read error; only end of file counts as success.
    return in.eof();
}
