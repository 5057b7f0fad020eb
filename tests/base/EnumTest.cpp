#include "base/Enum.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "base/Big2000Enum.h"

namespace testenums {

CLIENT_ENUM_DEFINE(Big2000, TEST_ENUM_Big2000)

// S_Uno repeats S_One's value; 5 and everything above 10 name no member.
#define TEST_ENUM_Small(X) \
  X(S_None, 0)             \
  X(S_One, 1)              \
  X(S_Ten, 10)             \
  X(S_Uno, 1)              \
  X(S_Minus, -3)
CLIENT_ENUM(Small, int8_t, TEST_ENUM_Small)
CLIENT_ENUM_DEFINE(Small, TEST_ENUM_Small)

#define TEST_ENUM_Bits(X) \
  X(B_None, 0)            \
  X(B_A, 1)               \
  X(B_B, 2)               \
  X(B_C, 4)
CLIENT_ENUM(Bits, uint8_t, TEST_ENUM_Bits)
CLIENT_ENUM_DEFINE(Bits, TEST_ENUM_Bits)

#define TEST_ENUM_Wide(X)              \
  X(W_Min, -9223372036854775807LL - 1) \
  X(W_Max, 9223372036854775807LL)
CLIENT_ENUM(Wide, int64_t, TEST_ENUM_Wide)
CLIENT_ENUM_DEFINE(Wide, TEST_ENUM_Wide)

#define TEST_ENUM_Top(X) \
  X(T_Zero, 0)           \
  X(T_Top, 4294967295u)
CLIENT_ENUM(Top, uint32_t, TEST_ENUM_Top)
CLIENT_ENUM_DEFINE(Top, TEST_ENUM_Top)

}  // namespace testenums

namespace {

using namespace testenums;

TEST(Enum, EveryMemberOfALargeEnumerationRoundTrips) {
  static_assert(base::EnumCount<Big2000>() == 2000);
  const auto members = base::EnumMembers<Big2000>();
  ASSERT_EQ(members.size(), 2000u);
  std::set<std::string> names;
  for (std::size_t i = 0; i < members.size(); ++i) {
    const Big2000 value = static_cast<Big2000>(members[i].value);
    EXPECT_EQ(members[i].value, static_cast<int64_t>(i) * 7 - 3000) << "declared order";
    EXPECT_EQ(base::EnumName(value), members[i].name);
    EXPECT_EQ(base::ParseEnum<Big2000>(members[i].name), value) << members[i].name;
    names.insert(members[i].name);
  }
  EXPECT_EQ(names.size(), 2000u);
  EXPECT_EQ(base::EnumName(Big2000::Kaqane_0), "Kaqane_0");
  EXPECT_EQ(base::EnumName(static_cast<Big2000>(-2999)), "-2999");  // between two members
}

TEST(Enum, ParseFollowsTheRuntimeRules) {
  struct Case {
    const char* text;
    std::optional<int8_t> expected;
  };
  const Case cases[] = {
      {"S_Ten", 10},
      {"  S_Ten\t", 10},
      {"s_ten", std::nullopt},  // names are case-sensitive
      {"S_TEN", std::nullopt},
      {"  42 ", 42},  // a number naming no member is still accepted
      {"1", 1},
      {"+7", 7},
      {"-3", -3},
      {"-128", -128},
      {"127", 127},
      {"128", std::nullopt},  // out of range of int8
      {"-129", std::nullopt},
      {"99999999999999999999999", std::nullopt},
      {"", std::nullopt},
      {"   ", std::nullopt},
      {"garbage", std::nullopt},
      {"1a", std::nullopt},
      {"4 2", std::nullopt},
      {"-", std::nullopt},
      {"S_One,S_Ten", 11},  // comma lists or the values together
      {" S_One , S_Minus ", -3},
      {"S_One,,S_Ten", std::nullopt},
      {"S_One,", std::nullopt},
      {"S_One,s_ten", std::nullopt},
      {"S_Uno", 1},  // an alias parses to its value
  };
  for (const Case& c : cases) {
    const std::optional<Small> got = base::ParseEnum<Small>(c.text);
    if (c.expected) {
      ASSERT_TRUE(got.has_value()) << '"' << c.text << '"';
      EXPECT_EQ(static_cast<int8_t>(*got), *c.expected) << '"' << c.text << '"';
    } else {
      EXPECT_FALSE(got.has_value()) << '"' << c.text << '"';
    }
  }
}

TEST(Enum, AliasesNameTheFirstDeclaredMember) {
  EXPECT_EQ(base::EnumName(Small::S_Uno), "S_One");
  EXPECT_EQ(base::EnumName(Small::S_One), "S_One");
  EXPECT_EQ(base::EnumName(static_cast<Small>(5)), "5");
  EXPECT_EQ(base::EnumName(static_cast<Small>(-100)), "-100");
  EXPECT_TRUE(base::IsDefined(Small::S_Minus));
  EXPECT_FALSE(base::IsDefined(static_cast<Small>(5)));
  EXPECT_EQ(base::EnumCount<Small>(), 5u);
}

TEST(Enum, UnderlyingWidthsAndSignsAreKept) {
  EXPECT_EQ(base::EnumInfoFor<Bits>().Bytes(), 1);
  EXPECT_FALSE(base::EnumInfoFor<Bits>().IsSigned());
  EXPECT_EQ(base::ParseEnum<Bits>("B_A, B_C"), static_cast<Bits>(5));
  EXPECT_EQ(base::ParseEnum<Bits>("255"), static_cast<Bits>(255));
  EXPECT_EQ(base::ParseEnum<Bits>("256"), std::nullopt);
  EXPECT_EQ(base::ParseEnum<Bits>("-1"), std::nullopt);

  EXPECT_EQ(base::ParseEnum<Top>("4294967295"), Top::T_Top);
  EXPECT_EQ(base::EnumName(Top::T_Top), "T_Top");
  EXPECT_EQ(base::ParseEnum<Top>("4294967296"), std::nullopt);

  EXPECT_EQ(base::EnumInfoFor<Wide>().Bytes(), 8);
  EXPECT_EQ(base::ParseEnum<Wide>("-9223372036854775808"), Wide::W_Min);
  EXPECT_EQ(base::ParseEnum<Wide>("9223372036854775807"), Wide::W_Max);
  EXPECT_EQ(base::ParseEnum<Wide>("9223372036854775808"), std::nullopt);
  EXPECT_EQ(base::EnumName(Wide::W_Min), "W_Min");
  EXPECT_EQ(base::EnumName(static_cast<Wide>(3)), "3");
}

TEST(Enum, TypeErasedInfoMatchesTheTypedApi) {
  const base::EnumInfo& info = base::EnumInfoFor<Big2000>();
  EXPECT_STREQ(info.Name(), "Big2000");
  EXPECT_EQ(info.Count(), 2000u);
  EXPECT_EQ(info.ValueOf("Lutre_1999"), 10993);
  EXPECT_EQ(info.ValueOf("Lutre_199"), std::nullopt);
  EXPECT_EQ(info.NameOf(10993), "Lutre_1999");
  EXPECT_EQ(info.NameOf(10994), "");
  EXPECT_TRUE(info.Fits(-2147483648LL));
  EXPECT_FALSE(info.Fits(2147483648LL));
}

}  // namespace
