#pragma once

#include <vector>

#include "media/PictureSize.h"

// What a picture file's first bytes say about it, read before anything is decoded: the
// decoder is chosen by the content, not by the file's name, and a picture too large to
// decode is refused from its header.

// The DevIL type (an ILenum) that the file's first bytes name; IL_TYPE_UNKNOWN when they
// name none that DevIL reads (TGA, for one, has no such mark).
unsigned pictureTypeByContent(const std::vector<unsigned char>& file);

// The picture's size as the header of a file of `type` gives it; false for a format whose
// size isn't read here or a header cut short.
bool pictureHeaderSize(unsigned type, const std::vector<unsigned char>& file, PictureSize& size);
