// Prints a short digest of each row of a text dump and of each tile of a PNG dump, so that
// when a stored run changes, the corpus can say where on the screen it changed.
//
//   golden_screen_regions TEXT_DUMP PNG_DUMP
//
// prints "rows=D1,...,D25 tiles=T1,...,T64", a digest being four hex digits; a missing or
// unreadable file gives empty lists.
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "support/png_picture.h"

namespace {

constexpr int tileColumns = 8;
constexpr int tileRows = 8;

// FNV-1a, folded to 16 bits: enough to tell which region changed; the whole files' digests
// decide whether anything did.
class ShortDigest {
public:
    void add(std::uint8_t byte) { value = (value ^ byte) * 16777619u; }
    std::string text() const {
        char hex[5];
        std::snprintf(hex, sizeof hex, "%04x", unsigned((value >> 16) ^ (value & 0xffff)));
        return hex;
    }

private:
    std::uint32_t value = 2166136261u;
};

std::string joined(const std::vector<std::string>& digests) {
    std::string text;
    for (const auto& digest : digests) text += (text.empty() ? "" : ",") + digest;
    return text;
}

std::vector<std::string> rowDigests(const std::string& path) {
    std::vector<std::string> digests;
    std::ifstream file(path, std::ios::binary);
    for (std::string row; std::getline(file, row);) {
        ShortDigest digest;
        for (const char byte : row) digest.add(std::uint8_t(byte));
        digests.push_back(digest.text());
    }
    return digests;
}

std::vector<std::string> tileDigests(const std::string& path) {
    const auto picture = testing_support::readPng(path);
    std::vector<std::string> digests;
    if (picture.width == 0) return digests;
    for (int tileY = 0; tileY < tileRows; ++tileY)
        for (int tileX = 0; tileX < tileColumns; ++tileX) {
            ShortDigest digest;
            for (int y = tileY * picture.height / tileRows; y < (tileY + 1) * picture.height / tileRows; ++y)
                for (int x = tileX * picture.width / tileColumns;
                     x < (tileX + 1) * picture.width / tileColumns; ++x) {
                    const std::uint32_t colour = picture.at(x, y);
                    for (int shift = 16; shift >= 0; shift -= 8) digest.add(std::uint8_t(colour >> shift));
                }
            digests.push_back(digest.text());
        }
    return digests;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s TEXT_DUMP PNG_DUMP\n", argv[0]);
        return 2;
    }
    std::printf("rows=%s tiles=%s\n", joined(rowDigests(argv[1])).c_str(),
                joined(tileDigests(argv[2])).c_str());
    return 0;
}
