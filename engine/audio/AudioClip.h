#pragma once
#include <cstddef>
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

// The clips scenes may name, each made in code on demand; the game adds its own. A clip's length
// is known without making it, so that where no sound is heard none is made.
struct ClipLibrary {
    // Adds a clip of `length` samples under `name`, or replaces the one there.
    static void add(const std::string& name, std::size_t length, std::function<ClipData()> make);
    static const std::vector<std::string>& names();
    static bool has(const std::string& name);
    // Throw std::out_of_range for a name not added; make throws std::logic_error for a maker
    // whose clip is not of the length it was added with.
    static std::size_t length(const std::string& name);
    static ClipData make(const std::string& name);
};

template <>
struct FieldCodec<AudioClip> {
    static void read(const FieldReader& r, AudioClip& out);
    // Its name, or null for none.
    static void write(FieldWriter w, const AudioClip& clip);
};

}  // namespace furrow
