#pragma once
#include <cstdint>
#include <string>
#include <string_view>

namespace furrow {

// Typed key/value preferences as game code reads and writes them, without reaching the file
// or the frame's batch of writes. Keys are case-sensitive. A key holds one value: a signed
// 32-bit int, a 32-bit float or a string; writing replaces the value, also with another type.
// A read of another type than the stored one, or of an absent key, yields that type's default
// (0, 0.0f, "").
class Preferences {
public:
    virtual ~Preferences() = default;
    virtual int32_t getInt(std::string_view key) const = 0;
    virtual float getFloat(std::string_view key) const = 0;
    virtual const std::string& getString(std::string_view key) const = 0;
    virtual bool hasKey(std::string_view key) const = 0;
    virtual void setInt(std::string_view key, int32_t value) = 0;
    virtual void setFloat(std::string_view key, float value) = 0;
    virtual void setString(std::string_view key, std::string_view value) = 0;
};

}  // namespace furrow
