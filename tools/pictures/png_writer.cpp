/*
 * Encodes an RGBA pixel buffer as a PNG file with no image library. encodePng writes the signature
 * and the IHDR chunk, then filters each row with Sub or Up. It packs the filtered bytes into one
 * deflate block with fixed Huffman codes, where the only matches repeat the previous byte. It
 * wraps that block in a zlib stream ending with the Adler-32 of the filtered bytes, and adds IEND;
 * each chunk ends with a CRC-32. writePng saves the result to disk.
 */
#include "tools/pictures/png_writer.h"

#include <cstdlib>
#include <fstream>

namespace {

std::uint32_t crc32(const std::uint8_t* data, size_t size, std::uint32_t crc = 0)
{
    static std::uint32_t table[256];
    // Fills the lookup table once, on the first call; the static initialiser runs a single time.
    static bool ready = [] {
        for (std::uint32_t n = 0; n < 256; ++n) {
            std::uint32_t c = n;
            for (int k = 0; k < 8; ++k)
                c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            table[n] = c;
        }
        return true;
    }();
    (void)ready;
    // Inverting before and after lets a CRC be continued by passing an earlier result back in as
    // crc.
    crc = ~crc;
    for (size_t i = 0; i < size; ++i)
        crc = table[(crc ^ data[i]) & 0xFF] ^ (crc >> 8);
    return ~crc;
}

// Both sums work modulo 65521 and start at a = 1, so empty data gives 1.
std::uint32_t adler32(const std::vector<std::uint8_t>& data)
{
    std::uint32_t a = 1, b = 0;
    size_t i = 0;
    while (i < data.size()) {
        size_t end = std::min(data.size(), i + 5552);   // keeps the sums below overflow
        for (; i < end; ++i) {
            a += data[i];
            b += a;
        }
        a %= 65521;
        b %= 65521;
    }
    return (b << 16) | a;
}

// Packs deflate's bit stream into bytes, filling each byte from its lowest bit; after each call
// fewer than 8 bits wait in buffer.
class BitWriter {
public:
    std::vector<std::uint8_t> bytes;
    void bits(std::uint32_t value, int count)   // least significant bit first
    {
        buffer |= std::uint64_t(value) << filled;
        filled += count;
        while (filled >= 8) {
            bytes.push_back(std::uint8_t(buffer));
            buffer >>= 8;
            filled -= 8;
        }
    }
    // Example: value 0b110 with count 3 is reversed to 0b011, so its first bit goes out first.
    void code(std::uint32_t value, int count)   // Huffman codes go most significant bit first
    {
        std::uint32_t reversed = 0;
        for (int i = 0; i < count; ++i)
            reversed |= ((value >> i) & 1u) << (count - 1 - i);
        bits(reversed, count);
    }
    void flush()
    {
        // Pads the last byte with zero bits so the stream ends on a byte boundary.
        if (filled > 0)
            bits(0, 8 - filled);
    }

private:
    std::uint64_t buffer = 0;
    int filled = 0;
};

// Fixed code lengths: symbols 0–143 take 8 bits, 144–255 take 9, 256–279 take 7 and 280–287 take
// 8. Example: symbol 200 is 0x190 + 56 = 0x1C8, sent as 9 bits.
void literal(BitWriter& out, int symbol)
{
    if (symbol < 144)
        out.code(0x30u + symbol, 8);
    else if (symbol < 256)
        out.code(0x190u + (symbol - 144), 9);
    else if (symbol < 280)
        out.code(unsigned(symbol - 256), 7);
    else
        out.code(0xC0u + (symbol - 280), 8);
}

// A copy of the previous byte, `length` (3..258) times.
void repeat(BitWriter& out, int length)
{
    static const int base[29] = {3,  4,  5,  6,  7,  8,  9,  10, 11,  13,  15,  17,  19,  23, 27,
                                 31, 35, 43, 51, 59, 67, 83, 99, 115, 131, 163, 195, 227, 258};
    static const int extra[29] = {0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2, 2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 0};
    // Walks down to the largest base not above length. Example: length 12 stops at base 11 (code
    // 8), sends symbol 265 and one extra bit of value 1.
    int code = 28;
    while (base[code] > length)
        --code;
    literal(out, 257 + code);
    if (extra[code])
        out.bits(unsigned(length - base[code]), extra[code]);
    // Distance codes are 5 bits in the fixed scheme, and code 0 means distance 1, so every match
    // copies the byte just before it.
    out.code(0, 5);   // distance 1
}

std::vector<std::uint8_t> deflateRuns(const std::vector<std::uint8_t>& data)
{
    BitWriter out;
    // Bits go lowest first, so these three bits form the block header: final block, then type 1.
    out.bits(1, 1);   // the last block
    out.bits(1, 2);   // fixed codes
    size_t i = 0;
    while (i < data.size()) {
        // The first byte has nothing before it, so it is always a literal.
        if (i > 0) {
            size_t run = 0;
            // Example: bytes A A A A A send A as a literal, then one match of length 4; runs of 1
            // or 2 stay literals.
            while (run < 258 && i + run < data.size() && data[i + run] == data[i - 1])
                ++run;
            if (run >= 3) {
                repeat(out, int(run));
                i += run;
                continue;
            }
        }
        literal(out, data[i]);
        ++i;
    }
    // Symbol 256 ends the block.
    literal(out, 256);
    out.flush();
    return out.bytes;
}

// Each row gets the filter (Sub or Up) that leaves the smaller differences.
std::vector<std::uint8_t> filtered(const std::vector<std::uint8_t>& rgba, int width, int height)
{
    const size_t stride = size_t(width) * 4;
    std::vector<std::uint8_t> out;
    out.reserve((stride + 1) * size_t(height));
    std::vector<std::uint8_t> sub(stride), up(stride);
    for (int y = 0; y < height; ++y) {
        const std::uint8_t* row = rgba.data() + stride * size_t(y);
        const std::uint8_t* above = y > 0 ? row - stride : nullptr;
        long subCost = 0, upCost = 0;
        for (size_t x = 0; x < stride; ++x) {
            // Byte differences wrap modulo 256; Sub takes the same channel of the pixel to the
            // left, or 0 for the first pixel.
            sub[x] = std::uint8_t(row[x] - (x >= 4 ? row[x - 4] : 0));
            up[x] = std::uint8_t(row[x] - (above ? above[x] : 0));
            // Reading each difference as a signed byte makes 255 cost 1 (as -1), so small changes
            // either way count as cheap.
            subCost += std::abs(int(std::int8_t(sub[x])));
            upCost += std::abs(int(std::int8_t(up[x])));
        }
        // On a tie Sub wins; on the first row Up subtracts nothing.
        bool useUp = upCost < subCost;
        // 1 and 2 are the PNG filter-type bytes for Sub and Up, one at the head of every row.
        out.push_back(useUp ? 2 : 1);
        const std::vector<std::uint8_t>& chosen = useUp ? up : sub;
        out.insert(out.end(), chosen.begin(), chosen.end());
    }
    return out;
}

void put32(std::vector<std::uint8_t>& out, std::uint32_t v)
{
    for (int shift = 24; shift >= 0; shift -= 8)
        out.push_back(std::uint8_t(v >> shift));
}

// The length does not include the type, and the CRC covers the type and data but not the length.
void chunk(std::vector<std::uint8_t>& out, const char* type, const std::vector<std::uint8_t>& data)
{
    put32(out, std::uint32_t(data.size()));
    size_t start = out.size();
    out.insert(out.end(), type, type + 4);
    out.insert(out.end(), data.begin(), data.end());
    put32(out, crc32(out.data() + start, out.size() - start));
}

} // namespace

std::vector<std::uint8_t> encodePng(const std::vector<std::uint8_t>& rgba, int width, int height)
{
    std::vector<std::uint8_t> png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    std::vector<std::uint8_t> header;
    put32(header, std::uint32_t(width));
    put32(header, std::uint32_t(height));
    // Bit depth 8, colour type 6 (RGBA), then compression, filter and interlace methods all 0.
    header.insert(header.end(), {8, 6, 0, 0, 0});   // 8-bit RGBA, no interlace
    chunk(png, "IHDR", header);

    std::vector<std::uint8_t> raw = filtered(rgba, width, height);
    // zlib header for a deflate stream with no preset dictionary; the Adler-32 after the block
    // covers the filtered bytes before compression.
    std::vector<std::uint8_t> stream = {0x78, 0x01};
    std::vector<std::uint8_t> packed = deflateRuns(raw);
    stream.insert(stream.end(), packed.begin(), packed.end());
    put32(stream, adler32(raw));
    chunk(png, "IDAT", stream);
    chunk(png, "IEND", {});
    return png;
}

bool writePng(const std::string& path, const std::vector<std::uint8_t>& rgba, int width, int height)
{
    std::vector<std::uint8_t> png = encodePng(rgba, width, height);
    std::ofstream file(path, std::ios::binary);
    file.write(reinterpret_cast<const char*>(png.data()), std::streamsize(png.size()));
    // A file that could not be opened, or a write that failed, leaves the stream failed, so false
    // is returned.
    return bool(file);
}
