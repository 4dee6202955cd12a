/*
 * Turns a PNG into RGB pixels that tests can measure by region. Loading decodes the file's bytes
 * and drops alpha; averaging and colour counting then read pixels through at(), with regions given
 * as fractions of width and height.
 */
#include <fstream>
#include <iterator>
#include <set>
#include <stdexcept>

#include "engine/render/TextureImage.h"
#include "tests/client/ClientFixture.h"

namespace furrow::test {

Picture Picture::load(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    const std::optional<TextureImage> image = TextureImage::decodePng(bytes);
    if (!image) throw std::runtime_error("cannot read the picture " + file.string());
    Picture p;
    p.width = image->width;
    p.height = image->height;
    p.rgb.reserve(image->rgba.size() / 4 * 3);
    for (size_t i = 0; i < image->rgba.size(); i += 4) p.rgb.insert(p.rgb.end(), &image->rgba[i], &image->rgba[i + 3]);
    return p;
}

// The far edges are exclusive, and a region that covers no pixel gives black instead of dividing
// by zero.
glm::vec3 Picture::mean(float x0, float y0, float x1, float y1) const {
    glm::vec3 sum(0.0f);
    size_t n = 0;
    for (int y = static_cast<int>(y0 * height); y < static_cast<int>(y1 * height); ++y)
        for (int x = static_cast<int>(x0 * width); x < static_cast<int>(x1 * width); ++x, ++n) sum += at(x, y);
    return n ? sum / static_cast<float>(n) : sum;
}

size_t Picture::colours(float x0, float y0, float x1, float y1) const {
    std::set<int> seen;
    for (int y = static_cast<int>(y0 * height); y < static_cast<int>(y1 * height); ++y)
        for (int x = static_cast<int>(x0 * width); x < static_cast<int>(x1 * width); ++x) {
            // Rounds each 0 to 1 channel to 16 steps, so 0.5 becomes 8 and near-equal shades
            // mostly count as one colour.
            const glm::ivec3 c(at(x, y) * 15.0f + 0.5f);
            seen.insert(c.r << 8 | c.g << 4 | c.b);
        }
    return seen.size();
}

}  // namespace furrow::test
