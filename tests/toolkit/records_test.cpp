/*
 * Writes values as JSON text and reads them back, comparing the exact text. Sample plays the
 * stored record: its Fields function names the members, and the writer and the reader both go
 * through it. The tests cover order, duplicates, depth, numbers, text encoding and the errors for
 * values that do not fit.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "toolkit/records/record_reader.h"
#include "toolkit/records/record_writer.h"

namespace shelfwise {
namespace {

struct Sample {
  int count = 7;
  float share = 0;
  std::optional<std::string> note;
  std::optional<LocalTime> when;
  OrderedMap<bool> flags;

  // The auto& binds to const and non-const records alike, so one list serves writing and reading.
  // The order of these calls is the order of the written members.
  static void Fields(auto& self, auto&& field) {
    field("count", self.count);
    field("share", self.share);
    field("note", self.note);
    field("when", self.when);
    field("flags", self.flags);
  }
};

TEST(Records, MembersKeepTheirOrderThroughWritingAndReading) {
  EXPECT_EQ(WriteRecord(Sample()), R"({"count":7,"share":0.0,"note":null,"when":null,"flags":{}})");

  // The 999 milliseconds added below are lost in the text, which stops at whole seconds, so the
  // round trip holds for the text and not for the record.
  Sample sample{.count = -2, .share = 3, .note = "{", .when = ParseLocalTime("2026-12-20T14:05:09")};
  *sample.when += std::chrono::milliseconds(999);
  sample.flags["z"] = true;
  sample.flags["é"] = false;
  sample.flags["a"] = true;
  const std::string text =
      R"({"count":-2,"share":3.0,"note":"{","when":"12/20/2026 14:05:09","flags":{"z":true,"\u00E9":false,"a":true}})";
  EXPECT_EQ(WriteRecord(sample), text);
  EXPECT_EQ(WriteRecord(ParseRecord<Sample>(text)), text);
}

TEST(Records, AKeyGivenTwiceKeepsItsFirstPlaceAndItsLastValueInMapsLargeAndSmall) {
  for (const int count : {3, 40}) {
    std::string given;
    std::string kept;
    for (int i = 0; i < count; ++i) {
      given += fmt::format(R"("k{}":true,)", i);
      kept += fmt::format(R"({}"k{}":{})", i > 0 ? "," : "", i, i != 1);
    }
    // The text names k1 twice, true in its place and false at the end. For a count of 3 the map
    // must give k0 true, k1 false, k2 true.
    const OrderedMap<bool> flags = ParseRecord<Sample>(R"({"flags":{)" + given + R"("k1":false}})").flags;
    EXPECT_EQ(WriteRecord(flags), "{" + kept + "}") << count;
  }
}

TEST(Records, AStoredRecordOfManyMembersIsReadInOnePassAndOneNestedTooDeeplyIsRefused) {
  constexpr int kMembers = 100'000;
  std::string many = R"({"flags":{)";
  for (int i = 0; i < kMembers; ++i) many += fmt::format(R"({}"k{}":true)", i > 0 ? "," : "", i);
  EXPECT_EQ(ParseRecord<Sample>(many + "}}").flags.Count(), kMembers);

  const auto nested = [](int depth) { return std::string(depth, '[') + std::string(depth, ']'); };
  // The enclosing object is a level too, so 63 arrays make 64 levels, which pass, and 64 make 65,
  // which do not.
  EXPECT_NO_THROW(ParseRecord<Sample>(R"({"extra":)" + nested(63) + "}"));
  EXPECT_THAT([&] { ParseRecord<Sample>(R"({"extra":)" + nested(64) + "}"); },
              testing::ThrowsMessage<std::runtime_error>(testing::StrEq("nested too deeply")));
  EXPECT_THROW(ParseRecord<Sample>(std::string(1'000'000, '[')), std::runtime_error);
}

TEST(Records, ACopiedMapFindsItsOwnValues) {
  OrderedMap<int> first;
  first["a"] = 1;
  OrderedMap<int> copy = first;
  copy["a"] = 2;
  copy["b"] = 3;
  const OrderedMap<int> moved = std::move(copy);
  EXPECT_EQ(*first.Find("a"), 1);
  EXPECT_EQ(*moved.Find("a"), 2);
  EXPECT_FALSE(first.Contains("b"));
  first = moved;
  EXPECT_EQ(WriteRecord(first), R"({"a":2,"b":3})");
  EXPECT_EQ(*first.Find("b"), 3);
}

TEST(Records, FloatsAreWidenedAndReadBackTheSame) {
  // A float is written as the double it widens to: 0.1F is not the double 0.1, hence the long
  // digits.
  const std::pair<float, std::string> cases[] = {
      {-1.5F, "-1.5"}, {0.1F, "0.10000000149011612"}, {16777216, "16777216.0"}, {0x1p-20F, "9.5367431640625E-07"}};
  for (const auto& [value, text] : cases) {
    EXPECT_EQ(WriteRecord(value), text);
    EXPECT_EQ(ParseRecord<float>(text), value);
  }
  EXPECT_EQ(WriteRecord(std::numeric_limits<float>::infinity()), "0.0");
}

TEST(Records, TextOutsidePrintableAsciiIsEscaped) {
  // The emoji U+1F600 lies above U+FFFF and takes two escapes: 0x1F600 - 0x10000 = 0xF600, whose
  // upper and lower ten bits give D83D and DE00.
  const std::pair<std::string, std::string> cases[] = {{"a/\"\\\b\t\n\f\r", R"("a/\"\\\b\t\n\f\r")"},
                                                       {"\x1B\x7F~", R"("\u001B\u007F~")"},
                                                       {"€😀", R"("\u20AC\uD83D\uDE00")"}};
  for (const auto& [value, text] : cases) {
    EXPECT_EQ(WriteRecord(value), text);
    EXPECT_EQ(ParseRecord<std::string>(text), value);
  }
  // Bytes that are not valid UTF-8 become U+FFFD: the five bytes after the x, an encoded surrogate
  // and a cut-off sequence, give three of them.
  EXPECT_EQ(WriteRecord(std::string("\xFFx\xED\xA0\x80\xE2\x82")), R"("\uFFFDx\uFFFD\uFFFD\uFFFD")");
}

TEST(Records, UnknownMembersAreSkippedAndAbsentOnesKeepTheirDefault) {
  const auto sample = ParseRecord<Sample>(R"({"extra":[{}],"share":2})");
  EXPECT_EQ(sample.count, 7);
  EXPECT_EQ(sample.share, 2);
}

TEST(Records, AValueThatDoesNotFitIsRefusedWithItsPlace) {
  // 2147483648 is one more than a 32-bit int holds, and 1e60 is beyond a float.
  for (const char* text : {"null", "[]", R"({"count":1.5})", R"({"count":"1"})", R"({"count":2147483648})",
                           R"({"count":null})", R"({"share":1e60})", R"({"note":1})", R"({"flags":null})",
                           R"({"when":"02/30/2026 00:00:00"})", R"({"when":"12-20-2026 00:00:00"})"}) {
    EXPECT_THROW(ParseRecord<Sample>(text), RecordError) << text;
  }
  EXPECT_THAT([] { ParseRecord<Sample>(R"({"flags":{"a":1}})"); },
              testing::ThrowsMessage<RecordError>(testing::StrEq("flags: a: expected true or false")));
}

}  // namespace
}  // namespace shelfwise
