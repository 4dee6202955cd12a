#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/JsonPointer.h"

namespace furrow {

class GameObject;
class SceneLoader;

// One value of a scene file being read into a component field: knows where it stands
// (file and JSON pointer) so that every complaint names the place, and defers object
// references until the whole scene is built. Code that only describes fields sees no JSON: the
// value is opaque here, and the engine's own codecs reach it through engine/core/FieldJson.h.
// A reader made by `at` refers to the reader it came from, which must outlive it, as the
// pointers do (JsonPointer); a copy stands on its own.
class FieldReader {
public:
    // `value` is the scene's nlohmann::json value; FieldJson.h makes readers from one.
    FieldReader(const void* value, std::shared_ptr<const std::string> file, std::string pointer, SceneLoader* loader,
                GameObject* base)
        : value_(value), file_(std::move(file)), pointer_(std::move(pointer)), loader_(loader), base_(base) {}
    // A reader of the value at `place`, or of its member `key`; `place` must outlive it.
    FieldReader(const void* value, std::shared_ptr<const std::string> file, const JsonPointer& place,
                SceneLoader* loader, GameObject* base)
        : value_(value), file_(std::move(file)), pointer_(place.same()), loader_(loader), base_(base) {}
    FieldReader(const void* value, std::shared_ptr<const std::string> file, const JsonPointer& place,
                std::string_view key, SceneLoader* loader, GameObject* base)
        : value_(value), file_(std::move(file)), pointer_(place.child(key)), loader_(loader), base_(base) {}

    const void* value() const { return value_; }
    std::string pointer() const { return pointer_.text(); }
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
    // Of a reader that is itself a temporary, the result is a copy, which stands on its own.
    FieldReader at(size_t index) const&;
    FieldReader at(std::string_view key) const&;
    FieldReader at(size_t index) const&& { return copied(at(index)); }
    FieldReader at(std::string_view key) const&& { return copied(at(key)); }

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

private:
    static FieldReader copied(const FieldReader& r) { return r; }
    template <class Step>
    FieldReader(const void* value, const FieldReader& parent, Step step)
        : value_(value),
          file_(parent.file_),
          pointer_(parent.pointer_.child(step)),
          loader_(parent.loader_),
          base_(parent.base_) {}

    const void* value_;
    std::shared_ptr<const std::string> file_;
    JsonPointer pointer_;
    SceneLoader* loader_;
    GameObject* base_;
};

}  // namespace furrow
