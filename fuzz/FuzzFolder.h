/*
 * Gives a fuzzing process a uniquely named temporary folder for its lifetime and a helper that
 * replaces a file's contents.
 */
#pragma once
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

namespace furrow::fuzz {

// A private folder for one fuzzing process, removed when the process ends normally.
class FuzzFolder {
public:
    FuzzFolder() {
        std::string name = (std::filesystem::temp_directory_path() / "furrow-fuzz-XXXXXX").string();
        // mkdtemp writes the final name over the X's in place, so name must be a modifiable
        // buffer.
        if (!::mkdtemp(name.data())) std::abort();
        path_ = name;
    }
    ~FuzzFolder() {
        // The error_code overload keeps a failed removal from throwing out of the destructor.
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

inline void writeBytes(const std::filesystem::path& file, std::string_view bytes) {
    std::ofstream(file, std::ios::binary | std::ios::trunc).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

}  // namespace furrow::fuzz
