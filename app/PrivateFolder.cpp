/*
 * Ties a folder's life to an object, from mkdtemp in the constructor to remove_all in the
 * destructor.
 */
#include "app/PrivateFolder.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <system_error>

namespace furrow {

PrivateFolder::PrivateFolder(const std::filesystem::path& base, const std::string& prefix) {
    // mkdtemp writes the real name over the X's in this string.
    std::string name = (base / (prefix + "XXXXXX")).string();
    if (!::mkdtemp(name.data()))
        throw std::runtime_error("cannot make a folder in " + base.string() + ": " + std::strerror(errno));
    path_ = name;
}

PrivateFolder::~PrivateFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

}  // namespace furrow
