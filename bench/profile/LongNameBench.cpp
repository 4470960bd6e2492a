// bench_long_name [--runs N]
//
// The cost of a long player name in the profile: for names of 8, 40, 1,000 and 5,000 characters
// the game is launched (in this process, on the headless platform and the harness's virtual
// clock), run to its main menu and kept there for three seconds of game time, drawn every frame,
// N times each (3 by default). It prints the minimum and the median processor time of a launch
// per length and the ratio of the longest name's median to the shortest's: the name is cut when
// it is read, so the ratio stays within the noise of 1.
#include "app/KEOApplication.h"
#include "harness/KEOSDLHarness.h"
#include "LaunchClock.h"
#include "app/QuillabeeApplication.h"

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

const unsigned kMenuStayMillis = 3000;
const int kNameLengths[] = {8, 40, 1000, 5000};

QuillabeeApplication* Game() { return QuillabeeApplication::SharedQuillabeeApplication(); }

void WriteProfile(const std::filesystem::path& home, size_t nameLength) {
    std::filesystem::remove_all(home);
    std::filesystem::create_directories(home / "quillabee");
    std::ofstream profile(home / "quillabee" / "GameSetup.profile");
    profile << "PlayerName_0 = " << std::string(nameLength, 'n') << "\nAskTutorial = false\n";
}

// Processor milliseconds of one launch to the main menu and the stay in it; < 0 when it failed.
double LaunchMillis() {
    const double before = LaunchClock::CpuMicros();
    KEOSDLHarness harness;
    if (!harness.Launch(KEOmain)) return -1.0;
    while (Game() && Game()->GetGameState() != GAME_STATE_MENU && !harness.IsTerminated()) harness.StepFrames(1);
    const bool reached = Game() && !harness.IsTerminated();
    if (reached) harness.Wait(kMenuStayMillis);
    harness.Quit();
    return reached ? (LaunchClock::CpuMicros() - before) / 1000.0 : -1.0;
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2.0;
}

}  // namespace

int main(int argc, char** argv) {
    int runs = 3;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--runs") == 0 && i + 1 < argc) {
            runs = std::max(1, std::atoi(argv[++i]));
        } else {
            std::fprintf(stderr, "usage: bench_long_name [--runs N]\n");
            return 2;
        }
    }
    LaunchClock::UseHeadlessDrivers();
    const std::filesystem::path home =
        std::filesystem::temp_directory_path() / ("bench_long_name_" + std::to_string(getpid()));
    setenv("XDG_DATA_HOME", home.string().c_str(), 1);

    std::vector<double> medians;
    for (int length : kNameLengths) {
        std::vector<double> times;
        for (int run = 0; run < runs; ++run) {
            WriteProfile(home, static_cast<size_t>(length));
            const double millis = LaunchMillis();
            if (millis < 0.0) {
                std::fprintf(stderr, "bench_long_name: the launch with a name of %d characters failed\n", length);
                return 1;
            }
            times.push_back(millis);
        }
        medians.push_back(Median(times));
        std::printf(
            "name of %5d characters: processor time to the main menu and %u ms in it: min %8.1f median %8.1f ms\n",
            length, kMenuStayMillis, *std::min_element(times.begin(), times.end()), medians.back());
    }
    std::printf("longest name against shortest: ratio %.2f (goal: within the noise of 1)\n",
                medians.back() / medians.front());
    std::error_code ignored;
    std::filesystem::remove_all(home, ignored);
    return 0;
}
