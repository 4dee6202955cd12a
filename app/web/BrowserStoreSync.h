#pragma once
#include <cstdint>

#include "engine/core/EngineSystem.h"

namespace furrow {

class PreferenceStore;

// The store's file lives in the browser's memory; the page keeps a copy of its folder in the
// browser's storage (IndexedDB) and brings it up to date when told that the store saved a
// frame's writes: at most a few times a second, and at once when the page is hidden or closed.
class BrowserStoreSync : public EngineSystem {
public:
    explicit BrowserStoreSync(const PreferenceStore& store) : store_(store) {}
    // After the store's commit, the last of the frame.
    void closeFrame() override;

private:
    const PreferenceStore& store_;
    // The store's count of saved commits the page was last told of; none at first, since
    // opening the store may have made its file.
    std::uint64_t told_ = ~std::uint64_t{0};
};

}  // namespace furrow
