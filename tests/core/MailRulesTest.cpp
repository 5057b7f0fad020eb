// Which mails the hub decodes and how it repairs the battle records' missing lists.
#include "core/MailRules.h"

#include <gtest/gtest.h>

#include "protocol/BattleRecords.h"
#include "protocol/MailBodyRecords.h"
#include "protocol/SocialRecords.h"

namespace {

namespace pc = packet_client2continent;

pc::MailObj Mail(int64_t id, int type, const char* body) {
  pc::MailObj m;
  m.ID = id;
  m.MailType = static_cast<uint16_t>(type);
  m.Body = body;
  return m;
}

// Lists given as null are absent after decoding; the repair gives the battle parts empty ones.
constexpr const char* kReport =
    R"({"Attackers":null,"MyBattleLordInfo":{"Units":null,"Items":null},)"
    R"("AttackerTotalBattleInfo":{"Units":null},"DefenserTotalBattleInfo":{"KillUnit":null}})";

TEST(MailRulesTest, AMailOfIdMinusOneIsNotDecoded) {
  EXPECT_TRUE(core::DecodeMailObjBody(Mail(-1, 1, kReport)).Empty());
  EXPECT_FALSE(core::DecodeMailObjBody(Mail(7, 1, kReport)).Empty());
}

TEST(MailRulesTest, BattleReportListsAreRepairedByType) {
  struct Case {
    int type;
    bool lordRepaired, attackerRepaired, defenderRepaired;
  };
  const Case cases[] = {{1, true, true, true},     {5, true, true, true},
                        {89, false, false, false}, {30, true, false, false},
                        {65, true, true, false},   {66, true, true, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    protocol::MailBody body = core::DecodeMailObjBody(Mail(1, c.type, kReport));
    ASSERT_NE(body.record, nullptr);
    // Every type here decodes into a record with these parts; read them by field.
    auto nested = [&](const char* name) -> void* {
      const base::FieldDesc* f = body.desc->FindField(name);
      return f ? f->type->record->ops->shared_get(f->In(body.record.get())) : nullptr;
    };
    if (auto* lord = static_cast<pc::BattleLordDetailInfo*>(nested("MyBattleLordInfo"))) {
      EXPECT_EQ(lord->Units.has_value(), c.lordRepaired);
      EXPECT_EQ(lord->Items.has_value(), c.lordRepaired);
    }
    if (auto* total = static_cast<pc::BattleTotalInfo*>(nested("AttackerTotalBattleInfo"))) {
      EXPECT_EQ(total->Units.has_value(), c.attackerRepaired);
    }
    if (auto* total = static_cast<pc::BattleTotalInfo*>(nested("DefenserTotalBattleInfo"))) {
      EXPECT_EQ(total->KillUnit.has_value(), c.defenderRepaired);
    }
    if (auto report = body.As<pc::BattleReportMailBody>()) {
      EXPECT_FALSE(report->Attackers.has_value()) << "only the battle parts are repaired";
    }
  }
}

}  // namespace
