#pragma once
#include <cstddef>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>

namespace furrow {

// The one way to read a file the game is given (a scene, a prefab, a script, a settings file, a
// cache, a font): a regular file only, opened without blocking (a named pipe with no writer
// would wait for ever) and checked before a byte is read, then read up to a limit, whatever
// size it claims (a device has none): a longer one is refused, the limit named.
class GivenFile {
public:
    // Why a file was not read, without its name: the caller says which file it was.
    class Refused : public std::runtime_error {
        using std::runtime_error::runtime_error;
    };

    static constexpr std::size_t kMiB = std::size_t{1} << 20;

    // The whole file; throws Refused.
    static std::string read(const std::filesystem::path& file, std::size_t limit);
    // At most the first `count` bytes of a regular file; empty when it is none or cannot be read.
    static std::string head(const std::filesystem::path& file, std::size_t count);
    // What `file` is when it is there and not a regular file (following links): "a named pipe",
    // "a device", ...; nothing when it is a regular file or is not there.
    static std::optional<std::string> otherKind(const std::filesystem::path& file);
    // "16 MiB", "512 KiB", "100 bytes".
    static std::string sizeText(std::size_t bytes);
};

}  // namespace furrow
