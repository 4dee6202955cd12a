#pragma once
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/core/EngineSystem.h"
#include "engine/core/LinkOpener.h"

namespace furrow {

class Notices;

// Hands links to the desktop's browser with xdg-open, started directly (no shell), so the
// link is one argument and nothing else. When no browser can be started (no xdg-open, or it
// finds no browser and fails), the player is told so on screen, with the link to open
// elsewhere: the failure comes in from the background as the frame opens.
class DesktopLinkOpener : public LinkOpener, public EngineSystem {
public:
    explicit DesktopLinkOpener(Notices& notices) : notices_(notices) {}

    void openFrame() override;
    static std::string failureText(const std::string& link);

protected:
    void launch(const std::string& link) override;

private:
    // Shared with the threads that wait for xdg-open, which may outlive the opener.
    struct Failures {
        std::mutex mutex;
        std::vector<std::string> links;
        void add(const std::string& link);
    };

    Notices& notices_;
    std::shared_ptr<Failures> failures_ = std::make_shared<Failures>();
};

}  // namespace furrow
