#pragma once

namespace furrow {

// SQLite's own file layer, except that each frame of a write-ahead log reaches the file in one
// write instead of two (its 24-byte header, then its page). The store commits every frame of
// the game, so this halves its system calls. Nothing is held back past the frame's page: a
// commit is wholly in the log once it returns, as before. It also keeps the stamp by which a
// store knows its own log (WalOwnership) as the log starts afresh and the store is written.
class FrameJoiningVfs {
public:
    // Registers the layer on first use; the name to open databases with.
    static const char* name();
};

}  // namespace furrow
