/*
 * Feeds hand-built SDL events to the translator and compares what lands in the shared keoInput
 * queue. The translator maps window positions to a 480 x 320 screen, follows touches from press to
 * release, and turns typed UTF-8 into Latin-1 while the keyboard is shown. Each test gets a fresh
 * queue and a fresh translator. Drain copies the queued events into plain values before it deletes
 * them, so a whole sequence can be compared at once.
 */
#include "platform/sdl/KEOSDLEventTranslator.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "input/KEOInput.h"
#include "input/KEOInputEvent.h"
#include "core/KEOMemory.h"

namespace {

struct Queued {
    int type;
    int subType;
    std::string text;
    double x;
    double y;
};

// Coordinates are compared exactly, which works because the expected positions are whole screen
// pixels.
bool operator==(const Queued& a, const Queued& b) {
    return a.type == b.type && a.subType == b.subType && a.text == b.text && a.x == b.x && a.y == b.y;
}

// GoogleTest prints values through this operator; without it a failed comparison would show raw
// bytes.
std::ostream& operator<<(std::ostream& os, const Queued& q) {
    return os << "{type " << q.type << ", sub " << q.subType << ", '" << q.text << "', " << q.x << ", " << q.y << "}";
}

Queued Touch(int type, double x, double y) { return Queued{type, 0, "", x, y}; }
Queued Text(const std::string& text) { return Queued{KEO_INPUT_KEYBOARD, KEO_INPUT_KEY_TEXT, text, 0, 0}; }
Queued Return() { return Queued{KEO_INPUT_KEYBOARD, KEO_INPUT_KEY_RETURN, "", 0, 0}; }

// The event is zeroed first, so fields not set here hold no stray values. The which argument tells
// a real mouse from the echo SDL makes of a finger.
SDL_Event MouseButton(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT, Uint32 which = 0) {
    SDL_Event e = {};
    e.type = type;
    e.button.x = x;
    e.button.y = y;
    e.button.button = button;
    e.button.which = which;
    return e;
}

SDL_Event MouseMotion(int x, int y, Uint32 which = 0) {
    SDL_Event e = {};
    e.type = SDL_MOUSEMOTION;
    e.motion.x = x;
    e.motion.y = y;
    e.motion.which = which;
    return e;
}

// SDL gives finger positions as fractions of the window from 0 to 1, not as pixels like the mouse.
SDL_Event Finger(Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event e = {};
    e.type = type;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}

// Cuts a long text to the event's fixed array and always terminates it.
SDL_Event TextInput(const char* utf8) {
    SDL_Event e = {};
    e.type = SDL_TEXTINPUT;
    std::snprintf(e.text.text, sizeof(e.text.text), "%s", utf8);
    return e;
}

SDL_Event KeyDown(SDL_Keycode key) {
    SDL_Event e = {};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = key;
    return e;
}

class EventTranslatorTest : public testing::Test {
protected:
    void SetUp() override { keoInput = KEONEW KEOInput(); }
    // Frees whichever queue is current, including one that a test put in place of the first.
    void TearDown() override {
        delete keoInput;
        keoInput = nullptr;
    }

    // The copy has to come before ClearQueue, which deletes the events.
    std::vector<Queued> Drain() {
        std::vector<Queued> out;
        for (KEOInputEvent* e : keoInput->queue) out.push_back(Queued{e->type, e->subType, e->text, e->x, e->y});
        keoInput->ClearQueue();
        return out;
    }

    // A member, so every test starts with no touch in progress and the keyboard hidden.
    KEOSDLEventTranslator translator{480, 320};
};

TEST_F(EventTranslatorTest, BottomRightWindowPixelIsTheLastScreenPixelAtEveryScale) {
    for (int scale = 1; scale <= 3; ++scale) {
        translator.SetWindowSize(480 * scale, 320 * scale);
        // At scale 3 this is pixel 1439, 959, and 1439 / 3 = 479.67 must be cut to 479. Rounding
        // would give 480, one past the last column.
        translator.Translate(MouseButton(SDL_MOUSEBUTTONDOWN, 480 * scale - 1, 320 * scale - 1));
        translator.Translate(MouseButton(SDL_MOUSEBUTTONUP, 0, 0));
        EXPECT_EQ((std::vector<Queued>{Touch(KEO_INPUT_TOUCH_BEGAN, 479, 319), Touch(KEO_INPUT_TOUCH_ENDED, 0, 0)}),
                  Drain())
            << "scale " << scale;
    }
}

// Window 1000 x 700 at scale 2: the picture is 960 x 640 at (20, 30).
TEST_F(EventTranslatorTest, PressInALetterboxBarIsDroppedWithEverythingAfterIt) {
    translator.SetWindowSize(1000, 700);
    // x = 10 lies in the left bar, which ends at 20. The move and the release fall inside the
    // picture and must stay silent because no touch began.
    translator.Translate(MouseButton(SDL_MOUSEBUTTONDOWN, 10, 300));
    translator.Translate(MouseMotion(100, 300));
    translator.Translate(MouseButton(SDL_MOUSEBUTTONUP, 100, 300));
    EXPECT_TRUE(Drain().empty());
}

TEST_F(EventTranslatorTest, DragThatLeavesThePictureIsClampedUntilItEnds) {
    translator.SetWindowSize(1000, 700);
    // The bars are (1000 - 960) / 2 = 20 and (700 - 640) / 2 = 30 wide, so this press is screen
    // pixel 0, 0. The next move gives (500 - 20) / 2 = 240 and (100 - 30) / 2 = 35.
    translator.Translate(MouseButton(SDL_MOUSEBUTTONDOWN, 20, 30));
    translator.Translate(MouseMotion(500, 100));
    translator.Translate(MouseMotion(501, 101));  // the same screen pixel at scale 2
    // Left of the picture clamps to 0, and (900 - 30) / 2 = 435 clamps to 319. The release below
    // is clamped too: (990 - 20) / 2 = 485 becomes 479.
    translator.Translate(MouseMotion(-40, 900));
    translator.Translate(MouseButton(SDL_MOUSEBUTTONUP, 990, 5));
    EXPECT_EQ((std::vector<Queued>{Touch(KEO_INPUT_TOUCH_BEGAN, 0, 0), Touch(KEO_INPUT_TOUCH_MOVED, 240, 35),
                                   Touch(KEO_INPUT_TOUCH_MOVED, 0, 319), Touch(KEO_INPUT_TOUCH_ENDED, 479, 0)}),
              Drain());
}

TEST_F(EventTranslatorTest, OnlyTheLeftButtonTouchesAndHoveringIsSilent) {
    translator.SetWindowSize(480, 320);
    translator.Translate(MouseMotion(10, 10));
    translator.Translate(MouseButton(SDL_MOUSEBUTTONDOWN, 10, 10, SDL_BUTTON_RIGHT));
    translator.Translate(MouseButton(SDL_MOUSEBUTTONUP, 10, 10, SDL_BUTTON_RIGHT));
    translator.Translate(MouseButton(SDL_MOUSEBUTTONUP, 10, 10));  // a release without a press
    EXPECT_TRUE(Drain().empty());
}

TEST_F(EventTranslatorTest, FingersAreTouchesAndTheirMouseEchoIsIgnored) {
    translator.SetWindowSize(960, 640);
    // 0.25 of 960 is window pixel 240, which at scale 2 is screen pixel 120; 0.5 of 640 becomes
    // 160 in the same way.
    translator.Translate(Finger(SDL_FINGERDOWN, 7, 0.25f, 0.5f));
    // Repeats the position of finger 7 under SDL's touch mouse id. If it were taken for a mouse
    // press, one more touch would begin.
    translator.Translate(MouseButton(SDL_MOUSEBUTTONDOWN, 240, 320, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID));
    translator.Translate(Finger(SDL_FINGERDOWN, 8, 0.75f, 0.5f));
    translator.Translate(Finger(SDL_FINGERMOTION, 7, 0.5f, 0.5f));
    // Finger 8 lifts while finger 7 stays down, so touches have to be tracked by finger id.
    translator.Translate(Finger(SDL_FINGERUP, 8, 0.75f, 0.25f));
    translator.Translate(MouseButton(SDL_MOUSEBUTTONUP, 240, 320, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID));
    EXPECT_EQ((std::vector<Queued>{Touch(KEO_INPUT_TOUCH_BEGAN, 120, 160), Touch(KEO_INPUT_TOUCH_BEGAN, 360, 160),
                                   Touch(KEO_INPUT_TOUCH_MOVED, 240, 160), Touch(KEO_INPUT_TOUCH_ENDED, 360, 80)}),
              Drain());
}

TEST_F(EventTranslatorTest, LosingFocusCancelsTouchesInProgress) {
    translator.SetWindowSize(480, 320);
    translator.Translate(MouseButton(SDL_MOUSEBUTTONDOWN, 5, 6));
    translator.Translate(MouseMotion(50, 60));
    // Carries no position of its own, so the cancelled touch is reported at the last known one,
    // 50, 60.
    translator.CancelTouches();
    translator.Translate(MouseButton(SDL_MOUSEBUTTONUP, 50, 60));  // the touch is over already
    EXPECT_EQ((std::vector<Queued>{Touch(KEO_INPUT_TOUCH_BEGAN, 5, 6), Touch(KEO_INPUT_TOUCH_MOVED, 50, 60),
                                   Touch(KEO_INPUT_TOUCH_CANCELLED, 50, 60)}),
              Drain());
}

TEST_F(EventTranslatorTest, NothingIsQueuedWithoutAnInputQueue) {
    delete keoInput;
    keoInput = nullptr;
    translator.ShowKeyboard(0);
    translator.Translate(MouseButton(SDL_MOUSEBUTTONDOWN, 5, 6));
    translator.Translate(TextInput("a"));
    // The new queue must stay empty: input that arrives without a queue is dropped, not held back
    // for later.
    keoInput = KEONEW KEOInput();
    EXPECT_TRUE(Drain().empty());
}

TEST_F(EventTranslatorTest, KeyboardTypesOnlyWhileShown) {
    translator.Translate(TextInput("x"));
    translator.Translate(KeyDown(SDLK_RETURN));
    EXPECT_TRUE(Drain().empty());

    translator.ShowKeyboard(0);
    EXPECT_TRUE(translator.IsKeyboardVisible());
    translator.Translate(TextInput("a"));
    translator.Translate(TextInput("b"));
    // Backspace arrives as an empty text. Both Return keys give the same event and the arrow key
    // gives none, so six inputs leave five events.
    translator.Translate(KeyDown(SDLK_BACKSPACE));
    translator.Translate(KeyDown(SDLK_RETURN));
    translator.Translate(KeyDown(SDLK_KP_ENTER));
    translator.Translate(KeyDown(SDLK_LEFT));
    EXPECT_EQ((std::vector<Queued>{Text("a"), Text("b"), Text(""), Return(), Return()}), Drain());

    translator.HideKeyboard();
    translator.Translate(TextInput("c"));
    EXPECT_TRUE(Drain().empty());
}

struct TypedCase {
    const char* name;
    // As the cases below show, 0 accepts any Latin-1 text, 1 keeps only digits, and 2 also keeps
    // plus, star and hash.
    KEOKeyboardTypeEnum keyboard;
    // Two-byte sequences are joined into one character: C3 9F gives (3 << 6) | 1F = DF.
    const char* utf8;
    const char* expectedLatin1;  // null: nothing queued
};

// Latin-1 letters arrive as one byte; characters beyond Latin-1 and malformed bytes are left out.
// A text with nothing left arrives as the substitute character, so the listener can refuse the key
// aloud (an empty text would delete).
const TypedCase kTypedCases[] = {
    {"ascii", 0, "Zoo", "Zoo"},
    {"umlaut", 0, "\xC3\xA4", "\xE4"},
    {"sharp s and e acute", 0, "\xC3\x9F\xC3\xA9", "\xDF\xE9"},
    {"euro sign only", 0, "\xE2\x82\xAC", "\x1A"},
    {"euro among letters", 0,
     "a\xE2\x82\xAC"
     "b",
     "ab"},
    {"emoji", 0, "\xF0\x9F\x90\x98", "\x1A"},
    {"stray continuation byte", 0,
     "\x80"
     "a",
     "a"},
    {"overlong slash", 0, "\xC0\xAF", "\x1A"},
    {"truncated sequence", 0, "a\xC3", "a"},
    {"number pad keeps digits", 1, "4a2", "42"},
    {"number pad letter only", 1, "q", nullptr},
    {"phone pad keeps star hash plus", 2, "+4*#x", "+4*#"},
};

// Without this GoogleTest would dump the struct's bytes, which are mostly pointers and differ
// between runs.
void PrintTo(const TypedCase& c, std::ostream* os) { *os << testing::PrintToString(std::string(c.utf8)); }

class TypedTextCases : public EventTranslatorTest, public testing::WithParamInterface<TypedCase> {};

TEST_P(TypedTextCases, QueuesLatin1Text) {
    const TypedCase& c = GetParam();
    translator.ShowKeyboard(c.keyboard);
    translator.Translate(TextInput(c.utf8));
    std::vector<Queued> queued = Drain();
    // Null means that no event may arrive at all, unlike the substitute character, which is one
    // event. The number pad drops "q" silently, while the full keyboard answers an emoji with the
    // substitute.
    if (!c.expectedLatin1) {
        EXPECT_TRUE(queued.empty());
    } else {
        EXPECT_EQ(std::vector<Queued>{Text(c.expectedLatin1)}, queued);
    }
}

INSTANTIATE_TEST_SUITE_P(Keyboard, TypedTextCases, testing::ValuesIn(kTypedCases),
                         [](const testing::TestParamInfo<TypedCase>& info) {
                             // GoogleTest allows only letters, digits and underscores in these
                             // names, so "euro sign only" becomes "euro_sign_only". The results
                             // must stay unique among the cases.
                             std::string name = info.param.name;
                             for (char& ch : name) {
                                 // The cast matters because isalnum is undefined for negative char
                                 // values.
                                 if (!isalnum(static_cast<unsigned char>(ch))) ch = '_';
                             }
                             return name;
                         });

TEST_F(EventTranslatorTest, NonInputEventsAreNotTranslated) {
    SDL_Event e = {};
    e.type = SDL_WINDOWEVENT;
    EXPECT_FALSE(translator.Translate(e));
    e.type = SDL_QUIT;
    EXPECT_FALSE(translator.Translate(e));
    // The result tells whether the event is of an input kind, not whether something was queued: a
    // hovering mouse queues nothing and still returns true.
    EXPECT_TRUE(translator.Translate(MouseMotion(1, 1)));
}

}  // namespace
