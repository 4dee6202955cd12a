/*
 * Checks which links are passed on and in what form. A link is first normalised: an accepted one
 * comes back as an https address, a market link being turned into its web page, and a refused one
 * as empty text. Opening has to agree with that result.
 */
#include <gtest/gtest.h>

#include "engine/core/LinkOpener.h"

namespace furrow::test {
namespace {

TEST(LinkOpener, OnlyWebAndStoreLinksAreHandedOn) {
    struct Case {
        const char* link;
        const char* handed;
    } cases[] = {
        {"https://www.facebook.com/furrowgames", "https://www.facebook.com/furrowgames"},
        {"market://details?id=com.furrow.farming", "https://play.google.com/store/apps/details?id=com.furrow.farming"},
        {"https://play.google.com/store/search?q=Furrow%20Games&c=apps",
         "https://play.google.com/store/search?q=Furrow%20Games&c=apps"},
        {"http://example.com", ""},
        {"file:///etc/passwd", ""},
        {"https://example.com/a b", ""},
        {"https://example.com/$(reboot)", "https://example.com/$(reboot)"},  // one argument, never a shell
        {"https://x.com/'; rm -rf ~", ""},
        {"market://details?id=", ""},
        {"--help", ""},
        {"", ""},
    };
    LinkOpener opener;
    for (const Case& c : cases) {
        EXPECT_EQ(LinkOpener::normalise(c.link), c.handed) << c.link;
        // open() must succeed exactly when the normalised text is not empty.
        EXPECT_EQ(opener.open(c.link), *c.handed != '\0') << c.link;
    }
    // Four of the rows have text to hand on; refused links are not recorded.
    EXPECT_EQ(opener.opened().size(), 4u);
}

}  // namespace
}  // namespace furrow::test
