#pragma once
#include <filesystem>
#include <string>
#include <string_view>

namespace furrow {

// Writes a file whole or not at all: into a temporary file beside it, every byte written and
// flushed to the disk, then renamed into place. A failure (a full disk, say) leaves nothing
// behind and says why; a file of the name appears only once it is whole.
class NewFile {
public:
    enum class Use {
        Replace,  // an earlier file of the name gives way
        NewOnly,  // an earlier file of the name stays, and this write fails
    };
    enum class Readers {
        Usual,  // whoever the process's mask lets read a new file (a screenshot to share)
        Owner,  // the user alone (a cache of the user's)
    };
    // An empty string once written; else what went wrong, naming the file.
    static std::string write(const std::filesystem::path& file, std::string_view bytes, Use use,
                             Readers readers = Readers::Usual);
};

}  // namespace furrow
