#pragma once

#include <vector>

#include "media/PictureSize.h"

// What a picture file's first bytes say about it, read before anything is decoded: the
// decoder is chosen by the content, not by the file's name, and a picture too large to
// decode is refused from its header.

// The formats the game decodes. Its pictures are PNG and JPEG only; any other content is
// Unknown and refused, whatever the file is called.
enum class PictureType { Unknown, Png, Jpeg };

// The format that the file's first bytes name.
PictureType pictureTypeByContent(const std::vector<unsigned char>& file);

// The picture's size in pixels as the header of a file of `type` gives it; false for
// Unknown or a header cut short.
bool pictureHeaderSize(PictureType type, const std::vector<unsigned char>& file, PictureSize& size);
