/*
 * Runs the start-up check that record descriptors can be carried by the codec, and keeps its
 * outcome for later queries. PrepareAll gathers descriptors from the command rows, the
 * notification rows, two records named by hand and eight catalogues, and hands each non-null one
 * to QuillSerializer::ValidateRecord. One visited list is shared by the whole walk and its final
 * size becomes the count. The outcome sits in a single process-wide Prepared object reached
 * through State, which the two getters read, so they say something useful only after PrepareAll
 * has run.
 */
#include "protocol/AOTUtil.h"

#include <span>
#include <vector>

#include "engine/Log.h"
#include "net/wire/QuillSerializer.h"
#include "protocol/AdminCommands.h"
#include "protocol/AllianceRecords.h"
#include "protocol/BattleRecords.h"
#include "protocol/CoreRecords.h"
#include "protocol/Dispatch.h"
#include "protocol/FieldObjectRecords.h"
#include "protocol/MailBodyRecords.h"
#include "protocol/MarchRecords.h"
#include "protocol/QuestEventRecords.h"
#include "protocol/SocialRecords.h"

namespace protocol {

namespace {

// Result of the one walk. Before PrepareAll runs it reads as not done, zero records and no error,
// so an empty error means success only once done is true.
struct Prepared {
  // Set as the last step of PrepareAll, and the guard that turns later calls into no-ops.
  bool done = false;
  // Size of the visited list at the end of the walk, not the number of check calls; it stays 0
  // until the walk completes.
  std::size_t count = 0;
  // Text of the first failure only; later failures leave it as it is.
  std::string error;
};

Prepared& State() {
  // A function-local static is built on first use, and the language makes that construction
  // thread-safe. The fields themselves have no lock, so PrepareAll should finish before other
  // threads read the results.
  static Prepared state;
  return state;
}

}  // namespace

// Walks every source of descriptors in turn and records the outcome in State. A bad record does
// not stop the walk or reach the caller as a return value; callers that care must look at
// LastError afterwards.
void AOTUtil::PrepareAll() {
  Prepared& state = State();
  if (state.done) return;
  // Shared by all the ValidateRecord calls below, so it must outlive the lambda's use and must not
  // be cleared between sources: its final size is the reported count.
  std::vector<const base::RecordDesc*> visited;
  // Only a capacity hint to avoid regrowth during the walk; the vector can still grow past 1600.
  visited.reserve(1600);
  const auto check = [&](const base::RecordDesc* desc) {
    // Rows may leave a descriptor empty, for instance a command with no reply record, so null is
    // skipped rather than dereferenced and adds nothing to the count.
    if (!desc) return;
    std::string err = net::QuillSerializer::ValidateRecord(*desc, visited);
    // An empty string from ValidateRecord means the record passed. Testing state.error as well
    // keeps the first failure: if the third and the ninth records both fail, only the third is
    // stored and logged, while the walk still goes on through the rest.
    if (!err.empty() && state.error.empty()) {
      state.error = err;
      engine::log::Error("AOTUtil: " + err);
    }
  };
  for (const CommandRow& row : CommandRows()) {
    check(row.request);
    check(row.reply);
  }
  for (const NotiRow& row : NotiRows()) check(row.record);
  namespace pc = ::packet_client2continent;
  // AccelerateGreatmanSkillUpgrade has descriptors but no row in the AdminCommands table, so its
  // request and reply are named here directly. This pair is why AdminCommands.h is included.
  check(&pc::ReqAccelerateGreatmanSkillUpgrade_data::kClientRecordDesc);
  check(&pc::RspAccelerateGreatmanSkillUpgrade_data::kClientRecordDesc);
  // Mail bodies travel as JSON, and some shared records sit in no message; they are walked too
  // so that a record the codec could not carry shows at start-up, not at its first use.
  using Catalogue = std::span<const base::RecordDesc* const> (*)() noexcept;
  // The braced list becomes an initializer_list of function pointers, which compiles only if all
  // eight functions share one signature, noexcept included. A new catalogue must therefore return
  // the same span type and be noexcept to join the list.
  for (Catalogue records :
       {MailBodyRecordDescs, CoreRecordDescs, FieldObjectRecordDescs, MarchRecordDescs,
        BattleRecordDescs, AllianceRecordDescs, SocialRecordDescs, QuestEventRecordDescs})
    for (const base::RecordDesc* desc : records()) check(desc);
  // Taken after the last check, so it covers all the sources above.
  state.count = visited.size();
  // Set last on purpose: if something throws during the walk, done stays false and a later call
  // walks again instead of reporting a partial result as complete.
  state.done = true;
}

// Returns 0 until PrepareAll has finished. A non-zero count does not mean that all records passed;
// LastError tells that.
std::size_t AOTUtil::PreparedCount() noexcept { return State().count; }
// Hands out a reference to the string inside the static state, so there is no copy and the
// reference stays usable for the life of the process. Before PrepareAll it is empty as well, which
// then says nothing about the records.
const std::string& AOTUtil::LastError() noexcept { return State().error; }

}  // namespace protocol
