#pragma once
#include <string>
#include <utility>
#include <vector>

namespace furrow {

// What an AdMob load asks for: extra key and value pairs that the network passes on.
class AdRequest {
public:
    using Extras = std::vector<std::pair<std::string, std::string>>;

    class Builder {
    public:
        Builder& addExtra(std::string key, std::string value) {
            extras_.emplace_back(std::move(key), std::move(value));
            return *this;
        }
        AdRequest build() const { return AdRequest(extras_); }

    private:
        Extras extras_;
    };

    // ` with "key" = "value", ...` for a log line; empty without extras.
    std::string describe() const {
        std::string text;
        for (const auto& [key, value] : extras_)
            text += (text.empty() ? " with \"" : ", \"") + key + "\" = \"" + value + "\"";
        return text;
    }

private:
    explicit AdRequest(Extras extras) : extras_(std::move(extras)) {}
    Extras extras_;
};

}  // namespace furrow
