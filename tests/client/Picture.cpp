/*
 * Reads a saved picture into RGB bytes and sums up rectangles of it as a mean colour or a count of
 * distinct colours. The body of stb_image is compiled here, so no other source linked with this
 * one may define STB_IMAGE_IMPLEMENTATION.
 */
#include <set>
#include <stdexcept>

#define STB_IMAGE_IMPLEMENTATION
#include <stb/stb_image.h>

#include "tests/client/ClientFixture.h"

namespace furrow::test {

Picture Picture::load(const std::filesystem::path& file) {
    int w = 0, h = 0, channels = 0;
    // The final 3 has stb convert the pixels to RGB; channels gets the file's own count and goes
    // unused.
    unsigned char* data = stbi_load(file.c_str(), &w, &h, &channels, 3);
    if (!data) throw std::runtime_error("cannot read the picture " + file.string());
    Picture p;
    p.width = w;
    p.height = h;
    p.rgb.assign(data, data + static_cast<size_t>(w) * static_cast<size_t>(h) * 3);
    stbi_image_free(data);
    return p;
}

glm::vec3 Picture::mean(float x0, float y0, float x1, float y1) const {
    glm::vec3 sum(0.0f);
    size_t n = 0;
    for (int y = static_cast<int>(y0 * height); y < static_cast<int>(y1 * height); ++y)
        for (int x = static_cast<int>(x0 * width); x < static_cast<int>(x1 * width); ++x, ++n) sum += at(x, y);
    // A rectangle that covers no pixel gives black, not a division by zero.
    return n ? sum / static_cast<float>(n) : sum;
}

size_t Picture::colours(float x0, float y0, float x1, float y1) const {
    std::set<int> seen;
    for (int y = static_cast<int>(y0 * height); y < static_cast<int>(y1 * height); ++y)
        for (int x = static_cast<int>(x0 * width); x < static_cast<int>(x1 * width); ++x) {
            // Rounds each channel to 0..15, so 200/255 gives 12; four bits each keep the packed
            // keys distinct.
            const glm::ivec3 c(at(x, y) * 15.0f + 0.5f);
            seen.insert(c.r << 8 | c.g << 4 | c.b);
        }
    return seen.size();
}

}  // namespace furrow::test
