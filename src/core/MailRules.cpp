/*
 * Decodes a mail's body, then mends it in place by walking field descriptors rather than concrete
 * structs, so one routine serves every battle record. Control runs from decoding to a choice of
 * field names by mail type, then to each nested record found under those names.
 */
#include "core/MailRules.h"

#include <initializer_list>

#include "base/Record.h"
#include "protocol/SocialRecords.h"

namespace core {

void SetCheckIsNull(const base::RecordDesc& desc, void* record) {
  if (!record) return;
  for (const base::FieldDesc& f : desc.Fields()) {
    const base::TypeDesc& t = *f.type;
    // Only an optional that wraps a list qualifies; a plain list or an optional of another kind is
    // left alone.
    if (t.kind != base::FieldKind::kOptional || !t.elem || t.elem->kind != base::FieldKind::kList)
      continue;
    void* opt = f.In(record);
    if (!t.optional->get(opt)) t.elem->list->make(t.optional->emplace(opt), 0);
  }
}

namespace {

// The nested record a named field of `body` points at, repaired in place.
void RepairNested(const protocol::MailBody& body, std::initializer_list<const char*> fields) {
  for (const char* name : fields) {
    const base::FieldDesc* f = body.desc->FindField(name);
    // A name the body lacks, or one that is not a record pointer, is skipped without error.
    if (!f || f->type->kind != base::FieldKind::kRecordPtr || !f->type->record) continue;
    const base::RecordDesc& nested = *f->type->record;
    // An absent nested record stays absent; only its lists would be filled.
    if (void* inner = nested.ops->shared_get(f->In(body.record.get())))
      SetCheckIsNull(nested, inner);
  }
}

}  // namespace

void RepairMailBodyLists(nDataTables::MailType type, protocol::MailBody& body) {
  if (!body.record || !body.desc) return;
  const int t = static_cast<int>(type);
  if (t >= 1 && t <= 5) {
    RepairNested(body, {"MyBattleLordInfo", "AttackerTotalBattleInfo", "DefenserTotalBattleInfo"});
  } else if (t == 30) {
    RepairNested(body, {"MyBattleLordInfo"});
  } else if (t == 65 || t == 66) {
    RepairNested(body, {"MyBattleLordInfo", "AttackerTotalBattleInfo"});
  }
}

protocol::MailBody DecodeMailObjBody(const packet_client2continent::MailObj& mail) {
  if (mail.ID == -1) return {};
  const auto type = static_cast<nDataTables::MailType>(mail.MailType);
  // A mail without body text is decoded from the text "null".
  protocol::MailBody body = protocol::DecodeMailBody(type, mail.Body.value_or("null"));
  RepairMailBodyLists(type, body);
  return body;
}

}  // namespace core
