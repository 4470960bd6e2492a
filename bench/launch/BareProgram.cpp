// bench_launch_bare launch | launch-textured | frame N
//
// The smallest program of the game's kind, the yardstick of the launch benchmark: an SDL window
// of the game's size with a GLES 1.1 context, an OpenAL device with a context, and frames drawn
// straight into the window.
//   launch           draws one cleared frame and reports when it was presented ("first-frame
//                    NANOS"), the processor time of all threads until then ("first-frame-cpu
//                    MICROS") and of the main thread ("first-frame-thread-cpu MICROS").
//   launch-textured  the same with one textured quad in the frame, so the driver builds its
//                    shaders as any program that shows a picture must (the memory yardstick).
//   frame N  draws N frames of a clear, one window-sized textured quad and the swap, and reports
//            the median time of one ("frame-us MICROS") and the mean processor time of one
//            ("frame-cpu-us MICROS").
#include "LaunchClock.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <GLES/gl.h>
#include <SDL.h>

#include <algorithm>
#include <cstring>
#include <vector>

namespace {

// The game's window: its 480 x 320 screen at twice the size.
const int kWindowWidth = 960;
const int kWindowHeight = 640;
const int kPictureWidth = 480;
const int kPictureHeight = 320;
const int kTextureSide = 512;

struct BareProgram {
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
    ALCdevice* device = nullptr;
    ALCcontext* audio = nullptr;

    bool Open() {
        if (SDL_Init(SDL_INIT_VIDEO) != 0) return false;
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 1);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 1);
        SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
        SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
        window = SDL_CreateWindow("bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kWindowWidth, kWindowHeight,
                                  SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE);
        if (!window) return false;
        context = SDL_GL_CreateContext(window);
        if (!context) return false;
        SDL_GL_SetSwapInterval(0);
        device = alcOpenDevice(nullptr);
        audio = device ? alcCreateContext(device, nullptr) : nullptr;
        return audio && alcMakeContextCurrent(audio);
    }

    void Close() {
        if (audio) {
            alcMakeContextCurrent(nullptr);
            alcDestroyContext(audio);
        }
        if (device) alcCloseDevice(device);
        if (context) SDL_GL_DeleteContext(context);
        if (window) SDL_DestroyWindow(window);
        SDL_Quit();
    }
};

void PresentClearedFrame(SDL_Window* window) {
    glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    SDL_GL_SwapWindow(window);
    glFinish();
}

// A picture of the screen's size in a power-of-two texture, as the game's own target holds it.
GLuint MakeScreenTexture() {
    std::vector<unsigned char> pixels(static_cast<size_t>(kPictureWidth) * kPictureHeight * 4);
    for (size_t i = 0; i < pixels.size(); ++i) pixels[i] = static_cast<unsigned char>(i * 7);
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, kTextureSide, kTextureSide, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, kPictureWidth, kPictureHeight, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    return texture;
}

void DrawTexturedFrame(SDL_Window* window) {
    const GLfloat u = static_cast<GLfloat>(kPictureWidth) / kTextureSide;
    const GLfloat v = static_cast<GLfloat>(kPictureHeight) / kTextureSide;
    const GLfloat vertices[] = {-1.0f, 1.0f, 1.0f, 1.0f, -1.0f, -1.0f, 1.0f, -1.0f};
    const GLfloat texCoords[] = {0.0f, v, u, v, 0.0f, 0.0f, u, 0.0f};
    glClear(GL_COLOR_BUFFER_BIT);
    glVertexPointer(2, GL_FLOAT, 0, vertices);
    glTexCoordPointer(2, GL_FLOAT, 0, texCoords);
    glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
    SDL_GL_SwapWindow(window);
    glFinish();
}

GLuint PrepareTexturedFrames() {
    glViewport(0, 0, kWindowWidth, kWindowHeight);
    glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    GLuint texture = MakeScreenTexture();
    glEnable(GL_TEXTURE_2D);
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_REPLACE);
    glEnableClientState(GL_VERTEX_ARRAY);
    glEnableClientState(GL_TEXTURE_COORD_ARRAY);
    return texture;
}

void MeasureFrames(SDL_Window* window, int frames) {
    GLuint texture = PrepareTexturedFrames();
    for (int i = 0; i < 10; ++i) DrawTexturedFrame(window);  // the shaders of this state are built
    std::vector<double> times;
    const double cpuBefore = LaunchClock::CpuMicros();
    for (int i = 0; i < frames; ++i) {
        std::chrono::steady_clock::time_point start = std::chrono::steady_clock::now();
        DrawTexturedFrame(window);
        times.push_back(LaunchClock::MicrosSince(start));
    }
    const double cpuPerFrame = (LaunchClock::CpuMicros() - cpuBefore) / frames;
    glDeleteTextures(1, &texture);
    std::sort(times.begin(), times.end());
    LaunchClock::Report("frame-us", times[times.size() / 2]);
    LaunchClock::Report("frame-cpu-us", cpuPerFrame);
}

int Usage() {
    std::fprintf(stderr, "usage: bench_launch_bare launch | launch-textured | frame N\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) return Usage();
    const bool launch = std::strcmp(argv[1], "launch") == 0;
    const bool textured = std::strcmp(argv[1], "launch-textured") == 0;
    const bool frame = std::strcmp(argv[1], "frame") == 0 && argc > 2;
    if (!launch && !textured && !frame) return Usage();
    LaunchClock::UseHeadlessDrivers();

    BareProgram program;
    if (!program.Open()) {
        std::fprintf(stderr, "bench_launch_bare: no window, GLES 1.1 context or OpenAL device: %s\n", SDL_GetError());
        program.Close();
        return 1;
    }
    if (launch) {
        PresentClearedFrame(program.window);
        LaunchClock::ReportFirstFrame();
    } else if (textured) {
        GLuint texture = PrepareTexturedFrames();
        DrawTexturedFrame(program.window);
        LaunchClock::ReportFirstFrame();
        glDeleteTextures(1, &texture);
    } else {
        MeasureFrames(program.window, std::max(1, std::atoi(argv[2])));
    }
    program.Close();
    return 0;
}
