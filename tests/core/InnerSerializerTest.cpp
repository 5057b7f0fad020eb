#include <gtest/gtest.h>

#include "base/Record.h"
#include "core/InnerSerializer.h"
#include "tables/enums/SystemEnums.h"

namespace sertest {

#define REC_Item(F)           \
  F(uint16_t, ItemType, NONE) \
  F(int64_t, ItemCount, NONE)
CLIENT_RECORD(Item, REC_Item)
CLIENT_RECORD_DEFINE(Item, REC_Item)

#define REC_Bag(F)                                   \
  F(std::string, Name, NONE)                         \
  F(int32_t, Level, NONE)                            \
  F(double, Ratio, NONE)                             \
  F(float, Scale, NONE)                              \
  F(bool, Open, NONE)                                \
  F(nDataTables::SystemLanguageType, Language, NONE) \
  F(std::optional<std::string>, Note, NONE)          \
  F(std::optional<std::vector<int32_t>>, Pos, EMPTY) \
  F(std::vector<Item>, Items, NONE)                  \
  F(std::shared_ptr<Item>, Best, NEW)                \
  F(std::shared_ptr<Item>, Missing, NONE)            \
  F(std::vector<std::vector<std::string>>, Grid, NONE)
CLIENT_RECORD(Bag, REC_Bag)
CLIENT_RECORD_DEFINE(Bag, REC_Bag)

}  // namespace sertest

namespace {

using core::InnerSerializer;
using sertest::Bag;
using sertest::Item;

Bag Sample() {
  Bag b;
  b.Name = "세트";
  b.Level = -42;
  b.Ratio = 0.1;
  b.Scale = 0.76f;
  b.Open = true;
  b.Language = nDataTables::SystemLanguageType::SLT_FR;
  b.Note = "";
  b.Pos = std::vector<int32_t>{499, -1};
  b.Items = {{7, 9'000'000'000}, {65535, -1}};
  b.Best->ItemCount = 3;
  b.Grid = {{"a"}, {}, {"b", "c"}};
  return b;
}

TEST(InnerSerializer, RoundTripKeepsEveryReferencedObject) {
  const Bag original = Sample();
  const auto bytes = InnerSerializer::Serialize(original);
  auto copy = InnerSerializer::DeserializeObject<Bag>(bytes);
  ASSERT_TRUE(copy);
  EXPECT_TRUE(base::RecordEquals(original, *copy));
  EXPECT_NE(copy->Best.get(), original.Best.get());  // a copy, not shared
  EXPECT_EQ(copy->Missing, nullptr);
  EXPECT_EQ(copy->Note, std::optional<std::string>(""));
}

TEST(InnerSerializer, EmptyGraphReadsAsNull) {
  const auto bytes = InnerSerializer::Serialize(std::shared_ptr<Bag>());
  EXPECT_EQ(InnerSerializer::DeserializeObject<Bag>(bytes), nullptr);
}

TEST(InnerSerializer, OtherTypesAndDamagedBytesFail) {
  const auto bytes = InnerSerializer::Serialize(Sample());
  EXPECT_THROW(InnerSerializer::DeserializeObject<Item>(bytes), core::InnerSerializerError);
  for (std::size_t cut : {std::size_t{0}, std::size_t{3}, bytes.size() / 2, bytes.size() - 1}) {
    std::span<const uint8_t> part(bytes.data(), cut);
    EXPECT_THROW(InnerSerializer::DeserializeObject<Bag>(part), core::InnerSerializerError) << cut;
  }
  // Trailing bytes are not read.
  auto longer = bytes;
  longer.push_back(0xFF);
  EXPECT_NO_THROW(InnerSerializer::DeserializeObject<Bag>(longer));
}

}  // namespace
