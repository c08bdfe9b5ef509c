/*
 * Makes broken copies of the game's data files for tests. writeDamaged reads the original, turns
 * its bytes into the wanted damage and hands them to writeBytes; a replacement file comes from
 * flatPng, greyJpeg, toneWav, giantLettersFont or otherPictureFormat, picked by the original's
 * extension. The first three build a file's bytes from nothing and touch no disk, while
 * otherPictureFormat reads its picture itself.
 */
#include "support/DamagedData.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "support/ImageFile.h"

namespace fs = std::filesystem;

// A file that is missing and one that is there but empty both come back as no bytes; writeDamaged
// treats the two alike, as a failure.
Bytes readBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return Bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

bool writeBytes(const std::string& path, const Bytes& bytes) {
    std::error_code ignored;
    fs::create_directories(fs::path(path).parent_path(), ignored);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
    // Closed before the check, because closing flushes the last buffered bytes: a full disk may
    // show up only at that moment.
    out.close();
    if (!out) std::printf("DamagedData: can't write %s\n", path.c_str());
    return static_cast<bool>(out);
}

// A new kind of damage must be added to this list by hand; the compiler doesn't compare it with
// the enum.
const std::vector<Damage>& everyDamage() {
    static const std::vector<Damage> all = {Damage::Missing, Damage::Empty,     Damage::Truncated,
                                            Damage::Garbage, Damage::OtherType, Damage::Oversized};
    return all;
}

const char* damageName(Damage damage) {
    switch (damage) {
    case Damage::Missing:
        return "missing";
    case Damage::Empty:
        return "empty";
    case Damage::Truncated:
        return "truncated";
    case Damage::Garbage:
        return "garbage";
    case Damage::OtherType:
        return "other type";
    case Damage::Oversized:
        return "oversized";
    }
    return "?";
}

namespace {

// Big-endian, as PNG wants its numbers: 258 (0x102) goes in as 00 00 01 02. The Le versions below
// write the low byte first, for WAV: 02 01 00 00.
void put32(Bytes& out, std::uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8)
        out.push_back(static_cast<unsigned char>(v >> shift));
}
void put16(Bytes& out, unsigned v) {
    out.push_back(static_cast<unsigned char>(v >> 8));
    out.push_back(static_cast<unsigned char>(v));
}
void putLe32(Bytes& out, std::uint32_t v) {
    for (int shift = 0; shift < 32; shift += 8)
        out.push_back(static_cast<unsigned char>(v >> shift));
}
void putLe16(Bytes& out, unsigned v) {
    out.push_back(static_cast<unsigned char>(v));
    out.push_back(static_cast<unsigned char>(v >> 8));
}

// The CRC-32 that PNG uses, a byte at a time through a table filled on the first call. Passing an
// earlier result as `crc` carries on from it, since the complement at the start undoes the one at
// the end.
std::uint32_t crc32(const unsigned char* data, size_t size, std::uint32_t crc = 0) {
    static std::uint32_t table[256];
    static bool ready = false;
    if (!ready) {
        for (std::uint32_t n = 0; n < 256; ++n) {
            std::uint32_t c = n;
            for (int k = 0; k < 8; ++k) c = (c >> 1) ^ (0xEDB88320u & (0u - (c & 1u)));
            table[n] = c;
        }
        ready = true;
    }
    crc = ~crc;
    for (size_t i = 0; i < size; ++i) crc = table[(crc ^ data[i]) & 0xff] ^ (crc >> 8);
    return ~crc;
}

// The length field counts the body alone, but the checksum covers the four type letters too, hence
// `start` is taken after the length is written. The checksum is worked out before put32 appends
// it, so the pointer into `png` is finished with before the vector can move.
void pngChunk(Bytes& png, const char* type, const Bytes& body) {
    put32(png, static_cast<std::uint32_t>(body.size()));
    const size_t start = png.size();
    png.insert(png.end(), type, type + 4);
    png.insert(png.end(), body.begin(), body.end());
    put32(png, crc32(&png[start], png.size() - start));
}

// Deflate's bits, least significant first; Huffman codes go in most significant bit first.
class DeflateBits {
public:
    // Writes 6 in 3 bits as 0, 1, 1, where code() would write 1, 1, 0. A count of 0 writes
    // nothing, which copy() relies on.
    void bits(unsigned value, int count) {
        for (int i = 0; i < count; ++i) bit((value >> i) & 1);
    }
    void code(unsigned value, int length) {
        for (int i = length - 1; i >= 0; --i) bit((value >> i) & 1);
    }
    // A literal byte or a length symbol, in the fixed Huffman code.
    void symbol(unsigned s) {
        // Each range counts up from its own first code. Byte 200 becomes 0x190 + 56 = 0x1c8 in 9
        // bits, and the end-of-block symbol 256 becomes seven 0 bits.
        if (s < 144)
            code(0x30 + s, 8);
        else if (s < 256)
            code(0x190 + s - 144, 9);
        else if (s < 280)
            code(s - 256, 7);
        else
            code(0xc0 + s - 280, 8);
    }
    // A copy of `length` (3 to 258) bytes from `distance` (1 to 4) back.
    void copy(unsigned length, unsigned distance) {
        static const unsigned base[] = {3,  4,  5,  6,   7,   8,   9,   10,  11, 13,
                                        15, 17, 19, 23,  27,  31,  35,  43,  51, 59,
                                        67, 83, 99, 115, 131, 163, 195, 227, 258};
        static const int extra[] = {0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2,
                                    2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 0};
        // Finds the largest base not above `length`; a length under 3 would run off the front of
        // the table. For 257, i is 27 (base 227), so symbol 284 goes out with 257 - 227 = 30 in 5
        // extra bits. 258 has its own symbol, 285, without extra bits.
        int i = 28;
        while (base[i] > length) --i;
        symbol(257 + i);
        bits(length - base[i], extra[i]);
        // Distances 1 to 4 are distance codes 0 to 3, which take no extra bits. From 5 on extra
        // bits would have to follow, hence the limit.
        code(distance - 1, 5);
    }
    Bytes finish() {
        if (used_) bytes_.push_back(current_);
        used_ = 0;
        current_ = 0;
        return bytes_;
    }

private:
    void bit(unsigned b) {
        current_ |= static_cast<unsigned char>(b << used_);
        if (++used_ == 8) {
            bytes_.push_back(current_);
            used_ = 0;
            current_ = 0;
        }
    }
    Bytes bytes_;
    unsigned char current_ = 0;
    int used_ = 0;
};

}  // namespace

// Each row costs four literals (the filter byte and one pixel) and then copies from 3 bytes back.
// At a width of 8000 a row has 24001 bytes: after the literals 23997 are left, which is 93 copies
// of 258 and one of 3. `width` must be at least 1, since rowBytes - 4 is unsigned and would wrap.
Bytes flatPng(int width, int height, Rgb colour) {
    const unsigned char pixel[3] = {static_cast<unsigned char>(colour.r),
                                    static_cast<unsigned char>(colour.g),
                                    static_cast<unsigned char>(colour.b)};
    // One row: filter byte 0, then the colour `width` times. All rows are the same.
    const size_t rowBytes = 1 + 3 * static_cast<size_t>(width);
    DeflateBits deflate;
    deflate.bits(1, 1);  // the last block
    deflate.bits(1, 2);  // fixed Huffman codes
    for (int y = 0; y < height; ++y) {
        deflate.symbol(0);
        for (unsigned char c : pixel) deflate.symbol(c);
        size_t left = rowBytes - 4;
        size_t at = 3;  // bytes of pixel data written in this row
        while (left > 0) {
            if (left < 3) {
                deflate.symbol(pixel[at % 3]);
                ++at;
                --left;
                continue;
            }
            unsigned length = static_cast<unsigned>(std::min<size_t>(258, left));
            // Never leave 1 or 2 bytes behind a copy, so the rest is one copy too.
            if (left - length > 0 && left - length < 3) length -= 3;
            // A copy may be longer than its distance: it then reads bytes it has just written, so
            // distance 3 repeats the pixel for the whole length.
            deflate.copy(length, 3);
            at += length;
            left -= length;
        }
    }
    deflate.symbol(256);
    Bytes z = {0x78, 0x01};
    const Bytes body = deflate.finish();
    z.insert(z.end(), body.begin(), body.end());
    // Adler-32 of the rows, one row's effect applied `height` times.
    std::uint64_t rowSum = 0, rowRunning = 0;
    // rowSum is the sum of the row's bytes, rowRunning the sum of that sum after each byte. One
    // pixel of 200, 40, 40 gives 280 and 0 + 200 + 240 + 280 = 720.
    for (size_t i = 0; i < rowBytes; ++i) {
        rowSum += i == 0 ? 0 : pixel[(i - 1) % 3];
        rowRunning += rowSum;
    }
    std::uint64_t a = 1, b = 0;
    for (int y = 0; y < height; ++y) {
        // b takes in the running a after each byte, so a row adds rowBytes times the a it started
        // with, plus rowRunning; hence b is updated before a. For that one-pixel row b is 4 * 1 +
        // 720 = 724 and a is 281.
        b = (b + rowBytes % 65521 * a + rowRunning) % 65521;
        a = (a + rowSum) % 65521;
    }
    put32(z, static_cast<std::uint32_t>((b << 16) | a));

    Bytes png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    Bytes header;
    put32(header, static_cast<std::uint32_t>(width));
    put32(header, static_cast<std::uint32_t>(height));
    header.insert(header.end(), {8, 2, 0, 0, 0});  // 8-bit RGB, no interlace
    pngChunk(png, "IHDR", header);
    pngChunk(png, "IDAT", z);
    pngChunk(png, "IEND", {});
    return png;
}

Bytes greyJpeg(int width, int height) {
    Bytes jpeg = {0xff, 0xd8};
    // Quantisation table 0: all ones.
    jpeg.insert(jpeg.end(), {0xff, 0xdb, 0x00, 0x43, 0x00});
    jpeg.insert(jpeg.end(), 64, 1);
    // Frame: baseline, 8-bit, one component (grey), no subsampling.
    jpeg.insert(jpeg.end(), {0xff, 0xc0, 0x00, 0x0b, 0x08});
    // Height comes before width here, the other way round from the PNG header. Each gets 16 bits,
    // so 65535 is the largest side.
    put16(jpeg, static_cast<unsigned>(height));
    put16(jpeg, static_cast<unsigned>(width));
    jpeg.insert(jpeg.end(), {0x01, 0x01, 0x11, 0x00});
    // The standard luminance Huffman tables (ITU T.81, annex K.3).
    // Each: how many codes of each length 1 to 16, then the symbols in code order.
    static const unsigned char dcCounts[16] = {0, 1, 5, 1, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0};
    static const unsigned char dcSymbols[12] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};
    // 0x1f is 31: 2 bytes of length, 1 of table number, 16 counts and 12 symbols. The second
    // table's 0xb5 adds up the same way: 2 + 1 + 16 + 162 = 181.
    jpeg.insert(jpeg.end(), {0xff, 0xc4, 0x00, 0x1f, 0x00});
    jpeg.insert(jpeg.end(), dcCounts, dcCounts + 16);
    jpeg.insert(jpeg.end(), dcSymbols, dcSymbols + 12);
    static const unsigned char acCounts[16] = {0, 2, 1, 3, 3, 2, 4, 3, 5, 5, 4, 4, 0, 0, 1, 0x7d};
    static const unsigned char acSymbols[162] = {
        0x01, 0x02, 0x03, 0x00, 0x04, 0x11, 0x05, 0x12, 0x21, 0x31, 0x41, 0x06, 0x13, 0x51, 0x61,
        0x07, 0x22, 0x71, 0x14, 0x32, 0x81, 0x91, 0xa1, 0x08, 0x23, 0x42, 0xb1, 0xc1, 0x15, 0x52,
        0xd1, 0xf0, 0x24, 0x33, 0x62, 0x72, 0x82, 0x09, 0x0a, 0x16, 0x17, 0x18, 0x19, 0x1a, 0x25,
        0x26, 0x27, 0x28, 0x29, 0x2a, 0x34, 0x35, 0x36, 0x37, 0x38, 0x39, 0x3a, 0x43, 0x44, 0x45,
        0x46, 0x47, 0x48, 0x49, 0x4a, 0x53, 0x54, 0x55, 0x56, 0x57, 0x58, 0x59, 0x5a, 0x63, 0x64,
        0x65, 0x66, 0x67, 0x68, 0x69, 0x6a, 0x73, 0x74, 0x75, 0x76, 0x77, 0x78, 0x79, 0x7a, 0x83,
        0x84, 0x85, 0x86, 0x87, 0x88, 0x89, 0x8a, 0x92, 0x93, 0x94, 0x95, 0x96, 0x97, 0x98, 0x99,
        0x9a, 0xa2, 0xa3, 0xa4, 0xa5, 0xa6, 0xa7, 0xa8, 0xa9, 0xaa, 0xb2, 0xb3, 0xb4, 0xb5, 0xb6,
        0xb7, 0xb8, 0xb9, 0xba, 0xc2, 0xc3, 0xc4, 0xc5, 0xc6, 0xc7, 0xc8, 0xc9, 0xca, 0xd2, 0xd3,
        0xd4, 0xd5, 0xd6, 0xd7, 0xd8, 0xd9, 0xda, 0xe1, 0xe2, 0xe3, 0xe4, 0xe5, 0xe6, 0xe7, 0xe8,
        0xe9, 0xea, 0xf1, 0xf2, 0xf3, 0xf4, 0xf5, 0xf6, 0xf7, 0xf8, 0xf9, 0xfa};
    jpeg.insert(jpeg.end(), {0xff, 0xc4, 0x00, 0xb5, 0x10});
    jpeg.insert(jpeg.end(), acCounts, acCounts + 16);
    jpeg.insert(jpeg.end(), acSymbols, acSymbols + 162);
    // Scan: the one component, tables 0 and 0, the whole spectrum.
    jpeg.insert(jpeg.end(), {0xff, 0xda, 0x00, 0x08, 0x01, 0x01, 0x00, 0x00, 0x3f, 0x00});
    // Every block: DC difference 0 (code 00) and end of block (code 1010), so each block is
    // the level shift's 128 everywhere. Most significant bit first, 0xff bytes stuffed.
    const long blocks = static_cast<long>((width + 7) / 8) * ((height + 7) / 8);
    unsigned current = 0;
    int used = 0;
    const auto flush = [&] {
        jpeg.push_back(static_cast<unsigned char>(current));
        if (current == 0xff) jpeg.push_back(0);
        current = 0;
        used = 0;
    };
    // Sides were rounded up to whole blocks. 8000 by 8000 is 1000 by 1000 blocks of six bits,
    // 750,000 bytes of scan.
    for (long i = 0; i < blocks; ++i) {
        for (int bit : {0, 0, 1, 0, 1, 0}) {
            current = (current << 1) | static_cast<unsigned>(bit);
            if (++used == 8) flush();
        }
    }
    if (used > 0) {
        // The last byte is filled up with 1 bits, as JPEG asks: a single block's 001010 becomes
        // 00101011, 0x2b.
        while (used < 8) {
            current = (current << 1) | 1;
            ++used;
        }
        flush();
    }
    jpeg.insert(jpeg.end(), {0xff, 0xd9});
    return jpeg;
}

Bytes toneWav(double seconds, unsigned claimedBytes) {
    constexpr int kRate = 44100;
    const int frames = static_cast<int>(seconds * kRate);
    const unsigned dataBytes = claimedBytes ? claimedBytes : static_cast<unsigned>(2 * frames);
    Bytes wav = {'R', 'I', 'F', 'F'};
    // 36 is what lies between this field and the samples: "WAVE" (4), the format chunk (8 + 16)
    // and the data chunk's own header (8).
    putLe32(wav, 36 + dataBytes);
    for (char c : std::string("WAVEfmt ")) wav.push_back(static_cast<unsigned char>(c));
    putLe32(wav, 16);
    putLe16(wav, 1);  // PCM
    putLe16(wav, 1);  // mono
    putLe32(wav, kRate);
    putLe32(wav, 2 * kRate);
    putLe16(wav, 2);
    putLe16(wav, 16);
    for (char c : std::string("data")) wav.push_back(static_cast<unsigned char>(c));
    putLe32(wav, dataBytes);
    for (int i = 0; i < frames; ++i) {
        const auto s = static_cast<std::int16_t>(16000 * std::sin(2 * M_PI * 440 * i / kRate));
        putLe16(wav, static_cast<std::uint16_t>(s));
    }
    return wav;
}

// Walks the font's table directory (a 12-byte header with the table count at byte 4, then 16 bytes
// per table) to the head table and overwrites its units per em. A font that is too short, or has
// no head table, comes back as it was.
Bytes giantLettersFont(const Bytes& font) {
    Bytes out = font;
    if (out.size() < 12) return out;
    const unsigned tables = (out[4] << 8) | out[5];
    for (unsigned i = 0; i < tables && 12 + 16 * i + 16 <= out.size(); ++i) {
        const unsigned char* entry = &out[12 + 16 * i];
        if (std::memcmp(entry, "head", 4) != 0) continue;
        const size_t offset =
            (static_cast<size_t>(entry[8]) << 24) | (entry[9] << 16) | (entry[10] << 8) | entry[11];
        // unitsPerEm, a 16-bit number 18 bytes into the head table.
        if (offset + 20 <= out.size()) {
            out[offset + 18] = 0;
            out[offset + 19] = 16;
        }
    }
    return out;
}

namespace {
// The size is tested first, because text.size() - n would wrap for a text shorter than the tail.
// Case counts: ".PNG" is not ".png".
bool endsWith(const std::string& text, const char* tail) {
    const size_t n = std::strlen(tail);
    return text.size() >= n && text.compare(text.size() - n, n, tail) == 0;
}
}  // namespace

// The name alone decides the direction: .png becomes JPEG, anything else that decodes becomes PNG.
// A failed decode and a failed encode both leave `recoded` empty.
Bytes otherPictureFormat(const std::string& picture) {
    int width = 0, height = 0;
    Bytes rgb;
    Bytes recoded;
    // A JPEG has no alpha: it gets the colours, as a player's converter would give them.
    if (decodeRgbPicture(readBytes(picture), width, height, rgb)) {
        recoded = endsWith(picture, ".png") ? encodeJpeg(width, height, rgb.data())
                                            : encodePng(width, height, rgb.data());
    }
    if (recoded.empty()) std::printf("DamagedData: can't convert %s\n", picture.c_str());
    return recoded;
}

bool writeDamaged(const std::string& original, const std::string& target, Damage damage) {
    // Handled before the original is read, so it needs no original; a target that isn't there is
    // fine too.
    if (damage == Damage::Missing) {
        std::error_code ignored;
        fs::remove(target, ignored);
        return true;
    }
    const Bytes bytes = readBytes(original);
    if (bytes.empty()) {
        std::printf("DamagedData: can't read %s\n", original.c_str());
        return false;
    }
    Bytes damaged;
    switch (damage) {
    case Damage::Missing:
    case Damage::Empty:
        break;
    case Damage::Truncated:
        // Rounded down: 101 bytes leave 50, and a single byte leaves an empty file.
        damaged.assign(bytes.begin(), bytes.begin() + static_cast<long>(bytes.size() / 2));
        break;
    case Damage::Garbage: {
        // A xorshift generator with a fixed start, so each run gets the same garbage. The start
        // must not be 0, since shifts and xors would keep it at 0.
        std::uint32_t state = 0x2545f491u;
        damaged.resize(bytes.size());
        for (unsigned char& byte : damaged) {
            state ^= state << 13;
            state ^= state >> 17;
            state ^= state << 5;
            byte = static_cast<unsigned char>(state >> 24);
        }
        break;
    }
    case Damage::OtherType:
        if (endsWith(original, ".png") || endsWith(original, ".jpg"))
            damaged = otherPictureFormat(original);
        else if (endsWith(original, ".ttf"))
            damaged = flatPng(64, 64, Rgb{200, 40, 40});
        else
            damaged = toneWav(1.0);
        if (damaged.empty()) return false;
        break;
    case Damage::Oversized:
        if (endsWith(original, ".png"))
            damaged = flatPng(8000, 8000, Rgb{200, 40, 40});
        else if (endsWith(original, ".jpg"))
            damaged = greyJpeg(8000, 8000);
        else if (endsWith(original, ".ttf"))
            damaged = giantLettersFont(bytes);
        else
            damaged = toneWav(1.0, 0x7ffffff0u);
        break;
    }
    return writeBytes(target, damaged);
}
