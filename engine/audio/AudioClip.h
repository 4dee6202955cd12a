#pragma once
#include <string>
#include <vector>

#include "engine/core/FieldCodec.h"

namespace furrow {

// A sound by name. The game's clips are synthesised in code (see ClipLibrary); scenes name them.
struct AudioClip {
    std::string name;
    bool empty() const { return name.empty(); }
    bool operator==(const AudioClip&) const = default;
};

// The clip names scenes may use.
struct ClipLibrary {
    static const std::vector<std::string>& names();
    static bool has(const std::string& name);
};

template <>
struct FieldCodec<AudioClip> {
    static void read(const FieldReader& r, AudioClip& out);
};

}  // namespace furrow
