/*
 * Keeps one process-wide table of named audio clips, each stored as a declared length and a
 * function that makes the samples when asked. Scene fields hold only a clip's name, which is
 * checked against the table as it is read, so a clip must be added before a scene that names it is
 * read.
 */
#include <algorithm>
#include <map>
#include <stdexcept>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/ClipData.h"

namespace furrow {

namespace {

struct Recipe {
    std::size_t length = 0;
    std::function<ClipData()> make;
};

struct Library {
    std::vector<std::string> names;
    std::map<std::string, Recipe> recipes;
};

// Built on the first call, so clips can be added during static initialisation in whatever order
// the source files run.
Library& library() {
    static Library all;
    return all;
}

const Recipe& recipe(const std::string& name) {
    const auto it = library().recipes.find(name);
    if (it == library().recipes.end()) throw std::out_of_range("unknown audio clip \"" + name + "\"");
    return it->second;
}

}  // namespace

void ClipLibrary::add(const std::string& name, std::size_t length, std::function<ClipData()> make) {
    Library& l = library();
    // Must come before the assignment below, which creates the entry. Adding a name again replaces
    // its recipe but keeps its one place in `names`.
    if (!has(name)) l.names.push_back(name);
    l.recipes[name] = {length, std::move(make)};
}

const std::vector<std::string>& ClipLibrary::names() { return library().names; }

bool ClipLibrary::has(const std::string& name) { return library().recipes.count(name) > 0; }

std::size_t ClipLibrary::length(const std::string& name) { return recipe(name).length; }

ClipData ClipLibrary::make(const std::string& name) {
    const Recipe& r = recipe(name);
    ClipData clip = r.make();
    // length() answers from the declared number without making the clip, so a recipe declared as
    // 1000 samples that makes 999 throws here.
    if (clip.samples.size() != r.length)
        throw std::logic_error("audio clip \"" + name + "\" was made " + std::to_string(clip.samples.size()) +
                               " samples long, not the " + std::to_string(r.length) + " it was added with");
    return clip;
}

void FieldCodec<AudioClip>::read(const FieldReader& r, AudioClip& out) {
    if (r.isNull()) {
        out = {};
        return;
    }
    const std::string name = r.string();
    if (!ClipLibrary::has(name)) r.fail("unknown audio clip \"" + name + "\"");
    out.name = name;
}

void FieldCodec<AudioClip>::write(FieldWriter w, const AudioClip& clip) {
    if (clip.empty()) return w.null();
    w.string(clip.name);
}

}  // namespace furrow
