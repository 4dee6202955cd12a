#pragma once
#include <string>
#include <vector>

namespace furrow {

// Opens store, rating and social links in the system's browser or store app. Only web links
// (https) and store links (market://details?id=...) are accepted; anything else is refused, so
// a setting can never make the game run a program or open a local file.
class LinkOpener {
public:
    virtual ~LinkOpener() = default;
    // True when the link was accepted (and handed to the system, where there is one).
    bool open(const std::string& link);
    // Every accepted link, in order, as it was handed on.
    const std::vector<std::string>& opened() const { return opened_; }

    // The web form of a store link; a web link as it is; empty for anything else.
    static std::string normalise(const std::string& link);

protected:
    // Hands the link to the system; the base does nothing (headless runs).
    virtual void launch(const std::string&) {}

private:
    std::vector<std::string> opened_;
};

}  // namespace furrow
