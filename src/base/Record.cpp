/*
 * Finds, loads, stores, copies, clears, compares and logs record values through their descriptors
 * alone. Work on a whole record loops over its fields and passes each to a function that switches
 * on TypeDesc::kind and recurses into elements and nested records. Steps that need the real
 * record, vector or optional type go through the function pointers in RecordOps, ListOps and
 * OptionalOps. Value pointers are untyped, so the caller must pass the descriptor of the object
 * actually stored there.
 */
#include "base/Record.h"

#include "base/Text.h"

#include <charconv>
#include <cstring>
#include <limits>

namespace base {

// Tries the hint before scanning from the start, so keys in declared order cost one comparison
// each. A hint past the end is ignored, and an unknown name gives null.
const FieldDesc* RecordDesc::FindField(std::string_view name, uint32_t hint) const noexcept {
  auto is = [name](const FieldDesc& f) {
    return f.name_size == name.size() && std::memcmp(f.name, name.data(), name.size()) == 0;
  };
  if (hint < field_count && is(fields[hint])) return &fields[hint];
  for (uint32_t i = 0; i < field_count; ++i) {
    if (is(fields[i])) return &fields[i];
  }
  return nullptr;
}

bool IsInteger(FieldKind kind) noexcept {
  switch (kind) {
    case FieldKind::kInt8:
    case FieldKind::kInt16:
    case FieldKind::kInt32:
    case FieldKind::kInt64:
    case FieldKind::kUInt8:
    case FieldKind::kUInt16:
    case FieldKind::kUInt32:
    case FieldKind::kUInt64:
      return true;
    default:
      return false;
  }
}

int64_t LoadSigned(const TypeDesc& type, const void* p) noexcept {
  if (type.is_signed) {
    switch (type.bytes) {
      case 1:
        return *static_cast<const int8_t*>(p);
      case 2:
        return *static_cast<const int16_t*>(p);
      case 4:
        return *static_cast<const int32_t*>(p);
      default:
        return *static_cast<const int64_t*>(p);
    }
  }
  // Each loader passes the other signedness across and handles its own, so the two calls cannot
  // bounce back and forth.
  return static_cast<int64_t>(LoadUnsigned(type, p));
}

uint64_t LoadUnsigned(const TypeDesc& type, const void* p) noexcept {
  // An int8 holding -1 is sign-extended and comes out as UINT64_MAX, not 255.
  if (type.is_signed) return static_cast<uint64_t>(LoadSigned(type, p));
  switch (type.bytes) {
    case 1:
      return *static_cast<const uint8_t*>(p);
    case 2:
      return *static_cast<const uint16_t*>(p);
    case 4:
      return *static_cast<const uint32_t*>(p);
    default:
      return *static_cast<const uint64_t*>(p);
  }
}

namespace {

template <class T>
void StoreAs(void* p, uint64_t bits) {
  const T v = static_cast<T>(bits);
  std::memcpy(p, &v, sizeof v);
}

// Keeps the low bytes and drops the rest unchecked, so the range must be tested before the call. A
// negative value keeps its two's complement form: -2 as int16 is stored as 0xFFFE.
void StoreBits(const TypeDesc& type, void* p, uint64_t bits) {
  switch (type.bytes) {
    case 1:
      StoreAs<uint8_t>(p, bits);
      break;
    case 2:
      StoreAs<uint16_t>(p, bits);
      break;
    case 4:
      StoreAs<uint32_t>(p, bits);
      break;
    default:
      StoreAs<uint64_t>(p, bits);
      break;
  }
}

}  // namespace

bool StoreSigned(const TypeDesc& type, void* p, int64_t value) noexcept {
  const int bits = type.bytes * 8;
  if (type.is_signed) {
    // For one byte lim is 128, so -128 to 127 pass. Eight bytes skip the test: every int64 fits,
    // and -lim would overflow.
    if (bits < 64) {
      const int64_t lim = int64_t{1} << (bits - 1);
      if (value < -lim || value >= lim) return false;
    }
  } else {
    if (value < 0) return false;
    if (bits < 64 && value >= (int64_t{1} << bits)) return false;
  }
  StoreBits(type, p, static_cast<uint64_t>(value));
  return true;
}

bool StoreUnsigned(const TypeDesc& type, void* p, uint64_t value) noexcept {
  const int bits = type.bytes * 8;
  // The sign bit cannot hold part of the value: int8 takes up to 127, int64 up to 2^63 - 1.
  const int value_bits = type.is_signed ? bits - 1 : bits;
  if (value_bits < 64 && value >= (uint64_t{1} << value_bits)) return false;
  StoreBits(type, p, value);
  return true;
}

std::shared_ptr<void> MakeSharedRecord(const RecordDesc& desc) {
  const RecordOps* ops = desc.ops;
  // The deleter captures only the pointer to the ops table, so that table must outlive every owner
  // of the record.
  return std::shared_ptr<void>(ops->create(), [ops](void* r) { ops->destroy(r); });
}

void* SharedMakeRecord(const RecordDesc& desc, void* ptr) {
  std::shared_ptr<void> record = MakeSharedRecord(desc);
  // Taken before the move, which leaves record empty. The returned pointer owns nothing and lasts
  // only while some shared_ptr holds the record.
  void* raw = record.get();
  desc.ops->shared_set(ptr, std::move(record));
  return raw;
}

void ResetRecord(const RecordDesc& desc, void* record) {
  for (const FieldDesc& f : desc.Fields()) {
    void* p = f.In(record);
    // Clearing first brings the field to its unmarked state, and the marks then add to it. A
    // pointer field only lets go of its old record, so other holders see no change.
    ClearValue(*f.type, p);
    if (f.init == FieldInit::kEmpty && f.type->kind == FieldKind::kOptional) {
      f.type->optional->emplace(p);
    } else if (f.init == FieldInit::kNew && f.type->kind == FieldKind::kRecordPtr) {
      SharedMakeRecord(*f.type->record, p);
    }
  }
}

void CopyValue(const TypeDesc& type, void* dst, const void* src) {
  if (dst == src) return;
  switch (type.kind) {
    case FieldKind::kString:
      *static_cast<std::string*>(dst) = *static_cast<const std::string*>(src);
      break;
    case FieldKind::kOptional:
      if (const void* inner = type.optional->get(src)) {
        CopyValue(*type.elem, type.optional->emplace(dst), inner);
      } else {
        type.optional->reset(dst);
      }
      break;
    case FieldKind::kList: {
      const std::size_t n = type.list->size(src);
      // Drops the old elements of dst: copying three over five leaves three.
      type.list->make(dst, n);
      for (std::size_t i = 0; i < n; ++i) {
        CopyValue(*type.elem, ListAt(type, dst, i), ListAt(type, src, i));
      }
      break;
    }
    case FieldKind::kRecord:
      for (const FieldDesc& f : type.record->Fields()) CopyValue(*f.type, f.In(dst), f.In(src));
      break;
    case FieldKind::kRecordPtr:
      type.record->ops->shared_assign(dst, src);
      break;
    default:
      // TypeDesc::bytes is the width for these kinds and 0 for the others, so a kind that needs
      // its own case would copy nothing here.
      std::memcpy(dst, src, type.bytes);
      break;  // bool, numbers, enumerations
  }
}

void ClearValue(const TypeDesc& type, void* p) {
  switch (type.kind) {
    case FieldKind::kBool:
      *static_cast<bool*>(p) = false;
      break;
    case FieldKind::kFloat:
      *static_cast<float*>(p) = 0.f;
      break;
    case FieldKind::kDouble:
      *static_cast<double*>(p) = 0.;
      break;
    case FieldKind::kString:
      static_cast<std::string*>(p)->clear();
      break;
    case FieldKind::kOptional:
      type.optional->reset(p);
      break;
    case FieldKind::kList:
      type.list->make(p, 0);
      break;
    case FieldKind::kRecord:
      // A record held by value returns to its marks, not to plain zeros, so this function and
      // ResetRecord call each other.
      ResetRecord(*type.record, p);
      break;
    case FieldKind::kRecordPtr:
      type.record->ops->shared_reset(p);
      break;
    default:
      StoreBits(type, p, 0);
      break;  // integers and enumerations
  }
}

bool ValueEquals(const TypeDesc& type, const void* a, const void* b) {
  switch (type.kind) {
    case FieldKind::kBool:
      return *static_cast<const bool*>(a) == *static_cast<const bool*>(b);
    case FieldKind::kFloat:
      // NaN differs from itself, so a field holding one is unequal even to its own copy, while 0
      // and -0 compare equal.
      return *static_cast<const float*>(a) == *static_cast<const float*>(b);
    case FieldKind::kDouble:
      return *static_cast<const double*>(a) == *static_cast<const double*>(b);
    case FieldKind::kString:
      return *static_cast<const std::string*>(a) == *static_cast<const std::string*>(b);
    case FieldKind::kOptional: {
      const void* ia = type.optional->get(a);
      const void* ib = type.optional->get(b);
      // Two absent values are equal, but an absent list differs from one that is present and
      // empty.
      if (!ia || !ib) return !ia && !ib;
      return ValueEquals(*type.elem, ia, ib);
    }
    case FieldKind::kList: {
      void* la = const_cast<void*>(a);
      void* lb = const_cast<void*>(b);
      const std::size_t n = type.list->size(la);
      if (n != type.list->size(lb)) return false;
      for (std::size_t i = 0; i < n; ++i) {
        if (!ValueEquals(*type.elem, ListAt(type, la, i), ListAt(type, lb, i))) return false;
      }
      return true;
    }
    case FieldKind::kRecord:
      return RecordEquals(*type.record, a, b);
    case FieldKind::kRecordPtr: {
      const void* ra = type.record->ops->shared_get(a);
      const void* rb = type.record->ops->shared_get(b);
      // True for one shared record or two nulls. The deep walk is skipped, so a shared record
      // equals itself even when it holds a NaN.
      if (ra == rb) return true;
      if (!ra || !rb) return false;
      return RecordEquals(*type.record, ra, rb);
    }
    default:
      return LoadUnsigned(type, a) == LoadUnsigned(type, b);
  }
}

bool RecordEquals(const RecordDesc& desc, const void* a, const void* b) {
  for (const FieldDesc& f : desc.Fields()) {
    if (!ValueEquals(*f.type, f.In(a), f.In(b))) return false;
  }
  return true;
}

namespace {

// Deeper than any real record; stops a cycle through shared pointers from recursing forever.
constexpr int kMaxLogDepth = 64;

template <class T>
void AppendNumber(std::string& out, T value) {
  // A uint64 needs 20 characters and the shortest exact form of a double at most 24, so res.ec
  // needs no test.
  char buf[64];
  auto res = std::to_chars(buf, buf + sizeof buf, value);
  out.append(buf, res.ptr);
}

void AppendRecord(std::string& out, const RecordDesc& desc, const void* record, int depth);

// Lists and records add a level to depth, an optional does not. A record in a list field thus lies
// two levels below its owner.
void AppendValue(std::string& out, const TypeDesc& type, const void* p, int depth) {
  switch (type.kind) {
    case FieldKind::kBool:
      out += *static_cast<const bool*>(p) ? "true" : "false";
      break;
    case FieldKind::kFloat:
      AppendNumber(out, *static_cast<const float*>(p));
      break;
    case FieldKind::kDouble:
      AppendNumber(out, *static_cast<const double*>(p));
      break;
    case FieldKind::kString:
      AppendQuoted(out, *static_cast<const std::string*>(p));
      break;
    case FieldKind::kEnum:
      out += type.enum_info().ToString(LoadSigned(type, p));
      break;
    case FieldKind::kOptional: {
      const void* inner = type.optional->get(p);
      if (inner) {
        AppendValue(out, *type.elem, inner, depth);
      } else {
        out += "null";
      }
      break;
    }
    case FieldKind::kList: {
      void* list = const_cast<void*>(p);
      const std::size_t n = type.list->size(list);
      out += '[';
      for (std::size_t i = 0; i < n; ++i) {
        if (i) out += ", ";
        AppendValue(out, *type.elem, ListAt(type, list, i), depth + 1);
      }
      out += ']';
      break;
    }
    case FieldKind::kRecord:
      AppendRecord(out, *type.record, p, depth + 1);
      break;
    case FieldKind::kRecordPtr: {
      const void* r = type.record->ops->shared_get(p);
      if (r) {
        AppendRecord(out, *type.record, r, depth + 1);
      } else {
        out += "null";
      }
      break;
    }
    default:
      if (type.is_signed) {
        AppendNumber(out, LoadSigned(type, p));
      } else {
        AppendNumber(out, LoadUnsigned(type, p));
      }
      break;
  }
}

void AppendRecord(std::string& out, const RecordDesc& desc, const void* record, int depth) {
  out += desc.name;
  // A type can contain itself only by way of a record, so the limit is tested here alone. Depth 64
  // is still written out; depth 65 gives the name and "{...}".
  if (depth > kMaxLogDepth) {
    out += "{...}";
    return;
  }
  out += '{';
  bool first = true;
  for (const FieldDesc& f : desc.Fields()) {
    // Skipping before the comma means a hidden first field leaves no stray separator. Nested
    // records come through here too, which hides their secret fields as well.
    if (f.Secret()) continue;
    if (!first) out += ", ";
    first = false;
    out += f.name;
    out += '=';
    AppendValue(out, *f.type, f.In(record), depth);
  }
  out += '}';
}

}  // namespace

std::string RecordToLogText(const RecordDesc& desc, const void* record) {
  std::string out;
  AppendRecord(out, desc, record, 0);
  return out;
}

std::size_t CopyByName(const RecordDesc& src_desc, const void* src, const RecordDesc& dst_desc,
                       void* dst) {
  std::size_t copied = 0;
  uint32_t index = 0;
  for (const FieldDesc& from : src_desc.Fields()) {
    // The index advances for every source field, matched or not, so it stays the field's position
    // in the source. When dst declares the name elsewhere, the hint misses and the scan finds it.
    const FieldDesc* to = dst_desc.FindField(from.name, index++);
    // One TypeDesc per C++ type, so the same pointer means the same type.
    if (!to || to->type != from.type) continue;
    // A field copied onto itself is not counted, so copying a record to itself returns 0.
    if (src == dst && to == &from) continue;
    CopyValue(*from.type, to->In(dst), from.In(src));
    ++copied;
  }
  return copied;
}

// Goes by width and sign without looking at kind: an enumeration over int32 gives "int32", but so
// would a float, so callers must pass an integer or enumeration type.
const char* IntegerTypeName(const TypeDesc& type) noexcept {
  switch (type.bytes) {
    case 1:
      return type.is_signed ? "int8" : "uint8";
    case 2:
      return type.is_signed ? "int16" : "uint16";
    case 4:
      return type.is_signed ? "int32" : "uint32";
    default:
      return type.is_signed ? "int64" : "uint64";
  }
}

}  // namespace base
