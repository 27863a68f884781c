/*
 * Encodes a picture as a baseline JPEG in memory. The image is first converted to 8-bit RGB to
 * match the three components declared to libjpeg, the rows are handed over one at a time, and the
 * buffer that jpeg_mem_dest allocates is copied into a ByteVector and then freed with std::free.
 */
#include "tools/wishes_assets/JpegFile.h"

#include <QImage>

#include <cstdio>
#include <cstdlib>
#include <jpeglib.h>
#include <stdexcept>
#include <vector>

namespace fg::tools {

formats::ByteVector encodeJpeg(const QImage& image, int quality) {
    const QImage rgb = image.convertToFormat(QImage::Format_RGB888);
    jpeg_compress_struct info{};
    jpeg_error_mgr errors{};
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&info, &buffer, &size);
    info.image_width = static_cast<JDIMENSION>(rgb.width());
    info.image_height = static_cast<JDIMENSION>(rgb.height());
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    // in_color_space must be set before jpeg_set_defaults, which chooses its defaults from it.
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, quality, TRUE);
    // Optimised Huffman tables make the file smaller without changing the decoded pixels.
    info.optimize_coding = TRUE;
    jpeg_start_compress(&info, TRUE);
    while (info.next_scanline < info.image_height) {
        // next_scanline counts the rows libjpeg has taken, so this loop passes each row exactly
        // once, in order.
        auto* row = const_cast<JSAMPLE*>(rgb.constScanLine(static_cast<int>(info.next_scanline)));
        jpeg_write_scanlines(&info, &row, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    const auto* begin = reinterpret_cast<const std::byte*>(buffer);
    formats::ByteVector out(begin, begin + size);
    std::free(buffer);
    return out;
}

}  // namespace fg::tools
