/*
 * Gives graphics tests a disposable folder, a PNG writer and a fixture that builds platform,
 * headless screen and renderer in that order and takes them down again. Pictures travel as files:
 * a colour callback fills a byte buffer, the buffer becomes a numbered PNG in the folder, and the
 * renderer loads it back as a surface. Surfaces handed to the fixture wait in its owned list until
 * TearDown frees them, which has to happen while the renderer still exists.
 */
#include "GfxTestSupport.h"

#include "core/KEOMemory.h"
#include "platform/sdl/KEOSDLResourceFactory.h"
#include "gfx/KEOSurface.h"

#include <stb_image_write.h>

#include <cstdlib>
#include <ostream>
#include <string>

TempFolder::TempFolder() {
    // mkdtemp writes the final name over the X characters, so the pattern must be a writable
    // array.
    char pattern[] = "/tmp/keo-gfx-XXXXXX";
    char* made = mkdtemp(pattern);
    root = made ? made : "/tmp";
}

TempFolder::~TempFolder() {
    std::string command = "rm -rf '" + root + "'";
    // The name is tested first, so the shared fallback folder is never handed to rm.
    if (root != "/tmp" && std::system(command.c_str()) != 0)
        std::fprintf(stderr, "could not remove %s\n", root.c_str());
}

bool TempFolder::WriteText(const std::string& name, const std::string& text) const {
    return WriteBytes(name, std::vector<unsigned char>(text.begin(), text.end()));
}

bool TempFolder::WriteBytes(const std::string& name, const std::vector<unsigned char>& bytes) const {
    FILE* file = std::fopen(Path(name).c_str(), "wb");
    if (!file) return false;
    bool ok = bytes.empty() || std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    // Closing comes first so that the file is closed even after a short write; a failed final
    // flush also counts as failure.
    return std::fclose(file) == 0 && ok;
}

bool WritePicture(const std::string& path, int width, int height, int channels,
                  const std::function<Pixel(int x, int y)>& colorAt) {
    std::vector<unsigned char> bytes;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            Pixel p = colorAt(x, y);
            int rgba[4] = {p.r, p.g, p.b, p.a};
            // A one-channel picture stores alpha, not red: Pixel{255, 0, 0, 128} becomes the
            // single byte 128.
            if (channels == 1) bytes.push_back(static_cast<unsigned char>(p.a));
            if (channels == 2) {
                bytes.push_back(static_cast<unsigned char>(p.r));
                bytes.push_back(static_cast<unsigned char>(p.a));
            }
            if (channels >= 3)
                for (int c = 0; c < channels; ++c) bytes.push_back(static_cast<unsigned char>(rgba[c]));
        }
    }
    // Rows are packed without padding, so the stride is just width * channels.
    return stbi_write_png(path.c_str(), width, height, channels, bytes.data(), width * channels) != 0;
}

void GLFixture::SetUp() {
    platform.reset(new StubPlatform([] { return KEONEW KEOSDLResourceFactory(); }));
    platform->Install();
    folder.reset(new TempFolder());
    // OwnFramebuffer() is virtual; asking here rather than in a constructor lets a derived
    // fixture's answer count.
    gl.reset(new HeadlessGL(480, 320, OwnFramebuffer()));
    ASSERT_TRUE(gl->IsReady()) << gl->GetError();
    renderer.reset(new GLESRenderer());
    ASSERT_EQ(KEORenderer::SharedRenderer(), renderer.get());
    renderer->SetRenderContext(gl.get());
}

void GLFixture::TearDown() {
    // TearDown also runs after a failed assertion in SetUp, when there may be no renderer yet.
    if (renderer)
        for (KEOSurface* surface : owned) renderer->FreeSurface(surface);
    owned.clear();
    KEOResourceManager::DeleteResourceManager();
    if (renderer) renderer->Destroy();
    renderer.reset();
    gl.reset();
    folder.reset();
    platform.reset();
}

void GLFixture::BeginFrame() {
    renderer->SetRenderContext(gl.get());
    ASSERT_TRUE(renderer->BeginRender());
    renderer->Clear(KEOColor::BLACK);
}

KEOSurface* GLFixture::MakePicture(int width, int height, int channels, const std::function<Pixel(int, int)>& colorAt) {
    // The counter gives each picture of a test its own file, so a later one does not overwrite an
    // earlier one.
    std::string path = folder->Path("picture" + std::to_string(pictures++) + ".png");
    if (!WritePicture(path, width, height, channels, colorAt)) return nullptr;
    KEOSurface* surface = renderer->CreateSurface(path);
    if (surface) FreeLater(surface);
    return surface;
}

KEOSurface* GLFixture::MakeSolid(int width, int height, Pixel color, int channels) {
    return MakePicture(width, height, channels, [color](int, int) { return color; });
}

::testing::AssertionResult Near(const Pixel& actual, const Pixel& expected, int tolerance) {
    int channels[4][2] = {
        {actual.r, expected.r}, {actual.g, expected.g}, {actual.b, expected.b}, {actual.a, expected.a}};
    for (auto& c : channels) {
        // The tolerance is inclusive: with 3, a channel of 125 is near 128 and 124 is not.
        if (std::abs(c[0] - c[1]) > tolerance)
            return ::testing::AssertionFailure() << actual << " is not near " << expected;
    }
    return ::testing::AssertionSuccess();
}

std::ostream& operator<<(std::ostream& out, const Pixel& p) {
    return out << "(" << p.r << ", " << p.g << ", " << p.b << ", " << p.a << ")";
}
