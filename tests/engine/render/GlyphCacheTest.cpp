/*
 * Checks a glyph cache kept in a file: saved bitmaps come back under the same key, a file it
 * cannot use counts as empty and is replaced, and a font draws the same with it as without. Each
 * fixture test starts from a file of two glyphs that SetUp saves, with its bytes kept in whole_ to
 * be damaged or compared. A second GlyphCache over the same path plays the part of the next run,
 * since it can know the glyphs from the file alone.
 */
#include "engine/render/GlyphCache.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>
#include <functional>
#include <iterator>
#include <string>

#include "engine/render/Font.h"
#include "engine/render/Fonts.h"
#include "engine/render/GlyphAtlas.h"
#include "tests/TestSupport.h"

namespace furrow {
namespace {

namespace fs = std::filesystem;

// The key ties a file to its font: the same bytes opened under kKey + 1 must give no glyphs.
constexpr std::uint64_t kKey = 42;

std::string readBytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The stream is a temporary, so it is flushed and closed before this returns and the next reader
// sees all the bytes.
void writeBytes(const fs::path& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

// One byte a pixel: bitmap(3, 4, 7) holds 12 bytes of 7. Glyphs of different shape and fill cannot
// pass for one another when compared.
GlyphCache::Bitmap bitmap(int w, int h, std::uint8_t fill) {
    return {w, h, -1, -h, std::vector<std::uint8_t>(static_cast<size_t>(w * h), fill)};
}

class GlyphCacheTest : public ::testing::Test {
protected:
    // A cache of two glyphs, saved.
    void SetUp() override {
        // Nothing here creates the folder "cache", so save has to.
        GlyphCache cache(file_, kKey);
        cache.add(U'A', bitmap(3, 4, 7));
        cache.add(U'é', bitmap(5, 2, 9));
        ASSERT_TRUE(cache.save());
        whole_ = readBytes(file_);
    }
    test::TempDir dir_;
    fs::path file_ = dir_ / "cache" / "Face.glyphs";
    std::string whole_;
};

TEST_F(GlyphCacheTest, SavedGlyphsComeBackAsTheyWereInTheNextRun) {
    const GlyphCache cache(file_, kKey);
    ASSERT_NE(cache.find(U'A'), nullptr);
    EXPECT_EQ(*cache.find(U'A'), bitmap(3, 4, 7));
    EXPECT_EQ(*cache.find(U'é'), bitmap(5, 2, 9));
    EXPECT_EQ(cache.find(U'B'), nullptr);
    EXPECT_EQ(fs::status(file_).permissions() & fs::perms::others_all, fs::perms::none);
    EXPECT_EQ(std::distance(fs::directory_iterator(file_.parent_path()), fs::directory_iterator()), 1)
        << "no temp file left";
}

// The checksum sees a change to any one byte, in the whole words and in the tail after them,
// and where the bytes stand.
TEST_F(GlyphCacheTest, TheChecksumSeesEveryByte) {
    // Taking words of eight bytes, 7 is all tail, 8 is one word with no tail, 9 has a tail of one
    // byte, and 23 is two words and a tail of seven.
    for (const std::size_t size : {1u, 7u, 8u, 9u, 23u, 64u}) {
        std::vector<std::uint8_t> bytes(size);
        // 37 is odd, so no value repeats within 256 bytes and the swap below really changes the
        // data.
        for (std::size_t i = 0; i < size; ++i) bytes[i] = static_cast<std::uint8_t>(i * 37 + 1);
        const std::uint64_t sum = GlyphCache::checksum(bytes.data(), size);
        for (std::size_t i = 0; i < size; ++i) {
            for (const std::uint8_t flip : {std::uint8_t{1}, std::uint8_t{0x80}}) {
                bytes[i] ^= flip;
                EXPECT_NE(GlyphCache::checksum(bytes.data(), size), sum) << "byte " << i << " of " << size;
                // A second xor with the same bit restores the byte, so each round differs from the
                // original in one bit.
                bytes[i] ^= flip;
            }
        }
        if (size >= 2) {
            std::swap(bytes[0], bytes[size - 1]);
            EXPECT_NE(GlyphCache::checksum(bytes.data(), size), sum) << "first and last swapped, " << size;
        }
    }
}

// Whatever is wrong with the file, the cache starts empty, and the next save writes it whole:
// over a file of another kind too (an empty folder, a named pipe, which would hang a read), and
// over a file of any size (one that claims 1.5 GB is not read at all).
TEST_F(GlyphCacheTest, ADamagedOrForeignFileIsIgnoredAndWrittenAnew) {
    // Turns a change to the bytes into a maker of the same form as those that put something else
    // at the path. The maker holds damage by value because it runs after this lambda has returned.
    const auto bytes = [](std::function<std::string(std::string)> damage) {
        return [damage](const fs::path& file, const std::string& whole) { writeBytes(file, damage(whole)); };
    };
    const struct {
        const char* what;
        std::function<void(const fs::path&, const std::string&)> make;
        std::uint64_t key;
    } cases[] = {
        {"another font's", bytes([](std::string s) { return s; }), kKey + 1},
        {"cut short", bytes([](std::string s) { return s.substr(0, s.size() - 3); }), kKey},
        {"one pixel changed", bytes([](std::string s) {
             s[s.size() - 1] ^= 1;
             return s;
         }),
         kKey},
        {"a longer file", bytes([](std::string s) { return s + "x"; }), kKey},
        {"another version", bytes([](std::string s) {
             s[8] = 9;
             return s;
         }),
         kKey},
        {"not a cache", bytes([](std::string) { return std::string("GIF89a and more bytes than a header holds"); }),
         kKey},
        {"empty", bytes([](std::string) { return std::string(); }), kKey},
        {"an empty folder",
         [](const fs::path& f, const std::string&) {
             fs::remove(f);
             fs::create_directory(f);
         },
         kKey},
        {"a named pipe",
         [](const fs::path& f, const std::string&) {
             // mkfifo fails on a path that exists, so the saved file has to go first. A failed
             // ASSERT here leaves just this lambda, not the test.
             fs::remove(f);
             ASSERT_EQ(::mkfifo(f.c_str(), 0600), 0);
         },
         kKey},
        {"1.5 GB",
         [](const fs::path& f, const std::string& whole) {
             writeBytes(f, whole);
             // Grows the file to 1536 * 2^20 = 1,610,612,736 bytes. Its start is still the good
             // cache, so the length is what gives it away.
             fs::resize_file(f, 1536ull << 20);
         },
         kKey},
    };
    // The cases share one path, and each begins with what the save before it left. The order
    // matters little as long as that save put a regular file there: writing into a pipe left
    // standing would block.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        c.make(file_, whole_);
        GlyphCache cache(file_, c.key);
        EXPECT_EQ(cache.find(U'A'), nullptr);
        cache.add(U'Z', bitmap(2, 2, 1));
        ASSERT_TRUE(cache.save());
        const GlyphCache again(file_, c.key);
        ASSERT_NE(again.find(U'Z'), nullptr);
        EXPECT_EQ(*again.find(U'Z'), bitmap(2, 2, 1));
    }
}

TEST_F(GlyphCacheTest, AMissingOrUnwritableCacheOnlyCostsTime) {
    GlyphCache missing(dir_ / "none" / "Face.glyphs", kKey);
    EXPECT_EQ(missing.find(U'A'), nullptr);
    // A regular file takes the folder's name, so the folder cannot be made and save has to report
    // failure.
    writeBytes(dir_ / "blocked", "a file where the folder would be");
    GlyphCache unwritable(dir_ / "blocked" / "Face.glyphs", kKey);
    unwritable.add(U'A', bitmap(1, 1, 1));
    EXPECT_FALSE(unwritable.save());
    EXPECT_EQ(readBytes(file_), whole_) << "the good cache is untouched";
}

// Through the font: glyphs taken from the cache are the glyphs it would draw.
TEST(GlyphCacheFontTest, AFontDrawsTheSameGlyphsFromItsCacheAsWithout) {
    test::TempDir dir;
    const fs::path face = Fonts::defaultFolder() / "DejaVuSans.ttf";
    const std::u32string text = U"Level 1 ÄÖ?";
    // Each call has its own atlas and font, so nothing but the file in the folder passes from one
    // run to the next. Places in the atlas and its pixels are compared too, so glyphs must also be
    // packed alike.
    const auto glyphs = [&](const fs::path& folder) {
        GlyphAtlas atlas;
        Font font(face, atlas, folder);
        std::vector<float> out;
        for (const char32_t c : text) {
            const Font::Glyph& g = font.glyph(c);
            out.insert(out.end(),
                       {g.advance, g.offset.x, g.offset.y, g.size.x, g.size.y, g.uv.x, g.uv.w, g.drawn ? 1.0f : 0.0f});
        }
        return std::make_pair(out, atlas.pixels());
    };
    const auto drawn = glyphs({});
    EXPECT_EQ(glyphs(dir.path()), drawn) << "the first run draws and saves";
    EXPECT_TRUE(fs::exists(dir / "DejaVuSans.glyphs"));
    EXPECT_EQ(glyphs(dir.path()), drawn) << "the next run reads them";
    writeBytes(dir / "DejaVuSans.glyphs", "damaged");
    EXPECT_EQ(glyphs(dir.path()), drawn) << "a damaged cache is drawn anew";
}

}  // namespace
}  // namespace furrow
