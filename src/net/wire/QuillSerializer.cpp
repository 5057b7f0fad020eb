#include "net/wire/QuillSerializer.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <string_view>

#include <msgpack.hpp>

#include "engine/Log.h"
#include "tables/enums/SystemEnums.h"

namespace net {

using base::FieldDesc;
using base::FieldKind;
using base::IntegerTypeName;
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
        return Value(*type.elem, inner, by_name, depth);
      }
      case FieldKind::kList: {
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
    if (depth > QuillSerializer::kMaxDepth) return Fail("nested deeper than the limit");
    pk_.pack_map(desc.field_count);
    for (const FieldDesc& f : desc.Fields()) {
      String(f.name);
      if (!Value(*f.type, f.In(record), f.EnumByName(), depth)) {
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

  ByteSink sink_;
  msgpack::packer<ByteSink> pk_;
};

// ---------------------------------------------------------------------------------------------
// Reading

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

// A field name equal to `key`: one pass over both, stopping at the name's end.
bool NameIs(const char* name, std::string_view key) {
  for (std::size_t i = 0; i < key.size(); ++i) {
    if (name[i] != key[i] || name[i] == '\0') return false;
  }
  return name[key.size()] == '\0';
}

// Writers keep the declared order, so the key's position is tried first.
const FieldDesc* FindKey(const RecordDesc& desc, std::string_view key, uint32_t hint) {
  if (hint < desc.field_count && NameIs(desc.fields[hint].name, key)) return &desc.fields[hint];
  for (uint32_t i = 0; i < desc.field_count; ++i) {
    if (NameIs(desc.fields[i].name, key)) return &desc.fields[i];
  }
  return nullptr;
}

bool IsErrorCode(const TypeDesc& type) {
  return &type.enum_info() == &base::EnumInfoFor<nDataTables::ErrorCode>();
}

// One event-driven pass of msgpack::parse. The stack holds the records and lists being filled;
// a value that no field takes is skipped by counting container depth.
class Reader : public msgpack::null_visitor {
 public:
  Reader(const RecordDesc& root, void* record, std::span<const uint8_t> bytes)
      : root_(root),
        root_record_(record),
        data_(reinterpret_cast<const char*>(bytes.data())),
        len_(bytes.size()),
        budget_(QuillSerializer::kDecodeBudgetBase + QuillSerializer::kDecodeBudgetPerByte * len_) {
    stack_.reserve(8);
  }

  std::string error;

  bool visit_nil() {
    if (skip_) return true;
    if (InKey()) return KeyNotString();
    if (stack_.empty()) return Fail("expected map, got nil");
    Frame& top = stack_.back();
    if (top.kind == Frame::kList) return Append(top) != nullptr;
    return true;  // a nil field keeps its value
  }
  bool visit_boolean(bool v) {
    void* p;
    const TypeDesc* t = Target("boolean", p);
    if (!t) return error.empty();
    if (t->kind != FieldKind::kBool) return Mismatch(*t, "boolean");
    *static_cast<bool*>(p) = v;
    return true;
  }
  bool visit_positive_integer(uint64_t v) {
    void* p;
    const TypeDesc* t = Target("integer", p);
    if (!t) return error.empty();
    switch (t->kind) {
      case FieldKind::kFloat:
        *static_cast<float*>(p) = static_cast<float>(v);
        return true;
      case FieldKind::kDouble:
        *static_cast<double*>(p) = static_cast<double>(v);
        return true;
      case FieldKind::kEnum:
        if (v > static_cast<uint64_t>(INT64_MAX) || !t->enum_info().Fits(static_cast<int64_t>(v))) {
          return Fail(std::to_string(v) + " does not fit " + t->enum_info().Name());
        }
        base::StoreSigned(*t, p, static_cast<int64_t>(v));
        return true;
      default:
        if (!base::IsInteger(t->kind)) return Mismatch(*t, "integer");
        if (!base::StoreUnsigned(*t, p, v)) {
          return Fail(std::to_string(v) + " does not fit " + IntegerTypeName(*t));
        }
        return true;
    }
  }
  bool visit_negative_integer(int64_t v) {
    void* p;
    const TypeDesc* t = Target("integer", p);
    if (!t) return error.empty();
    switch (t->kind) {
      case FieldKind::kFloat:
        *static_cast<float*>(p) = static_cast<float>(v);
        return true;
      case FieldKind::kDouble:
        *static_cast<double*>(p) = static_cast<double>(v);
        return true;
      case FieldKind::kEnum:
        if (!t->enum_info().Fits(v)) {
          return Fail(std::to_string(v) + " does not fit " + t->enum_info().Name());
        }
        base::StoreSigned(*t, p, v);
        return true;
      default:
        if (!base::IsInteger(t->kind)) return Mismatch(*t, "integer");
        if (!base::StoreSigned(*t, p, v)) {
          return Fail(std::to_string(v) + " does not fit " + IntegerTypeName(*t));
        }
        return true;
    }
  }
  bool visit_float32(float v) { return Float(v, "float32"); }
  bool visit_float64(double v) { return Float(v, "float64"); }
  bool visit_str(const char* v, uint32_t size) {
    if (skip_) return true;
    last_offset_ = static_cast<std::size_t>(v - data_) + size;
    const std::string_view s(v, size);
    if (InKey()) {
      Frame& top = stack_.back();
      top.field = FindKey(*top.record, s, top.position);
      return true;
    }
    void* p;
    const TypeDesc* t = Target("string", p);
    if (!t) return error.empty();
    if (t->kind == FieldKind::kString) {
      static_cast<std::string*>(p)->assign(s);
      return true;
    }
    if (t->kind == FieldKind::kEnum) {
      const base::EnumInfo& info = t->enum_info();
      if (std::optional<int64_t> value = info.ValueOf(s)) {
        base::StoreSigned(*t, p, *value);
        return true;
      }
      if (IsErrorCode(*t)) {
        // A code newer than this client: still an error reply, not a lost frame.
        base::StoreSigned(*t, p, static_cast<int64_t>(nDataTables::ErrorCode::EC_Apifail));
        return true;
      }
      return Fail("\"" + std::string(s.substr(0, 64)) + "\" is not a " + info.Name());
    }
    return Mismatch(*t, "string");
  }
  bool visit_bin(const char* v, uint32_t size) {
    void* p;
    const TypeDesc* t = Target("bin", p);
    if (!t) return error.empty();
    // Lenient: some writers send byte lists and strings as bin.
    if (t->kind == FieldKind::kString) {
      static_cast<std::string*>(p)->assign(v, size);
      return true;
    }
    if (t->kind == FieldKind::kList && t->elem->kind == FieldKind::kUInt8) {
      auto& list = *static_cast<std::vector<uint8_t>*>(p);
      list.assign(reinterpret_cast<const uint8_t*>(v), reinterpret_cast<const uint8_t*>(v) + size);
      return true;
    }
    return Mismatch(*t, "bin");
  }
  bool visit_ext(const char*, uint32_t) {
    void* p;
    const TypeDesc* t = Target("ext", p);
    if (!t) return error.empty();
    return Mismatch(*t, "ext");
  }

  bool start_array(uint32_t n) {
    if (!Open(n)) return false;
    if (skip_) return ++skip_, true;
    void* p;
    const TypeDesc* t = Target("array", p);
    if (!t) {
      if (!error.empty()) return false;
      skip_ = 1;
      return true;
    }
    if (t->kind != FieldKind::kList) return Mismatch(*t, "array");
    // The count is bounded by the bytes left, so the whole list is charged and sized at once:
    // no regrowth, and a hostile count fails before anything is built.
    if (!Charge(std::size_t{n} * t->list->elem_size)) return false;
    t->list->make(p, n);
    stack_.push_back(Frame{Frame::kList, nullptr, t, p, nullptr, 0, false});
    return true;
  }
  bool end_array() {
    if (skip_) return --skip_, true;
    stack_.pop_back();
    return true;
  }
  bool start_map(uint32_t n) {
    if (!Open(uint64_t{n} * 2)) return false;
    if (skip_) return ++skip_, true;
    if (stack_.empty() && !root_started_) {
      root_started_ = true;
      stack_.push_back(Frame{Frame::kRecord, &root_, nullptr, root_record_, nullptr, 0, false});
      return true;
    }
    void* p;
    const TypeDesc* t = Target("map", p);
    if (!t) {
      if (!error.empty()) return false;
      skip_ = 1;
      return true;
    }
    void* record;
    if (t->kind == FieldKind::kRecord) {
      record = p;
    } else if (t->kind == FieldKind::kRecordPtr) {
      // A nested record the constructor already made is read into, keeping its defaults.
      record = t->record->ops->shared_get(p);
      if (!record) {
        if (!Charge(std::size_t{t->record->field_count} * 16)) return false;
        record = base::SharedMakeRecord(*t->record, p);
      }
    } else {
      return Mismatch(*t, "map");
    }
    stack_.push_back(Frame{Frame::kRecord, t->record, nullptr, record, nullptr, 0, false});
    return true;
  }
  bool start_map_key() {
    if (!skip_) {
      stack_.back().in_key = true;
      stack_.back().field = nullptr;
    }
    return true;
  }
  bool end_map_key() { return Consumed(); }
  bool start_map_value() {
    if (!skip_) stack_.back().in_key = false;
    return true;
  }
  bool end_map_value() {
    if (!skip_) ++stack_.back().position;
    return Consumed();
  }
  bool end_map() {
    if (skip_) return --skip_, true;
    stack_.pop_back();
    return true;
  }
  bool end_array_item() { return Consumed(); }

  void parse_error(std::size_t, std::size_t error_offset) {
    if (error.empty()) error = ": malformed data at byte " + std::to_string(error_offset);
  }
  void insufficient_bytes(std::size_t, std::size_t error_offset) {
    if (error.empty()) error = ": truncated at byte " + std::to_string(error_offset);
  }

  std::string Path() const {
    std::string path = root_.name;
    for (const Frame& f : stack_) {
      if (f.kind == Frame::kRecord) {
        if (f.field) path += std::string(".") + f.field->name;
      } else {
        path += "[" + std::to_string(f.position ? f.position - 1 : 0) + "]";
      }
    }
    return path;
  }

 private:
  struct Frame {
    enum Kind : uint8_t { kRecord, kList } kind;
    const RecordDesc* record;   // kRecord
    const TypeDesc* list_type;  // kList
    void* list_or_record;
    const FieldDesc* field;  // kRecord: the field whose value comes next; null = skip it
    uint32_t position;       // kRecord: index of the current entry, the key lookup's hint;
                             // kList: elements filled so far
    bool in_key;
  };

  bool InKey() const {
    return !stack_.empty() && stack_.back().kind == Frame::kRecord && stack_.back().in_key;
  }

  bool KeyNotString() {
    // Keys are field names; any other key has nothing to match, so its entry is skipped.
    stack_.back().field = nullptr;
    return true;
  }

  // The value the next event fills, with optionals engaged; null with an empty error to skip.
  const TypeDesc* Target(const char* got, void*& p) {
    if (skip_) return nullptr;
    if (stack_.empty()) {
      Fail(std::string("expected map, got ") + got);
      return nullptr;
    }
    Frame& top = stack_.back();
    const TypeDesc* t;
    if (top.kind == Frame::kRecord) {
      if (top.in_key) {
        KeyNotString();
        return nullptr;
      }
      if (!top.field) return nullptr;
      t = top.field->type;
      p = top.field->In(top.list_or_record);
    } else {
      t = top.list_type->elem;
      p = Append(top);
      if (!p) return nullptr;
    }
    if (t->kind == FieldKind::kOptional) {
      p = t->optional->emplace(p);
      t = t->elem;
    }
    return t;
  }

  void* Append(Frame& list) {
    return base::ListAt(*list.list_type, list.list_or_record, list.position++);
  }

  // Memory the body makes us allocate, roughly, against a budget that grows with the body.
  bool Charge(std::size_t bytes) {
    charged_ += bytes;
    if (charged_ > budget_) {
      Fail("body would build more than " + std::to_string(budget_ >> 20) + " MiB of records");
      return false;
    }
    return true;
  }

  bool Float(double v, const char* got) {
    void* p;
    const TypeDesc* t = Target(got, p);
    if (!t) return error.empty();
    if (t->kind == FieldKind::kFloat)
      *static_cast<float*>(p) = static_cast<float>(v);
    else if (t->kind == FieldKind::kDouble)
      *static_cast<double*>(p) = v;
    else
      return Mismatch(*t, got);
    return true;
  }

  // Every element a container announces needs at least one byte that has not been read yet.
  bool Open(uint64_t elements) {
    if (stack_.size() + skip_ >= static_cast<std::size_t>(QuillSerializer::kMaxDepth)) {
      return Fail("nested deeper than " + std::to_string(QuillSerializer::kMaxDepth));
    }
    pending_ += elements;
    if (pending_ > len_) {
      return Fail("container of " + std::to_string(elements) + " elements in a body of " +
                  std::to_string(len_) + " bytes");
    }
    return true;
  }
  bool Consumed() {
    if (pending_) --pending_;
    return true;
  }

  bool Mismatch(const TypeDesc& t, const char* got) {
    return Fail(std::string("expected ") + Expected(t) + ", got " + got);
  }
  bool Fail(std::string message) {
    if (error.empty()) {
      error = ": " + std::move(message) + " (near byte " + std::to_string(last_offset_) + ")";
    }
    return false;
  }

  const RecordDesc& root_;
  void* root_record_;
  const char* data_;
  std::size_t len_;
  std::vector<Frame> stack_;
  uint32_t skip_ = 0;
  bool root_started_ = false;
  uint64_t pending_ = 0;
  std::size_t charged_ = 0;
  std::size_t budget_;
  std::size_t last_offset_ = 0;
};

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

CodecStatus QuillSerializer::EncodeValue(const TypeDesc& type, const void* value,
                                         std::vector<uint8_t>& out) {
  Writer w(out);
  CodecStatus st;
  if (!w.Value(type, value, false, 0)) {
    st.ok = false;
    st.error = "value" + w.error;
  }
  return st;
}

CodecStatus QuillSerializer::EncodeRecord(const RecordDesc& desc, const void* record,
                                          std::vector<uint8_t>& out) {
  Writer w(out);
  CodecStatus st;
  if (!w.Record(desc, record, 0)) {
    st.ok = false;
    st.error = desc.name + w.error;
  }
  return st;
}

CodecStatus QuillSerializer::DecodeRecord(const RecordDesc& desc, void* record,
                                          std::span<const uint8_t> bytes) {
  CodecStatus st;
  if (bytes.empty()) {
    st.ok = false;
    st.error = std::string(desc.name) + ": empty body";
    return st;
  }
  Reader r(desc, record, bytes);
  std::size_t off = 0;
  const bool ok = msgpack::parse(reinterpret_cast<const char*>(bytes.data()), bytes.size(), off, r);
  if (!ok || !r.error.empty()) {
    st.ok = false;
    st.error = r.Path() + (r.error.empty() ? std::string(": malformed body") : r.error);
  }
  return st;
}

std::string QuillSerializer::ValidateRecord(const RecordDesc& desc,
                                            std::vector<const RecordDesc*>& visited) {
  if (std::find(visited.begin(), visited.end(), &desc) != visited.end()) return {};
  visited.push_back(&desc);
  if (!desc.name || !*desc.name || !desc.ops) return "a record without a name or operations";
  const auto fields = desc.Fields();
  for (std::size_t i = 0; i < fields.size(); ++i) {
    const FieldDesc& f = fields[i];
    if (!f.name || !*f.name || !f.type) return std::string(desc.name) + ": bad field";
    for (std::size_t j = 0; j < i; ++j) {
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

void QuillSerializer::LogFailure(const char* what, const CodecStatus& status) {
  engine::log::Error(std::string("QuillSerializer ") + what + ": " + status.error);
}

}  // namespace net
