#include <algorithm>
#include <map>
#include <stdexcept>

#include "engine/audio/AudioClip.h"
#include "engine/audio/ClipData.h"

namespace furrow {

namespace {

struct Library {
    std::vector<std::string> names;
    std::map<std::string, std::function<ClipData()>> makers;
};

Library& library() {
    static Library all;
    return all;
}

}  // namespace

void ClipLibrary::add(const std::string& name, std::function<ClipData()> make) {
    Library& l = library();
    if (!has(name)) l.names.push_back(name);
    l.makers[name] = std::move(make);
}

const std::vector<std::string>& ClipLibrary::names() { return library().names; }

bool ClipLibrary::has(const std::string& name) { return library().makers.count(name) > 0; }

ClipData ClipLibrary::make(const std::string& name) {
    const auto it = library().makers.find(name);
    if (it == library().makers.end()) throw std::out_of_range("unknown audio clip \"" + name + "\"");
    return it->second();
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

}  // namespace furrow
