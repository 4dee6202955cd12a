#pragma once
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/FieldReader.h"

namespace furrow {

class ComponentRegistry;
class GameObject;
class World;

// Builds scenes from JSON files in the scenes folder (and prefabs from its prefabs/ folder).
//
// A scene file: {"objects": [ENTRY, ...]}. An ENTRY is one of
//   an object:   {"name", "tag", "active", "position", "rotation", "scale",
//                 "components": [{"type": "Name", "enabled": bool, field: value, ...}],
//                 "children": [ENTRY, ...]}
//   an instance: {"prefab": "Tractor", the object keys above for its root, "overrides":
//                 {"child/path" or ".": {object keys, or "ComponentType": {field: value}}}}
//   a repeat:    {"repeat": {"count": [nx, ny], "step": [[x,y,z], [x,y,z]], "jitter": [x,y,z],
//                 "spin": degrees, "seed": n}, "object": ENTRY}; "{n}", "{i}", "{j}" in its
//                 name become the copy's indices.
// Keys starting with "_" are comments. Object references are paths of names: inside a prefab
// relative to the prefab's root ("." is the root), from the scene root in a scene file or
// when they start with "/".
class SceneLoader {
public:
    SceneLoader(World& world, const ComponentRegistry& registry, std::filesystem::path scenesDir);

    const std::filesystem::path& scenesDir() const { return scenesDir_; }
    bool hasScene(std::string_view name) const;
    // Builds the scene's objects, staged (not yet live). Throws SceneError and leaves nothing
    // behind when the data is bad.
    std::vector<GameObject*> build(std::string_view sceneName);

    struct PendingReference {
        std::string path;
        GameObject* base;
        std::function<void(GameObject&)> bind;
        FieldReader where;
    };
    void deferReference(PendingReference ref) { references_.push_back(std::move(ref)); }

private:
    // Where an entry stands. A place made by `at` refers to the one it came from, and a reader
    // to its place (JsonPointer), so readers are made of named places only.
    struct Place {
        std::shared_ptr<const std::string> file;
        JsonPointer pointer;
        SceneLoader* loader;
        GameObject* base;
        // A reader of `v`, the value here, or of its member `key`.
        FieldReader reader(const nlohmann::json& v) const& { return FieldReader(&v, file, pointer, loader, base); }
        FieldReader reader(std::string_view key, const nlohmann::json& v) const& {
            return FieldReader(&v, file, pointer, key, loader, base);
        }
        FieldReader reader(const nlohmann::json& v) const&& = delete;
        FieldReader reader(std::string_view key, const nlohmann::json& v) const&& = delete;
        Place at(std::string_view key) const { return at(key, base); }
        // The member `key`, whose object references are relative to `within`.
        Place at(std::string_view key, GameObject* within) const { return {file, pointer.child(key), loader, within}; }
        Place at(size_t index) const { return {file, pointer.child(index), loader, base}; }
    };

    // A prefab as found the first time an instance named it: its file as shown in messages
    // and its parsed document. Found, read and parsed once a run, however many instances.
    struct Prefab {
        std::shared_ptr<const std::string> shown;
        const nlohmann::json* document;
    };

    // Prefabs are read once; scenes are read afresh on every load, and parsed again only when
    // their text has changed (the result screen is loaded after every level).
    const nlohmann::json& document(const std::filesystem::path& file, const std::string& shown, bool cache);
    const Prefab& prefab(const std::string& name, const FieldReader& nameReader);
    std::string shownPath(const std::filesystem::path& file) const;
    void buildList(const nlohmann::json& list, const Place& place, GameObject* parent);
    void buildEntry(const nlohmann::json& entry, const Place& place, GameObject* parent);
    GameObject& buildObject(const nlohmann::json& object, const Place& place, GameObject* parent, bool isPrefabRoot);
    GameObject& buildInstance(const nlohmann::json& instance, const Place& place, GameObject* parent);
    void buildRepeat(const nlohmann::json& block, const Place& place, GameObject* parent);
    void applyObjectKey(GameObject& object, const std::string& key, const FieldReader& value);
    void addComponents(GameObject& object, const nlohmann::json& list, const Place& place);
    void setFields(class Component& component, const nlohmann::json& fields, const Place& place, bool skipType);
    void applyOverrides(GameObject& root, const nlohmann::json& overrides, const Place& place);
    void resolveReferences();
    GameObject* resolve(const std::string& path, GameObject* base) const;

    World& world_;
    const ComponentRegistry& registry_;
    std::filesystem::path scenesDir_;
    // A file's text as last read, and what it parsed to.
    struct Document {
        std::string text;
        nlohmann::json json;
    };
    std::map<std::string, Document> documents_;
    std::map<std::string, Prefab, std::less<>> prefabs_;
    std::vector<std::string> prefabStack_;
    std::vector<PendingReference> references_;
    std::vector<GameObject*> staged_;
    // Objects built so far for this scene, and how deep the entry being built is.
    long long objects_ = 0;
    int depth_ = 0;
};

}  // namespace furrow
