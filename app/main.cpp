/*
 * Parses the command line, answers requests for help or the version, locates the data folders,
 * then hands over to the browser loop or the native run. Status 2 from here means that the run
 * never began.
 */
#include <iostream>
#include <string>
#include <vector>

#include "app/DataFolders.h"
#include "app/Options.h"
#include "app/Runner.h"
#include "app/StopSignals.h"
#ifdef __EMSCRIPTEN__
#include "app/web/BrowserLoop.h"
#endif

int main(int argc, char** argv) {
    furrow::Options options;
    try {
        options = furrow::Options::parse(std::vector<std::string>(argv + 1, argv + argc));
    } catch (const furrow::UsageError& e) {
        std::cerr << "furrow: " << e.what() << '\n' << furrow::Options::usage() << '\n';
        return 2;
    }
    if (options.help) {
        std::cout << furrow::Options::helpText() << '\n';
        return 0;
    }
    if (options.version) {
        std::cout << furrow::Options::versionLine() << '\n';
        return 0;
    }
    try {
        furrow::DataFolders::locate(options);
    } catch (const std::exception& e) {
        std::cerr << "furrow: " << e.what() << '\n';
        return 2;
    }
#ifdef __EMSCRIPTEN__
    return furrow::runInBrowser(options);
#else
    furrow::StopSignals::install();
    const int status = furrow::runGame(options, std::cout, std::cerr);
    // Has to follow runGame(), which must have wound up first: a caught signal is raised again
    // here with its default action, so the status below is for runs that no signal ended.
    furrow::StopSignals::endByCaught();
    return status;
#endif
}
