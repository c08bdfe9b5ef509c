#pragma once

#include <string>
#include <vector>

#include "support/Rgb.h"

// Data files as a player may find them after a bad copy, a full disk or a careless
// rename: made at test time from the real files, without external tools.
using Bytes = std::vector<unsigned char>;

// The whole file; empty when it can't be read.
Bytes readBytes(const std::string& path);
// Writes the file whole, making the folders on the way. Prints one line and answers
// false on failure.
bool writeBytes(const std::string& path, const Bytes& bytes);

// What can be wrong with one file.
enum class Damage {
    Missing,  // not there at all
    Empty,  // there, but no bytes
    Truncated,  // its first half only
    Garbage,  // as many bytes, none of them right (the same every run)
    OtherType,  // another kind of file under its name: see otherTypeOf
    Oversized,  // far too large: see oversizedOf
};
const std::vector<Damage>& everyDamage();
const char* damageName(Damage damage);

// Writes the file at `original` to `target`, damaged (for Missing, removes `target`).
// What OtherType and Oversized write depends on the original's extension:
//   .png  the same picture as JPEG bytes; an 8000 by 8000 PNG
//   .jpg  the same picture as PNG bytes; an 8000 by 8000 JPEG
//   .ttf  a PNG picture; the same font with its letters drawn 60 times too large
//   .mp3  a one-second WAV tone; a WAV whose header claims 2 GiB of sound but that
//         holds one second
// Prints one line and answers false when it can't.
bool writeDamaged(const std::string& original, const std::string& target, Damage damage);

// A `width` by `height` PNG of one flat colour, deflated by hand: a few bytes per row, so
// a huge picture is a small file.
Bytes flatPng(int width, int height, Rgb colour);
// A `width` by `height` baseline JPEG of flat mid grey, a few bits per 8 by 8 block.
Bytes greyJpeg(int width, int height);
// A mono 16-bit 44100 Hz WAV of a 440 Hz tone, `seconds` long, whose header claims
// `claimedBytes` of samples (0: the true count).
Bytes toneWav(double seconds, unsigned claimedBytes = 0);
// The TrueType font with its units per em set to 16, the smallest FreeType takes: every
// letter then draws about 60 times its size (the game's comic.ttf has 1000 units per em).
Bytes giantLettersFont(const Bytes& font);
// `picture` (a PNG or JPEG file) decoded and encoded again in the other format; empty
// on failure.
Bytes otherPictureFormat(const std::string& picture);
