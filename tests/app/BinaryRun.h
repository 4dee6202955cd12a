#pragma once
#include <sys/wait.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "tests/TestSupport.h"

namespace furrow::test {

struct RunResult {
    int status = -1;
    std::string out;
    std::string err;
};

inline std::string shellQuote(const std::string& s) {
    std::string q = "'";
    for (char c : s) q += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return q + "'";
}

// Runs the real furrow binary with `args` and collects its exit status and output; `prefix` are
// words that go before the binary (to run it as another user, say).
inline RunResult runFurrow(const TempDir& dir, const std::vector<std::string>& args, const std::string& prefix = "") {
    std::string cmd = prefix + shellQuote(FURROW_BINARY);
    for (const std::string& a : args) cmd += " " + shellQuote(a);
    const auto out = dir / "stdout.txt";
    const auto err = dir / "stderr.txt";
    cmd += " >" + shellQuote(out.string()) + " 2>" + shellQuote(err.string());
    const int raw = std::system(cmd.c_str());
    RunResult r;
    r.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    r.out = readFile(out);
    r.err = readFile(err);
    return r;
}

// A headless run over the test scenes with its own store, script text and extra arguments.
inline RunResult runScript(const TempDir& dir, const std::string& script, std::vector<std::string> extra = {},
                           const std::string& prefs = "prefs.sqlite") {
    writeFile(dir / "run.furrow", script);
    std::vector<std::string> args = {"--headless",
                                     "--prefs",
                                     (dir / prefs).string(),
                                     "--scenes",
                                     (sourceDir() / "tests" / "scenes").string(),
                                     "--script",
                                     (dir / "run.furrow").string()};
    args.insert(args.end(), extra.begin(), extra.end());
    return runFurrow(dir, args);
}

}  // namespace furrow::test
