/*
 * Shows a copy of a march record and builds the unit rows from that copy, so later changes to the
 * lists reach the popup only through its hooks. The setters store the mode before anything else,
 * because building the rows, the arrival test and the frame update branch on it. The frame update
 * measures against the observed server tick and leaves through the same path as the back button. A
 * separate observer component on the same object passes on the notifications. Awake has to run
 * before the resource setter, which renames the icon sprites collected there.
 */
#include "field/MarchInfoPopup.h"

#include <algorithm>
#include <cmath>

#include "base/Format.h"
#include "core/FieldInfo.h"
#include "core/GameConst.h"
#include "field/FieldMarches.h"
#include "field/FieldObject.h"
#include "field/FieldObjects.h"
#include "field/FieldPopupBinding.h"
#include "field/FieldShopPopup.h"
#include "field/MarchInfo.h"
#include "rules/alliance/AlliancePrivileges.h"
#include "rules/field/FieldCoordinates.h"
#include "rules/hero/EffectTexts.h"
#include "rules/item/IconWidgets.h"
#include "rules/text/TimeUtils.h"
#include "rules/town/ResourceWeight.h"
#include "tables/groups/ResourceTable.h"
#include "ui/CommonList.h"
#include "ui/UIText.h"

namespace field {

namespace pc = packet_client2continent;
namespace GU = rules::GameUtils;
using nDataTables::MultiMarchCurrentState;
using nDataTables::SingleMarchCurrentState;

namespace {

// The empty string for an absent field is also what the march lookups in OnUpdateFieldUnit
// receive.
std::string InfoText(const std::optional<std::string>& s) { return s.value_or(""); }

// A march without a line ends at tick 0, so Arrived takes a moving one as over at any positive
// tick.
int64_t InfoLineEnd(const std::shared_ptr<pc::MarchLineInfo>& line) {
  return line ? line->EndTick : 0;
}

}  // namespace

void MarchInfoPopup::Awake() {
  PopupController::Awake();
  // The popup itself receives no notifications. The test keeps a single observer, since two would
  // handle each notification twice.
  if (!GetObject().GetComponent<MarchInfoObserver>()) GetObject().AddComponent<MarchInfoObserver>();
  BindClick(gatherSpeedShopButton.Get(), this, &MarchInfoPopup::OnOpenGatherSpeedShopPopup);
  BindClick(backButton.Get(), this, &MarchInfoPopup::OnClickBackButton);
  // rfind from position 0 is a prefix test: "Icon" and "Icon2" are taken, "BigIcon" is not.
  for (auto* sprite : resourceRoot->GetComponentsInChildren<widgets::UISprite>(true))
    if (sprite->GetObject().Name().rfind("Icon", 0) == 0) resourceIconSpriteList.push_back(sprite);
  // Hidden until SetInfoForResource shows it, so plain marches and rallies never display the
  // section.
  resourceRoot->SetActive(false);
}

// The record has to be stored before InitScroll, which reads the member through Units and not the
// argument.
void MarchInfoPopup::SetInfo(const pc::FieldMultiMarch& _FieldMultiMarch) {
  marchInfoPopupType = MarchInfoPopupType::Multi;
  fieldMultiMarch = _FieldMultiMarch;
  lbUserName->SetText(GU::GetAllianceInitialWithText(InfoText(fieldMultiMarch.AllianceInitial),
                                                     InfoText(fieldMultiMarch.LordNickname)));
  InitScroll();
}

void MarchInfoPopup::SetInfo(const pc::FieldSingleMarch& _FieldSingleMarch) {
  marchInfoPopupType = MarchInfoPopupType::Single;
  fieldSingleMarch = _FieldSingleMarch;
  lbUserName->SetText(GU::GetAllianceInitialWithText(InfoText(fieldSingleMarch.AllianceInitial),
                                                     InfoText(fieldSingleMarch.LordNickname)));
  InitScroll();
}

// Stores the weight before the first UpdateGathering, which divides by it. OnChangeGatherEffect
// runs the whole setter again, so each step must bear repeating.
void MarchInfoPopup::SetInfoForResource(const pc::FieldFarmShortInfo& farm,
                                        const pc::FieldSingleMarch& march) {
  marchInfoPopupType = MarchInfoPopupType::Resource;
  fieldFarmShortInfo = farm;
  fieldSingleMarch = march;
  resourceRoot->SetActive(true);
  const auto stackable =
      GU::ConvertFieldObjTypeToStackableType(static_cast<nDataTables::FieldObjType>(farm.Type));
  resourceWeight = GU::GetResourceWeight(stackable);
  for (auto* sprite : resourceIconSpriteList) sprite->SetSpriteName(GU::GetResourceIcon(stackable));
  // An absent remaining amount is shown as 0.
  totalResourceValueLabel->SetText(
      base::Format("{0:##,0}", farm.RemainResource ? farm.RemainResource->Amount : 0));
  UpdateGathering(ObservedServerTick());
  // A weightless resource gathers nothing (GetResourceWeight): both speeds read 0.
  const float base = resourceWeight > 0
                         ? static_cast<float>(core::GameConst::ResourceCollectAmountPerSec) /
                               static_cast<float>(resourceWeight)
                         : 0.0f;
  // With 10 weight units collected per second and a resource weight of 5, base is 2 per second and
  // the label reads 7200 /h.
  gatherSpeedLabel->SetText(base::Format("{0:F0} /h", base * 3600.0f));
  const float rate =
      resourceWeight > 0 ? farm.GatheringWeightPerSec / static_cast<float>(resourceWeight) : 0.0f;

  // Only a rate above the base shows the extra label. With base 2 and rate 2.5 it reads + 1800 /h;
  // equal rates hide it.
  addedGatherSpeedLabel->GetObject().SetActive(base < rate);
  if (base < rate)
    addedGatherSpeedLabel->SetText(
        GU::GetApplyEffectString(base::Format("+ {0:F0} /h", (rate - base) * 3600.0f)));
  InitScroll();
}

// Participants with 10 of type 3 and 5 of type 1, and with 7 of type 3, give two rows: 5 of type
// 1, then 17 of type 3. A gathering march takes the single branch.
std::vector<pc::UnitObj> MarchInfoPopup::Units() const {
  std::vector<pc::UnitObj> units;
  if (marchInfoPopupType == MarchInfoPopupType::Multi) {
    if (fieldMultiMarch.EntryMarchObjs)
      for (const auto& entry : *fieldMultiMarch.EntryMarchObjs) {
        if (!entry.Units) continue;
        for (const auto& u : *entry.Units) {
          // For a type already met only the count grows; its other fields stay those of the first
          // participant.
          auto it = std::find_if(units.begin(), units.end(),
                                 [&](const pc::UnitObj& have) { return have.Type == u.Type; });
          if (it == units.end())
            units.push_back(u);
          else
            it->Count += u.Count;
        }
      }
  } else if (fieldSingleMarch.Troop && fieldSingleMarch.Troop->Units) {
    units = *fieldSingleMarch.Troop->Units;
  }
  std::stable_sort(units.begin(), units.end(),
                   [](const pc::UnitObj& a, const pc::UnitObj& b) { return a.Type < b.Type; });
  return units;
}

void MarchInfoPopup::InitScroll() {
  engine::Object& parent = grid->GetObject();
  // The child list is copied first, so destroying rows cannot disturb the loop that walks it.
  const std::vector<engine::Object*> old = parent.Children();
  for (engine::Object* child : old) GetEngine().Destroy(child);
  const auto units = Units();
  int64_t total = 0;
  for (size_t i = 0; i < units.size(); ++i) {
    engine::Object* o = parent.CreateChild("Unit" + std::to_string(i));
    // The row's template kinds: a unit's icon, name and count.
    FieldPart<widgets::UISprite>(*o, "UnitIcon");
    FieldPart<widgets::UILabel>(*o, "UnitName");
    FieldPart<widgets::UILabel>(*o, "UnitCount");
    o->AddComponent<ui::CommonList>()->SetInfoForUnit(units[i]);
    total += units[i].Count;
  }
  lbTroopTotalCount->SetText(ui::LocalFormat("String_UI_Field", 10086, total));
  grid->Reposition();
}

// Works in units per second: a weight rate of 12.5 and a resource weight of 5 give 2.5, so 1
// second yields 2 (2.5 to even) and 3 seconds yield 8 (7.5 to even). The early return avoids
// dividing by zero.
int64_t MarchInfoPopup::GatheredAmount(int64_t seconds, float weightPerSec,
                                       int32_t resourceWeight) {
  if (resourceWeight <= 0) return 0;
  const float rate = weightPerSec / static_cast<float>(resourceWeight);
  const float amount = static_cast<float>(static_cast<int32_t>(seconds)) * rate;
  // The default rounding mode takes halves to the even neighbour.
  return static_cast<int64_t>(std::nearbyint(static_cast<double>(amount)));
}

void MarchInfoPopup::UpdateGathering(int64_t now) {
  const int64_t seconds = GU::ChangeNanoToSec(now - fieldFarmShortInfo.GatherStartTick);
  const int64_t gathered =
      GatheredAmount(seconds, fieldFarmShortInfo.GatheringWeightPerSec, resourceWeight);
  // Less than one tick left closes the popup before the labels are written.
  const int64_t left = fieldFarmShortInfo.GatherEndTick - now;
  if (left < 1) {
    OnClickBackButton();
    return;
  }
  gatherResourceValueLabel->SetText(base::Format("{0:##,0}", gathered));
  remainGatherTimeLabel->SetText(GU::GetTimeTextUseNanoSec(left));
}

// The comparison is strict, so a march whose end equals the current tick stays up. Gathering
// marches return false here, since UpdateGathering watches their end.
bool MarchInfoPopup::Arrived(int64_t now) const {
  if (marchInfoPopupType == MarchInfoPopupType::Single) {
    const auto state = static_cast<SingleMarchCurrentState>(fieldSingleMarch.CurrentState);
    if (state != SingleMarchCurrentState::SMCS_MovingToDest &&
        state != SingleMarchCurrentState::SMCS_ReturningToHome)
      return false;
    return InfoLineEnd(fieldSingleMarch.Line) < now;
  }
  if (marchInfoPopupType == MarchInfoPopupType::Multi)
    return static_cast<MultiMarchCurrentState>(fieldMultiMarch.CurrentState) ==
               MultiMarchCurrentState::MMCS_MovingToDest &&
           InfoLineEnd(fieldMultiMarch.Line) < now;
  return false;
}

void MarchInfoPopup::Update() {
  const int64_t now = ObservedServerTick();
  if (Arrived(now)) {
    OnClickBackButton();
    return;
  }
  if (marchInfoPopupType == MarchInfoPopupType::Resource) UpdateGathering(now);
}

// Without a current field the lists prove nothing, so the popup stays. A gathering popup is not
// looked up at all.
void MarchInfoPopup::OnUpdateFieldUnit() {
  if (!FieldObject::Current()) return;
  if (marchInfoPopupType == MarchInfoPopupType::Single) {
    if (!FieldMarches::FindSingle(InfoText(fieldSingleMarch.MarchUUID))) OnClickBackButton();
  } else if (marchInfoPopupType == MarchInfoPopupType::Multi) {
    if (!FieldMarches::FindMulti(InfoText(fieldMultiMarch.MultiMarchUUID))) OnClickBackButton();
  }
}

void MarchInfoPopup::OnChangeGatherEffect() {
  if (marchInfoPopupType != MarchInfoPopupType::Resource) return;
  // The setter takes references and assigns to these same members, so it gets copies.
  const pc::FieldFarmShortInfo farm = fieldFarmShortInfo;
  const pc::FieldSingleMarch march = fieldSingleMarch;
  SetInfoForResource(farm, march);
}

void MarchInfoPopup::OnOpenGatherSpeedShopPopup() {
  if (auto* shop = ui::UIManager::instance()->MakePopup<FieldShopPopup>(ui::PopupType::FieldShop))
    shop->SetStartFieldShopPopupType(FieldShopPopupType::ResourceGatherSpeed);
}

// The controller is registered under two popup types and does not note which one opened it, so
// both are closed.
void MarchInfoPopup::OnClickBackButton() {
  auto* ui = ui::UIManager::instance();
  ui->ClosePopup(ui::PopupType::MarchInfo);
  ui->ClosePopup(ui::PopupType::ResourceMarchInfo);
}

void MarchInfoObserver::OnUpdateFieldUnit() {
  if (auto* p = GetObject().GetComponent<MarchInfoPopup>()) p->OnUpdateFieldUnit();
}

// A buff and an effect notification lead to the same refresh, which ignores popups not showing a
// gathering.
void MarchInfoObserver::OnChangeBuffInfo() {
  if (auto* p = GetObject().GetComponent<MarchInfoPopup>()) p->OnChangeGatherEffect();
}

void MarchInfoObserver::OnChangeEffect() {
  if (auto* p = GetObject().GetComponent<MarchInfoPopup>()) p->OnChangeGatherEffect();
}

// One class serves both types; the setter called after opening decides the mode.
void RegisterMarchInfoPopup() {
  ui::UIManager::RegisterPopupController<MarchInfoPopup>(ui::PopupType::MarchInfo);
  ui::UIManager::RegisterPopupController<MarchInfoPopup>(ui::PopupType::ResourceMarchInfo);
}

}  // namespace field
