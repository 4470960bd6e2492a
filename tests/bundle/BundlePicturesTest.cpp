/*
 * Checks how the catalogue's images are stored, without launching the engine: a .pvr file must
 * pass the header checks of PvrProblem, and any other must carry the texture file extension and
 * decode through BundlePicture. PvrProblem returns the first problem it meets as text, or an empty
 * string for a good file. The second test builds a tiny valid PVR and damages it in one place at a
 * time, to show that those checks do refuse something.
 */
#include <gtest/gtest.h>
#include <stb_image.h>

#include <cstdint>
#include <string>
#include <vector>

#include "BundleCatalogue.h"
#include "BundlePicture.h"
#include "gfx/KEOTextureFile.h"

namespace {

// Reads a little-endian 32-bit word; index counts words, so index 5 covers bytes 20 to 23. There
// is no bounds check, so the caller must know the size first. The top byte is widened before its
// shift to stay clear of an int's sign bit.
std::uint32_t Word(const std::vector<unsigned char>& bytes, size_t index) {
    const size_t at = index * 4;
    return bytes[at] | (bytes[at + 1] << 8) | (bytes[at + 2] << 16) | (static_cast<std::uint32_t>(bytes[at + 3]) << 24);
}

// What the texture loader demands of a PVR version 2 file before it uploads it.
std::string PvrProblem(const std::vector<unsigned char>& bytes) {
    // Must come first, as the checks below read header bytes up to 47.
    if (bytes.size() < 52) {
        return "shorter than its header";
    }
    if (Word(bytes, 0) != 52) {
        return "header length is not 52";
    }
    if (bytes[44] != 'P' || bytes[45] != 'V' || bytes[46] != 'R' || bytes[47] != '!') {
        return "no PVR! tag";
    }
    const std::uint32_t height = Word(bytes, 1);
    const std::uint32_t width = Word(bytes, 2);
    const std::uint32_t type = Word(bytes, 4) & 0xFF;
    const std::uint32_t length = Word(bytes, 5);
    const std::uint32_t bits = Word(bytes, 6) & 0xFF;
    // The upper limit also protects the length sum below: 2048 * 2048 * 32 is 134217728, which
    // fits in 32 bits.
    if (width == 0 || height == 0 || width > 2048 || height > 2048) {
        return "absurd size";
    }
    if (type < 0x10 || type > 0x13) {
        return "not one of the four uncompressed pixel types";
    }
    if (bits != (type == 0x12 ? 32u : 16u)) {
        return "bits per pixel do not match the pixel type";
    }
    if (length != width * height * bits / 8) {
        return "data length does not cover width x height";
    }
    // Extra bytes after the pixels are accepted; only missing ones are a problem.
    if (bytes.size() < 52 + static_cast<size_t>(length)) {
        return "pixel data runs past the end of the file";
    }
    return "";
}

TEST(BundlePicturesTest, EveryImageIsATextureFileOrAnUncompressedPvr) {
    BundleCatalogue catalogue;
    ASSERT_TRUE(catalogue.Load(BundleCatalogue::BundlePath("resources.xml")));
    int pvrFiles = 0;
    const std::vector<const BundleResource*> images = catalogue.OfKind("image");
    // Keeps the loop from passing on an empty or badly shortened list.
    ASSERT_GT(images.size(), 200u);
    for (const BundleResource* image : images) {
        const std::vector<unsigned char> bytes =
            BundleCatalogue::ReadFile(BundleCatalogue::BundlePath(image->filename));
        ASSERT_FALSE(bytes.empty()) << image->filename;
        const std::string extension = image->filename.substr(image->filename.find_last_of('.'));
        if (extension == ".pvr") {
            ++pvrFiles;
            EXPECT_EQ(PvrProblem(bytes), "") << image->filename;
            continue;
        }
        // The game uploads these as they stand, with no PNG to decode at start-up.
        EXPECT_EQ(extension, KEOTextureFile::EXTENSION) << image->filename;
        BundlePicture picture;
        // Read would take a PNG as well, so it is the extension check above that insists on the
        // texture format.
        ASSERT_TRUE(BundlePicture::Read(bytes, &picture)) << image->filename;
        EXPECT_GT(picture.width, 0) << image->filename;
        EXPECT_GT(picture.height, 0) << image->filename;
        // Alpha-only textures are for masks; every picture is colour.
        EXPECT_TRUE(picture.channels == 3 || picture.channels == 4) << image->filename;
    }
    EXPECT_GE(pvrFiles, 1) << "the PVR path of the texture loader is never used";
}

TEST(BundlePicturesTest, PvrChecksRefuseBrokenFiles) {
    // Room for the header and a picture 3 wide and 4 high at two bytes per pixel: 52 + 24 = 76
    // bytes. The length and bits words below have to agree with that.
    std::vector<unsigned char> good(52 + 2 * 3 * 4, 0);
    auto put = [&](size_t index, std::uint32_t value) {
        for (int i = 0; i < 4; ++i) {
            good[index * 4 + i] = static_cast<unsigned char>(value >> (8 * i));
        }
    };
    put(0, 52);
    put(1, 4);
    put(2, 3);
    put(4, 0x13);
    put(5, 24);
    put(6, 16);
    good[44] = 'P';
    good[45] = 'V';
    good[46] = 'R';
    good[47] = '!';
    ASSERT_EQ(PvrProblem(good), "");

    struct Case {
        const char* what;
        size_t word;
        std::uint32_t value;
    };
    // Each case replaces one header word and leaves the rest valid. The length of 12 misses the 24
    // that 3 x 4 at 16 bits needs, and type 0x12 calls for 32 bits where the header still says 16.
    const Case broken[] = {{"compressed pixel type", 4, 0x18},
                           {"data shorter than the picture", 5, 12},
                           {"no width", 2, 0},
                           {"wrong bits for RGBA8888", 4, 0x12}};
    for (const Case& c : broken) {
        std::vector<unsigned char> bytes = good;
        for (int i = 0; i < 4; ++i) {
            bytes[c.word * 4 + i] = static_cast<unsigned char>(c.value >> (8 * i));
        }
        EXPECT_NE(PvrProblem(bytes), "") << c.what;
    }
    // One byte short of 76, the header is still valid, so this reaches the last check; the 40-byte
    // file below stops at the first.
    EXPECT_NE(PvrProblem(std::vector<unsigned char>(good.begin(), good.end() - 1)), "") << "truncated pixel data";
    EXPECT_NE(PvrProblem(std::vector<unsigned char>(good.begin(), good.begin() + 40)), "") << "truncated header";
}

}  // namespace
