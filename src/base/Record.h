// Records declared once as an X-macro list of fields; every format (JSON, MessagePack, table
// rows, log text, copy by name) is one interpreter over the static descriptor table that the
// declaration yields. No code is generated per record and format.
//
// In a header (the record's namespace; backslash-continued lines):
//
//   #define REC_LoginInfo(F)
//     F(std::string, Id, NONE)
//     F(int32_t, Level, NONE)
//     F(std::optional<std::vector<int64_t>>, Items, EMPTY)
//     F(std::vector<FieldPos>, Path, NONE)
//     F(std::shared_ptr<::ns::Wallet>, Wallet, NEW)
//     F(nDataTables::ErrorCode, Error, BYNAME)
//     F(std::optional<std::string>, Token, SECRET)
//   CLIENT_RECORD(LoginInfo, REC_LoginInfo)
//
// and in exactly one .cpp, same namespace:
//
//   CLIENT_RECORD_DEFINE(LoginInfo, REC_LoginInfo)
//
// CLIENT_RECORD declares a plain aggregate `struct LoginInfo` with the fields in declared order and
// their initial values, plus the static `kClientRecordDesc` (defined by CLIENT_RECORD_DEFINE).
// Each entry is F(type, name, mark). Marks:
//   NONE    zero, false, empty string, absent optional, null pointer, empty vector
//   EMPTY   an optional list created engaged and empty (nothing more for a plain vector)
//   NEW     a nested shared_ptr<T> created with T's own defaults
//   SECRET  initial value as NONE; the field never appears in log or debug text
//   BYNAME  initial value as NONE; an enumeration field written as its member name (reads accept
//           the name or the number whatever the mark)
// Field types:
//   bool, int8_t..int64_t, uint8_t..uint64_t, float, double, std::string
//   a CLIENT_ENUM enumeration
//   std::optional<std::string>, std::optional<std::vector<T>>      (absent = nil/null)
//   std::shared_ptr<R> for a nested record R                        (null when absent)
//   std::vector<T> with T any of the above, a record by value, or a vector (not bool)
// A list of records holds them by value (std::vector<R>): a null element reads as R's defaults.
// std::vector<std::shared_ptr<R>> also works, where a null element must be kept.
// Maps are not supported: no record needs one. A type with a comma needs an alias first.
// A field named like its type must spell the type qualified (`::ns::Wallet`).
//
// Compile cost: the descriptor table is data (names, offsets, pointers to shared type
// descriptors); what is compiled per record is only its constructor and destructor, and per
// element type of a list three small functions. Keep about a hundred definitions per .cpp.
// Records declared in a header cost their std::vector/std::shared_ptr instantiations in every
// file that includes it, so keep record headers out of headers that do not need them.
//
// Interpreters (RecordJson.h, the log text, copy and equality below) walk RecordDesc::Fields()
// and switch over TypeDesc::kind; see "Writing a new format" at the end of this header.
#pragma once

#include <any>
#include <cstddef>  // offsetof
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "base/Enum.h"

namespace base {

enum class FieldKind : uint8_t {
  kBool,
  kInt8,
  kInt16,
  kInt32,
  kInt64,
  kUInt8,
  kUInt16,
  kUInt32,
  kUInt64,
  kFloat,
  kDouble,
  kString,
  kEnum,       // TypeDesc::enum_info; width and signedness in bytes / is_signed
  kOptional,   // std::optional<elem>; elem is a string or a list
  kList,       // std::vector<elem>
  kRecord,     // a record held by value (list elements)
  kRecordPtr,  // std::shared_ptr<record>
};

struct RecordDesc;

// Operations on one std::vector type, type-erased. Elements lie elem_size bytes apart.
struct ListOps {
  std::size_t (*size)(const void* list) noexcept;
  void* (*data)(void* list) noexcept;
  // Replaces the contents with n elements holding their defaults; make(0) clears. Readers know
  // the count before the elements, and building anew compiles far less per element type than
  // growing would. Readers of outside input bound n by what the input can hold.
  void (*make)(void* list, std::size_t n);
  std::size_t elem_size;
};

// Operations on one std::optional type, type-erased.
struct OptionalOps {
  // The contained value, engaging the optional with a default value first when it is empty.
  void* (*emplace)(void* opt);
  void (*reset)(void* opt) noexcept;
  const void* (*get)(const void* opt) noexcept;  // null when empty
};

// What a format needs to know about one C++ type. One per type, shared by every field of it, so
// the same pointer means the same type.
struct TypeDesc {
  FieldKind kind;
  uint8_t bytes = 0;               // integers, floats and enumerations: width in bytes
  bool is_signed = false;          // integers and enumerations
  const TypeDesc* elem = nullptr;  // kOptional: the contained type; kList: the element
  const EnumInfo& (*enum_info)() noexcept = nullptr;  // kEnum
  const RecordDesc* record = nullptr;                 // kRecord, kRecordPtr
  const ListOps* list = nullptr;                      // kList
  const OptionalOps* optional = nullptr;              // kOptional
};

enum FieldFlags : uint8_t {
  kFieldSecret = 1,      // never in log or debug text
  kFieldEnumByName = 2,  // an enumeration written as its member name
};

// The initial state a field's mark gives it.
enum class FieldInit : uint8_t {
  kNone,   // zero, false, empty, absent, null
  kEmpty,  // an optional list engaged and empty
  kNew,    // a nested record created with its defaults
};

struct FieldDesc {
  const char* name;
  const TypeDesc* type;
  std::size_t offset;  // of the field in its record
  uint8_t flags;
  FieldInit init;
  uint32_t name_size = 0;  // strlen(name): readers match keys by length and memcmp

  bool Secret() const noexcept { return flags & kFieldSecret; }
  bool EnumByName() const noexcept { return flags & kFieldEnumByName; }
  void* In(void* record) const noexcept { return static_cast<char*>(record) + offset; }
  const void* In(const void* record) const noexcept {
    return static_cast<const char*>(record) + offset;
  }
};

// The few operations that need the record's C++ type; everything else goes through the fields.
struct RecordOps {
  void* (*create)();  // new R with its defaults; free with destroy
  void (*destroy)(void* record) noexcept;
  // On a std::shared_ptr<R>: the record or null; store a record made by MakeSharedRecord;
  // share another pointer's record; back to null.
  void* (*shared_get)(const void* ptr) noexcept;
  void (*shared_set)(void* ptr, std::shared_ptr<void>&& record) noexcept;
  void (*shared_assign)(void* dst, const void* src) noexcept;
  void (*shared_reset)(void* ptr) noexcept;
  // The record as the std::any of its own std::shared_ptr<R>, for callbacks that any_cast it
  // back (the network manager's requests, replies and notifications); null unless the record
  // is defined with CLIENT_RECORD_DEFINE_SHARED, which compiles it with the definition.
  std::any (*to_any)(const std::shared_ptr<void>& record);
};

struct RecordDesc {
  const char* name;
  const FieldDesc* fields;
  uint32_t field_count;
  const RecordOps* ops;

  std::span<const FieldDesc> Fields() const noexcept { return {fields, field_count}; }
  // Exact name; `hint` is the index tried first (readers pass the key's position, which matches
  // when the writer kept the declared order).
  const FieldDesc* FindField(std::string_view name, uint32_t hint = 0) const noexcept;
};

template <class T>
concept ClientRecord = requires {
  { T::kClientRecordDesc } -> std::convertible_to<const RecordDesc&>;
};

// A new record with its defaults, owned through a type-erased pointer (the deleter comes from the
// descriptor, so no shared-pointer machinery is compiled per record type).
std::shared_ptr<void> MakeSharedRecord(const RecordDesc& desc);
// Stores a new record into the std::shared_ptr<R> at `ptr` and returns the record.
void* SharedMakeRecord(const RecordDesc& desc, void* ptr);
// Back to the record's initial state, marks included.
void ResetRecord(const RecordDesc& desc, void* record);

namespace detail {

template <class T>
struct VectorTraits : std::false_type {};
template <class U, class A>
struct VectorTraits<std::vector<U, A>> : std::true_type {
  using Elem = U;
};
template <class T>
struct OptionalTraits : std::false_type {};
template <class U>
struct OptionalTraits<std::optional<U>> : std::true_type {
  using Elem = U;
};
template <class T>
struct SharedTraits : std::false_type {};
template <class U>
struct SharedTraits<std::shared_ptr<U>> : std::true_type {
  using Elem = U;
};

template <class V>
struct ListFns {
  static std::size_t Size(const void* l) noexcept { return static_cast<const V*>(l)->size(); }
  static void* Data(void* l) noexcept { return static_cast<V*>(l)->data(); }
  static void Make(void* l, std::size_t n) { *static_cast<V*>(l) = V(n); }
};
template <class V>
inline constexpr ListOps kListOps{&ListFns<V>::Size, &ListFns<V>::Data, &ListFns<V>::Make,
                                  sizeof(typename V::value_type)};

template <class O>
struct OptionalFns {
  static void* Emplace(void* o) {
    O& opt = *static_cast<O*>(o);
    if (!opt) opt.emplace();
    return &*opt;
  }
  static void Reset(void* o) noexcept { static_cast<O*>(o)->reset(); }
  static const void* Get(const void* o) noexcept {
    const O& opt = *static_cast<const O*>(o);
    return opt ? &*opt : nullptr;
  }
};
template <class O>
inline constexpr OptionalOps kOptionalOps{&OptionalFns<O>::Emplace, &OptionalFns<O>::Reset,
                                          &OptionalFns<O>::Get};

template <class T>
constexpr FieldKind IntegerKind() {
  if constexpr (std::is_signed_v<T>) {
    if constexpr (sizeof(T) == 1)
      return FieldKind::kInt8;
    else if constexpr (sizeof(T) == 2)
      return FieldKind::kInt16;
    else if constexpr (sizeof(T) == 4)
      return FieldKind::kInt32;
    else
      return FieldKind::kInt64;
  } else {
    if constexpr (sizeof(T) == 1)
      return FieldKind::kUInt8;
    else if constexpr (sizeof(T) == 2)
      return FieldKind::kUInt16;
    else if constexpr (sizeof(T) == 4)
      return FieldKind::kUInt32;
    else
      return FieldKind::kUInt64;
  }
}

template <class T>
struct TypeDescHolder;

template <class T>
constexpr TypeDesc MakeTypeDesc() {
  if constexpr (std::is_same_v<T, bool>) {
    return {FieldKind::kBool, 1};
  } else if constexpr (std::is_same_v<T, float> || std::is_same_v<T, double>) {
    return {std::is_same_v<T, float> ? FieldKind::kFloat : FieldKind::kDouble, sizeof(T), true};
  } else if constexpr (std::is_integral_v<T>) {
    static_assert(!std::is_same_v<T, char>, "use int8_t or uint8_t");
    return {IntegerKind<T>(), sizeof(T), std::is_signed_v<T>};
  } else if constexpr (std::is_enum_v<T>) {
    static_assert(ClientEnum<T>, "an enumeration field needs a CLIENT_ENUM declaration");
    using U = std::underlying_type_t<T>;
    static_assert(!std::is_same_v<U, uint64_t>, "uint64 enumerations are not supported");
    return {FieldKind::kEnum, sizeof(U), std::is_signed_v<U>, nullptr, &EnumInfoFor<T>};
  } else if constexpr (std::is_same_v<T, std::string>) {
    return {FieldKind::kString};
  } else if constexpr (OptionalTraits<T>::value) {
    using U = typename OptionalTraits<T>::Elem;
    static_assert(std::is_same_v<U, std::string> || VectorTraits<U>::value,
                  "only strings and lists may be optional");
    return {FieldKind::kOptional, 0, false, &TypeDescHolder<U>::value, nullptr, nullptr, nullptr,
            &kOptionalOps<T>};
  } else if constexpr (VectorTraits<T>::value) {
    using U = typename VectorTraits<T>::Elem;
    static_assert(!std::is_same_v<U, bool>, "std::vector<bool> has no addressable elements");
    return {FieldKind::kList, 0, false, &TypeDescHolder<U>::value, nullptr, nullptr, &kListOps<T>};
  } else if constexpr (SharedTraits<T>::value) {
    using U = typename SharedTraits<T>::Elem;
    static_assert(ClientRecord<U>, "shared_ptr fields hold records declared with CLIENT_RECORD");
    return {FieldKind::kRecordPtr, 0, false, nullptr, nullptr, &U::kClientRecordDesc};
  } else {
    static_assert(ClientRecord<T>, "unsupported record field type");
    return {FieldKind::kRecord, 0, false, nullptr, nullptr, &T::kClientRecordDesc};
  }
}

template <class T>
struct TypeDescHolder {
  static constexpr TypeDesc value = MakeTypeDesc<T>();
};

template <class R>
struct RecordFns {
  using Ptr = std::shared_ptr<R>;
  static void* Create() { return new R(); }
  static void Destroy(void* r) noexcept { delete static_cast<R*>(r); }
  static void* SharedGet(const void* p) noexcept { return static_cast<const Ptr*>(p)->get(); }
  static void SharedSet(void* p, std::shared_ptr<void>&& record) noexcept {
    R* raw = static_cast<R*>(record.get());
    *static_cast<Ptr*>(p) = Ptr(std::move(record), raw);
  }
  static void SharedAssign(void* d, const void* s) noexcept {
    *static_cast<Ptr*>(d) = *static_cast<const Ptr*>(s);
  }
  static void SharedReset(void* p) noexcept { static_cast<Ptr*>(p)->reset(); }
  static std::any ToAny(const std::shared_ptr<void>& p) { return std::static_pointer_cast<R>(p); }
};
template <class R>
inline constexpr RecordOps kRecordOps{&RecordFns<R>::Create,
                                      &RecordFns<R>::Destroy,
                                      &RecordFns<R>::SharedGet,
                                      &RecordFns<R>::SharedSet,
                                      &RecordFns<R>::SharedAssign,
                                      &RecordFns<R>::SharedReset,
                                      nullptr};
template <class R>
inline constexpr RecordOps kRecordOpsWithAny{
    &RecordFns<R>::Create,    &RecordFns<R>::Destroy,      &RecordFns<R>::SharedGet,
    &RecordFns<R>::SharedSet, &RecordFns<R>::SharedAssign, &RecordFns<R>::SharedReset,
    &RecordFns<R>::ToAny};

// Initial values of the marks.
template <class T>
T EmptyValue() {
  if constexpr (OptionalTraits<T>::value) {
    static_assert(VectorTraits<typename OptionalTraits<T>::Elem>::value, "EMPTY marks lists");
    return T(std::in_place);
  } else {
    static_assert(VectorTraits<T>::value, "EMPTY marks lists");
    return T();
  }
}
template <class T>
T NewValue() {
  static_assert(SharedTraits<T>::value, "NEW marks a std::shared_ptr to a record");
  using R = typename SharedTraits<T>::Elem;
  std::shared_ptr<void> record = MakeSharedRecord(R::kClientRecordDesc);
  R* raw = static_cast<R*>(record.get());
  return T(std::move(record), raw);
}

}  // namespace detail

// The descriptor of a type usable as a field.
template <class T>
constexpr const TypeDesc& TypeDescOf() noexcept {
  return detail::TypeDescHolder<T>::value;
}

template <ClientRecord R>
constexpr const RecordDesc& RecordDescOf() noexcept {
  return R::kClientRecordDesc;
}

// Element i of a kList value.
inline void* ListAt(const TypeDesc& list_type, void* list, std::size_t i) noexcept {
  return static_cast<char*>(list_type.list->data(list)) + i * list_type.list->elem_size;
}
inline const void* ListAt(const TypeDesc& list_type, const void* list, std::size_t i) noexcept {
  return ListAt(list_type, const_cast<void*>(list), i);
}

// Integer access for kInt*, kUInt* and kEnum (width from TypeDesc::bytes). Load of a uint64 above
// INT64_MAX through LoadSigned wraps; use LoadUnsigned for unsigned types.
int64_t LoadSigned(const TypeDesc& type, const void* p) noexcept;
uint64_t LoadUnsigned(const TypeDesc& type, const void* p) noexcept;
// False, leaving the value alone, when it does not fit the type.
bool StoreSigned(const TypeDesc& type, void* p, int64_t value) noexcept;
bool StoreUnsigned(const TypeDesc& type, void* p, uint64_t value) noexcept;
bool IsInteger(FieldKind kind) noexcept;

// The value of one type back to its initial state: zero, false, empty, absent, null, defaults.
void ClearValue(const TypeDesc& type, void* p);
// Assignment through the descriptors; nested records held by pointer are shared, as a copy of the
// pointer would.
void CopyValue(const TypeDesc& type, void* dst, const void* src);

// Deep equality through the descriptors (pointers compare what they point at).
bool ValueEquals(const TypeDesc& type, const void* a, const void* b);
// "int8" ... "uint64" for an integer or enumeration type, for error texts.
const char* IntegerTypeName(const TypeDesc& type) noexcept;

bool RecordEquals(const RecordDesc& desc, const void* a, const void* b);
template <ClientRecord R>
bool RecordEquals(const R& a, const R& b) {
  return RecordEquals(R::kClientRecordDesc, &a, &b);
}

// One line, "Name{Field=value, ...}": strings quoted, absent as null, enumerations by name,
// lists in brackets. Secret fields are left out entirely, at every depth.
std::string RecordToLogText(const RecordDesc& desc, const void* record);
template <ClientRecord R>
std::string ToLogText(const R& record) {
  return RecordToLogText(R::kClientRecordDesc, &record);
}
template <ClientRecord R>
std::string ToLogText(const std::shared_ptr<R>& record) {
  return record ? ToLogText(*record) : std::string("null");
}

// Copies every field of `src` whose name and type are also a field of `dst`; returns how many.
// Nested records are shared, not cloned, as an assignment of the pointer would.
std::size_t CopyByName(const RecordDesc& src_desc, const void* src, const RecordDesc& dst_desc,
                       void* dst);
template <ClientRecord S, ClientRecord D>
std::size_t CopyByName(const S& src, D& dst) {
  return CopyByName(S::kClientRecordDesc, &src, D::kClientRecordDesc, &dst);
}

// Writing a new format: one writer and one reader function over (const TypeDesc&, value pointer),
// switching on kind:
//   scalars    LoadSigned/LoadUnsigned/StoreSigned/StoreUnsigned by width; kBool is bool,
//              kFloat float, kDouble double, kString std::string
//   kEnum      the integer by width; the name from enum_info().NameOf(), when the field's
//              EnumByName() is set; parse names with enum_info().Parse()
//   kOptional  optional->get (null = absent), optional->emplace, optional->reset; then elem
//   kList      list->size and ListAt for writing; list->make(n) then ListAt for reading; then
//              elem
//   kRecord    the record's fields, recursively (record->Fields(), FieldDesc::In)
//   kRecordPtr record->ops->shared_get (null = absent), SharedMakeRecord, ops->shared_reset
// and the record level loops over RecordDesc::Fields() (map keys are FieldDesc::name; FindField
// matches a key). ClearValue gives a value its zero state, ResetRecord a record its initial one
// (FieldDesc::init). Bound the nesting depth and the list sizes when reading outside input.

}  // namespace base

#define CLIENT_RECORD_INIT_NONE(T) \
  {}
#define CLIENT_RECORD_INIT_SECRET(T) \
  {}
#define CLIENT_RECORD_INIT_BYNAME(T) \
  {}
#define CLIENT_RECORD_INIT_EMPTY(T) = ::base::detail::EmptyValue<T>()
#define CLIENT_RECORD_INIT_NEW(T) = ::base::detail::NewValue<T>()

#define CLIENT_RECORD_INITKIND_NONE ::base::FieldInit::kNone
#define CLIENT_RECORD_INITKIND_SECRET ::base::FieldInit::kNone
#define CLIENT_RECORD_INITKIND_BYNAME ::base::FieldInit::kNone
#define CLIENT_RECORD_INITKIND_EMPTY ::base::FieldInit::kEmpty
#define CLIENT_RECORD_INITKIND_NEW ::base::FieldInit::kNew

#define CLIENT_RECORD_FLAGS_NONE 0
#define CLIENT_RECORD_FLAGS_EMPTY 0
#define CLIENT_RECORD_FLAGS_NEW 0
#define CLIENT_RECORD_FLAGS_SECRET ::base::kFieldSecret
#define CLIENT_RECORD_FLAGS_BYNAME ::base::kFieldEnumByName

#define CLIENT_RECORD_MEMBER_(type, name, mark) type name CLIENT_RECORD_INIT_##mark(type);

#define CLIENT_RECORD(Name, LIST)                      \
  struct Name {                                        \
    LIST(CLIENT_RECORD_MEMBER_)                        \
    static const ::base::RecordDesc kClientRecordDesc; \
  };

// Offsets rather than an accessor function per field: nothing is compiled per field. The records
// have no bases and no virtual functions, for which both compilers define offsetof, but they
// warn when a member such as std::optional is not standard-layout.
#define CLIENT_RECORD_FIELD_(type, name, mark)                                \
  ::base::FieldDesc{#name,                                                    \
                    &::base::TypeDescOf<decltype(ClientRecordSelf_::name)>(), \
                    offsetof(ClientRecordSelf_, name),                        \
                    static_cast<uint8_t>(CLIENT_RECORD_FLAGS_##mark),         \
                    CLIENT_RECORD_INITKIND_##mark,                            \
                    sizeof(#name) - 1},

#define CLIENT_RECORD_OFFSETS_BEGIN_ \
  _Pragma("GCC diagnostic push") _Pragma("GCC diagnostic ignored \"-Winvalid-offsetof\"")
#define CLIENT_RECORD_OFFSETS_END_ _Pragma("GCC diagnostic pop")

#define CLIENT_RECORD_DEFINE_WITH_(Name, LIST, OPS)                        \
  namespace client_record_##Name {                                         \
    using ClientRecordSelf_ = Name;                                        \
    CLIENT_RECORD_OFFSETS_BEGIN_                                           \
    constexpr ::base::FieldDesc kFields[] = {                              \
        LIST(CLIENT_RECORD_FIELD_){nullptr, nullptr, 0, 0, {}}};           \
    CLIENT_RECORD_OFFSETS_END_                                             \
  }                                                                        \
  constinit const ::base::RecordDesc Name::kClientRecordDesc{              \
      #Name, client_record_##Name::kFields,                                \
      static_cast<uint32_t>(std::size(client_record_##Name::kFields) - 1), \
      &::base::detail::OPS<Name>};

#define CLIENT_RECORD_DEFINE(Name, LIST) CLIENT_RECORD_DEFINE_WITH_(Name, LIST, kRecordOps)
// Also compiles RecordOps::to_any: for records that travel in std::any (continent requests,
// replies and notifications).
#define CLIENT_RECORD_DEFINE_SHARED(Name, LIST) \
  CLIENT_RECORD_DEFINE_WITH_(Name, LIST, kRecordOpsWithAny)
