/*
 * Turns UTF-8 text into glyph rectangles inside a box. The bytes are decoded to code points, split
 * into lines, and each line is then measured, aligned and walked with a pen. Advances and kerning
 * are in the font's base size and scaled by size / kBaseSize. Measuring and placing add up the
 * same advances and kerning, which is what makes wrapping and alignment agree with the glyphs'
 * final places.
 */
#include "engine/render/TextLayout.h"

#include <algorithm>

#include "engine/render/Font.h"

namespace furrow {

std::u32string TextLayout::decode(std::string_view s) {
    std::u32string out;
    for (size_t i = 0; i < s.size();) {
        const auto c = static_cast<unsigned char>(s[i]);
        // The lead byte's high bits give the number of bytes that follow: 0xC3 >> 5 is 6, so one.
        // A stray continuation byte matches no case and gives -1.
        const int extra = c < 0x80 ? 0 : (c >> 5) == 6 ? 1 : (c >> 4) == 14 ? 2 : (c >> 3) == 30 ? 3 : -1;
        if (extra < 0 || i + static_cast<size_t>(extra) >= s.size()) {
            out.push_back(U'\uFFFD');
            ++i;
            continue;
        }
        // The mask keeps the lead byte's payload, 5, 4 or 3 bits for 1, 2 or 3 further bytes. For
        // C3 A9 that is 0x03, then (0x03 << 6) | 0x29 = 0xE9.
        char32_t cp = extra == 0 ? c : c & (0x3F >> extra);
        bool ok = true;
        for (int k = 1; k <= extra; ++k) {
            const auto cc = static_cast<unsigned char>(s[i + static_cast<size_t>(k)]);
            ok &= (cc >> 6) == 2;
            cp = (cp << 6) | (cc & 0x3F);
        }
        out.push_back(ok ? cp : U'\uFFFD');
        // A broken sequence skips just its lead byte, so what follows is still read: C3 41 gives
        // U+FFFD and then 'A'.
        i += ok ? static_cast<size_t>(extra) + 1 : 1;
    }
    return out;
}

float TextLayout::lineHeight(const Font& font, float size) {
    return (font.ascent() - font.descent() + font.lineGap()) * size / Font::kBaseSize;
}

float TextLayout::width(Font& font, const std::u32string& line, float size) {
    float w = 0.0f;
    for (size_t i = 0; i < line.size(); ++i) {
        w += font.glyph(line[i]).advance;
        if (i + 1 < line.size()) w += font.kerning(line[i], line[i + 1]);
    }
    return w * size / Font::kBaseSize;
}

float TextLayout::measure(Font& font, std::string_view utf8, float size) { return width(font, decode(utf8), size); }

std::vector<std::u32string> TextLayout::breakLines(Font& font, const std::u32string& text, float size, float boxWidth,
                                                   bool wrap) {
    std::vector<std::u32string> lines;
    std::u32string line;
    size_t i = 0;
    // Runs one step past the last character so that the final line is pushed too. Empty text thus
    // gives one empty line, and "a\n" gives "a" and an empty one.
    while (i <= text.size()) {
        if (i == text.size() || text[i] == U'\n') {
            lines.push_back(line);
            line.clear();
            ++i;
            continue;
        }
        // The next word with the spaces before it.
        size_t end = i;
        while (end < text.size() && text[end] == U' ') ++end;
        while (end < text.size() && text[end] != U' ' && text[end] != U'\n') ++end;
        const std::u32string word = text.substr(i, end - i);
        // The joined line is measured, so kerning across the join counts. An empty line takes any
        // word, so one wider than the box stands alone and sticks out.
        if (wrap && !line.empty() && width(font, line + word, size) > boxWidth) {
            lines.push_back(line);
            // The spaces at a break are dropped, or the new line would start indented; those after
            // a '\n' stay.
            const size_t first = word.find_first_not_of(U' ');
            line = first == std::u32string::npos ? std::u32string() : word.substr(first);
        } else {
            line += word;
        }
        i = end;
    }
    return lines;
}

TextLayout::Block TextLayout::layout(Font& font, std::string_view utf8, const Style& style, const glm::vec4& box) {
    Block block;
    const std::vector<std::u32string> lines = breakLines(font, decode(utf8), style.size, box.z, style.wrap);
    const float scale = style.size / Font::kBaseSize;
    const float step = lineHeight(font, style.size);
    // Each step includes a line gap, but none follows the last line: three steps of 20 with a gap
    // of 2 make 58.
    block.size.y = step * static_cast<float>(lines.size()) - font.lineGap() * scale;
    float top = box.y;
    // A block taller than the box gets a negative offset and sticks out equally above and below.
    if (style.verticalAlign == VerticalAlign::Middle) top += 0.5f * (box.w - block.size.y);
    if (style.verticalAlign == VerticalAlign::Bottom) top += box.w - block.size.y;
    for (size_t n = 0; n < lines.size(); ++n) {
        const std::u32string& line = lines[n];
        const float w = width(font, line, style.size);
        block.lineWidths.push_back(w);
        block.size.x = std::max(block.size.x, w);
        float pen = box.x;
        if (style.align == TextAlign::Center) pen += 0.5f * (box.z - w);
        if (style.align == TextAlign::Right) pen += box.z - w;
        // With y down, the baseline lies one ascent below the line's top.
        const float baseline = top + static_cast<float>(n) * step + font.ascent() * scale;
        for (size_t i = 0; i < line.size(); ++i) {
            const Font::Glyph& g = font.glyph(line[i]);
            if (g.drawn)
                block.glyphs.push_back(
                    {{pen + g.offset.x * scale, baseline + g.offset.y * scale, g.size.x * scale, g.size.y * scale},
                     g.uv});
            // Glyphs that are not drawn still move the pen.
            pen += g.advance * scale;
            if (i + 1 < line.size()) pen += font.kerning(line[i], line[i + 1]) * scale;
        }
    }
    return block;
}

}  // namespace furrow
