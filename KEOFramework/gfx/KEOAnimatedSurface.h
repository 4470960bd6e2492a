#ifndef KEOANIMATEDSURFACE_H
#define KEOANIMATEDSURFACE_H

#include "resources/KEOResource.h"
#include "core/TKEORect.h"

#include <string>

class KEOAnimation;
class KEOGraphics;
class KEOSurface;
class TiXmlElement;

// An animation resource that plays cells of a sprite sheet: 58 x 58 pixel cells, 16 to a row.
// The sheet is the image resource named by the catalogue's "filename"; many animations may share
// one sheet.
class KEOAnimatedSurface : public KEOResource {
public:
    static const int CELL_SIZE = 58;
    static const int CELLS_PER_ROW = 16;
    static const unsigned DEFAULT_DELAY = 100;
    // The cells of the tallest sheet a texture can be (4096 pixels): frame counts and offsets
    // read from the catalogue stop there.
    static const int MAX_CELLS = CELLS_PER_ROW * (4096 / CELL_SIZE);

    KEOAnimatedSurface(const std::string& id, const std::string& filename);
    explicit KEOAnimatedSurface(TiXmlElement* element);
    ~KEOAnimatedSurface() override;
    KEOAnimatedSurface(const KEOAnimatedSurface&) = delete;
    KEOAnimatedSurface& operator=(const KEOAnimatedSurface&) = delete;

    bool Load() override;
    void Free() override;
    unsigned Size() override;

    void StartAnimation(unsigned now);
    void Update(unsigned now);
    void Draw(KEOGraphics* graphics, int x, int y);
    bool FinishedAnimation() const;

    static TKEORect<int> GetCell(int index);

    KEOSurface* GetSheet() const { return sheet; }
    const TKEORect<int>& GetSource() const { return source; }
    unsigned GetDelay() const { return delay; }
    int GetFrameOffset() const { return frameOffset; }
    bool IsStarted() const { return started; }
    KEOAnimation* GetAnimation() const { return animation; }

private:
    KEOSurface* sheet;
    TKEORect<int> source;
    unsigned delay;
    int frameOffset;
    unsigned lastStep;
    KEOAnimation* animation;
    bool started;
};

#endif
