/*
 * Checks the MessagePack form of records: the exact bytes written, the forms accepted when
 * reading, and the errors for bad input. Small records are defined by macro first; Encoded turns
 * one into hex to compare with bytes spelled out by hand, and Decode goes the other way and
 * returns a status with the error text. Decoding writes into the object it is given, so what that
 * object held before matters to several tests. The later tests feed in damaged or oversized bodies
 * and look for the matching words in the error.
 */
#include "net/wire/QuillSerializer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "net/wire/Hex.h"
#include "support/LogCapture.h"
#include "tables/enums/SystemEnums.h"

namespace codec_test {

// clang-format off
#define REC_OneI32(F) F(int32_t, V, NONE)
// A field list is used twice, here and in CLIENT_RECORD_DEFINE below, so both see the same fields
// in the same order. The last argument of F sets how a field starts or is written: in Sample,
// EMPTY starts Ints as an empty list, NEW starts Nested as a built record, and BYNAME writes Error
// as its name while Code goes out as a number.
CLIENT_RECORD(OneI32, REC_OneI32)
#define REC_OneI16(F) F(int16_t, V, NONE)
CLIENT_RECORD(OneI16, REC_OneI16)
#define REC_OneU16(F) F(uint16_t, V, NONE)
CLIENT_RECORD(OneU16, REC_OneU16)
#define REC_OneI64(F) F(int64_t, V, NONE)
CLIENT_RECORD(OneI64, REC_OneI64)
#define REC_OneU64(F) F(uint64_t, V, NONE)
CLIENT_RECORD(OneU64, REC_OneU64)

#define REC_Inner(F) \
  F(int32_t, A, NONE) \
  F(std::optional<std::string>, S, NONE)
CLIENT_RECORD(Inner, REC_Inner)

#define REC_Sample(F) \
  F(int32_t, I32, NONE) \
  F(int8_t, I8, NONE) \
  F(uint8_t, U8, NONE) \
  F(uint64_t, U64, NONE) \
  F(bool, B, NONE) \
  F(float, F32, NONE) \
  F(double, F64, NONE) \
  F(std::optional<std::string>, Name, NONE) \
  F(std::string, Plain, NONE) \
  F(std::vector<uint8_t>, Bytes, NONE) \
  F(std::optional<std::vector<int32_t>>, Ints, EMPTY) \
  F(std::optional<std::vector<std::string>>, Absent, NONE) \
  F(std::shared_ptr<::codec_test::Inner>, Nested, NEW) \
  F(std::shared_ptr<::codec_test::Inner>, Missing, NONE) \
  F(std::vector<::codec_test::Inner>, Items, NONE) \
  F(nDataTables::ErrorCode, Error, BYNAME) \
  F(nDataTables::ErrorCode, Code, NONE) \
  F(nDataTables::AppMarketType, Market, NONE)
CLIENT_RECORD(Sample, REC_Sample)

#define REC_Samples(F) F(std::vector<::codec_test::Sample>, List, NONE)
CLIENT_RECORD(Samples, REC_Samples)
// clang-format on

CLIENT_RECORD_DEFINE(OneI32, REC_OneI32)
CLIENT_RECORD_DEFINE(OneI16, REC_OneI16)
CLIENT_RECORD_DEFINE(OneU16, REC_OneU16)
CLIENT_RECORD_DEFINE(OneI64, REC_OneI64)
CLIENT_RECORD_DEFINE(OneU64, REC_OneU64)
CLIENT_RECORD_DEFINE(Inner, REC_Inner)
CLIENT_RECORD_DEFINE(Sample, REC_Sample)
CLIENT_RECORD_DEFINE(Samples, REC_Samples)

}  // namespace codec_test

namespace {

using codec_test::Inner;
using codec_test::Sample;
using nDataTables::ErrorCode;
using net::QuillSerializer;
using test::Bytes;
using test::Hex;
using test::HexStr;

template <class T>
std::string Encoded(const T& record) {
  return Hex(QuillSerializer::SerializePacketBody(record));
}

template <class T>
base::ReadStatus Decode(const std::string& hex, T& out) {
  // The target is not reset first: fields the body does not mention keep their values. The status
  // is returned whole so that tests can look at its message, path and offset.
  const std::vector<uint8_t> bytes = Bytes(hex);
  return QuillSerializer::DecodeRecord(T::kClientRecordDesc, &out, bytes);
}

// A one-entry map with key "V" holding `value` (hex).
std::string MapV(const std::string& value) { return "81 a1 56 " + value; }

TEST(QuillSerializer, SignedIntegersTakeTheShortestSignedForm) {
  // Values from -32 to 127 fit one byte. 128 goes straight to the int16 form d1, because int8 ends
  // at 127 and the unsigned form is not used for signed fields; on the negative side -33 is the
  // first to need d0.
  const struct {
    int32_t value;
    const char* bytes;
  } cases[] = {
      {0, "00"},
      {100, "64"},
      {127, "7f"},
      {128, "d1 00 80"},
      {200, "d1 00 c8"},
      {32767, "d1 7f ff"},
      {32768, "d2 00 00 80 00"},
      {-1, "ff"},
      {-5, "fb"},
      {-32, "e0"},
      {-33, "d0 df"},
      {-128, "d0 80"},
      {-129, "d1 ff 7f"},
      {INT32_MIN, "d2 80 00 00 00"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Encoded(codec_test::OneI32{c.value}), MapV(c.bytes)) << c.value;
  }
  // The value picks the width, not the declared type: 200 in an int16 field looks the same as in
  // an int32 field, and 1 << 40 needs the full eight bytes.
  EXPECT_EQ(Encoded(codec_test::OneI16{200}), MapV("d1 00 c8"));
  EXPECT_EQ(Encoded(codec_test::OneI64{int64_t{1} << 40}), MapV("d3 00 00 01 00 00 00 00 00"));
}

TEST(QuillSerializer, UnsignedIntegersTakeTheShortestUnsignedForm) {
  EXPECT_EQ(Encoded(codec_test::OneU16{100}), MapV("64"));
  // 200 takes cc c8 here but d1 00 c8 in a signed field, so the signedness of the field decides
  // the form.
  EXPECT_EQ(Encoded(codec_test::OneU16{200}), MapV("cc c8"));
  EXPECT_EQ(Encoded(codec_test::OneU16{0xFFFF}), MapV("cd ff ff"));
  EXPECT_EQ(Encoded(codec_test::OneU64{UINT64_MAX}), MapV("cf ff ff ff ff ff ff ff ff"));
}

TEST(QuillSerializer, WritesEveryFieldInOrderWithNilForAbsentValues) {
  Sample s;
  s.F32 = 1.0f;  // a whole float stays a float 32
  s.Bytes = {1, 2};
  // de 00 12 is a map16 of 18 entries, since the short map form ends at 15. Bytes is written as an
  // array (92 01 02) and not as binary data. The empty list Ints gives 90, while the absent list,
  // string and record give c0.
  const std::string expected =
      "de 00 12 " + HexStr("I32") + " 00 " + HexStr("I8") + " 00 " + HexStr("U8") + " 00 " +
      HexStr("U64") + " 00 " + HexStr("B") + " c2 " + HexStr("F32") + " ca 3f 80 00 00 " +
      HexStr("F64") + " cb 00 00 00 00 00 00 00 00 " + HexStr("Name") + " c0 " + HexStr("Plain") +
      " a0 " + HexStr("Bytes") + " 92 01 02 " + HexStr("Ints") + " 90 " + HexStr("Absent") +
      " c0 " + HexStr("Nested") + " 82 " + HexStr("A") + " 00 " + HexStr("S") + " c0 " +
      HexStr("Missing") + " c0 " + HexStr("Items") + " 90 " + HexStr("Error") + " " +
      HexStr("EC_None") + " " + HexStr("Code") + " 00 " + HexStr("Market") + " 00";
  EXPECT_EQ(Encoded(s), expected);
}

TEST(QuillSerializer, ErrorCodeByNameOrNumberDecodesTheSame) {
  Sample byName, byNumber, unknown;
  ASSERT_TRUE(Decode("81 " + HexStr("Error") + " " + HexStr("EC_None"), byName));
  ASSERT_TRUE(Decode("81 " + HexStr("Error") + " 00", byNumber));
  EXPECT_EQ(byName.Error, ErrorCode::EC_None);
  EXPECT_EQ(byNumber.Error, byName.Error);

  ASSERT_TRUE(Decode("81 " + HexStr("Error") + " " + HexStr("EC_Disconnect"), byName));
  EXPECT_EQ(byName.Error, ErrorCode::EC_Disconnect);
  // A code this client does not know is still an error reply, not a lost frame.
  ASSERT_TRUE(Decode("81 " + HexStr("Error") + " " + HexStr("EC_BrandNew"), unknown));
  // This leniency belongs to the error code. An unknown name for another enum fails the decode, as
  // the AppMarketType case further down shows.
  EXPECT_EQ(unknown.Error, ErrorCode::EC_Apifail);
}

TEST(QuillSerializer, ReadsByKeySkippingUnknownKeysAndKeepingValuesOnNil) {
  // Keys out of order, an unknown key with a nested value, nil for a list made empty by the
  // constructor, any integer width for an integer field.
  Sample s;
  // Set beforehand so that the end of the test can tell a record that was read into from one that
  // was replaced: the body gives Nested just an S.
  s.Nested->A = 9;
  // The six entries are U8, Extra, Ints, I32, Nested and F64. Skipping Extra means stepping over
  // its inner map, {x: [[1]], y: nil}, to land exactly on the next key. I32 holds 7 in an
  // eight-byte form, and F64 is given as the integer 5.
  const std::string body = "86 " + HexStr("U8") + " cc ff " + HexStr("Extra") + " 82 " +
                           HexStr("x") + " 91 91 01 " + HexStr("y") + " c0 " + HexStr("Ints") +
                           " c0 " + HexStr("I32") + " d3 00 00 00 00 00 00 00 07 " +
                           HexStr("Nested") + " 81 " + HexStr("S") + " " + HexStr("hi") + " " +
                           HexStr("F64") + " 05";
  ASSERT_TRUE(Decode(body, s)) << Decode(body, s).error;
  EXPECT_EQ(s.U8, 255);
  EXPECT_EQ(s.I32, 7);
  ASSERT_TRUE(s.Ints.has_value());
  EXPECT_TRUE(s.Ints->empty());
  EXPECT_EQ(s.Nested->A, 9);  // read into, not replaced
  EXPECT_EQ(s.Nested->S, "hi");
  EXPECT_EQ(s.F64, 5.0);
  EXPECT_FALSE(s.Name.has_value());
}

TEST(QuillSerializer, ReadsTheWideFormsOtherWritersUse) {
  // Forms our writer never makes: wide containers and strings, ints in wide forms, bin for
  // strings and bytes, integer keys and ext values (skipped), floats of the other width.
  Sample s;
  // An integer is accepted by its value, not by the width it was sent in: 200 as a uint16 fits the
  // uint8 field, whereas 300 is refused in the failure cases below. The skipped entries sit
  // between wanted ones, so a wrong skip length would spoil the fields that follow.
  const std::string body =
      "de 00 0e "                                      // map16 of 14
      "d9 03 49 33 32 d2 ff ff ff 9c "                 // str8 key, int32 -100
      + HexStr("U8") + " cd 00 c8 "                    // uint16 200 into uint8
      + HexStr("I8") + " d3 ff ff ff ff ff ff ff 80 "  // int64 -128 into int8
      + HexStr("Plain") + " da 00 02 68 69 "           // str16
      + HexStr("Name") + " c4 01 6e "                  // bin8 into a string
      + HexStr("Bytes") + " c5 00 02 07 08 "           // bin16 into bytes
      + HexStr("Ints") + " dc 00 02 01 d0 fe "         // array16
      + HexStr("Items") + " dd 00 00 00 01 df 00 00 00 01 " + HexStr("A") + " cc 09 " + "05 " +
      HexStr("ignored") +  // an integer key
      " " + HexStr("X1") + " d4 01 00 " + HexStr("X2") + " c7 02 01 aa bb " + HexStr("X3") +
      " d8 01 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 "  // fixext16, skipped
      + HexStr("F32") + " cb 3f f8 00 00 00 00 00 00 "           // float64 1.5 to float
      + HexStr("F64") + " ca 3f c0 00 00";                       // float32 1.5 to double
  const base::ReadStatus st = Decode(body, s);
  ASSERT_TRUE(st) << st.error;
  EXPECT_EQ(s.I32, -100);
  EXPECT_EQ(s.U8, 200);
  EXPECT_EQ(s.I8, -128);
  EXPECT_EQ(s.Plain, "hi");
  EXPECT_EQ(s.Name, "n");
  EXPECT_EQ(s.Bytes, (std::vector<uint8_t>{7, 8}));
  EXPECT_EQ(s.Ints, (std::vector<int32_t>{1, -2}));
  ASSERT_EQ(s.Items.size(), 1u);
  EXPECT_EQ(s.Items[0].A, 9);
  EXPECT_EQ(s.F32, 1.5f);
  EXPECT_EQ(s.F64, 1.5);

  // Each wide head cut short is a truncation, never a read past the end.
  for (const char* cut : {"de 00", "81 d9 05 41 42",
                          "81 "
                          "a3 49 33 32 d2 ff ff",
                          "81 a3 49 33 32 c7 05 01 00", "81 a3 49 33 32 cb 00"}) {
    // The cuts fall at different places: "de 00" lacks half its count, d9 05 promises five
    // characters and has two, c7 05 promises five data bytes and has one, and cb has one of its
    // eight.
    Sample t;
    const base::ReadStatus bad = Decode(cut, t);
    EXPECT_FALSE(bad) << cut;
    EXPECT_NE(bad.error.find("truncated"), std::string::npos) << cut << ": " << bad.error;
  }
}

TEST(QuillSerializer, RoundTripsEveryKind) {
  // The values are picked to need the wider forms or to lose something on a detour: -70000 needs
  // an int32, 300 characters a str16, and UINT64_MAX - 1 would be rounded if it went through a
  // double.
  Sample s;
  s.I32 = -70000;
  s.I8 = -100;
  s.U8 = 200;
  s.U64 = UINT64_MAX - 1;
  s.B = true;
  s.F32 = 0.1f;
  s.F64 = -2.5e300;
  s.Name = "ÄÖÜ name";
  s.Plain = std::string(300, 'p');
  s.Bytes = {0, 128, 255};
  s.Ints = std::vector<int32_t>{1, -1, 1 << 20};
  s.Absent = std::vector<std::string>{"", "x"};
  s.Missing = std::make_shared<Inner>(Inner{3, "m"});
  s.Items = {Inner{1, std::nullopt}, Inner{2, "two"}};
  s.Error = ErrorCode::EC_NoSpace;
  s.Code = static_cast<ErrorCode>(999);  // a value without a member travels as its number
  const std::vector<uint8_t> body = QuillSerializer::SerializePacketBody(s);
  Sample back;
  ASSERT_TRUE(QuillSerializer::DeserializePacketBody(body, back));
  EXPECT_TRUE(base::RecordEquals(s, back)) << base::ToLogText(back);
}

TEST(QuillSerializer, FailuresCarryRecordFieldAndOffset) {
  // The expected text is matched as a part of the error. A path names the list index as well: in
  // the second case the list has two records and the A of the second holds text, which gives
  // Sample.Items[1].A. The bytes cd 01 2c are the number 300, and c1 is a byte MessagePack assigns
  // to nothing.
  const struct {
    std::string body;
    const char* expect;
  } cases[] = {
      // A map that stops half-way.
      {"83 " + HexStr("I32") + " 01 " + HexStr("U8"), "truncated"},
      {"82 " + HexStr("Items") + " 92 81 " + HexStr("A") + " 01 81 " + HexStr("A") + " " +
           HexStr("no"),
       "Sample.Items[1].A: expected integer, got string"},
      {"81 " + HexStr("U8") + " cd 01 2c", "Sample.U8: 300 does not fit uint8"},
      {"81 " + HexStr("I32") + " " + HexStr("1"), "Sample.I32: expected integer"},
      {"81 " + HexStr("B") + " 01", "Sample.B: expected boolean"},
      {"81 " + HexStr("Nested") + " 92 01 02", "Sample.Nested: expected map, got array"},
      {"81 " + HexStr("Market") + " " + HexStr("AMT_Nope"), "is not a AppMarketType"},
      {"93 01 02 03", "expected map, got array"},
      {"c1", "malformed"},
  };
  for (const auto& c : cases) {
    Sample s;
    const base::ReadStatus st = Decode(c.body, s);
    EXPECT_FALSE(st) << c.body;
    EXPECT_NE(st.error.find(c.expect), std::string::npos) << st.error;
  }
  // The parts of the status: record, field path and the offset of the offending value.
  Sample s;
  const base::ReadStatus st = Decode("82 " + HexStr("I32") + " 01 " + HexStr("U8") + " c3", s);
  EXPECT_EQ(st.where, "Sample");
  EXPECT_EQ(st.path, "U8");
  // Offsets count from zero: 82 is byte 0, the key I32 fills bytes 1 to 4, its value is byte 5,
  // the key U8 fills bytes 6 to 8, and c3 is byte 9.
  EXPECT_EQ(st.offset, 9u);  // 82, a3 "I32", 01, a2 "U8", then c3
  EXPECT_EQ(st.message, "expected integer, got boolean");
  EXPECT_NE(st.error.find("Sample.U8: expected integer, got boolean (near byte 9)"),
            std::string::npos)
      << st.error;
}

TEST(QuillSerializer, TypedDecodeLogsTheFailure) {
  test::LogCapture logs;
  Sample s;
  // The map announces three entries and ends after the first.
  const std::vector<uint8_t> truncated = Bytes("83 " + HexStr("I32") + " 01");
  EXPECT_FALSE(QuillSerializer::DeserializePacketBody(truncated, s));
  EXPECT_TRUE(logs.Contains("Sample")) << logs.All();
  // One failed decode gives exactly one error line.
  EXPECT_EQ(logs.Count(engine::LogLevel::Error), 1);
}

TEST(QuillSerializer, HostileContainersFailWithoutLargeAllocations) {
  Sample s;
  // An array announcing four billion elements in a few bytes.
  base::ReadStatus st = Decode("81 " + HexStr("Items") + " dd ff ff ff ff 80", s);
  EXPECT_FALSE(st);
  // The count is held against the size of the body, and here a single byte follows it. The error
  // about the count shows that the refusal did not wait for the elements to be built.
  EXPECT_NE(st.error.find("elements in a body of"), std::string::npos) << st.error;

  // Deep nesting under an unknown key, which is only skipped.
  std::string deep = "81 " + HexStr("Extra");
  // This makes 200 arrays, one inside the other. The depth limit has to hold while skipping too,
  // or an unknown key would be a way around it.
  for (int i = 0; i < 200; ++i) deep += " 91";
  deep += " 00";
  st = Decode(deep, s);
  EXPECT_FALSE(st);
  EXPECT_NE(st.error.find("nested deeper"), std::string::npos) << st.error;

  // Many nil elements, each of which would build a whole record.
  std::vector<uint8_t> many = Bytes("81 " + HexStr("List") + " dd 00 04 00 00");
  // The count 00 04 00 00 is 262144, and as many nil bytes follow, so the check of count against
  // body size has nothing to object to. A one-byte nil would still grow into a whole Sample, which
  // is why the memory for records has a limit of its own.
  many.resize(many.size() + (256u << 10), 0xc0);
  codec_test::Samples list;
  st = QuillSerializer::DecodeRecord(codec_test::Samples::kClientRecordDesc, &list, many);
  EXPECT_FALSE(st);
  EXPECT_NE(st.error.find("MiB of records"), std::string::npos) << st.error;
}

TEST(QuillSerializer, ValidationWalksNestedRecordsOnce) {
  // The list carries over between calls. Descriptors already in it are not added again, so
  // validating Sample a second time leaves the count at two. An empty text means no fault was
  // found.
  std::vector<const base::RecordDesc*> visited;
  EXPECT_EQ(QuillSerializer::ValidateRecord(Sample::kClientRecordDesc, visited), "");
  EXPECT_EQ(visited.size(), 2u);  // Sample and Inner, Inner once though held three times
  EXPECT_EQ(QuillSerializer::ValidateRecord(Sample::kClientRecordDesc, visited), "");
  EXPECT_EQ(visited.size(), 2u);
}

}  // namespace
