/*
 * Text is tested at two levels: most tests lay strings out and read the plain text, line count,
 * size or bounds, while the last two draw Text components and look at pixels. Layout results are
 * compared in world units.
 */
#include "engine/render/text/Text.h"

#include "tests/engine/render/RenderTest.h"

namespace tests {
namespace {

class Texts : public RenderTest {
protected:
    // A size of zero leaves the text unwrapped, which gives the wrapping test its natural width.
    static TextLayout LaidOut(std::string_view text, const TextStyle& style = {}, Vec2 size = {0, 0}) {
        TextLayout layout;
        layout.Set(text, style, Rect::Around({0, 0}, size));
        return layout;
    }
};

TEST_F(Texts, TakesOutKnownTagsAndShowsTheRest) {
    // Stray closing tags vanish, but unknown names and malformed colours stay as written, as do
    // accented letters and the invalid byte at the end.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"<mspace=0.6em>04:05", "04:05"},
        {"<mspace=mspace=5em>0 : 0</mspace>", "0 : 0"},
        {"<b>a</b><color=#ff000080>b</color></color><br>c<sprite=0, tint=1>", "ab\nc"},
        {"1 < 2 <color=red>> <what> <color=#xy> <", "1 < 2 > <what> <color=#xy> <"},
        {"caf\xc3\xa9 \xff", "caf\xc3\xa9 \xff"},
    };
    for (const auto& [source, plain] : cases) EXPECT_EQ(LaidOut(source).PlainText(), plain);
    EXPECT_EQ(LaidOut("<b>", {.richText = false}).PlainText(), "<b>");
}

TEST_F(Texts, ACountdownInCellsKeepsItsWidth) {
    // Without cells the digits differ in width; otherwise the checks below would prove nothing.
    EXPECT_LT(LaidOut("11:11").Bounds().Width(), LaidOut("00:00").Bounds().Width());
    // Five cells of 0.6 at font size one make 3. The doubled form must come to the same 3, not to
    // the 12.5 that five cells of 2.5 would give.
    for (const std::string tag : {"<mspace=0.6em>", "<mspace=mspace=2.5em>"}) {
        for (const char* time : {"11:11", "00:08", "23:45"})
            EXPECT_NEAR(LaidOut(tag + time).Bounds().Width(), 3, 1e-4f);
    }
}

TEST_F(Texts, WrapsAndShrinksToFit) {
    const Vec2 natural = LaidOut("Hatch the egg").Bounds().Size();
    EXPECT_EQ(LaidOut("Hatch the egg", {}, natural).LineCount(), 1);
    EXPECT_EQ(LaidOut("Hatch the egg", {}, natural * 0.9f).LineCount(), 2);
    // The box is narrower than any letter, so each letter takes a line of its own.
    EXPECT_EQ(LaidOut("abc", {}, {0.01f, 0}).LineCount(), 3);

    const TextLayout shrunk = LaidOut("Wonderful", {.minFontSize = 0.1f}, {2, 5});
    EXPECT_EQ(shrunk.LineCount(), 1) << "it shrinks rather than split a word";
    EXPECT_NEAR(shrunk.Bounds().Width(), 1.99f, 0.011f);
    // Even the smallest allowed size is too wide here, so shrinking stops at that limit.
    EXPECT_EQ(LaidOut("Wonderful", {.minFontSize = 0.8f}, {2, 5}).FontSize(), 0.8f);
}

TEST_F(Texts, FadeAsOneWithTheirOutline) {
    Text& text = Add<Text>({0, 0, 0});
    text.text = "I";
    text.style = {.fontSize = 4, .outline = 0.2f, .outlineColor = RED};
    const Color background = ColorAt({-3, 0});
    for (const float alpha : {1.f, 0.5f, 0.f}) {
        text.SetAlpha(alpha);
        const Color stem = ColorAt({0, 0});
        // At alpha 0.5 the stem must be halfway from background to white, about (0.6, 0.58, 0.68).
        // If fill and outline faded separately, the red beneath would show through.
        const Color expected = Lerp(background, Color::White(), alpha);
        EXPECT_LT(std::abs(stem.r - expected.r) + std::abs(stem.g - expected.g) + std::abs(stem.b - expected.b), 0.03f)
            << alpha << ": " << stem.r << " " << stem.g << " " << stem.b;
    }
}

TEST_F(Texts, LooksRight) {
    const auto add = [](std::string text, Vec2 position, const TextStyle& style, Vec2 size = {0, 0}) -> Text& {
        // A faint panel at z = 1, behind the text, shows the box that alignment and wrapping work
        // to.
        if (size.x > 0) AddSquare({1, 1, 1, 0.2f}, {position, 1}).size = size;
        Text& added = Add<Text>({position, 0});
        added.text = std::move(text);
        added.style = style;
        added.size = size;
        return added;
    };
    // Size 0.12 under a scale of 10 is drawn 1.2 units high, so glyph detail has to suit the
    // scaled size.
    add("Vivlets! 80é", {0, 2.1f}, {.fontSize = 0.12f, .outline = 0.1f}).Owner().SetLocalScale(10);
    add("Tap the <color=#ffd955>golden</color> egg to <size=150%>hatch</size> it", {-2, 0.4f},
        {.fontSize = 0.4f, .align = TextAlign::Left, .verticalAlign = TextVerticalAlign::Top}, {3.4f, 1.6f});
    add("Small print stays\neasy to read", {2, 0.4f},
        {.fontSize = 0.24f, .align = TextAlign::Right, .verticalAlign = TextVerticalAlign::Bottom}, {3.4f, 1.6f});
    add("<mspace=0.6em>01:17", {-2, -1.7f}, {.fontSize = 0.8f, .outline = 0.12f, .outlineColor = RED}, {3.4f, 1});
    add("Turned", {2, -1.7f}, {.fontSize = 0.8f, .outline = 0.1f}).Owner().SetAngles({0, 0, 20});
    EXPECT_TRUE(MatchesGolden(Shot(), "text"));
    // Five texts and three panels share one draw call; the figure belongs to the frame just shot.
    EXPECT_EQ(Renderer::Stats().drawCalls, 1);
}

}  // namespace
}  // namespace tests
