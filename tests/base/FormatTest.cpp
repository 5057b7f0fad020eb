#include "base/Format.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <limits>
#include <locale>
#include <vector>

namespace {

using base::FormatArg;

struct Case {
  const char* fmt;
  std::vector<FormatArg> args;
  const char* expected;
};

enum class Small : uint8_t { A = 200 };
enum Plain { kMinusTwo = -2 };

const double kInf = std::numeric_limits<double>::infinity();

// Examples the game texts rely on, and the runtime rules behind them.
const std::vector<Case>& Cases() {
  static const std::vector<Case> cases = {
      // Custom formats.
      {"{0:00}", {7}, "07"},
      {"{0:00}", {123}, "123"},
      {"{0:#,0.##}", {1234.567}, "1,234.57"},
      {"{0:#,0.##}", {2}, "2"},
      {"{0:#,0.##}", {2.0}, "2"},
      {"{0:0.##}", {0.5}, "0.5"},
      {"{0:#.0}", {0.5}, ".5"},
      {"{0:##,0}", {1234567}, "1,234,567"},
      {"{0:##,##0}", {0}, "0"},
      {"{0:#,###}", {0}, ""},
      {"{0:#,###}", {-1234}, "-1,234"},
      {"{0:0.0}", {-0.04}, "0.0"},  // no negative zero after rounding
      {"{0:0.}", {3.7}, "4"},
      {"{0:0.#}", {2.25}, "2.3"},
      {"{0:0.#}", {-2.25}, "-2.3"},
      {"{0:#,0,}", {1234567}, "1,235"},  // a comma before the end divides by 1000
      {"{0:0,,.0}", {1234567}, "1.2"},   // and two by a million
      {"{0:0%}", {0.25}, "25%"},
      {"{0:0.0E+00}", {12345}, "1.2E+04"},
      {"{0:0.###E0}", {0.000123}, "1.23E-4"},
      {"{0:'#'0}", {5}, "#5"},
      {"{0:\\#0 \"pts\"}", {5}, "#5 pts"},
      {"{0:0.00;(0.00);zero}", {-1.5}, "(1.50)"},
      {"{0:0.00;(0.00);zero}", {0}, "zero"},
      {"{0:0.00;(0.00);zero}", {-0.001}, "zero"},
      {"{0:0.00;(0.00);zero}", {2}, "2.00"},
      {"{0:0;}", {-3}, "-3"},  // an empty section falls back to the first
      {"{0:{{0}}}", {5}, "{5}"},
      {"{0:0.000}", {1e-10}, "0.000"},
      // D, N, F.
      {"{0:d2}", {5}, "05"},
      {"{0:d2}", {-5}, "-05"},
      {"{0:D}", {std::numeric_limits<int64_t>::min()}, "-9223372036854775808"},
      {"{0:D3}", {std::numeric_limits<uint64_t>::max()}, "18446744073709551615"},
      {"{0:N2}", {1.005}, "1.01"},
      {"{0:N0}", {1234.5}, "1,235"},
      {"{0:N0}", {-1234.5}, "-1,235"},
      {"{0:n0}", {1234567}, "1,234,567"},
      {"{0:N}", {1234}, "1,234.00"},
      {"{0:N1}", {-0.04}, "0.0"},
      {"{0:F1}", {0.05}, "0.1"},
      {"{0:F8}", {0.1f}, "0.10000000"},
      {"{0:F}", {2.5}, "2.50"},
      {"{0:F0}", {2.5}, "3"},
      {"{0:f0}", {-2.5}, "-3"},
      {"{0:F2}", {1e21}, "1000000000000000000000.00"},
      {"{0:F3}", {0.0001}, "0.000"},
      // X.
      {"{0:X2}", {255}, "FF"},
      {"{0:x4}", {255}, "00ff"},
      {"{0:X}", {int32_t{-1}}, "FFFFFFFF"},
      {"{0:X}", {int64_t{-1}}, "FFFFFFFFFFFFFFFF"},
      {"{0:X}", {int16_t{-1}}, "FFFF"},
      {"{0:X}", {int8_t{-1}}, "FF"},
      {"{0:X}", {std::numeric_limits<uint64_t>::max()}, "FFFFFFFFFFFFFFFF"},
      {"{0:X}", {Small::A}, "C8"},
      // G and the default text of numbers.
      {"{0}", {0.1 + 0.2}, "0.3"},
      {"{0}", {1e20}, "1E+20"},
      {"{0}", {123456789012345680.0}, "1.23456789012346E+17"},
      {"{0}", {1.0 / 3}, "0.333333333333333"},
      {"{0}", {1234567.0}, "1234567"},
      {"{0}", {-0.0}, "0"},
      {"{0}", {0.0001}, "0.0001"},
      {"{0}", {0.00001}, "1E-05"},
      {"{0}", {0.1f}, "0.1"},
      {"{0}", {1.0f / 3}, "0.3333333"},
      {"{0}", {-42}, "-42"},
      {"{0}", {Small::A}, "200"},
      {"{0}", {kMinusTwo}, "-2"},
      {"{0:G3}", {12345.6789}, "1.23E+04"},
      {"{0:g}", {1e20}, "1e+20"},
      {"{0:G2}", {12345}, "1.2E+04"},
      {"{0:G17}", {0.1}, "0.10000000000000001"},
      {"{0:R}", {0.1 + 0.2}, "0.30000000000000004"},
      {"{0:R}", {0.1}, "0.1"},
      // An exact binary tie at the first rounding (15 digits, 7 for a float) goes away from zero.
      {"{0:F0}", {1234562.5f}, "1234563"},
      {"{0:F0}", {-1234562.5f}, "-1234563"},
      {"{0}", {790822.25f}, "790822.3"},
      {"{0:#,##0.00}", {100000000000000.5}, "100,000,000,000,001.00"},
      {"{0}", {0.125f}, "0.125"},  // fewer digits than the precision: no rounding
      {"{0}", {std::nan("")}, "NaN"},
      {"{0:N2}", {kInf}, "Infinity"},
      {"{0:0.0}", {-kInf}, "-Infinity"},
      // P, E, C.
      {"{0:P}", {0.125}, "12.50 %"},
      {"{0:P0}", {-0.5}, "-50 %"},
      {"{0:E}", {1234.5}, "1.234500E+003"},
      {"{0:e2}", {0.000123}, "1.23e-004"},
      {"{0:E}", {0}, "0.000000E+000"},
      {"{0:C}",
       {1234.5},
       "\xC2\xA4"
       "1,234.50"},
      {"{0:C0}",
       {-1234.5},
       "(\xC2\xA4"
       "1,235)"},
      // Other kinds: the format is ignored.
      {"{0}", {true}, "True"},
      {"{0:X}", {false}, "False"},
      {"{0:N2}", {"abc"}, "abc"},
      {"{0}", {'A'}, "A"},
      {"{0}", {U'\u00e9'}, "\xC3\xA9"},
      {"[{0}]", {FormatArg()}, "[]"},
      {"[{0}]", {static_cast<const char*>(nullptr)}, "[]"},
      // Alignment, escapes, several items.
      {"[{0,5}]", {42}, "[   42]"},
      {"[{0,-5}]", {42}, "[42   ]"},
      {"[{0,3}]", {"abcd"}, "[abcd]"},
      {"[{0,4}]", {"\xC3\xA9"}, "[   \xC3\xA9]"},  // counts characters, not bytes
      {"[{0, -4 :D2}]", {5}, "[05  ]"},
      {"[{0 ,3}]", {FormatArg()}, "[   ]"},
      {"[{0,6:N1}]", {-1234.56}, "[-1,234.6]"},
      {"{{0}}", {}, "{0}"},
      {"a}}b{{", {}, "a}b{"},
      {"{1} of {0}, {0}", {3, "x"}, "x of 3, 3"},
      {"{0:d2}:{1:00}:{2:d2}", {1, 2, 3}, "01:02:03"},
  };
  return cases;
}

TEST(Format, CasesTable) {
  for (const Case& c : Cases()) {
    try {
      EXPECT_EQ(base::Format(c.fmt, c.args), c.expected) << "format: " << c.fmt;
    } catch (const base::FormatError& e) {
      ADD_FAILURE() << "format: " << c.fmt << " threw " << e.what();
    }
  }
}

TEST(Format, VariadicAndToStringAgreeWithTheTable) {
  std::string s = "str";
  EXPECT_EQ(base::Format("{0}|{1,4}|{2:N1}|{3:X}", s, std::string_view("sv"), 1234.56f, 'x'),
            "str|  sv|1,234.6|x");
  EXPECT_EQ(base::Format("no items"), "no items");
  EXPECT_EQ(base::ToString(FormatArg(1234.5), "N1"), "1,234.5");
  EXPECT_EQ(base::ToString(FormatArg(0.5)), "0.5");
  std::optional<std::string> absent, present = "here";
  EXPECT_EQ(base::Format("[{0}][{1}]", absent, present), "[][here]");
}

TEST(Format, MalformedTextsAndFormatsThrow) {
  const std::vector<Case> bad = {
      {"{1}", {1}, ""},      {"{0}", {}, ""},        {"{", {1}, ""},
      {"}", {1}, ""},        {"a } b", {1}, ""},     {"{0", {1}, ""},
      {"{a}", {1}, ""},      {"{ 0}", {1}, ""},      {"{-1}", {1}, ""},
      {"{0,}", {1}, ""},     {"{0,-}", {1}, ""},     {"{0,x}", {1}, ""},
      {"{0:N2", {1}, ""},    {"{0:x{}", {1}, ""},    {"{0;}", {1}, ""},
      {"{0:X}", {1.5}, ""},  {"{0:D2}", {1.5}, ""},  {"{0:Q}", {1}, ""},
      {"{0:Z2}", {1.5}, ""}, {"{0:d2}", {0.5f}, ""}, {"{99999999999999999999}", {1}, ""},
  };
  for (const Case& c : bad) EXPECT_THROW(base::Format(c.fmt, c.args), base::FormatError) << c.fmt;
  EXPECT_THROW(base::ToString(FormatArg(2.0), "X"), base::FormatError);
  // R is for floating values only.
  EXPECT_THROW(base::Format("{0:R}", 0), base::FormatError);
  EXPECT_THROW(base::Format("{0:r}", uint64_t{7}), base::FormatError);
}

TEST(Format, TotalLengthIsCapped) {
  std::string text;
  for (int i = 0; i < 100; ++i) text += "{0,9999999}";
  EXPECT_THROW(base::Format(text, 1), base::FormatError);
  const std::string big(base::kMaxFormattedLength / 2 + 1, 'x');
  EXPECT_THROW(base::Format("{0}{0}", big), base::FormatError);
  EXPECT_EQ(base::Format("{0}", big).size(), big.size());
  // The cap counts what one call adds, not what the caller's text already held.
  std::string out(base::kMaxFormattedLength, 'y');
  base::FormatTo(out, "{0,5}", std::vector<FormatArg>{1});
  EXPECT_EQ(out.size(), base::kMaxFormattedLength + 5);
}

// Restores the process locale on every exit path.
class GermanLocale {
 public:
  GermanLocale() : saved_(std::setlocale(LC_ALL, nullptr)), global_(std::locale()) {
    for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "de_DE"}) {
      if (std::setlocale(LC_ALL, name)) {
        try {
          std::locale::global(std::locale(name));
          active_ = true;
          return;
        } catch (const std::runtime_error&) {
        }
      }
    }
  }
  ~GermanLocale() {
    std::setlocale(LC_ALL, saved_.c_str());
    std::locale::global(global_);
  }
  bool active() const { return active_; }

 private:
  std::string saved_;
  std::locale global_;
  bool active_ = false;
};

TEST(Format, GermanLocaleChangesNothing) {
  std::vector<std::string> before;
  for (const Case& c : Cases()) before.push_back(base::Format(c.fmt, c.args));
  GermanLocale german;
  if (!german.active()) GTEST_SKIP() << "no German locale on this machine";
  ASSERT_EQ(std::localeconv()->decimal_point[0], ',');
  for (size_t k = 0; k < before.size(); ++k)
    EXPECT_EQ(base::Format(Cases()[k].fmt, Cases()[k].args), before[k]) << Cases()[k].fmt;
}

// Machines without a German locale still check that a global C++ locale with ',' as the
// decimal point changes nothing.
struct CommaPoint : std::numpunct<char> {
  char do_decimal_point() const override { return ','; }
  char do_thousands_sep() const override { return '.'; }
  std::string do_grouping() const override { return "\3"; }
};

TEST(Format, GlobalCppLocaleChangesNothing) {
  std::locale saved = std::locale::global(std::locale(std::locale::classic(), new CommaPoint));
  std::string out = base::Format("{0:N2}|{1:#,0.##}|{2}", 1234.5, 1234.567, 0.25);
  std::locale::global(saved);
  EXPECT_EQ(out, "1,234.50|1,234.57|0.25");
}

}  // namespace
