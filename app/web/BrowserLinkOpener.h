#pragma once
#include <string>

#include "engine/core/LinkOpener.h"

namespace furrow {

class Notices;

// Opens links in a new browser tab, which the page cannot reach back through. A browser that
// blocks the tab (a pop-up blocker) has the player told so on screen, with the link.
class BrowserLinkOpener : public LinkOpener {
public:
    explicit BrowserLinkOpener(Notices& notices) : notices_(notices) {}
    static std::string failureText(const std::string& link);

protected:
    void launch(const std::string& link) override;

private:
    Notices& notices_;
};

}  // namespace furrow
