#include "app/web/BrowserLinkOpener.h"

#include <emscripten/emscripten.h>

#include "engine/core/Notices.h"

namespace furrow {

namespace {

// The tab is opened without a way back to the game's page (its opener is cut).
// The body is JavaScript, which the formatter would mangle.
// clang-format off
EM_JS(int, openTab, (const char* link), {
    const tab = window.open(UTF8ToString(link), '_blank');
    if (!tab) return 0;
    tab.opener = null;
    return 1;
});
// clang-format on

}  // namespace

std::string BrowserLinkOpener::failureText(const std::string& link) {
    return "The browser did not open a tab for " + link;
}

void BrowserLinkOpener::launch(const std::string& link) {
    if (!openTab(link.c_str())) notices_.show(failureText(link));
}

}  // namespace furrow
