/*
 * Turns records in memory into MessagePack by walking their type descriptors, and hands decoding
 * to the MessagePack reader with this class's limits. Both encode entry points build a Writer over
 * the caller's vector; its Value and Record call each other down the tree, passing the depth
 * along. A failure unwinds at once, each Record putting its field name before the message, and the
 * bytes already appended stay in the vector. ValidateRecord tests descriptor pointers that the
 * Writer follows without a test of its own.
 */
#include "net/wire/QuillSerializer.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <string_view>

#include <msgpack.hpp>

#include "engine/Log.h"
#include "net/wire/MsgpackReader.h"

namespace net {

using base::FieldDesc;
using base::FieldKind;
using base::RecordDesc;
using base::TypeDesc;

namespace {

// ---------------------------------------------------------------------------------------------
// Writing

class ByteSink {
 public:
  explicit ByteSink(std::vector<uint8_t>& out) : out_(out) {}
  void write(const char* data, std::size_t len) {
    out_.insert(out_.end(), reinterpret_cast<const uint8_t*>(data),
                reinterpret_cast<const uint8_t*>(data) + len);
  }
  // Lets the float cases append raw bytes beside the packer. The order holds because the packer
  // passes its output straight to write() and keeps no buffer.
  std::vector<uint8_t>& bytes() { return out_; }

 private:
  std::vector<uint8_t>& out_;
};

class Writer {
 public:
  explicit Writer(std::vector<uint8_t>& out) : sink_(out), pk_(sink_) {}

  std::string error;

  bool Value(const TypeDesc& type, const void* p, bool by_name, int depth) {
    switch (type.kind) {
      case FieldKind::kBool:
        if (*static_cast<const bool*>(p))
          pk_.pack_true();
        else
          pk_.pack_false();
        return true;
      case FieldKind::kFloat: {
        // msgpack-cxx's pack_float writes a whole float as an integer; the wire wants float 32.
        uint32_t bits;
        std::memcpy(&bits, p, 4);
        // The marker, then the bits from the highest byte down whatever the host's byte order:
        // 1.0f is 0x3f800000 and becomes ca 3f 80 00 00.
        uint8_t b[5] = {0xca, static_cast<uint8_t>(bits >> 24), static_cast<uint8_t>(bits >> 16),
                        static_cast<uint8_t>(bits >> 8), static_cast<uint8_t>(bits)};
        sink_.bytes().insert(sink_.bytes().end(), b, b + 5);
        return true;
      }
      case FieldKind::kDouble: {
        uint64_t bits;
        std::memcpy(&bits, p, 8);
        uint8_t b[9];
        b[0] = 0xcb;
        // Big-endian as for float: i = 0 shifts by 56 and takes the top byte, i = 7 shifts by 0
        // and takes the lowest.
        for (int i = 0; i < 8; ++i) b[1 + i] = static_cast<uint8_t>(bits >> (56 - 8 * i));
        sink_.bytes().insert(sink_.bytes().end(), b, b + 9);
        return true;
      }
      case FieldKind::kString:
        return String(*static_cast<const std::string*>(p));
      case FieldKind::kEnum: {
        const int64_t v = base::LoadSigned(type, p);
        if (by_name) {
          const std::string_view name = type.enum_info().NameOf(v);
          // A value without a name falls through to the numeric form below, so it is still
          // written.
          if (!name.empty()) return String(name);
        }
        if (type.is_signed)
          Signed(v);
        else
          pk_.pack_uint64(base::LoadUnsigned(type, p));
        return true;
      }
      case FieldKind::kOptional: {
        const void* inner = type.optional->get(p);
        if (!inner) {
          pk_.pack_nil();
          return true;
        }
        // The wrapper leaves no trace in the bytes and uses up no depth, and by_name passes
        // through it to the element.
        return Value(*type.elem, inner, by_name, depth);
      }
      case FieldKind::kList: {
        // A list takes a level of its own and a record element takes another, so a list of records
        // uses two. In a record at depth 32 even an empty list is refused.
        if (depth >= QuillSerializer::kMaxDepth) return Fail("nested deeper than the limit");
        void* list = const_cast<void*>(p);
        const std::size_t n = type.list->size(list);
        if (n > std::numeric_limits<uint32_t>::max()) return Fail("list too long");
        pk_.pack_array(static_cast<uint32_t>(n));
        for (std::size_t i = 0; i < n; ++i) {
          if (!Value(*type.elem, base::ListAt(type, list, i), by_name, depth + 1)) return false;
        }
        return true;
      }
      case FieldKind::kRecord:
        // by_name stops here: each field of the nested record brings its own setting.
        return Record(*type.record, p, depth + 1);
      case FieldKind::kRecordPtr: {
        const void* r = type.record->ops->shared_get(p);
        if (!r) {
          pk_.pack_nil();
          return true;
        }
        return Record(*type.record, r, depth + 1);
      }
      default:
        if (type.is_signed)
          Signed(base::LoadSigned(type, p));
        else
          pk_.pack_uint64(base::LoadUnsigned(type, p));
        return true;
    }
  }

  bool Record(const RecordDesc& desc, const void* record, int depth) {
    // The outermost record has depth 0, so with a limit of 32 a chain of 33 records fits and the
    // next one fails.
    if (depth > QuillSerializer::kMaxDepth) return Fail("nested deeper than the limit");
    // The count goes out before the pairs, so it must equal the number of fields the loop visits;
    // a reader would otherwise take the wrong bytes as part of this map.
    pk_.pack_map(desc.field_count);
    for (const FieldDesc& f : desc.Fields()) {
      String({f.name, f.name_size});
      if (!Value(*f.type, f.In(record), f.EnumByName(), depth)) {
        // Runs from the innermost record outwards, so prepending gives the path in reading order,
        // such as ".a.b: string too long". List positions are not part of it.
        error.insert(0, std::string(".") + f.name);
        return false;
      }
    }
    return true;
  }

 private:
  bool String(std::string_view s) {
    if (s.size() > std::numeric_limits<uint32_t>::max()) return Fail("string too long");
    pk_.pack_str(static_cast<uint32_t>(s.size()));
    pk_.pack_str_body(s.data(), static_cast<uint32_t>(s.size()));
    return true;
  }

  // The shortest signed form: a positive value above 127 never takes a uint form.
  void Signed(int64_t v) {
    // The ranges are tried from narrow to wide. 100 is the single byte 64, -100 becomes d0 9c, and
    // 200 is past int8 and becomes d1 00 c8.
    if (v >= -32 && v <= 127)
      pk_.pack_int8(static_cast<int8_t>(v));  // a fixint
    else if (v >= INT8_MIN && v <= INT8_MAX)
      pk_.pack_fix_int8(static_cast<int8_t>(v));
    else if (v >= INT16_MIN && v <= INT16_MAX)
      pk_.pack_fix_int16(static_cast<int16_t>(v));
    else if (v >= INT32_MIN && v <= INT32_MAX)
      pk_.pack_fix_int32(static_cast<int32_t>(v));
    else
      pk_.pack_fix_int64(v);
  }

  bool Fail(std::string message) {
    error = ": " + std::move(message);
    return false;
  }

  // Must stay declared before pk_, which is constructed from it and keeps a reference to it.
  ByteSink sink_;
  msgpack::packer<ByteSink> pk_;
};

// Tells whether a field type has the descriptor parts its kind needs. An optional may wrap only a
// string or a list, while lists may nest freely. A record is checked only for its operations here;
// its fields are left to ValidateRecord.
bool SupportedElement(const TypeDesc& t) {
  switch (t.kind) {
    case FieldKind::kOptional:
      return t.elem && t.optional &&
             (t.elem->kind == FieldKind::kString || t.elem->kind == FieldKind::kList) &&
             SupportedElement(*t.elem);
    case FieldKind::kList:
      return t.elem && t.list && SupportedElement(*t.elem);
    case FieldKind::kRecord:
    case FieldKind::kRecordPtr:
      return t.record && t.record->ops;
    case FieldKind::kEnum:
      return t.enum_info != nullptr;
    default:
      return true;
  }
}

// Looks through optionals and lists to the record they finally hold, or returns null for plain
// values. It follows elem without a test, so SupportedElement must have accepted the type first.
const RecordDesc* NestedRecord(const TypeDesc& t) {
  switch (t.kind) {
    case FieldKind::kOptional:
    case FieldKind::kList:
      return NestedRecord(*t.elem);
    case FieldKind::kRecord:
    case FieldKind::kRecordPtr:
      return t.record;
    default:
      return nullptr;
  }
}

}  // namespace

base::ReadStatus QuillSerializer::EncodeValue(const TypeDesc& type, const void* value,
                                              std::vector<uint8_t>& out) {
  Writer w(out);
  base::ReadStatus st;
  // There is no field to ask for the by-name setting, so a bare enumeration is written as its
  // number.
  if (!w.Value(type, value, false, 0)) {
    st.ok = false;
    st.error = "value" + w.error;
  }
  return st;
}

base::ReadStatus QuillSerializer::EncodeRecord(const RecordDesc& desc, const void* record,
                                               std::vector<uint8_t>& out) {
  Writer w(out);
  base::ReadStatus st;
  if (!w.Record(desc, record, 0)) {
    st.ok = false;
    st.error = desc.name + w.error;
  }
  return st;
}

base::ReadStatus QuillSerializer::DecodeRecord(const RecordDesc& desc, void* record,
                                               std::span<const uint8_t> bytes) {
  return wire_detail::ReadMsgpackRecord(desc, record, bytes,
                                        {kMaxDepth, kDecodeBudgetBase, kDecodeBudgetPerByte});
}

std::string QuillSerializer::ValidateRecord(const RecordDesc& desc,
                                            std::vector<const RecordDesc*>& visited) {
  if (std::find(visited.begin(), visited.end(), &desc) != visited.end()) return {};
  // Entered before the fields are walked, so a record that refers to itself ends the recursion. An
  // empty result for a record already in the list says only that it was entered, so callers must
  // heed the first error.
  visited.push_back(&desc);
  if (!desc.name || !*desc.name || !desc.ops) return "a record without a name or operations";
  const auto fields = desc.Fields();
  for (std::size_t i = 0; i < fields.size(); ++i) {
    const FieldDesc& f = fields[i];
    if (!f.name || !*f.name || !f.type) return std::string(desc.name) + ": bad field";
    for (std::size_t j = 0; j < i; ++j) {
      // Compares the text, not the pointers. Names serve as map keys, so two equal ones could not
      // be told apart in the body.
      if (std::string_view(fields[j].name) == f.name) {
        return std::string(desc.name) + "." + f.name + ": duplicate key";
      }
    }
    if (!SupportedElement(*f.type)) {
      return std::string(desc.name) + "." + f.name + ": unsupported type";
    }
    if (const RecordDesc* nested = NestedRecord(*f.type)) {
      if (std::string err = ValidateRecord(*nested, visited); !err.empty()) return err;
    }
  }
  return {};
}

void QuillSerializer::LogFailure(const char* what, const base::ReadStatus& status) {
  engine::log::Error(std::string("QuillSerializer ") + what + ": " + status.error);
}

}  // namespace net
