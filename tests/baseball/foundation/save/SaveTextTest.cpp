/*
 * Pins down how save text is tokenised, read into a roster record and written back. The tokeniser
 * is tested alone for the grammar it accepts. The other tests go through RecordCodec and judge it
 * by the roster's fields, the returned faults or the written text. A refused value must leave its
 * field as it was.
 */
#include <gtest/gtest.h>

#include <string>

#include "baseball/foundation/save/JsonTokens.h"
#include "baseball/foundation/save/RecordCodec.h"
#include "baseball/foundation/save/RosterData.h"

namespace baseball::testing {
namespace {

TEST(SaveText, StrictJsonOnly) {
  const char* valid[] = {
      "{}", " { \"a\" : [ 1 , -2 , 0 ] ,\n\t\"b\":{\"c\":null}}\r\n", "[]", "[[],{}]", "0", "-0",
      "\"x\"", "true", "[1.5e3,2E-2,-0.0]", "{\"\":\"\"}",
  };
  for (const char* text : valid) EXPECT_TRUE(JsonTokens().Parse(text)) << text;
  const char* invalid[] = {
      "",        "{",          "{\"a\"}",     "{\"a\":}",  "{\"a\":1,}", "[1,]",    "[1 2]",
      "{a:1}",   "{'a':1}",    "01",          "1.",        ".5",         "1e",      "+1",
      "[1]]",    "{} {}",      "\"a",         "\"\\x\"",   "\"\\u12G4\"", "tru",     "nul",
      "[1}",     "{\"a\":1]",  "\"tab\there\"", "{\"a\" 1}", "-",          "[,1]",    "NaN",
  };
  for (const char* text : invalid) EXPECT_FALSE(JsonTokens().Parse(text)) << text;
}

TEST(SaveText, EscapesReadBackToUtf8) {
  struct Case {
    const char* text;
    std::string name;
  };
  // The surrogate pair case combines as 0x10000 + (0x3D << 10) + 0x200 = 0x1F600, which takes four
  // UTF-8 bytes.
  const Case cases[] = {
      {"\"caf\\u00e9\"", "caf\xC3\xA9"},
      {"\"\\u6771\"", "\xE6\x9D\xB1"},
      {"\"\\ud83d\\uDE00\"", "\xF0\x9F\x98\x80"},
      {"\"\\uD83D!\"", "\xEF\xBF\xBD!"},  // a lone surrogate reads as U+FFFD
      {"\"\\uDE00\"", "\xEF\xBF\xBD"},
      {"\"a\\/b\\\\c\\\"d\\n\"", "a/b\\c\"d\n"},
      {"\"caf\xC3\xA9\"", "caf\xC3\xA9"},  // raw UTF-8 as it stands
  };
  for (const Case& c : cases) {
    RosterData roster;
    RecordCodec::FromText(std::string("{\"Name\":") + c.text + "}", roster);
    EXPECT_EQ(roster.Name, c.name) << c.text;
  }
}

TEST(SaveText, MalformedUtf8IsWrittenAsReplacementCharacters) {
  RosterData roster;
  // C3 opens a two-byte sequence, but "(" cannot continue it, so only the C3 is replaced and "("
  // must survive.
  roster.Name = std::string("a\xC3(b\xFF", 5);
  const std::string text = RecordCodec::ToText(roster);
  EXPECT_EQ(text.substr(0, text.find(",\"ID\"")), "{\"Name\":\"a\\uFFFD(b\\uFFFD\"");
}

TEST(SaveText, NumbersBeyondSixtyFourBitsAreNotWholeNumbers) {
  RosterData roster;
  roster.ID = 3;
  // The first number exceeds 2^64, about 1.8e19. The second equals 100, but its exponent form is
  // refused for a whole-number field.
  for (const char* text : {"{\"ID\":99999999999999999999}", "{\"ID\":1e2}"}) {
    const std::vector<SaveFormatError> faults = RecordCodec::FromText(text, roster);
    ASSERT_EQ(faults.size(), 1u) << text;
    EXPECT_EQ(faults[0].where(), "ID");
    EXPECT_EQ(roster.ID, 3);
  }
  EXPECT_TRUE(RecordCodec::FromText("{\"ID\":-2147483648}", roster).empty());
  EXPECT_EQ(roster.ID, -2147483648);
}

TEST(SaveText, UnknownMembersOfAnyShapeAreSkipped) {
  RosterData roster;
  // The "}" inside the string must not end the skipped object, or ID and ArtId would be lost.
  RecordCodec::FromText(
      "{\"Old\":{\"a\":[1,{\"b\":[]}],\"c\":\"}\"},\"ID\":4,\"More\":[[[]]],\"ArtId\":2}", roster);
  EXPECT_EQ(roster.ID, 4);
  EXPECT_EQ(roster.ArtId, 2);
}

}  // namespace
}  // namespace baseball::testing
