#include "base/Record.h"

#include <gtest/gtest.h>

#include <limits>
#include <nlohmann/json.hpp>

#include "base/RecordJson.h"

namespace testrec {

#define TEST_ENUM_Color(X) \
  X(C_None, 0)             \
  X(C_Red, 1)              \
  X(C_Blue, 5)             \
  X(C_Crimson, 1)
CLIENT_ENUM(Color, int16_t, TEST_ENUM_Color)
CLIENT_ENUM_DEFINE(Color, TEST_ENUM_Color)

#define REC_Pos(F)    \
  F(int32_t, X, NONE) \
  F(int32_t, Y, NONE)
CLIENT_RECORD(Pos, REC_Pos)
CLIENT_RECORD_DEFINE(Pos, REC_Pos)

#define REC_Inner(F)                                      \
  F(std::string, Name, NONE)                              \
  F(int32_t, Level, NONE)                                 \
  F(std::optional<std::vector<std::string>>, Tags, EMPTY) \
  F(std::optional<std::string>, Key, SECRET)
CLIENT_RECORD(Inner, REC_Inner)
CLIENT_RECORD_DEFINE(Inner, REC_Inner)

// Every kind of field, in one record.
#define REC_Everything(F)                                \
  F(bool, B, NONE)                                       \
  F(int8_t, I8, NONE)                                    \
  F(int16_t, I16, NONE)                                  \
  F(int32_t, I32, NONE)                                  \
  F(int64_t, I64, NONE)                                  \
  F(uint8_t, U8, NONE)                                   \
  F(uint16_t, U16, NONE)                                 \
  F(uint32_t, U32, NONE)                                 \
  F(uint64_t, U64, NONE)                                 \
  F(float, F32, NONE)                                    \
  F(double, F64, NONE)                                   \
  F(std::string, S, NONE)                                \
  F(std::optional<std::string>, OS, NONE)                \
  F(Color, E, NONE)                                      \
  F(Color, EN, BYNAME)                                   \
  F(std::shared_ptr<::testrec::Inner>, Detail, NEW)      \
  F(std::shared_ptr<::testrec::Inner>, Maybe, NONE)      \
  F(std::vector<int32_t>, Ints, NONE)                    \
  F(std::optional<std::vector<int64_t>>, OptInts, EMPTY) \
  F(std::vector<Pos>, Path, NONE)                        \
  F(std::vector<std::shared_ptr<Inner>>, Ptrs, NONE)     \
  F(std::vector<std::vector<uint16_t>>, Grid, NONE)      \
  F(std::vector<Color>, Colors, NONE)                    \
  F(std::vector<std::string>, Strs, NONE)                \
  F(std::optional<std::string>, Token, SECRET)
CLIENT_RECORD(Everything, REC_Everything)
CLIENT_RECORD_DEFINE(Everything, REC_Everything)

#define REC_Node(F)       \
  F(int32_t, Value, NONE) \
  F(std::shared_ptr<::testrec::Node>, Next, NONE)
struct Node;
CLIENT_RECORD(Node, REC_Node)
CLIENT_RECORD_DEFINE(Node, REC_Node)

// Shares some names with Inner, one with another type.
#define REC_Other(F)                                     \
  F(std::string, Name, NONE)                             \
  F(int64_t, Level, NONE)                                \
  F(std::optional<std::vector<std::string>>, Tags, NONE) \
  F(bool, Extra, NONE)
CLIENT_RECORD(Other, REC_Other)
CLIENT_RECORD_DEFINE(Other, REC_Other)

}  // namespace testrec

namespace {

using namespace testrec;
using base::Json;

constexpr const char* kSentinel = "SENTINEL-7f3a";

Everything Filled() {
  Everything e;
  e.B = true;
  e.I8 = -128;
  e.I16 = -20000;
  e.I32 = std::numeric_limits<int32_t>::min();
  e.I64 = std::numeric_limits<int64_t>::min();
  e.U8 = 255;
  e.U16 = 65535;
  e.U32 = 4294967295u;
  e.U64 = std::numeric_limits<uint64_t>::max();
  e.F32 = 0.1f;
  e.F64 = -1.25e300;
  e.S = "text \"quoted\" \xc3\xa9";
  e.OS = "";
  e.E = Color::C_Blue;
  e.EN = Color::C_Red;
  e.Detail->Name = "detail";
  e.Detail->Level = 7;
  e.Detail->Tags->push_back("a");
  e.Detail->Key = kSentinel;
  e.Maybe = std::make_shared<Inner>();
  e.Maybe->Tags.reset();
  e.Ints = {1, -2, 3};
  e.OptInts->push_back(9007199254740993LL);
  e.Path = {{1, 2}, {3, 4}};
  e.Ptrs.push_back(std::make_shared<Inner>());
  e.Ptrs.back()->Key = kSentinel;
  e.Ptrs.push_back(nullptr);
  e.Grid = {{1, 2}, {}, {65535}};
  e.Colors = {Color::C_Blue, static_cast<Color>(77)};
  e.Strs = {"x", ""};
  e.Token = kSentinel;
  return e;
}

TEST(Record, MarksSetTheInitialState) {
  Everything e;
  EXPECT_FALSE(e.B);
  EXPECT_EQ(e.I64, 0);
  EXPECT_FALSE(e.OS.has_value());
  ASSERT_TRUE(e.Detail);  // NEW
  EXPECT_TRUE(e.Detail->Tags.has_value());
  EXPECT_TRUE(e.Detail->Tags->empty());
  EXPECT_FALSE(e.Maybe);               // NONE
  ASSERT_TRUE(e.OptInts.has_value());  // EMPTY
  EXPECT_TRUE(e.OptInts->empty());
  EXPECT_FALSE(e.Token.has_value());

  const base::RecordDesc& d = base::RecordDescOf<Everything>();
  EXPECT_STREQ(d.name, "Everything");
  ASSERT_EQ(d.field_count, 25u);
  EXPECT_STREQ(d.fields[0].name, "B");
  EXPECT_STREQ(d.fields[24].name, "Token");
  EXPECT_TRUE(d.fields[24].Secret());
  EXPECT_TRUE(d.fields[14].EnumByName());
  EXPECT_EQ(d.fields[7].type->kind, base::FieldKind::kUInt32);
  EXPECT_EQ(d.fields[13].type->bytes, 2);
  EXPECT_EQ(&d.fields[15].type->record->fields[0], &base::RecordDescOf<Inner>().fields[0]);
}

TEST(RecordJson, EveryKindRoundTrips) {
  const Everything e = Filled();
  const Json j = base::ToJson(e);

  std::vector<std::string> keys;
  for (auto it = j.begin(); it != j.end(); ++it) keys.push_back(it.key());
  ASSERT_EQ(keys.size(), 25u);
  EXPECT_EQ(keys.front(), "B");
  EXPECT_EQ(keys[13], "E");
  EXPECT_EQ(keys.back(), "Token");

  EXPECT_EQ(j["E"], 5);         // enumerations are numbers...
  EXPECT_EQ(j["EN"], "C_Red");  // ...unless the field says by name
  EXPECT_EQ(j["Colors"][1], 77);
  EXPECT_EQ(j["Maybe"]["Tags"], nullptr);
  EXPECT_EQ(j["Ptrs"][1], nullptr);
  EXPECT_EQ(j["OS"], "");
  const std::string text = base::JsonToText(j);
  EXPECT_NE(text.find("\"F32\":0.1,"), std::string::npos) << text;
  EXPECT_NE(text.find("\"U64\":18446744073709551615"), std::string::npos);

  Everything back;
  back.Detail.reset();  // read creates it
  const base::ReadStatus st = base::FromJsonText(text, back);
  ASSERT_TRUE(st) << st.error;
  EXPECT_TRUE(base::RecordEquals(e, back)) << base::ToLogText(back);
  EXPECT_EQ(back.F32, 0.1f);
  ASSERT_EQ(back.Ptrs.size(), 2u);
  EXPECT_FALSE(back.Ptrs[1]);
}

TEST(RecordJson, ReadsByNameSkippingUnknownKeysAndKeepingMissingOnes) {
  Everything e;
  e.I32 = 99;
  const base::ReadStatus st = base::FromJsonText(
      R"({"Unknown": {"deep": [1, {"x": null}]}, "S": "s", "Detail": {"Level": 3, "What": 1},
          "U8": 4, "Path": [{"Y": 2, "Z": "ignored"}]})",
      e);
  ASSERT_TRUE(st) << st.error;
  EXPECT_EQ(e.S, "s");
  EXPECT_EQ(e.U8, 4);
  EXPECT_EQ(e.I32, 99);                // missing: kept
  ASSERT_TRUE(e.OptInts.has_value());  // EMPTY list stays engaged and empty
  EXPECT_TRUE(e.OptInts->empty());
  ASSERT_TRUE(e.Detail);  // NEW record kept and read into
  EXPECT_EQ(e.Detail->Level, 3);
  ASSERT_TRUE(e.Detail->Tags.has_value());
  ASSERT_EQ(e.Path.size(), 1u);
  EXPECT_EQ(e.Path[0].X, 0);
  EXPECT_EQ(e.Path[0].Y, 2);
}

TEST(RecordJson, NullClearsEveryKind) {
  Everything e = Filled();
  Json j = Json::object();
  for (const base::FieldDesc& f : base::RecordDescOf<Everything>().Fields()) j[f.name] = nullptr;
  const base::ReadStatus st = base::FromJson(j, e);
  ASSERT_TRUE(st) << st.error;
  EXPECT_FALSE(e.B);
  EXPECT_EQ(e.U64, 0u);
  EXPECT_EQ(e.F32, 0.f);
  EXPECT_EQ(e.S, "");
  EXPECT_FALSE(e.OS);
  EXPECT_EQ(e.EN, Color::C_None);
  EXPECT_FALSE(e.Detail);   // null even where the constructor made one
  EXPECT_FALSE(e.OptInts);  // absent even where the constructor made an empty list
  EXPECT_TRUE(e.Ints.empty());
  EXPECT_TRUE(e.Path.empty());
  EXPECT_FALSE(e.Token);
}

TEST(RecordJson, EnumerationsReadFromNumberOrName) {
  struct Case {
    const char* json;
    Color expected;
  };
  const Case cases[] = {
      {R"({"E": 5})", Color::C_Blue},          {R"({"E": "C_Blue"})", Color::C_Blue},
      {R"({"E": "C_Crimson"})", Color::C_Red}, {R"({"E": 300})", static_cast<Color>(300)},
      {R"({"E": " 5 "})", Color::C_Blue},
  };
  for (const Case& c : cases) {
    Everything e;
    ASSERT_TRUE(base::FromJsonText(c.json, e)) << c.json;
    EXPECT_EQ(e.E, c.expected) << c.json;
  }
}

TEST(RecordJson, WrongValuesFailNamingTheField) {
  struct Case {
    const char* json;
    const char* error;
  };
  const Case cases[] = {
      {R"({"I32": "1"})", "Everything.I32: expected integer, got string"},
      {R"({"B": 1})", "Everything.B: expected boolean, got number"},
      {R"({"S": 5})", "Everything.S: expected string, got number"},
      {R"({"OS": []})", "Everything.OS: expected string, got array"},
      {R"({"I8": 128})", "Everything.I8: 128 is out of range for int8"},
      {R"({"U16": -1})", "Everything.U16: -1 is out of range for uint16"},
      {R"({"U64": 1.5})", "Everything.U64: expected integer, got number"},
      {R"({"E": 40000})", "Everything.E: 40000 is out of range for Color"},
      {R"({"F32": 1e39})", "Everything.F32: 1e+39 is out of range for float"},
      {R"({"E": "c_blue"})", "Everything.E: \"c_blue\" is not a Color"},
      {R"({"Detail": {"Level": true}})", "Everything.Detail.Level: expected integer, got boolean"},
      {R"({"Path": [{}, {"X": "a"}]})", "Everything.Path[1].X: expected integer, got string"},
      {R"({"Grid": [[1], [2, -3]]})", "Everything.Grid[1][1]: -3 is out of range for uint16"},
      {R"({"Ints": {}})", "Everything.Ints: expected array, got object"},
      {R"({"Detail": [1]})", "Everything.Detail: expected object, got array"},
      {R"([1])", "Everything: expected object, got array"},
      {R"({"S": )", "Everything: [json.exception.parse_error"},
  };
  for (const Case& c : cases) {
    Everything e;
    const base::ReadStatus st = base::FromJsonText(c.json, e);
    EXPECT_FALSE(st) << c.json;
    EXPECT_EQ(st.error.rfind(c.error, 0), 0u) << c.json << " gave: " << st.error;
  }
  Everything e;
  EXPECT_TRUE(base::FromJsonText(R"({"I32": 3.0, "F32": 2})", e));  // whole numbers either way
  EXPECT_EQ(e.I32, 3);
  EXPECT_EQ(e.F32, 2.f);
}

Json Chain(int depth) {
  Json j = {{"Value", depth}};
  for (int i = 1; i < depth; ++i) j = Json{{"Value", depth - i}, {"Next", j}};
  return j;
}

TEST(RecordJson, NestingIsBounded) {
  Node n;
  ASSERT_TRUE(base::FromJson(Chain(60), n));
  EXPECT_EQ(n.Next->Next->Value, 3);

  Node deep;
  const base::ReadStatus st = base::FromJson(Chain(200), deep);
  EXPECT_FALSE(st);
  EXPECT_NE(st.error.find("nested deeper than 64"), std::string::npos) << st.error;

  // Lists count as nesting too.
  Json lists = 1;
  for (int i = 0; i < 100; ++i) lists = Json::array({lists});
  Everything e;
  EXPECT_FALSE(base::FromJson(Json{{"Grid", lists}}, e));
}

TEST(RecordJson, NullTextLeavesNoRecord) {
  std::shared_ptr<Inner> body = std::make_shared<Inner>();
  ASSERT_TRUE(base::FromJsonText("null", body));
  EXPECT_FALSE(body);
  ASSERT_TRUE(base::FromJsonText(R"({"Name": "n"})", body));
  ASSERT_TRUE(body);
  EXPECT_EQ(body->Name, "n");

  std::vector<Pos> list;  // a bare array of records
  ASSERT_TRUE(base::FromJsonText(R"([{"X": 1}, null, {"Y": 2}])", list));
  ASSERT_EQ(list.size(), 3u);
  EXPECT_EQ(list[2].Y, 2);
  const base::ReadStatus st = base::FromJsonText(R"([{"X": 1}, {"X": "1"}])", list);
  EXPECT_EQ(st.error, "Pos[1].X: expected integer, got string");
}

TEST(RecordLog, SecretsNeverAppearAtAnyDepth) {
  const std::string text = base::ToLogText(Filled());
  EXPECT_EQ(text.find(kSentinel), std::string::npos) << text;
  EXPECT_EQ(text.find("Token"), std::string::npos);
  EXPECT_EQ(text.find("Key"), std::string::npos);
  EXPECT_NE(text.find("Detail=Inner{Name=\"detail\", Level=7, Tags=[\"a\"]}"), std::string::npos)
      << text;
  EXPECT_EQ(text.find('\n'), std::string::npos);
  EXPECT_EQ(base::ToLogText(std::shared_ptr<Inner>()), "null");
}

TEST(RecordLog, OneLineNamesEveryPublicField) {
  Everything e;
  e.E = Color::C_Crimson;
  e.Colors = {static_cast<Color>(8)};
  e.S = "a\"b\nc";
  e.Path = {{1, -2}};
  EXPECT_EQ(base::ToLogText(e),
            "Everything{B=false, I8=0, I16=0, I32=0, I64=0, U8=0, U16=0, U32=0, U64=0, F32=0, "
            "F64=0, S=\"a\\\"b\\nc\", OS=null, E=C_Red, EN=C_None, "
            "Detail=Inner{Name=\"\", Level=0, Tags=[]}, Maybe=null, Ints=[], OptInts=[], "
            "Path=[Pos{X=1, Y=-2}], Ptrs=[], Grid=[], Colors=[8], Strs=[]}");
}

TEST(Record, CopyByNameCopiesFieldsOfTheSameNameAndType) {
  Inner src;
  src.Name = "n";
  src.Level = 5;
  src.Tags = std::vector<std::string>{"t"};
  src.Key = "k";
  Other dst;
  dst.Level = 77;
  dst.Extra = true;
  EXPECT_EQ(base::CopyByName(src, dst), 2u);
  EXPECT_EQ(dst.Name, "n");
  EXPECT_EQ(dst.Level, 77);  // int32 to int64: a different type, left alone
  ASSERT_TRUE(dst.Tags);
  EXPECT_EQ(*dst.Tags, std::vector<std::string>{"t"});
  EXPECT_TRUE(dst.Extra);
}

TEST(Record, EqualityLooksThroughPointersAndLists) {
  Everything a = Filled(), b = Filled();
  EXPECT_TRUE(base::RecordEquals(a, b));
  b.Detail->Tags->push_back("z");
  EXPECT_FALSE(base::RecordEquals(a, b));
  b = Filled();
  b.Grid[2][0] = 1;
  EXPECT_FALSE(base::RecordEquals(a, b));
  b = Filled();
  b.Maybe.reset();
  EXPECT_FALSE(base::RecordEquals(a, b));
  b = Filled();
  b.OS.reset();
  EXPECT_FALSE(base::RecordEquals(a, b));
}

}  // namespace
