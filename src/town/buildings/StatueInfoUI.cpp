/*
 * Draws the statue popup with one icon per buff skill and lets the player start a buff with a free
 * use or gold. The popup's InitUI orders the skills by their cooldowns and creates the icons; each
 * icon reads its state from the skill records in MyTownInfo->StatueInfo, which all of them share.
 * A click only sends a request, and the icon's observer redraws it when a buff start is announced.
 * A running icon counts down in Update and tells the hub when its time is over, which can lead to
 * the icon's own destruction.
 */
#include "town/buildings/StatueInfoUI.h"

#include <algorithm>
#include <string>

#include "base/SaturatingCast.h"
#include "core/GameConst.h"
#include "core/GameData.h"
#include "core/MyTownInfo.h"
#include "core/services/HubTown.h"
#include "core/services/Services.h"
#include "protocol/TownCommands.h"
#include "routine/HubAccess.h"
#include "routine/item/HubWallet.h"
#include "routine/session/HubDailyReset.h"
#include "routine/town/HubTownStatue.h"
#include "rules/hero/EffectEngine.h"
#include "rules/item/WalletUtils.h"
#include "rules/text/TimeUtils.h"
#include "rules/town/TownHolder.h"
#include "tables/groups/EffectTable.h"
#include "tables/readers/ContentReaders.h"
#include "town/MyTownUI.h"
#include "town/TownActions.h"
#include "town/TownCamera.h"
#include "town/TownCameraTrips.h"
#include "town/buildings/ScreenParts.h"
#include "ui/HudSupport.h"
#include "ui/UIText.h"

namespace town {

namespace pc = packet_client2continent;
using nDataTables::cStatueAttribute;

namespace {

// Null both when there is no town data and when the town has no statue data, so callers test the
// result.
pc::RspGetStatueInfo_data* Statue() {
  const auto& t = core::GameData::MyTownInfo;
  return t ? t->StatueInfo.get() : nullptr;
}

// The result points into the shared list. SetData appends to that list, so look the skill up again
// instead of keeping the pointer.
pc::StatueSkillInfo* FindSkill(nDataTables::StatueBuffSkillType type) {
  auto* s = Statue();
  if (!s || !s->StatueSkillList) return nullptr;
  for (pc::StatueSkillInfo& info : *s->StatueSkillList) {
    if (info.StatueSkillType == static_cast<uint16_t>(type)) return &info;
  }
  return nullptr;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// An icon

void StatueBuffIcon::Awake() {
  widgets::View::Awake();
  if (!GetObject().GetComponent<StatueBuffIconObserver>())
    GetObject().AddComponent<StatueBuffIconObserver>();
  // The click holds a weak handle, so one that arrives after a rebuild has removed the icon does
  // nothing.
  auto weak = WeakAs<StatueBuffIcon>();
  widgets::EventDelegate::Set(useButton->onClick, [weak] {
    if (auto* self = weak.Get()) self->SelectUseBtn();
  });
}

pc::StatueSkillInfo* StatueBuffIcon::SkillInfo() const {
  return FindSkill(statueAttribute.StatueBuffSkillType);
}

void StatueBuffIcon::SetData(const cStatueAttribute& row) {
  // Must come first: SkillInfo searches by the type stored in this row.
  statueAttribute = row;
  if (!SkillInfo()) {
    // Later look-ups and the hub's timers see the skill from now on.
    auto& info = core::GameData::MyTownInfo->StatueInfo;
    if (!info) info = std::make_shared<pc::RspGetStatueInfo_data>();
    if (!info->StatueSkillList) info->StatueSkillList.emplace();
    // Only the type is filled in; the other fields keep the record's defaults until other data
    // replaces them.
    pc::StatueSkillInfo s;
    s.StatueSkillType = static_cast<uint16_t>(row.StatueBuffSkillType);
    info->StatueSkillList->push_back(s);
  }
  InitUI();
}

// Runs at creation, on a buff start and after a countdown, so it first clears all that an earlier
// state left behind. After that exactly one of the four state objects is switched on.
void StatueBuffIcon::InitUI() {
  bActive = false;
  for (engine::Object* o : {isUseObj.Get(), goldCoinObj.Get(), freeObj.Get(), disableObj.Get()}) {
    o->SetActive(false);
  }
  TimeLabel->GetObject().SetActive(false);
  SetButtonEnabled(*useButton, true);
  IconSprite->SetSpriteName(statueAttribute.BuffIMG);
  IconSprite->color = {1, 1, 1, 1};
  TitleLabel->SetText(
      ui::LocalText("String_Name_StatueBuff", statueAttribute.StatueBuffNameString));
  // The sheet's duration with the player's duration effects applied; the cast drops any fraction
  // of a second.
  buffDurationSec = static_cast<int>(
      rules::GameUtils::CalcEffectedValue(statueAttribute.StatueBuff1DurationTime,
                                          nDataTables::EffectGroupType::EG_StatueBuffDurationTime));
  const std::string duration =
      rules::GameUtils::GetTimeTextUseSec(static_cast<int32_t>(buffDurationSec));
  float value = 0;
  // The first row with the buff's id gives the number in the explanation; with no match the text
  // shows 0.
  for (const auto& b : datatables::EffectTable()->Buff_Attribute) {
    if (b.BuffEffectIDType == statueAttribute.StatueBuff1) {
      value = b.BuffEffectValue;
      break;
    }
  }
  ExplainLabel->SetText(
      ui::LocalFormat("String_UI_NationalLeaderStatue", 20022, duration) + "\n" +
      ui::LocalFormat("String_Explain_StatueBuff", statueAttribute.StatueBuffExplainString, value));
  const pc::StatueSkillInfo* skill = SkillInfo();
  // End tick and use count together choose the state. At now = 1000, an end of 900 with no use is
  // available, an end of 900 with a use is spent, and an end of 1000 or later is running, whatever
  // the count.
  endTick = skill ? skill->CooldownEndTick : 0;
  bUsedSkill = skill && skill->UsedCount != 0;
  const int64_t now = ui::hud::ServerTick();
  if (endTick < now && !bUsedSkill) {
    // A free use is offered before gold; missing statue data counts as no free uses.
    const auto* s = Statue();
    if (s && s->RemainFreeCount > 0) {
      freeObj->SetActive(true);
    } else {
      goldCoinObj->SetActive(true);
      goldCoinValueLabel->SetText(rules::GameUtils::CheckNeedAmountStr(
          nDataTables::StackableType::ST_GoldCoin, core::GameConst::StatueBuffSkillUseGoldCoin));
    }
  } else if (endTick < now) {
    // Spent: the buff is over but its use still counts, so the icon is grey and can't be pressed.
    IconSprite->color = {0.5f, 0.5f, 0.5f, 1};
    SetButtonEnabled(*useButton, false);
    disableObj->SetActive(true);
  } else {
    bActive = true;
    TimeLabel->GetObject().SetActive(true);
    TimeLabel->SetText(rules::GameUtils::GetTimeTextUseNanoSec(base::SaturatingSub(endTick, now)));
    isUseObj->SetActive(true);
    SetButtonEnabled(*useButton, false);
  }
}

void StatueBuffIcon::Update() {
  if (!bActive) return;
  const int64_t now = ui::hud::ServerTick();
  // The same strict comparison as in InitUI, so both agree on the tick at which the buff ends.
  if (endTick < now) {
    // Cleared before the notice so that the end is announced once and not again in the next frame.
    bActive = false;
    // The open statue screen rebuilds its icons on this notice, this one among them.
    auto self = WeakAs<StatueBuffIcon>();
    if (routine::HubExists()) routine::Hub<routine::HubTownStatue>()->NotifyOnFinishStatueBuff();
    // An empty handle means the notice removed this icon, and its members must not be touched. If
    // it is still there, for example because no hub exists, it leaves the running state here.
    if (self.Get()) InitUI();
    return;
  }
  TimeLabel->SetText(rules::GameUtils::GetTimeTextUseNanoSec(base::SaturatingSub(endTick, now)));
}

void StatueBuffIcon::SelectUseBtn() {
  if (bActive) return;
  // When the guard returns true the click ends here, before any price is checked or request sent.
  if (routine::HubExists() && routine::Hub<routine::HubDailyReset>()->GuardDelayedResetData(
                                  nDataTables::RepeatWorkType::RWT_LeaderStatueBuffResetTime)) {
    return;
  }
  const auto* s = Statue();
  // Gold is checked only when no free use is left, so a player without gold can still use a free
  // one.
  if ((!s || s->RemainFreeCount < 1) &&
      !rules::GameUtils::CheckTotalAmount(rules::GameUtils::MyWallet(),
                                          nDataTables::StackableType::ST_GoldCoin,
                                          core::GameConst::StatueBuffSkillUseGoldCoin)) {
    // A package that fits comes first, else the "not enough gold" popup leading to the shop.
    if (routine::HubExists()) {
      routine::Hub<routine::HubWallet>()->OpenUI_BuyGoldCoinPopup(
          nDataTables::BuyGoldActionType::BGAT_None);
    }
    return;
  }
  // Neither the free count nor the gold is reduced here; the icon stays as it is until the start
  // notice calls InitUI.
  TownActions::Get().Request("ReqUseStatueSkill",
                             static_cast<int32_t>(statueAttribute.StatueBuffSkillType));
}

// ---------------------------------------------------------------------------------------------
// The popup

void StatueInfoUI::Awake() {
  PopupController::Awake();
  if (!GetObject().GetComponent<StatueObserver>()) GetObject().AddComponent<StatueObserver>();
  auto weak = WeakAs<StatueInfoUI>();
  widgets::EventDelegate::Set(closeButton->onClick, [weak] {
    if (weak.Get()) ui::UIManager::instance()->CloseAllPopup();
  });
}

void StatueInfoUI::Start() {
  PopupController::Start();
  if (MyTownUI* view = MyTownUI::Current()) {
    if (UIDraggableTownCamera* cam = view->TownCamera()) {
      // Position and zoom are read before the camera is sent to the statue; afterwards they would
      // no longer be the player's own view. Without a view or camera camSaved_ is not set here,
      // and OnDestroy then leaves the camera alone.
      OriginCamPos = cam->GetObject().LocalPosition();
      OriginCamZoom = cam->ZoomSize();
      camSaved_ = true;
      // The statue's close view, as every building screen frames its building.
      ZoomTownCameraTo(nDataTables::BuildingType::BT_Statue);
    }
  }
  InitUI();
  if (auto* town = core::services::Get<core::services::HubTown>()) {
    town->PlayContentsTuto(nDataTables::ContentsTutorialGroupType::CTGT_UILordStatue);
  }
}

void StatueInfoUI::OnDestroy() {
  if (camSaved_) {
    // View and camera are looked up again, as either may have gone since Start.
    if (MyTownUI* view = MyTownUI::Current()) {
      if (UIDraggableTownCamera* cam = view->TownCamera())
        cam->ZoomToTarget(OriginCamPos, OriginCamZoom, 0.3f);
    }
  }
  PopupController::OnDestroy();
}

void StatueInfoUI::InitUI() {
  const auto table = datatables::StatueTable();
  const auto& town = core::GameData::MyTownInfo;
  // Any missing link gives nation 0; if no row matches the nation, the name and explanation labels
  // keep their text.
  const uint16_t nation = town && town->MyTownInfo_data && town->MyTownInfo_data->TownInfo
                              ? town->MyTownInfo_data->TownInfo->Nation
                              : 0;
  for (const auto& row : table->NationStatue) {
    if (static_cast<uint16_t>(row.NationType) == nation) {
      nameLabel->SetText(ui::LocalText("String_Name_LeaderStatue", row.NationStatueName));
      explainLabel->SetText(ui::LocalText("String_Explain_LeaderStatue", row.NationStatueExplain));
      break;
    }
  }
  engine::Object& parent = grid->GetObject();
  // A copy of the child list, so destroying children can't disturb the loop.
  const std::vector<engine::Object*> old = parent.Children();
  for (engine::Object* child : old) GetEngine().Destroy(child);
  // Ordered through a list of its own: the sheet is shared and keeps its file order.
  const int64_t now = ui::hud::ServerTick();
  const auto order = datatables::StatueSkillOrder(
      table->StatueAttribute, [now](nDataTables::StatueBuffSkillType type) {
        const pc::StatueSkillInfo* s = FindSkill(type);
        // Time left on the skill, negative once it is over: an end of 900 at now = 1000 gives
        // -100. A skill without a record counts as ending at 0, and one value of now serves all
        // skills so they compare fairly.
        return base::SaturatingSub(s ? s->CooldownEndTick : 0, now);
      });
  for (const cStatueAttribute* row : order) {
    // Named by skill type and not by position, so an icon's name stays the same when the order
    // changes.
    auto* icon = widgets::CreateView<StatueBuffIcon>(
        GetEngine(), "", &parent, std::to_string(static_cast<int>(row->StatueBuffSkillType)));
    icon->SetData(*row);
  }
  grid->Reposition();
}

// Closes this popup alone, while the close button closes all open popups.
void StatueInfoUI::OnClickBackButton() {
  ui::UIManager::instance()->ClosePopup(ui::PopupType::StatueInfo);
}

// The notice names no skill, so each icon that gets it redraws; the free count is shared, and one
// start can turn the others from free to gold.
void StatueBuffIconObserver::OnStartStatueBuff() {
  if (auto* icon = GetObject().GetComponent<StatueBuffIcon>()) icon->InitUI();
}

// Rebuilds the whole list, not single icons, because a changed cooldown can also change the order.
void StatueObserver::Rebuild() {
  if (auto* p = GetObject().GetComponent<StatueInfoUI>()) p->InitUI();
}

}  // namespace town
