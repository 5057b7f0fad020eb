// The tile ring's choice of buttons from the sheet rows, the special button and the arc angles.
#include "field/TileActionButtons.h"

#include <gtest/gtest.h>

namespace field::testing {
namespace {

using nDataTables::EmperorType;
using nDataTables::FieldActionButtonType;
using nDataTables::FieldObjType;
using nDataTables::PositionType;
using IFFT = nDataTables::IdentificationFriendOrFoeType;
using B = FieldActionButtonType;

// The arguments before the button are the conditions a key must meet. Rank 3, shield 2 and the
// Both values act as wildcards; other values must match exactly.
nDataTables::cFieldActionButton Row(FieldObjType type, IFFT iff, int32_t rank, EmperorType emp,
                                    PositionType post, int32_t shield, B button) {
  nDataTables::cFieldActionButton r;
  r.FieldObjType = type;
  r.IdentificationFriendOrFoeType = iff;
  r.AlliancePosition = rank;
  r.EmperorOrNot = emp;
  r.PositionOrNot = post;
  r.ShieldOnOff = shield;
  r.FieldActionButtonType = button;
  return r;
}

// Keeps the order in which the rows come back, so comparing the result with a plain vector checks
// the order as well as the choice.
std::vector<B> Chosen(const FieldActionKey& key,
                      const std::vector<nDataTables::cFieldActionButton>& rows) {
  std::vector<B> out;
  for (const auto* r : ChooseFieldActionRows(key, rows)) out.push_back(r->FieldActionButtonType);
  return out;
}

TEST(TileActionButtonsTest, TheSevenColumnKeyPicksTheRowsInSheetOrder) {
  constexpr auto T = FieldObjType::FO_Town;
  constexpr auto Any = EmperorType::EMT_BothEmperor;
  constexpr auto Emp = EmperorType::EMT_Emperor;
  constexpr auto AnyPost = PositionType::PST_BothPosition;
  constexpr auto Post = PositionType::PST_Position;
  // Some rows differ from a wanted one in a single respect. The camp row would turn up in every
  // enemy case if the object type were ignored, and the dismissal needs both the emperor and a
  // post holder.
  const std::vector<nDataTables::cFieldActionButton> rows = {
      Row(T, IFFT::IFFT_Enemy, 3, Any, AnyPost, 2, B::FABT_LordInfo),
      Row(T, IFFT::IFFT_Enemy, 3, Any, AnyPost, 0, B::FABT_Attack),
      Row(T, IFFT::IFFT_Enemy, 2, Any, AnyPost, 2, B::FABT_AllianceMark),
      Row(T, IFFT::IFFT_Enemy, 3, Emp, Post, 2, B::FABT_Dismiss),
      Row(T, IFFT::IFFT_Ally, 3, Any, AnyPost, 2, B::FABT_SupportTroop),
      Row(FieldObjType::FO_Camp, IFFT::IFFT_Enemy, 3, Any, AnyPost, 2, B::FABT_Scout),
      Row(T, IFFT::IFFT_Enemy, 0, Any, PositionType::PST_NoPosition, 2, B::FABT_Scout),
  };
  struct Case {
    const char* what;
    FieldActionKey key;
    std::vector<B> want;
  };
  // The type is fixed to a town, leaving the other columns to vary between cases.
  const auto key = [](IFFT iff, int rank, EmperorType emp, PositionType post, int shield) {
    return FieldActionKey{FieldObjType::FO_Town, iff, rank, emp, post, shield};
  };
  constexpr auto No = EmperorType::EMT_NoEmperor;
  constexpr auto NoPost = PositionType::PST_NoPosition;
  // For example, rank 0 without a post and with shield 1 passes the first row by its wildcards,
  // fails the attack row, which wants shield 0, and meets the last row exactly. The result is
  // LordInfo, then Scout.
  const Case cases[] = {
      {"enemy without shield, member", key(IFFT::IFFT_Enemy, 1, No, NoPost, 0),
       {B::FABT_LordInfo, B::FABT_Attack}},
      {"a shield takes the attack away", key(IFFT::IFFT_Enemy, 1, No, NoPost, 1),
       {B::FABT_LordInfo}},
      {"the top rank marks", key(IFFT::IFFT_Enemy, 2, No, NoPost, 0),
       {B::FABT_LordInfo, B::FABT_Attack, B::FABT_AllianceMark}},
      {"the emperor dismisses a post holder", key(IFFT::IFFT_Enemy, 1, Emp, Post, 1),
       {B::FABT_LordInfo, B::FABT_Dismiss}},
      {"no post holder, no dismissal", key(IFFT::IFFT_Enemy, 1, Emp, NoPost, 1),
       {B::FABT_LordInfo}},
      {"without alliance, no post", key(IFFT::IFFT_Enemy, 0, No, NoPost, 1),
       {B::FABT_LordInfo, B::FABT_Scout}},
      {"an ally's town", key(IFFT::IFFT_Ally, 1, No, NoPost, 0), {B::FABT_SupportTroop}},
      {"my own town has no rows here", key(IFFT::IFFT_User, 1, No, NoPost, 0), {}},
  };
  for (const auto& c : cases) EXPECT_EQ(Chosen(c.key, rows), c.want) << c.what;
}

// The result is an index into the list passed in, and -1 when the list is empty or holds no order
// above zero.
TEST(TileActionButtonsTest, TheSmallestOrderAboveZeroGoesApartAndTheFirstWinsATie) {
  auto d = [](int order) {
    nDataTables::cFieldActionButton_Display r;
    r.FieldActionButtonOrder = order;
    return r;
  };
  // The orders are 0, 2, 1, 1. Zero is no candidate, 1 beats 2, and the first 1 stands at index 2.
  const auto a = d(0), b = d(2), c = d(1), e = d(1);
  EXPECT_EQ(SpecialButtonIndex({&a, &b, &c, &e}), 2);
  EXPECT_EQ(SpecialButtonIndex({&a, &a}), -1);
  EXPECT_EQ(SpecialButtonIndex({}), -1);
}

// The arguments are the number of buttons on the arc and the index of one of them, and the result
// is in degrees.
TEST(TileActionButtonsTest, TheArcAnglesStandAsBuiltIn) {
  EXPECT_EQ(ActionButtonAngle(1, 0), -90);
  EXPECT_EQ(ActionButtonAngle(4, 2), -125);
  EXPECT_EQ(ActionButtonAngle(6, 3), -123);
  EXPECT_EQ(ActionButtonAngle(7, 6), -200);
  // An index equal to the count, a count of 8 and a count of 0 all fall back to 0 degrees.
  EXPECT_EQ(ActionButtonAngle(3, 3), 0);
  EXPECT_EQ(ActionButtonAngle(8, 0), 0);
  EXPECT_EQ(ActionButtonAngle(0, 0), 0);
}

}  // namespace
}  // namespace field::testing
