#pragma once

namespace furrow {

// Which kind of device the game believes it runs on. The desktop build counts as the
// development host: keyboard and mouse drive as well as touch.
enum class PlatformKind { Desktop, Phone };

struct Platform {
    PlatformKind kind = PlatformKind::Desktop;

    // Platform identifiers as the game's components compare them.
    static constexpr int kDesktopHostId = 7;
    static constexpr int kPhoneId = 11;

    int id() const { return kind == PlatformKind::Desktop ? kDesktopHostId : kPhoneId; }
    bool isDevelopmentHost() const { return kind == PlatformKind::Desktop; }
};

}  // namespace furrow
