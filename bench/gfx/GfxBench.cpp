// Draws N textured quads of one sprite sheet per frame, once through KEOGraphics and once through
// a plain GLES 1.1 loop, on the same offscreen context, and prints frames per second for both.
//
//   bench_gfx [quads per frame] [frames]
//
// Run with SDL_VIDEODRIVER=offscreen for a headless llvmpipe context.

#include "gfx/GLESImageData.h"
#include "gfx/GLESRenderer.h"
#include "gfx/GLESSurface.h"
#include "gfx/KEOAnimatedSurface.h"
#include "gfx/KEOGraphics.h"
#include "core/KEORenderContext.h"
#include "resources/KEOResourceManager.h"

#include <GLES/gl.h>
#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <vector>

namespace {

const int kWidth = 480;
const int kHeight = 320;
const int kCell = KEOAnimatedSurface::CELL_SIZE;

// The offscreen window as the renderer's screen.
class BenchScreen : public KEORenderContext {
public:
    // Borrows both handles. main deletes them after this object's block has ended.
    BenchScreen(SDL_Window* w, SDL_GLContext c) : window(w), context(c) {}
    bool InitializeContext() override {
        glViewport(0, 0, kWidth, kHeight);
        glMatrixMode(GL_PROJECTION);
        glLoadIdentity();
        // Bottom is 320 and top is 0, so one unit is one pixel and y grows downwards from the top
        // left corner.
        glOrthof(0, kWidth, kHeight, 0, -1, 1);
        glMatrixMode(GL_MODELVIEW);
        glLoadIdentity();
        return true;
    }
    bool MakeCurrentContext() override { return SDL_GL_MakeCurrent(window, context) == 0; }
    // Nothing is swapped to the window, so presentation is in neither path's time. FramesPerSecond
    // waits with glFinish instead.
    void DisplayContext() override {}
    void ReleaseContext() override {}
    void DestroyContext() override {}
    TKEORect<int> GetContextBounds() override { return TKEORect<int>(0, 0, kWidth, kHeight); }

private:
    SDL_Window* window;
    SDL_GLContext context;
};

// A 928 x 116 sheet of two rows of 58-pixel cells with alpha, premultiplied.
GLESSurface* MakeSheet() {
    GLESImageData data;
    data.width = 16 * kCell;
    data.height = 2 * kCell;
    data.bitsPerPixel = 32;
    data.format = GL_RGBA;
    data.type = GL_UNSIGNED_BYTE;
    data.hasAlpha = true;
    data.premultiplied = true;
    data.data = static_cast<unsigned char*>(std::malloc(data.width * data.height * 4));
    for (unsigned i = 0; i < data.width * data.height; ++i) {
        // Every seventh pixel is fully transparent and the others are opaque. Masking with the
        // alpha zeroes the colour of transparent pixels, as premultiplied data requires, and
        // otherwise keeps the low byte: pixel 100 gets 300 & 255 = 44, 500 & 255 = 244 and 1100 &
        // 255 = 76.
        unsigned char a = (i % 7) ? 255 : 0;
        unsigned char* p = data.data + i * 4;
        p[0] = static_cast<unsigned char>(i * 3 & a);
        p[1] = static_cast<unsigned char>(i * 5 & a);
        p[2] = static_cast<unsigned char>(i * 11 & a);
        p[3] = a;
    }
    // The caller owns the surface and gives it back through the renderer's FreeSurface while the
    // context still exists.
    GLESSurface* sheet = new GLESSurface(data.width, data.height, 32, true);
    sheet->CreateTexture(data);
    return sheet;
}

struct Quad {
    int x, y, cell;
};

// Spreads the quads by fixed steps, so both paths draw the same list in each run. The moduli keep
// whole quads on the screen: with 58-pixel cells, x stays below 422 and y below 262. Quad 12 lands
// at 444 % 422 = 22 and 636 % 262 = 112. The cell index cycles through the sheet's 32 cells.
std::vector<Quad> MakeQuads(int count) {
    std::vector<Quad> quads;
    for (int i = 0; i < count; ++i)
        quads.push_back(Quad{(i * 37) % (kWidth - kCell), (i * 53) % (kHeight - kCell), i % 32});
    return quads;
}

double FramesPerSecond(int frames, const std::function<void()>& frame) {
    frame();  // warm up
    // Drains the warm-up frame, so none of its drawing falls into the timed span.
    glFinish();
    auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < frames; ++i) {
        frame();
        // Waits until the frame is really drawn. Without it the clock would mostly measure how
        // fast commands are queued.
        glFinish();
    }
    std::chrono::duration<double> seconds = std::chrono::steady_clock::now() - start;
    return frames / seconds.count();
}

}  // namespace

int main(int argc, char** argv) {
    int quadsPerFrame = argc > 1 ? std::atoi(argv[1]) : 2000;
    int frames = argc > 2 ? std::atoi(argv[2]) : 200;
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "SDL_Init: %s\n", SDL_GetError());
        return 1;
    }
    // SDL reads these attributes when the window and context are created, so they have to be set
    // first.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 1);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 1);
    SDL_Window* window = SDL_CreateWindow("bench", 0, 0, kWidth, kHeight, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    SDL_GLContext context = window ? SDL_GL_CreateContext(window) : nullptr;
    if (!context) {
        std::fprintf(stderr, "no GLES 1.1 context: %s\n", SDL_GetError());
        return 1;
    }
    {
        // The inner block ends the renderer and the screen before the context they use is deleted
        // below.
        BenchScreen screen(window, context);
        GLESRenderer renderer;
        renderer.SetRenderContext(&screen);
        GLESSurface* sheet = MakeSheet();
        std::vector<Quad> quads = MakeQuads(quadsPerFrame);

        // Both lambdas capture by reference, so the renderer, sheet and quads must outlive them.
        // Each path also calls GetCell once per quad, which puts that cost on both sides.
        std::function<void()> frameworkFrame = [&] {
            renderer.BeginRender();
            renderer.Clear(KEOColor::BLACK);
            KEOGraphics g(nullptr);
            for (const Quad& q : quads) g.DrawSubImage(sheet, KEOAnimatedSurface::GetCell(q.cell), q.x, q.y);
            renderer.EndRender();
        };

        // The same quads with nothing between the loop and GL: one strip per quad from client arrays.
        GLuint texture = sheet->GetTextureId();
        // Kept as floats so that the divisions below give fractions of the texture rather than
        // integer results.
        float tw = sheet->GetTextureWidth(), th = sheet->GetTextureHeight();
        std::function<void()> plainFrame = [&] {
            glClearColor(0, 0, 0, 1);
            glClear(GL_COLOR_BUFFER_BIT);
            glEnable(GL_TEXTURE_2D);
            glEnable(GL_BLEND);
            // The sheet's colours are already multiplied by alpha, so the source factor is GL_ONE.
            // GL_SRC_ALPHA would apply alpha a second time.
            glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
            glBindTexture(GL_TEXTURE_2D, texture);
            for (const Quad& q : quads) {
                TKEORect<int> c = KEOAnimatedSurface::GetCell(q.cell);
                // Strip order is top left, top right, bottom left, bottom right, and the texture
                // coordinates must follow it. A quad at 22, 112 spans to 80, 170. The local arrays
                // suffice because glDrawArrays reads them before it returns.
                GLshort v[8] = {GLshort(q.x), GLshort(q.y),         GLshort(q.x + kCell), GLshort(q.y),
                                GLshort(q.x), GLshort(q.y + kCell), GLshort(q.x + kCell), GLshort(q.y + kCell)};
                float s0 = c.x / tw, t0 = c.y / th, s1 = (c.x + c.width) / tw, t1 = (c.y + c.height) / th;
                GLfloat t[8] = {s0, t0, s1, t0, s0, t1, s1, t1};
                glVertexPointer(2, GL_SHORT, 0, v);
                glTexCoordPointer(2, GL_FLOAT, 0, t);
                glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
            }
            glFlush();
        };

        // The machine may be busy with other work: alternate the two paths and keep the best
        // round of each.
        double framework = 0, plain = 0;
        for (int round = 0; round < 3; ++round) {
            // The framework path runs first in each round. plainFrame sets no matrices and enables
            // no client arrays itself, so it draws with the state it finds.
            framework = std::max(framework, FramesPerSecond(frames, frameworkFrame));
            plain = std::max(plain, FramesPerSecond(frames, plainFrame));
        }

        std::printf("quads per frame:          %d\n", quadsPerFrame);
        std::printf("frames:                   %d\n", frames);
        std::printf("KEOGraphics fps:          %.1f\n", framework);
        std::printf("plain GLES 1.1 fps:       %.1f\n", plain);
        // Time per frame is the inverse of fps, hence plain over framework: 300 fps against 240
        // gives 1.25, a quarter more time per frame. The budget is only printed and does not
        // affect the exit code.
        std::printf("time ratio (ours / plain): %.3f (budget 1.5)\n", plain / framework);

        // The sheet goes first, while the renderer that frees it is still working and the context
        // is alive.
        renderer.FreeSurface(sheet);
        renderer.Destroy();
        KEOResourceManager::DeleteResourceManager();
    }
    SDL_GL_DeleteContext(context);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
