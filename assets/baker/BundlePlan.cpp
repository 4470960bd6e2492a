/*
 * Records each image twice: as a catalogue entry and as a deferred job that draws and encodes it.
 * Both halves take their file name from FileNameForImage, so the catalogue points at the file the
 * job writes.
 */
#include "BundlePlan.h"

#include "BakeOutput.h"
#include "gfx/KEOTextureFile.h"

namespace {
// The size test comes first because the subtraction would wrap around for a text shorter than the
// tail.
bool EndsWith(const std::string& text, const std::string& tail) {
    return text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}
}  // namespace

std::string BundlePlan::FileNameForImage(const std::string& id, ImageFile file) {
    const std::string stem = EndsWith(id, ".png") ? id.substr(0, id.size() - 4) : id;
    switch (file) {
        case ImageFile::Texture: return stem + KEOTextureFile::EXTENSION;
        case ImageFile::Png: return stem + ".png";
        case ImageFile::PvrRgb565:
        case ImageFile::PvrRgba8888: break;
    }
    // Adds to the whole id, not the stem: "a.png" becomes "a.png.pvr".
    return id + ".pvr";
}

void BundlePlan::AddImage(const std::string& id, const std::string& group, int width, int height, bool opaque,
                          DrawFunction draw, ImageFile file) {
    const std::string fileName = FileNameForImage(id, file);
    CatalogueEntry entry;
    entry.kind = ResourceKind::Image;
    entry.id = id;
    entry.filename = fileName;
    entry.group = group;
    AddEntry(entry);
    // The job runs after AddImage has returned, so it captures copies. It also creates its own
    // Canvas, which keeps drawing state apart between threads.
    AddJob(fileName, [=](BakeOutput& out) {
        Canvas canvas(width, height, opaque);
        draw(canvas.GetContext(), width, height);
        if (file == ImageFile::PvrRgb565) {
            out.Write(fileName, canvas.EncodePvr(PvrPixelType::RGB565));
        } else if (file == ImageFile::PvrRgba8888) {
            out.Write(fileName, canvas.EncodePvr(PvrPixelType::RGBA8888));
        } else if (file == ImageFile::Png) {
            out.Write(fileName, canvas.EncodePng());
        } else {
            out.Write(fileName, canvas.EncodeTexture());
        }
    });
}

void BundlePlan::AddEntry(CatalogueEntry entry) { catalogue.Add(std::move(entry)); }

void BundlePlan::AddJob(std::string name, std::function<void(BakeOutput&)> run) {
    jobs.push_back(BakeJob{std::move(name), std::move(run)});
}
