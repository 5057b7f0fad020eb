// The hub's own reading of a mail's body: which mails are decoded at all, and the repair of the
// battle records' missing lists that the report screens rely on.
//
//   protocol::MailBody body = core::DecodeMailObjBody(mail);   // none for a mail of ID -1
//
// Decoding itself (the body record of each mail type) is protocol::DecodeMailBody.
#pragma once

#include "protocol/MailBodies.h"

namespace base {
struct RecordDesc;
}
namespace packet_client2continent {
struct MailObj;
}

namespace core {

// A mail whose ID is -1 is one the client made itself: it is wrapped without decoding (no
// body). Otherwise the body of its MailType, with the battle records' lists repaired.
protocol::MailBody DecodeMailObjBody(const packet_client2continent::MailObj& mail);

// Every absent list of the record (top level) becomes an empty one.
void SetCheckIsNull(const base::RecordDesc& desc, void* record);

// The battle parts of a decoded report get their missing lists: MyBattleLordInfo,
// AttackerTotalBattleInfo and DefenserTotalBattleInfo of the town and field battle reports
// (types 1 to 5), MyBattleLordInfo of the raid-monster report (30), and MyBattleLordInfo and
// AttackerTotalBattleInfo of the elite-bandit and alliance-monster reports (65, 66). Other
// types, the annihilation report (89) among them, are left as decoded.
void RepairMailBodyLists(nDataTables::MailType type, protocol::MailBody& body);

}  // namespace core
