// quillabee_gallery --out DIR
//
// Draws scenes of the baked bundle on the headless platform (offscreen GLES, virtual clock) and
// saves each as DIR/gallery-<scene>.png: a sample of pictures, both fonts with German text, and
// the animations mid-cycle. Exit status: 0 when every scene was saved with all its resources,
// 1 when a resource did not load or a screenshot could not be saved, 2 for a bad command line.
#include "GalleryApplication.h"
#include "core/KEOMemory.h"
#include "harness/KEOSDLHarness.h"

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>

namespace {

const int EXIT_FAILED = 1;
const int EXIT_BAD_INPUT = 2;

// Long enough for every idle loop to be well past its first frame.
const unsigned SETTLE_MILLIS = 1500;

struct SceneShot {
    GalleryApplication::Scene scene;
    const char* fileName;
};

const SceneShot kShots[] = {
    {GalleryApplication::SCENE_PICTURES, "gallery-pictures.png"},
    {GalleryApplication::SCENE_FONTS, "gallery-fonts.png"},
    {GalleryApplication::SCENE_ANIMATIONS, "gallery-animations.png"},
};

int Usage(const std::string& problem) {
    std::fprintf(stderr, "quillabee_gallery: %s\nusage: quillabee_gallery --out DIR\n", problem.c_str());
    return EXIT_BAD_INPUT;
}

bool ShootAll(KEOSDLHarness& harness, GalleryApplication& gallery, const std::string& outDir) {
    bool saved = true;
    for (const SceneShot& shot : kShots) {
        gallery.ShowScene(shot.scene, SETTLE_MILLIS);
        harness.Wait(SETTLE_MILLIS);
        std::string path = outDir + "/" + shot.fileName;
        if (!harness.CaptureFrame(path)) {
            std::fprintf(stderr, "quillabee_gallery: could not save '%s'\n", path.c_str());
            saved = false;
        }
    }
    return saved;
}

}  // namespace

int main(int argc, char** argv) {
    std::string outDir;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--out") == 0 && i + 1 < argc) {
            outDir = argv[++i];
        } else {
            return Usage(std::string("unexpected argument '") + argv[i] + "'");
        }
    }
    if (outDir.empty()) return Usage("--out is needed");
    std::error_code error;
    std::filesystem::create_directories(outDir, error);
    if (error) return Usage("cannot make the folder '" + outDir + "': " + error.message());
    // The platform may change the working folder to find its bundle.
    outDir = std::filesystem::absolute(outDir).string();

    int status = 0;
    {
        KEOSDLHarness harness;
        if (!harness.Launch([](int, char**) {
                KEONEW GalleryApplication();
                return 0;
            })) {
            return EXIT_FAILED;
        }
        GalleryApplication* gallery = dynamic_cast<GalleryApplication*>(KEOApplication::SharedApplication());
        if (!gallery || !ShootAll(harness, *gallery, outDir)) status = EXIT_FAILED;
        if (gallery) {
            for (const std::string& id : gallery->GetMissing()) {
                std::fprintf(stderr, "quillabee_gallery: '%s' did not load\n", id.c_str());
                status = EXIT_FAILED;
            }
        }
        harness.Quit();
    }
    return status;
}
