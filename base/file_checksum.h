#pragma once
// The checksum of the data manifest: FNV-1a, 64 bits. Small and fast enough
// to run over the whole data folder; it catches damage, not tampering.
#include <cstddef>
#include <cstdint>
#include <string>

constexpr std::uint64_t fnvOffsetBasis = 0xcbf29ce484222325ull;

// Continues a checksum over more bytes (start with fnvOffsetBasis).
std::uint64_t fnv1a64(const void* data, std::size_t size, std::uint64_t sum = fnvOffsetBasis);
// The checksum of a whole file; false when it cannot be read.
bool fileChecksum(const std::string& path, std::uint64_t& sum);
