/*
 * Turns general Arabic letter codes into their isolated forms, one code at a time. The pair list
 * is built on first use, and one shared table spreads it into an array indexed by code, so a
 * lookup needs only a range check and one read. A code without a pair comes back unchanged.
 */
#include "text/ArabicTable.h"

namespace text {

namespace {

std::vector<ArabicMapping> BuildMapList() {
  using G = GeneralArabicLetters;
  using I = IsolatedArabicLetters;
  auto pair = [](G g, I i) {
    return ArabicMapping(static_cast<int32_t>(g), static_cast<int32_t>(i));
  };
  return {
      pair(G::Hamza, I::Hamza),
      pair(G::AlefMad, I::AlefMad),
      pair(G::AlefHamza, I::AlefHamza),
      pair(G::WawHamza, I::WawHamza),
      pair(G::AlefMaksoor, I::AlefMaksoor),
      pair(G::HamzaNabera, I::HamzaNabera),
      pair(G::Alef, I::Alef),
      pair(G::Ba, I::Ba),
      pair(G::TaMarboota, I::TaMarboota),
      pair(G::Ta, I::Ta),
      pair(G::Tha2, I::Tha2),
      pair(G::Jeem, I::Jeem),
      pair(G::H7aa, I::H7aa),
      pair(G::Khaa2, I::Khaa2),
      pair(G::Dal, I::Dal),
      pair(G::Thal, I::Thal),
      pair(G::Ra2, I::Ra2),
      pair(G::Zeen, I::Zeen),
      pair(G::Seen, I::Seen),
      pair(G::Sheen, I::Sheen),
      pair(G::S9a, I::S9a),
      pair(G::Dha, I::Dha),
      pair(G::T6a, I::T6a),
      pair(G::T6ha, I::T6ha),
      pair(G::Ain, I::Ain),
      pair(G::Gain, I::Gain),
      pair(G::Fa, I::Fa),
      pair(G::Gaf, I::Gaf),
      pair(G::Kaf, I::Kaf),
      pair(G::Lam, I::Lam),
      pair(G::Meem, I::Meem),
      pair(G::Noon, I::Noon),
      pair(G::Ha, I::Ha),
      pair(G::Waw, I::Waw),
      pair(G::AlefMagsora, I::AlefMaksora),
      pair(G::Ya, I::Ya),
      pair(G::PersianPe, I::PersianPe),
      pair(G::PersianChe, I::PersianChe),
      pair(G::PersianZe, I::PersianZe),
      pair(G::PersianGaf2, I::PersianGaf2),
      pair(G::PersianGaf, I::PersianGaf),
  };
}

// Both ends are inclusive, giving 143 slots. The constructor indexes without a check, so a pair
// whose general code lies outside this range needs wider bounds and a matching array.
constexpr int32_t kFirst = 0x0621;
constexpr int32_t kLast = 0x06AF;

}  // namespace

const std::vector<ArabicMapping>& ArabicTable::mapList() {
  static const std::vector<ArabicMapping> list = BuildMapList();
  return list;
}

ArabicTable::ArabicTable() {
  // If two pairs share a general code, the later one wins.
  for (const ArabicMapping& m : mapList()) direct_[m.from - kFirst] = static_cast<char16_t>(m.to);
}

const ArabicTable& ArabicTable::ArabicMapper() {
  static const ArabicTable table;
  return table;
}

// For example, 0x0628 reads slot 7, while 0x0041 lies below the range and returns as is.
int32_t ArabicTable::Convert(int32_t toBeConverted) const {
  if (toBeConverted < kFirst || toBeConverted > kLast) return toBeConverted;
  const char16_t to = direct_[toBeConverted - kFirst];
  // Zero marks a slot with no pair.
  return to ? to : toBeConverted;
}

}  // namespace text
