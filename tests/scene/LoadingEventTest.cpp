/*
 * Checks the loading event from its first tile to its last: it covers the screen with pieces of
 * the start screen, reports ready, waits for DoneLoading and then sends the tiles off row by row.
 * Time moves in steps of one 16 ms pass, and the times given to RunTo count from the start of the
 * test, not from the step before. Later checks make sure the tiles and the start screen are let go
 * once the event is gone.
 */
#include "scene/UIEventLoading.h"

#include <gtest/gtest.h>

#include "StubPicture.h"
#include "GameClockFixture.h"
#include "core/KEOMemory.h"
#include "resources/KEOResourceManager.h"
#include "scene/SpriteManager.h"
#include "scene/SpriteTile.h"
#include "scene/UIEventManager.h"
#include "scene/AbsentHost.h"

namespace {

class LoadingEventTest : public GameClockFixture {
protected:
    // Runs the manager's passes every 16 ms until ms after the start.
    void RunTo(unsigned ms) {
        // The last step is cut short so that the clock lands exactly on ms. From 992 to 1000, for
        // example, it is 8 ms. A time already reached runs no pass.
        while (Elapsed() < ms) {
            KEOTimerAdvanceVirtualClock(std::min(16u, ms - Elapsed()));
            manager.UpdateUIEvents();
        }
    }

    AbsentHost host;
    // Declared after host, so it is built on a living host and destroyed before it.
    UIEventManager manager{host};
};

TEST_F(LoadingEventTest, TilesCoverTheScreenWithTheStartScreen) {
    UIEventLoading* loading = KEONEW UIEventLoading(manager.GetSpriteManager());
    manager.AddEvent(loading);
    // 8 rows of 12 tiles, each 40 pixels square, cover 480 by 320.
    EXPECT_EQ(96u, manager.GetSpriteManager()->GetDrawList().size());
    for (int r = 0; r < UIEventLoading::ROWS; ++r) {
        for (int c = 0; c < UIEventLoading::COLUMNS; ++c) {
            // Position and picture offset must agree or the image would look scrambled: tile (3,
            // 5) stands at (200, 120) and shows the piece starting there.
            SpriteTile* tile = loading->GetTile(r, c);
            ASSERT_NE(nullptr, tile);
            EXPECT_EQ(40 * c, tile->GetPosX());
            EXPECT_EQ(40 * r, tile->GetPosY());
            EXPECT_EQ(40 * c, tile->GetTileRect().x);
            EXPECT_EQ(40 * r, tile->GetTileRect().y);
            EXPECT_EQ(40, tile->GetTileRect().width);
            EXPECT_EQ(40, tile->GetTileRect().height);
        }
    }
}

TEST_F(LoadingEventTest, ReadyAfter800msThenTheRowsLeaveAfterDoneLoading) {
    UIEventLoading* loading = KEONEW UIEventLoading(manager.GetSpriteManager());
    loading->SetEventName("Loading");
    int id = manager.AddEvent(loading);

    RunTo(800);
    EXPECT_FALSE(loading->IsReady());
    EXPECT_TRUE(manager.IsUIEventActive());
    // Two passes after 800, which leaves room for the state change to be noticed.
    RunTo(832);
    EXPECT_TRUE(loading->IsReady());
    EXPECT_FALSE(loading->IsActive()) << "it waits without holding anything back";
    EXPECT_FALSE(manager.IsUIEventActive());
    EXPECT_EQ(loading, manager.GetEvent("Loading"));

    RunTo(5000);
    EXPECT_TRUE(loading->IsReady()) << "it waits for the board as long as it takes";

    loading->DoneLoading();
    EXPECT_TRUE(loading->IsActive());
    EXPECT_FALSE(loading->IsReady());
    // Exactly 1000 ms after DoneLoading the tile in column 5 is still at 5 * 40 = 200.
    RunTo(6000);
    EXPECT_EQ(200, loading->GetTile(3, 5)->GetPosX()) << "the tiles stand for 1000 ms";
    RunTo(6032);
    EXPECT_EQ(UIEventLoading::PHASE_GONE, loading->GetPhase());
    // 480 is 12 * 40, just past the right edge.
    EXPECT_EQ(480, loading->GetTile(0, 5)->GetPosX()) << "row 0 leaves at once";
    RunTo(6032 + 350);
    EXPECT_EQ(480, loading->GetTile(3, 5)->GetPosX()) << "row 3 is gone after 300 ms";
    // Lower rows take longer, so the last row is still on its way when row 3 has left.
    EXPECT_LT(loading->GetTile(7, 5)->GetPosX(), 480);
    // Passes since 5000 fell at 5992, 6000 and 6016, and the one at 6016 is the first past the
    // 1000 ms stand, so the rows' time counts from there.
    RunTo(6016 + 1000);
    ASSERT_EQ(loading, manager.GetEvent(id)) << "it ends 1000 ms after the rows started";
    RunTo(6016 + 1032);
    EXPECT_EQ(nullptr, manager.GetEvent(id));
    // The tiles may need another pass to leave the sprite manager after their event is gone.
    RunTo(6016 + 1064);
    EXPECT_TRUE(manager.GetSpriteManager()->GetUpdateList().empty()) << "its tiles went with it";
    EXPECT_EQ(0u, manager.GetActiveCount());
}

TEST_F(LoadingEventTest, TheStartScreenShowsUntilTheTilesHaveLeft) {
    // Registered under the name the event asks for, so the tiles use this picture and the test can
    // watch whether it stays loaded.
    StubPicture* screen = KEONEW StubPicture("startscreen.png");
    KEOResourceManager::SharedResourceManager()->AddResource("startscreen.png", screen);
    UIEventLoading* loading = KEONEW UIEventLoading(manager.GetSpriteManager());
    EXPECT_EQ(screen, loading->GetTile(7, 11)->GetImage());
    int id = manager.AddEvent(loading);
    RunTo(832);
    ASSERT_TRUE(loading->IsReady());

    // The application frees the start screen while it builds the board, before DoneLoading.
    KEOResourceManager::SharedResourceManager()->ReleaseResource("startscreen.png");
    loading->DoneLoading();
    EXPECT_TRUE(screen->IsLoaded()) << "the tiles must not slide off as empty pictures";
    // 1000 ms standing plus 500 ms of leaving: rows are still sliding and need the picture.
    RunTo(832 + 1500);
    EXPECT_TRUE(screen->IsLoaded());
    // 1000 ms standing, 1000 ms leaving and 100 ms to spare for the passes that end the event.
    RunTo(832 + 2100);
    ASSERT_EQ(nullptr, manager.GetEvent(id));
    EXPECT_FALSE(screen->IsLoaded()) << "the event releases it when it ends";
}

TEST_F(LoadingEventTest, DeletedEarlyItTakesItsTilesAlong) {
    manager.AddEvent(KEONEW UIEventLoading(manager.GetSpriteManager()));
    manager.DeleteAllUIEvents();
    // One pass after the deletion is enough for the sprite manager to drop the tiles.
    manager.UpdateUIEvents();
    EXPECT_TRUE(manager.GetSpriteManager()->GetUpdateList().empty());
}

}  // namespace
