#include "app/web/BrowserStoreSync.h"

#include <emscripten/emscripten.h>

#include "engine/store/PreferenceStore.h"

namespace furrow {

namespace {

// The body is JavaScript, which the formatter would mangle.
// clang-format off
EM_JS(void, tellPageStoreSaved, (), { Module.furrowStore.saved(); });
// clang-format on

}  // namespace

void BrowserStoreSync::closeFrame() {
    if (store_.savedCommits() == told_) return;
    told_ = store_.savedCommits();
    tellPageStoreSaved();
}

}  // namespace furrow
