/*
 * Turns packed RGB bytes into PNG or JPEG bytes and back, and saves such pictures to disk. PNG
 * goes through libpng's simplified png_image calls, which answer zero on failure. JPEG goes
 * through libjpeg, whose errors jump back to a setjmp: the caller owns the state struct, a helper
 * makes the calls that can jump, and the caller then destroys the state whichever way the helper
 * ended.
 */
#include "support/ImageFile.h"

#include <png.h>

#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>

#include "media/JpegErrors.h"

namespace {

using Bytes = std::vector<unsigned char>;

// libjpeg's state, kept out of the frames that call setjmp: their locals that change
// before a longjmp are indeterminate after it.
struct JpegWriter {
    jpeg_compress_struct info;
    JpegErrors errors;
    unsigned char* out;  // malloc'ed by jpeg_mem_dest; freed by encodeJpeg
    unsigned long outSize;
};
struct JpegReader {
    jpeg_decompress_struct info;
    JpegErrors errors;
};

// Neither creates an object with a destructor: libjpeg's longjmp would skip it.
bool writeJpeg(JpegWriter& writer, int width, int height, const unsigned char* rgb) {
    // Set before the first libjpeg call, so that an error in any call below, creation included,
    // lands here and becomes false.
    if (setjmp(writer.errors.back)) return false;
    jpeg_compress_struct* info = &writer.info;
    jpeg_create_compress(info);
    jpeg_mem_dest(info, &writer.out, &writer.outSize);
    info->image_width = static_cast<JDIMENSION>(width);
    info->image_height = static_cast<JDIMENSION>(height);
    info->input_components = 3;
    info->in_color_space = JCS_RGB;
    // The defaults depend on in_color_space, so it is set first; the quality comes after, or the
    // defaults would replace it.
    jpeg_set_defaults(info);
    jpeg_set_quality(info, kJpegQuality, TRUE);
    jpeg_start_compress(info, TRUE);
    while (info->next_scanline < info->image_height) {
        // Rows are packed, three bytes a pixel: at width 800, row 2 starts at byte 4800. JSAMPROW
        // isn't const, hence the cast; libjpeg only reads the row.
        JSAMPROW row = const_cast<unsigned char*>(rgb + static_cast<size_t>(info->next_scanline) *
                                                            static_cast<size_t>(width) * 3);
        jpeg_write_scanlines(info, &row, 1);
    }
    jpeg_finish_compress(info);
    return true;
}

bool readJpeg(JpegReader& reader, const Bytes& file, int& width, int& height, Bytes& rgb) {
    if (setjmp(reader.errors.back)) return false;
    jpeg_decompress_struct* info = &reader.info;
    jpeg_create_decompress(info);
    jpeg_mem_src(info, file.data(), static_cast<unsigned long>(file.size()));
    jpeg_read_header(info, TRUE);
    // Must stand between reading the header, which picks a default output space, and starting the
    // decompressor, which fixes it. A grey JPEG thus also comes out as three bytes a pixel.
    info->out_color_space = JCS_RGB;
    jpeg_start_decompress(info);
    // The output size is settled by jpeg_start_decompress. From here on the caller's width, height
    // and rgb are changed even if a later row fails.
    width = static_cast<int>(info->output_width);
    height = static_cast<int>(info->output_height);
    const size_t stride = static_cast<size_t>(width) * 3;
    rgb.resize(stride * static_cast<size_t>(height));
    while (info->output_scanline < info->output_height) {
        JSAMPROW row = &rgb[stride * info->output_scanline];
        if (jpeg_read_scanlines(info, &row, 1) != 1) return false;
    }
    jpeg_finish_decompress(info);
    return true;
}

// libpng's description of `width` by `height` RGB bytes to write.
png_image rgbPngImage(int width, int height) {
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(width);
    image.height = static_cast<png_uint_32>(height);
    image.format = PNG_FORMAT_RGB;
    return image;
}

// Case counts, so ".PNG" doesn't match ".png". The length test comes first because text.size() - n
// would wrap around for a text shorter than the tail.
bool endsWith(const std::string& text, const char* tail) {
    const size_t n = std::strlen(tail);
    return text.size() >= n && text.compare(text.size() - n, n, tail) == 0;
}

}  // namespace

Bytes encodePng(int width, int height, const unsigned char* rgb) {
    png_image image = rgbPngImage(width, height);
    png_alloc_size_t size = 0;
    // The first pass only measures the PNG; the second writes it into a buffer of that size and
    // sets size to the bytes used. A row stride of 0 means rows without padding.
    if (!png_image_write_get_memory_size(image, size, 0, rgb, 0, nullptr)) return {};
    Bytes png(size);
    if (!png_image_write_to_memory(&image, png.data(), &size, 0, rgb, 0, nullptr)) return {};
    png.resize(size);
    return png;
}

Bytes encodeJpeg(int width, int height, const unsigned char* rgb) {
    JpegWriter writer;
    // Zeroed so that jpeg_mem_dest finds a null buffer and allocates its own, and so that
    // jpeg_destroy_compress has nothing to release if creation failed early.
    std::memset(&writer, 0, sizeof writer);
    // The error manager has to be in place before jpeg_create_compress, which can already report
    // an error and keeps this pointer when it clears the struct.
    writer.info.err = writer.errors.quiet();
    const bool written = writeJpeg(writer, width, height, rgb);
    jpeg_destroy_compress(&writer.info);
    Bytes jpeg;
    if (written) jpeg.assign(writer.out, writer.out + writer.outSize);
    std::free(writer.out);
    return jpeg;
}

bool decodeRgbPicture(const Bytes& file, int& width, int& height, Bytes& rgb) {
    // The size is tested before the signature, so a short or empty file is never read past its
    // end.
    if (file.size() >= 8 && std::memcmp(file.data(), "\x89PNG\r\n\x1a\n", 8) == 0) {
        png_image image;
        std::memset(&image, 0, sizeof image);
        image.version = PNG_IMAGE_VERSION;
        if (!png_image_begin_read_from_memory(&image, file.data(), file.size())) return false;
        // Asking for RGB would make libpng blend see-through pixels into a background. Reading
        // RGBA and dropping every fourth byte keeps the stored colours; a 2 by 2 picture shrinks
        // from 16 bytes to 12.
        image.format = PNG_FORMAT_RGBA;
        Bytes rgba(PNG_IMAGE_SIZE(image));
        if (!png_image_finish_read(&image, nullptr, rgba.data(), 0, nullptr)) {
            png_image_free(&image);
            return false;
        }
        width = static_cast<int>(image.width);
        height = static_cast<int>(image.height);
        rgb.resize(rgba.size() / 4 * 3);
        for (size_t i = 0, j = 0; i < rgba.size(); i += 4, j += 3)
            std::memcpy(&rgb[j], &rgba[i], 3);
        return true;
    }
    if (file.size() >= 3 && std::memcmp(file.data(), "\xff\xd8\xff", 3) == 0) {
        JpegReader reader;
        std::memset(&reader, 0, sizeof reader);
        reader.info.err = reader.errors.quiet();
        const bool read = readJpeg(reader, file, width, height, rgb);
        jpeg_destroy_decompress(&reader.info);
        return read;
    }
    return false;
}

bool saveRgbImage(const std::string& path, int width, int height, const unsigned char* rgb) {
    if (endsWith(path, ".png")) {
        png_image image = rgbPngImage(width, height);
        if (png_image_write_to_file(&image, path.c_str(), 0, rgb, 0, nullptr)) return true;
        std::printf("Couldn't save image %s (libpng: %s)\n", path.c_str(), image.message);
        return false;
    }
    if (!endsWith(path, ".jpg")) {
        std::printf("Couldn't save image %s (only .png and .jpg are written)\n", path.c_str());
        return false;
    }
    // Encoded before the file is opened, so a picture that can't be encoded leaves an existing
    // file at path as it was.
    const Bytes jpeg = encodeJpeg(width, height, rgb);
    std::ofstream out;
    if (!jpeg.empty()) {
        out.open(path, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(jpeg.data()),
                  static_cast<std::streamsize>(jpeg.size()));
        out.close();
    }
    // Checked after close, which flushes the last bytes, so a failure to open, write or flush
    // shows here.
    if (jpeg.empty() || !out) {
        std::printf("Couldn't save image %s (%s)\n", path.c_str(),
                    jpeg.empty() ? "libjpeg can't encode it" : "can't write the file");
        return false;
    }
    return true;
}
