// Composite formatting with the rules of the runtime the game texts were written for:
// placeholders "{index[,alignment][:format]}", standard numeric formats (D, N, F, X, G, P, E, C,
// R) and custom ones ("#,0.##", "00", "0.0;(0.0);zero"), always with the invariant culture
// ('.' decimal point, ',' grouping) whatever the process locale.
//
//   base::Format("{0:N0} gold, {1,-6}|", 1234567, "abc");  // "1,234,567 gold, abc   |"
//   base::ToString(base::FormatArg(0.5), "0.##");          // "0.5"
//   base::Format("{1}", 7);                                // throws FormatError
//
// A string argument is held by view: build FormatArg arrays only from strings that outlive the
// call (the variadic Format does this for you).
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>

namespace base {

// A format text or format specifier that does not fit its arguments.
class FormatError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct FormatArg {
  enum class Kind : uint8_t { Null, Bool, Char, Int, UInt, Float, Double, String };

  Kind kind = Kind::Null;
  // Bytes of the original integer type (1, 2, 4, 8): X prints negatives in that width.
  // For Char, 1 means a raw byte (C++ char) rather than a code point.
  uint8_t size = 0;
  union {
    bool b;
    int64_t i;
    uint64_t u;
    double d;  // also holds a float exactly
    char32_t c;
  };
  std::string_view s;

  FormatArg() noexcept : u(0) {}
  FormatArg(std::nullptr_t) noexcept : u(0) {}
  FormatArg(bool v) noexcept : kind(Kind::Bool), b(v) {}
  FormatArg(char v) noexcept : kind(Kind::Char), size(1), c(static_cast<unsigned char>(v)) {}
  FormatArg(char16_t v) noexcept : kind(Kind::Char), size(2), c(v) {}
  FormatArg(char32_t v) noexcept : kind(Kind::Char), size(4), c(v) {}
  FormatArg(wchar_t v) noexcept : kind(Kind::Char), size(4), c(static_cast<char32_t>(v)) {}

  template <class T>
  requires(std::is_integral_v<T>&& std::is_signed_v<T> && !std::is_same_v<T, char> &&
           !std::is_same_v<T, wchar_t>) FormatArg(T v)
  noexcept : kind(Kind::Int), size(sizeof(T)), i(v) {}

  template <class T>
  requires(std::is_integral_v<T>&& std::is_unsigned_v<T> && !std::is_same_v<T, bool> &&
           !std::is_same_v<T, char> && !std::is_same_v<T, char8_t> &&
           !std::is_same_v<T, char16_t> && !std::is_same_v<T, char32_t> &&
           !std::is_same_v<T, wchar_t>) FormatArg(T v)
  noexcept : kind(Kind::UInt), size(sizeof(T)), u(v) {}

  // Enumerations format as their underlying number; convert to a name first if a text wants one.
  template <class E>
  requires std::is_enum_v<E> FormatArg(E v)
  noexcept : FormatArg(static_cast<std::underlying_type_t<E>>(v)) {}

  FormatArg(float v) noexcept : kind(Kind::Float), d(v) {}
  FormatArg(double v) noexcept : kind(Kind::Double), d(v) {}
  FormatArg(long double v) noexcept : kind(Kind::Double), d(static_cast<double>(v)) {}

  FormatArg(const char* v) noexcept : u(0) {
    if (v) kind = Kind::String, s = v;
  }
  FormatArg(std::string_view v) noexcept : kind(Kind::String), u(0), s(v) {}
  FormatArg(const std::string& v) noexcept : kind(Kind::String), u(0), s(v) {}
  FormatArg(const std::optional<std::string>& v) noexcept : u(0) {
    if (v) kind = Kind::String, s = *v;
  }

  // Any other pointer would silently become a bool.
  template <class T>
  FormatArg(const T*) = delete;
};

// The most one composite format may produce, in bytes; a longer result is a FormatError.
inline constexpr size_t kMaxFormattedLength = size_t{1} << 20;

// Appends the composite format of args to out; throws FormatError (out then holds a partial text).
void FormatTo(std::string& out, std::string_view fmt, std::span<const FormatArg> args);

std::string Format(std::string_view fmt, std::span<const FormatArg> args);

// A whole number with thousands grouping: 1234567 -> "1,234,567".
std::string Grouped(int64_t value);

// Values in place; an array or vector of FormatArg goes to the overload above.
template <class... A>
requires(!(sizeof...(A) == 1 && (std::is_convertible_v<const A&, std::span<const FormatArg>> &&
                                 ...))) std::string Format(std::string_view fmt, const A&... args) {
  if constexpr (sizeof...(A) == 0) {
    return Format(fmt, std::span<const FormatArg>());
  } else {
    const FormatArg list[] = {FormatArg(args)...};
    return Format(fmt, std::span<const FormatArg>(list, sizeof...(A)));
  }
}

// One value with a format specifier, as the value's own ToString(format) would give it.
// Booleans, characters and strings ignore the specifier; null gives "".
std::string ToString(const FormatArg& arg, std::string_view numberFormat = {});

}  // namespace base
