// quillabee_baker: bakes the application bundle (resources.xml and every file it names) into a
// folder. Usage: quillabee_baker --out DIR [--jobs N]
#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "BakeOutput.h"
#include "BundleContents.h"
#include "BundlePlan.h"
#include "EmojiRenderer.h"
#include "FontLibrary.h"

namespace {

// Each worker claims the next index with an atomic increment, so every job runs once but in no
// fixed order, and several jobs may use `out` at the same time. The calling thread works too: a
// threadCount of 4 starts three threads. All jobs are done on return.
void RunJobs(const std::vector<BakeJob>& jobs, BakeOutput& out, unsigned threadCount) {
    std::atomic<size_t> next{0};
    auto worker = [&]() {
        for (size_t i = next++; i < jobs.size(); i = next++) {
            jobs[i].run(out);
        }
    };
    std::vector<std::thread> threads;
    for (unsigned t = 1; t < threadCount; ++t) {
        threads.emplace_back(worker);
    }
    worker();
    for (std::thread& thread : threads) {
        thread.join();
    }
}

int Usage() {
    std::fprintf(stderr, "usage: quillabee_baker --out DIR [--jobs N]\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    std::string outDir;
    // hardware_concurrency may return 0 when the count is unknown, which becomes 1 here; 16 cores
    // give 6. The cap of 6 applies to this default, not to --jobs.
    unsigned threadCount = std::max(1u, std::min(6u, std::thread::hardware_concurrency()));
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--out") == 0 && i + 1 < argc) {
            outDir = argv[++i];
        } else if (std::strcmp(argv[i], "--jobs") == 0 && i + 1 < argc) {
            // atoi yields 0 for text that is not a number, so such a value runs with one thread.
            threadCount = static_cast<unsigned>(std::max(1, std::atoi(argv[++i])));
        } else {
            return Usage();
        }
    }
    if (outDir.empty()) {
        return Usage();
    }
    if (!FontLibrary::Shared().IsReady() || !EmojiRenderer::Shared().IsReady()) {
        std::fprintf(stderr,
                     "quillabee_baker: the fonts of the bake are missing "
                     "(tools/install-deps.sh installs them)\n");
        return 1;
    }

    BundlePlan plan;
    BundleContents::Plan(plan);
    BakeOutput out(outDir);
    RunJobs(plan.GetJobs(), out, threadCount);
    // Written once all jobs have been joined, and before the counts and the failure flag are read
    // below.
    out.Write("resources.xml", plan.GetCatalogue().ToXml());

    std::printf("quillabee_baker: %zu resources, %d files written, %d unchanged\n",
                plan.GetCatalogue().GetEntries().size(), out.GetWrittenCount(), out.GetUnchangedCount());
    return out.HasFailed() ? 1 : 0;
}
