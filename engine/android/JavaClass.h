#pragma once
#include <string>

namespace furrow {

class JavaBridge;

// An open handle to a Java class, as the bridge hands it out. It is released when this goes
// (or at release()), so a handle never outlives its use by accident; the bridge counts those
// still open.
class JavaClass {
public:
    JavaClass() = default;
    JavaClass(JavaBridge& bridge, std::string name);
    ~JavaClass() { release(); }
    JavaClass(JavaClass&& o) noexcept;
    JavaClass& operator=(JavaClass&& o) noexcept;
    JavaClass(const JavaClass&) = delete;
    JavaClass& operator=(const JavaClass&) = delete;

    bool open() const { return bridge_ != nullptr; }
    const std::string& name() const { return name_; }
    void release();

private:
    JavaBridge* bridge_ = nullptr;
    std::string name_;
};

}  // namespace furrow
