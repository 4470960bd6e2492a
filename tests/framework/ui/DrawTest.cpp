/*
 * Draws widget trees through a renderer that logs its calls, and compares the log with the
 * expected pictures, positions, clips and buffers. The fixture sets up that renderer with a 480 x
 * 320 screen and names its pictures, so that log entries can be read. Text is checked through a
 * fake font, which keeps the lines drawn with it. Tests with a dragged object first queue touches
 * and run a frame, and only then draw.
 */
#include "UiTestSupport.h"

#include "ui/KEODragObject.h"
#include "gfx/KEOGraphics.h"
#include "ui/KEOWidgetTextBox.h"

namespace {

// A widget that shows one picture at its origin, and counts how often its content is drawn.
class PictureWidget : public KEOWidget {
public:
    explicit PictureWidget(KEOSurface* p) : KEOWidget(0), picture(p) {}
    void DrawSurface(KEOGraphics* g) override {
        ++contentDraws;
        g->DrawImage(picture, 0, 0);
    }
    // In buffered mode this shows only the finished buffer, so contentDraws counts the refreshes
    // of the buffer rather than the frames. The buffer is null until the widget has been given a
    // size.
    void Draw(KEOGraphics* g) override {
        if (buffered) {
            if (buffer) g->DrawImage(buffer, 0, 0);
        } else {
            DrawSurface(g);
        }
    }
    // Borrowed; the fixture's list of pictures owns it.
    KEOSurface* picture;
    int contentDraws = 0;
};

class DrawTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        renderer.reset(new RecordingRenderer());
        renderer->SetRenderContext(&screen);
        // Drops whatever setting the context logged, so each test starts from an empty log.
        renderer->log.clear();
    }
    // The renderer outlives the base teardown, because widgets hand their buffers back to it.
    void TearDown() override {
        UiTest::TearDown();
        renderer.reset();
    }
    // The list holds pointers, so a returned picture keeps its address when more are added, and it
    // lives as long as the fixture.
    KEOSurface* Picture(const std::string& name, unsigned w = 10, unsigned h = 10) {
        pictures.emplace_back(new StubPicture(w, h));
        renderer->Name(pictures.back().get(), name);
        return pictures.back().get();
    }
    // The position is relative to the parent, or to the screen when no parent is given. The size
    // is always 10 x 10, so a test that needs another one resizes the widget afterwards.
    PictureWidget* AddPicture(const std::string& name, int px, int py, KEOWidgetContainer* parentWidget = nullptr) {
        PictureWidget* w = new PictureWidget(Picture(name));
        w->Resize(px, py, 10, 10);
        (parentWidget ? parentWidget : manager)->AddWidget(w);
        return w;
    }
    void DrawFrame() {
        KEOGraphics g(nullptr);
        manager->DrawAll(&g);
    }

    StubPicture screen{480, 320};
    std::unique_ptr<RecordingRenderer> renderer;
    std::vector<std::unique_ptr<StubPicture>> pictures;
};

// The child at (1, 2) inside a parent at (10, 20) appears at (11, 22), and it is drawn before its
// parent's next sibling.
TEST_F(DrawTest, ChildrenAreDrawnInInsertionOrderAtTheirScreenPositions) {
    PictureWidget* a = AddPicture("a", 10, 20);
    AddPicture("a1", 1, 2, a);
    AddPicture("b", 30, 40);
    AddPicture("c", 50, 60);
    DrawFrame();
    EXPECT_EQ((CallLog{"image:a@10,20", "image:a1@11,22", "image:b@30,40", "image:c@50,60"}), renderer->log);
}

TEST_F(DrawTest, InvisibleWidgetIsSkippedWithItsChildren) {
    PictureWidget* a = AddPicture("a", 0, 0);
    AddPicture("a1", 0, 0, a);
    AddPicture("b", 0, 0);
    a->SetVisible(false);
    DrawFrame();
    EXPECT_EQ((CallLog{"image:b@0,0"}), renderer->log);
}

TEST_F(DrawTest, ClippingWidgetClipsItselfButNotItsChildren) {
    PictureWidget* a = AddPicture("a", 0, 0);
    a->clipping = true;
    a->clipRect = TKEORect<int>(1, 2, 3, 4);
    AddPicture("a1", 0, 0, a);
    DrawFrame();
    // The child's entry has no clip part: the clip is lifted again before the children are drawn.
    EXPECT_EQ((CallLog{"image:a@0,0 clip 1,2,3,4", "image:a1@0,0"}), renderer->log);
}

TEST_F(DrawTest, BufferedWidgetRedrawsItsBufferOnlyWhenDirty) {
    PictureWidget* w = new PictureWidget(Picture("content"));
    w->buffered = true;
    manager->AddWidget(w);
    w->Resize(5, 5, 20, 20);

    DrawFrame();
    DrawFrame();
    EXPECT_EQ(1, w->contentDraws);
    // The first frame fills the buffer, with the content at the buffer's own origin, and then
    // shows it at the widget's position. The second frame only shows it.
    EXPECT_EQ((CallLog{"target:buffer1", "image:content@0,0", "end:buffer1", "image:buffer1@5,5", "image:buffer1@5,5"}),
              renderer->log);

    w->MarkDirty();
    DrawFrame();
    EXPECT_EQ(2, w->contentDraws);

    // A new size is a new buffer; the old one goes back to the renderer.
    w->Resize(5, 5, 30, 30);
    // The old buffer is freed by the resize itself, before anything is drawn again.
    EXPECT_EQ(1, renderer->buffersFreed);
    DrawFrame();
    EXPECT_EQ("image:buffer2@5,5", renderer->log.back());
}

// Without a size there is no buffer, so neither the content nor an image may be drawn. The first
// resize makes up for it, and the next frame draws the content once.
TEST_F(DrawTest, BufferedWidgetDrawnBeforeItsFirstResizeDrawsNothing) {
    PictureWidget* w = new PictureWidget(Picture("content"));
    w->buffered = true;
    manager->AddWidget(w);
    KEOWidgetButton* button = new KEOWidgetButton(1, nullptr);
    button->buffered = true;
    manager->AddWidget(button);
    DrawFrame();
    EXPECT_TRUE(renderer->log.empty());
    EXPECT_EQ(0, w->contentDraws);

    w->Resize(0, 0, 10, 10);
    DrawFrame();
    EXPECT_EQ(1, w->contentDraws);
}

TEST_F(DrawTest, ButtonDrawsItsStateImageAndItsTextInTheCurrentFont) {
    FakeFont font(10, 0, 8);
    KEOWidgetButton* button = new KEOWidgetButton(1, nullptr);
    button->imageNormal = Picture("normal");
    button->imagePressed = Picture("pressed");
    button->Resize(100, 50, 60, 30);
    button->SetText("ok");
    manager->AddWidget(button);
    // Hovering alone selects the pressed image; no press is needed.
    button->MouseEnter();

    KEOGraphics g(nullptr);
    g.SetFont(&font);
    manager->DrawAll(&g);
    EXPECT_EQ((CallLog{"image:pressed@100,50"}), renderer->log);
    // The text is centred in the 60 x 30 button: two characters of 8 leave 44, half of which is
    // 22, so x is 100 + 22 = 122. A height of 10 leaves 20, so y is 50 + 10 = 60.
    EXPECT_EQ((std::vector<std::string>{"ok@122,60"}), font.lines);
}

TEST_F(DrawTest, DraggedObjectIsDrawnAboveTheTree) {
    PictureWidget* carrier = AddPicture("carrier", 0, 0);
    // At 10 x 10 the touch at (10, 10) would fall on the widget's edge; the larger size puts it
    // clearly inside.
    carrier->Resize(0, 0, 40, 40);
    AddPicture("top", 100, 100);
    carrier->SetDragObject(new KEODragObject(3, nullptr));
    carrier->dragObject->surface = Picture("card", 20, 20);
    Began(10, 10);
    Moved(110, 110);
    // The touches are only queued until a frame handles them, so the drag must get its frame
    // before the drawing.
    Frame();
    DrawFrame();
    EXPECT_EQ((CallLog{"image:carrier@0,0", "image:top@100,100", "image:card@100,100"}), renderer->log);

    // A draw callback replaces the picture; without a picture nothing is drawn.
    renderer->log.clear();
    int calls = 0;
    carrier->dragObject->drawCallback = [&calls](KEODragObject*, TKEOPoint<int>& p, KEOGraphics*) {
        ++calls;
        EXPECT_EQ(100, p.x);
    };
    DrawFrame();
    EXPECT_EQ(1, calls);
    carrier->dragObject->drawCallback = nullptr;
    carrier->dragObject->surface = nullptr;
    renderer->log.clear();
    DrawFrame();
    EXPECT_EQ((CallLog{"image:carrier@0,0", "image:top@100,100"}), renderer->log);

    Ended(110, 110);
    Frame();
    renderer->log.clear();
    // The object has a picture again, so its absence from the log can only come from the drag
    // having ended.
    carrier->dragObject->surface = Picture("card2", 20, 20);
    DrawFrame();
    EXPECT_EQ((CallLog{"image:carrier@0,0", "image:top@100,100"}), renderer->log);
}

// What its caller draws over its own later layers is left out of the tree, with its children;
// the dragged object is still drawn above the rest.
TEST_F(DrawTest, AWidgetDrawnLaterIsLeftOutOfTheTreeWithItsChildren) {
    PictureWidget* carrier = AddPicture("carrier", 0, 0);
    carrier->Resize(0, 0, 40, 40);
    carrier->SetDragObject(new KEODragObject(3, nullptr));
    carrier->dragObject->surface = Picture("card", 20, 20);
    PictureWidget* later = AddPicture("later", 50, 50);
    AddPicture("later1", 1, 1, later);
    AddPicture("top", 100, 100);
    Began(10, 10);
    Moved(110, 110);
    Frame();
    KEOGraphics g(nullptr);
    manager->DrawAllBut(&g, later);
    EXPECT_EQ((CallLog{"image:carrier@0,0", "image:top@100,100", "image:card@100,100"}), renderer->log);

    renderer->log.clear();
    // With null nothing is left out, and the child at (1, 1) shows up at 50 + 1 = 51.
    manager->DrawAllBut(&g, nullptr);
    EXPECT_EQ((CallLog{"image:carrier@0,0", "image:later@50,50", "image:later1@51,51", "image:top@100,100",
                       "image:card@100,100"}),
              renderer->log);
    Ended(110, 110);
    Frame();
}

struct WrapDrawCase {
    std::string text;
    int width;
};

void PrintTo(const WrapDrawCase& c, std::ostream* out) { *out << "width " << c.width; }

class TextBoxDrawTest : public DrawTest, public testing::WithParamInterface<WrapDrawCase> {};

// The measured height must hold exactly the lines that the drawing interface draws.
TEST_P(TextBoxDrawTest, HeightMatchesTheDrawnLines) {
    // A line takes 12 + 2 = 14 pixels, the 14 used in the checks below.
    FakeFont font(12, 2, 10);
    KEOWidgetTextBox* box = new KEOWidgetTextBox(&font, GetParam().width, GetParam().text);
    manager->AddWidget(box);
    DrawFrame();
    // Holds for the empty text too, which still draws one line.
    ASSERT_FALSE(font.lines.empty());
    std::string last = font.lines.back();
    // Lines are kept as "text@x,y", so y follows the last comma, even if the text has commas of
    // its own.
    int lastY = std::stoi(last.substr(last.rfind(',') + 1));
    EXPECT_EQ(box->GetTextHeight(), lastY + 14) << last;
    // Two lines at y 0 and 14, for example, need a height of 28, and 28 / 14 gives the two lines
    // back.
    EXPECT_EQ(static_cast<size_t>(box->GetTextHeight() / 14), font.lines.size());
    // The text goes into the box's buffer, so the screen gets just that image, after the buffer
    // has been filled.
    EXPECT_EQ("image:buffer1@0,0", renderer->log.back());
}

// The texts aim at the edges of wrapping: no text, a width below one character, a word wider than
// the box, empty and trailing lines, spaces at both ends, and tabs.
INSTANTIATE_TEST_SUITE_P(Texts, TextBoxDrawTest,
                         testing::Values(WrapDrawCase{"", 50}, WrapDrawCase{"a\nb", 5}, WrapDrawCase{"aaa bbb", 60},
                                         WrapDrawCase{"aa bb cc dd ee", 50}, WrapDrawCase{"one\n\ntwo\n", 1000},
                                         WrapDrawCase{"ab abcdefghij cd", 30}, WrapDrawCase{"abcdefghij \nab", 30},
                                         WrapDrawCase{"  lead and trail  ", 40},
                                         WrapDrawCase{"word\twith\ttabs and spaces", 60}));

}  // namespace
