#pragma once
#include "engine/core/LinkOpener.h"

namespace furrow {

// Hands links to the desktop's browser with xdg-open, started directly (no shell), so the
// link is one argument and nothing else.
class DesktopLinkOpener : public LinkOpener {
protected:
    void launch(const std::string& link) override;
};

}  // namespace furrow
