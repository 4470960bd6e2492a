/*
 * Launches the engine without a display for each test, asks the resource manager for real objects
 * and holds them against the catalogue, which is parsed separately from the same resources.xml.
 * SetUp loads the catalogue, launches an empty application and then fetches the manager, so test
 * bodies can rely on all three. LoadAll requests one kind of resource in catalogue order, which
 * lets a test pair loaded[i] with catalogue entry i. Captured output from start-up and from later
 * loads gathers in a single log string, and ExpectQuietLog judges the whole of it.
 */
#include "gfx/GLESSurface.h"
#include "HeadlessGL.h"
#include "gfx/KEOAnimatedSurface.h"
#include "gfx/KEOAnimation.h"
#include "app/KEOApplication.h"
#include "gfx/KEOBitmapFont.h"
#include "gfx/KEOFontFile.h"
#include "core/KEOMemory.h"
#include "resources/KEOResourceGroup.h"
#include "resources/KEOResourceManager.h"
#include "harness/KEOSDLHarness.h"
#include "audio/OALAudio.h"
#include "audio/OALMusic.h"

#include <AL/al.h>
#include <GLES/gl.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "BundleCatalogue.h"

// The baked bundle loaded the way the game loads it: the real desktop platform without a display
// (offscreen GLES 1.1, OpenAL's null device), its resource factory, and the manager reading
// "resources.xml". Whatever the files hold, every id must become a working object, and the load
// must not complain.

namespace {

// Adds no behaviour of its own, so a launch runs just what the base class does.
class EmptyApplication : public KEOApplication {};

// The lines of log the logger printed at level WARN or ERROR.
std::string Complaints(const std::string& log) {
    // Takes the level from right after the first "] " of a line. In "[12] WARN text" the bracket
    // is at index 3, so the six characters from index 5 are "WARN t" and the four-letter compare
    // matches. Lines without that marker are passed over.
    std::istringstream lines(log);
    std::string line, complaints;
    while (std::getline(lines, line)) {
        const std::string::size_type close = line.find("] ");
        if (close == std::string::npos) continue;
        // Both marker characters were found, so close + 2 is at most the line's length and substr
        // cannot throw. A line that ends there gives an empty level, which matches neither word.
        const std::string level = line.substr(close + 2, 6);
        if (level.compare(0, 4, "WARN") == 0 || level.compare(0, 5, "ERROR") == 0) {
            complaints += line + "\n";
        }
    }
    return complaints;
}

// Stops at the first texel with any alpha; colour is ignored. Nothing is clipped here, so callers
// pass the whole picture or test Inside first. An area of zero width or height counts as having no
// ink.
bool HasInk(const std::vector<unsigned char>& rgba, int width, const TKEORect<int>& area) {
    for (int y = area.y; y < area.y + area.height; ++y) {
        for (int x = area.x; x < area.x + area.width; ++x) {
            if (PixelAt(rgba, width, x, y).a > 0) return true;
        }
    }
    return false;
}

// The far edges are exclusive: a cell 32 wide at x 96 fits a sheet 128 wide, one at x 97 does not.
// An empty rectangle passes too, so a glyph without pixels is not reported as off its page.
bool Inside(const TKEORect<int>& area, int width, int height) {
    return area.x >= 0 && area.y >= 0 && area.width >= 0 && area.height >= 0 && area.x + area.width <= width &&
           area.y + area.height <= height;
}

// gtest builds a new fixture for each test, so every test launches afresh and begins with an empty
// log.
class BundleFactoryLoadTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Read before the launch, so an unbuilt bundle ends the test with a build hint and not
        // with a pile of load errors.
        ASSERT_TRUE(catalogue.Load(BundleCatalogue::BundlePath("resources.xml")))
            << "no baked resources.xml (build the target 'bundle')";
        StartLogCapture();
        launched = harness.Launch([](int, char**) {
            KEONEW EmptyApplication();
            return 0;
        });
        StopLogCapture();
        ASSERT_TRUE(launched);
        // This also shows that the logger's lines reach the captured stdout. Without that,
        // ExpectQuietLog would pass on a log that holds nothing.
        ASSERT_NE(log.find("Start loading resources..."), std::string::npos) << "the catalogue was not read";
        // Stays null until the launch has succeeded. A fatal failure in SetUp keeps gtest from
        // running the test body, so no test uses the null pointer.
        manager = KEOResourceManager::SharedResourceManager();
    }

    // Failure messages printed while stdout is captured would vanish, so nothing is asserted
    // between these two calls.
    void StartLogCapture() { testing::internal::CaptureStdout(); }
    // Appends, so a warning from start-up still fails a check made after a later load.
    void StopLogCapture() { log += testing::internal::GetCapturedStdout(); }

    // Requests every resource of kind, as the game does on first use.
    std::vector<KEOResource*> LoadAll(const std::string& kind) {
        // Pushes whatever the manager returns, null included, so the positions stay in step with
        // the catalogue. The tests find a missing object themselves.
        std::vector<KEOResource*> loaded;
        StartLogCapture();
        for (const BundleResource* r : catalogue.OfKind(kind)) loaded.push_back(manager->GetResource(r->id));
        StopLogCapture();
        return loaded;
    }

    // Compares against the empty string, not a flag, so that a failure prints the offending log
    // lines.
    void ExpectQuietLog() { EXPECT_EQ(Complaints(log), "") << "the load complained"; }

    BundleCatalogue catalogue;
    // A member and not a local of SetUp, so the launched platform is still there while the test
    // body runs.
    KEOSDLHarness harness;
    KEOResourceManager* manager = nullptr;
    bool launched = false;
    std::string log;
};

TEST_F(BundleFactoryLoadTest, EveryPictureBecomesATextureOfItsFileWithVisiblePixels) {
    const std::vector<const BundleResource*> images = catalogue.OfKind("image");
    const std::vector<KEOResource*> loaded = LoadAll("image");
    ExpectQuietLog();
    ASSERT_EQ(loaded.size(), images.size());
    for (size_t i = 0; i < images.size(); ++i) {
        const std::string& id = images[i]->id;
        // dynamic_cast turns a null pointer into null, so the assertion below covers a resource
        // the manager did not deliver as well as one of the wrong class.
        GLESSurface* surface = dynamic_cast<GLESSurface*>(loaded[i]);
        ASSERT_NE(surface, nullptr) << id << " is not a GLES surface";
        EXPECT_TRUE(surface->IsLoaded()) << id;
        EXPECT_GT(surface->GetWidth(), 0u) << id;
        EXPECT_GT(surface->GetHeight(), 0u) << id;
        // GL does not count a name as a texture until it has been bound, so an id that was merely
        // generated fails here.
        EXPECT_EQ(glIsTexture(surface->GetTextureId()), GL_TRUE) << id << " has no texture";
        // Two bytes per pixel is the least accepted, the size of 16-bit texels: a 64 by 32 picture
        // must report at least 4096 bytes.
        EXPECT_GE(surface->Size(), surface->GetWidth() * surface->GetHeight() * 2) << id;
        // A picture whose texels all came out transparent would draw as nothing at all.
        const std::vector<unsigned char> texels = ReadSurfacePixels(surface);
        EXPECT_TRUE(
            HasInk(texels, static_cast<int>(surface->GetWidth()),
                   TKEORect<int>(0, 0, static_cast<int>(surface->GetWidth()), static_cast<int>(surface->GetHeight()))))
            << id << " is invisible";
    }
    // GL keeps an error until it is fetched, so one check after the loop also covers the earlier
    // iterations, as long as nothing in between has read it.
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

TEST_F(BundleFactoryLoadTest, EveryAnimationShowsOnlyDrawnCellsOfItsSheetThroughItsWholeCycle) {
    const std::vector<const BundleResource*> animations = catalogue.OfKind("animation");
    const std::vector<KEOResource*> loaded = LoadAll("animation");
    ExpectQuietLog();
    ASSERT_EQ(loaded.size(), animations.size());
    // Texels are read back once per sheet, as several animations can share one. Inserting into a
    // std::map does not move its elements, so the reference taken from it below stays valid.
    std::map<KEOSurface*, std::vector<unsigned char>> sheetTexels;
    for (size_t i = 0; i < animations.size(); ++i) {
        const std::string& id = animations[i]->id;
        KEOAnimatedSurface* animation = dynamic_cast<KEOAnimatedSurface*>(loaded[i]);
        ASSERT_NE(animation, nullptr) << id << " is not an animated surface";
        EXPECT_TRUE(animation->IsLoaded()) << id;
        EXPECT_GT(animation->Size(), 0u) << id;
        KEOSurface* sheet = animation->GetSheet();
        ASSERT_NE(sheet, nullptr) << id;
        // For an animation the catalogue's filename is the id of its sheet. Asking the manager for
        // that id must give the very object the animation holds, not a second copy.
        EXPECT_EQ(sheet, manager->GetResource(animations[i]->filename)) << id << " plays another sheet";
        ASSERT_TRUE(sheet->IsLoaded()) << id;
        const int width = static_cast<int>(sheet->GetWidth());
        const int height = static_cast<int>(sheet->GetHeight());
        // The cell numbers worked out below assume exactly CELLS_PER_ROW columns, and the height
        // check makes the division into rows come out even.
        EXPECT_EQ(width, KEOAnimatedSurface::CELL_SIZE * KEOAnimatedSurface::CELLS_PER_ROW) << id;
        EXPECT_EQ(height % KEOAnimatedSurface::CELL_SIZE, 0) << id;
        const int cells = (width / KEOAnimatedSurface::CELL_SIZE) * (height / KEOAnimatedSurface::CELL_SIZE);
        const int frames = static_cast<int>(animation->GetAnimation()->GetFrameCount());
        // With a single frame, the expected set of a one-shot animation would be empty, since it
        // is filled from frame 1.
        EXPECT_GE(frames, 2) << id;
        // Offset and frame count are both in cells: offset 6 with 4 frames uses cells 6 to 9 and
        // needs a sheet of at least 10.
        EXPECT_LE(animation->GetFrameOffset() + frames, cells) << id << " runs past its sheet";

        if (sheetTexels.find(sheet) == sheetTexels.end()) sheetTexels[sheet] = ReadSurfacePixels(sheet);
        const std::vector<unsigned char>& texels = sheetTexels[sheet];
        // Stepping one delay at a time visits every frame the animation shows. The first step
        // already shows frame 1, so a one-shot animation never returns to its frame 0.
        const bool loops = animation->GetAnimation()->GetLoopMode() != KEO_LOOP_MODE_NONE;
        // Both sets hold cell numbers on the sheet. With offset 4 and 3 frames, a looping
        // animation expects 4, 5 and 6, a one-shot one 5 and 6. Sets drop the repeats of a loop
        // and ignore the order of frames.
        std::set<int> expected, shown;
        for (int frame = loops ? 0 : 1; frame < frames; ++frame) {
            expected.insert(animation->GetFrameOffset() + frame);
        }
        // The test hands in its own clock, so a whole cycle is stepped through without waiting.
        unsigned now = 1000;
        animation->StartAnimation(now);
        // Runs two steps more than the cycle length, six for a cycle of 4, so the cells shown
        // after the wrap or after the end are checked as well.
        for (unsigned step = 0; step <= animation->GetAnimation()->CycleLength() + 1; ++step) {
            now += animation->GetDelay();
            animation->Update(now);
            const TKEORect<int>& source = animation->GetSource();
            // Fatal, because HasInk reads the texels under this rectangle without clipping.
            ASSERT_TRUE(Inside(source, width, height)) << id << " shows a cell off its sheet";
            EXPECT_TRUE(HasInk(texels, width, source))
                << id << " shows an empty cell at " << source.x << "," << source.y;
            // Turns the texel position back into a cell number: row times cells per row, plus
            // column. If cells were 32 wide and 8 to a row, a source at 64,32 would give 1 * 8 + 2
            // = 10. The division has to come first to drop the part within a cell.
            shown.insert(source.y / KEOAnimatedSurface::CELL_SIZE * KEOAnimatedSurface::CELLS_PER_ROW +
                         source.x / KEOAnimatedSurface::CELL_SIZE);
        }
        // Equality catches both a frame that is never shown and a cell that belongs to another
        // animation on the same sheet.
        EXPECT_EQ(shown, expected) << id << " does not show its own frames";
    }
}

TEST_F(BundleFactoryLoadTest, BothFontsHaveADrawnGlyphForEveryLatin1Character) {
    const std::vector<const BundleResource*> fonts = catalogue.OfKind("font");
    const std::vector<KEOResource*> loaded = LoadAll("font");
    ExpectQuietLog();
    // loaded has one entry per font in the catalogue, so this count also covers the indexing of
    // loaded[i].
    ASSERT_EQ(fonts.size(), 2u);
    for (size_t i = 0; i < fonts.size(); ++i) {
        const std::string& id = fonts[i]->id;
        KEOBitmapFont* font = dynamic_cast<KEOBitmapFont*>(loaded[i]);
        ASSERT_NE(font, nullptr) << id << " is not a bitmap font";
        EXPECT_TRUE(font->IsLoaded()) << id;
        EXPECT_GT(font->Size(), 0u) << id;
        EXPECT_GE(font->GetHeight(), 10) << id;
        KEOSurface* page = font->GetPage();
        ASSERT_NE(page, nullptr) << id;
        const int width = static_cast<int>(page->GetWidth());
        const int height = static_cast<int>(page->GetHeight());
        const std::vector<unsigned char> texels = ReadSurfacePixels(page);
        // HasInk would index into an empty vector otherwise.
        ASSERT_FALSE(texels.empty()) << id << " has no page texture";
        // The counter is an int because an unsigned char could not pass 255, and the loop would
        // not end.
        for (int code = 32; code <= 255; ++code) {
            const KEOFontCharInfo& glyph = font->GetCharInfo(static_cast<unsigned char>(code));
            EXPECT_GT(glyph.xAdvance, 0) << id << ": byte " << code << " has no glyph";
            EXPECT_TRUE(Inside(glyph.rect, width, height)) << id << ": byte " << code << " lies off its page";
            // Blanks (space, no-break space, soft hyphen) and the control codes 127 to 159 have
            // nothing to draw; every other glyph has ink.
            if (code == 32 || (code >= 127 && code <= 159) || code == 160 || code == 173) continue;
            // The box check above does not stop the test, so it is repeated here to keep a stray
            // glyph from being read outside the page.
            if (Inside(glyph.rect, width, height)) {
                EXPECT_TRUE(HasInk(texels, width, glyph.rect)) << id << ": byte " << code << " draws nothing";
            }
        }
        // Kerning reaches the loaded glyphs, not just the descriptor.
        int kerned = 0;
        // Tries all 95 * 95 = 9025 ordered pairs of printable ASCII. Order matters, since A before
        // V and V before A are separate pairs.
        for (int first = 32; first <= 126; ++first) {
            for (int second = 32; second <= 126; ++second) {
                if (font->GetCharInfo(static_cast<unsigned char>(first)).GetKerning(second) != 0) ++kerned;
            }
        }
        EXPECT_GT(kerned, 0) << id << " has no kerning pairs";
    }
}

// The game reads each font's baked glyph file; a copy of the descriptor alone, read the long way,
// must give the same font, glyph by glyph and pair by pair.
TEST_F(BundleFactoryLoadTest, BothFontsReadTheSameGlyphsFromTheirBakedFileAsFromTheirDescriptor) {
    const std::vector<const BundleResource*> fonts = catalogue.OfKind("font");
    const std::vector<KEOResource*> loaded = LoadAll("font");
    ExpectQuietLog();
    ASSERT_EQ(fonts.size(), 2u);
    char folderTemplate[] = "/tmp/bundle_fonts_XXXXXX";
    // mkdtemp writes the chosen name over the X's, so the template must be a writable array and
    // not a string literal. The new folder is unique to this run.
    ASSERT_NE(mkdtemp(folderTemplate), nullptr);
    const std::string folder = folderTemplate;
    for (size_t i = 0; i < fonts.size(); ++i) {
        const std::string& id = fonts[i]->id;
        const std::vector<unsigned char> descriptor =
            BundleCatalogue::ReadFile(BundleCatalogue::BundlePath(fonts[i]->filename));
        const std::vector<unsigned char> baked =
            BundleCatalogue::ReadFile(BundleCatalogue::BundlePath(KEOFontFile::NameFor(fonts[i]->filename)));
        KEOFontFile::Contents contents;
        std::string problem;
        // Decoded here directly so that a bad baked file is reported with its own problem text.
        // The failure is not fatal, and the comparison of the two fonts still runs.
        EXPECT_TRUE(KEOFontFile::Decode(baked.data(), baked.size(), std::string(descriptor.begin(), descriptor.end()),
                                        KEOBitmapFont::MAX_METRIC, &contents, &problem))
            << id << "'s baked glyphs " << problem;

        // The file name must not contain a subfolder: only the folder itself exists, and fopen
        // does not create directories.
        const std::string copy = folder + "/" + fonts[i]->filename;
        FILE* file = std::fopen(copy.c_str(), "wb");
        ASSERT_NE(file, nullptr);
        std::fwrite(descriptor.data(), 1, descriptor.size(), file);
        std::fclose(file);
        // Built on the stack and loaded by hand under an id of its own, apart from the font the
        // manager holds, so the two can be compared side by side.
        KEOBitmapFont fromDescriptor(id + "_descriptor", copy);
        StartLogCapture();
        const bool read = fromDescriptor.Load();
        StopLogCapture();
        ASSERT_TRUE(read) << id;
        // The log now includes this second read, so a descriptor that loads with warnings fails
        // too.
        ExpectQuietLog();

        KEOBitmapFont* font = dynamic_cast<KEOBitmapFont*>(loaded[i]);
        ASSERT_NE(font, nullptr) << id;
        EXPECT_EQ(font->GetHeight(), fromDescriptor.GetHeight()) << id;
        ASSERT_NE(fromDescriptor.GetPage(), nullptr) << id;
        EXPECT_EQ(font->GetPage()->GetWidth(), fromDescriptor.GetPage()->GetWidth()) << id;
        EXPECT_EQ(font->GetPage()->GetHeight(), fromDescriptor.GetPage()->GetHeight()) << id;
        // Begins at 0 and not at 32, so slots for control codes must agree between the two ways of
        // reading as well.
        for (int code = 0; code < KEOBitmapFont::GLYPH_COUNT; ++code) {
            const KEOFontCharInfo& a = font->GetCharInfo(static_cast<unsigned char>(code));
            const KEOFontCharInfo& b = fromDescriptor.GetCharInfo(static_cast<unsigned char>(code));
            const bool sameBox = a.rect.x == b.rect.x && a.rect.y == b.rect.y && a.rect.width == b.rect.width &&
                                 a.rect.height == b.rect.height;
            EXPECT_TRUE(sameBox && a.offset == b.offset && a.xAdvance == b.xAdvance) << id << ": glyph " << code;
            for (int next = 0; next < KEOBitmapFont::GLYPH_COUNT; ++next) {
                EXPECT_EQ(a.GetKerning(next), b.GetKerning(next)) << id << ": pair " << code << ", " << next;
            }
        }
        fromDescriptor.Free();
        std::remove(copy.c_str());
    }
    // A directory can be removed only when it is empty, which is why each copy is deleted inside
    // the loop.
    std::remove(folder.c_str());
}

TEST_F(BundleFactoryLoadTest, EverySoundEffectDecodesIntoAnOpenALBuffer) {
    const std::vector<const BundleResource*> effects = catalogue.OfKind("audio");
    const std::vector<KEOResource*> loaded = LoadAll("audio");
    ExpectQuietLog();
    ASSERT_EQ(loaded.size(), effects.size());
    for (size_t i = 0; i < effects.size(); ++i) {
        const std::string& id = effects[i]->id;
        OALAudio* effect = dynamic_cast<OALAudio*>(loaded[i]);
        ASSERT_NE(effect, nullptr) << id << " is not an OpenAL effect";
        EXPECT_TRUE(effect->IsLoaded()) << id;
        EXPECT_EQ(alIsBuffer(effect->GetBuffer()), AL_TRUE) << id;
        EXPECT_GT(effect->GetPCMLength(), 0u) << id;
        EXPECT_EQ(effect->Size(), effect->GetPCMLength()) << id << ": the buffer does not hold the decoded sound";
        // Core OpenAL buffer formats cover mono and stereo; more channels would need an extension.
        EXPECT_TRUE(effect->GetChannels() == 1 || effect->GetChannels() == 2) << id;
        EXPECT_EQ(effect->GetBitsPerSample(), 16) << id;
        EXPECT_GE(effect->GetFrequency(), 22050) << id;
    }
    // Like GL, OpenAL holds an error until it is fetched, so this one check looks back over the
    // whole loop.
    EXPECT_EQ(alGetError(), AL_NO_ERROR);
}

TEST_F(BundleFactoryLoadTest, EveryMusicTrackOpensAndStreamsPastItsFirstBuffers) {
    const std::vector<const BundleResource*> tracks = catalogue.OfKind("music");
    ASSERT_FALSE(tracks.empty());
    // Tracks are requested one by one and not through LoadAll, so each is played and freed before
    // the next is asked for.
    for (const BundleResource* track : tracks) {
        StartLogCapture();
        OALMusic* music = dynamic_cast<OALMusic*>(manager->GetResource(track->id));
        StopLogCapture();
        ASSERT_NE(music, nullptr) << track->id << " is not an OpenAL track";
        ASSERT_TRUE(music->IsOpen()) << track->id;
        EXPECT_TRUE(music->GetChannels() == 1 || music->GetChannels() == 2) << track->id;
        EXPECT_GE(music->GetFrequency(), 22050) << track->id;
        music->Play();
        // The play position counts from the head of the queue, so it falls back each time the audio
        // thread takes a played buffer off; once more buffers have gone than were primed, it has
        // decoded and queued fresh ones and the source played them.
        const int primed = OALMusic::BUFFER_COUNT;
        int unqueued = 0;
        ALint last = 0;
        // Gives up after 5000 polls of at least a millisecond each, so a stalled track fails after
        // some five seconds and does not hang the test.
        for (int wait = 0; wait < 5000 && unqueued <= primed; ++wait) {
            ALint offset = 0;
            alGetSourcei(music->GetSource(), AL_SAMPLE_OFFSET, &offset);
            // A smaller offset than the last one marks a buffer taken off the queue: readings of
            // 9000, 11000 and 1500 count one drop, at the third.
            if (offset < last) ++unqueued;
            last = offset;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        EXPECT_GT(unqueued, primed) << track->id << " stopped streaming";
        // On a busy machine the source may run dry for a moment before the audio thread refills
        // and restarts it; a track that stopped for good stays stopped.
        ALint state = 0;
        // state starts at 0, which is not AL_PLAYING, so the source is asked at least once. The
        // sleep is skipped as soon as it plays.
        for (int wait = 0; wait < 1000 && state != AL_PLAYING; ++wait) {
            alGetSourcei(music->GetSource(), AL_SOURCE_STATE, &state);
            if (state != AL_PLAYING) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        EXPECT_EQ(state, AL_PLAYING) << track->id;
        EXPECT_TRUE(music->IsPlaying()) << track->id;
        music->Free();
        EXPECT_FALSE(music->IsOpen()) << track->id;
    }
    ExpectQuietLog();
}

TEST_F(BundleFactoryLoadTest, EachGroupLoadsWholeReleasesAndLoadsAgain) {
    std::map<std::string, std::set<std::string>> declared;
    for (const BundleResource& r : catalogue.GetResources()) {
        // Resources outside any group are left out, as no group of the manager should list them.
        if (!r.group.empty()) declared[r.group].insert(r.id);
    }
    ASSERT_FALSE(declared.empty());
    for (const std::string& name : catalogue.GetGroupNames()) {
        KEOResourceGroup* group = manager->GetGroup(name);
        ASSERT_NE(group, nullptr) << name;
        std::set<std::string> members;
        for (KEOResource* member : group->GetResources()) members.insert(member->GetId());
        // For a group that the catalogue names without members, declared[name] yields an empty
        // set, and the manager's group must then be empty too.
        EXPECT_EQ(members, declared[name]) << name;

        // The second round loads what the first released, which catches a member that cannot be
        // loaded again after its release.
        for (int round = 0; round < 2; ++round) {
            StartLogCapture();
            manager->LoadGroup(group);
            StopLogCapture();
            for (KEOResource* member : group->GetResources()) {
                EXPECT_TRUE(member->IsLoaded()) << name << ", round " << round << ": " << member->GetId();
                EXPECT_GT(member->Size(), 0u) << name << ", round " << round << ": " << member->GetId();
            }
            // Releasing must drop the data but keep the membership: the same group pointer is
            // walked right afterwards and loaded again in the next round.
            manager->ReleaseGroup(name);
            for (KEOResource* member : group->GetResources()) {
                // Animations hold no data of their own; their sheets are members and are released.
                if (member->GetType() == KEO_RESOURCE_TYPE_ANIMATION) continue;
                EXPECT_FALSE(member->IsLoaded()) << name << ": " << member->GetId() << " is kept";
                EXPECT_EQ(member->Size(), 0u) << name << ": " << member->GetId() << " keeps its data";
            }
        }
    }
    ExpectQuietLog();
}

}  // namespace
