/*
 * Covers the loading time with the start screen, cut into a grid of tiles, and a centred text.
 * After READY_AFTER the event sets ready and turns inactive, then stays in that phase until
 * DoneLoading is called from outside. Update next waits LEAVE_AFTER, sends the tiles off to the
 * right and ends the event GONE_AFTER later. The times come from the system timer, not from the
 * game clock.
 */
#include "scene/UIEventLoading.h"

#include "gfx/KEOFont.h"
#include "gfx/KEOGraphics.h"
#include "resources/KEOResourceManager.h"
#include "gfx/KEOSurface.h"
#include "core/KEOTimer.h"
#include "scene/SpriteManager.h"
#include "scene/SpriteTile.h"
#include "scene/UIEventManager.h"

namespace {
const char* const START_SCREEN = "startscreen.png";
const char* const FONT = "game_font";
const int TEXT_CENTRE_X = 240;
const int TEXT_Y = 260;
const unsigned ROW_DELAY = 100;

KEOFont* LoadingFont() {
    return dynamic_cast<KEOFont*>(KEOResourceManager::SharedResourceManager()->GetResource(FONT));
}
}  // namespace

UIEventLoading::UIEventLoading(SpriteManager* tileSprites)
    : ready(false), halfTextWidth(0), tiles(), phase(PHASE_SHOWING), phaseStart(0) {
    Build(tileSprites);
}

void UIEventLoading::Build(SpriteManager* tileSprites) {
    KEOSurface* screen =
        dynamic_cast<KEOSurface*>(KEOResourceManager::SharedResourceManager()->GetResource(START_SCREEN));
    for (int r = 0; r < ROWS; ++r) {
        for (int c = 0; c < COLUMNS; ++c) {
            SpriteTile* tile = tileSprites ? dynamic_cast<SpriteTile*>(tileSprites->AddInstance(ST_TILE)) : nullptr;
            tiles[r * COLUMNS + c] = tile;
            if (!tile) continue;
            tile->SetImage(screen);
            // Cut and position use the same corner, so the tiles join up into one picture; without
            // a sprite manager the slots stay null and only the text is drawn.
            tile->SetTileRect(TKEORect<int>(TILE_SIZE * c, TILE_SIZE * r, TILE_SIZE, TILE_SIZE));
            tile->SetPos(TILE_SIZE * c, TILE_SIZE * r);
        }
    }
    text = "LOADING...";
    KEOFont* font = LoadingFont();
    // Without the font the half width is 0, and the text starts at x = 240 instead of being
    // centred on it.
    halfTextWidth = static_cast<short>(font ? font->GetStringWidth(text) / 2 : 0);
}

UIEventLoading::~UIEventLoading() {
    for (SpriteTile* tile : tiles) {
        // The tiles belong to their SpriteManager, which deletes them once asked, so they are not
        // deleted here and must still exist at this point.
        if (tile) tile->SetRemoveRequest(0);
    }
    KEOResourceManager::SharedResourceManager()->ReleaseResource(START_SCREEN);
}

void UIEventLoading::Init() {
    phaseStart = KEOTimerGetSystemMillis();
    initialized = true;
}

void UIEventLoading::DoneLoading() {
    SetActive(true);
    ready = false;
    phase = PHASE_LEAVING;
    phaseStart = KEOTimerGetSystemMillis();
    // Whoever built the board may have freed the start screen meanwhile; the tiles must still show
    // it while they slide away. Fetching it loads it again into the same picture.
    KEOResourceManager::SharedResourceManager()->GetResource(START_SCREEN);
}

void UIEventLoading::Update() {
    if (!initialized) Init();
    unsigned now = KEOTimerGetSystemMillis();
    switch (phase) {
        case PHASE_SHOWING:
            if (now > phaseStart + READY_AFTER) {
                SetActive(false);
                ready = true;
            }
            break;
        case PHASE_LEAVING:
            if (now > phaseStart + LEAVE_AFTER) {
                SendTilesAway();
                phase = PHASE_GONE;
                phaseStart = now;
            }
            break;
        case PHASE_GONE:
            // The event lives on while the tiles slide, because its destructor asks for their
            // removal.
            if (now > phaseStart + GONE_AFTER) SetZombie();
            break;
        default: break;
    }
}

void UIEventLoading::SendTilesAway() {
    for (int r = 0; r < ROWS; ++r) {
        for (int c = 0; c < COLUMNS; ++c) {
            SpriteTile* tile = tiles[r * COLUMNS + c];
            // The third argument is 0 for the top row and grows by 100 a row, so the rows do not
            // leave as one block.
            if (tile) tile->MoveTo(480, tile->GetPosY(), ROW_DELAY * static_cast<unsigned>(r), 0, 0, 0);
        }
    }
}

// Drawn in the font it is centred with, whatever the frame drew before.
void UIEventLoading::DrawAfterSprites(KEOGraphics* g) {
    if (!g || phase == PHASE_GONE) return;
    KEOFont* font = LoadingFont();
    g->PushState();
    if (font) g->SetFont(font);
    g->DrawText(text, TEXT_CENTRE_X - halfTextWidth, TEXT_Y);
    g->PopState();
}
