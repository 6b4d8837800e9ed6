#include "png/png_bytes.h"

#include <zlib.h>

#include <cstdlib>
#include <string_view>

#include "core/picture_scale.h"

namespace console {

namespace {

// What libpng does by default, and so what the file must be made with to come out the same.
constexpr int compressionLevel = Z_DEFAULT_COMPRESSION;
constexpr int windowBits = 15;
constexpr int memoryLevel = 8;
constexpr int strategy = Z_FILTERED;    // libpng's choice for filtered rows
constexpr std::size_t idatSize = 8192;  // libpng's compression buffer: one IDAT chunk each
constexpr std::size_t pixelBytes = 3;

enum Filter : std::uint8_t { None, Sub, Up, Average, Paeth };

void put32(std::vector<std::uint8_t>& out, std::uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(std::uint8_t(value >> shift));
}

void putChunk(std::vector<std::uint8_t>& out, std::string_view type, const std::uint8_t* data,
              std::size_t size) {
    put32(out, std::uint32_t(size));
    const std::size_t typeAt = out.size();
    out.insert(out.end(), type.begin(), type.end());
    out.insert(out.end(), data, data + size);
    const uLong crc = crc32(0, out.data() + typeAt, uInt(out.size() - typeAt));
    put32(out, std::uint32_t(crc));
}

// The byte's distance from zero, counting 128 and above as negative.
unsigned distance(std::uint8_t value) { return value < 128 ? value : 256u - value; }

std::uint8_t paethPredictor(int left, int above, int aboveLeft) {
    const int toAbove = std::abs(above - aboveLeft);
    const int toLeft = std::abs(left - aboveLeft);
    const int toBoth = std::abs(left + above - 2 * aboveLeft);
    if (toAbove <= toLeft && toAbove <= toBoth) return std::uint8_t(left);
    return std::uint8_t(toLeft <= toBoth ? above : aboveLeft);
}

// One row filtered: the filter byte, then the row's bytes less their prediction.
using FilteredRow = std::vector<std::uint8_t>;

unsigned filterRow(Filter filter, const std::uint8_t* row, const std::uint8_t* above, FilteredRow& out) {
    out[0] = filter;
    unsigned sum = 0;
    const std::size_t rowBytes = out.size() - 1;
    for (std::size_t i = 0; i < rowBytes; ++i) {
        const int left = i >= pixelBytes ? row[i - pixelBytes] : 0;
        const int aboveLeft = i >= pixelBytes ? above[i - pixelBytes] : 0;
        int prediction = 0;
        switch (filter) {
            case None:
                prediction = 0;
                break;
            case Sub:
                prediction = left;
                break;
            case Up:
                prediction = above[i];
                break;
            case Average:
                prediction = (left + above[i]) / 2;
                break;
            case Paeth:
                prediction = paethPredictor(left, above[i], aboveLeft);
                break;
        }
        out[i + 1] = std::uint8_t(row[i] - prediction);
        sum += distance(out[i + 1]);
    }
    return sum;
}

// libpng's choice: the filter whose bytes lie closest to zero in sum, the first on a tie.
void bestFilteredRow(const std::uint8_t* row, const std::uint8_t* above, FilteredRow& best,
                     FilteredRow& trial) {
    unsigned least = filterRow(None, row, above, best);
    for (const Filter filter : {Sub, Up, Average, Paeth}) {
        const unsigned sum = filterRow(filter, row, above, trial);
        if (sum < least) {
            least = sum;
            best.swap(trial);
        }
    }
}

class IdatWriter {
public:
    explicit IdatWriter(std::vector<std::uint8_t>& out) : out_(out) {
        stream_.zalloc = Z_NULL;
        stream_.zfree = Z_NULL;
        stream_.opaque = Z_NULL;
        if (deflateInit2(&stream_, compressionLevel, Z_DEFLATED, windowBits, memoryLevel, strategy) != Z_OK)
            std::abort();
        stream_.next_out = buffer_.data();
        stream_.avail_out = uInt(buffer_.size());
    }
    ~IdatWriter() { deflateEnd(&stream_); }
    IdatWriter(const IdatWriter&) = delete;
    IdatWriter& operator=(const IdatWriter&) = delete;

    // A chunk is written each time the buffer fills, as libpng does.
    void compress(const std::uint8_t* data, std::size_t size, int flush) {
        stream_.next_in = const_cast<Bytef*>(data);
        stream_.avail_in = uInt(size);
        for (;;) {
            const int result = deflate(&stream_, flush);
            if (stream_.avail_out == 0) {
                putChunk(out_, "IDAT", buffer_.data(), buffer_.size());
                stream_.next_out = buffer_.data();
                stream_.avail_out = uInt(buffer_.size());
                if (result == Z_OK && (flush != Z_NO_FLUSH || stream_.avail_in > 0)) continue;
            }
            if (result == Z_STREAM_END) {
                const std::size_t used = buffer_.size() - stream_.avail_out;
                if (used > 0) putChunk(out_, "IDAT", buffer_.data(), used);
                return;
            }
            if (result != Z_OK && result != Z_BUF_ERROR) std::abort();
            if (stream_.avail_in == 0 && flush == Z_NO_FLUSH) return;
        }
    }

private:
    std::vector<std::uint8_t>& out_;
    z_stream stream_{};
    std::vector<std::uint8_t> buffer_ = std::vector<std::uint8_t>(idatSize);
};

}  // namespace

std::vector<std::uint8_t> pngBytesOf(int width, int height, const Rgb* pixels) {
    static constexpr std::uint8_t signature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    std::vector<std::uint8_t> out(std::begin(signature), std::end(signature));

    std::vector<std::uint8_t> header;
    put32(header, std::uint32_t(width));
    put32(header, std::uint32_t(height));
    // 8 bits a sample, RGB, deflate, adaptive filtering, no interlace.
    header.insert(header.end(), {8, 2, 0, 0, 0});
    putChunk(out, "IHDR", header.data(), header.size());
    // The colours are sRGB, shown with the perceptual intent.
    const std::uint8_t perceptual = 0;
    putChunk(out, "sRGB", &perceptual, 1);

    {
        IdatWriter idat(out);
        const std::size_t rowBytes = std::size_t(width) * pixelBytes;
        const std::size_t count = std::size_t(width) * std::size_t(height);
        std::vector<std::uint8_t> rows(count * pixelBytes + rowBytes, 0);
        // The row above the first is all zeros.
        std::uint8_t* above = rows.data();
        std::uint8_t* row = rows.data() + rowBytes;
        for (std::size_t at = 0; at < count; ++at) {
            *row++ = pixels[at].red;
            *row++ = pixels[at].green;
            *row++ = pixels[at].blue;
        }
        FilteredRow best(rowBytes + 1), trial(rowBytes + 1);
        for (int y = 0; y < height; ++y, above += rowBytes) {
            bestFilteredRow(above + rowBytes, above, best, trial);
            idat.compress(best.data(), best.size(), Z_NO_FLUSH);
        }
        idat.compress(nullptr, 0, Z_FINISH);
    }
    putChunk(out, "IEND", nullptr, 0);
    return out;
}

std::vector<std::uint8_t> pngBytesOf(const ScreenPixels& pixels) {
    return pngBytesOf(pixelWidth, pixelHeight, pixels.data());
}

std::vector<std::uint8_t> picturePngBytesOf(const ScreenPixels& pixels) {
    return pngBytesOf(pictureWidth, pictureHeight, screenPicture(pixels).data());
}

}  // namespace console
