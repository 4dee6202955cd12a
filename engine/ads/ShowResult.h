#pragma once

namespace furrow {

// How a video of the video-ad service ended, as its result handler hears it.
enum class ShowResult { Failed = 0, Skipped = 1, Finished = 2 };

}  // namespace furrow
