/*
 * Turns a MessagePack map into a described record in one forward pass, with no lookahead and no
 * second visit to a byte. ReadMsgpackRecord makes a Reader for a single body; Root takes the outer
 * map, and Record, Value and List then call one another as the data nests. They share one cursor,
 * so a value's head must be consumed before its contents, and unwanted values must be skipped in
 * full to reach the next key. Two running totals, elements still owed and memory charged, stop a
 * small body from claiming huge containers. A failure sets message and offset once, and the
 * callers add the path as they return.
 */
#include "net/wire/MsgpackReader.h"

#include <cstring>
#include <limits>
#include <optional>
#include <string_view>

#include "tables/enums/SystemEnums.h"

namespace net::wire_detail {

using base::FieldDesc;
using base::FieldKind;
using base::RecordDesc;
using base::TypeDesc;

namespace {

// One value's head: its family and its immediate content. Strings, bins and exts point into the
// body (already bounds-checked); containers carry their element count.
struct Head {
  // The order is also the index into HeadName's table, so a new family needs a name at the same
  // position there.
  enum Type : uint8_t { kNil, kBool, kUInt, kInt, kF32, kF64, kStr, kBin, kExt, kArray, kMap } type;
  bool b;
  uint32_t n;  // strings, bins, exts: bytes; arrays: elements; maps: entries
  // The type says which member is valid: u for kUInt, i for kInt, f and d for the floats, s for
  // strings, bins and exts. The length n sits outside the union because s is useless without it.
  // The text at s has no terminating zero.
  union {
    uint64_t u;
    int64_t i;
    float f;
    double d;
    const char* s;
  };
};

// Both integer families share one name, since the sign split is internal and would only confuse an
// error message.
const char* HeadName(Head::Type t) {
  static constexpr const char* kNames[] = {"nil",     "boolean", "integer", "integer",
                                           "float32", "float64", "string",  "bin",
                                           "ext",     "array",   "map"};
  return kNames[t];
}

// Names what a field accepts, for Mismatch. An optional answers for the type it wraps, and the
// default branch covers the integer kinds of every width.
const char* Expected(const TypeDesc& type) {
  switch (type.kind) {
    case FieldKind::kBool:
      return "boolean";
    case FieldKind::kFloat:
    case FieldKind::kDouble:
      return "number";
    case FieldKind::kString:
      return "string";
    case FieldKind::kEnum:
      return "enumeration name or number";
    case FieldKind::kOptional:
      return Expected(*type.elem);
    case FieldKind::kList:
      return "array";
    case FieldKind::kRecord:
    case FieldKind::kRecordPtr:
      return "map";
    default:
      return "integer";
  }
}

// Field names are short: words then bytes, inline, beat a call to memcmp.
inline bool SameBytes(const char* a, const char* b, uint32_t len) {
  // memcpy loads the words because neither pointer need be aligned: a key starts wherever it falls
  // in the body. An 11-byte name takes one word here and three single bytes below.
  for (; len >= 8; len -= 8, a += 8, b += 8) {
    uint64_t x, y;
    std::memcpy(&x, a, 8);
    std::memcpy(&y, b, 8);
    if (x != y) return false;
  }
  for (; len; --len) {
    if (*a++ != *b++) return false;
  }
  return true;
}

// Writers keep the declared order, so the entry's position is tried first.
inline const FieldDesc* FindKey(const RecordDesc& desc, const char* key, uint32_t len,
                                uint32_t hint) {
  // The hint is the entry's index in the map. If a writer leaves out the third field, the entries
  // after it sit one place early, miss here and are found by the scan below; the result is the
  // same, only slower.
  if (hint < desc.field_count) {
    const FieldDesc& f = desc.fields[hint];
    if (f.name_size == len && SameBytes(f.name, key, len)) return &f;
  }
  for (uint32_t i = 0; i < desc.field_count; ++i) {
    const FieldDesc& f = desc.fields[i];
    if (f.name_size == len && SameBytes(f.name, key, len)) return &f;
  }
  // Null means the record has no such field; Record then skips the value instead of failing.
  return nullptr;
}

// Stores an unsigned value into an integer field of any width, or returns false and leaves the
// field untouched. Only the upper bound needs a test, as v cannot be negative: 200 fits a one-byte
// unsigned field but is refused by a signed one, whose top is 127.
inline bool StoreU(const TypeDesc& t, void* p, uint64_t v) {
  if (t.is_signed) {
    switch (t.bytes) {
      case 1:
        if (v > INT8_MAX) return false;
        *static_cast<int8_t*>(p) = static_cast<int8_t>(v);
        return true;
      case 2:
        if (v > INT16_MAX) return false;
        *static_cast<int16_t*>(p) = static_cast<int16_t>(v);
        return true;
      case 4:
        if (v > INT32_MAX) return false;
        *static_cast<int32_t*>(p) = static_cast<int32_t>(v);
        return true;
      default:
        if (v > INT64_MAX) return false;
        *static_cast<int64_t*>(p) = static_cast<int64_t>(v);
        return true;
    }
  }
  switch (t.bytes) {
    case 1:
      if (v > UINT8_MAX) return false;
      *static_cast<uint8_t*>(p) = static_cast<uint8_t>(v);
      return true;
    case 2:
      if (v > UINT16_MAX) return false;
      *static_cast<uint16_t*>(p) = static_cast<uint16_t>(v);
      return true;
    case 4:
      if (v > UINT32_MAX) return false;
      *static_cast<uint32_t*>(p) = static_cast<uint32_t>(v);
      return true;
    default:
      *static_cast<uint64_t*>(p) = v;
      return true;
  }
}

// Compares addresses, not contents, so it relies on there being a single EnumInfo object per enum.
bool IsErrorCode(const TypeDesc& type) {
  return &type.enum_info() == &base::EnumInfoFor<nDataTables::ErrorCode>();
}

// Holds the state of one read: cursor, limits and the first failure. The totals are never reset,
// so a Reader serves one body only. It keeps pointers into the caller's bytes, which must stay
// alive until Root returns.
class Reader {
 public:
  // The budget scales with the input: with a base of 1000 and 10 per byte, a 50-byte body may
  // build 1500 bytes.
  Reader(std::span<const uint8_t> bytes, const MsgpackLimits& limits)
      : begin_(bytes.data()),
        p_(bytes.data()),
        end_(bytes.data() + bytes.size()),
        max_depth_(limits.max_depth),
        budget_(limits.budget_base + limits.budget_per_byte * bytes.size()) {}

  // Path segments are prepended while the recursion unwinds, so success costs nothing.
  std::string path;
  // Meaningful only after Root has returned false, like path and offset.
  std::string message;
  std::size_t offset = 0;

  // Unlike a field, the root may not be nil: anything but a map is refused here. The outer map
  // counts as depth 0.
  bool Root(const RecordDesc& desc, void* record) {
    const uint8_t* at = p_;
    Head h;
    if (!ReadHead(h)) return false;
    if (h.type != Head::kMap) return Fail(at, std::string("expected map, got ") + HeadName(h.type));
    return Record(desc, record, h.n, 0);
  }

 private:
  // Reports the end of the body as the offset, since that is where the bytes ran out, not where
  // the unfinished value began.
  bool Truncated() {
    message = "truncated";
    offset = static_cast<std::size_t>(end_ - begin_);
    return false;
  }
  // Returns false so that callers can report and leave in one statement. Here `at` is the start of
  // the offending value, which callers save before reading its head because the cursor has moved
  // on by then.
  bool Fail(const uint8_t* at, std::string text) {
    message = std::move(text);
    offset = static_cast<std::size_t>(at - begin_);
    return false;
  }

  template <class T>
  T Big(const uint8_t* q) {
    // Copied out first because the bytes may be unaligned. The swap presumes a little-endian host:
    // bytes 01 2C load as 0x2C01 and swap to 0x012C, which is 300.
    T v;
    std::memcpy(&v, q, sizeof v);
    if constexpr (sizeof(T) == 2)
      return __builtin_bswap16(v);
    else if constexpr (sizeof(T) == 4)
      return __builtin_bswap32(v);
    else if constexpr (sizeof(T) == 8)
      return __builtin_bswap64(v);
    else
      return v;
  }

  // Reads the fixed part of the next value and, for strings, bins and exts, skips their bytes.
  // The one-byte forms that make most of a body are handled inline.
  __attribute__((always_inline)) bool ReadHead(Head& h) {
    if (p_ == end_) [[unlikely]]
      return Truncated();
    const uint8_t tag = *p_;
    // A tag up to 0x7f is itself the value, so 0x05 is the integer 5.
    if (tag <= 0x7f) {
      ++p_;
      h.type = Head::kUInt;
      h.u = tag;
      return true;
    }
    // The low five bits are the length: 0xa3 is followed by 3 bytes of text, and the cursor moves
    // 4.
    if ((tag & 0xe0) == 0xa0) {
      const uint32_t n = tag & 0x1f;
      // The tag is still counted in the bytes left, hence <= and not <: a 3-byte string needs 4
      // bytes here.
      if (static_cast<std::size_t>(end_ - p_) <= n) [[unlikely]]
        return Truncated();
      h.type = Head::kStr;
      h.n = n;
      h.s = reinterpret_cast<const char*>(p_ + 1);
      p_ += 1 + n;
      return true;
    }
    return ReadHeadSlow(h);
  }

  // Needs at least one unread byte, which ReadHead has checked. Tags up to 0x7f and 0xa0 to 0xbf
  // never get here.
  bool ReadHeadSlow(Head& h) {
    const uint8_t tag = *p_++;
    // The tag read as a signed byte is the value: 0xff gives -1 and 0xe0 gives -32.
    if (tag >= 0xe0) {
      h.type = Head::kInt;
      h.i = static_cast<int8_t>(tag);
      return true;
    }
    // The count is in the low four bits, so 0x93 opens an array of 3. The elements stay unread,
    // and the caller must read or skip them.
    if ((tag & 0xf0) == 0x90) {
      h.type = Head::kArray;
      h.n = tag & 0x0f;
      return true;
    }
    if ((tag & 0xf0) == 0x80) {
      h.type = Head::kMap;
      h.n = tag & 0x0f;
      return true;
    }
    // Measured after the tag and not updated, so need() is valid only before the cursor moves
    // again.
    const std::size_t left = static_cast<std::size_t>(end_ - p_);
    auto need = [&](std::size_t n) { return left >= n; };
    switch (tag) {
      case 0xc0:
        h.type = Head::kNil;
        return true;
      case 0xc2:
      case 0xc3:
        h.type = Head::kBool;
        h.b = tag == 0xc3;
        return true;
      case 0xcc:
      case 0xd0:
        return Integer<uint8_t, int8_t>(h, tag == 0xcc);
      case 0xcd:
      case 0xd1:
        return Integer<uint16_t, int16_t>(h, tag == 0xcd);
      case 0xce:
      case 0xd2:
        return Integer<uint32_t, int32_t>(h, tag == 0xce);
      case 0xcf:
      case 0xd3:
        return Integer<uint64_t, int64_t>(h, tag == 0xcf);
      case 0xca: {
        if (!need(4)) return Truncated();
        const uint32_t bits = Big<uint32_t>(p_);
        h.type = Head::kF32;
        std::memcpy(&h.f, &bits, 4);
        p_ += 4;
        return true;
      }
      case 0xcb: {
        if (!need(8)) return Truncated();
        const uint64_t bits = Big<uint64_t>(p_);
        h.type = Head::kF64;
        std::memcpy(&h.d, &bits, 8);
        p_ += 8;
        return true;
      }
      case 0xd9:
      case 0xc4:
        if (!need(1)) return Truncated();
        // The length byte is consumed while the arguments are evaluated, so the check inside Bytes
        // counts only what follows it.
        return Bytes(h, tag == 0xd9 ? Head::kStr : Head::kBin, *p_++);
      case 0xda:
      case 0xc5:
        if (!need(2)) return Truncated();
        p_ += 2;
        return Bytes(h, tag == 0xda ? Head::kStr : Head::kBin, Big<uint16_t>(p_ - 2));
      case 0xdb:
      case 0xc6:
        if (!need(4)) return Truncated();
        p_ += 4;
        return Bytes(h, tag == 0xdb ? Head::kStr : Head::kBin, Big<uint32_t>(p_ - 4));
      case 0xd4:
      case 0xd5:
      case 0xd6:
      case 0xd7:
      case 0xd8:  // fixext: a type byte and 1, 2, 4, 8 or 16 bytes
        if (!need(1)) return Truncated();
        ++p_;
        // The size doubles with each tag: 0xd4 gives 1, 0xd6 gives 4 and 0xd8 gives 16.
        return Bytes(h, Head::kExt, 1u << (tag - 0xd4));
      case 0xc7:
        if (!need(2)) return Truncated();
        p_ += 2;
        // The length comes before the type byte, so it is two back from the cursor. The type is
        // dropped, because no field accepts an ext.
        return Bytes(h, Head::kExt, p_[-2]);
      case 0xc8:
        if (!need(3)) return Truncated();
        p_ += 3;
        return Bytes(h, Head::kExt, Big<uint16_t>(p_ - 3));
      case 0xc9:
        if (!need(5)) return Truncated();
        p_ += 5;
        return Bytes(h, Head::kExt, Big<uint32_t>(p_ - 5));
      case 0xdc:
      case 0xde:
        if (!need(2)) return Truncated();
        h.type = tag == 0xdc ? Head::kArray : Head::kMap;
        // For a map this counts entries, not values; Record and SkipContents double it.
        h.n = Big<uint16_t>(p_);
        p_ += 2;
        return true;
      case 0xdd:
      case 0xdf:
        if (!need(4)) return Truncated();
        h.type = tag == 0xdd ? Head::kArray : Head::kMap;
        h.n = Big<uint32_t>(p_);
        p_ += 4;
        return true;
      default:  // 0xc1 is never used
        // The cursor is already past the tag, so one back points the error at the tag itself.
        return Fail(p_ - 1, "malformed data");
    }
  }

  // A big-endian integer of U's width, unsigned or as S.
  template <class U, class S>
  bool Integer(Head& h, bool is_unsigned) {
    if (static_cast<std::size_t>(end_ - p_) < sizeof(U)) return Truncated();
    const U v = Big<U>(p_);
    p_ += sizeof(U);
    if (is_unsigned) {
      h.type = Head::kUInt;
      h.u = v;
    } else {
      // The cast to S restores the sign before widening: a one-byte 0xff is 255 as U but -1 as S.
      SetSigned(h, static_cast<S>(v));
    }
    return true;
  }

  // Non-negative values of the signed forms read as unsigned, as the writer's shortest form does.
  static void SetSigned(Head& h, int64_t v) {
    // Together with the one-byte negative form this makes every kInt head negative. Code that
    // handles kUInt therefore sees all the non-negative values, however they were written.
    if (v >= 0) {
      h.type = Head::kUInt;
      h.u = static_cast<uint64_t>(v);
    } else {
      h.type = Head::kInt;
      h.i = v;
    }
  }

  // Nothing is copied; the head only points at the bytes. A length of zero is valid, and s may
  // then equal the end of the body, so it must not be read without looking at n.
  bool Bytes(Head& h, Head::Type type, uint32_t n) {
    if (static_cast<std::size_t>(end_ - p_) < n) return Truncated();
    h.type = type;
    h.n = n;
    h.s = reinterpret_cast<const char*>(p_);
    p_ += n;
    return true;
  }

  // Every element a container announces needs at least one byte not read yet, counting the
  // elements still owed by the containers around it.
  bool Open(const uint8_t* at, uint64_t elements, int depth) {
    // Bounds the recursion, and with it the stack a body can use. With a limit of 2, the root map
    // and its direct children may be containers, but a container inside those children is refused.
    if (depth >= max_depth_) return Fail(at, "nested deeper than " + std::to_string(max_depth_));
    pending_ += elements;
    // Suppose an array of 6 opens with 10 bytes left. Its first element is taken off, leaving 5
    // owed, and its head leaves 9 bytes. If that element claims 5 more, the total of 10 exceeds 9
    // and it fails, though 5 alone would have fitted.
    if (pending_ > static_cast<uint64_t>(end_ - p_)) {
      return Fail(at, "container of " + std::to_string(elements) + " elements in a body of " +
                          std::to_string(end_ - begin_) + " bytes");
    }
    return true;
  }

  // Memory the body makes us allocate, roughly, against a budget that grows with the body.
  bool Charge(const uint8_t* at, std::size_t bytes) {
    // Charges add up over the whole body and are never given back, so many modest lists are
    // stopped just as one large list is. Callers must charge before they allocate.
    charged_ += bytes;
    if (charged_ > budget_) {
      return Fail(
          at, "body would build more than " + std::to_string(budget_ >> 20) + " MiB of records");
    }
    return true;
  }

  // Skips the contents of a container whose head was read at `at`.
  bool SkipContents(const Head& h, const uint8_t* at, int depth) {
    // Scalars, strings, bins and exts were wholly consumed by ReadHead, so only containers have
    // anything left to skip.
    if (h.type != Head::kArray && h.type != Head::kMap) return true;
    // Widened before doubling, as a map may announce up to 2^32 - 1 entries and twice that
    // overflows 32 bits.
    const uint64_t n = h.type == Head::kMap ? uint64_t{h.n} * 2 : h.n;
    if (!Open(at, n, depth)) return false;
    for (uint64_t i = 0; i < n; ++i) {
      // Taken off before the element is read, so that a container opened by it is measured against
      // its remaining siblings only.
      --pending_;
      const uint8_t* elem_at = p_;
      Head e;
      if (!ReadHead(e) || !SkipContents(e, elem_at, depth + 1)) return false;
    }
    return true;
  }

  // Reads n entries into fields of `record`, in whatever order they come. Fields the map does not
  // mention keep their values, and a name that comes twice is read twice into the same field.
  bool Record(const RecordDesc& desc, void* record, uint32_t n, int depth) {
    const uint8_t* at = p_;
    if (!Open(at, uint64_t{n} * 2, depth)) return false;
    for (uint32_t i = 0; i < n; ++i) {
      // The key and its value are settled together.
      pending_ -= 2;
      const uint8_t* key_at = p_;
      Head k;
      if (!ReadHead(k)) return false;
      const FieldDesc* f = nullptr;
      if (k.type == Head::kStr) {
        f = FindKey(desc, k.s, k.n, i);
      } else if (!SkipContents(k, key_at, depth + 1)) {
        return false;  // keys are field names: any other key's entry is skipped
      }
      const uint8_t* value_at = p_;
      Head v;
      if (!ReadHead(v)) {
        // The value's head was cut off, but the key is known, so the error can still name the
        // field.
        if (f) path.insert(0, std::string(".") + f->name);
        return false;
      }
      if (!f) {
        // An unknown field is not an error, yet its value must still be well formed and within the
        // depth limit, since the cursor has to land exactly on the next key.
        if (!SkipContents(v, value_at, depth + 1)) return false;
        continue;
      }
      if (!Value(*f->type, f->In(record), v, value_at, depth + 1)) {
        // Inner segments go in first: for a bad A in the second item, path grows from ".A" to
        // "[1].A" to ".Items[1].A".
        path.insert(0, std::string(".") + f->name);
        return false;
      }
    }
    return true;
  }

  bool Mismatch(const TypeDesc& t, const Head& h, const uint8_t* at) {
    return Fail(at, std::string("expected ") + Expected(t) + ", got " + HeadName(h.type));
  }

  // Stores the value whose head `h` was read at `at` into `p`; containers read their contents.
  bool Value(const TypeDesc& type, void* p, const Head& h, const uint8_t* at, int depth) {
    // Tested before the optional is filled, so a nil does not create an empty value in it. In a
    // list, a nil element stays as the list's make left it.
    if (h.type == Head::kNil) return true;  // a nil keeps the field as it is
    const TypeDesc* t = &type;
    if (t->kind == FieldKind::kOptional) {
      // From here p is the address of the contained value and t its type, so the switch below
      // needs no special case for optionals.
      p = t->optional->emplace(p);
      t = t->elem;
    }
    switch (t->kind) {
      case FieldKind::kBool:
        // Strict: the integers 0 and 1 are not taken as booleans.
        if (h.type != Head::kBool) return Mismatch(*t, h, at);
        *static_cast<bool*>(p) = h.b;
        return true;
      case FieldKind::kFloat:
      case FieldKind::kDouble: {
        double d;
        switch (h.type) {
          case Head::kUInt:
            d = static_cast<double>(h.u);
            break;
          case Head::kInt:
            d = static_cast<double>(h.i);
            break;
          case Head::kF32:
            d = h.f;
            break;
          case Head::kF64:
            d = h.d;
            break;
          default:
            return Mismatch(*t, h, at);
        }
        // Going through double could round twice. For 2^60 + 2^36 + 1, double drops the 1 and
        // leaves an exact tie, which float rounds down to 2^60; the direct cast rounds up to 2^60
        // + 2^37. A float32 value survives the trip through double unchanged.
        if (t->kind == FieldKind::kFloat) {
          // An integer straight to float, as a cast of the integer would round it.
          *static_cast<float*>(p) = h.type == Head::kUInt  ? static_cast<float>(h.u)
                                    : h.type == Head::kInt ? static_cast<float>(h.i)
                                                           : static_cast<float>(d);
        } else {
          *static_cast<double*>(p) = d;
        }
        return true;
      }
      case FieldKind::kString:
        // Bin too: some writers send strings as bin.
        if (h.type != Head::kStr && h.type != Head::kBin) return Mismatch(*t, h, at);
        // Copies the text, so the record does not depend on the body afterwards. The explicit
        // length keeps embedded zero bytes.
        static_cast<std::string*>(p)->assign(h.s, h.n);
        return true;
      case FieldKind::kEnum:
        return Enum(*t, p, h, at);
      case FieldKind::kList:
        return List(*t, p, h, at, depth);
      case FieldKind::kRecord:
        if (h.type != Head::kMap) return Mismatch(*t, h, at);
        // An inline record lives inside its parent's storage, so nothing is allocated and nothing
        // is charged.
        return Record(*t->record, p, h.n, depth);
      case FieldKind::kRecordPtr: {
        if (h.type != Head::kMap) return Mismatch(*t, h, at);
        // A nested record the constructor already made is read into, keeping its defaults.
        void* record = t->record->ops->shared_get(p);
        if (!record) {
          // A flat estimate of 16 bytes a field, made before the record exists: 10 fields charge
          // 160.
          if (!Charge(at, std::size_t{t->record->field_count} * 16)) return false;
          record = base::SharedMakeRecord(*t->record, p);
        }
        return Record(*t->record, record, h.n, depth);
      }
      case FieldKind::kOptional:
        return Mismatch(*t, h, at);  // optionals hold strings and lists only
      default:                       // integers
        // Heads are split by sign, so each store function gets the representation it can
        // range-check. Floating-point values are refused even when whole: 3.0 does not fill an
        // integer field.
        if (h.type == Head::kUInt) {
          if (!StoreU(*t, p, h.u)) {
            return Fail(at, std::to_string(h.u) + " does not fit " + base::IntegerTypeName(*t));
          }
          return true;
        }
        if (h.type == Head::kInt) {
          if (!base::StoreSigned(*t, p, h.i)) {
            return Fail(at, std::to_string(h.i) + " does not fit " + base::IntegerTypeName(*t));
          }
          return true;
        }
        return Mismatch(*t, h, at);
    }
  }

  // Accepts a number or a name. The cases below only work out v; the field is written once at the
  // end, so a refused value leaves it as it was.
  bool Enum(const TypeDesc& t, void* p, const Head& h, const uint8_t* at) {
    const base::EnumInfo& info = t.enum_info();
    int64_t v;
    if (h.type == Head::kUInt) {
      // The first test must come before the cast: a value above INT64_MAX would turn negative and
      // could then pass Fits as a different number.
      if (h.u > static_cast<uint64_t>(INT64_MAX) || !info.Fits(static_cast<int64_t>(h.u))) {
        return Fail(at, std::to_string(h.u) + " does not fit " + info.Name());
      }
      v = static_cast<int64_t>(h.u);
    } else if (h.type == Head::kInt) {
      if (!info.Fits(h.i)) return Fail(at, std::to_string(h.i) + " does not fit " + info.Name());
      v = h.i;
    } else if (h.type == Head::kStr) {
      const std::string_view s(h.s, h.n);
      if (std::optional<int64_t> value = info.ValueOf(s)) {
        v = *value;
      } else if (IsErrorCode(t)) {
        // A code newer than this client: still an error reply, not a lost frame.
        v = static_cast<int64_t>(nDataTables::ErrorCode::EC_Apifail);
      } else {
        // Quotes at most 64 bytes of the name, so a long string in the body cannot swell the error
        // text.
        return Fail(at, "\"" + std::string(s.substr(0, 64)) + "\" is not a " + info.Name());
      }
    } else {
      return Mismatch(t, h, at);
    }
    base::StoreSigned(t, p, v);
    return true;
  }

  bool List(const TypeDesc& t, void* p, const Head& h, const uint8_t* at, int depth) {
    if (h.type == Head::kBin && t.elem->kind == FieldKind::kUInt8) {
      // Lenient: some writers send byte lists as bin.
      auto& list = *static_cast<std::vector<uint8_t>*>(p);
      // Needs no Open or Charge: there are no elements to owe, and the copy is no larger than the
      // bytes already present in the body.
      list.assign(reinterpret_cast<const uint8_t*>(h.s),
                  reinterpret_cast<const uint8_t*>(h.s) + h.n);
      return true;
    }
    if (h.type != Head::kArray) return Mismatch(t, h, at);
    if (!Open(at, h.n, depth)) return false;
    // The count is bounded by the bytes left, so the whole list is charged and sized at once:
    // no regrowth, and a hostile count fails before anything is built.
    if (!Charge(at, std::size_t{h.n} * t.list->elem_size)) return false;
    // Sizes the list first, so the elements exist and each one is filled in place. The data
    // pointer is taken only afterwards, and the list must not be resized while the loop runs.
    t.list->make(p, h.n);
    char* elem = static_cast<char*>(t.list->data(p));
    const std::size_t step = t.list->elem_size;
    const TypeDesc& et = *t.elem;
    // Elements are reached by byte offset, as their type is known only from the descriptor: with a
    // size of 24, element 2 starts at byte 48.
    for (uint32_t i = 0; i < h.n; ++i, elem += step) {
      --pending_;
      const uint8_t* elem_at = p_;
      Head e;
      if (!ReadHead(e) || !Value(et, elem, e, elem_at, depth + 1)) {
        // Added for a truncated head as well as for a bad value, so both errors name the index.
        path.insert(0, "[" + std::to_string(i) + "]");
        return false;
      }
    }
    return true;
  }

  const uint8_t* const begin_;
  const uint8_t* p_;
  const uint8_t* const end_;
  const int max_depth_;
  // Elements announced by open containers and not yet begun. Open adds to it, and the loops take
  // each element off just before reading it.
  uint64_t pending_ = 0;
  std::size_t charged_ = 0;
  const std::size_t budget_;
};

}  // namespace

// Values are stored as they are read, so after a failure the record may be partly filled and
// should not be used. The empty check comes first to give a clearer message than "truncated".
base::ReadStatus ReadMsgpackRecord(const RecordDesc& desc, void* record,
                                   std::span<const uint8_t> bytes, const MsgpackLimits& limits) {
  if (bytes.empty()) return base::ReadStatus::Failure(desc.name, {}, "empty body");
  Reader r(bytes, limits);
  if (r.Root(desc, record)) return {};
  return base::ReadStatus::Failure(desc.name, r.path, r.message, r.offset);
}

}  // namespace net::wire_detail
