// The wire codec against msgpack-cxx on the same bytes, in the same run: a reply of about 70 KB
// (15 lists of 22 field-object-like records) decoded straight into records, against msgpack-cxx's
// unpack plus convert into a mirror struct and against its unpack into its object tree alone;
// encoding against its packer; inflation against a raw zlib call.
#include <benchmark/benchmark.h>

#include <chrono>

#include <zlib.h>

#include <msgpack.hpp>

#include "net/wire/QuillSerializer.h"
#include "net/wire/Zlib.h"
#include "tables/enums/SystemEnums.h"

namespace bench_net {

// clang-format off
#define REC_BResource(F) \
  F(uint16_t, Type, NONE) \
  F(int64_t, Amount, NONE)
// The field list is expanded here and again by CLIENT_RECORD_DEFINE below, so a record's fields
// are written once. The mirror structs further down are separate and must be changed by hand.
CLIENT_RECORD(BResource, REC_BResource)

#define REC_BFieldObj(F) \
  F(std::optional<std::string>, UUID, NONE) \
  F(uint16_t, FOType, NONE) \
  F(std::optional<std::vector<int32_t>>, Pos, EMPTY) \
  F(uint8_t, Level, NONE) \
  F(std::optional<std::string>, OwnerLordID, NONE) \
  F(std::optional<std::string>, OwnerNickname, NONE) \
  F(std::optional<std::string>, AllianceInitial, NONE) \
  F(uint16_t, State, NONE) \
  F(int64_t, BeginTick, NONE) \
  F(int64_t, EndTick, NONE) \
  F(int64_t, Power, NONE) \
  F(bool, IsShield, NONE) \
  F(float, Ratio, NONE) \
  F(std::optional<std::vector<::bench_net::BResource>>, Resources, EMPTY)
CLIENT_RECORD(BFieldObj, REC_BFieldObj)

using BList = std::optional<std::vector<::bench_net::BFieldObj>>;
#define REC_BReply(F) \
  F(nDataTables::ErrorCode, Error, BYNAME) \
  F(BList, L01, EMPTY) F(BList, L02, EMPTY) F(BList, L03, EMPTY) F(BList, L04, EMPTY) \
  F(BList, L05, EMPTY) F(BList, L06, EMPTY) F(BList, L07, EMPTY) F(BList, L08, EMPTY) \
  F(BList, L09, EMPTY) F(BList, L10, EMPTY) F(BList, L11, EMPTY) F(BList, L12, EMPTY) \
  F(BList, L13, EMPTY) F(BList, L14, EMPTY) F(BList, L15, EMPTY)
CLIENT_RECORD(BReply, REC_BReply)
// clang-format on

CLIENT_RECORD_DEFINE(BResource, REC_BResource)
CLIENT_RECORD_DEFINE(BFieldObj, REC_BFieldObj)
CLIENT_RECORD_DEFINE(BReply, REC_BReply)

// The baseline's mirror of the same shape, through msgpack-cxx's own map adaptor.
struct MResource {
  uint16_t Type;
  int64_t Amount;
  MSGPACK_DEFINE_MAP(Type, Amount)
};
// MSGPACK_DEFINE_MAP uses the member names as map keys, so they must equal the record's field
// names. Convert skips a key it doesn't find without an error, and a renamed member would just
// make the baseline do less work.
struct MFieldObj {
  std::string UUID;
  uint16_t FOType;
  std::vector<int32_t> Pos;
  uint8_t Level;
  std::string OwnerLordID, OwnerNickname, AllianceInitial;
  uint16_t State;
  int64_t BeginTick, EndTick, Power;
  bool IsShield;
  float Ratio;
  std::vector<MResource> Resources;
  MSGPACK_DEFINE_MAP(UUID, FOType, Pos, Level, OwnerLordID, OwnerNickname, AllianceInitial, State,
                     BeginTick, EndTick, Power, IsShield, Ratio, Resources)
};
struct MReply {
  // The record holds an ErrorCode, but the mirror takes it as text; convert throws when the type
  // in the body differs from the member's.
  std::string Error;
  std::vector<MFieldObj> L01, L02, L03, L04, L05, L06, L07, L08, L09, L10, L11, L12, L13, L14, L15;
  MSGPACK_DEFINE_MAP(Error, L01, L02, L03, L04, L05, L06, L07, L08, L09, L10, L11, L12, L13, L14,
                     L15)
};

// `count` records dealt over the 15 lists; 330 (22 a list) make the 70 KB body.
BReply MakeReply(int count = 330) {
  BReply r;
  // The pointers let one index choose the list. Nothing here creates the vectors, so push_back
  // relies on a new BReply having its lists already present.
  BList* lists[] = {&r.L01, &r.L02, &r.L03, &r.L04, &r.L05, &r.L06, &r.L07, &r.L08,
                    &r.L09, &r.L10, &r.L11, &r.L12, &r.L13, &r.L14, &r.L15};
  for (int n = 0; n < count; ++n) {
    // Consecutive records go to the same list. With 330 records, 0 to 21 give list 0, 22 gives 330
    // / 330 = 1 and 329 gives 4,935 / 330 = 14, the last one. As n stays below count, the index
    // stays below 15.
    BList* list = lists[n * 15 / count];
    {
      BFieldObj o;
      // Counting from 100,000 keeps the id at 14 characters for every record, so the body size
      // grows almost evenly with the count.
      o.UUID = "fo-" + std::to_string(100000 + n) + "-8c1d";
      o.FOType = static_cast<uint16_t>(100 + n % 40);
      o.Pos = std::vector<int32_t>{n % 1000, (n * 7) % 1000};
      o.Level = static_cast<uint8_t>(n % 30);
      o.OwnerLordID = "L" + std::to_string(900000 + n);
      o.OwnerNickname = "Lord" + std::to_string(n);
      o.AllianceInitial = "AB" + std::to_string(n % 10);
      o.State = static_cast<uint16_t>(n % 5);
      o.BeginTick = 1700000000000000000 + n;
      o.EndTick = o.BeginTick + 3600000000000;
      o.Power = 123456 + n * 31;
      o.IsShield = n % 3 == 0;
      // Steps of 0.25 from 0 to 1.75 are exact in a float.
      o.Ratio = 0.25f * static_cast<float>(n % 8);
      o.Resources = std::vector<BResource>{{static_cast<uint16_t>(1 + n % 4), 50000 + n}};
      (*list)->push_back(std::move(o));
    }
  }
  return r;
}

// Built on the first call and kept, so that the decoders, the packer's mirror and the compressed
// copy all start from the same bytes. Callers fetch it before their timed loop, which keeps the
// encoding out of the measurement.
const std::vector<uint8_t>& Body() {
  static const std::vector<uint8_t> body = net::QuillSerializer::SerializePacketBody(MakeReply());
  return body;
}

void BM_DecodeIntoRecords(benchmark::State& state) {
  const auto& body = Body();
  for (auto _ : state) {
    // A new record each time puts its allocations and its destruction into the measured time, as
    // with the mirror in the baseline.
    BReply r;
    base::ReadStatus st = net::QuillSerializer::DecodeRecord(BReply::kClientRecordDesc, &r, body);
    if (!st.ok) return state.SkipWithError("the body did not decode");
    // Reading the last list needs it filled, which the default 330 records ensure.
    benchmark::DoNotOptimize(r.L15->back().Power);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * body.size()));
  state.counters["body_bytes"] = static_cast<double>(body.size());
}

void BM_MsgpackUnpackConvert(benchmark::State& state) {
  const auto& body = Body();
  for (auto _ : state) {
    // The handle owns the object tree, so it has to live until convert has copied the values out.
    msgpack::object_handle oh =
        msgpack::unpack(reinterpret_cast<const char*>(body.data()), body.size());
    MReply r;
    oh.get().convert(r);
    benchmark::DoNotOptimize(r.L15.back().Power);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * body.size()));
}

// No field is matched to a member here, so this is the part of BM_MsgpackUnpackConvert that comes
// before the convert.
void BM_MsgpackUnpackObjectOnly(benchmark::State& state) {
  const auto& body = Body();
  for (auto _ : state) {
    msgpack::object_handle oh =
        msgpack::unpack(reinterpret_cast<const char*>(body.data()), body.size());
    benchmark::DoNotOptimize(oh.get().type);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * body.size()));
}

// The three decodes of one body timed side by side in each iteration, so that the ratios share
// the machine's load. Argument: records in the body (5 ~ 1 KB, 330 ~ 70 KB, 4,700 ~ 1 MB,
// 47,000 ~ 10 MB); "ns_per_byte" of the typed decode shows that it stays linear.
void BM_DecodeRatios(benchmark::State& state) {
  const std::vector<uint8_t> body =
      net::QuillSerializer::SerializePacketBody(MakeReply(static_cast<int>(state.range(0))));
  using Clock = std::chrono::steady_clock;
  Clock::duration typed{}, tree{}, convert{};
  for (auto _ : state) {
    // Each decode has its own block, so its results are freed before the next clock reading and
    // the cost of freeing counts towards the decode that allocated.
    auto t0 = Clock::now();
    {
      BReply r;
      base::ReadStatus st = net::QuillSerializer::DecodeRecord(BReply::kClientRecordDesc, &r, body);
      if (!st.ok) return state.SkipWithError("the body did not decode");
    }
    auto t1 = Clock::now();
    {
      msgpack::object_handle oh =
          msgpack::unpack(reinterpret_cast<const char*>(body.data()), body.size());
      benchmark::DoNotOptimize(oh.get().type);
    }
    auto t2 = Clock::now();
    {
      // This unpacks anew instead of reusing the tree above, so convert stands for the full path
      // from bytes to structs.
      msgpack::object_handle oh =
          msgpack::unpack(reinterpret_cast<const char*>(body.data()), body.size());
      MReply r;
      oh.get().convert(r);
      // The size is read rather than the last element because L15 can be empty: 5 records go to
      // lists 0, 3, 6, 9 and 12 only.
      benchmark::DoNotOptimize(r.L15.size());
    }
    auto t3 = Clock::now();
    typed += t1 - t0;
    tree += t2 - t1;
    convert += t3 - t2;
  }
  const double n = static_cast<double>(state.iterations());
  state.counters["body_bytes"] = static_cast<double>(body.size());
  // The two ratios point opposite ways. With typed 200, tree 250 and convert 400, this one is 0.8
  // and the next 2.0; the typed decode is ahead when this is below 1 and the next above 1.
  state.counters["over_object_tree"] =
      static_cast<double>(typed.count()) / static_cast<double>(tree.count());
  state.counters["convert_over_typed"] =
      static_cast<double>(convert.count()) / static_cast<double>(typed.count());
  // The total is divided by iterations and then by size: 1,400,000 ns over 20 iterations of 70,000
  // bytes is 1 ns per byte.
  state.counters["ns_per_byte"] = std::chrono::duration<double, std::nano>(typed).count() / n /
                                  static_cast<double>(body.size());
}

void BM_EncodeRecords(benchmark::State& state) {
  const BReply reply = MakeReply();
  std::vector<uint8_t> out;
  for (auto _ : state) {
    // Clearing keeps the vector's memory, so only the first round pays for growth, and after the
    // loop out.size() is the size of one body.
    out.clear();
    net::QuillSerializer::EncodeRecord(BReply::kClientRecordDesc, &reply, out);
    benchmark::DoNotOptimize(out.data());
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * out.size()));
}

void BM_MsgpackPack(benchmark::State& state) {
  const auto& body = Body();
  MReply mirror;
  // The mirror is filled from the shared body, so the packer gets the same values as the encoder.
  // The unpacked tree is gone after this statement; the mirror's strings and vectors own their
  // data.
  msgpack::unpack(reinterpret_cast<const char*>(body.data()), body.size()).get().convert(mirror);
  // The buffer starts at the body's size, and clear() keeps its memory between rounds.
  msgpack::sbuffer buf(body.size());
  for (auto _ : state) {
    buf.clear();
    msgpack::pack(buf, mirror);
    benchmark::DoNotOptimize(buf.data());
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * buf.size()));
}

const std::vector<uint8_t>& Compressed() {
  static const std::vector<uint8_t> z = net::Deflate(Body());
  return z;
}

void BM_Inflate(benchmark::State& state) {
  const auto& z = Compressed();
  // The output is reused between rounds, unlike in BM_InflateRatio, where a new one is allocated
  // every time.
  std::vector<uint8_t> out;
  for (auto _ : state) {
    std::string err = net::Inflate(z, out);
    if (!err.empty()) return state.SkipWithError(err.c_str());
    benchmark::DoNotOptimize(out.data());
  }
  // Throughput counts the inflated bytes, as in the raw zlib benchmark, so the two rates compare
  // directly.
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * Body().size()));
  state.counters["compressed_bytes"] = static_cast<double>(z.size());
}

void BM_ZlibUncompressKnownSize(benchmark::State& state) {
  const auto& z = Compressed();
  std::vector<uint8_t> out(Body().size());
  for (auto _ : state) {
    // The length is both input and output: it goes in as the room available and comes back as the
    // bytes written, so it is set again each round.
    uLongf len = static_cast<uLongf>(out.size());
    uncompress(out.data(), &len, z.data(), static_cast<uLong>(z.size()));
    benchmark::DoNotOptimize(out.data());
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * Body().size()));
}

BENCHMARK(BM_DecodeIntoRecords);
BENCHMARK(BM_MsgpackUnpackConvert);
BENCHMARK(BM_MsgpackUnpackObjectOnly);
BENCHMARK(BM_DecodeRatios)->Arg(5)->Arg(330)->Arg(4700)->Arg(47000);
BENCHMARK(BM_EncodeRecords);
BENCHMARK(BM_MsgpackPack);
// Inflate against raw zlib into a buffer of the known size, side by side per iteration.
void BM_InflateRatio(benchmark::State& state) {
  using Clock = std::chrono::steady_clock;
  const auto& z = Compressed();
  // Sized once before the loop, so the raw side allocates no output buffer in its timed part,
  // while the other side pays for its own.
  std::vector<uint8_t> raw(Body().size());
  Clock::duration ours{}, zlib{};
  for (auto _ : state) {
    const auto t0 = Clock::now();
    {
      std::vector<uint8_t> out;  // a fresh buffer, as each received frame has
      std::string err = net::Inflate(z, out);
      if (!err.empty()) return state.SkipWithError(err.c_str());
      benchmark::DoNotOptimize(out.data());
    }
    const auto t1 = Clock::now();
    uLongf len = static_cast<uLongf>(raw.size());
    uncompress(raw.data(), &len, z.data(), static_cast<uLong>(z.size()));
    benchmark::DoNotOptimize(raw.data());
    const auto t2 = Clock::now();
    ours += t1 - t0;
    zlib += t2 - t1;
  }
  // With 130 on our side and 100 for zlib this reads 1.3; the excess includes allocating and
  // freeing the fresh buffer.
  state.counters["over_raw_zlib"] =
      static_cast<double>(ours.count()) / static_cast<double>(zlib.count());
}

BENCHMARK(BM_Inflate);
BENCHMARK(BM_InflateRatio);
BENCHMARK(BM_ZlibUncompressKnownSize);

}  // namespace bench_net
