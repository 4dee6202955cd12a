#include "engine/render/GlyphCache.h"

#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
#include <system_error>

#include "engine/core/GivenFile.h"
#include "engine/core/NewFile.h"

namespace furrow {

namespace {

constexpr char kMagic[8] = {'F', 'R', 'W', 'G', 'L', 'Y', 'P', 'H'};
// Raise when the file layout or the way Font draws a glyph changes (its settings are in the key).
constexpr std::uint32_t kVersion = 2;
// A glyph is drawn at a fixed size; anything larger is not a glyph of ours.
constexpr int kMaxSide = 512;
// Every glyph of a face at that size is far less; a larger file is not a cache of ours.
constexpr std::size_t kMaxFileBytes = 64 * GivenFile::kMiB;

// magic, version, count, key, payload size, payload checksum
constexpr std::size_t kHeaderSize = 8 + 4 + 4 + 8 + 8 + 8;

// Writes the low byte first whatever the machine's own order: put(out, 0x0102, 4) appends 02 01 00
// 00. Reader::take undoes exactly this.
void put(std::vector<std::uint8_t>& out, std::uint64_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

// Reads little-endian numbers from a byte range, failing once it would run past the end.
class Reader {
public:
    // The range is borrowed, so the bytes must outlive the reader.
    Reader(const std::uint8_t* at, std::size_t size) : at_(at), left_(size) {}
    // On failure neither the value nor the position changes.
    bool take(std::uint64_t& value, int bytes) {
        if (left_ < static_cast<std::size_t>(bytes)) return false;
        value = 0;
        for (int i = 0; i < bytes; ++i) value |= static_cast<std::uint64_t>(at_[i]) << (8 * i);
        at_ += bytes;
        left_ -= static_cast<std::size_t>(bytes);
        return true;
    }
    // Going through 32 bits brings the sign back: FF FF FF FF reads as -1, which matters for
    // offsets such as left and top.
    bool take(int& value) {
        std::uint64_t v = 0;
        if (!take(v, 4)) return false;
        value = static_cast<std::int32_t>(static_cast<std::uint32_t>(v));
        return true;
    }
    // Returns a pointer into the range, not a copy. Asking for 0 bytes succeeds, so a glyph
    // without pixels still loads.
    const std::uint8_t* bytes(std::size_t n) {
        if (left_ < n) return nullptr;
        const std::uint8_t* start = at_;
        at_ += n;
        left_ -= n;
        return start;
    }
    std::size_t left() const { return left_; }

private:
    const std::uint8_t* at_;
    std::size_t left_;
};

}  // namespace

std::filesystem::path GlyphCache::folder() {
    if (const char* xdg = std::getenv("XDG_CACHE_HOME"); xdg && *xdg == '/')
        return std::filesystem::path(xdg) / "furrow";
    if (const char* home = std::getenv("HOME"); home && *home) return std::filesystem::path(home) / ".cache" / "furrow";
    return {};
}

// Whole words are mixed first, then the tail byte by byte: 12 bytes take one word step and four
// byte steps. Passing one result as the next seed chains several ranges into one sum.
std::uint64_t GlyphCache::checksum(const std::uint8_t* bytes, std::size_t size, std::uint64_t seed) {
    constexpr std::uint64_t kPrime = 1099511628211ull;
    std::uint64_t h = seed;
    std::size_t i = 0;
    for (; i + 8 <= size; i += 8) {
        std::uint64_t word = 0;
        std::memcpy(&word, bytes + i, 8);
        // The product carries low bits upwards only; the shift brings the high ones back down.
        h = (h ^ word) * kPrime;
        h ^= h >> 32;
    }
    for (; i < size; ++i) h = (h ^ bytes[i]) * kPrime;
    return h;
}

GlyphCache::GlyphCache(std::filesystem::path file, std::uint64_t key) : file_(std::move(file)), key_(key) {
    if (!file_.empty()) load();
}

// The pointer survives later additions, since unordered_map does not move its elements; adding the
// same codepoint again changes the bitmap it points to.
const GlyphCache::Bitmap* GlyphCache::find(char32_t codepoint) const {
    const auto it = bitmaps_.find(codepoint);
    return it == bitmaps_.end() ? nullptr : &it->second;
}

void GlyphCache::add(char32_t codepoint, Bitmap bitmap) {
    bitmaps_[codepoint] = std::move(bitmap);
    added_ = true;
}

// All or nothing: one fault anywhere and the cache starts empty.
void GlyphCache::load() {
    std::string bytes;
    try {
        bytes = GivenFile::read(file_, kMaxFileBytes);
    } catch (const GivenFile::Refused&) {
        return;
    }
    const auto* file = reinterpret_cast<const std::uint8_t*>(bytes.data());
    if (bytes.size() < kHeaderSize || std::memcmp(file, kMagic, sizeof kMagic) != 0) return;
    Reader header(file + sizeof kMagic, kHeaderSize - sizeof kMagic);
    std::uint64_t version = 0, count = 0, key = 0, size = 0, sum = 0;
    header.take(version, 4);
    header.take(count, 4);
    header.take(key, 8);
    header.take(size, 8);
    header.take(sum, 8);
    if (version != kVersion || key != key_ || size != bytes.size() - kHeaderSize) return;
    const std::uint8_t* payload = file + kHeaderSize;
    if (checksum(payload, size) != sum) return;
    std::unordered_map<char32_t, Bitmap> found;
    Reader in(payload, size);
    for (std::uint64_t i = 0; i < count; ++i) {
        std::uint64_t codepoint = 0;
        Bitmap b;
        if (!in.take(codepoint, 4) || !in.take(b.width) || !in.take(b.height) || !in.take(b.left) || !in.take(b.top))
            return;
        if (b.width < 0 || b.height < 0 || b.width > kMaxSide || b.height > kMaxSide) return;
        const std::size_t n = static_cast<std::size_t>(b.width) * static_cast<std::size_t>(b.height);
        const std::uint8_t* pixels = in.bytes(n);
        if (!pixels) return;
        b.pixels.assign(pixels, pixels + n);
        found[static_cast<char32_t>(codepoint)] = std::move(b);
    }
    if (in.left() != 0) return;
    bitmaps_ = std::move(found);
}

// A record is 20 bytes of numbers and then the pixels, so a 5 x 7 glyph takes 55. No pixel count
// is stored: pixels must hold exactly width * height bytes, or load() will misread what follows.
std::vector<std::uint8_t> GlyphCache::payload() const {
    std::vector<std::uint8_t> out;
    for (const auto& [codepoint, b] : bitmaps_) {
        put(out, codepoint, 4);
        for (const int v : {b.width, b.height, b.left, b.top}) put(out, static_cast<std::uint32_t>(v), 4);
        out.insert(out.end(), b.pixels.begin(), b.pixels.end());
    }
    return out;
}

bool GlyphCache::save() {
    if (!added_ || file_.empty()) return !added_;
    const std::vector<std::uint8_t> body = payload();
    std::vector<std::uint8_t> bytes(kMagic, kMagic + sizeof kMagic);
    put(bytes, kVersion, 4);
    put(bytes, bitmaps_.size(), 4);
    put(bytes, key_, 8);
    put(bytes, body.size(), 8);
    put(bytes, checksum(body.data(), body.size()), 8);
    bytes.insert(bytes.end(), body.begin(), body.end());

    std::error_code ec;
    std::filesystem::create_directories(file_.parent_path(), ec);
    // An empty folder in the cache's place holds nothing of anyone's: it gives way (remove
    // takes none that is not empty). A file of any other kind is renamed over.
    if (std::filesystem::is_directory(std::filesystem::symlink_status(file_, ec))) std::filesystem::remove(file_, ec);
    const std::string_view whole(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    if (!NewFile::write(file_, whole, NewFile::Use::Replace, NewFile::Readers::Owner).empty()) return false;
    added_ = false;
    return true;
}

}  // namespace furrow
