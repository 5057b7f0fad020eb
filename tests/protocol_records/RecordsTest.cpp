// Every declared continent record: catalogue counts, constructor state, JSON and MessagePack
// round trips with every field set, and wire bytes of a sample checked against hand-built ones.
#include <gtest/gtest.h>

#include <cstring>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "base/RecordJson.h"
#include "net/wire/QuillSerializer.h"
#include "protocol/AdminCommands.h"
#include "protocol/AllianceCommands.h"
#include "protocol/AllianceRecords.h"
#include "protocol/AllianceWarCommands.h"
#include "protocol/BattleRecords.h"
#include "protocol/CoreRecords.h"
#include "protocol/DataLoadCommands.h"
#include "protocol/Dispatch.h"
#include "protocol/EventCommands.h"
#include "protocol/FieldCommands.h"
#include "protocol/FieldObjectRecords.h"
#include "protocol/HeroCommands.h"
#include "protocol/ItemShopCommands.h"
#include "protocol/LoginCommands.h"
#include "protocol/MailBodyRecords.h"
#include "protocol/MarchRecords.h"
#include "protocol/NotificationRecords.h"
#include "protocol/QuestEventRecords.h"
#include "protocol/SocialCommands.h"
#include "protocol/SocialRecords.h"
#include "protocol/TownCommands.h"
#include "protocol/TroopCommands.h"
#include "protocol/WorldContentCommands.h"

namespace {

using base::FieldKind;
using base::RecordDesc;
using base::TypeDesc;
namespace pc = packet_client2continent;

using RecordSet = std::span<const RecordDesc* const> (*)() noexcept;

// A catalogue and its expected size. The size is written by hand and not derived, so a record lost
// from a catalogue shows up as a difference.
struct RecordFile {
  const char* name;
  RecordSet records;
  std::size_t count;
};

// The seven catalogues after the first two hold the shared records: 38 + 38 + 34 + 26 + 30 + 32 +
// 47 = 245. A record added to a catalogue needs its count raised here and in the totals the tests
// spell out.
const RecordFile kRecordFiles[] = {
    {"Notification", protocol::NotificationRecordDescs, 51},
    {"MailBody", protocol::MailBodyRecordDescs, 78},
    {"Core", protocol::CoreRecordDescs, 38},
    {"FieldObject", protocol::FieldObjectRecordDescs, 38},
    {"March", protocol::MarchRecordDescs, 34},
    {"Battle", protocol::BattleRecordDescs, 26},
    {"Alliance", protocol::AllianceRecordDescs, 30},
    {"Social", protocol::SocialRecordDescs, 32},
    {"QuestEvent", protocol::QuestEventRecordDescs, 47},
};

// A request and reply pair declared without a command number.
const RecordDesc* const kCommandless[] = {
    &pc::ReqAccelerateGreatmanSkillUpgrade_data::kClientRecordDesc,
    &pc::RspAccelerateGreatmanSkillUpgrade_data::kClientRecordDesc,
};

// The record files' catalogues, then every command's records from the dispatch table, which is
// derived from the one command declaration.
std::vector<const RecordDesc*> AllRecords() {
  // Ends up with 51 + 78 + 245 from the catalogues, 2 * 494 from the command rows and the
  // commandless pair, 1364 in all. The notifications come from their catalogue and not from their
  // rows, or they would appear twice.
  std::vector<const RecordDesc*> all;
  for (const RecordFile& f : kRecordFiles)
    all.insert(all.end(), f.records().begin(), f.records().end());
  for (const protocol::CommandRow& row : protocol::CommandRows()) {
    all.push_back(row.request);
    all.push_back(row.reply);
  }
  // No dispatch row points to these two, so without this line the loops over all records would
  // pass them by.
  all.insert(all.end(), std::begin(kCommandless), std::end(kCommandless));
  return all;
}

// A record of any declared type, owned.
struct AnyRecord {
  // create gives a record in its constructor state. It is held as void*, so only the destroy of
  // the same descriptor can release it correctly, which is why desc is kept beside it.
  explicit AnyRecord(const RecordDesc& d) : desc(&d), p(d.ops->create()) {}
  ~AnyRecord() { desc->ops->destroy(p); }
  // A copy would hold the same pointer and destroy the record a second time.
  AnyRecord(const AnyRecord&) = delete;
  AnyRecord& operator=(const AnyRecord&) = delete;
  const RecordDesc* desc;
  void* p;
};

// Wraps a record descriptor as a type, so that functions working on values, such as ValueToJson,
// can take a whole record. Only a pointer to desc is kept, so desc has to outlive the result.
TypeDesc RecordType(const RecordDesc& desc) {
  TypeDesc t{FieldKind::kRecord};
  t.record = &desc;
  return t;
}

// Sets every field, at every depth, to a value that differs from its initial one and from every
// other field's, so that a format which swaps, drops or mistypes a field fails the comparison.
class Filler {
 public:
  // Visits the fields in catalogue order; In gives the address of the field inside r, and the type
  // tells Value how to write there. The two call each other for nested records, so a record type
  // that contained itself would recurse without end.
  void Record(const RecordDesc& desc, void* r) {
    for (const base::FieldDesc& f : desc.Fields()) Value(*f.type, f.In(r));
  }

 private:
  // One counter serves the whole filler across nested records, so neighbouring fields of the same
  // kind get different values.
  uint64_t Next() { return counter_++; }

  // Writes one value of type t at p, which must already hold a constructed object of that type.
  // Optionals, lists and record pointers are first given content, then filled by recursion.
  void Value(const TypeDesc& t, void* p) {
    switch (t.kind) {
      case FieldKind::kBool:
        *static_cast<bool*>(p) = true;
        return;
      case FieldKind::kInt8:
      case FieldKind::kInt16:
      case FieldKind::kInt32:
      case FieldKind::kInt64: {
        // Negative values in the wide types exercise the signed forms.
        const int64_t v = static_cast<int64_t>(Next() % 100 + 1);
        // The range 1 to 100 fits an int8. With the counter at 1, v is 2 and a 32-bit field gets
        // -2000006; the largest magnitude, 100000300, still fits an int32.
        base::StoreSigned(t, p, t.bytes >= 4 ? -v * 1000003 : v);
        return;
      }
      case FieldKind::kUInt8:
      case FieldKind::kUInt16:
      case FieldKind::kUInt32:
      case FieldKind::kUInt64: {
        // The range 1 to 200 fits a uint8 yet goes past 127, so a reader that took the byte as
        // signed would be caught. For 64-bit fields the top bit is set as well: 2 becomes
        // 0x8000000000000002, more than an int64 can hold.
        const uint64_t v = Next() % 200 + 1;
        base::StoreUnsigned(t, p, t.bytes == 8 ? v | (uint64_t{1} << 63) : v);
        return;
      }
      // Halves, like the quarters below, have exact binary forms, so the comparison after a round
      // trip can be exact.
      case FieldKind::kFloat:
        *static_cast<float*>(p) = static_cast<float>(Next()) + 0.5f;
        return;
      case FieldKind::kDouble:
        *static_cast<double*>(p) = static_cast<double>(Next()) + 0.25;
        return;
      // The two trailing bytes are one UTF-8 letter, so the byte length differs from the number of
      // characters.
      case FieldKind::kString:
        *static_cast<std::string*>(p) = "s" + std::to_string(Next()) + "\xc3\xa9";
        return;
      case FieldKind::kEnum: {
        const auto members = t.enum_info().Members();
        // Index 0 is skipped because a new record would normally hold the first member. With three
        // members the index is 1 + Next() % 2, so 1 or 2. An enum needs at least two members here,
        // or the modulus would be zero.
        const base::EnumMember& m = members[1 + Next() % (members.size() - 1)];
        base::StoreSigned(t, p, m.value);
        return;
      }
      case FieldKind::kOptional:
        // emplace engages the optional and returns the address of the value inside, which is then
        // filled.
        Value(*t.elem, t.optional->emplace(p));
        return;
      case FieldKind::kList:
        // Two elements rather than one, so that lost or reordered elements are noticed.
        t.list->make(p, 2);
        for (std::size_t i = 0; i < 2; ++i) {
          // The element type is known only through its descriptor, so elements are reached by byte
          // offset: element 1 lies elem_size bytes after the start.
          Value(*t.elem, static_cast<char*>(t.list->data(p)) + i * t.list->elem_size);
        }
        return;
      case FieldKind::kRecord:
        Record(*t.record, p);
        return;
      case FieldKind::kRecordPtr:
        // The pointer gets a record of its own, whose address is returned for filling.
        Record(*t.record, base::SharedMakeRecord(*t.record, p));
        return;
    }
  }

  uint64_t counter_ = 1;
};

TEST(ProtocolRecords, EveryRecordIsDeclaredOnceAndCounted) {
  for (const RecordFile& f : kRecordFiles) EXPECT_EQ(f.records().size(), f.count) << f.name;
  const std::vector<const RecordDesc*> all = AllRecords();
  std::set<std::string> names;
  for (const RecordDesc* d : all) names.insert(d->name);
  // A set drops repeated names, so equal sizes mean that no name occurs twice.
  EXPECT_EQ(names.size(), all.size()) << "a record is declared twice";
  // 51 notifications, 495 requests and as many replies, 78 mail bodies, 245 shared records.
  EXPECT_EQ(all.size(), 51u + 2 * 495u + 78u + 245u);
  EXPECT_EQ(protocol::CommandRows().size(), 494u);
  EXPECT_EQ(protocol::NotiRows().size(), 51u);
}

// Each command's row holds the records named after it, and its number finds that row.
TEST(ProtocolRecords, DispatchRowsMatchTheDeclaredCommands) {
  for (const protocol::CommandRow& row : protocol::CommandRows()) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(row.request->name, "Req" + std::string(row.name) + "_data");
    EXPECT_EQ(row.reply->name, "Rsp" + std::string(row.name) + "_data");
    // Ties the enum member to the row's name. With the two checks above, number, member name,
    // request and reply all have to agree.
    EXPECT_EQ(base::EnumNameView(row.id), row.name);
    EXPECT_EQ(protocol::FindCommand(static_cast<uint16_t>(row.id)), &row);
    // Requests and replies travel through the manager's callbacks as their own shared pointer.
    EXPECT_NE(row.request->ops->to_any, nullptr);
    EXPECT_NE(row.reply->ops->to_any, nullptr);
  }
  // begin and end come from two separate calls, which is valid only while both spans view the same
  // array.
  std::set<const RecordDesc*> notifications(protocol::NotificationRecordDescs().begin(),
                                            protocol::NotificationRecordDescs().end());
  for (const protocol::NotiRow& row : protocol::NotiRows()) {
    // Compares descriptor addresses: a row must point to the catalogue's own descriptor, not to
    // another with the same name.
    EXPECT_EQ(notifications.count(row.record), 1u) << row.name;
    EXPECT_EQ(row.record->name, "Noti" + std::string(row.name) + "_data");
    EXPECT_EQ(protocol::FindNotification(static_cast<uint16_t>(row.id)), &row);
    EXPECT_NE(row.record->ops->to_any, nullptr) << row.name;
  }
  // Each row was found in the set above, so equal sizes mean that no catalogued notification is
  // left without a row.
  EXPECT_EQ(protocol::NotiRows().size(), notifications.size());
}

// The reply's error travels by name; lists of every declared kind are known to the codec.
TEST(ProtocolRecords, RepliesCarryErrorByNameAndListTypesAreCounted) {
  // Holds descriptor addresses, so fields that share one list descriptor count once.
  std::set<const TypeDesc*> list_types;
  for (const RecordDesc* d : AllRecords()) {
    for (const base::FieldDesc& f : d->Fields()) {
      const TypeDesc* t = f.type;
      // Lists are declared as optionals, so the list type sits one level in. Lists nested deeper,
      // inside elements or records, are counted where their own record is visited.
      if (t->kind == FieldKind::kOptional) t = t->elem;
      if (t->kind == FieldKind::kList) list_types.insert(t);
    }
    // The name prefix picks out the replies. The list types were collected before this point, so
    // requests and shared records contribute to that count too.
    if (std::strncmp(d->name, "Rsp", 3) != 0) continue;
    const base::FieldDesc* error = d->FindField("Error");
    ASSERT_NE(error, nullptr) << d->name;
    EXPECT_EQ(error->type->kind, FieldKind::kEnum) << d->name;
    EXPECT_TRUE(error->EnumByName()) << d->name;
  }
  EXPECT_EQ(list_types.size(), 194u);
}

// Lists start engaged and empty, nested records fresh, strings absent, numbers zero.
TEST(ProtocolRecords, ConstructorsCreateListsAndNestedRecords) {
  for (const RecordDesc* d : AllRecords()) {
    AnyRecord r(*d);
    for (const base::FieldDesc& f : d->Fields()) {
      SCOPED_TRACE(std::string(d->name) + "." + f.name);
      const void* v = f.In(static_cast<const void*>(r.p));
      switch (f.type->kind) {
        case FieldKind::kOptional:
          // Two kinds of optional differ at the start: a list is present and empty, so callers can
          // append at once, while anything else is absent.
          if (f.type->elem->kind == FieldKind::kList) {
            const void* list = f.type->optional->get(v);
            ASSERT_NE(list, nullptr);
            EXPECT_EQ(f.type->elem->list->size(list), 0u);
          } else {
            EXPECT_EQ(f.type->optional->get(v), nullptr);
          }
          break;
        case FieldKind::kRecordPtr:
          EXPECT_NE(f.type->record->ops->shared_get(v), nullptr);
          break;
        // A bare list or string has no way to express null, so a field declared as one fails here
        // as soon as its record is listed.
        case FieldKind::kList:
          ADD_FAILURE() << "a list that cannot be absent";
          break;
        case FieldKind::kString:
          ADD_FAILURE() << "a string that cannot be absent";
          break;
        default: {
          // The remaining kinds, such as numbers, bools and enums, are compared with the same
          // field of a second new record, so construction has to give the same value both times.
          AnyRecord fresh(*d);
          EXPECT_TRUE(base::ValueEquals(*f.type, v, f.In(static_cast<const void*>(fresh.p))));
        }
      }
    }
  }
}

TEST(ProtocolRecords, EveryRecordRoundTripsThroughJson) {
  for (const RecordDesc* d : AllRecords()) {
    SCOPED_TRACE(d->name);
    AnyRecord filled(*d);
    // A new filler for each record starts its counter again, so a failing record gets the same
    // values whatever ran before it.
    Filler().Record(*d, filled.p);
    AnyRecord fresh(*d);
    for (const base::FieldDesc& f : d->Fields()) {
      // Makes the round trip meaningful: a field still at its initial value could be dropped from
      // the text and would come out equal all the same.
      EXPECT_FALSE(base::ValueEquals(*f.type, f.In(filled.p), f.In(fresh.p))) << f.name;
    }
    const TypeDesc type = RecordType(*d);
    const std::string text = base::JsonToText(base::ValueToJson(type, filled.p));
    // Starts from the constructor state, so only what the text carries can make it equal to the
    // filled record.
    AnyRecord back(*d);
    const base::ReadStatus st = base::ValueFromJsonText(type, back.p, text);
    ASSERT_TRUE(st) << st.error;
    EXPECT_TRUE(base::RecordEquals(*d, filled.p, back.p)) << text;
  }
}

// Reader and writer are tested as a pair here, so an error made alike by both would cancel out.
// The tests with hand-built bytes further down cover that.
TEST(ProtocolRecords, EveryRecordRoundTripsThroughMessagePack) {
  for (const RecordDesc* d : AllRecords()) {
    SCOPED_TRACE(d->name);
    AnyRecord filled(*d);
    Filler().Record(*d, filled.p);
    std::vector<uint8_t> bytes;
    const base::ReadStatus enc = net::QuillSerializer::EncodeRecord(*d, filled.p, bytes);
    ASSERT_TRUE(enc) << enc.error;
    AnyRecord back(*d);
    const base::ReadStatus dec = net::QuillSerializer::DecodeRecord(*d, back.p, bytes);
    ASSERT_TRUE(dec) << dec.error;
    EXPECT_TRUE(base::RecordEquals(*d, filled.p, back.p));
  }
}

// Session keys and device identifiers never reach log text; the rest of the record does.
TEST(ProtocolRecords, SecretsStayOutOfLogText) {
  pc::ReqObserverLogin_data observer;
  // Not a secret. Finding it in the text shows that the record was printed and the session key
  // left out.
  observer.ProtocolVer = "proto-7";
  observer.WorldSessionkey = "SENTINEL-session";
  EXPECT_EQ(base::ToLogText(observer).find("SENTINEL"), std::string::npos);
  EXPECT_NE(base::ToLogText(observer).find("proto-7"), std::string::npos);

  // The five secrets share one prefix, so a single search covers them, and the ending tells which
  // one got into the printed text.
  pc::ReqInactiveLordLogin_data inactive;
  inactive.WorldSessionkey = "SENTINEL-session";
  inactive.UDID = "SENTINEL-udid";
  inactive.PushUserID = "SENTINEL-push";
  inactive.Device_id = "SENTINEL-device";
  inactive.Device_id_sdk = "SENTINEL-sdk";
  inactive.DeviceModel = "model-x";
  const std::string text = base::ToLogText(inactive);
  EXPECT_EQ(text.find("SENTINEL"), std::string::npos) << text;
  EXPECT_NE(text.find("model-x"), std::string::npos) << text;
}

// MessagePack built by hand, so that the expected bytes do not come from the codec under test.
class Pack {
 public:
  // The count sits in the low four bits: Map(4) gives 0x84. It has to stay below 16, as Map(16)
  // would give 0x90, which is an empty array.
  Pack& Map(uint8_t n) { return Byte(0x80 | n); }
  // Also limited to 15 elements: Arr(2) gives 0x92.
  Pack& Arr(uint8_t n) { return Byte(0x90 | n); }
  // The length sits in five bits, so at most 31 bytes fit; with 32 the header would read as an
  // empty string. The length counts bytes, not characters.
  Pack& Str(std::string_view s) {
    Byte(static_cast<uint8_t>(0xa0 | s.size()));
    for (char c : s) Byte(static_cast<uint8_t>(c));
    return *this;
  }
  // Same bytes as Str; the separate name only makes keys stand out in the expected sequences.
  Pack& Key(std::string_view s) { return Str(s); }
  Pack& Nil() { return Byte(0xc0); }
  Pack& False() { return Byte(0xc2); }
  Pack& True() { return Byte(0xc3); }
  // Valid from -32 to 127, where the low byte is the whole encoding: 20 is 0x14 and -5 is 0xfb.
  // Larger numbers need Raw with a type byte followed by the value, high byte first.
  Pack& Fix(int v) { return Byte(static_cast<uint8_t>(v)); }  // positive or negative fixint
  Pack& Raw(std::initializer_list<uint8_t> bytes) {
    out.insert(out.end(), bytes);
    return *this;
  }
  Pack& Byte(uint8_t b) {
    out.push_back(b);
    return *this;
  }
  // Read at the end of a chain. The chain returns references into a temporary Pack, so the bytes
  // have to be copied or compared within the same statement.
  std::vector<uint8_t> out;
};

// A failed encoding is reported with its message but does not stop the test; the caller's byte
// comparison still runs on what was returned.
template <class T>
std::vector<uint8_t> Encode(const T& record) {
  base::ReadStatus st;
  std::vector<uint8_t> bytes = net::QuillSerializer::SerializePacketBody(record, &st);
  EXPECT_TRUE(st) << st.error;
  return bytes;
}

TEST(ProtocolRecords, DummyOnlyRequestsAreTheOneEntryMap) {
  // The bytes are 81 a5 44 75 6d 6d 79 00: a map of one, a five-letter key and a zero.
  const std::vector<uint8_t> expected = Pack().Map(1).Key("Dummy").Fix(0).out;
  int seen = 0;
  for (const RecordDesc* d : AllRecords()) {
    if (d->field_count != 1 || std::string_view(d->fields[0].name) != "Dummy") continue;
    AnyRecord r(*d);
    std::vector<uint8_t> bytes;
    ASSERT_TRUE(net::QuillSerializer::EncodeRecord(*d, r.p, bytes));
    EXPECT_EQ(bytes, expected) << d->name;
    ++seen;
  }
  // Guards the filter itself: had it matched nothing, the loop would have passed without comparing
  // anything.
  EXPECT_GT(seen, 100);
}

TEST(ProtocolRecords, SampleRecordsHaveTheirWireBytes) {
  {  // town: a uint16 past 127 takes uint8, a negative int32 a negative fixint
    pc::ReqConstructBuilding_data r;
    r.BuildingType = 200;
    r.BuildingPos = -5;
    // 200 is 0xc8, beyond the fixint range, so it gets the uint8 marker 0xcc. The -5 still fits
    // one byte, 0xfb.
    EXPECT_EQ(Encode(r),
              Pack().Map(2).Key("BuildingType").Raw({0xcc, 0xc8}).Key("BuildingPos").Fix(-5).out);
  }
  {  // a fresh reply: error by name, the absent string as nil, the key kept
    pc::RspConstructBuildingWithGoldCoin_data r;
    EXPECT_EQ(Encode(r), Pack()
                             .Map(4)
                             .Key("Error")
                             .Str("EC_None")
                             .Key("HammerSlot")
                             .Fix(0)
                             .Key("BuildingUUID")
                             .Nil()
                             .Key("EndTick")
                             .Fix(0)
                             .out);
  }
  {  // notification: all 64 bits of a uint64
    pc::NotiUpdateChangedFlags_data r;
    // The highest and the lowest bit are set, so neither a signed reading nor a detour through a
    // double would keep the value.
    r.Flags = 0x8000000000000001ull;
    EXPECT_EQ(Encode(r), Pack().Map(1).Key("Flags").Raw({0xcf, 0x80, 0, 0, 0, 0, 0, 0, 0x01}).out);
  }
  {  // a nested fresh record is a map of its defaults; empty lists are empty arrays
    pc::NotiTownBattleResult_data r;
    r.WallDamage = 200;  // a positive int32 of 128 or more takes a signed form
    Pack p;
    // The outer map has five entries, and the value of its first is a map of four whose own first
    // key is again RcsWallet.
    p.Map(5).Key("RcsWallet").Map(4);
    for (const char* k : {"RcsWallet", "SafeRcsWallet", "FreeGoldCoinWallet", "GoldCoinWallet"}) {
      p.Key(k).Arr(0);
    }
    // The same 200 took 0xcc as a uint16 above; as an int32 it takes 0xd1 with two bytes. The
    // declared type chooses the family of forms, not the value alone.
    p.Key("RemainDefenseWeapon").Arr(0).Key("WallDamage").Raw({0xd1, 0x00, 0xc8});
    p.Key("WallDamageLastTick").Fix(0).Key("FireEndTick").Fix(0);
    EXPECT_EQ(Encode(r), p.out);
  }
  {  // shared record: float32 stays a float, a large int64 takes int64
    pc::StatueSkillInfo s;
    s.CooldownEndTick = 1700000000000000000;
    s.StatueSkillType = 3;
    // Below -32, so it no longer fits a fixint and takes int8: 256 - 100 = 156, or 0x9c.
    s.UsedCount = -100;
    EXPECT_EQ(Encode(s), Pack()
                             .Map(3)
                             .Key("CooldownEndTick")
                             .Raw({0xd3, 0x17, 0x97, 0x9c, 0xfe, 0x36, 0x2a, 0x00, 0x00})
                             .Key("StatueSkillType")
                             .Fix(3)
                             .Key("UsedCount")
                             .Raw({0xd0, 0x9c})
                             .out);
    pc::Effect e;
    e.EffectTypeID = 7;
    e.EffectValue = 0.5f;
    EXPECT_EQ(Encode(e), Pack()
                             .Map(2)
                             .Key("EffectTypeID")
                             .Fix(7)
                             .Key("EffectValue")
                             .Raw({0xca, 0x3f, 0x00, 0x00, 0x00})
                             .out);
  }
  {  // field: a list of records by value, a position as two int32 (x, then y)
    pc::ReqSingleMarchToCamp_data r;
    r.Purpose = 1;
    // Appending works without creating the list first, because a new record starts with it
    // engaged.
    r.Units->push_back({});
    r.Units->back().Type = 1;
    // 300 is 0x012c, and signed fields use the two-byte form 0xd1 for it.
    r.Units->back().Count = 300;
    r.FieldPos = std::vector<int32_t>{999, 0};
    EXPECT_EQ(Encode(r), Pack()
                             .Map(3)
                             .Key("Purpose")
                             .Fix(1)
                             .Key("Units")
                             .Arr(1)
                             .Map(2)
                             .Key("Type")
                             .Fix(1)
                             .Key("Count")
                             .Raw({0xd1, 0x01, 0x2c})
                             .Key("FieldPos")
                             .Arr(2)
                             .Raw({0xd1, 0x03, 0xe7})
                             .Fix(0)
                             .out);
  }
}

// One record of each remaining group, each showing an integer form, a list kind or an absent value.
TEST(ProtocolRecords, MoreSampleRecordsHaveTheirWireBytes) {
  {  // troops: a list of records and a bool
    pc::ReqRiseSpirit_data r;
    r.Units->resize(1);
    r.Units->front().Type = 5;
    r.Units->front().Count = 1;
    r.IsUseCoint = true;
    EXPECT_EQ(Encode(r), Pack()
                             .Map(2)
                             .Key("Units")
                             .Arr(1)
                             .Map(2)
                             .Key("Type")
                             .Fix(5)
                             .Key("Count")
                             .Fix(1)
                             .Key("IsUseCoint")
                             .True()
                             .out);
  }
  {  // palace: uint16 past 255, int64 past int32
    pc::ReqGetPalaceHistoryBattleBackwardPage_data r;
    // 1000 is 0x03e8. An unsigned field gets the marker 0xcd here, where a signed one would get
    // 0xd1.
    r.FOType = 1000;
    // 5000000000 is 0x12a05f200, one bit more than 32, so all eight bytes are written.
    r.BaseID = 5000000000;
    EXPECT_EQ(Encode(r), Pack()
                             .Map(2)
                             .Key("FOType")
                             .Raw({0xcd, 0x03, 0xe8})
                             .Key("BaseID")
                             .Raw({0xd3, 0, 0, 0, 0x01, 0x2a, 0x05, 0xf2, 0})
                             .out);
    pc::RspGetConquestTileInfoByArea_data tiles;
    // The smallest form and the widest one stand side by side: each element picks its own size,
    // whatever its neighbours need.
    tiles.TileMap = std::vector<uint64_t>{1, 0xffffffffffffffffull};
    EXPECT_EQ(Encode(tiles), Pack()
                                 .Map(3)
                                 .Key("Error")
                                 .Str("EC_None")
                                 .Key("ExplorationType")
                                 .Fix(0)
                                 .Key("TileMap")
                                 .Arr(2)
                                 .Fix(1)
                                 .Raw({0xcf, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff})
                                 .out);
  }
  {  // data load: a string nobody filled is nil
    pc::ReqSetLordOptionData_data r;
    r.LordOptionDataType = 2;
    EXPECT_EQ(Encode(r),
              Pack().Map(2).Key("LordOptionDataType").Fix(2).Key("OptionData").Nil().out);
  }
  {  // alliance: UTF-8 text, an empty string is not nil, uint16 128 takes uint8
    pc::ReqMakeAlliance_data r;
    r.Name = "R\xc3\xa9";
    // An empty string is the single byte a0, an absent one c0, and a reader can tell them apart.
    r.Declare = "";
    // The first value beyond the positive fixint range. Written as a bare byte, 0x80 would be read
    // as an empty map.
    r.Language = 128;
    EXPECT_EQ(Encode(r), Pack()
                             .Map(3)
                             .Key("Name")
                             .Str("R\xc3\xa9")
                             .Key("Declare")
                             .Str("")
                             .Key("Language")
                             .Raw({0xcc, 0x80})
                             .out);
  }
  {  // chat and portraits: -1 as a negative fixint, bytes as an array of uint8
    pc::ReqBackwardChatListByRoom_data r;
    r.ChatType = 1;
    r.BaseChatID = -1;
    EXPECT_EQ(Encode(r), Pack().Map(2).Key("ChatType").Fix(1).Key("BaseChatID").Fix(-1).out);
    pc::ReqSetPortrait_data portrait;
    // The bytes travel as an array of integers, not as a binary blob, so 255 takes two bytes, cc
    // ff.
    portrait.PictureData = std::vector<uint8_t>{0, 255};
    EXPECT_EQ(Encode(portrait),
              Pack().Map(1).Key("PictureData").Arr(2).Fix(0).Raw({0xcc, 0xff}).out);
  }
  {  // field objects and march lines: int32 positions, float32 positions
    pc::FieldMonsterShortInfo m;
    m.Pos = std::vector<int32_t>{500, 20};
    m.Level = 30;
    EXPECT_EQ(Encode(m), Pack()
                             .Map(3)
                             .Key("Pos")
                             .Arr(2)
                             .Raw({0xd1, 0x01, 0xf4})
                             .Fix(20)
                             .Key("Level")
                             .Fix(30)
                             .Key("Type")
                             .Fix(0)
                             .out);
    pc::MarchLinePos line;
    // Each float is the marker 0xca and its four IEEE bytes, high byte first: 1.0 is 3f800000 and
    // -2.5 is c0200000.
    line.Pos = std::vector<float>{1.0f, -2.5f};
    EXPECT_EQ(Encode(line), Pack()
                                .Map(1)
                                .Key("Pos")
                                .Arr(2)
                                .Raw({0xca, 0x3f, 0x80, 0, 0})
                                .Raw({0xca, 0xc0, 0x20, 0, 0})
                                .out);
  }
  {  // battle, alliance, social and quest records: signed forms at their edges
    pc::KillUnitInfo k;
    // 127 and -32 are the two ends of the fixint range, so both values still take one byte.
    k.Type = 127;
    k.KillCount = -32;
    EXPECT_EQ(Encode(k), Pack().Map(2).Key("Type").Fix(127).Key("KillCount").Fix(-32).out);
    pc::AllianceFameInfo fame;
    // One below the int8 minimum of -128, so two bytes are needed: ff7f.
    fame.AlFameGrade = -129;
    fame.AlFameExp = 127;
    EXPECT_EQ(
        Encode(fame),
        Pack().Map(2).Key("AlFameGrade").Raw({0xd1, 0xff, 0x7f}).Key("AlFameExp").Fix(127).out);
    pc::AllianceAdvertiseMessage ad;
    ad.SendAllianceName = "A";
    // One below the lowest fixint, so it moves to int8: 256 - 33 = 223, or 0xdf.
    ad.SendTime = -33;
    EXPECT_EQ(Encode(ad),
              Pack().Map(2).Key("SendAllianceName").Str("A").Key("SendTime").Raw({0xd0, 0xdf}).out);
    pc::TimeQuest q;
    // Too large for an int16, so the four-byte form 0xd2 is used.
    q.TimeQuestID = 65536;
    EXPECT_EQ(
        Encode(q),
        Pack().Map(2).Key("TimeQuestID").Raw({0xd2, 0, 0x01, 0, 0}).Key("IsReward").False().out);
  }
  {  // territory, heroes, items, other family, events
    pc::ReqPlaceAllianceFieldObj_data place;
    // The largest value that fits the uint8 form. Pos is left untouched and appears as an empty
    // array, not as nil.
    place.FOType = 255;
    EXPECT_EQ(Encode(place), Pack().Map(2).Key("FOType").Raw({0xcc, 0xff}).Key("Pos").Arr(0).out);
    pc::ReqUpgradeArtifact_data artifact;
    artifact.TargetUUID = "u";
    artifact.MaterialUUIDList = std::vector<std::string>{"a", "b"};
    EXPECT_EQ(Encode(artifact), Pack()
                                    .Map(2)
                                    .Key("TargetUUID")
                                    .Str("u")
                                    .Key("MaterialUUIDList")
                                    .Arr(2)
                                    .Str("a")
                                    .Str("b")
                                    .out);
    pc::ReqSingleMarchAccelerationByItem_data speed;
    speed.MarchUUID = "m";
    // The largest uint16, which fills both bytes after 0xcd.
    speed.UseItemType = 65535;
    EXPECT_EQ(
        Encode(speed),
        Pack().Map(2).Key("MarchUUID").Str("m").Key("UseItemType").Raw({0xcd, 0xff, 0xff}).out);
    pc::ReqGetMailAttachedItems_data mails;
    mails.MailUUIDs.reset();  // an absent list is nil, not an empty array
    EXPECT_EQ(Encode(mails),
              Pack().Map(2).Key("MailCategoryType").Fix(0).Key("MailUUIDs").Nil().out);
    pc::ReqItemComposeInEvent_data compose;
    // This is 2 to the power of 32: its low four bytes are all zero, so a count cut to 32 bits
    // would arrive as 0.
    compose.Count = 4294967296;
    EXPECT_EQ(Encode(compose), Pack()
                                   .Map(2)
                                   .Key("EventUUID")
                                   .Nil()
                                   .Key("Count")
                                   .Raw({0xd3, 0, 0, 0, 0x01, 0, 0, 0, 0})
                                   .out);
  }
}

}  // namespace
