#include "engine/core/GivenFile.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <functional>
#include <string>

#include "engine/core/PrintableText.h"
#include "tests/TestSupport.h"

namespace furrow {
namespace {

namespace fs = std::filesystem;

// A file the game is given is read whole up to its limit, whatever it claims to be: a file of
// any other kind is refused before a byte is read (a pipe with no writer would hang the read),
// and one past the limit is refused once the limit is read (a device claims no size at all).
TEST(GivenFile, IsReadWholeOrRefusedWithTheReasonInBoundedTime) {
    test::TempDir dir;
    const struct {
        const char* what;
        std::function<fs::path(const fs::path&)> make;
        std::size_t limit;
        const char* refused;  // nullptr: read, and equal to its bytes
    } cases[] = {
        {"a file",
         [](const fs::path& d) {
             test::writeFile(d / "f", "abc");
             return d / "f";
         },
         3, nullptr},
        {"an empty file",
         [](const fs::path& d) {
             test::writeFile(d / "e", "");
             return d / "e";
         },
         3, nullptr},
        {"a file past its limit",
         [](const fs::path& d) {
             test::writeFile(d / "g", "abcd");
             return d / "g";
         },
         3, "too large (over 3 bytes, the most it may hold)"},
        {"a kernel file that claims no size", [](const fs::path&) { return fs::path("/proc/self/maps"); }, 1024,
         "too large (over 1 KiB, the most it may hold)"},
        {"a missing file", [](const fs::path& d) { return d / "none"; }, 3, "no such file"},
        {"a folder", [](const fs::path& d) { return d; }, 3, "it is a folder, not a regular file"},
        {"a named pipe",
         [](const fs::path& d) {
             ::mkfifo((d / "p").c_str(), 0600);
             return d / "p";
         },
         3, "it is a named pipe, not a regular file"},
        {"an endless device", [](const fs::path&) { return fs::path("/dev/zero"); }, 3,
         "it is a device, not a regular file"},
        {"a link to a device",
         [](const fs::path& d) {
             fs::create_symlink("/dev/urandom", d / "l");
             return d / "l";
         },
         3, "it is a device, not a regular file"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const fs::path file = c.make(dir.path());
        if (!c.refused) {
            EXPECT_EQ(GivenFile::read(file, c.limit), test::readFile(file));
            continue;
        }
        try {
            GivenFile::read(file, c.limit);
            ADD_FAILURE() << "read";
        } catch (const GivenFile::Refused& e) {
            EXPECT_EQ(std::string(e.what()), c.refused);
        }
    }
    EXPECT_EQ(GivenFile::head(dir / "g", 2), "ab");
    EXPECT_EQ(GivenFile::head("/dev/zero", 2), "") << "a device's head is not read";
    EXPECT_EQ(GivenFile::sizeText(16 << 20), "16 MiB");
    EXPECT_EQ(GivenFile::sizeText(1536), "1536 bytes");
}

// Text echoed in an error never carries a byte that is not UTF-8, nor a control character
// that a terminal would act on; what is valid passes as it is.
TEST(PrintableText, EscapesWhatIsNotValidUtf8OrIsAControlCharacter) {
    const struct {
        std::string in, out;
    } cases[] = {
        {"Level 3 Ähre 🌾 a\\b", "Level 3 Ähre 🌾 a\\b"},
        {"bad \xff byte", "bad \\xff byte"},
        {"cut \xc3", "cut \\xc3"},
        {"overlong \xc0\xaf", "overlong \\xc0\\xaf"},
        {"surrogate \xed\xa0\x80", "surrogate \\xed\\xa0\\x80"},
        {"past U+10FFFF \xf4\x90\x80\x80", "past U+10FFFF \\xf4\\x90\\x80\\x80"},
        {"colour \x1b[31mred", "colour \\x1b[31mred"},
        {std::string("nul \0 and tab\t", 14), "nul \\x00 and tab\\x09"},
        {"delete \x7f", "delete \\x7f"},
    };
    for (const auto& c : cases) EXPECT_EQ(printableText(c.in), c.out) << c.out;
}

}  // namespace
}  // namespace furrow
