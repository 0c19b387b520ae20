/*
 * Pins down how numbers and UTF-8 text are converted, through tables of inputs chosen at the
 * edges: ties, vanishing signs, overflow and malformed bytes.
 */
#include "engine/core/Strings.h"

#include <gmock/gmock.h>

namespace engine {
namespace {

TEST(StringsTest, FormatsNumbersByPattern) {
    // Rounding goes by the shortest decimal digits, with ties away from zero: 2.675 is stored
    // slightly below that, yet gives 2.68. A negative that rounds to zero loses its sign.
    const std::tuple<double, const char*, const char*> cases[] = {{2.675, "0.##", "2.68"},
                                                                  {0.5, ".##", ".5"},
                                                                  {0, ".##", ""},
                                                                  {9.999, "0.##", "10"},
                                                                  {-0.001, "0.##", "0"},
                                                                  {0.005, "0.##", "0.01"},
                                                                  {-2.5, "0", "-3"},
                                                                  {7, "00", "07"},
                                                                  {1.5, "0.00", "1.50"},
                                                                  {1e20, "0", "100000000000000000000"},
                                                                  {1.5e-7, "0.####################", "0.00000015"}};
    for (const auto& [value, pattern, text] : cases) EXPECT_EQ(Strings::FormatNumber(value, pattern), text) << value;
    // Widened to double, 0.1f would print as 0.10000000149..., so the float's own digits must be
    // used.
    EXPECT_EQ(Strings::FormatNumber(0.1f, "0.####################"), "0.1");
    EXPECT_EQ(Strings::FormatGeneral(0.1 + 0.2), "0.3");
    EXPECT_EQ(Strings::FormatGeneral(1e20), "1E+20");
}

TEST(StringsTest, ParsesOnlyWholeNumbers) {
    EXPECT_EQ(Strings::ParseInt(" +12\n"), 12);
    EXPECT_EQ(Strings::ParseDouble("-1.5e3"), -1500);
    // 2147483648 is one more than a 32-bit int can hold.
    for (const char* text : {"", " ", "1.0", "1 2", "+-1", "0x10", "2147483648"}) {
        EXPECT_EQ(Strings::ParseInt(text), std::nullopt) << text;
    }
    // 1e60 fits a double but not a float.
    for (const char* text : {"1,5", "nan", "inf", "1e60"}) EXPECT_EQ(Strings::ParseFloat(text), std::nullopt) << text;
}

TEST(StringsTest, KnowsUtf8) {
    EXPECT_EQ(Strings::ToUpper("zoë жук 🦄"), "ZOË ЖУК 🦄");
    EXPECT_EQ(Strings::CountCodePoints("aë€🦄"), 4u);
    // In order: a lead byte cut short, an overlong form, a surrogate, a value above U+10FFFF, a
    // stray continuation byte.
    for (const char* text : {"\xC3", "\xC0\x80", "\xED\xA0\x80", "\xF4\x90\x80\x80", "\x80"}) {
        EXPECT_FALSE(Strings::IsValidUtf8(text));
    }
    // Both bytes of the broken sequence become U+FFFD separately, and the x after them survives.
    EXPECT_EQ(Strings::ToCodePoints("\xE2\x82x"), U"\uFFFD\uFFFDx");
}

}  // namespace
}  // namespace engine
