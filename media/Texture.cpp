#include "media/Texture.h"

// libpng decodes the PNG files and libjpeg the JPEG ones, each into a buffer of its own
// that is resampled here into RGBA bytes and uploaded.
#include <png.h>

#include <algorithm>
#include <csetjmp>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "media/JpegErrors.h"
#include "media/PictureHeader.h"
#include "media/Report.h"
#include "media/Sprite.h"
#include "media/TextureCache.h"

namespace {

// At most this many pending errors are read off GL's list before an upload, so a driver
// that keeps answering with an error can't hold the game.
constexpr int kErrorsDrained = 32;

using Bytes = std::vector<unsigned char>;

// Reads the whole file; false when it can't be opened or read. `fileSize` receives its
// size in bytes (-1 when unknown), and a file larger than Texture::kLargestFile is left
// unread (false). `notAFile` is set to what the path names instead where it names
// something other than a plain file ("a folder", say), which a stream would open and
// measure as if it were one; it stays null otherwise.
bool readFile(const char* path, Bytes& bytes, std::int64_t& fileSize, const char*& notAFile) {
    fileSize = -1;
    notAFile = nullptr;
    std::error_code error;
    const std::filesystem::file_status status = std::filesystem::status(path, error);
    if (std::filesystem::is_directory(status))
        notAFile = "a folder";
    else if (std::filesystem::exists(status) && !std::filesystem::is_regular_file(status))
        notAFile = "a device or a pipe";
    if (notAFile) return false;
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    if (!in) return false;
    const std::streamoff size = in.tellg();
    if (size < 0) return false;
    fileSize = static_cast<std::int64_t>(size);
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

// Resamples decoded pixels (`channels` bytes each: 3 for RGB, 4 for RGBA; top row first)
// into RGBA bytes of size `to`, top row first. Each target pixel averages the source
// pixels it covers, weighted by alpha, so transparent texels lend no colour to the edges
// beside them; at the same size it is a plain copy. Reading the decoder's own buffer,
// rather than a converted copy of it, keeps a huge picture's memory to the one decoded
// image.
Bytes resample(const unsigned char* source, int channels, PictureSize from, PictureSize to) {
    Bytes target(static_cast<size_t>(to.width * to.height * 4));
    for (long ty = 0; ty < to.height; ++ty) {
        const long y0 = ty * from.height / to.height;
        const long y1 = std::max(y0 + 1, (ty + 1) * from.height / to.height);
        for (long tx = 0; tx < to.width; ++tx) {
            const long x0 = tx * from.width / to.width;
            const long x1 = std::max(x0 + 1, (tx + 1) * from.width / to.width);
            std::uint64_t r = 0, g = 0, b = 0, a = 0;
            for (long y = y0; y < y1; ++y) {
                const unsigned char* p =
                    source + static_cast<size_t>((y * from.width + x0) * channels);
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

// The longest side a picture keeps: Texture::kLargestSide, or less where GL takes less.
long largestSideTaken() {
    GLint glLargest = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &glLargest);
    return glLargest > 0 ? std::min<long>(Texture::kLargestSide, glLargest) : Texture::kLargestSide;
}

// True when a decoder should stop at the header: a picture with no pixels, or more than
// may be decoded.
bool notToDecode(PictureSize size) {
    return size.width <= 0 || size.height <= 0 || tooManyPixels(size);
}

// Decodes a PNG file with libpng's simplified reader into `rgba` (4 bytes a pixel, top row
// first), the whole picture at its size. False when libpng can't read it; true, with
// `rgba` empty, when `size` from its header is not to be decoded. libpng keeps its
// warnings and errors in `image.message`: nothing is printed.
bool decodePng(const Bytes& data, Bytes& rgba, PictureSize& size) {
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&image, data.data(), data.size())) return false;
    size = {static_cast<long>(image.width), static_cast<long>(image.height)};
    if (notToDecode(size)) {
        png_image_free(&image);
        return true;
    }
    image.format = PNG_FORMAT_RGBA;
    rgba.resize(static_cast<size_t>(size.width) * static_cast<size_t>(size.height) * 4);
    // png_image_finish_read frees what libpng holds, whether it succeeds or not.
    if (!png_image_finish_read(&image, nullptr, rgba.data(), 0, nullptr)) {
        png_image_free(&image);
        return false;
    }
    return true;
}

// The decoder's state, kept out of the frame that calls setjmp: a longjmp leaves that
// frame's locals indeterminate where they changed since, and this changes throughout.
struct JpegReader {
    jpeg_decompress_struct info;
    JpegErrors errors;
};

// Runs libjpeg over `data` into `rgb`, owned by the caller; false when libjpeg gave up.
// libjpeg leaves this frame by longjmp, past any destructor: it creates no object that has
// one.
bool readJpeg(JpegReader& reader, const Bytes& data, Bytes& rgb, PictureSize& size) {
    if (setjmp(reader.errors.back)) return false;
    jpeg_decompress_struct* info = &reader.info;
    jpeg_create_decompress(info);
    jpeg_mem_src(info, data.data(), static_cast<unsigned long>(data.size()));
    jpeg_read_header(info, TRUE);
    size = {static_cast<long>(info->image_width), static_cast<long>(info->image_height)};
    if (notToDecode(size)) return true;
    // A grey JPEG is widened to RGB too, so every JPEG comes out the same.
    info->out_color_space = JCS_RGB;
    jpeg_start_decompress(info);
    if (info->output_components != 3) return false;
    size = {static_cast<long>(info->output_width), static_cast<long>(info->output_height)};
    const size_t stride = static_cast<size_t>(info->output_width) * 3;
    rgb.resize(stride * info->output_height);
    while (info->output_scanline < info->output_height) {
        JSAMPROW row = &rgb[stride * info->output_scanline];
        // The memory source never suspends, so each call gives a row; none would be a fault.
        if (jpeg_read_scanlines(info, &row, 1) != 1) return false;
    }
    jpeg_finish_decompress(info);
    return true;
}

// Decodes a JPEG file with libjpeg into `rgb` (3 bytes a pixel, top row first), the whole
// picture at its size. False when libjpeg can't read it; true, with `rgb` empty, when
// `size` from its header is not to be decoded. A file cut short decodes as far as its
// data goes, and libjpeg fills the rest with flat grey.
bool decodeJpeg(const Bytes& data, Bytes& rgb, PictureSize& size) {
    JpegReader reader;
    // All zero, so that jpeg_destroy_decompress is safe whenever libjpeg gave up.
    std::memset(&reader, 0, sizeof reader);
    reader.info.err = reader.errors.quiet();
    const bool read = readJpeg(reader, data, rgb, size);
    jpeg_destroy_decompress(&reader.info);
    if (!read) Bytes().swap(rgb);
    return read;
}

// Transparent pixels lose their colour, as resample would give them. Answers whether
// every pixel is fully opaque.
bool clearTransparentColour(Bytes& rgba) {
    bool opaque = true;
    for (size_t i = 0; i + 3 < rgba.size(); i += 4) {
        if (rgba[i + 3] == 0) rgba[i] = rgba[i + 1] = rgba[i + 2] = 0;
        if (rgba[i + 3] != 255) opaque = false;
    }
    return opaque;
}

// Decodes `data`, a file of `type`, and gives it top row first in `pixels` at the size
// `fit` makes of the decoded `size`: RGBA bytes, or where the picture keeps its size, the
// decoder's own buffer as it is, with `channels` saying whether that is RGB (3) or RGBA
// (4). Handing that buffer to GL as it is spares a large picture a copy at start.
// `opaque` says whether every pixel is known to be fully opaque. True
// once decoded, also when the size turns out to have no pixels or too many (then
// `pixels` stays empty).
bool decode(PictureType type, const Bytes& data, const std::function<PictureSize(PictureSize)>& fit,
            Bytes& pixels, int& channels, bool& opaque, PictureSize& size) {
    // The decoder's own output at full size, read as it is by resample.
    Bytes decoded;
    switch (type) {
    case PictureType::Png:
        if (!decodePng(data, decoded, size)) return false;
        channels = 4;
        break;
    case PictureType::Jpeg:
        if (!decodeJpeg(data, decoded, size)) return false;
        channels = 3;
        break;
    case PictureType::Unknown:
        return false;
    }
    if (decoded.empty()) return true;
    const PictureSize to = fit(size);
    if (to.width == size.width && to.height == size.height) {
        opaque = channels == 3 || clearTransparentColour(decoded);
        pixels.swap(decoded);
        return true;
    }
    opaque = channels == 3;
    pixels = resample(decoded.data(), channels, size, to);
    channels = 4;
    return true;
}

// A picture file uploaded to GL: its name, -1 when it failed, and what it holds.
struct Upload {
    GLuint name = static_cast<GLuint>(-1);
    bool opaque = false;
    PictureSize size;
    std::int64_t bytes = 0;
};

// Reads, decodes and uploads `file` into a new GL texture, its sides halved `halvings`
// times (each at least 1). Whatever goes wrong is said in one line naming `file`; a load
// that succeeds says so only when `sayLoaded`, and that a picture too large was scaled
// down only when it is not halved.
Upload uploadFile(const char* file, int halvings, bool sayLoaded) {
    Upload result;
    Bytes data;
    std::int64_t fileSize = 0;
    const char* notAFile = nullptr;
    if (!readFile(file, data, fileSize, notAFile)) {
        if (notAFile) {
            const std::string why = ": it is " + std::string(notAFile) + ", not a file";
            report("Couldn't load texture ", file, why.c_str());
        } else if (fileSize > Texture::kLargestFile) {
            const std::string why = ": the file is " + std::to_string(fileSize >> 20) +
                                    " MiB, too large a picture (the most is " +
                                    std::to_string(Texture::kLargestFile >> 20) + " MiB)";
            report("Couldn't load texture ", file, why.c_str());
        } else {
            report("Couldn't load texture ", file);
        }
        return result;
    }
    // The content decides the decoder, whatever the file is called; content that is
    // neither PNG nor JPEG is refused below, as an unreadable file is.
    const PictureType type = pictureTypeByContent(data);
    PictureSize size;
    if (pictureHeaderSize(type, data, size) && tooManyPixels(size)) {
        reportTooLarge(file, size);
        return result;
    }

    // The largest side this GL takes, and whether it takes sides that are not powers of
    // two, decide the size the picture is decoded into.
    const long largest = largestSideTaken();
    const bool anySize = glTakesAnySize();
    PictureSize upload;
    const auto fit = [&](PictureSize decoded) {
        upload = fitPicture(decoded, largest, false);
        // A version made smaller from the 1x says nothing of what the 1x said already.
        if (halvings == 0 && (upload.width != decoded.width || upload.height != decoded.height)) {
            const std::string line = "Texture " + std::string(file) + " is " + sizeText(decoded) +
                                     " pixels, more than " + std::to_string(largest) +
                                     " a side: scaled down to " + sizeText(upload);
            report(line.c_str());
        }
        upload.width = std::max(1L, upload.width >> halvings);
        upload.height = std::max(1L, upload.height >> halvings);
        if (!anySize) upload = fitPicture(upload, largest, true);
        return upload;
    };

    Bytes pixels;
    int channels = 4;
    bool opaque = false;
    // Whatever went wrong is said here, once: the decoders print nothing of their own.
    const bool decoded = decode(type, data, fit, pixels, channels, opaque, size);
    Bytes().swap(data);
    if (decoded && tooManyPixels(size)) {
        reportTooLarge(file, size);
        return result;
    }
    if (!decoded || pixels.empty()) {
        report("Couldn't load texture ", file);
        return result;
    }

    // Leaves GL's bound texture as it was: the sprites' state cache knows which one it is.
    GLint bound = 0;
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &bound);
    // Errors from before are not this upload's.
    for (int i = 0; i < kErrorsDrained && glGetError() != GL_NO_ERROR; ++i) {
    }
    GLuint name = 0;
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glGenTextures(1, &name);
    glBindTexture(GL_TEXTURE_2D, name);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
    // Stored as the pixels come, RGB or RGBA: a GL 1 emulation over WebGL takes no other
    // internal format, and a JPEG's texels read as opaque either way.
    const GLenum format = channels == 3 ? GL_RGB : GL_RGBA;
    glTexImage2D(GL_TEXTURE_2D, 0, static_cast<GLint>(format), static_cast<GLsizei>(upload.width),
                 static_cast<GLsizei>(upload.height), 0, format, GL_UNSIGNED_BYTE, pixels.data());
    const bool uploaded = glGetError() == GL_NO_ERROR;
    glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(bound));
    if (!uploaded) {
        glDeleteTextures(1, &name);
        report("Couldn't load texture ", file);
        return result;
    }
    if (sayLoaded) report("Loaded texture ", file);
    result.name = name;
    result.opaque = opaque;
    result.size = upload;
    result.bytes = static_cast<std::int64_t>(upload.width) * upload.height * channels;
    return result;
}

// Where version `version` (above 0) of the 1x file `path` lies: the file of the same name
// in the folder 2x/ (version 1) or 4x/ (version 2) beside it.
std::string versionFile(const char* path, int version) {
    const std::string whole(path);
    const size_t slash = whole.find_last_of('/');
    const size_t name = slash == std::string::npos ? 0 : slash + 1;
    return whole.substr(0, name) + std::to_string(1 << version) + "x/" + whole.substr(name);
}

// A side of `side` texels at version `version`: doubled for each version above 0, halved
// for each below, and at least 1.
long sideAt(long side, int version) {
    return version >= 0 ? side << version : std::max(1L, side >> -version);
}

}  // namespace

GLuint Texture::load(const char* file) {
    const Upload loaded = uploadFile(file, 0, true);
    if (loaded.name == static_cast<GLuint>(-1)) return id;
    id = base = loaded.name;
    version = 0;
    path = file;
    opaque = baseOpaque = loaded.opaque;
    size = loaded.size;
    baseBytes = loaded.bytes;
    versionBytes = 0;
    // Versions whose sides GL would have to scale down are not worth their memory.
    const long largest = largestSideTaken();
    largestVersion = 0;
    while (largestVersion < kLargestVersion && sideAt(size.width, largestVersion + 1) <= largest &&
           sideAt(size.height, largestVersion + 1) <= largest)
        ++largestVersion;
    return id;
}

GLuint Texture::reload() {
    id = base = static_cast<GLuint>(-1);
    version = 0;
    versionBytes = 0;
    return path ? load(path) : id;
}

bool Texture::fit(float width, float height) {
    if (base == static_cast<GLuint>(-1)) return false;
    // A drawn size this close to a version's still takes that version: a window of the
    // plane's exact size draws a few pictures at their 1x size give or take a rounding.
    constexpr double kSlack = 1.0 / 1024;
    int wanted = largestVersion;
    for (int v = kSmallestVersion; v < largestVersion; ++v) {
        if (sideAt(size.width, v) >= width * (1 - kSlack) &&
            sideAt(size.height, v) >= height * (1 - kSlack)) {
            wanted = v;
            break;
        }
    }
    // The next version toward the 1x where one is unavailable: a smaller larger one, or
    // a larger smaller one.
    while (wanted != 0 && ((unavailable | waiting) & versionBit(wanted)))
        wanted += wanted > 0 ? -1 : 1;
    if (wanted == version) return false;
    if (wanted == 0) {
        dropVersion();
        return true;
    }
    Upload loaded;
    if (wanted > 0) {
        const std::string file = versionFile(path, wanted);
        std::error_code error;
        if (std::filesystem::exists(file, error)) {
            loaded = uploadFile(file.c_str(), 0, false);
        } else if (fetchPicture && fetchPicture(file.c_str())) {
            waiting |= versionBit(wanted);
            return fit(width, height);
        }
    } else {
        loaded = uploadFile(path, -wanted, false);
    }
    if (loaded.name == static_cast<GLuint>(-1)) {
        unavailable |= versionBit(wanted);
        return fit(width, height);
    }
    dropVersion();
    id = loaded.name;
    version = wanted;
    opaque = loaded.opaque;
    versionBytes = loaded.bytes;
    return true;
}

void Texture::dropVersion() {
    if (version == 0) return;
    forgetBoundTexture(id);
    glDeleteTextures(1, &id);
    id = base;
    version = 0;
    opaque = baseOpaque;
    versionBytes = 0;
}

std::int64_t Texture::bytes() const { return baseBytes + versionBytes; }
