#include "app/web/BrowserStoreSync.h"

#include <emscripten/emscripten.h>

#include "engine/store/PreferenceStore.h"

namespace furrow {

namespace {

EM_JS(void, tellPageStoreSaved, (), { Module.furrowStore.saved(); });

}  // namespace

void BrowserStoreSync::closeFrame() {
    if (store_.savedCommits() == told_) return;
    told_ = store_.savedCommits();
    tellPageStoreSaved();
}

}  // namespace furrow
