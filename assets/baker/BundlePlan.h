#pragma once

#include <cairo.h>

#include <functional>
#include <string>
#include <vector>

#include "Canvas.h"
#include "Catalogue.h"

class BakeOutput;

using DrawFunction = std::function<void(cairo_t* cr, int width, int height)>;

// Texture: the game's own texture file; Png where a reader of the picture needs that format.
enum class ImageFile { Texture, Png, PvrRgb565, PvrRgba8888 };

struct BakeJob {
    std::string name;
    std::function<void(BakeOutput&)> run;
};

// Everything the bake produces: the catalogue entries, and one job per file (or per group of
// files that belong together, such as a font's descriptor and page). Jobs are independent, so
// they run on any number of threads and still give the same bytes.
class BundlePlan {
public:
    static std::string FileNameForImage(const std::string& id, ImageFile file);

    // An image resource drawn by `draw` into a picture of the given size.
    void AddImage(const std::string& id, const std::string& group, int width, int height, bool opaque,
                  DrawFunction draw, ImageFile file = ImageFile::Texture);
    void AddEntry(CatalogueEntry entry);
    void AddJob(std::string name, std::function<void(BakeOutput&)> run);

    const Catalogue& GetCatalogue() const { return catalogue; }
    const std::vector<BakeJob>& GetJobs() const { return jobs; }

private:
    Catalogue catalogue;
    std::vector<BakeJob> jobs;
};
