/*
 * Checks how TextLayout measures, aligns, wraps and decodes text, and how a Font puts its glyphs
 * in the atlas. The layout tests lay a string out in a box and compare the glyph rectangles and
 * line widths with each other or with measure(), so they do not depend on exact font metrics. All
 * of them share one set of fonts, so glyphs drawn by one test are still in the atlas for the next.
 */
#include <gtest/gtest.h>

#include "engine/render/Fonts.h"
#include "engine/render/TextLayout.h"

namespace furrow {
namespace {

class TextLayoutTest : public ::testing::Test {
protected:
    // Built on first use and then kept for the whole run.
    static Fonts& fonts() {
        static Fonts f;
        return f;
    }
    // The box is x, y, width and height, so by default 400 wide and 100 high from the origin.
    static TextLayout::Block lay(const std::string& text, TextLayout::Style style, glm::vec4 box = {0, 0, 400, 100}) {
        return TextLayout::layout(fonts().regular(), text, style, box);
    }
    // The leftmost glyph edge, or 1e9 for a block without glyphs, so callers need text that draws
    // something.
    static float left(const TextLayout::Block& b) {
        float x = 1e9f;
        for (const auto& g : b.glyphs) x = std::min(x, g.rect.x);
        return x;
    }
    static float right(const TextLayout::Block& b) {
        float x = -1e9f;
        for (const auto& g : b.glyphs) x = std::max(x, g.rect.x + g.rect.z);
        return x;
    }
};

TEST_F(TextLayoutTest, WidthGrowsWithSizeAndText) {
    Font& f = fonts().regular();
    const float small = TextLayout::measure(f, "Harvest", 16.0f), big = TextLayout::measure(f, "Harvest", 32.0f);
    EXPECT_GT(small, 30.0f);
    EXPECT_NEAR(big, 2.0f * small, 0.01f);
    EXPECT_GT(TextLayout::measure(f, "Harvest!", 16.0f), small);
    EXPECT_GT(TextLayout::measure(fonts().bold(), "Harvest", 16.0f), small) << "bold is wider";
    EXPECT_NEAR(TextLayout::lineHeight(f, 20.0f), 2.0f * TextLayout::lineHeight(f, 10.0f), 1e-4f);
    EXPECT_GE(TextLayout::lineHeight(f, 20.0f), 20.0f) << "a line holds at least its size";
}

TEST_F(TextLayoutTest, AlignmentPlacesTheLineInTheBox) {
    TextLayout::Style style;
    style.size = 20.0f;
    const float width = TextLayout::measure(fonts().regular(), "Fuel", 20.0f);
    style.align = TextAlign::Left;
    const auto l = lay("Fuel", style);
    style.align = TextAlign::Center;
    const auto c = lay("Fuel", style);
    style.align = TextAlign::Right;
    const auto r = lay("Fuel", style);
    // The first glyph's edge need not sit exactly at the pen's start. The checks below subtract
    // left(l), which cancels that offset.
    EXPECT_NEAR(left(l), 0.0f, 4.0f);
    EXPECT_NEAR(left(c) - left(l), 0.5f * (400.0f - width), 0.5f);
    EXPECT_NEAR(left(r) - left(l), 400.0f - width, 0.5f);
    EXPECT_LE(right(r), 400.0f + 2.0f);
}

TEST_F(TextLayoutTest, VerticalAlignmentCentresTheBlock) {
    TextLayout::Style style;
    style.size = 20.0f;
    style.verticalAlign = VerticalAlign::Top;
    const auto top = lay("Ag", style);
    style.verticalAlign = VerticalAlign::Middle;
    const auto middle = lay("Ag", style);
    style.verticalAlign = VerticalAlign::Bottom;
    const auto bottom = lay("Ag", style);
    const float shift = middle.glyphs[0].rect.y - top.glyphs[0].rect.y;
    // Middle moves the block down by half the free height and bottom by all of it: a block 24 high
    // in the box of 100 would move by 38 and by 76.
    EXPECT_NEAR(shift, 0.5f * (100.0f - top.size.y), 0.01f);
    EXPECT_NEAR(bottom.glyphs[0].rect.y - top.glyphs[0].rect.y, 2.0f * shift, 0.01f);
}

TEST_F(TextLayoutTest, LinesBreakAtNewlinesAndWrapBetweenWords) {
    TextLayout::Style style;
    style.size = 20.0f;
    EXPECT_EQ(lay("one\ntwo", style).lineWidths.size(), 2u);
    const float word = TextLayout::measure(fonts().regular(), "tractor", 20.0f);
    // One word fits in a width of 1.5 words but two do not, so three words must take three lines.
    // Wrapping is on by default, as the style has not set it yet.
    const glm::vec4 narrow{0, 0, word * 1.5f, 200};
    const auto wrapped = lay("tractor tractor tractor", style, narrow);
    EXPECT_EQ(wrapped.lineWidths.size(), 3u);
    for (float w : wrapped.lineWidths) EXPECT_LE(w, narrow.z);
    style.wrap = false;
    EXPECT_EQ(lay("tractor tractor tractor", style, narrow).lineWidths.size(), 1u);
    EXPECT_EQ(lay("", style).glyphs.size(), 0u);
}

TEST_F(TextLayoutTest, DecodesUtf8AndMarksBadBytes) {
    EXPECT_EQ(TextLayout::decode("a\xE2\x80\x94z"), U"a\u2014z");
    EXPECT_EQ(TextLayout::decode("\xC3\xA9"), U"\u00e9");
    // 0xFF can never occur in UTF-8, so it becomes one replacement character and decoding goes on
    // with the next byte.
    EXPECT_EQ(TextLayout::decode("x\xFFy"), U"x\uFFFDy");
    // One mark for each bad byte, not one for the whole sequence: two bytes of a three-byte
    // character give two.
    EXPECT_EQ(TextLayout::decode("\xE2\x80"), U"\uFFFD\uFFFD") << "a sequence cut short";
}

TEST_F(TextLayoutTest, GlyphsLandInTheAtlasOnce) {
    Font& f = fonts().regular();
    const auto version = fonts().atlas().version();
    const Font::Glyph& q = f.glyph(U'Q');
    EXPECT_TRUE(q.drawn);
    EXPECT_GT(q.advance, 10.0f);
    const auto after = fonts().atlas().version();
    f.glyph(U'Q');
    EXPECT_EQ(fonts().atlas().version(), after);
    // Not strictly greater, because an earlier test may already have put this glyph in the shared
    // atlas.
    EXPECT_GE(after, version);
    EXPECT_FALSE(f.glyph(U' ').drawn) << "a space has nothing to draw";
    EXPECT_GT(f.glyph(U' ').advance, 0.0f);
}

}  // namespace
}  // namespace furrow
