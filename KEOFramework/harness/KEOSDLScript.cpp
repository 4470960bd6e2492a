/*
 * Turns a text of steps into a list and plays the list on a harness, with one pass or fail as the
 * result. Parsing checks word counts, number ranges and screen positions, so the running half uses
 * the stored numbers without testing them again. Both halves share the layout of Step::numbers,
 * which differs by kind: a slot changed in a parser must change in RunStep or the matching check
 * too. The first bad line ends the parsing, whereas a failed step is only remembered and the run
 * goes on. Progress and failures are printed to standard output.
 */
#include "harness/KEOSDLScript.h"

#include "resources/KEOFile.h"
#include "core/KEORandom.h"
#include "harness/KEOSDLHarness.h"

#include <cerrno>
#include <cstdio>
#include <climits>
#include <cstdlib>
#include <filesystem>
#include <sstream>

namespace {

// The error texts below spell the limits out as 0-479 and 0-319 and must follow a change of these
// two. CheckArea also takes them as the size of the frame.
const int SCREEN_WIDTH = 480;
const int SCREEN_HEIGHT = 320;
const int CHANNEL_MAX = 255;
const unsigned MAX_SCRIPT_BYTES = 1024u * 1024u;

// Takes a whole decimal number within minimum and maximum, and writes *out only on success.
bool ParseNumber(const std::string& word, long minimum, long maximum, int* out) {
    // For an empty word strtol returns 0 with end at the terminator, which would pass as a valid
    // 0.
    if (word.empty()) return false;
    char* end = nullptr;
    // strtol sets errno on overflow but does not clear it on success, so an old error would refuse
    // a good number.
    errno = 0;
    long value = std::strtol(word.c_str(), &end, 10);
    // A stop before the terminator means trailing characters, as in "12px". The range is tested on
    // the long, before the narrowing to int could change the value.
    if (errno != 0 || *end != '\0' || value < minimum || value > maximum) return false;
    *out = static_cast<int>(value);
    return true;
}

// Digits only: strtoull would take a sign and wrap a negative number round.
bool ParseSeed(const std::string& word, unsigned long long* out) {
    // Ten digits are at most 9999999999, which cannot overflow the 64-bit result; the comparison
    // below then refuses what exceeds 32 bits, such as 4294967296. Leading zeroes count towards
    // the ten.
    if (word.empty() || word.size() > 10 || word.find_first_not_of("0123456789") != std::string::npos) return false;
    *out = std::strtoull(word.c_str(), nullptr, 10);
    return *out <= 4294967295ULL;
}

// Whether each of the three channels is within tolerance of the expected one.
bool ChannelsNear(const int channels[3], const int expected[3], int tolerance) {
    for (int i = 0; i < 3; ++i) {
        if (std::abs(channels[i] - expected[i]) > tolerance) return false;
    }
    return true;
}

// The last words of a check: R G B and an optional tolerance, from words[first] to the end.
bool ParseColour(const std::vector<std::string>& words, size_t first, int* out) {
    // The subtraction is unsigned, so words must reach at least to first; both callers test the
    // size beforehand.
    const size_t count = words.size() - first;
    // With three words out[3] is not written. The tolerance then stays at the 0 that ParseLine put
    // there, which asks for an exact match.
    if (count != 3 && count != 4) return false;
    for (size_t i = 0; i < count; ++i) {
        if (!ParseNumber(words[first + i], 0, CHANNEL_MAX, &out[i])) return false;
    }
    return true;
}

// Splits at white space, and a run of it counts as one gap. No word is empty, so ParseLine may
// look at the first character of any of them.
std::vector<std::string> Words(const std::string& line) {
    std::istringstream in(line);
    std::vector<std::string> words;
    std::string word;
    while (in >> word) words.push_back(word);
    return words;
}

}  // namespace

bool KEOSDLScript::Load(const std::string& path) {
    // A script is a few hundred lines; a folder, a device or a runaway file is refused, not read.
    std::string content;
    if (!KEOFile::ReadWholeFile(path, &content, MAX_SCRIPT_BYTES)) {
        // This error carries no line number, unlike those made by Fail.
        error = "cannot read the script '" + path + "'";
        return false;
    }
    return Parse(content);
}

bool KEOSDLScript::Parse(const std::string& content) {
    // Starts afresh, so one object can parse several scripts. After a failure the steps before the
    // bad line are still in the list, so Run belongs after a true result only.
    steps.clear();
    error.clear();
    std::istringstream in(content);
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        // Blank and comment lines count too, so the number matches the one an editor shows.
        ++number;
        // getline removes only the line feed. In a file with CRLF line ends the carriage return
        // would otherwise end up in the text of a type step.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (!ParseLine(line, number)) return false;
    }
    return true;
}

// Returns false so that a parser can store the message and give up in one statement; the result
// reads like "12: return takes no arguments".
bool KEOSDLScript::Fail(int line, const std::string& message) {
    error = std::to_string(line) + ": " + message;
    return false;
}

bool KEOSDLScript::ParseLine(const std::string& line, int number) {
    std::vector<std::string> words = Words(line);
    // The first word decides, so an indented "#" starts a comment as well. Such lines are accepted
    // and add no step.
    if (words.empty() || words[0][0] == '#') return true;

    Step step;
    step.line = number;
    step.source = line;
    step.seed = 0;
    // The expect steps may leave out their tolerance, and its slot must then read 0.
    for (int& n : step.numbers) n = 0;
    const std::string& command = words[0];
    const size_t arguments = words.size() - 1;

    if (command == "wait") {
        step.kind = WAIT;
        // The upper limit is what an int slot holds, and the lower one lets RunStep cast to
        // unsigned without a change of value. A wait of 0 runs no frame.
        if (arguments != 1 || !ParseNumber(words[1], 0, INT_MAX, &step.numbers[0])) {
            return Fail(number, "wait takes one time in milliseconds: wait MS");
        }
    } else if (command == "tap") {
        step.kind = TAP;
        // The count is tested first, so words[1] and words[2] exist when they are read; a surplus
        // word is refused as well.
        if (arguments != 2 || !ParseNumber(words[1], 0, SCREEN_WIDTH - 1, &step.numbers[0]) ||
            !ParseNumber(words[2], 0, SCREEN_HEIGHT - 1, &step.numbers[1])) {
            return Fail(number, "tap takes a screen pixel (0-479, 0-319): tap X Y");
        }
    } else if (command == "press" || command == "move" || command == "release") {
        step.kind = command == "press" ? PRESS : command == "move" ? MOVE : RELEASE;
        if (arguments != 2 || !ParseNumber(words[1], 0, SCREEN_WIDTH - 1, &step.numbers[0]) ||
            !ParseNumber(words[2], 0, SCREEN_HEIGHT - 1, &step.numbers[1])) {
            return Fail(number, command + " takes a screen pixel (0-479, 0-319): " + command + " X Y");
        }
    } else if (command == "drag") {
        step.kind = DRAG;
        // Slots 0 to 3 hold the two positions and slot 4 the time; the && chain stops before
        // reading a word that is not there.
        bool ok = arguments == 5 && ParseNumber(words[1], 0, SCREEN_WIDTH - 1, &step.numbers[0]) &&
                  ParseNumber(words[2], 0, SCREEN_HEIGHT - 1, &step.numbers[1]) &&
                  ParseNumber(words[3], 0, SCREEN_WIDTH - 1, &step.numbers[2]) &&
                  ParseNumber(words[4], 0, SCREEN_HEIGHT - 1, &step.numbers[3]) &&
                  ParseNumber(words[5], 0, INT_MAX, &step.numbers[4]);
        if (!ok) return Fail(number, "drag takes two screen pixels and a time: drag X1 Y1 X2 Y2 MS");
    } else if (command == "type") {
        step.kind = TYPE;
        // Cut from the raw line, as the split words would lose the spacing inside the text. Only
        // white space can precede the command, so find hits the command itself and not a later
        // "type".
        std::string::size_type start = line.find("type") + 4;
        // Drops just one separator: with two spaces after the command, the text begins with a
        // space.
        if (start < line.size() && (line[start] == ' ' || line[start] == '\t')) ++start;
        step.text = line.substr(start);
        if (step.text.empty()) return Fail(number, "type takes the text to type: type TEXT");
    } else if (command == "return" || command == "quit") {
        step.kind = command == "return" ? RETURN : QUIT;
        if (arguments != 0) return Fail(number, command + " takes no arguments");
    } else if (command == "seed") {
        step.kind = SEED;
        unsigned long long value = 0;
        if (arguments != 1 || !ParseSeed(words[1], &value)) {
            return Fail(number, "seed takes one whole number from 0 to 4294967295: seed N");
        }
        // ParseSeed has limited the value to 4294967295, so a 32-bit unsigned holds it unchanged.
        step.seed = static_cast<unsigned>(value);
    } else if (command == "screenshot") {
        step.kind = SCREENSHOT;
        if (arguments != 1) return Fail(number, "screenshot takes one file name: screenshot FILE");
        step.text = words[1];
        // An absolute name would replace the output folder when RunStep joins the two paths, and
        // ".." could lead out of it. The test is on the text alone, so "a..b.png" is refused too,
        // while "deal/first.png" is accepted. The word is not empty, so its first character can be
        // read.
        if (step.text[0] == '/' || step.text.find("..") != std::string::npos) {
            return Fail(number, "screenshot files stay inside the output folder");
        }
    } else if (command == "expect-pixel") {
        step.kind = EXPECT_PIXEL;
        if (!ParseExpectPixel(words, &step)) {
            return Fail(number,
                        "expect-pixel takes a screen pixel, a colour and a tolerance (0-255): "
                        "expect-pixel X Y R G B [T]");
        }
    } else if (command == "expect-area") {
        step.kind = EXPECT_AREA;
        if (!ParseExpectArea(words, &step)) {
            return Fail(number,
                        "expect-area takes two corners of a screen rectangle, a colour and a tolerance (0-255): "
                        "expect-area X1 Y1 X2 Y2 R G B [T]");
        }
    } else {
        return Fail(number, "unknown step '" + command + "'");
    }
    steps.push_back(step);
    return true;
}

// Slots 0 and 1 take the position, 2 to 4 the colour and 5 the tolerance. "expect-pixel 10 20 255
// 0 0" has six words, which leaves 6 - 3 = 3 for ParseColour.
bool KEOSDLScript::ParseExpectPixel(const std::vector<std::string>& words, Step* step) {
    int* n = step->numbers;
    return words.size() > 3 && ParseNumber(words[1], 0, SCREEN_WIDTH - 1, &n[0]) &&
           ParseNumber(words[2], 0, SCREEN_HEIGHT - 1, &n[1]) && ParseColour(words, 3, &n[2]);
}

// Slots 0 to 3 take the corners, 4 to 6 the colour and 7 the tolerance, which fills the array. The
// first corner is the minimum for the second, so it has to be parsed first; equal corners make a
// rectangle of one pixel.
bool KEOSDLScript::ParseExpectArea(const std::vector<std::string>& words, Step* step) {
    int* n = step->numbers;
    return words.size() > 5 && ParseNumber(words[1], 0, SCREEN_WIDTH - 1, &n[0]) &&
           ParseNumber(words[2], 0, SCREEN_HEIGHT - 1, &n[1]) && ParseNumber(words[3], n[0], SCREEN_WIDTH - 1, &n[2]) &&
           ParseNumber(words[4], n[1], SCREEN_HEIGHT - 1, &n[3]) && ParseColour(words, 5, &n[4]);
}

bool KEOSDLScript::Run(KEOSDLHarness& harness, const std::string& outDir) const {
    bool ok = true;
    for (const Step& step : steps) {
        // Asked before each step, so the script also stops when the game ends by itself in the
        // middle of one. Skipping the rest does not count as a failure.
        if (harness.IsTerminated()) {
            std::printf("script: line %d: the game has ended; the rest of the script is skipped\n", step.line);
            break;
        }
        std::printf("script: %s\n", step.source.c_str());
        if (!RunStep(harness, step, outDir)) ok = false;
    }
    // Output to a pipe or a file is buffered, and this brings the report out before whatever the
    // caller does next.
    std::fflush(stdout);
    return ok;
}

bool KEOSDLScript::RunStep(KEOSDLHarness& harness, const Step& step, const std::string& outDir) {
    const int* n = step.numbers;
    switch (step.kind) {
        case WAIT: harness.Wait(static_cast<unsigned>(n[0])); break;
        case TAP: harness.Tap(n[0], n[1]); break;
        case DRAG: harness.Drag(n[0], n[1], n[2], n[3], static_cast<unsigned>(n[4])); break;
        // A press, move or release is only queued by the harness; the frame after it lets the game
        // take it in before the next step.
        case PRESS:
            harness.Press(n[0], n[1]);
            harness.StepFrames(1);
            break;
        case MOVE:
            harness.Move(n[0], n[1]);
            harness.StepFrames(1);
            break;
        case RELEASE:
            harness.Release(n[0], n[1]);
            harness.StepFrames(1);
            break;
        case TYPE:
            // Only a notice: the step still counts as passed.
            if (!harness.IsKeyboardVisible()) {
                std::printf("script: line %d: the game shows no keyboard; nothing typed\n", step.line);
            }
            harness.Type(step.text);
            harness.StepFrames(1);
            break;
        case RETURN:
            harness.PressReturn();
            harness.StepFrames(1);
            break;
        case SCREENSHOT: {
            std::filesystem::path file = std::filesystem::path(outDir) / step.text;
            // An error here is dropped because a folder that could not be made shows up in
            // CaptureFrame, which then fails to write the picture and fails the step.
            std::error_code ignored;
            std::filesystem::create_directories(file.parent_path(), ignored);
            if (!harness.CaptureFrame(file.string())) return false;
            std::printf("script: saved %s\n", file.string().c_str());
            break;
        }
        case EXPECT_PIXEL: return CheckPixel(harness, step);
        case EXPECT_AREA: return CheckArea(harness, step);
        // Runs no frame, so the seed is in place before the next step that does.
        case SEED: KEO_RandomSeed(step.seed); break;
        case QUIT: harness.Quit(); break;
    }
    return true;
}

bool KEOSDLScript::CheckPixel(const KEOSDLHarness& harness, const Step& step) {
    const int* n = step.numbers;
    const int tolerance = n[5];
    KEOSDLHarness::Pixel found = harness.ReadPixel(n[0], n[1]);
    const int channels[3] = {found.red, found.green, found.blue};
    // n + 2 points at the expected colour. Alpha is not compared. With a tolerance of 4, an
    // expected 200 accepts 196 to 204.
    if (ChannelsNear(channels, n + 2, tolerance)) return true;
    std::printf("script: line %d: FAILED: pixel (%d, %d) is %d %d %d, expected %d %d %d within %d\n", step.line, n[0],
                n[1], channels[0], channels[1], channels[2], n[2], n[3], n[4], tolerance);
    return false;
}

bool KEOSDLScript::CheckArea(const KEOSDLHarness& harness, const Step& step) {
    const int* n = step.numbers;
    const int tolerance = n[7];
    std::vector<unsigned char> frame;
    if (!harness.ReadPixels(&frame)) {
        std::printf("script: line %d: FAILED: there is no frame to read\n", step.line);
        return false;
    }
    // The loop below indexes with SCREEN_WIDTH as the row length, so the frame must have exactly
    // 480 * 320 * 4 = 614400 bytes; a smaller one would be read past its end.
    if (frame.size() != static_cast<size_t>(SCREEN_WIDTH) * SCREEN_HEIGHT * 4) {
        std::printf("script: line %d: FAILED: the frame is not %d x %d pixels\n", step.line, SCREEN_WIDTH,
                    SCREEN_HEIGHT);
        return false;
    }
    int off = 0;
    int firstX = 0;
    int firstY = 0;
    const unsigned char* first = nullptr;
    // Both ends are included: the corners (0, 0) and (1, 1) cover four pixels.
    for (int y = n[1]; y <= n[3]; ++y) {
        for (int x = n[0]; x <= n[2]; ++x) {
            const unsigned char* p = frame.data() + (static_cast<size_t>(y) * SCREEN_WIDTH + x) * 4;
            const int channels[3] = {p[0], p[1], p[2]};
            if (ChannelsNear(channels, n + 4, tolerance)) continue;
            // Counts every pixel that is off but keeps only the first, in rows from y = n[1] on.
            // first is therefore set whenever off is above 0, which the message at the end relies
            // on.
            if (off++ == 0) {
                first = p;
                firstX = x;
                firstY = y;
            }
        }
    }
    if (off == 0) return true;
    std::printf(
        "script: line %d: FAILED: %d pixels of (%d, %d)-(%d, %d) are not %d %d %d within %d; the first, (%d, %d), "
        "is %d %d %d\n",
        step.line, off, n[0], n[1], n[2], n[3], n[4], n[5], n[6], tolerance, firstX, firstY, first[0], first[1],
        first[2]);
    return false;
}
