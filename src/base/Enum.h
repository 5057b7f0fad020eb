// Enumerations declared once as an X-macro list, with names and values available at run time.
//
// In a header, inside the enumeration's own namespace (backslash-continued lines):
//
//   #define NDT_ENUM_ErrorCode(X)
//     X(EC_None, 0)
//     X(EC_Fail, 1)
//   CLIENT_ENUM(ErrorCode, int32_t, NDT_ENUM_ErrorCode)
//
// and in exactly one .cpp, in the same namespace:
//
//   CLIENT_ENUM_DEFINE(ErrorCode, NDT_ENUM_ErrorCode)
//
// CLIENT_ENUM declares `enum class ErrorCode : int32_t { EC_None = 0, EC_Fail = 1 };`, a constexpr
// member count and the ADL hook `const base::EnumInfo& EnumInfoOf(ErrorCode)`. The name table
// (the only place the member names exist as strings) is compiled once, by CLIENT_ENUM_DEFINE.
//
//   base::EnumName(ErrorCode::EC_Fail)             // "EC_Fail"
//   base::EnumName(static_cast<ErrorCode>(7))      // "7": a value without a member prints its
//   number base::ParseEnum<ErrorCode>(" 1 ")              // EC_Fail
//   base::ParseEnum<ErrorCode>("ec_fail")          // nullopt: names are case-sensitive
//   base::EnumCount<ErrorCode>()                   // 2, constexpr
//
// Parsing of sheet and setting texts: the text is trimmed; a leading digit or sign makes it a
// number, accepted when it fits the underlying type whether or not a member has that value; else
// it is one member name, or several separated by commas whose values are or-ed together.
// Values may repeat (aliases): value-to-name gives the first declared member. Value-to-name never
// combines flag members: a value that no single member has prints as its number. Underlying types up
// to int64 are supported; uint64 is not (values travel as int64 through EnumInfo).
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

namespace base {

struct EnumMember {
  const char* name;
  int64_t value;
};

// Type-erased description of one enumeration; record descriptors point at it.
class EnumInfo {
 public:
  constexpr EnumInfo(const char* name, uint8_t bytes, bool is_signed, const EnumMember* members,
                     uint32_t count) noexcept
      : name_(name), bytes_(bytes), signed_(is_signed), members_(members), count_(count) {}
  EnumInfo(const EnumInfo&) = delete;
  EnumInfo& operator=(const EnumInfo&) = delete;

  const char* Name() const noexcept { return name_; }
  // Width of the underlying type in bytes (1, 2, 4 or 8) and its signedness.
  uint8_t Bytes() const noexcept { return bytes_; }
  bool IsSigned() const noexcept { return signed_; }
  uint32_t Count() const noexcept { return count_; }
  // Members in declared order.
  std::span<const EnumMember> Members() const noexcept { return {members_, count_}; }

  // Whether `value` is representable in the underlying type.
  bool Fits(int64_t value) const noexcept;
  // Exact, case-sensitive member name to value (binary search).
  std::optional<int64_t> ValueOf(std::string_view name) const noexcept;
  // Name of the first declared member with `value`; empty when none has it.
  std::string_view NameOf(int64_t value) const noexcept;
  // Name, or the decimal number when no member has the value.
  std::string ToString(int64_t value) const;
  // The runtime's parse rules (see the top of this header).
  std::optional<int64_t> Parse(std::string_view text) const noexcept;

 private:
  struct Index;
  const Index& GetIndex() const noexcept;

  const char* name_;
  uint8_t bytes_;
  bool signed_;
  const EnumMember* members_;
  uint32_t count_;
  // Sorted views of the members, built on first use and never freed (lookups may run during
  // static destruction).
  mutable std::atomic<const Index*> index_{nullptr};
};

// An enumeration declared with CLIENT_ENUM.
template <class E>
concept ClientEnum = std::is_enum_v<E> && requires(E e) {
  { EnumInfoOf(e) } -> std::same_as<const EnumInfo&>;
};

template <ClientEnum E>
const EnumInfo& EnumInfoFor() noexcept {
  return EnumInfoOf(E{});
}

template <ClientEnum E>
constexpr std::size_t EnumCount() noexcept {
  return EnumCountOf(E{});
}

template <ClientEnum E>
std::span<const EnumMember> EnumMembers() noexcept {
  return EnumInfoFor<E>().Members();
}

template <ClientEnum E>
std::string EnumName(E value) {
  return EnumInfoFor<E>().ToString(static_cast<int64_t>(value));
}

// Empty when no member has the value; never allocates.
template <ClientEnum E>
std::string_view EnumNameView(E value) noexcept {
  return EnumInfoFor<E>().NameOf(static_cast<int64_t>(value));
}

template <ClientEnum E>
std::optional<E> ParseEnum(std::string_view text) noexcept {
  if (auto v = EnumInfoFor<E>().Parse(text)) return static_cast<E>(*v);
  return std::nullopt;
}

// Whether a member has this value.
template <ClientEnum E>
bool IsDefined(E value) noexcept {
  return !EnumInfoFor<E>().NameOf(static_cast<int64_t>(value)).empty();
}

}  // namespace base

#define CLIENT_ENUM_MEMBER_(name, value) name = value,
#define CLIENT_ENUM_PLUS_ONE_(name, value) +1
#define CLIENT_ENUM_ENTRY_(name, value) \
  ::base::EnumMember{#name, static_cast<int64_t>(ClientEnumSelf_::name)},

#define CLIENT_ENUM(Name, Underlying, LIST)                                                  \
  enum class Name : Underlying { LIST(CLIENT_ENUM_MEMBER_) };                                \
  constexpr std::size_t EnumCountOf(Name) noexcept { return 0 LIST(CLIENT_ENUM_PLUS_ONE_); } \
  const ::base::EnumInfo& EnumInfoOf(Name) noexcept;

#define CLIENT_ENUM_DEFINE(Name, LIST)                                                       \
  const ::base::EnumInfo& EnumInfoOf(Name) noexcept {                                        \
    static_assert(!std::is_same_v<std::underlying_type_t<Name>, uint64_t>,                   \
                  "uint64 enumerations are not supported");                                  \
    using ClientEnumSelf_ = Name;                                                            \
    static constexpr ::base::EnumMember kMembers[] = {LIST(CLIENT_ENUM_ENTRY_){nullptr, 0}}; \
    static constinit const ::base::EnumInfo kInfo(                                           \
        #Name, sizeof(Name), std::is_signed_v<std::underlying_type_t<Name>>, kMembers,       \
        static_cast<uint32_t>(std::size(kMembers) - 1));                                     \
    return kInfo;                                                                            \
  }
