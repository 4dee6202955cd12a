/*
 * Keeps one process-wide table of named painters and runs a painter only when its picture is first
 * asked for, then hands out the kept copy.
 */
#include <algorithm>
#include <map>
#include <stdexcept>

#include "engine/render/Material.h"
#include "engine/render/TextureImage.h"

namespace furrow {

namespace {

struct Library {
    std::vector<std::string> names;
    std::map<std::string, std::function<TextureImage()>> painters;
    std::map<std::string, TextureImage> painted;
};

// Built on the first call, so textures can be added even while other static objects are still
// being initialised. "white" takes index 0.
Library& library() {
    static Library all = [] {
        Library l;
        l.names = {"white"};
        l.painters["white"] = [] { return TextureImage::paint(4, 4, 1, [](glm::vec2) { return glm::vec4(1.0f); }); };
        return l;
    }();
    return all;
}

}  // namespace

void TextureLibrary::add(const std::string& name, std::function<TextureImage()> paint) {
    Library& l = library();
    // Adding a known name again keeps its index. The erase below makes image() paint it anew, and
    // ends the life of any reference image() gave out for it.
    if (!has(name)) l.names.push_back(name);
    l.painters[name] = std::move(paint);
    l.painted.erase(name);
}

const std::vector<std::string>& TextureLibrary::names() { return library().names; }

bool TextureLibrary::has(const std::string& name) { return indexOf(name) >= 0; }

int TextureLibrary::indexOf(const std::string& name) {
    const auto& all = names();
    const auto it = std::find(all.begin(), all.end(), name);
    return it == all.end() ? -1 : static_cast<int>(it - all.begin());
}

const TextureImage& TextureLibrary::image(const std::string& name) {
    Library& l = library();
    if (auto it = l.painted.find(name); it != l.painted.end()) return it->second;
    const auto paint = l.painters.find(name);
    if (paint == l.painters.end()) throw std::out_of_range("unknown texture \"" + name + "\"");
    // The painter runs before the entry is made, so one that throws leaves no empty picture
    // behind.
    return l.painted[name] = paint->second();
}

}  // namespace furrow
