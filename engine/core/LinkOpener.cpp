/*
 * Reduces a link to an https address or to nothing, and `open` records and launches only that
 * result, never the text it was given.
 */
#include "engine/core/LinkOpener.h"

#include <algorithm>

namespace furrow {

namespace {

// Letters, digits and the punctuation links use; no spaces, quotes or control characters.
bool plainLinkText(const std::string& s) {
    static const std::string allowed = "-._~:/?#[]@!$&()*+,;=%";
    return std::all_of(s.begin(), s.end(), [](char c) {
        const auto u = static_cast<unsigned char>(c);
        return (u >= '0' && u <= '9') || (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') ||
               allowed.find(c) != std::string::npos;
    });
}

}  // namespace

std::string LinkOpener::normalise(const std::string& link) {
    if (!plainLinkText(link)) return {};
    const std::string market = "market://details?id=";
    // A store link with no id after the prefix falls through and is refused.
    if (link.starts_with(market) && link.size() > market.size())
        return "https://play.google.com/store/apps/details?id=" + link.substr(market.size());
    if (link.starts_with("https://") && link.size() > 8) return link;
    return {};
}

bool LinkOpener::open(const std::string& link) {
    const std::string web = normalise(link);
    if (web.empty()) return false;
    opened_.push_back(web);
    launch(web);
    return true;
}

}  // namespace furrow
