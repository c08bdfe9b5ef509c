#include "media/Texture.h"

// DevIL decodes the files; the texture is uploaded here, as RGBA bytes.
#include <IL/il.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "media/PictureHeader.h"
#include "media/Report.h"

namespace {

bool imageLoaderReady = false;

// At most this many pending errors are read off DevIL's or GL's list before a load, so a
// library that keeps answering with an error can't hold the game.
constexpr int kErrorsDrained = 32;

using Bytes = std::vector<unsigned char>;

// Reads the whole file; false when it can't be opened or read. `fileSize` receives its
// size, and a file larger than Texture::kLargestFile is left unread (false).
bool readFile(const char* path, Bytes& bytes, long& fileSize) {
    fileSize = -1;
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    if (!in) return false;
    const std::streamoff size = in.tellg();
    if (size < 0) return false;
    fileSize = static_cast<long>(size);
    if (fileSize > Texture::kLargestFile) return false;
    bytes.resize(static_cast<size_t>(size));
    in.seekg(0);
    return size == 0 || static_cast<bool>(in.read(reinterpret_cast<char*>(bytes.data()), size));
}

bool tooManyPixels(PictureSize size) {
    return size.width > 0 && size.height > 0 && size.width > Texture::kMostPixels / size.height;
}

std::string sizeText(PictureSize size) {
    return std::to_string(size.width) + "x" + std::to_string(size.height);
}

void reportTooLarge(const char* path, PictureSize size) {
    const std::string why = ": " + sizeText(size) + " pixels is too large a picture (the most is " +
                            std::to_string(Texture::kMostPixels) + " pixels, " +
                            sizeText({Texture::kMostSide, Texture::kMostSide}) + ")";
    report("Couldn't load texture ", path, why.c_str());
}

// Resamples decoded pixels (`channels` bytes each: 3 for RGB, 4 for RGBA; rows bottom
// first when `bottomFirst`) into RGBA bytes of size `to`, top row first. Each target
// pixel averages the source pixels it covers, weighted by alpha, so transparent texels
// lend no colour to the edges beside them; at the same size it is a plain copy. Reading
// the decoder's own buffer, rather than a converted copy of it, keeps a huge picture's
// memory to the one decoded image.
Bytes resample(const unsigned char* source, int channels, bool bottomFirst, PictureSize from,
               PictureSize to) {
    Bytes target(static_cast<size_t>(to.width * to.height * 4));
    for (long ty = 0; ty < to.height; ++ty) {
        const long y0 = ty * from.height / to.height;
        const long y1 = std::max(y0 + 1, (ty + 1) * from.height / to.height);
        for (long tx = 0; tx < to.width; ++tx) {
            const long x0 = tx * from.width / to.width;
            const long x1 = std::max(x0 + 1, (tx + 1) * from.width / to.width);
            std::uint64_t r = 0, g = 0, b = 0, a = 0;
            for (long y = y0; y < y1; ++y) {
                const long row = bottomFirst ? from.height - 1 - y : y;
                const unsigned char* p =
                    source + static_cast<size_t>((row * from.width + x0) * channels);
                for (long x = x0; x < x1; ++x, p += channels) {
                    const unsigned alpha = channels == 4 ? p[3] : 255;
                    r += std::uint64_t{p[0]} * alpha;
                    g += std::uint64_t{p[1]} * alpha;
                    b += std::uint64_t{p[2]} * alpha;
                    a += alpha;
                }
            }
            const std::uint64_t count = static_cast<std::uint64_t>((y1 - y0) * (x1 - x0));
            unsigned char* q = &target[static_cast<size_t>((ty * to.width + tx) * 4)];
            if (a > 0) {
                q[0] = static_cast<unsigned char>((r + a / 2) / a);
                q[1] = static_cast<unsigned char>((g + a / 2) / a);
                q[2] = static_cast<unsigned char>((b + a / 2) / a);
            }
            q[3] = static_cast<unsigned char>((a + count / 2) / count);
        }
    }
    return target;
}

// True when this GL takes textures whose sides are not powers of two (GL 2.0 and later,
// or the extension before it).
bool glTakesAnySize() {
    const char* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
    if (version && version[0] >= '2' && version[0] <= '9') return true;
    const char* extensions = reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS));
    return extensions && std::strstr(extensions, "GL_ARB_texture_non_power_of_two");
}

// Decodes `data` into the bound DevIL image and gives it as RGBA bytes, top row first,
// in `pixels` at the size `fit` makes of the decoded `size`. True once decoded, also when
// the decoded size turns out to be too large (then `pixels` stays empty).
bool decode(ILenum type, const Bytes& data, const std::function<PictureSize(PictureSize)>& fit,
            Bytes& pixels, PictureSize& size) {
    if (!ilLoadL(type, data.data(), static_cast<ILuint>(data.size()))) return false;
    size = {ilGetInteger(IL_IMAGE_WIDTH), ilGetInteger(IL_IMAGE_HEIGHT)};
    if (size.width <= 0 || size.height <= 0 || tooManyPixels(size)) return true;
    // RGB and RGBA bytes are read as they are; anything else is converted first.
    const ILint format = ilGetInteger(IL_IMAGE_FORMAT);
    const bool readable =
        ilGetInteger(IL_IMAGE_TYPE) == IL_UNSIGNED_BYTE && (format == IL_RGB || format == IL_RGBA);
    if (!readable && !ilConvertImage(IL_RGBA, IL_UNSIGNED_BYTE)) return false;
    const ILubyte* decoded = ilGetData();
    if (!decoded) return false;
    const int channels = ilGetInteger(IL_IMAGE_FORMAT) == IL_RGB ? 3 : 4;
    // DevIL keeps each format's own row order and says which it is.
    const bool bottomFirst = ilGetInteger(IL_IMAGE_ORIGIN) == IL_ORIGIN_LOWER_LEFT;
    pixels = resample(decoded, channels, bottomFirst, size, fit(size));
    return true;
}

}  // namespace

GLuint Texture::load(const char* path) {
    if (!imageLoaderReady) {
        ilInit();
        imageLoaderReady = true;
    }
    Bytes data;
    long fileSize = 0;
    if (!readFile(path, data, fileSize)) {
        if (fileSize > kLargestFile) {
            const std::string why = ": the file is " + std::to_string(fileSize >> 20) +
                                    " MiB, too large a picture (the most is " +
                                    std::to_string(kLargestFile >> 20) + " MiB)";
            report("Couldn't load texture ", path, why.c_str());
        } else {
            report("Couldn't load texture ", path);
        }
        return id;
    }
    // The content decides the decoder; the extension only where the content names none,
    // and then nothing is read from a header the content doesn't have.
    ILenum type = pictureTypeByContent(data);
    PictureSize size;
    if (type != IL_TYPE_UNKNOWN && pictureHeaderSize(type, data, size) && tooManyPixels(size)) {
        reportTooLarge(path, size);
        return id;
    }
    if (type == IL_TYPE_UNKNOWN) type = ilTypeFromExt(path);

    // The largest side this GL takes, and whether it takes sides that are not powers of
    // two, decide the size the picture is decoded into.
    GLint glLargest = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &glLargest);
    const long largest = glLargest > 0 ? std::min<long>(kLargestSide, glLargest) : kLargestSide;
    const bool anySize = glTakesAnySize();
    PictureSize upload;
    const auto fit = [&](PictureSize decoded) {
        upload = fitPicture(decoded, largest, false);
        if (upload.width != decoded.width || upload.height != decoded.height) {
            const std::string line = "Texture " + std::string(path) + " is " + sizeText(decoded) +
                                     " pixels, more than " + std::to_string(largest) +
                                     " a side: scaled down to " + sizeText(upload);
            report(line.c_str());
        }
        if (!anySize) upload = fitPicture(upload, largest, true);
        return upload;
    };

    Bytes pixels;
    ILuint image = 0;
    ilGenImages(1, &image);
    ilBindImage(image);
    const bool decoded =
        type != IL_TYPE_UNKNOWN && !data.empty() && decode(type, data, fit, pixels, size);
    ilDeleteImages(1, &image);
    // Whatever went wrong is said here, once; DevIL's own error list is emptied.
    for (int i = 0; i < kErrorsDrained && ilGetError() != IL_NO_ERROR; ++i) {
    }
    Bytes().swap(data);
    if (decoded && tooManyPixels(size)) {
        reportTooLarge(path, size);
        return id;
    }
    if (!decoded || pixels.empty()) {
        report("Couldn't load texture ", path);
        return id;
    }

    // Leaves GL's bound texture as it was: the sprites' state cache knows which one it is.
    GLint bound = 0;
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &bound);
    // Errors from before are not this upload's.
    for (int i = 0; i < kErrorsDrained && glGetError() != GL_NO_ERROR; ++i) {
    }
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glGenTextures(1, &id);
    glBindTexture(GL_TEXTURE_2D, id);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, static_cast<GLsizei>(upload.width),
                 static_cast<GLsizei>(upload.height), 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    const bool uploaded = glGetError() == GL_NO_ERROR;
    glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(bound));
    if (!uploaded) {
        glDeleteTextures(1, &id);
        id = static_cast<GLuint>(-1);
        report("Couldn't load texture ", path);
        return id;
    }
    this->path = path;
    report("Loaded texture ", path);
    return id;
}

void Texture::release() {}
