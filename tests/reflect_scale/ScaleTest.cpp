// Every record of the generated set through JSON and back, driven by the descriptor table as a
// dispatcher would be, and a few through the typed API as game code uses it.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "base/RecordJson.h"
#include "reflect_scale/ScaleRecords.h"

namespace {

// Gives every field a distinct non-default value, walking the descriptors.
class Filler {
 public:
  // Passes depth on unchanged, because a record's own fields sit on the record's level. Value adds
  // one when it enters a list element or a nested record, so the two methods recurse into each
  // other until the depth limit stops them.
  void Record(const base::RecordDesc& desc, void* record, int depth) {
    for (const base::FieldDesc& f : desc.Fields()) Value(*f.type, f.In(record), depth);
  }

 private:
  void Value(const base::TypeDesc& type, void* p, int depth) {
    // Advanced before use, so a fresh Filler writes from 2 upwards. Containers use up a number
    // too: an optional holding an int takes two.
    ++n_;
    switch (type.kind) {
      case base::FieldKind::kBool:
        *static_cast<bool*>(p) = n_ % 2;
        break;
      case base::FieldKind::kFloat:
        *static_cast<float*>(p) = static_cast<float>(n_) / 4;
        break;
      case base::FieldKind::kDouble:
        *static_cast<double*>(p) = n_ * 0.5;
        break;
      case base::FieldKind::kString:
        *static_cast<std::string*>(p) = "s" + std::to_string(n_);
        break;
      case base::FieldKind::kEnum: {
        const auto members = type.enum_info().Members();
        // The modulo keeps the index inside the member table, which must not be empty. With n_ at
        // 7 and five members, the member at index 2 is stored.
        base::StoreSigned(type, p, members[n_ % members.size()].value);
        break;
      }
      case base::FieldKind::kOptional:
        Value(*type.elem, type.optional->emplace(p), depth);
        break;
      case base::FieldKind::kList:
        // Lists get two elements down to depth 2 and none from depth 3, which ends the recursion
        // for records that contain lists of themselves.
        type.list->make(p, depth < 3 ? 2 : 0);
        for (std::size_t i = 0; i < type.list->size(p); ++i) {
          Value(*type.elem, base::ListAt(type, p, i), depth + 1);
        }
        break;
      case base::FieldKind::kRecord:
        Record(*type.record, p, depth + 1);
        break;
      case base::FieldKind::kRecordPtr:
        if (depth < 3) {
          Record(*type.record, base::SharedMakeRecord(*type.record, p), depth + 1);
        } else {
          // Beyond the limit the pointer is left null, so the round trip covers absent records as
          // well as present ones.
          type.record->ops->shared_reset(p);
        }
        break;
      default:
        if (type.is_signed) {
          // The magnitude stays below 100 and the sign follows parity, so the value fits even an
          // 8-bit field: 7 gives -7 and 108 gives 8. The unsigned branch stays below 200 for the
          // same reason.
          base::StoreSigned(type, p, (n_ % 2 ? -1 : 1) * static_cast<int64_t>(n_ % 100));
        } else {
          base::StoreUnsigned(type, p, n_ % 200);
        }
        break;
    }
  }

  uint64_t n_ = 1;
};

// Create, fill, write, read back into a fresh record, compare; an empty text when it holds.
std::string RoundTrip(const base::RecordDesc& desc) {
  // The record type is known only through its descriptor, so creation and destruction go through
  // ops. Failures are gathered in problem instead of returned at once, so that both records reach
  // destroy.
  const base::RecordOps& ops = *desc.ops;
  void* record = ops.create();
  void* back = ops.create();
  Filler().Record(desc, record, 0);
  const std::string text = base::JsonToText(base::RecordToJson(desc, record));
  std::string problem;
  const base::ReadStatus st = base::RecordFromJson(desc, back, base::Json::parse(text));
  if (!st) {
    problem = st.error;
  } else if (!base::RecordEquals(desc, record, back)) {
    // The second write is compared as text too, which catches a difference in output that
    // RecordEquals does not see.
    problem = std::string(desc.name) + " differs after the round trip";
  } else if (base::JsonToText(base::RecordToJson(desc, back)) != text) {
    problem = std::string(desc.name) + " writes differently after the round trip";
  }
  ops.destroy(record);
  ops.destroy(back);
  return problem;
}

#define SCALE_DESC_(Name) &scale::Name::kClientRecordDesc,
const base::RecordDesc* const kAll[] = {SCALE_ALL_RECORDS(SCALE_DESC_)};

TEST(ReflectScale, EveryRecordRoundTripsThroughJson) {
  // Guards against a shortened record list, with which the loop below would pass while testing
  // less.
  ASSERT_EQ(std::size(kAll), 500u);
  for (const base::RecordDesc* desc : kAll) EXPECT_EQ(RoundTrip(*desc), "");
}

template <class T>
void TypedRoundTrip() {
  T record;
  Filler().Record(base::RecordDescOf<T>(), &record, 0);
  T back;
  const base::ReadStatus st = base::FromJsonText(base::ToJsonText(record), back);
  ASSERT_TRUE(st) << st.error;
  EXPECT_TRUE(base::RecordEquals(record, back));
}

TEST(ReflectScale, TypedApiRoundTrips) {
  TypedRoundTrip<scale::ScaleRec000>();
  TypedRoundTrip<scale::ScaleRec250>();
  TypedRoundTrip<scale::ScaleRec499>();
}

TEST(ReflectScale, EveryItemNameRoundTrips) {
  for (const base::EnumMember& m : base::EnumMembers<scale::ScaleItem>()) {
    EXPECT_EQ(base::ParseEnum<scale::ScaleItem>(m.name), static_cast<scale::ScaleItem>(m.value));
  }
  EXPECT_EQ(base::EnumCount<scale::ScaleItem>(), 2000u);
}

}  // namespace
