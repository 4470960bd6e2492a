#ifndef KEOSDLSCRIPT_H
#define KEOSDLSCRIPT_H

#include <string>
#include <vector>

class KEOSDLHarness;

// A script of steps that plays a game through the headless harness, one step per line:
//   wait MS                     run frames for MS milliseconds of game time
//   tap X Y                     touch and lift at a screen pixel
//   drag X1 Y1 X2 Y2 MS         touch, move in a straight line over MS, lift
//   press X Y                   touch at a screen pixel and hold (one frame)
//   move X Y                    the held finger moves there (one frame)
//   release X Y                 the held finger lifts there (one frame)
//   type TEXT                   type the rest of the line (UTF-8) on the on-screen keyboard
//   return                      the keyboard's return key
//   screenshot FILE             save the current frame as a PNG in the output folder
//   expect-pixel X Y R G B [T]  check the colour of a pixel of the last drawn frame: every
//                               channel within T (default 0) of R, G and B
//   expect-area X1 Y1 X2 Y2 R G B [T]
//                               the same check for every pixel of the rectangle from (X1, Y1)
//                               to (X2, Y2), both corners included
//   seed N                      seed the random numbers (0-4294967295): a later deal, and every
//                               move of the computer players, is the same on every run
//   quit                        close the window; later lines are not run
// Blank lines and lines starting with "#" are ignored. Positions are pixels of the 480 x 320
// screen. The whole script is checked before anything runs. A failed check is reported with its
// line and makes the run fail; the steps after it still run, so later screenshots show why.
class KEOSDLScript {
public:
    enum Kind {
        WAIT,
        TAP,
        DRAG,
        PRESS,
        MOVE,
        RELEASE,
        TYPE,
        RETURN,
        SCREENSHOT,
        EXPECT_PIXEL,
        EXPECT_AREA,
        SEED,
        QUIT
    };

    struct Step {
        Kind kind;
        int line;
        int numbers[8];
        unsigned seed;
        std::string text;
        std::string source;
    };

    // False, with the error "LINE: what is wrong" for the first bad line.
    bool Parse(const std::string& content);
    bool Load(const std::string& path);

    // Runs the steps on a launched harness; screenshots go into outDir. False when a screenshot
    // could not be saved or a check failed. Steps after the game has ended are skipped.
    bool Run(KEOSDLHarness& harness, const std::string& outDir) const;

    const std::vector<Step>& GetSteps() const { return steps; }
    const std::string& GetError() const { return error; }

private:
    bool ParseLine(const std::string& line, int number);
    bool Fail(int line, const std::string& message);
    bool ParseExpectPixel(const std::vector<std::string>& words, Step* step);
    bool ParseExpectArea(const std::vector<std::string>& words, Step* step);
    static bool RunStep(KEOSDLHarness& harness, const Step& step, const std::string& outDir);
    static bool CheckPixel(const KEOSDLHarness& harness, const Step& step);
    static bool CheckArea(const KEOSDLHarness& harness, const Step& step);

    std::vector<Step> steps;
    std::string error;
};

#endif
