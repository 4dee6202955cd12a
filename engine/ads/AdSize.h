#pragma once

namespace furrow {

// The AdMob SDK's standard banner sizes, in points of the 800 x 480 reference screen: 320 x 50,
// 300 x 250, 468 x 60, 728 x 90, and the full width by 50.
enum class AdSize { Banner, MediumRectangle, IABBanner, Leaderboard, SmartBanner };

}  // namespace furrow
