#include <algorithm>

#include "engine/audio/AudioClip.h"

namespace furrow {

const std::vector<std::string>& ClipLibrary::names() {
    static const std::vector<std::string> all = {"ignition", "idle", "levelComplete", "gameOver", "click"};
    return all;
}

bool ClipLibrary::has(const std::string& name) {
    const auto& all = names();
    return std::find(all.begin(), all.end(), name) != all.end();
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
