/*
 * Fills the lord's profile from the shared game data and keeps its parts current while it is open.
 * Awake builds the artifact cells and preset toggles, and Start then runs InitUI, which takes the
 * lord record and the level rows and calls the setters one after another. Later the observer calls
 * single setters as hooks arrive; these read the record and rows kept in the members, so the
 * members have to be refreshed before a setter runs. Most button handlers just open another popup
 * and leave this screen as it is.
 */
#include "content/lord/LordInfoUI.h"

#include <algorithm>

#include "content/artifacts/ArtifactKit.h"
#include "content/lord/LordScreens.h"
#include "core/Debug.h"
#include "core/GameData.h"
#include "core/MyTownInfo.h"
#include "core/services/HubTutorial.h"
#include "core/services/Services.h"
#include "engine/Renderer.h"
#include "protocol/AllianceWarCommands.h"
#include "protocol/CoreRecords.h"
#include "protocol/DataLoadCommands.h"
#include "protocol/LoginCommands.h"
#include "routine/HubAccess.h"
#include "routine/artifact/HubArtifact.h"
#include "routine/event/HubFlowerGift.h"
#include "routine/quest/HubQuest.h"
#include "rules/hero/ArtifactRules.h"
#include "rules/hero/GreatmanRules.h"
#include "rules/hero/HeroAndArtifact.h"
#include "rules/hero/LordStatusRules.h"
#include "rules/text/Notices.h"
#include "rules/town/TownNoticeRules.h"
#include "rules/town/WorkTimes.h"
#include "tables/groups/ArtifactTable.h"
#include "tables/groups/GreatmanTable.h"
#include "tables/groups/LordTable.h"
#include "ui/UIText.h"
#include "widgets/Markup.h"
#include "widgets/Sprite.h"
#include "widgets/Tween.h"
#include "widgets/ViewTemplate.h"

namespace content::lord {

namespace pc = packet_client2continent;
namespace GU = rules::GameUtils;
using artifacts::Show;
using ui::PopupType;

// Null until the town, its lord data and the record inside are all present. The pointer is
// borrowed from the town data, so a holder must fetch it again once that record is replaced.
pc::MyLordObj* MyLord() {
  const auto& town = core::GameData::MyTownInfo;
  if (!town || !town->MyLordInfo_data || !town->MyLordInfo_data->LordInfo) return nullptr;
  return town->MyLordInfo_data->LordInfo.get();
}

void LordInfoUI::Awake() {
  PopupController::Awake();
  if (!GetObject().GetComponent<LordInfoObserver>()) GetObject().AddComponent<LordInfoObserver>();
  liArtifactInventoryList.clear();
  // Cells are pushed in slot order, so index 0 is slot 1; SetEquipArtifact depends on this when it
  // compares a slot type with i + 1. Existing objects and components are reused and only absent
  // ones are created.
  for (int i = 1; i <= kArtifactSlots; ++i) {
    engine::Object* o = widgets::FindOrCreatePath(GetObject(), "Artifacts/" + std::to_string(i));
    auto* cell = o->GetComponent<artifacts::ArtifactInventoryList>();
    if (!cell) cell = o->AddComponent<artifacts::ArtifactInventoryList>();
    cell->BindParts();
    liArtifactInventoryList.push_back(cell);
  }
  PresetToggleBtns.clear();
  // The validators stay stored in the toggles, so they capture a weak handle instead of this.
  auto weak = WeakAs<LordInfoUI>();
  for (int i = 1; i <= 3; ++i) {
    engine::Object* o = widgets::FindOrCreatePath(GetObject(), "Presets/" + std::to_string(i));
    auto* t = o->GetComponent<widgets::UIToggle>();
    if (!t) t = o->AddComponent<widgets::UIToggle>();
    // A tap asks for the preset at once; the toggles follow the server's answer.
    t->validator = [weak, i](bool on) {
      if (weak.Get() && on)
        if (auto* hub = routine::Hub<routine::HubArtifact>())
          hub->ReqEquipPreset(static_cast<nDataTables::ArtifactPresetType>(i));
      // Refuses the tap's own change, for switching off as well, which sends no request. The shown
      // preset changes through SetPresetToggle when OnNotiArtifactPresetChanged arrives.
      return false;
    };
    PresetToggleBtns.push_back(t);
  }
  using artifacts::OnClickAt;
  OnClickAt(this, "ProfileImageButton", &LordInfoUI::OnChangeProfileImageButton);
  OnClickAt(this, "Exp/ShopButton", &LordInfoUI::OnClickEXPShopButton);
  OnClickAt(this, "Stamina/ShopButton", &LordInfoUI::OnClickStaminaShopButton);
  OnClickAt(this, "RankingButton", &LordInfoUI::SelectRankingBtn);
  OnClickAt(this, "OptionButton", &LordInfoUI::SelectOptionBtn);
  OnClickAt(this, "NickNameButton", &LordInfoUI::SelectChangeNickNameBtn);
  OnClickAt(this, "ChangeLordButton", &LordInfoUI::SelectChangeLordBtn);
  OnClickAt(this, "SkillButton", &LordInfoUI::SelectLordSkillBtn);
  OnClickAt(this, "CollectionButton", &LordInfoUI::SelectArtifactCollectionbtn);
  OnClickAt(this, "DictionaryButton", &LordInfoUI::SelectArtifactCollectionbtn);
  OnClickAt(this, "Stamina/InfoButton", &LordInfoUI::SelectOpenStaminaInfo);
  OnClickAt(this, "StaminaInfo/CloseButton", &LordInfoUI::SelectCloseStaminaInfo);
  OnClickAt(this, "Stamina/FieldShopButton", &LordInfoUI::SelectStaminaClick);
  OnClickAt(this, "DetailButton", &LordInfoUI::SelectDetailInfoBtn);
  OnClickAt(this, "AchievementButton", &LordInfoUI::SelectArchievementsBtn);
  OnClickAt(this, "BackButton", &LordInfoUI::OnClickBackButton);
  OnClickAt(this, "CloseButton", &LordInfoUI::OnCloseAllPopup);
  OnClickAt(this, "EffectsButton", &LordInfoUI::OnClickEquipEffectedInfoPopup);
  OnClickAt(this, "PassionButton", &LordInfoUI::OnPassionInfo);
  OnClickAt(this, "DisabledButton", &LordInfoUI::SelectDisableBtn);
}

void LordInfoUI::Start() {
  PopupController::Start();
  // Needs the cells and toggles that Awake collected: with empty lists the artifact and preset
  // setters would have nothing to fill.
  InitUI();
  Show(StaminaInfoObj.Get(), false);
  PlacePostIcon(GetEngine(), *panel);
  if (auto* tutor = core::services::Get<core::services::HubTutorial>())
    tutor->PlayContentsTuto(nDataTables::ContentsTutorialGroupType::CTGT_UILordInfo);
}

// Also serves as the full redraw after a nickname change. The record and both level rows come
// first because the setters below read them; without a record the level counts as 0 and the rows
// asked for are those of levels 0 and 1.
void LordInfoUI::InitUI() {
  LordInfo = MyLord();
  const int level = LordInfo ? LordInfo->Level : 0;
  curLordStatus = GU::GetLordStatus(level);
  nextLordStatus = GU::GetLordStatus(level + 1);
  // Has to be read before SetEquipArtifact, which uses it up on the first empty slot.
  targetArtifactGrade = GU::GetQuestNaviEffectValue<int>();
  // The nickname is the player's own choice: shown as plain text.
  const std::string nick =
      widgets::EscapeMarkup(LordInfo && LordInfo->Nickname ? *LordInfo->Nickname : "");
  NickNameLabel->SetText(ui::LocalFormat(kLordInfoSheet, 10088, level, nick));
  LevelLabel->SetText(std::to_string(level));
  SetMainGreatman();
  SetExp();
  OnUpdateLordStamina();
  SetRedDots();
  SetEquipArtifact();
  SetPresetToggle();
  SetStaminaProgressEffect();
}

void LordInfoUI::SetMainGreatman() {
  const auto hero =
      static_cast<nDataTables::GreatManType>(LordInfo ? LordInfo->MainGreatManType : 0);
  MainGreatmanNameLabel->SetText(GU::GetGreatmanName(hero));
  LordTexture->mainTexture = GU::GetMyBigGreatManImage();
}

// Without a row for the next level there is no goal to show, so a fixed text replaces the pair of
// numbers. With 1200 experience and a next row requiring 2000, the label is formatted from 1200
// and 2000.
void LordInfoUI::SetExp() {
  const int64_t exp = LordInfo ? LordInfo->Experience : 0;
  if (nextLordStatus)
    ExpLabel->SetText(ui::LocalFormat(kLordInfoSheet, 10086, exp, nextLordStatus->LordRequiredExp));
  else
    ExpLabel->SetText(ui::LocalText(kLordInfoSheet, 10085));
  ExpProgress->SetValue(GU::LordExpProgress(exp, nextLordStatus));
}

// Draws from the record kept in LordInfo; the one fetched anew serves only the log line. A level
// without a status row shows a cap of 0.
void LordInfoUI::OnUpdateLordStamina() {
  const int32_t stamina = LordInfo ? LordInfo->Stamina : 0;
  // The screen's record against the store's, for a stamina that seems not to follow.
  const auto* held = MyLord();
  core::Debug::Log("LordInfoUI stamina: shown " + std::to_string(stamina) + ", held " +
                   std::to_string(held ? held->Stamina : 0));
  StaminaLabel->SetText(ui::LocalFormat(kLordInfoSheet, 10086, stamina,
                                        curLordStatus ? curLordStatus->LordMaxRegenStamina : 0));
  StaminaProgress->SetValue(GU::LordStaminaProgress(stamina, curLordStatus));
}

// Only mirrors the three shared flags and clears none of them, so it can run after any hook
// without losing a notice.
void LordInfoUI::SetRedDots() {
  Show(CompleteAchievementObj.Get(), core::GameData::bCompleteAchievement);
  Show(RecieveAbleArtifactCollectionObj.Get(),
       core::GameData::bArtifactCollectionRewardRecieveAble);
  Show(NewLordSkillPointObj.Get(), core::GameData::bNewLordSkillPoint);
}

// Moves both level rows along with the level: on reaching level 10 the current row is that of 10
// and the next that of 11. The new next row is what SetExp reads when the experience hook comes.
void LordInfoUI::OnUpdateLordLevelUp() {
  LordInfo = MyLord();
  const int level = LordInfo ? LordInfo->Level : 0;
  LevelLabel->SetText(std::to_string(level));
  nextLordStatus = GU::GetLordStatus(level + 1);
  // The cap grows with the level: the stamina line reads the new level's row.
  curLordStatus = GU::GetLordStatus(level);
  OnUpdateLordStamina();
  Show(NewLordSkillPointObj.Get(), core::GameData::bNewLordSkillPoint);
}

void LordInfoUI::SetPresetToggle() { artifacts::ShowActivePreset(PresetToggleBtns); }

// Works in two passes. The first fills the cells and notes each slot's artifact in held; the
// second goes through the active sets and lights the cells that count towards them, which needs
// held to be complete.
void LordInfoUI::SetEquipArtifact() {
  const auto entries = artifacts::PresetEntries();
  std::vector<const pc::Artifact*> held(liArtifactInventoryList.size(), nullptr);
  auto weak = WeakAs<LordInfoUI>();
  // Handed to the cells, which may call it on a later tap, hence the weak handle in place of this.
  auto select = [weak](artifacts::ArtifactInventoryList& cell) {
    if (auto* s = weak.Get()) s->SelectEquipArtifact(cell);
  };
  for (std::size_t i = 0; i < liArtifactInventoryList.size(); ++i) {
    auto* cell = liArtifactInventoryList[i];
    const pc::Artifact* artifact = nullptr;
    // Slot types start at 1 and the index at 0. Entries with no UUID or an empty one are passed
    // over, so such a slot stays null and shows its lock.
    for (const auto& e : entries)
      if (e.ArtifactEquipmentSlotType == i + 1 && e.ArtifactUUID && !e.ArtifactUUID->empty())
        artifact = GU::GetArtifact(*e.ArtifactUUID);
    engine::Object* lock = widgets::FindOrCreatePath(cell->GetObject(), "spLock");
    Show(lock, !artifact);
    // Marks one slot only: with slots 1 and 2 filled and 3 and 5 empty, slot 3 gets the effect and
    // the zero written here keeps it off slot 5. Later redraws add none until InitUI reads the
    // value again.
    if (!artifact && targetArtifactGrade != 0) {
      targetArtifactGrade = 0;
      widgets::AddQuestNaviEffect(cell->GetObject());
    }
    cell->SetArtifactData(artifact, select);
    cell->SetIcon();
    held[i] = artifact;
    // Each glow goes off first, since the second pass only switches glows on; an artifact that no
    // longer counts for a set would otherwise stay lit.
    Show(widgets::FindOrCreatePath(cell->GetObject(), "Item/e_effect_ArtifactInventoryList"),
         false);
  }
  auto table = datatables::ArtifactTable();
  if (!table) return;
  for (const auto& set : GU::GetLiArtifactSetEffectInSet()) {
    // The first attribute row of the group sets the conditions. If there is none, attr stays null
    // and the cell loop below does not run.
    const nDataTables::cArtifactSet_Attribute* attr = nullptr;
    for (const auto& a : table->ArtifactSet_Attribute)
      if (a.ArtifactSetGroupType == set.ArtifactSetGroupType) {
        attr = &a;
        break;
      }
    // Limits how many cells light up: a count of 2 with fitting artifacts in slots 1, 3 and 4
    // lights 1 and 3. Artifacts skipped below do not use up the count.
    int n = set.PartEquipCount;
    for (std::size_t i = 0; i < held.size() && n > 0 && attr; ++i) {
      const pc::Artifact* a = held[i];
      const auto type =
          a ? static_cast<nDataTables::ArtifactType>(a->ArtifactType) : nDataTables::ArtifactType{};
      if (!a || !GU::CheckContainArtifactInSet(set.ArtifactSetGroupType, type)) continue;
      const int level =
          GU::GetArtifactLevel(type, a->ArtifactGrade, a->ArtifactAccumulratedCurrentExp);
      // The level is a minimum but the grade must match exactly, so a higher grade does not count
      // here either.
      if (level < attr->ActiveLimitLevel_Min || a->ArtifactGrade != attr->ArtifactGradeType)
        continue;
      ReplaySetGlow(widgets::FindOrCreatePath(liArtifactInventoryList[i]->GetObject(),
                                              "Item/e_effect_ArtifactInventoryList"));
      --n;
    }
  }
}

// A glow shown again plays from its start: its particles anew, its tweens from factor 0.
void LordInfoUI::ReplaySetGlow(engine::Object* glow) {
  if (!glow) return;
  // A bare glow (the cell's template has none) gets a pulsing light to play.
  if (!glow->GetComponent<widgets::UISprite>()) {
    // The sprite also marks the glow as prepared: the next replay finds it and does not add a
    // second tween.
    glow->AddComponent<widgets::UISprite>()->SetSpriteName("effect_artifact_set");
    // The light swings between 0.4 and full opacity without ever going out. The tween added here
    // is picked up by the restart loop below like any other.
    auto* pulse = glow->AddComponent<widgets::TweenAlpha>();
    pulse->from = 0.4f;
    pulse->to = 1;
    pulse->duration = 1;
    pulse->style = widgets::TweenStyle::PingPong;
  }
  Show(glow, true);
  for (auto* ps : glow->GetComponentsInChildren<engine::ParticleSystem>(true)) {
    ps->SetEnabled(false);
    ps->SetEnabled(true);
  }
  for (auto* tween : glow->GetComponentsInChildren<widgets::UITweener>(true)) {
    tween->ResetToBeginning();
    tween->PlayForward();
  }
}

// The glow starts hidden and comes on only if a running buff belongs to a great man skill
// displayed under DD_StaminaRegenSpeed. Display rows give the skill types, and buff rows turn
// those into buff IDs: if skill 5 has that direction and a buff row maps it to ID 301, a running
// buff 301 lights the bar. Any data not yet loaded leaves it off.
void LordInfoUI::SetStaminaProgressEffect() {
  Show(StaminaProgressEffectObj.Get(), false);
  const auto& town = core::GameData::MyTownInfo;
  auto heroes = datatables::GreatmanTable();
  if (!town || !town->MyBuffEffectInfo_data || !town->MyBuffEffectInfo_data->BuffEffectInfo ||
      !heroes)
    return;
  std::vector<uint16_t> ids;
  for (const auto& d : heroes->GreatmanSkillDisplay) {
    if (d.GreatmanDisplayDirection != nDataTables::DisplayDirection::DD_StaminaRegenSpeed) continue;
    for (const auto& b : heroes->GreatmanSkill_Buff)
      if (b.GreatmanSkillType == d.GreatmanSkillType)
        ids.push_back(static_cast<uint16_t>(b.BuffEffectIDType));
  }
  const auto& buffs = town->MyBuffEffectInfo_data->BuffEffectInfo->BuffList;
  // An absent list counts as empty. value_or returns a temporary vector, which the range-for keeps
  // alive until the loop ends.
  for (const auto& buff : buffs.value_or(std::vector<pc::Buff>{}))
    if (std::find(ids.begin(), ids.end(), buff.BuffID) != ids.end()) {
      Show(StaminaProgressEffectObj.Get(), true);
      return;
    }
}

// Passes a pointer to the artifact data held in the cell itself, or null for an empty slot.
void LordInfoUI::SelectEquipArtifact(artifacts::ArtifactInventoryList& cell) {
  if (auto* p = artifacts::Open<artifacts::ArtifactEquipPopup>(PopupType::ArtifactEquip))
    p->SetPreSelectArtifact(cell.artifactData ? &*cell.artifactData : nullptr);
}

void LordInfoUI::OnChangeProfileImageButton() {
  artifacts::Manager()->MakePopup(PopupType::ProfileImageChange);
}
void LordInfoUI::OnClickEXPShopButton() { OpenLordItemShop(LordItemShopTabType::LordEXP); }
void LordInfoUI::OnClickStaminaShopButton() { OpenLordItemShop(LordItemShopTabType::LordStamina); }
void LordInfoUI::SelectRankingBtn() {
  ui::UIManager::instance()->MakePopup(ui::PopupType::LordRankingInfo);
}
void LordInfoUI::SelectOptionBtn() { artifacts::Manager()->MakePopup(PopupType::OptionMain); }
void LordInfoUI::SelectChangeNickNameBtn() {
  ui::UIManager::instance()->MakePopup(PopupType::LordNicknameChange);
}
void LordInfoUI::SelectChangeLordBtn() {
  artifacts::Manager()->MakePopup(PopupType::GreatManChange);
}
void LordInfoUI::SelectLordSkillBtn() { OpenLordSkillMain(); }
void LordInfoUI::SelectArtifactCollectionbtn() {
  artifacts::Manager()->MakePopup(PopupType::ArtifactCollection);
}

// The text is built at each opening, so it shows the regeneration time of that moment.
void LordInfoUI::SelectOpenStaminaInfo() {
  Show(StaminaInfoObj.Get(), true);
  StaminaExplainLabel->SetText(ui::LocalFormat(kLordInfoSheet, 10087, GU::GetStaminaRegenTime()));
}

void LordInfoUI::SelectCloseStaminaInfo() { Show(StaminaInfoObj.Get(), false); }
void LordInfoUI::SelectStaminaClick() { rules::ShowPopupByName("FieldShop:Stamina"); }
void LordInfoUI::SelectDetailInfoBtn() { OpenLordDetailInfo(); }

void LordInfoUI::SelectArchievementsBtn() {
  // The shared flag is cleared along with the dot; hiding the dot alone would let the next
  // SetRedDots bring it back.
  core::GameData::bCompleteAchievement = false;
  Show(CompleteAchievementObj.Get(), false);
  if (auto* hub = routine::Hub<routine::HubQuest>()) hub->OpenUI_AchievementInfo();
}

void LordInfoUI::OnClickBackButton() { artifacts::Close(PopupType::LordInfo); }
void LordInfoUI::OnCloseAllPopup() { artifacts::CloseAll(); }
void LordInfoUI::OnClickEquipEffectedInfoPopup() {
  artifacts::Manager()->MakePopup(PopupType::ArtifactEquipEffected);
}
// A button of a feature this build does not offer yet.
void LordInfoUI::SelectDisableBtn() { artifacts::Manager()->OpenNotYetRealization(); }

void LordInfoUI::OnPassionInfo() {
  if (auto* hub = routine::Hub<routine::HubFlowerGift>()) hub->OpenPopup_FlowerGiftMyPassion(false);
}

// ---- the hooks ---------------------------------------------------------------------------------

LordInfoUI* LordInfoObserver::Screen() { return GetObject().GetComponent<LordInfoUI>(); }

// Only swaps the pointer and redraws nothing. When the record has been replaced, this must run
// before the stamina and experience hooks, whose setters draw from LordInfo.
void LordInfoObserver::OnUpdateLordInfo() {
  if (auto* s = Screen()) s->LordInfo = MyLord();
}
void LordInfoObserver::OnUpdateLordStamina() {
  if (auto* s = Screen()) s->OnUpdateLordStamina();
}
void LordInfoObserver::OnUpdateLordLevelUp(const pc::NotiLevelup_data&) {
  if (auto* s = Screen()) s->OnUpdateLordLevelUp();
}
void LordInfoObserver::OnUpdateLordExperience() {
  if (auto* s = Screen()) s->SetExp();
}
void LordInfoObserver::OnNotiLordSkillReset() {
  if (auto* s = Screen()) s->SetRedDots();
}
void LordInfoObserver::OnNotiLordSkillUpgrade(int32_t, nDataTables::LordSkillType) {
  if (auto* s = Screen()) s->SetRedDots();
}
// Runs the whole InitUI because the nickname line is built there, from a record fetched anew.
void LordInfoObserver::OnNotiChangeNicknameSuccess() {
  if (auto* s = Screen()) s->InitUI();
}
void LordInfoObserver::OnUpdateEquipArtifact() {
  if (auto* s = Screen()) s->SetEquipArtifact();
}
// An upgrade can lift an artifact over a set's minimum level, so the set glows are worked out
// again along with the cells.
void LordInfoObserver::OnUpgradeArtifact() {
  if (auto* s = Screen()) s->SetEquipArtifact();
}
// The artifacts shown are those of the active preset, so the cells have to change together with
// the toggles.
void LordInfoObserver::OnNotiArtifactPresetChanged() {
  if (auto* s = Screen()) {
    s->SetPresetToggle();
    s->SetEquipArtifact();
  }
}
void LordInfoObserver::OnNotiTakeArtifactCollectionReward(nDataTables::ArtifactType) {
  if (auto* s = Screen()) s->SetRedDots();
}
void LordInfoObserver::OnChangeMainGreatman() {
  if (auto* s = Screen()) s->SetMainGreatman();
}
// Checks the running buffs again instead of just hiding the glow, since another stamina buff may
// still be active.
void LordInfoObserver::OnFinishGreatmanBuffSkill(nDataTables::GreatmanSkillType) {
  if (auto* s = Screen()) s->SetStaminaProgressEffect();
}
// Other achievement types leave the dots untouched.
void LordInfoObserver::OnCompleteAchievement(nDataTables::AchievementUIType type) {
  if (type == nDataTables::AchievementUIType::AUIT_Achievement_UI)
    if (auto* s = Screen()) s->SetRedDots();
}

}  // namespace content::lord
