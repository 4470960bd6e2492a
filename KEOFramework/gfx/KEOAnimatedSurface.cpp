#include "gfx/KEOAnimatedSurface.h"

#include "gfx/KEOAnimation.h"
#include "gfx/KEOGraphics.h"
#include "core/KEOLogger.h"
#include "core/KEOMemory.h"
#include "resources/KEOResourceManager.h"
#include "gfx/KEOSurface.h"
#include "resources/KEOXmlAttribute.h"

#include <tinyxml.h>

#include <climits>
#include <cstring>

namespace {

// An integer attribute, or fallback when it is missing or no integer.
long long OptionalInteger(TiXmlElement* element, const char* name, long long fallback) {
    long long value = 0;
    return KEOXmlAttribute::ReadInteger(element, name, &value) == KEOXmlAttribute::INTEGER ? value : fallback;
}

// Caps a value from the catalogue at high, with a warning; the low ends have rules of their own.
int CappedAt(long long value, long long high, const std::string& id, const char* what) {
    if (value <= high) return static_cast<int>(value);
    KEO_LOG_WARN("Animation '%s': %s %lld is lowered to %lld.", id.c_str(), what, value, high);
    return static_cast<int>(high);
}

bool AttributeIs(TiXmlElement* element, const char* name, const char* text) {
    const char* value = element->Attribute(name);
    return value && std::strcmp(value, text) == 0;
}

KEOLoopMode LoopModeOf(TiXmlElement* element) {
    if (AttributeIs(element, "loop", "loop")) return KEO_LOOP_MODE_LOOP;
    if (AttributeIs(element, "loop", "pingpong")) return KEO_LOOP_MODE_PINGPONG;
    return KEO_LOOP_MODE_NONE;
}

}  // namespace

KEOAnimatedSurface::KEOAnimatedSurface(const std::string& id, const std::string& filename)
    : KEOResource(id, filename, KEO_RESOURCE_TYPE_ANIMATION),
      sheet(nullptr),
      source(GetCell(0)),
      delay(DEFAULT_DELAY),
      frameOffset(0),
      lastStep(0),
      animation(KEONEW KEOAnimation(1, KEO_ANIMATION_MODE_FORWARD, KEO_LOOP_MODE_NONE, 1)),
      started(false) {}

KEOAnimatedSurface::KEOAnimatedSurface(TiXmlElement* element)
    : KEOResource(element, KEO_RESOURCE_TYPE_ANIMATION),
      sheet(nullptr),
      source(GetCell(0)),
      delay(DEFAULT_DELAY),
      frameOffset(0),
      lastStep(0),
      animation(nullptr),
      started(false) {
    int frameCount = 1;
    KEOAnimationMode mode = KEO_ANIMATION_MODE_FORWARD;
    KEOLoopMode loop = KEO_LOOP_MODE_NONE;
    if (element) {
        // A delay below 1 would divide by zero and a count below 1 would run off the sheet.
        long long countValue = OptionalInteger(element, "framecount", 1);
        if (countValue < 1) {
            KEO_LOG_WARN("Animation '%s': frame count %lld is raised to 1.", id.c_str(), countValue);
            countValue = 1;
        }
        frameCount = CappedAt(countValue, MAX_CELLS, id, "frame count");
        long long offsetValue = OptionalInteger(element, "frameoffset", 0);
        if (offsetValue < 0) {
            KEO_LOG_WARN("Animation '%s': frame offset %lld is raised to 0.", id.c_str(), offsetValue);
            offsetValue = 0;
        }
        frameOffset = CappedAt(offsetValue, MAX_CELLS, id, "frame offset");
        long long delayValue = OptionalInteger(element, "delay", DEFAULT_DELAY);
        if (delayValue < 1) {
            KEO_LOG_WARN("Animation '%s': delay %lld is replaced by %u.", id.c_str(), delayValue, DEFAULT_DELAY);
            delayValue = DEFAULT_DELAY;
        }
        delayValue = CappedAt(delayValue, INT_MAX, id, "delay");
        delay = static_cast<unsigned>(delayValue);
        if (AttributeIs(element, "mode", "reverse")) mode = KEO_ANIMATION_MODE_REVERSE;
        loop = LoopModeOf(element);
    }
    animation = KEONEW KEOAnimation(static_cast<unsigned>(frameCount), mode, loop, 1);
}

KEOAnimatedSurface::~KEOAnimatedSurface() { delete animation; }

bool KEOAnimatedSurface::Load() {
    KEOResourceManager* manager = KEOResourceManager::SharedResourceManager();
    // Loading anything but an image as the sheet could come back to this animation (its own id,
    // or animations naming each other) and never end.
    KEOResource* declared = manager->FindResource(filename);
    if (!declared) {
        KEO_LOG_ERROR("Animation '%s': there is no sheet '%s'.", id.c_str(), filename.c_str());
        return false;
    }
    if (declared->GetType() != KEO_RESOURCE_TYPE_IMAGE) {
        KEO_LOG_ERROR("Animation '%s': its sheet '%s' is not an image.", id.c_str(), filename.c_str());
        return false;
    }
    sheet = dynamic_cast<KEOSurface*>(manager->GetResource(filename));
    if (!sheet) return false;
    loaded = true;
    return true;
}

// The sheet is an image resource of its own; freeing an animation leaves it alone.
void KEOAnimatedSurface::Free() {}

unsigned KEOAnimatedSurface::Size() { return sizeof(KEOAnimatedSurface) + (animation ? sizeof(KEOAnimation) : 0); }

TKEORect<int> KEOAnimatedSurface::GetCell(int index) {
    return TKEORect<int>(CELL_SIZE * (index % CELLS_PER_ROW), CELL_SIZE * (index / CELLS_PER_ROW), CELL_SIZE,
                         CELL_SIZE);
}

void KEOAnimatedSurface::StartAnimation(unsigned now) {
    if (!animation) return;
    animation->Reset();
    lastStep = now;
    started = true;
}

void KEOAnimatedSurface::Update(unsigned now) {
    if (!started || !animation) {
        source = GetCell(0);
        return;
    }
    // A reading older than the last step (another clock) counts as no time passed.
    unsigned elapsed = now >= lastStep ? now - lastStep : 0;
    unsigned steps = elapsed / delay;
    if (steps == 0) return;
    // Whole cycles change nothing, so a long pause costs no more than one cycle of steps.
    unsigned cycle = animation->CycleLength();
    if (cycle > 0 && steps > cycle) steps = cycle + (steps - cycle) % cycle;
    for (unsigned i = 0; i < steps; ++i) animation->NextFrame();
    source = GetCell(animation->GetCurrentFrame() + frameOffset);
    lastStep = now;
}

void KEOAnimatedSurface::Draw(KEOGraphics* graphics, int x, int y) {
    if (graphics && sheet) graphics->DrawSubImage(sheet, source, x, y);
}

bool KEOAnimatedSurface::FinishedAnimation() const { return !animation || animation->IsFinished(); }
