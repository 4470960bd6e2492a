/*
 * Keeps one page per player in a row inside a single container and turns pages by sliding that
 * container. Swipes, drag ends and due delays all lead to ViewZoo, which slides at once or, while
 * the host answers with a delay, leaves the request in the pending fields for Update to try again.
 * CreatePages has to run first, since the other methods work on the pages it builds. Update,
 * ShowPagesAfterSlide and the drag calls depend on being called repeatedly from outside.
 */
#include "board/zoo/ZooPager.h"

#include <cmath>
#include <cstdlib>
#include <string>

#include "board/zoo/WidgetZoo.h"
#include "board/zoo/ZooPagerHost.h"
#include "core/KEOMemory.h"
#include "rules/GameData.h"
#include "scene/SceneHost.h"
#include "scene/SpriteManager.h"
#include "ui/KEOWidget.h"

// container takes its pointer from ownContainer, so ownContainer must stay declared before it in
// the class: members are initialised in declaration order.
ZooPager::ZooPager(ZooPagerHost& pagerHost, ZooPageHost& zooPageHost, const BoardGates& boardGates,
                   SceneHost& screenHost)
    : host(pagerHost),
      pageHost(zooPageHost),
      gates(boardGates),
      screen(screenHost),
      ownContainer(KEONEW KEOWidget(0)),
      container(ownContainer.get()),
      pagesNeedShowing(false),
      viewPending(false),
      pendingView(0),
      viewDueTime(0),
      viewedZoo(0),
      dragged(false) {}

ZooPager::~ZooPager() {}

void ZooPager::CreatePages(GameData& data, KEOWidget& parent) {
    container->Move(0, 0);
    // The release leaves ownContainer empty, so the pages can be built only once; container goes
    // on pointing at the same widget.
    parent.AddWidget(ownContainer.release(), "abstract board");
    pendingView = 0;
    for (unsigned short i = 0; i < data.GetPlayerCount(); ++i) {
        WidgetZoo* page = KEONEW WidgetZoo(&pageHost, &gates, &screen);
        page->Resize(i * 480, 0, 480, 320);
        page->SetZoo(data.GetPlayersZooData(i));
        page->SetPlayerID(i);
        page->MarkDirty();
        // Replaces the x given to Resize. Pages 480 wide on a step of 580 leave a gap of 100: page
        // 1 starts at 580, page 2 at 1160.
        page->Move(i * PAGE_STEP, 0);
        page->SetViewed(false);
        pages.push_back(page);
        container->AddWidget(page, "zoo:" + std::to_string(i));
        page->SyncWithZoo();
    }
}

void ZooPager::Update() {
    // The comparison is strict, so a view due at 1000 is tried from 1001 on. ViewZoo clears the
    // pending flag and sets it again if the host still holds the view.
    if (viewPending && viewDueTime < SceneHost::SharedGameClock()) ViewZoo(pendingView, false);
}

void ZooPager::ShowPagesAfterSlide() {
    if (!pagesNeedShowing || container->IsMoving()) return;
    for (WidgetZoo* page : pages) page->SetVisible(true);
    pagesNeedShowing = false;
}

// There is one pending slot, so a later call replaces the view that was waiting. GetViewedZoo and
// IsViewed name the new page at once, although the container has not moved yet.
void ZooPager::ViewZooDelayed(unsigned short player, unsigned delayMs) {
    if (player >= pages.size()) return;
    MarkViewed(player);
    viewPending = true;
    pendingView = player;
    viewDueTime = SceneHost::SharedGameClock() + delayMs;
}

void ZooPager::MarkViewed(unsigned short player) {
    viewedZoo = player;
    for (unsigned i = 0; i < pages.size(); ++i) pages[i]->SetViewed(i == player);
}

// The pending flag falls before the range check, so a direct call, even for a player without a
// page, also drops a view that was waiting.
void ZooPager::ViewZoo(unsigned short player, bool force) {
    viewPending = false;
    if (player >= pages.size()) return;
    if (!force) {
        // With a delay of 300 at clock 5000 the next try comes once the clock has passed 5300, and
        // it asks the host again.
        if (const unsigned retry = host.PageViewRetryDelay()) {
            ViewZooDelayed(player, retry);
            return;
        }
    }
    for (unsigned i = 0; i < pages.size(); ++i) {
        pages[i]->SetVisible(true);
        pages[i]->GetSpriteManager()->SetSpritesSoundsEnabled(i == player);
    }
    MarkViewed(player);
    // Moving the container left brings later pages in: page 2 needs x = -1160. A container in
    // motion gets a new slide even if its x equals the target, because it may only be passing
    // through. The slide starts from the present x, so a turn during a slide does not jump.
    const int target = -static_cast<int>(player * PAGE_STEP);
    // A page that already stands on screen has nowhere to slide; the controls stay at hand.
    if (container->IsMoving() || container->x != target) {
        container->DoMove(TKEOPoint<float>(static_cast<float>(container->x), 0.0f),
                          TKEOPoint<float>(static_cast<float>(target), 0.0f), PAGE_SLIDE_MS, 0, 0, 0);
    }
    pagesNeedShowing = true;
    // Told for each view that is not held back, including one that needed no slide.
    host.PageTurned();
}

bool ZooPager::IsViewed(unsigned player) const { return player < pages.size() && pages[player]->IsViewed(); }

bool ZooPager::IsSliding() const { return container->IsMoving(); }

void ZooPager::SyncAll() {
    for (WidgetZoo* page : pages) page->SyncWithZoo();
}

void ZooPager::SyncPage(unsigned short player) {
    if (player < pages.size()) pages[player]->SyncWithZoo();
}

void ZooPager::DelayNextSprite(unsigned short player, short enclosure, short slot, unsigned delayMs) {
    if (player < pages.size()) pages[player]->DelayNextSprite(enclosure, slot, delayMs);
}

// At either end the target falls back to the viewed page, so the pages return to rest after a
// drag. The sum is done in int: page 0 minus one gives -1, which fails the range test instead of
// wrapping to a large number.
void ZooPager::TurnPage(bool toNext) {
    const int viewed = viewedZoo;
    const int count = static_cast<int>(pages.size());
    const int next = viewed + (toNext ? 1 : -1);
    ViewZoo(static_cast<unsigned short>(next >= 0 && next < count ? next : viewed), false);
}

ZooPager::SwipeResult ZooPager::Swipe(MouseMoveType type, TKEOPoint<int> start, TKEOPoint<int> end, unsigned ms) {
    const int dx = end.x - start.x;
    const int dy = end.y - start.y;
    // Straight-line length, cut to a whole number: dx -160 and dy 30 give 162, which is over 150
    // and turns the page, while 100 sideways ends like a drag.
    const int distance = static_cast<int>(std::sqrt(static_cast<double>(dx * dx + dy * dy)));
    if (distance <= SWIPE_SNAP_DISTANCE || ms > SWIPE_MAX_MS) return SwipeResult::ENDS_LIKE_A_DRAG;
    switch (type) {
        case MOUSEMOVE_LEFT:
        case MOUSEMOVE_RIGHT:
            if (distance <= SWIPE_PAGE_DISTANCE) return SwipeResult::ENDS_LIKE_A_DRAG;
            TurnPage(type == MOUSEMOVE_LEFT);
            return SwipeResult::TURNED;
        case MOUSEMOVE_DOWN:
            // A downward swipe of exactly 1000 ms passes the check above but not this one, so it
            // comes to nothing.
            return ms <= OVERVIEW_SWIPE_MAX_MS ? SwipeResult::ROLLS_OVERVIEW_DOWN : SwipeResult::NOTHING;
        case MOUSEMOVE_UP: break;
    }
    return SwipeResult::NOTHING;
}

void ZooPager::DragFrom(TKEOPoint<int> start, TKEOPoint<int> last, TKEOPoint<int> current) {
    // Only the start has to lie in the area; the finger may leave it later. The empty test also
    // protects Drag, which reads the last page.
    if (pages.empty() || !DragArea().Contains(start.x, start.y)) return;
    if (std::abs(start.x - current.x) <= DRAG_START_DISTANCE) return;
    Drag(last, current);
}

void ZooPager::Drag(TKEOPoint<int> last, TKEOPoint<int> current) {
    for (WidgetZoo* page : pages) page->SetVisible(true);
    // With three pages the last stands at 1160, so the pages follow the finger while x is between
    // -1260 and 100.
    const int x = container->x;
    // The range is tested before the step, so one step may carry the pages a little past it.
    if (x < -DRAG_OVERSHOOT - pages.back()->x || x > DRAG_OVERSHOOT) return;
    container->Move(static_cast<int>(x + (current.x - last.x) * 1.5), container->y);
    dragged = true;
}

void ZooPager::SnapToNearest() {
    if (pages.empty() || !dragged) return;
    dragged = false;
    const int shown = std::abs(container->x);
    // Starting from the viewed page and replacing it only for a smaller distance lets a tie stay
    // where it is: at x = -290 pages 0 and 1 are both 290 away. At x = -400 page 1 wins with 180
    // against 400.
    unsigned short nearest = viewedZoo < pages.size() ? viewedZoo : 0;
    int best = std::abs(shown - pages[nearest]->x);
    for (unsigned short i = 0; i < pages.size(); ++i) {
        const int distance = std::abs(shown - pages[i]->x);
        if (distance < best) {
            best = distance;
            nearest = i;
        }
    }
    ViewZoo(nearest, false);
}
