/*
 * Keeps notices in the order they were first shown, with the text as the key: no two entries share
 * one.
 */
#include "engine/core/Notices.h"

#include <algorithm>

namespace furrow {

void Notices::show(std::string text, float seconds) {
    auto it = std::find_if(shown_.begin(), shown_.end(), [&](const Notice& n) { return n.text == text; });
    if (it != shown_.end()) {
        // The new time replaces the old even when shorter, so showing a held text gives it an end.
        it->secondsLeft = seconds;
        return;
    }
    shown_.push_back({std::move(text), seconds});
}

// Infinity less any finite step stays infinite, so advance never removes it.
void Notices::hold(std::string text) { show(std::move(text), std::numeric_limits<float>::infinity()); }

void Notices::withdraw(const std::string& text) {
    std::erase_if(shown_, [&](const Notice& n) { return n.text == text; });
}

void Notices::advance(float dt) {
    for (Notice& n : shown_) n.secondsLeft -= dt;
    std::erase_if(shown_, [](const Notice& n) { return n.secondsLeft <= 0.0f; });
}

}  // namespace furrow
