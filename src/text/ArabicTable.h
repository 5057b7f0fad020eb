// The Arabic letters the shaper knows: each general code point and its isolated presentation
// form. The other three forms follow the isolated one: final +1, initial +2, medial +3.
//
//   text::ArabicTable::ArabicMapper().Convert(0x0628);   // 0xFE8F, isolated Ba
//   text::ArabicTable::ArabicMapper().Convert(u'a');     // 'a', unknown values pass through
//
// U+0649 maps to Farsi Yeh's isolated form U+FBFC (not U+FEEF), so that inside a word it takes
// Farsi Yeh's joined forms, which fonts carry more often.
#pragma once

#include <cstdint>
#include <vector>

namespace text {

enum class GeneralArabicLetters : int32_t {
  Hamza = 0x0621,
  AlefMad = 0x0622,
  AlefHamza = 0x0623,
  WawHamza = 0x0624,
  AlefMaksoor = 0x0625,
  HamzaNabera = 0x0626,
  Alef = 0x0627,
  Ba = 0x0628,
  TaMarboota = 0x0629,
  Ta = 0x062A,
  Tha2 = 0x062B,
  Jeem = 0x062C,
  H7aa = 0x062D,
  Khaa2 = 0x062E,
  Dal = 0x062F,
  Thal = 0x0630,
  Ra2 = 0x0631,
  Zeen = 0x0632,
  Seen = 0x0633,
  Sheen = 0x0634,
  S9a = 0x0635,
  Dha = 0x0636,
  T6a = 0x0637,
  T6ha = 0x0638,
  Ain = 0x0639,
  Gain = 0x063A,
  Fa = 0x0641,
  Gaf = 0x0642,
  Kaf = 0x0643,
  Lam = 0x0644,
  Meem = 0x0645,
  Noon = 0x0646,
  Ha = 0x0647,
  Waw = 0x0648,
  AlefMagsora = 0x0649,
  Ya = 0x064A,
  PersianPe = 0x067E,
  PersianChe = 0x0686,
  PersianZe = 0x0698,
  PersianGaf2 = 0x06A9,
  PersianGaf = 0x06AF,
};

enum class IsolatedArabicLetters : int32_t {
  Hamza = 0xFE80,
  AlefMad = 0xFE81,
  AlefHamza = 0xFE83,
  WawHamza = 0xFE85,
  AlefMaksoor = 0xFE87,
  HamzaNabera = 0xFE89,
  Alef = 0xFE8D,
  Ba = 0xFE8F,
  TaMarboota = 0xFE93,
  Ta = 0xFE95,
  Tha2 = 0xFE99,
  Jeem = 0xFE9D,
  H7aa = 0xFEA1,
  Khaa2 = 0xFEA5,
  Dal = 0xFEA9,
  Thal = 0xFEAB,
  Ra2 = 0xFEAD,
  Zeen = 0xFEAF,
  Seen = 0xFEB1,
  Sheen = 0xFEB5,
  S9a = 0xFEB9,
  Dha = 0xFEBD,
  T6a = 0xFEC1,
  T6ha = 0xFEC5,
  Ain = 0xFEC9,
  Gain = 0xFECD,
  Fa = 0xFED1,
  Gaf = 0xFED5,
  Kaf = 0xFED9,
  Lam = 0xFEDD,
  Meem = 0xFEE1,
  Noon = 0xFEE5,
  Ha = 0xFEE9,
  Waw = 0xFEED,
  AlefMaksora = 0xFBFC,
  Ya = 0xFEF1,
  PersianPe = 0xFB56,
  PersianChe = 0xFB7A,
  PersianZe = 0xFB8A,
  PersianGaf2 = 0xFB8E,
  PersianGaf = 0xFB92,
};

struct ArabicMapping {
  int32_t from = 0;
  int32_t to = 0;
  ArabicMapping(int32_t from_, int32_t to_) : from(from_), to(to_) {}
};

class ArabicTable {
 public:
  // The one table, built with its 41 pairs on first use.
  static const ArabicTable& ArabicMapper();

  // The isolated form of a known general letter; any other value unchanged.
  int32_t Convert(int32_t toBeConverted) const;
  char16_t Convert(char16_t toBeConverted) const {
    return static_cast<char16_t>(Convert(static_cast<int32_t>(toBeConverted)));
  }

  static const std::vector<ArabicMapping>& mapList();

 private:
  ArabicTable();
  // Indexed by code point - 0x0621 over the Arabic block; 0 means "not a known letter".
  char16_t direct_[0x06AF - 0x0621 + 1] = {};
};

}  // namespace text
