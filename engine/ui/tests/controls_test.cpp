/*
 * Runs text fields, markup, rich text and nested layouts on a canvas of 1080 by 1920. Input is fed
 * as keys and taps, and takes effect once a frame is stepped. The markup test needs no application
 * and calls the parser directly.
 */
#include <gmock/gmock.h>

#include "engine/testing/test_app.h"
#include "engine/ui/input_field.h"
#include "engine/ui/layout.h"
#include "engine/ui/rich_label.h"

namespace engine {
namespace {

using testing::ElementsAre;

class ControlsTest : public TestApp, public testing::Test {
protected:
    InputField& AddField(float y)
    {
        return AddInputField(Root, "Field", {}, {}, kBlack, {.Offset = {0, y}, .Size = {600, 100}});
    }

    // Taps the control's pivot, which is its centre unless the placement says otherwise.
    void TapOn(const Component& control) { Tap(Vec2(control.Node().Position())); }

    // The TestApp base is built before this member, so the scene exists by the time the canvas is
    // added to it.
    Node& Root = AddCanvas(SceneRoot(), "Canvas", 0).Node();
};

TEST_F(ControlsTest, TypingIsValidated)
{
    const struct {
        Validation Accepts;
        const char* Typed;
        const char* Kept;
    } cases[] = {
        {Validation::None, "a-1.\n,é", "a-1.,é"},
        {Validation::Integer, "--1a.2-é", "-12"},
        {Validation::Decimal, "-1,2.3e-4", "-1,234"},
    };
    InputField& field = AddField(0);
    TapOn(field);
    for (const auto& [accepts, typed, kept] : cases) {
        field.Accepts = accepts;
        // Emptied for each case, while the focus from the single tap above stays.
        field.SetText("");
        KeyFeed::Type(typed);
        Step();
        EXPECT_EQ(field.Text(), kept);
    }
}

TEST_F(ControlsTest, KeysEditWholeCharactersAndStopAtTheEnds)
{
    InputField& field = AddField(0);
    TapOn(field);
    KeyFeed::Type("é天b堂");
    using enum Key;
    // Right and Delete do nothing at the end, and Backspace takes the last character. After Home,
    // Left and Backspace do nothing; Right then steps over the first character and Delete takes
    // the second, so the mark lands between é and b.
    for (const Key key : {Right, Delete, Backspace, Home, Left, Backspace, Right, Delete}) {
        KeyFeed::Press(key);
    }
    KeyFeed::Type("!");
    Step();
    EXPECT_EQ(field.Text(), "é!b");
}

TEST_F(ControlsTest, OnlyTheFieldLastPressedHearsTheKeyboard)
{
    InputField& first = AddField(0);
    InputField& second = AddField(200);
    const auto type = [this](const char* text) {
        KeyFeed::Type(text);
        Step();
    };
    TapOn(first);
    type("a");
    TapOn(second);
    type("b");
    // An empty spot of the canvas: pressing it takes the keyboard from both fields.
    Tap({10, 10});
    type("c");
    TapOn(first);
    // Hiding the field drops its focus, and showing it again does not bring it back.
    first.Node().SetActive(false).SetActive(true);
    type("d");
    EXPECT_EQ(first.Text(), "a");
    EXPECT_EQ(second.Text(), "b");
}

TEST(Markup, TagsNestAndAnythingElseIsText)
{
    EXPECT_THAT(ParseMarkup("a<b>b<size=32><i>c</i></size></b><link=\"x=y\">d</link>"),
                ElementsAre(TextRun{"a"}, TextRun{.Text = "b", .IsBold = true},
                            TextRun{.Text = "c", .Size = 32, .IsBold = true, .IsItalic = true},
                            TextRun{.Text = "d", .Link = "x=y"}));
    for (const char* text : {"1 < 2 > 0", "</b>", "<size=x>", "<>", "vector<int>", "<b"}) {
        EXPECT_THAT(ParseMarkup(text), ElementsAre(TextRun{text}));
    }
}

TEST_F(ControlsTest, RichTextWrapsAsPlainTextDoes)
{
    RichLabel& label = AddRichLabel(Root, "Text", {.Wraps = true});
    // The first text has an empty line, and the second has no spaces, so it must be broken inside
    // the word.
    for (const char* text : {"one two three four five six\n\nseven", "WWWWWWWWWWWWWWWWWWWWWWWW"}) {
        label.Runs = {{text}};
        EXPECT_NEAR(label.Measure(300).y, MeasureText(text, label.Style, 300).y, 0.01f) << text;
        EXPECT_LE(label.Measure(300).x, 300);
    }
}

TEST_F(ControlsTest, NestedLayoutsShareTheWidthAndFitTheHeight)
{
    const auto addItem = [](Node& parent, float width, float height) -> LayoutElement& {
        LayoutElement& item = AddElement(parent, "Item").Add<LayoutElement>();
        item.Width = width;
        item.Height = height;
        return item;
    };
    Node& column = AddElement(Root, "Column", {.At = anchor::kTopEdge, .Pivot = {0.5f, 1}});
    auto& layout = column.Add<ColumnLayout>();
    layout.Margin = {40, 40, 20, 5};
    layout.Spacing = Vec2(10);
    layout.FitsHeight = true;
    addItem(column, 0, 50);
    addItem(column, 0, 999).Node().SetActive(false);
    Node& row = AddElement(column, "Row").Add<RowLayout>().Node();
    addItem(row, 300, 100);
    LayoutElement& flexible = addItem(row, 0, 60);
    flexible.IsFlexible = true;
    Step();

    // The height is 20 + 50 + 10 + 100 + 5 = 185; the hidden item adds neither its height nor a
    // spacing.
    EXPECT_EQ(column.Get<RectTransform>().Size(), Vec2(1080, 185));
    const Rect placed = flexible.Node().Get<RectTransform>().ScreenRect();
    // The row is 1000 wide from x = 40, and the fixed item takes 300, leaving 340 to 1040. The row
    // spans 1740 to 1840, and the item of 60 is centred in it.
    EXPECT_EQ(placed.Min, Vec2(340, 1760));
    EXPECT_EQ(placed.Max, Vec2(1040, 1820));
}

}  // namespace
}  // namespace engine
