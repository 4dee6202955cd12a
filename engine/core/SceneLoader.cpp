/*
 * Turns a scene's JSON into staged objects, recursing from lists to entries, and from each entry
 * to a plain object, a prefab instance or a repeat. A Place travels down with the JSON, so that
 * errors name the file and the pointer, and object references know which prefab root they start
 * from. Component fields may put references off while objects are being made; they are bound once
 * the whole tree stands. The staged roots, pending references, open prefabs and counters belong to
 * one build and are reset when it starts, while parsed documents and prefabs are kept between
 * builds.
 */
#include "engine/core/SceneLoader.h"

#include <cstdint>
#include <optional>

#include "engine/core/Component.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Euler.h"
#include "engine/core/FieldJson.h"
#include "engine/core/GameObject.h"
#include "engine/core/GivenFile.h"
#include "engine/core/JsonDocument.h"
#include "engine/core/SceneError.h"
#include "engine/core/World.h"

namespace furrow {

using nlohmann::json;

namespace {

// buildObject and buildInstance apply the keys in this order, whatever their order in the file. A
// key added here also needs a branch in applyObjectKey, which passes over names it does not know.
const char* const kObjectKeys[] = {"name", "tag", "active", "position", "rotation", "scale"};

bool isObjectKey(const std::string& key) {
    for (const char* k : kObjectKeys)
        if (key == k) return true;
    return false;
}

bool isComment(const std::string& key) { return !key.empty() && key[0] == '_'; }

// Scene and prefab names become file names: keep them inside the scenes folder.
bool isSafeName(std::string_view name) {
    return !name.empty() && name[0] != '.' && name.find_first_of("/\\") == std::string_view::npos &&
           name.find('\0') == std::string_view::npos;
}

// A repeatable pseudo-random value in [-1, 1] for copy `n` of a repeat block.
float noise(std::uint64_t seed, std::uint64_t n, std::uint64_t channel) {
    // Unsigned arithmetic wraps, so the result depends on the three inputs alone and a scene looks
    // the same on each load. The shifts and multiplications spread neighbouring copies and
    // channels apart.
    std::uint64_t z = seed * 0x9E3779B97F4A7C15ull + n * 0xBF58476D1CE4E5B9ull + channel * 0x94D049BB133111EBull;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    z ^= z >> 31;
    // The top 53 bits fill a double exactly and give a fraction of 1, which is then stretched: a
    // fraction of 0.5 becomes 0, and z = 0 becomes -1.
    return static_cast<float>(static_cast<double>(z >> 11) / static_cast<double>(1ull << 53)) * 2.0f - 1.0f;
}

// Bounds that no real scene comes near, so that a hostile or broken file is refused in bounded
// time and memory instead of exhausting the stack or the heap.
constexpr std::size_t kMaxFileBytes = 16 * GivenFile::kMiB;
// Counts entries within entries: a top-level entry starts at depth 0, so 64 levels pass and the
// next is refused.
constexpr int kMaxObjectDepth = 64;
constexpr long long kMaxObjects = 100000;

// The search goes on after the inserted text, so a replacement that contains `what` is not
// expanded again and the loop ends. `what` must not be empty.
void replaceAll(std::string& s, const std::string& what, const std::string& with) {
    for (size_t at = s.find(what); at != std::string::npos; at = s.find(what, at + with.size()))
        s.replace(at, what.size(), with);
}

}  // namespace

SceneLoader::SceneLoader(World& world, const ComponentRegistry& registry, std::filesystem::path scenesDir)
    : world_(world), registry_(registry), scenesDir_(std::move(scenesDir)) {}

// The name is checked before it becomes part of a path, so a name with a slash or a leading dot is
// simply no scene.
bool SceneLoader::hasScene(std::string_view name) const {
    return isSafeName(name) && std::filesystem::is_regular_file(scenesDir_ / (std::string(name) + ".json"));
}

// A file below the working directory is shown relative to it; one elsewhere, or one whose relative
// path can't be worked out, is shown as it was given.
std::string SceneLoader::shownPath(const std::filesystem::path& file) const {
    std::error_code ec;
    const auto rel = std::filesystem::relative(file, std::filesystem::current_path(ec), ec);
    if (!ec && !rel.empty() && *rel.begin() != "..") return rel.string();
    return file.string();
}

// With `cache` a stored document is returned without touching the disk; otherwise the file is read
// and parsed again only if its text differs. The reference points into a map node, so adding other
// documents leaves it valid, but reparsing the same file ends it.
const json& SceneLoader::document(const std::filesystem::path& file, const std::string& shown, bool cache) {
    auto it = documents_.find(file.string());
    if (it != documents_.end() && cache) return it->second.json;
    std::string read;
    try {
        read = GivenFile::read(file, kMaxFileBytes);
    } catch (const GivenFile::Refused& e) {
        throw SceneError::aboutFile(shown, e.what());
    }
    if (it != documents_.end() && it->second.text == read) return it->second.json;
    // The old entry goes before parsing, so if the new text is bad, nothing stale stays behind and
    // the next load parses afresh.
    if (it != documents_.end()) documents_.erase(it);
    json parsed = parseJsonDocument(read, shown);
    return documents_.emplace(file.string(), Document{std::move(read), std::move(parsed)}).first->second.json;
}

// Checks the name, reads the document, builds the objects and then binds references. The caller
// receives the root objects only; their descendants hang below them.
std::vector<GameObject*> SceneLoader::build(std::string_view sceneName) {
    const std::filesystem::path file = scenesDir_ / (std::string(sceneName) + ".json");
    const std::string shown = shownPath(file);
    if (!isSafeName(sceneName)) throw SceneError::aboutFile(shown, "bad scene name \"" + std::string(sceneName) + "\"");
    // A build that threw leaves its prefab stack and references as they were, so each build clears
    // them before it starts.
    staged_.clear();
    references_.clear();
    prefabStack_.clear();
    objects_ = 0;
    depth_ = 0;
    // Stands outside the try block because nothing has been staged yet: a file that can't be read
    // or parsed leaves no objects to discard.
    const json& doc = document(file, shown, false);
    const Place top{std::make_shared<const std::string>(shown), JsonPointer(), this, nullptr};
    try {
        top.reader(doc).expect(doc.is_object(), "a scene object {\"objects\": [...]}");
        for (const auto& [key, v] : doc.items())
            if (key != "objects" && !isComment(key)) top.reader(key, v).fail("unknown key \"" + key + "\"");
        if (!doc.contains("objects")) top.reader(doc).fail("a scene needs \"objects\"");
        buildList(doc["objects"], top.at("objects"), nullptr);
        // Waits until each object exists, so a field may refer to an object that comes later in
        // the file.
        resolveReferences();
    } catch (...) {
        // An error anywhere in the tree or in the references lands here, and the objects staged so
        // far are discarded before it is passed on.
        world_.discardStaged(staged_);
        staged_.clear();
        throw;
    }
    references_.clear();
    return std::move(staged_);
}

// A null parent makes the entries roots of the scene.
void SceneLoader::buildList(const json& list, const Place& place, GameObject* parent) {
    place.reader(list).expect(list.is_array(), "an array of objects");
    for (size_t i = 0; i < list.size(); ++i) buildEntry(list[i], place.at(i), parent);
}

void SceneLoader::buildEntry(const json& entry, const Place& place, GameObject* parent) {
    place.reader(entry).expect(entry.is_object(), "an object");
    if (depth_ >= kMaxObjectDepth)
        place.reader(entry).fail("objects nested more than " + std::to_string(kMaxObjectDepth) +
                                 " deep (children, prefabs and repeats)");
    ++depth_;
    // Restores the depth on an exception as well as on a normal return.
    struct Leave {
        int& depth;
        ~Leave() { --depth; }
    } leave{depth_};
    // "repeat" is looked for first, so an entry with both "repeat" and "prefab" goes to
    // buildRepeat, which refuses "prefab" as an unknown key. To repeat a prefab, the instance is
    // put in the block's "object".
    if (entry.contains("repeat")) {
        buildRepeat(entry, place, parent);
    } else if (entry.contains("prefab")) {
        buildInstance(entry, place, parent);
    } else {
        buildObject(entry, place, parent, false);
    }
}

// Refuses unknown keys before anything is made, then creates the object, applies its own keys,
// adds components and builds children. For a prefab's root the new object itself becomes the base
// of references in its components and children.
GameObject& SceneLoader::buildObject(const json& object, const Place& place, GameObject* parent, bool isPrefabRoot) {
    for (const auto& [key, v] : object.items())
        if (!isObjectKey(key) && key != "components" && key != "children" && !isComment(key))
            place.reader(key, v).fail("unknown key \"" + key + "\"");
    std::string name = "GameObject";
    if (object.contains("name")) name = place.reader("name", object["name"]).string();
    // Counted before creation, across the whole scene including prefab contents and repeated
    // copies, so the 100001st object is refused and never made.
    if (++objects_ > kMaxObjects)
        place.reader(object).fail("too many objects (a scene holds at most " + std::to_string(kMaxObjects) + ")");
    GameObject& o = world_.createStaged(name, parent);
    // Only parentless objects are listed; resolve and buildRepeat both rely on staged_ holding
    // roots alone.
    if (!parent) staged_.push_back(&o);
    // Inside a prefab, references are relative to its root.
    GameObject* base = isPrefabRoot ? &o : place.base;
    for (const char* key : kObjectKeys)
        if (object.contains(key)) applyObjectKey(o, key, place.reader(key, object[key]));
    if (object.contains("components")) addComponents(o, object["components"], place.at("components", base));
    if (object.contains("children")) buildList(object["children"], place.at("children", base), &o);
    return o;
}

// Looks the prefab up by name and reads its file the first time. The name reader belongs to the
// instance, so a missing prefab is reported where it was asked for.
const SceneLoader::Prefab& SceneLoader::prefab(const std::string& name, const FieldReader& nameReader) {
    if (auto it = prefabs_.find(name); it != prefabs_.end()) return it->second;
    const std::filesystem::path file = scenesDir_ / "prefabs" / (name + ".json");
    const std::string shown = shownPath(file);
    std::error_code ec;
    // A file of another kind is there, and refused by name when read.
    if (!std::filesystem::exists(file, ec)) nameReader.fail("no prefab \"" + name + "\" (" + shown + ")");
    const json& doc = document(file, shown, true);
    // The pointer stays good for later builds: prefab documents are fetched with caching on and so
    // are not reparsed, and a scene name can't contain a slash to reach a file in the prefabs
    // folder.
    return prefabs_.emplace(name, Prefab{std::make_shared<const std::string>(shown), &doc}).first->second;
}

// Builds the prefab's root from its own file, then lays the instance over it: object keys,
// overrides, extra components, extra children. Later steps win. The instance's parts are read with
// its own place, so their references follow the file that holds the instance, not the prefab.
GameObject& SceneLoader::buildInstance(const json& instance, const Place& place, GameObject* parent) {
    for (const auto& [key, v] : instance.items())
        if (!isObjectKey(key) && key != "prefab" && key != "overrides" && key != "components" && key != "children" &&
            !isComment(key))
            place.reader(key, v).fail("unknown key \"" + key + "\"");
    const FieldReader nameReader = place.reader("prefab", instance["prefab"]);
    const std::string prefab = nameReader.string();
    if (!isSafeName(prefab)) nameReader.fail("bad prefab name \"" + prefab + "\"");
    // The stack holds the prefabs being built right now, so A within B within A is refused, while
    // two instances of A side by side are fine.
    for (const std::string& open : prefabStack_)
        if (open == prefab) nameReader.fail("prefab \"" + prefab + "\" includes itself");
    const Prefab& found = this->prefab(prefab, nameReader);
    const json& doc = *found.document;
    // The base is null here because buildObject sets it once the root exists.
    const Place prefabPlace{found.shown, JsonPointer(), this, nullptr};
    prefabPlace.reader(doc).expect(doc.is_object() && doc.contains("object"), "a prefab {\"object\": {...}}");
    for (const auto& [key, v] : doc.items())
        if (key != "object" && !isComment(key)) prefabPlace.reader(key, v).fail("unknown key \"" + key + "\"");
    const json& rootJson = doc["object"];
    const Place rootPlace = prefabPlace.at("object");
    rootPlace.reader(rootJson).expect(rootJson.is_object() && !rootJson.contains("prefab") &&
                                          !rootJson.contains("repeat"),
                                      "a plain object as the prefab's root");
    prefabStack_.push_back(prefab);
    GameObject& root = buildObject(rootJson, rootPlace, parent, true);
    // Closed before the instance's own children are built: they belong to the outer file and may
    // use the same prefab again.
    prefabStack_.pop_back();
    for (const char* key : kObjectKeys)
        if (instance.contains(key)) applyObjectKey(root, key, place.reader(key, instance[key]));
    if (instance.contains("overrides")) applyOverrides(root, instance["overrides"], place.at("overrides"));
    if (instance.contains("components")) addComponents(root, instance["components"], place.at("components"));
    if (instance.contains("children")) buildList(instance["children"], place.at("children"), &root);
    return root;
}

// Builds the block's "object" once per copy, then shifts, turns and renames each copy by its place
// in a grid of one to three dimensions.
void SceneLoader::buildRepeat(const json& block, const Place& place, GameObject* parent) {
    for (const auto& [key, v] : block.items())
        if (key != "repeat" && key != "object" && !isComment(key))
            place.reader(key, v).fail("unknown key \"" + key + "\"");
    const Place rp = place.at("repeat");
    const json& r = block["repeat"];
    rp.reader(r).expect(r.is_object(), "an object {\"count\", \"step\", ...}");
    for (const auto& [key, v] : r.items())
        if (key != "count" && key != "step" && key != "jitter" && key != "spin" && key != "seed" && !isComment(key))
            rp.reader(key, v).fail("unknown key \"" + key + "\"");
    if (!r.contains("count")) rp.reader(r).fail("a repeat needs \"count\"");
    if (!block.contains("object")) place.reader(block).fail("a repeat needs \"object\"");

    std::vector<int> counts;
    const json& countJson = r["count"];
    if (countJson.is_array()) {
        FieldCodec<std::vector<int>>::read(rp.reader("count", countJson), counts);
    } else {
        // A plain number is a grid of one dimension.
        counts.push_back(rp.reader("count", countJson).integer());
    }
    if (counts.empty() || counts.size() > 3) rp.reader("count", countJson).fail("expected 1 to 3 counts");
    long long total = 1;
    for (int c : counts) {
        if (c < 1) rp.reader("count", countJson).fail("counts must be at least 1");
        // Dividing first keeps the product from overflowing, and the check above rules out a zero
        // divisor. For counts [400, 300], 400 is more than 100000 / 300 = 333, so the block is
        // refused before any copy is made.
        if (total > kMaxObjects / c)
            rp.reader("count", countJson)
                .fail("too many copies (a scene holds at most " + std::to_string(kMaxObjects) + " objects)");
        total *= c;
    }

    std::vector<glm::vec3> steps(counts.size(), glm::vec3(0.0f));
    if (r.contains("step")) {
        const FieldReader sr = rp.reader("step", r["step"]);
        // With a single count the step may be written as a bare [x, y, z]; a number as its first
        // element tells it from a list of steps.
        if (counts.size() == 1 && sr.isArray() && sr.size() > 0 && jsonOf(sr)[0].is_number()) {
            FieldCodec<glm::vec3>::read(sr, steps[0]);
        } else {
            FieldCodec<std::vector<glm::vec3>>::read(sr, steps);
            if (steps.size() != counts.size()) sr.fail("expected one step per count");
        }
    }
    glm::vec3 jitter(0.0f);
    if (r.contains("jitter")) FieldCodec<glm::vec3>::read(rp.reader("jitter", r["jitter"]), jitter);
    const float spin = r.contains("spin") ? rp.reader("spin", r["spin"]).number() : 0.0f;
    const int seed = r.contains("seed") ? rp.reader("seed", r["seed"]).integer() : 0;

    const Place objectPlace = place.at("object");
    for (long long n = 0; n < total; ++n) {
        std::vector<int> index(counts.size());
        long long rest = n;
        // Splits n into grid indices with the last count running fastest. For counts [2, 3] and n
        // = 4, the last index is 4 % 3 = 1 with 1 left over, and the first is 1 % 2 = 1, giving
        // [1, 1].
        for (size_t d = counts.size(); d-- > 0;) {
            index[d] = static_cast<int>(rest % counts[d]);
            rest /= counts[d];
        }
        // buildEntry returns nothing, so the new copy is found by the number of siblings before
        // it: that number is its index among the parent's children, or among the staged roots.
        const size_t before = parent ? static_cast<size_t>(parent->transform().childCount()) : staged_.size();
        buildEntry(block["object"], objectPlace, parent);
        GameObject& o = parent ? parent->transform().child(static_cast<int>(before))->gameObject() : *staged_[before];
        glm::vec3 p = o.transform().localPosition();
        // Steps add to the position the object was given in its own JSON: index 3 with a step of
        // [2, 0, 0] moves it 6 along x.
        for (size_t d = 0; d < counts.size(); ++d) p += steps[d] * static_cast<float>(index[d]);
        const auto un = static_cast<std::uint64_t>(n);
        const auto us = static_cast<std::uint64_t>(seed);
        // Channels 0 to 2 move the axes independently and channel 3 is kept for spin. The noise
        // depends on n and not on the total, so raising a single count leaves the earlier copies
        // where they were.
        p += jitter * glm::vec3(noise(us, un, 0), noise(us, un, 1), noise(us, un, 2));
        o.transform().setLocalPosition(p);
        // Multiplying on the left turns the copy about its parent's y axis, on top of the rotation
        // it already has, by up to `spin` either way.
        if (spin != 0.0f)
            o.transform().setLocalRotation(quatFromEuler({0.0f, spin * noise(us, un, 3), 0.0f}) *
                                           o.transform().localRotation());
        std::string name = o.name();
        // {n} is the copy's running number and the others are grid indices, all from 0. {j} and
        // {k} stay as written when the grid has no such dimension.
        replaceAll(name, "{n}", std::to_string(n));
        replaceAll(name, "{i}", std::to_string(index[0]));
        if (index.size() > 1) replaceAll(name, "{j}", std::to_string(index[1]));
        if (index.size() > 2) replaceAll(name, "{k}", std::to_string(index[2]));
        o.setName(name);
    }
}

void SceneLoader::applyObjectKey(GameObject& o, const std::string& key, const FieldReader& value) {
    if (key == "name") {
        o.setName(value.string());
    } else if (key == "tag") {
        o.setTag(value.string());
    } else if (key == "active") {
        o.setActive(value.boolean());
    } else if (key == "position") {
        glm::vec3 p;
        FieldCodec<glm::vec3>::read(value, p);
        o.transform().setLocalPosition(p);
    } else if (key == "rotation") {
        glm::vec3 e;
        FieldCodec<glm::vec3>::read(value, e);
        o.transform().setLocalEulerAngles(e);
    } else if (key == "scale") {
        glm::vec3 s;
        // A single number scales all three axes alike.
        if (jsonOf(value).is_number()) {
            s = glm::vec3(value.number());
        } else {
            FieldCodec<glm::vec3>::read(value, s);
        }
        o.transform().setLocalScale(s);
    }
}

// Creates each listed component through the registry and fills it in before going on to the next.
void SceneLoader::addComponents(GameObject& o, const json& list, const Place& place) {
    place.reader(list).expect(list.is_array(), "an array of components");
    for (size_t i = 0; i < list.size(); ++i) {
        const Place cp = place.at(i);
        const json& entry = list[i];
        cp.reader(entry).expect(entry.is_object() && entry.contains("type"), "a component {\"type\": ...}");
        const FieldReader typeReader = cp.reader("type", entry["type"]);
        const std::string typeName = typeReader.string();
        const ComponentType* type = registry_.find(typeName);
        if (!type) typeReader.fail("unknown component \"" + typeName + "\"");
        // The component is adopted together with its type first, since setFields looks fields up
        // through that type. The next line relies on adopt putting it last.
        o.adopt(type->create(), type);
        setFields(*o.components().back(), entry, cp, true);
    }
}

// Serves both new components and overrides. `skipType` is set for a component's own entry, where
// "type" has already chosen it; in an override "type" is looked up like any other field.
void SceneLoader::setFields(Component& c, const json& fields, const Place& place, bool skipType) {
    place.reader(fields).expect(fields.is_object(), "an object of fields");
    // The JSON library keeps an object's members sorted by key, so setters run in that order and
    // not as written in the file.
    for (const auto& [key, v] : fields.items()) {
        if ((skipType && key == "type") || isComment(key)) continue;
        const FieldReader r = place.reader(key, v);
        // Handled for each component type here, ahead of its registered fields.
        if (key == "enabled") {
            c.setEnabled(r.boolean());
            continue;
        }
        const ComponentType::Field* f = c.type()->field(key);
        if (!f) r.fail("unknown field \"" + key + "\" of " + c.type()->name());
        // A field without a setter is known but can't be given in a scene, so it gets a message of
        // its own.
        if (!f->set)
            r.fail("the field \"" + key + "\" of " + c.type()->name() + " is set as the game runs, not by scenes");
        f->set(c, r);
    }
}

// Each key is a path from the instance's root to one object, and its value a patch for that
// object. In a patch, object keys, "components" and "children" come first; any other key must name
// a component the object has.
void SceneLoader::applyOverrides(GameObject& root, const json& overrides, const Place& place) {
    place.reader(overrides).expect(overrides.is_object(), "an object of {\"child/path\": {...}}");
    for (const auto& [path, patch] : overrides.items()) {
        const Place pp = place.at(path);
        if (isComment(path)) continue;
        Transform* t = path.empty() || path == "." ? &root.transform() : root.transform().find(path);
        if (!t) pp.reader(patch).fail("no object \"" + path + "\" in this prefab");
        GameObject& target = t->gameObject();
        pp.reader(patch).expect(patch.is_object(), "an object of overrides");
        for (const auto& [key, v] : patch.items()) {
            const Place kp = pp.at(key);
            if (isComment(key)) continue;
            if (isObjectKey(key)) {
                applyObjectKey(target, key, kp.reader(v));
            } else if (key == "components") {
                addComponents(target, v, kp);
            } else if (key == "children") {
                // New children join the patched object, but references in them still start from
                // the instance's surroundings, as the place keeps its base.
                buildList(v, kp, &target);
            } else {
                Component* c = target.getComponent(key);
                if (!c) kp.reader(v).fail("no component \"" + key + "\" on \"" + (path.empty() ? "." : path) + "\"");
                setFields(*c, v, kp, false);
            }
        }
    }
}

// A path is relative to `base` unless it starts with "/" or there is no base; then its first name
// picks a root. "/Barn/Door" looks for "Door" below a root named "Barn". An empty path gives null.
GameObject* SceneLoader::resolve(const std::string& path, GameObject* base) const {
    if (path.empty()) return nullptr;
    if (base && path[0] != '/') {
        Transform* t = base->transform().find(path);
        return t ? &t->gameObject() : nullptr;
    }
    const std::string_view p = path[0] == '/' ? std::string_view(path).substr(1) : std::string_view(path);
    const size_t slash = p.find('/');
    const std::string_view head = p.substr(0, slash);
    const std::string_view rest = slash == std::string_view::npos ? std::string_view{} : p.substr(slash + 1);
    auto inRoots = [&](const std::vector<GameObject*>& roots) -> GameObject* {
        // Roots may share a name, so one that lacks the rest of the path doesn't end the search.
        for (GameObject* r : roots) {
            if (r->name() != head) continue;
            Transform* t = r->transform().find(rest);
            if (t) return &t->gameObject();
        }
        return nullptr;
    };
    // The scene being built comes first: the running scene is still in the world at this point,
    // and may have roots of the same names.
    if (GameObject* o = inRoots(staged_)) return o;
    return inRoots(world_.roots());
}

void SceneLoader::resolveReferences() {
    for (size_t i = 0; i < references_.size(); ++i) {
        PendingReference& ref = references_[i];
        GameObject* o = resolve(ref.path, ref.base);
        // The stored reader points at the field that made the reference. The error passes through
        // build, which discards the whole scene.
        if (!o) ref.where.fail("no object at path \"" + ref.path + "\"");
        ref.bind(*o);
    }
}

}  // namespace furrow
