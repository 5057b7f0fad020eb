/*
 * Turns enumeration values into names and texts back into values, over the member table an
 * EnumInfo points at. The first lookup builds sorted views of that table and publishes them
 * through one atomic pointer; later lookups only read them, so no lock is taken. ToString goes
 * through NameOf, while Parse reads a number itself or hands each comma-separated part to ValueOf.
 * Failure is reported as nullopt or an empty view.
 */
#include "base/Enum.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <memory>

namespace base {

namespace {

// Sorting and searching must both use this order, or the binary search in ValueOf would miss
// names. The lengths are equal by the time memcmp runs, so it stays within both views; "Zed" sorts
// before "Alpha" because 3 < 5.
bool ShorterOrBefore(std::string_view a, std::string_view b) noexcept {
  if (a.size() != b.size()) return a.size() < b.size();
  return std::memcmp(a.data(), b.data(), a.size()) < 0;
}

}  // namespace

struct EnumInfo::Index {
  // Names sorted by length, then bytes: most steps of a lookup compare two lengths only, and
  // none calls strlen. by_name[i] is the member index of names[i].
  std::unique_ptr<std::string_view[]> names;
  std::unique_ptr<uint32_t[]> by_name;   // member indices in the order of names
  std::unique_ptr<uint32_t[]> by_value;  // first member of each value, sorted by value
  uint32_t distinct_values = 0;
  bool dense = false;  // member i has value i: value-to-name is direct
};

const EnumInfo::Index& EnumInfo::GetIndex() const noexcept {
  if (const Index* ready = index_.load(std::memory_order_acquire)) return *ready;

  auto index = std::make_unique<Index>();
  index->by_name = std::make_unique<uint32_t[]>(count_);
  index->by_value = std::make_unique<uint32_t[]>(count_);
  // Holds until a member's value differs from its position: values 0, 1, 2 stay dense, while 0, 1,
  // 4 or 0, 1, 1 do not.
  index->dense = true;
  for (uint32_t i = 0; i < count_; ++i) {
    index->by_name[i] = i;
    index->by_value[i] = i;
    if (members_[i].value != static_cast<int64_t>(i)) index->dense = false;
  }
  std::sort(index->by_name.get(), index->by_name.get() + count_, [this](uint32_t a, uint32_t b) {
    return ShorterOrBefore(members_[a].name, members_[b].name);
  });
  index->names = std::make_unique<std::string_view[]>(count_);
  for (uint32_t i = 0; i < count_; ++i) index->names[i] = members_[index->by_name[i]].name;
  // Stable, so the first declared member of a repeated value comes first and survives unique.
  std::stable_sort(
      index->by_value.get(), index->by_value.get() + count_,
      [this](uint32_t a, uint32_t b) { return members_[a].value < members_[b].value; });
  uint32_t* end = std::unique(
      index->by_value.get(), index->by_value.get() + count_,
      [this](uint32_t a, uint32_t b) { return members_[a].value == members_[b].value; });
  // Entries past this count are leftovers of unique, so searches must stop here.
  index->distinct_values = static_cast<uint32_t>(end - index->by_value.get());

  const Index* expected = nullptr;
  const Index* mine = index.get();
  // Threads may build the index at the same time, but one pointer is stored. The release half
  // makes the filled arrays visible to the acquire load above; on failure, expected receives the
  // winner's pointer.
  if (index_.compare_exchange_strong(expected, mine, std::memory_order_acq_rel)) {
    index.release();  // lives for the rest of the process
    return *mine;
  }
  return *expected;  // another thread won; ours is dropped
}

// A signed one-byte type accepts -128..127, an unsigned one 0..255. Eight bytes are handled first
// because the shifts below cannot express that range.
bool EnumInfo::Fits(int64_t value) const noexcept {
  if (bytes_ >= 8) return signed_ || value >= 0;
  const int bits = bytes_ * 8;
  if (signed_) {
    const int64_t lim = int64_t{1} << (bits - 1);
    return value >= -lim && value < lim;
  }
  return value >= 0 && value < (int64_t{1} << bits);
}

std::optional<int64_t> EnumInfo::ValueOf(std::string_view name) const noexcept {
  const Index& index = GetIndex();
  const std::string_view* first = index.names.get();
  const std::string_view* last = first + count_;
  const std::string_view* it = std::lower_bound(first, last, name, ShorterOrBefore);
  if (it != last && *it == name) return members_[index.by_name[it - first]].value;
  return std::nullopt;
}

std::string_view EnumInfo::NameOf(int64_t value) const noexcept {
  const Index& index = GetIndex();
  // The value is itself the position, so a range check replaces the search.
  if (index.dense) {
    if (value >= 0 && value < static_cast<int64_t>(count_)) return members_[value].name;
    return {};
  }
  const uint32_t* first = index.by_value.get();
  const uint32_t* last = first + index.distinct_values;
  // The comparator takes a member index on the left and the sought value on the right, as
  // lower_bound calls it.
  const uint32_t* it = std::lower_bound(
      first, last, value, [this](uint32_t i, int64_t key) { return members_[i].value < key; });
  if (it != last && members_[*it].value == value) return members_[*it].name;
  return {};
}

std::string EnumInfo::ToString(int64_t value) const {
  std::string_view name = NameOf(value);
  if (!name.empty()) return std::string(name);
  return std::to_string(value);
}

namespace {

bool IsSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

std::string_view Trim(std::string_view s) {
  while (!s.empty() && IsSpace(s.front())) s.remove_prefix(1);
  while (!s.empty() && IsSpace(s.back())) s.remove_suffix(1);
  return s;
}

enum class NumberParse { kOk, kOverflow, kNotANumber };

// An optional sign followed by decimal digits only.
NumberParse ParseDecimal(std::string_view s, int64_t& out) {
  bool negative = false;
  if (!s.empty() && (s.front() == '+' || s.front() == '-')) {
    negative = s.front() == '-';
    s.remove_prefix(1);
  }
  if (s.empty()) return NumberParse::kNotANumber;
  uint64_t magnitude = 0;
  bool overflow = false;
  for (char c : s) {
    if (c < '0' || c > '9') return NumberParse::kNotANumber;
    const uint64_t digit = static_cast<uint64_t>(c - '0');
    constexpr uint64_t kTenth = std::numeric_limits<uint64_t>::max() / 10;
    // The largest uint64 ends in 5, so at kTenth a further digit up to 5 still fits. Scanning goes
    // on after an overflow, so a later non-digit still yields kNotANumber.
    if (magnitude > kTenth || (magnitude == kTenth && digit > 5)) overflow = true;
    if (!overflow) magnitude = magnitude * 10 + digit;
  }
  if (overflow) return NumberParse::kOverflow;
  const uint64_t limit = uint64_t{1} << 63;
  if (negative) {
    if (magnitude > limit) return NumberParse::kOverflow;
    // A magnitude of 2^63 is valid only with a minus sign and has no positive int64 to negate,
    // hence the separate case.
    out =
        magnitude == limit ? std::numeric_limits<int64_t>::min() : -static_cast<int64_t>(magnitude);
  } else {
    if (magnitude >= limit) return NumberParse::kOverflow;
    out = static_cast<int64_t>(magnitude);
  }
  return NumberParse::kOk;
}

}  // namespace

std::optional<int64_t> EnumInfo::Parse(std::string_view text) const noexcept {
  text = Trim(text);
  if (text.empty()) return std::nullopt;
  const char first = text.front();
  if ((first >= '0' && first <= '9') || first == '+' || first == '-') {
    int64_t value = 0;
    switch (ParseDecimal(text, value)) {
      case NumberParse::kOk:
        if (Fits(value)) return value;
        return std::nullopt;
      case NumberParse::kOverflow:
        return std::nullopt;
      case NumberParse::kNotANumber:
        break;  // such as "1a": tried as names, which then fail
    }
  }
  int64_t result = 0;
  while (true) {
    const std::size_t comma = text.find(',');
    const std::string_view part = Trim(text.substr(0, comma));
    // An empty part rejects the whole text, so "A,,B" and "A," both fail.
    if (part.empty()) return std::nullopt;
    const std::optional<int64_t> v = ValueOf(part);
    if (!v) return std::nullopt;
    // Parts with values 1 and 4 give 5, even if no member has 5. A number is not accepted as a
    // part, since ValueOf knows names only.
    result |= *v;
    if (comma == std::string_view::npos) break;
    text.remove_prefix(comma + 1);
  }
  return result;
}

}  // namespace base
