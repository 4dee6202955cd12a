#pragma once
#include <limits>
#include <string>
#include <vector>

namespace furrow {

// Short messages for the player, shown over every screen for a few seconds of real time (a
// scene that could not be loaded, progress that cannot be saved). The UI paints them; a
// headless run keeps them for tests to read.
class Notices {
public:
    static constexpr float kSeconds = 6.0f;

    struct Notice {
        std::string text;
        float secondsLeft = 0.0f;
    };

    // The same text again shows once, for the full time.
    void show(std::string text, float seconds = kSeconds);
    // Shown until withdrawn (a state that lasts, as progress that cannot be saved).
    void hold(std::string text);
    void withdraw(const std::string& text);
    // Counts down in unscaled time; a notice whose time is up goes.
    void advance(float dt);
    const std::vector<Notice>& shown() const { return shown_; }

private:
    std::vector<Notice> shown_;
};

}  // namespace furrow
