/*
 * Turns a record into a flat byte vector and back by walking its RecordDesc, with no code per
 * record type. Write emits a magic, the type name and a presence byte, then the fields; Read
 * checks them in the same order. Writer::Value and Reader::Value recurse through Record and mirror
 * each other case by case, so a change to one needs the same change in the other. Fields carry no
 * names or kinds in the bytes, so both sides must agree on their order. Malformed input throws
 * InnerSerializerError, and fields read before the throw stay changed in the target.
 */
#include "core/InnerSerializer.h"

#include <cstring>
#include <string>

namespace core {

namespace {

constexpr uint8_t kMagic[4] = {'Q', 'I', 'S', '1'};
// Bounds the reader's recursion. Read starts at 0, and a list and a nested record each add one, so
// a record inside a list sits two levels deeper than its holder.
constexpr int kMaxDepth = 64;

class Writer {
 public:
  std::vector<uint8_t> out;

  void U8(uint8_t v) { out.push_back(v); }
  // Shifting puts the low byte first whatever the host's byte order: 0x01020304 goes out as 04 03
  // 02 01.
  void U32(uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(v >> (8 * i)));
  }
  void U64(uint64_t v) {
    for (int i = 0; i < 8; ++i) out.push_back(static_cast<uint8_t>(v >> (8 * i)));
  }
  void Bytes(const void* p, std::size_t n) {
    const auto* b = static_cast<const uint8_t*>(p);
    out.insert(out.end(), b, b + n);
  }
  // The length goes first and no terminator follows, so text with embedded zero bytes survives.
  void Text(std::string_view s) {
    U32(static_cast<uint32_t>(s.size()));
    Bytes(s.data(), s.size());
  }

  void Record(const base::RecordDesc& desc, const void* r) {
    U32(desc.field_count);
    for (const base::FieldDesc& f : desc.Fields()) Value(*f.type, f.In(r));
  }

  void Value(const base::TypeDesc& t, const void* v) {
    using K = base::FieldKind;
    switch (t.kind) {
      case K::kBool:
        U8(*static_cast<const bool*>(v) ? 1 : 0);
        break;
      case K::kFloat: {
        // Copying the bits instead of converting the value keeps negative zero and NaN patterns
        // exact.
        uint32_t bits;
        std::memcpy(&bits, v, 4);
        U32(bits);
        break;
      }
      case K::kDouble: {
        uint64_t bits;
        std::memcpy(&bits, v, 8);
        U64(bits);
        break;
      }
      case K::kString:
        Text(*static_cast<const std::string*>(v));
        break;
      case K::kOptional: {
        const void* inner = t.optional->get(v);
        U8(inner ? 1 : 0);
        if (inner) Value(*t.elem, inner);
        break;
      }
      case K::kList: {
        const std::size_t n = t.list->size(v);
        U32(static_cast<uint32_t>(n));
        for (std::size_t i = 0; i < n; ++i) Value(*t.elem, base::ListAt(t, v, i));
        break;
      }
      case K::kRecord:
        Record(*t.record, v);
        break;
      case K::kRecordPtr: {
        const void* r = t.record->ops->shared_get(v);
        U8(r ? 1 : 0);
        if (r) Record(*t.record, r);
        break;
      }
      default:  // integers and enumerations, by width
        // Integers take eight bytes whatever their declared width, and signed ones are
        // sign-extended: -2 in a one-byte field becomes FE followed by seven FF.
        U64(t.is_signed ? static_cast<uint64_t>(base::LoadSigned(t, v)) : base::LoadUnsigned(t, v));
        break;
    }
  }
};

// Borrows the input span, which must outlive the reader. Only Take moves pos_, and it keeps pos_
// within the input, so the subtractions from in_.size() cannot wrap.
class Reader {
 public:
  explicit Reader(std::span<const uint8_t> in) : in_(in) {}

  uint8_t U8() { return Take(1)[0]; }
  uint32_t U32() {
    const uint8_t* p = Take(4);
    uint32_t v = 0;
    for (int i = 0; i < 4; ++i) v |= uint32_t(p[i]) << (8 * i);
    return v;
  }
  uint64_t U64() {
    const uint8_t* p = Take(8);
    uint64_t v = 0;
    for (int i = 0; i < 8; ++i) v |= uint64_t(p[i]) << (8 * i);
    return v;
  }
  std::string Text() {
    const uint32_t n = U32();
    const uint8_t* p = Take(n);
    return std::string(reinterpret_cast<const char*>(p), n);
  }
  const uint8_t* Take(std::size_t n) {
    // Compares with what is left instead of adding n to pos_, a sum that could overflow. With 10
    // bytes and pos_ at 8, a request for 4 exceeds the 2 left and throws.
    if (n > in_.size() - pos_) throw InnerSerializerError("truncated object bytes");
    const uint8_t* p = in_.data() + pos_;
    pos_ += n;
    return p;
  }

  void Record(const base::RecordDesc& desc, void* r, int depth) {
    if (depth > kMaxDepth) throw InnerSerializerError("objects nested too deeply");
    // Checked before any field is read, since a differing count would make the following bytes
    // land in the wrong fields.
    if (U32() != desc.field_count) {
      throw InnerSerializerError(std::string("field count differs for ") + desc.name);
    }
    for (const base::FieldDesc& f : desc.Fields()) Value(*f.type, f.In(r), depth);
  }

  void Value(const base::TypeDesc& t, void* v, int depth) {
    using K = base::FieldKind;
    switch (t.kind) {
      case K::kBool:
        *static_cast<bool*>(v) = U8() != 0;
        break;
      case K::kFloat: {
        const uint32_t bits = U32();
        std::memcpy(v, &bits, 4);
        break;
      }
      case K::kDouble: {
        const uint64_t bits = U64();
        std::memcpy(v, &bits, 8);
        break;
      }
      case K::kString:
        *static_cast<std::string*>(v) = Text();
        break;
      case K::kOptional:
        if (U8()) {
          // An optional passes depth on unchanged; only lists and records inside it count.
          Value(*t.elem, t.optional->emplace(v), depth);
        } else {
          t.optional->reset(v);
        }
        break;
      case K::kList: {
        const uint32_t n = U32();
        // Every element takes at least one byte: a count beyond the bytes left is damage.
        if (n > in_.size() - pos_) throw InnerSerializerError("list longer than its bytes");
        // Comes after the count check, so a damaged count of 4000000000 in a 100-byte input throws
        // before any list of that size is requested.
        t.list->make(v, n);
        for (uint32_t i = 0; i < n; ++i) Value(*t.elem, base::ListAt(t, v, i), depth + 1);
        break;
      }
      case K::kRecord:
        Record(*t.record, v, depth + 1);
        break;
      case K::kRecordPtr:
        if (U8()) {
          Record(*t.record, base::SharedMakeRecord(*t.record, v), depth + 1);
        } else {
          t.record->ops->shared_reset(v);
        }
        break;
      default: {
        const uint64_t bits = U64();
        // Signed values travel as their two's-complement bits.
        const bool stored = t.is_signed ? base::StoreSigned(t, v, static_cast<int64_t>(bits))
                                        : base::StoreUnsigned(t, v, bits);
        // The eight stored bytes can hold more than the field does: 300 for a one-byte unsigned
        // field throws instead of being cut to 44.
        if (!stored) throw InnerSerializerError("integer out of range");
        break;
      }
    }
  }

 private:
  std::span<const uint8_t> in_;
  std::size_t pos_ = 0;
};

}  // namespace

// A null record still yields the header, with presence byte 0 and no fields, which Read reports as
// false.
std::vector<uint8_t> InnerSerializer::Write(const base::RecordDesc& desc, const void* record) {
  Writer w;
  w.Bytes(kMagic, 4);
  w.Text(desc.name);
  w.U8(record ? 1 : 0);
  if (record) w.Record(desc, record);
  // The move is explicit because out is a member of w, and returning it plainly would copy the
  // buffer.
  return std::move(w.out);
}

// Returns false for a stored null and leaves the record untouched. The type name is compared
// before any field is decoded, so bytes of another type throw without changing the record.
bool InnerSerializer::Read(const base::RecordDesc& desc, void* record,
                           std::span<const uint8_t> bytes) {
  Reader r(bytes);
  if (std::memcmp(r.Take(4), kMagic, 4) != 0) throw InnerSerializerError("not an object graph");
  if (r.Text() != desc.name) {
    throw InnerSerializerError(std::string("the bytes hold another type than ") + desc.name);
  }
  if (!r.U8()) return false;
  r.Record(desc, record, 0);
  return true;
}

}  // namespace core
