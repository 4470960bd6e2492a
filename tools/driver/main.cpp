// quillabee_driver [--demo] --script FILE --out DIR
//
// Runs the real game on the headless platform (virtual clock, offscreen GLES) through the steps
// of a script (see KEOSDLScript.h), saving its screenshots into DIR, and ends with the game's
// shut-down and the leak report. With --demo the framework's demo scene (DriverDemoApplication)
// runs in place of the game. Exit status: 0 when the script ran and the game quit cleanly, 1
// when the game quit with an error, a screenshot could not be saved or a check failed, 2 for a
// bad command line or script line (nothing runs then).
#include "DriverDemoApplication.h"
#include "app/KEOApplication.h"
#include "harness/KEOSDLHarness.h"
#include "harness/KEOSDLScript.h"

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>

namespace {

const int EXIT_GAME_FAILED = 1;
const int EXIT_BAD_INPUT = 2;

int Usage(const std::string& problem) {
    std::fprintf(stderr, "quillabee_driver: %s\nusage: quillabee_driver [--demo] --script FILE --out DIR\n",
                 problem.c_str());
    return EXIT_BAD_INPUT;
}

}  // namespace

int main(int argc, char** argv) {
    std::string scriptPath;
    std::string outDir;
    bool demo = false;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--script") == 0 && i + 1 < argc) {
            scriptPath = argv[++i];
        } else if (std::strcmp(argv[i], "--out") == 0 && i + 1 < argc) {
            outDir = argv[++i];
        } else if (std::strcmp(argv[i], "--demo") == 0) {
            demo = true;
        } else {
            return Usage(std::string("unexpected argument '") + argv[i] + "'");
        }
    }
    if (scriptPath.empty() || outDir.empty()) return Usage("both --script and --out are needed");

    KEOSDLScript script;
    if (!script.Load(scriptPath)) {
        std::fprintf(stderr, "quillabee_driver: %s: %s\n", scriptPath.c_str(), script.GetError().c_str());
        return EXIT_BAD_INPUT;
    }
    std::error_code error;
    std::filesystem::create_directories(outDir, error);
    if (error) return Usage("cannot make the folder '" + outDir + "': " + error.message());
    // The launch makes the bundle the current folder; the captures still go where asked.
    outDir = std::filesystem::absolute(outDir, error).string();
    if (error) return Usage("cannot find the folder '" + outDir + "': " + error.message());

    int status = 0;
    {
        KEOSDLHarness harness;
        if (!harness.Launch(demo ? DriverDemoApplication::Main : KEOmain)) return EXIT_GAME_FAILED;
        if (!script.Run(harness, outDir)) status = EXIT_GAME_FAILED;
        harness.Quit();
        if (harness.GetExitStatus() != 0) status = EXIT_GAME_FAILED;
    }
    return status;
}
