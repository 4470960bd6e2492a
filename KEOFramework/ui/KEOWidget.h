#ifndef KEOWIDGET_H
#define KEOWIDGET_H

#include <string>

#include "ui/KEOWidgetContainer.h"
#include "core/TKEOPoint.h"

class KEOTimer;

// A positioned widget with a name, visibility, focus and a slide animation (DoMove) that runs
// on the widget clock.
class KEOWidget : public KEOWidgetContainer {
public:
    explicit KEOWidget(unsigned id);
    ~KEOWidget() override;

    int GetType() const override;
    // Advances a running slide.
    void Update() override;
    void SetClickBox(TKEORect<int> r) override;
    void ClearClickBox() override;

    virtual void SetVisible(bool value);
    // A buffered widget also gets a new off-screen surface of the new size.
    virtual void Resize(int newX, int newY, int newWidth, int newHeight);
    virtual void Move(int newX, int newY);

    void SetName(std::string value) { name = value; }
    const std::string& GetName() const { return name; }
    bool IsVisible() const { return visible; }
    bool HasFocus() const { return hasFocus; }
    bool IsMoving() const { return moving; }

    // Slides from `from` to `to` in durationMs, beginning delayMs from now. The widget stays
    // where it is until the slide begins. A positive amplitude bows the path toward smaller
    // coordinates by up to that many pixels at the middle of the slide.
    void DoMove(TKEOPoint<float> from, TKEOPoint<float> to, unsigned durationMs, unsigned delayMs, short amplitudeX = 0,
                short amplitudeY = 0);

    // The clock of every slide: the application's never-paused widget timer, set by the
    // application shell. Without one, slides run on the monotonic millisecond clock.
    static void SetClock(KEOTimer* clock);
    static KEOTimer* GetClock();
    static unsigned GetClockTime();

    std::string name;
    bool visible;
    bool hasFocus;
    TKEOPoint<float> moveFrom;
    TKEOPoint<float> moveTo;
    unsigned moveStart;
    unsigned moveDuration;
    bool moving;
    int moveAmplitudeX;
    int moveAmplitudeY;

private:
    static KEOTimer* clock;
};

#endif
