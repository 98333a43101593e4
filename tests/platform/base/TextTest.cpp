/*
 * Checks how numbers are written and parsed, how format items are filled, and how text is split,
 * matched and converted between encodings.
 */
#include "platform/base/Text.h"

#include <gmock/gmock.h>

#include "platform/base/CompositeFormat.h"
#include "platform/base/Exception.h"
#include "platform/base/Numbers.h"
#include "platform/base/Utf.h"

namespace gannet {
namespace {

TEST(Numbers, AreWrittenInGeneralAndFixedForms) {
  // Halves round away from zero on the decimal digits: 2.675f lies just below 2.675 and still
  // gives 2.68. A result of zero loses its minus sign.
  const std::pair<std::string, const char*> cases[] = {
      {FormatGeneral(80.0f / 3), "26.66667"},
      {FormatGeneral(30.0f), "30"},
      {FormatGeneral(1e7f), "1E+07"},
      {FormatGeneral(0.00001f), "1E-05"},
      {FormatGeneral(0.1 + 0.2), "0.3"},
      {FormatFixed(2.675f, 2), "2.68"},
      {FormatFixed(0.5, 0), "1"},
      {FormatFixed(-0.004f, 2), "0.00"},
      {FormatFixed(0.005f, 2), "0.01"},
      {FormatFixed(-999999.96, 1, true), "-1,000,000.0"},
      {FormatNumber(int64_t{1}, "N3"), "1.000"},
      {FormatNumber(int64_t{-7}, "D3"), "-007"},
      {FormatNumber(1.5f, "00.##"), "01.5"},
  };
  for (const auto& [written, expected] : cases) {
    EXPECT_EQ(written, expected);
  }
}

TEST(Numbers, ParseOnlyWholeTexts) {
  EXPECT_EQ(TryParseInt(" +12\r"), 12);
  // The last one is one above the largest 32-bit int.
  for (const char* bad : {"", "1.5", "12a", "+-1", "2147483648"}) {
    EXPECT_EQ(TryParseInt(bad), std::nullopt) << bad;
  }
  EXPECT_THROW(ParseFloat("1,5"), FormatException);
}

TEST(CompositeFormat, FillsItemsAndRefusesBadOnes) {
  const FormatArgument arguments[] = {"a", 1234.5f};
  // A number format is ignored for a text, and a width of 3 pads on the left.
  EXPECT_EQ(CompositeFormat("{{{0}}} {1:N2} {0:N3}|{0,3}", arguments), "{a} 1,234.50 a|  a");
  for (const char* bad : {"{2}", "{", "}", "{}", "{-1}", "{0"}) {
    EXPECT_THROW(CompositeFormat(bad, arguments), FormatException) << bad;
  }
}

TEST(Text, SplitsLinesAndMatchesWildcards) {
  // A line break at the very end adds no empty line.
  EXPECT_THAT(SplitLines("a\r\n\nb\rc\n"), testing::ElementsAre("a", "", "b", "c"));
  EXPECT_TRUE(MatchesWildcard("海图.a.lua", "??.*.lua"));
  EXPECT_FALSE(MatchesWildcard("a.luac", "*.lua"));
}

TEST(Utf, SurvivesInvalidBytesAndCutsBetweenCharacters) {
  // The character cut short after two bytes gives one replacement mark for each byte.
  EXPECT_EQ(ToUtf16("a\xE6\xB5z\xF0\x9F\x98\x80"), u"a\uFFFD\uFFFDz\U0001F600");
  EXPECT_EQ(ToUtf8(u"海\U0001F600"), "海\U0001F600");
  // The second character needs two units and only one is left, so it is dropped whole.
  EXPECT_EQ(Utf16Prefix("海\U0001F600", 2), "海");
  EXPECT_EQ(DecodeTextFile("\xFF\xFE\x77\x6D"), "海");
}

}  // namespace
}  // namespace gannet
