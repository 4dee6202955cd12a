#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/core/FieldCodec.h"

namespace furrow {

struct ClipData;

// A sound by name. Clips are made in code (see ClipLibrary); scenes name them.
struct AudioClip {
    std::string name;
    bool empty() const { return name.empty(); }
    bool operator==(const AudioClip&) const = default;
};

// The clips scenes may name, each made in code on demand; the game adds its own.
struct ClipLibrary {
    // Adds a clip under `name`, or replaces the maker of the one there.
    static void add(const std::string& name, std::function<ClipData()> make);
    static const std::vector<std::string>& names();
    static bool has(const std::string& name);
    // Makes the clip; throws std::out_of_range for a name not added.
    static ClipData make(const std::string& name);
};

template <>
struct FieldCodec<AudioClip> {
    static void read(const FieldReader& r, AudioClip& out);
};

}  // namespace furrow
