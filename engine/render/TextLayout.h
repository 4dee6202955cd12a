#pragma once
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

namespace furrow {

class Font;

enum class TextAlign { Left, Center, Right };
enum class VerticalAlign { Top, Middle, Bottom };

// Lays text out in a box: lines break at '\n' and, when wrapping, between words that would
// pass the box's right edge. Sizes are the height from descender to ascender, in the same
// units as the box (GUI space: x right, y down).
class TextLayout {
public:
    struct Placed {
        glm::vec4 rect;  // x, y, width, height of the glyph's bitmap
        glm::vec4 uv;
    };
    struct Block {
        std::vector<Placed> glyphs;
        std::vector<float> lineWidths;
        glm::vec2 size{0.0f};  // the widest line, and the height of all lines
    };
    struct Style {
        float size = 16.0f;
        TextAlign align = TextAlign::Left;
        VerticalAlign verticalAlign = VerticalAlign::Top;
        bool wrap = true;
    };

    static Block layout(Font& font, std::string_view utf8, const Style& style, const glm::vec4& box);
    // The width of one line of text, without wrapping.
    static float measure(Font& font, std::string_view utf8, float size);
    static float lineHeight(const Font& font, float size);
    // UTF-8 to code points; a malformed byte becomes U+FFFD.
    static std::u32string decode(std::string_view utf8);

private:
    static std::vector<std::u32string> breakLines(Font& font, const std::u32string& text, float size, float width,
                                                  bool wrap);
    static float width(Font& font, const std::u32string& line, float size);
};

}  // namespace furrow
