#pragma once
#include "engine/core/EngineSystem.h"
#include "engine/store/PreferenceStore.h"

namespace furrow {

// Commits the store's writes once a frame, together, when the frame is over; writes between
// frames (a script's, the demo's) are committed at once. The store closes with the engine,
// while the engine's log can still say what could not be saved.
class StoreFrames : public EngineSystem {
public:
    explicit StoreFrames(PreferenceStore& store) : store_(store) {}
    void openFrame() override { store_.holdWrites(); }
    void closeFrame() override { store_.commit(); }
    void shutDown() override { store_.close(); }

private:
    PreferenceStore& store_;
};

}  // namespace furrow
