#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace furrow {

class GameObject;
class SceneLoader;

// One value of a scene file being read into a component field: knows where it stands
// (file and JSON pointer) so that every complaint names the place, and defers object
// references until the whole scene is built. Code that only describes fields sees no JSON: the
// value is opaque here, and the engine's own codecs reach it through engine/core/FieldJson.h.
class FieldReader {
public:
    // `value` is the scene's nlohmann::json value; FieldJson.h makes readers from one.
    FieldReader(const void* value, std::shared_ptr<const std::string> file, std::string pointer, SceneLoader* loader,
                GameObject* base)
        : value_(value), file_(std::move(file)), pointer_(std::move(pointer)), loader_(loader), base_(base) {}

    const void* value() const { return value_; }
    const std::string& pointer() const { return pointer_; }
    const std::string& file() const { return *file_; }

    bool isNull() const;
    bool isString() const;
    bool isArray() const;
    bool isObject() const;
    bool isInteger() const;
    // The number of elements of an array or members of an object.
    size_t size() const;
    // The names of an object's members, in the file's order (none for other values).
    std::vector<std::string> keys() const;

    // The element at `index` of an array value, or the member `key` of an object value (null when absent).
    FieldReader at(size_t index) const;
    FieldReader at(std::string_view key) const;

    [[noreturn]] void fail(const std::string& reason) const;
    // Fails unless the value has the expected JSON kind ("a number", "a string", ...).
    void expect(bool ok, std::string_view expected) const;

    float number() const;
    int integer() const;
    bool boolean() const;
    std::string string() const;

    // Binds the object at `path` once the scene is built: relative to the prefab that holds
    // the value, or from the scene root ("/" first, or outside prefabs). Fails there if absent.
    void reference(const std::string& path, std::function<void(GameObject&)> bind) const;

    // A key escaped for a JSON pointer ("~" and "/").
    static std::string pointerToken(std::string_view key);

private:
    const void* value_;
    std::shared_ptr<const std::string> file_;
    std::string pointer_;
    SceneLoader* loader_;
    GameObject* base_;
};

}  // namespace furrow
