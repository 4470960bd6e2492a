#ifndef ZOOPAGER_H
#define ZOOPAGER_H

#include <memory>
#include <vector>

#include "board/controls/PageTurner.h"
#include "board/trucks/FieldTaps.h"
#include "core/TKEOPoint.h"
#include "core/TKEORect.h"
#include "ui/KEOMouseMoveListener.h"

class BoardGates;
class GameData;
class KEOWidget;
class SceneHost;
class WidgetZoo;
class ZooPageHost;
class ZooPagerHost;

// The players' zoo pages side by side in one container that slides to the page viewed: a view
// waits while the host holds it, a drag moves the pages, and its end lets them snap to the page
// nearest. One page is marked viewed at a time; its sprites alone are heard. The delays run on the
// game clock.
class ZooPager : public PageTurner {
public:
    static const int PAGE_STEP = 580;
    static const unsigned PAGE_SLIDE_MS = 500;
    // How far the pages may be dragged past the first and the last page.
    static const int DRAG_OVERSHOOT = 100;
    // A swipe this short, or this slow, only snaps the pages back to the nearest one.
    static const int SWIPE_SNAP_DISTANCE = 50;
    static const unsigned SWIPE_MAX_MS = 1000;
    // A sideways swipe longer than this turns to the next or the previous zoo.
    static const int SWIPE_PAGE_DISTANCE = 150;
    // The longest downward swipe that rolls the zoo overview down.
    static const unsigned OVERVIEW_SWIPE_MAX_MS = 999;
    // A drag moves the pages once the finger is this far sideways from where it started.
    static const int DRAG_START_DISTANCE = FieldTaps::TAP_DISTANCE;

    // What a swipe over the board comes to.
    enum class SwipeResult {
        // Too short, too slow, or sideways but not far enough: it ends like a drag.
        ENDS_LIKE_A_DRAG,
        // Sideways and far enough: the pages have turned.
        TURNED,
        // Quickly downwards: the zoo overview rolls down.
        ROLLS_OVERVIEW_DOWN,
        NOTHING,
    };

    // The host holds the views back; every page asks pageHost before it opens its barn, and the
    // gates whether a tutorial step takes the tap; the screen plays the pages' effects.
    ZooPager(ZooPagerHost& host, ZooPageHost& pageHost, const BoardGates& gates, SceneHost& screen);
    ~ZooPager() override;

    // Builds a page for every player of the data; the container joins the parent's children.
    void CreatePages(GameData& data, KEOWidget& parent);
    // Once per frame: a postponed view that is due is tried again.
    void Update();
    // The pages hidden during a slide show once it has ended.
    void ShowPagesAfterSlide();

    // Slides to the player's page. Unless forced it is postponed while the host holds it.
    void ViewZoo(unsigned short player, bool force) override;
    // Marks the page viewed now and slides to it once the delay has run.
    void ViewZooDelayed(unsigned short player, unsigned delayMs);
    unsigned short GetViewedZoo() const { return viewedZoo; }
    bool IsViewed(unsigned player) const override;
    bool IsViewPending() const { return viewPending; }
    bool IsSliding() const;

    // Every page, or the player's, makes the figures its zoo has gained and drops those it has lost.
    void SyncAll();
    void SyncPage(unsigned short player);
    void DelayNextSprite(unsigned short player, short enclosure, short slot, unsigned delayMs);

    // A sideways swipe turns to the next page (or the previous one), staying on the last.
    void TurnPage(bool toNext);
    // A swipe from start to end that took ms: a long sideways one turns the page here; what else
    // it comes to is left to the board.
    SwipeResult Swipe(MouseMoveType type, TKEOPoint<int> start, TKEOPoint<int> end, unsigned ms);
    // Where a drag must start to move the pages.
    static TKEORect<int> DragArea() { return TKEORect<int>(50, 50, 370, 220); }
    // A drag that started at start has moved from last to current: once it has gone far enough
    // sideways from a start inside the drag area, the pages follow it.
    void DragFrom(TKEOPoint<int> start, TKEOPoint<int> last, TKEOPoint<int> current);
    // The finger moved from last to current: the pages follow it, one and a half times as far.
    void Drag(TKEOPoint<int> last, TKEOPoint<int> current);
    // Only pages that a drag has moved snap to the nearest; a touch that moved nothing leaves a
    // waiting view alone.
    void SnapToNearest();

    const std::vector<WidgetZoo*>& GetPages() const { return pages; }
    KEOWidget* GetContainer() const { return container; }

private:
    void MarkViewed(unsigned short player);

    ZooPagerHost& host;
    ZooPageHost& pageHost;
    const BoardGates& gates;
    SceneHost& screen;
    // Ours until the pages are built; then a child of the parent, and the pointer stays.
    std::unique_ptr<KEOWidget> ownContainer;
    KEOWidget* container;
    std::vector<WidgetZoo*> pages;
    bool pagesNeedShowing;
    bool viewPending;
    unsigned short pendingView;
    unsigned viewDueTime;
    unsigned short viewedZoo;
    // A drag has moved the pages since they last snapped.
    bool dragged;
};

#endif
