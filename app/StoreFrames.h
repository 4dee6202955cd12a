#pragma once
#include <string>

#include "engine/core/EngineSystem.h"
#include "engine/core/Notices.h"
#include "engine/store/PreferenceStore.h"

namespace furrow {

// Commits the store's writes once a frame, together, when the frame is over; writes between
// frames (a script's, the demo's) are committed at once. While they cannot be saved, the
// player sees why, until saving resumes. The store closes with the engine, while the engine's
// log can still say what could not be saved.
class StoreFrames : public EngineSystem {
public:
    StoreFrames(PreferenceStore& store, Notices& notices) : store_(store), notices_(notices) {}
    void openFrame() override { store_.holdWrites(); }
    void closeFrame() override {
        store_.commit();
        if (store_.savingProblem() == shown_) return;
        if (!shown_.empty()) notices_.withdraw(shown_);
        shown_ = store_.savingProblem();
        if (!shown_.empty()) notices_.hold(shown_);
    }
    void shutDown() override { store_.close(); }

private:
    PreferenceStore& store_;
    Notices& notices_;
    std::string shown_;
};

}  // namespace furrow
