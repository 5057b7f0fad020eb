/*
 * Fills the rows of the war board and keeps them running. A row takes one war entry, keeps it,
 * draws the texts, sprites and portraits from it, and later redraws its countdown from the same
 * kept data. Since the board hands a row new data for the same march, drawing has to undo what an
 * earlier state left visible. Button presses work from the kept entry as well: they move the field
 * view to its position or pass it to the detail popup. Helpers shared by the row types handle
 * portraits, leader marks and opening that popup.
 */
#include "alliance/war/AllianceWarRows.h"

#include <algorithm>

#include <nlohmann/json.hpp>
#include "alliance/AllianceScreenKit.h"
#include "alliance/war/AllianceWarDetailInfoUI.h"

#include "base/RecordJson.h"
#include "core/GameData.h"
#include "core/SmallHolders.h"
#include "engine/AssetBundle.h"
#include "field/FieldMoves.h"
#include "rules/alliance/AllianceDisplay.h"
#include "rules/alliance/AllianceFieldBuildings.h"
#include "rules/alliance/AlliancePrivileges.h"
#include "rules/field/BanditRules.h"
#include "rules/field/FieldCoordinates.h"
#include "rules/field/MonsterInvade.h"
#include "rules/field/PalaceRules.h"
#include "rules/field/RaidMonsterRules.h"
#include "rules/item/IconUtils.h"
#include "rules/item/IconWidgets.h"
#include "rules/text/LocalText.h"
#include "rules/text/TextFormat.h"
#include "rules/text/TimeUtils.h"
#include "tables/groups/FieldTable.h"
#include "ui/UIManager.h"

namespace alliance {

namespace GU = rules::GameUtils;
using namespace war;
using nDataTables::FieldObjType;

namespace {

// The gate of a rally holds no monster yet.
constexpr int kNoGateMonsterText = 101872;

// A missing position becomes an empty vector, which the click handlers of the single attack row
// recognise by its size.
std::vector<int32_t> PosOf(const std::optional<std::vector<int32_t>>& p) {
  return p ? *p : std::vector<int32_t>{};
}

void Move(const std::optional<std::vector<int32_t>>& pos) {
  if (HasPos(pos)) GU::MoveField(*pos);
}

template <class T>
void Bind(widgets::UIButton* b, T* self, void (T::*m)()) {
  OnClick(b, self, m);
}

size_t Count(const std::optional<std::vector<pc::EntryMarchInfo>>& l) { return l ? l->size() : 0; }

// Sorting by name gives the portraits the same order however the list arrives. The sort is stable,
// so entries with equal names keep their incoming order.
void SortByNickname(std::vector<pc::EntryMarchInfo>& list) {
  std::stable_sort(list.begin(), list.end(), [](const auto& a, const auto& b) {
    return Str(a.LordNickname) < Str(b.LordNickname);
  });
}

// The leader mark beside one side: attack or defence leader.
void LeaderMark(widgets::UISprite* sprite, widgets::UILabel* label, bool attack) {
  // Without a sprite the label is left alone too.
  if (!sprite) return;
  sprite->GetObject().SetActive(true);
  sprite->SetSpriteName(GU::GetLeaderSpriteName(attack));
  SetText(label, rules::LocalText("String_UI_LeaderBuff", attack ? 1 : 9));
}

}  // namespace

// Child slots are numbered from 1 to slots. With five slots, a leader slot and a list of the
// leader and two others, the leader takes slot 1 from greatman, the others take 2 and 3, and slots
// 4 and 5 are hidden. A null list still draws the leader and hides the rest.
void FillPortraits(engine::Object* group, int slots, const std::vector<pc::EntryMarchInfo>* list,
                   const std::optional<std::string>& leader, uint16_t greatman, bool leaderSlot) {
  if (!group) return;
  int slot = 1;
  // Creates the numbered child or its texture when either is missing, so the layout need not
  // contain every slot beforehand.
  auto at = [&](int n) -> widgets::UITexture* {
    engine::Object* o = widgets::FindOrCreatePath(*group, std::to_string(n));
    auto* t = o->GetComponent<widgets::UITexture>();
    return t ? t : o->AddComponent<widgets::UITexture>();
  };
  if (leaderSlot) {
    auto* t = at(slot++);
    t->GetObject().SetActive(true);
    SetPortrait(t, greatman);
  }
  if (list)
    for (const auto& e : *list) {
      // Entries beyond the last slot get no portrait; the count label beside the grid is filled
      // separately from the full list.
      if (slot > slots) break;
      // The leader is skipped even when leaderSlot is false, because such callers show the
      // leader's portrait in a widget of its own.
      if (Str(e.LordNickname) == Str(leader)) continue;
      auto* t = at(slot++);
      t->GetObject().SetActive(true);
      SetPortrait(t, e.LordLordGreatmanType);
    }
  // Hides slots that a longer list filled on an earlier draw.
  for (; slot <= slots; ++slot) at(slot)->GetObject().SetActive(false);
}

// ---- Single attacks ----

void AllianceWarListUserList::SetInfoAttacker(const pc::BaseSingleWarInfo& base) {
  // Icon and portrait share the place, so each way of filling a side sets the visibility of both.
  // Otherwise a side that changes from building to lord would show the two together.
  Show(iconSprite ? &iconSprite->GetObject() : nullptr, false);
  Show(txLordIcon ? &txLordIcon->GetObject() : nullptr, true);
  SetPortrait(txLordIcon, base.SrcLordLordGreatmanType);
  SetText(lbLordName, NameWithInitial(base.SrcLordAllianceInitial, base.SrcLordLordNickname));
  SetLink(lbCoordinate, base.SrcTownPos);
  SetSprite(spAttackOrDeffence, "battle_center_attack");
  pos = PosOf(base.SrcTownPos);
}

void AllianceWarListUserList::SetInfoDefender(const std::optional<std::string>& nickname,
                                              const std::optional<std::string>& initial,
                                              const std::optional<std::vector<int32_t>>& p,
                                              uint16_t greatman) {
  Show(iconSprite ? &iconSprite->GetObject() : nullptr, false);
  Show(txLordIcon ? &txLordIcon->GetObject() : nullptr, true);
  SetPortrait(txLordIcon, greatman);
  SetText(lbLordName, NameWithInitial(initial, nickname));
  SetLink(lbCoordinate, p);
  SetSprite(spAttackOrDeffence, "battle_center_shield");
  pos = PosOf(p);
}

// A fortress is shown by its building icon and its own name, with no lord portrait, even when a
// lord is recorded for it.
void AllianceWarListUserList::SetFortress(const std::optional<std::string>& fortressName,
                                          const std::optional<std::vector<int32_t>>& p) {
  Show(iconSprite ? &iconSprite->GetObject() : nullptr, true);
  GU::SetAllianceBuildingSprite(iconSprite, FieldObjType::FO_AllianceFortress1);
  Show(txLordIcon ? &txLordIcon->GetObject() : nullptr, false);
  SetText(lbLordName,
          GU::GetAllianceFieldObjectName(Str(fortressName), FieldObjType::FO_AllianceFortress1));
  SetLink(lbCoordinate, p);
  pos = PosOf(p);
}

void AllianceWarListUserList::SetInfoDefender(FieldObjType type,
                                              const std::optional<std::vector<int32_t>>& p) {
  Show(txLordIcon ? &txLordIcon->GetObject() : nullptr, false);
  Show(iconSprite ? &iconSprite->GetObject() : nullptr, true);
  // Palaces, ballistas and alliance buildings take their sprites from different sources; whatever
  // is neither palace nor ballista is treated as an alliance building.
  if (type == FieldObjType::FO_Palace)
    GU::SetPalaceTypeGroupSprite(iconSprite, PalaceGroup());
  else if (IsBallista(type))
    GU::SetPalaceBallistaSprite(iconSprite, type);
  else
    GU::SetAllianceBuildingSprite(iconSprite, type);
  SetText(lbLordName, GU::GetFieldObjectName(type));
  SetLink(lbCoordinate, p);
  pos = PosOf(p);
}

// The two side structs only borrow the widgets resolved here, so this has to run before SetInfo
// can draw anything through them.
void AllianceWarList::Awake() {
  View::Awake();
  myAllianceWarListUserList = {myIcon.Get(), myName.Get(), myCoordinate.Get(), myMark.Get(),
                               myBuilding.Get()};
  otherAllianceWarListUserList = {otherIcon.Get(), otherName.Get(), otherCoordinate.Get(),
                                  otherMark.Get(), otherBuilding.Get()};
  Bind(myButton.Get(), this, &AllianceWarList::OnMyAllianceClick);
  Bind(otherButton.Get(), this, &AllianceWarList::OnEnemyClick);
}

// Does the part common to the six SetInfo overloads. It clears all the typed copies first, and the
// caller then stores its own, so at most one is set at a time. The entry must carry base info,
// which is read here directly.
template <class E>
void AllianceWarList::Take(const E& e, FieldObjType type) {
  townSingleWarInfo.reset();
  campSingleWarInfo.reset();
  farmSingleWarInfo.reset();
  allianceFortressSingleWarInfo.reset();
  palaceSingleWarInfo.reset();
  allianceWonderSingleWarInfo.reset();
  baseSingleWarInfo = e.BaseWarInfo;
  defenceFieldObjType = type;
  opponentAllianceInitial = e.DstAllianceInitial;
  opponentNickname = e.DstLordNickname;
  greatManType = e.DstLordGreatmanType;
  dstFieldPos = e.DstFieldPos;
  // Cleared for every kind; the fortress overload sets it again after this call.
  fortressName.reset();
  const auto& base = *baseSingleWarInfo;
  const bool out = IsMember(base.SrcLordLordNickname);
  // Sorts the two ends by side, not by direction. If a member at {100, 200} attacks {300, 400},
  // the own position is {100, 200} and the enemy's {300, 400}; if an outsider makes the same
  // march, the two are swapped.
  liMyAllianceMemberPos = PosOf(out ? base.SrcTownPos : e.DstFieldPos);
  liEnemyPos = PosOf(out ? e.DstFieldPos : base.SrcTownPos);
}

void AllianceWarList::SetInfo(const pc::TownSingleWarInfo& e) {
  Take(e, FieldObjType::FO_Town);
  townSingleWarInfo = e;
  SetList();
}
void AllianceWarList::SetInfo(const pc::CampSingleWarInfo& e) {
  Take(e, FieldObjType::FO_Camp);
  campSingleWarInfo = e;
  SetList();
}
void AllianceWarList::SetInfo(const pc::FarmSingleWarInfo& e) {
  Take(e, FieldObjType::FO_Food);
  farmSingleWarInfo = e;
  SetList();
}
void AllianceWarList::SetInfo(const pc::AllianceFortressSingleWarInfo& e) {
  Take(e, FieldObjType::FO_AllianceFortress1);
  allianceFortressSingleWarInfo = e;
  // Has to stand between Take, which clears the name, and SetList, which draws it.
  fortressName = e.FortressName;
  SetList();
}
void AllianceWarList::SetInfo(const pc::PalaceSingleWarInfo& e) {
  // The type comes from the entry, because FillTarget must tell a palace from a ballista.
  Take(e, static_cast<FieldObjType>(e.DstFOType));
  palaceSingleWarInfo = e;
  SetList();
}
void AllianceWarList::SetInfo(const pc::AllianceWonderSingleWarInfo& e) {
  Take(e, static_cast<FieldObjType>(e.DstFOType));
  allianceWonderSingleWarInfo = e;
  SetList();
}

std::string AllianceWarList::MarchId() const {
  return baseSingleWarInfo ? Str(baseSingleWarInfo->MarchUUID) : std::string();
}

// Picks how the attacked side is drawn. A fortress comes first, whoever holds it. A palace,
// ballista or wonder is drawn as a building only while it has no lord: with an empty nickname the
// building icon appears, with a nickname the lord's portrait does. Everything else is drawn as a
// lord.
void AllianceWarList::FillTarget(AllianceWarListUserList& side, std::vector<int32_t>& pos,
                                 bool townOwnSide) {
  const FieldObjType t = defenceFieldObjType;
  const bool building =
      (t == FieldObjType::FO_Palace || IsBallista(t) || GU::CheckFieldTypeWonder(t)) &&
      Str(opponentNickname).empty();
  if (GU::CheckFieldTypeAllianceFortress(t)) {
    side.SetFortress(fortressName, dstFieldPos);
  } else if (building) {
    // The last case leaves out one combination: a town on the own side is drawn only when
    // attackerType is Lord.
    side.SetInfoDefender(t, dstFieldPos);
  } else if (!townOwnSide || t != FieldObjType::FO_Town || attackerType == AttackerType::Lord) {
    side.SetInfoDefender(opponentNickname, opponentAllianceInitial, pos, greatManType);
  }
}

// The own side always shows the alliance, so the attacker goes there for an outgoing march and to
// the other side for an incoming one. Take must have run, since the stored positions and target
// type are used here. The closing Update sets the bar at once instead of leaving it at its old
// value.
void AllianceWarList::SetList() {
  const auto& base = *baseSingleWarInfo;
  if (IsMember(base.SrcLordLordNickname)) {
    SetText(lbTitle.Get(), AllianceText(30036));
    SetSprite(spTitle.Get(), "name_back4");
    myAllianceWarListUserList.SetInfoAttacker(base);
    FillTarget(otherAllianceWarListUserList, liEnemyPos, false);
  } else {
    SetText(lbTitle.Get(), AllianceText(30037));
    SetSprite(spTitle.Get(), "name_back5");
    FillTarget(myAllianceWarListUserList, liMyAllianceMemberPos, true);
    otherAllianceWarListUserList.SetInfoAttacker(base);
  }
  Update();
}

void AllianceWarList::Update() {
  if (!baseSingleWarInfo || !baseSingleWarInfo->Line) return;
  const auto& line = *baseSingleWarInfo->Line;
  // Held at zero, so a march past its end tick shows no negative time. With a line from tick 0 to
  // 100 and the clock at 75, the bar is given the share of 25 in 100.
  const int64_t remaining = std::max<int64_t>(line.EndTick - Now(), 0);
  if (auto* bar = progress.Get()) bar->SetValue(Share(remaining, line.EndTick - line.BeginTick));
  SetText(progressLabel.Get(),
          rules::LocalText("String_UI_Alliance", 30035, GU::GetTimeTextUseNanoSec(remaining)));
}

void AllianceWarList::OnMyAllianceClick() {
  // Both coordinates are needed; an entry without a position left an empty vector here, and the
  // click does nothing.
  if (liMyAllianceMemberPos.size() >= 2) GU::MoveField(liMyAllianceMemberPos);
}
void AllianceWarList::OnEnemyClick() {
  if (liEnemyPos.size() >= 2) GU::MoveField(liEnemyPos);
}

// ---- Monster invasions ----

void AllianceWarInfoMonsterInvadeList::SetInfo(const pc::MonsterInvadeWarInfo& e) {
  info = e;
  int stage = 0;
  if (info.BaseWarInfo) {
    // The false argument turns exceptions off: broken or empty text gives a discarded value, which
    // is not an object, so stage stays 0. A missing or non-integer InvadeStage ends the same way.
    const auto json = base::Json::parse(Str(info.BaseWarInfo->MonsterMarchJson), nullptr, false);
    if (json.is_object() && json.contains("InvadeStage") && json["InvadeStage"].is_number_integer())
      stage = json["InvadeStage"].get<int>();
  }
  SetText(nicknameLabel.Get(), NameWithInitial(info.DstAllianceInitial, info.DstLordNickname));
  SetText(monNameLabel.Get(), GU::GetMonsterInvadeLevelName(stage));
  SetLink(lordPosLabel.Get(), info.DstFieldPos);
  SetLink(monsterPosLabel.Get(), info.BaseWarInfo ? info.BaseWarInfo->SrcPos : std::nullopt);
  SetPortrait(lordTexture.Get(), info.DstLordGreatmanType);
  SetSprite(monsterSprite.Get(), GU::GetMonsterInvadeSprite(stage));
  if (auto* grade = monsterGradeSprite.Get()) {
    const auto c = GU::GetMonsterInvadeGradeColor(stage);
    // Turns byte channels into the 0 to 1 range: 255 becomes 1 and 51 becomes 0.2.
    grade->color = {c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, c.a / 255.0f};
  }
  Update();
}

std::string AllianceWarInfoMonsterInvadeList::MarchId() const {
  return info.BaseWarInfo ? Str(info.BaseWarInfo->MarchUUID) : std::string();
}

void AllianceWarInfoMonsterInvadeList::Update() {
  // Without a line there is no end to count to, so the bar and label stay as they are.
  if (!info.BaseWarInfo || !info.BaseWarInfo->Line) return;
  const auto& line = *info.BaseWarInfo->Line;
  const int64_t remaining = std::max<int64_t>(line.EndTick - Now(), 0);
  if (auto* bar = progressBar.Get()) bar->SetValue(Share(remaining, line.EndTick - line.BeginTick));
  SetText(progressLabel.Get(),
          rules::LocalText("String_UI_Alliance", 30035, GU::GetTimeTextUseNanoSec(remaining)));
}

// ---- Rallies on towns, palaces and fortresses ----

void AllianceWarAssembleList::Awake() {
  View::Awake();
  Bind(targetButton.Get(), this, &AllianceWarAssembleList::SelectTargetBtn);
  Bind(myDetailButton.Get(), this, &AllianceWarAssembleList::SelectMyDetailInfoBtn);
  Bind(opponentDetailButton.Get(), this, &AllianceWarAssembleList::SelectOpponentDetailInfoBtn);
}

// Clears what the previous entry left. OpenDetail goes by whichever typed pointer is set, so no
// more than one may remain. The new empty leader record keeps defLeader from being null when an
// entry brings none.
void AllianceWarAssembleList::Reset() {
  townMultiWarInfo.reset();
  palaceMultiWarInfo.reset();
  allianceFortressMultiWarInfo.reset();
  defLeader = std::make_shared<pc::LeaderBuffInfo>();
  // Only the town overload sets another value, and SetUI uses that to count the town's own lord.
  fieldObjType = FieldObjType::FO_None;
}

template <class E>
void AllianceWarAssembleList::TakeTarget(const E& e) {
  // Shares the base record with the entry instead of copying it, so changes made through this
  // pointer show in every holder of the same record.
  baseMultiWarInfo = e.BaseWarInfo;
  dstNickname = e.DstLordNickname;
  dstAllianceInit = e.DstAllianceInitial;
  dstLordGreatmanType = e.DstLordGreatmanType;
  dstEntryMarchInfoList = e.DstSupportMarches.value_or(std::vector<pc::EntryMarchInfo>{});
  dstPos = baseMultiWarInfo->DstFieldPos;
  // Checked at compile time: entry types without a LeaderBuffInfo member skip the read and keep
  // the empty record from Reset.
  if constexpr (requires { e.LeaderBuffInfo; })
    if (e.LeaderBuffInfo) defLeader = e.LeaderBuffInfo;
}

void AllianceWarAssembleList::SetInfo(const pc::TownMultiWarInfo& e) {
  Reset();
  townMultiWarInfo = std::make_shared<pc::TownMultiWarInfo>(e);
  TakeTarget(e);
  // Set after Reset, which would otherwise put it back to FO_None, and before SetUI, which reads
  // it.
  fieldObjType = FieldObjType::FO_Town;
  const auto field = datatables::FieldTable();
  // Without the field table the sprite name is empty, and the rest of the row is still drawn.
  targetIconSpriteName =
      field ? field->GetTownImageFile(baseMultiWarInfo->DstFOLevel,
                                      static_cast<nDataTables::NationType>(e.DstNationType))
            : std::string();
  SetUI();
}

void AllianceWarAssembleList::SetInfo(const pc::PalaceMultiWarInfo& e) {
  Reset();
  palaceMultiWarInfo = std::make_shared<pc::PalaceMultiWarInfo>(e);
  TakeTarget(e);
  const auto type = static_cast<FieldObjType>(e.DstFOType);
  targetIconSpriteName = IsBallista(type) ? GU::GetPalaceBallistaSpriteName(type)
                                          : GU::GetPalaceTypeGroupSpriteName(PalaceGroup());
  SetUI();
}

void AllianceWarAssembleList::SetInfo(const pc::AllianceFortressMultiWarInfo& e) {
  Reset();
  allianceFortressMultiWarInfo = std::make_shared<pc::AllianceFortressMultiWarInfo>(e);
  TakeTarget(e);
  targetIconSpriteName = GU::GetAllianceBuildingSpriteName(FieldObjType::FO_AllianceFortress1);
  SetUI();
}

std::string AllianceWarAssembleList::MarchId() const {
  return baseMultiWarInfo ? Str(baseMultiWarInfo->MarchUUID) : std::string();
}

// Works out both sides once as attacker and target, then uses isAttacker to decide which goes on
// the own half. An outgoing rally puts its leader, marches and attack mark there; an incoming one
// puts the target, its defenders and the shield there. Reset and TakeTarget must have run for this
// entry.
void AllianceWarAssembleList::SetUI() {
  auto& base = *baseMultiWarInfo;
  // Both marks start hidden, because a reused row may have shown a buff that is no longer active.
  Show(myLeaderSprite ? &myLeaderSprite->GetObject() : nullptr, false);
  Show(enemyLeaderSprite ? &enemyLeaderSprite->GetObject() : nullptr, false);
  if (auto* icon = TargetIcon.Get()) icon->SetAtlas(GU::GetAtlas(targetAtlas));
  SetSprite(TargetIcon.Get(), targetIconSpriteName);
  // The support list does not count a town's own lord, so one is added: three support marches give
  // 4 defenders at a town and 3 at a palace or fortress.
  const size_t defenders =
      dstEntryMarchInfoList.size() + (fieldObjType == FieldObjType::FO_Town ? 1 : 0);
  const size_t marches = Count(base.SrcEntries);
  // Kept as a member because the opponent button consults it later.
  isAttacker = IsMember(base.SrcLordLordNickname);
  const std::string leaderName = NameWithInitial(base.SrcAllianceInitial, base.SrcLordLordNickname);
  const std::string targetName = NameWithInitial(dstAllianceInit, dstNickname);
  SetText(TitleLabel.Get(), AllianceText(isAttacker ? 30036 : 30037));
  SetSprite(TitleSprite.Get(), isAttacker ? "name_back4" : "name_back5");
  SetSprite(MyStateSprite.Get(), isAttacker ? "battle_center_attack" : "battle_center_shield");
  SetSprite(OpponentStateSprite.Get(),
            isAttacker ? "battle_center_shield" : "battle_center_attack");
  SetText(MyLordNameLabel.Get(), isAttacker ? leaderName : targetName);
  SetText(OpponentLordNameLabel.Get(), isAttacker ? targetName : leaderName);
  SetText(MyLordCountLabel.Get(), std::to_string(isAttacker ? marches : defenders));
  SetText(OpponentLordCountLabel.Get(), std::to_string(isAttacker ? defenders : marches));
  const bool atk = BuffActive(base.LeaderBuffInfo), def = BuffActive(defLeader);
  if (atk)
    LeaderMark(isAttacker ? myLeaderSprite.Get() : enemyLeaderSprite.Get(),
               isAttacker ? myLeaderLabel.Get() : enemyLeaderLabel.Get(), true);
  if (def)
    LeaderMark(isAttacker ? enemyLeaderSprite.Get() : myLeaderSprite.Get(),
               isAttacker ? enemyLeaderLabel.Get() : myLeaderLabel.Get(), false);
  const uint16_t myLord = isAttacker ? base.SrcLordLordGreatmanType : dstLordGreatmanType;
  const uint16_t otherLord = isAttacker ? dstLordGreatmanType : base.SrcLordLordGreatmanType;
  // A greatman type of 0 hides the portrait instead of showing an empty one.
  Show(MyMainLordTx ? &MyMainLordTx->GetObject() : nullptr, myLord != 0);
  Show(OpponentMainLordTx ? &OpponentMainLordTx->GetObject() : nullptr, otherLord != 0);
  SetPortrait(MyMainLordTx.Get(), myLord);
  SetPortrait(OpponentMainLordTx.Get(), otherLord);
  // Sorts inside the shared base record, so the detail popup opened from this row receives the
  // entries in this order too. The pointers taken below refer to the sorted lists.
  if (base.SrcEntries) SortByNickname(*base.SrcEntries);
  SortByNickname(dstEntryMarchInfoList);
  const std::vector<pc::EntryMarchInfo>* rally = base.SrcEntries ? &*base.SrcEntries : nullptr;
  const std::vector<pc::EntryMarchInfo>* guard = &dstEntryMarchInfoList;
  // The grids hold followers only. The leaders already have the main portraits above, so no leader
  // slot is asked for and the greatman argument of 0 goes unused.
  FillPortraits(MyMemberGridObj.Get(), kGridSlots, isAttacker ? rally : guard,
                isAttacker ? base.SrcLordLordNickname : dstNickname, 0, false);
  FillPortraits(OpponentMemberGridObj.Get(), kGridSlots, isAttacker ? guard : rally,
                isAttacker ? dstNickname : base.SrcLordLordNickname, 0, false);
  countdown.Step(base, base.Line ? base.Line->BaseDuration : 0, progress.Get(), progressLabel.Get(),
                 false, false);
  SetLink(TargetCoordinate.Get(), dstPos);
}

void AllianceWarAssembleList::Update() {
  if (baseMultiWarInfo)
    countdown.Step(*baseMultiWarInfo,
                   baseMultiWarInfo->Line ? baseMultiWarInfo->Line->BaseDuration : 0,
                   progress.Get(), progressLabel.Get());
}

void AllianceWarAssembleList::SelectTargetBtn() { Move(dstPos); }

// Exactly one kind of entry is set after a SetInfo call, so the order of the tests does not
// matter. The popup is opened before the kind is looked at, and nothing happens when it cannot be
// made.
void AllianceWarAssembleList::OpenDetail(int allyType) {
  auto* ui = ui::UIManager::instance();
  if (!ui) return;
  auto* detail = ui->MakePopup<AllianceWarDetailInfoUI>(ui::PopupType::AllianceWarDetailInfo);
  if (!detail) return;
  const auto side = static_cast<WarInfoDataAllyType>(allyType);
  if (townMultiWarInfo)
    detail->SetInfo_Town(*townMultiWarInfo, side);
  else if (allianceFortressMultiWarInfo)
    detail->SetInfo_Fortress(*allianceFortressMultiWarInfo, side);
  else if (palaceMultiWarInfo)
    detail->SetInfo_Palace(*palaceMultiWarInfo, side);
}

void AllianceWarAssembleList::SelectMyDetailInfoBtn() {
  OpenDetail(static_cast<int>(WarInfoDataAllyType::ally));
}

void AllianceWarAssembleList::SelectOpponentDetailInfoBtn() {
  // While the own alliance attacks, the defender's details are not opened and a message appears
  // instead. When the alliance defends, the opponent is the attacker and its details can be
  // viewed.
  if (isAttacker) {
    OkPopup("", AllianceText(30059), OkText());
    return;
  }
  OpenDetail(static_cast<int>(WarInfoDataAllyType::enemy));
}

// ---- Wonders, alliance monsters and bandit nests ----

void AllianceWarBaseList::Awake() {
  View::Awake();
  // The weak handle lets a press after the row is gone pass without effect. The calls reach the
  // OnAttack or OnDefense of the actual row type, so wonder, monster and bandit rows share this
  // wiring.
  auto weak = WeakAs<AllianceWarBaseList>();
  if (auto* b = attackButton.Get())
    widgets::EventDelegate::Set(b->onClick, [weak] {
      if (auto* s = weak.Get()) s->OnAttack();
    });
  if (auto* b = defenseButton.Get())
    widgets::EventDelegate::Set(b->onClick, [weak] {
      if (auto* s = weak.Get()) s->OnDefense();
    });
  Bind(moveButton.Get(), this, &AllianceWarBaseList::OnMove);
}

std::string AllianceWarBaseList::MarchId() const {
  return baseMultiWarInfo ? Str(baseMultiWarInfo->MarchUUID) : std::string();
}

// Has to come first in a SetInfo, since the portrait and countdown helpers read the base record
// stored here.
void AllianceWarBaseList::Take(const std::shared_ptr<pc::BaseMultiWarInfo>& base,
                               const std::optional<std::vector<int32_t>>& pos) {
  baseMultiWarInfo = base;
  movePos = pos;
}

void AllianceWarBaseList::SetLordTextureGroup(engine::Object* group,
                                              const std::vector<pc::EntryMarchInfo>* list,
                                              const std::optional<std::string>& leader,
                                              uint16_t greatman) {
  // A null list leaves the group exactly as it is, which differs from an empty list: that one
  // would hide the unused slots.
  if (warType != WarType::Multi || !group || !list) return;
  FillPortraits(group, kPortraitSlots, list, leader, greatman);
}

void AllianceWarBaseList::SetAttackLordTexture() {
  if (!baseMultiWarInfo) return;
  const auto& b = *baseMultiWarInfo;
  SetLordTextureGroup(attackLordTextureGroup.Get(), b.SrcEntries ? &*b.SrcEntries : nullptr,
                      b.SrcLordLordNickname, b.SrcLordLordGreatmanType);
}

void AllianceWarBaseList::SetDefenserInfo(
    const std::optional<std::vector<pc::EntryMarchInfo>>& list,
    const std::optional<std::string>& leader, uint16_t greatman) {
  // Remembers whether a list came at all, because the next line turns both a missing and an empty
  // list into an empty vector.
  hasDefenders = list.has_value();
  defenserMultiLordList = list.value_or(std::vector<pc::EntryMarchInfo>{});
  defenserLeaderNickname = leader;
  defenserLeaderGreatmanType = greatman;
}

void AllianceWarBaseList::SetDefenseLordTexture(
    const std::optional<std::vector<pc::EntryMarchInfo>>& list,
    const std::optional<std::string>& leader, uint16_t greatman) {
  SetDefenserInfo(list, leader, greatman);
  // Passes the stored copy, or null when no list came, so the portraits are then left untouched.
  SetLordTextureGroup(defenseLordTextureGroup.Get(),
                      hasDefenders ? &defenserMultiLordList : nullptr, defenserLeaderNickname,
                      defenserLeaderGreatmanType);
}

void AllianceWarBaseList::UpdateMarch() {
  if (warType != WarType::Multi || !baseMultiWarInfo) return;
  // A march without a line passes a length of 0.
  countdown.Step(*baseMultiWarInfo,
                 baseMultiWarInfo->Line ? baseMultiWarInfo->Line->BaseDuration : 0,
                 progressBar.Get(), progressLabel.Get());
}

void AllianceWarBaseList::OnMove() { Move(movePos); }

// The default answer to the defence button is a message; the wonder row replaces it for the cases
// where details may be shown.
void AllianceWarBaseList::OnDefense() { OkPopup("", AllianceText(30059), OkText()); }

namespace {
// Opens the detail popup and runs f on it, or does nothing when the manager or the popup is not
// available. Callers pass a local copy of their entry, so f does not read the row while the popup
// is being made.
template <class F>
void WithDetail(F&& f) {
  auto* ui = ui::UIManager::instance();
  if (!ui) return;
  if (auto* d = ui->MakePopup<AllianceWarDetailInfoUI>(ui::PopupType::AllianceWarDetailInfo)) f(*d);
}
}  // namespace

void AllianceWarAssembleWonderList::SetInfo(const pc::AllianceWonderMultiWarInfo& e) {
  info = e;
  Take(e.BaseWarInfo, e.DstFieldPos);
  const auto& b = *baseMultiWarInfo;
  // These two flags drive the title, the button order and the defence details, so they are set
  // before SetTitle. The first says the own alliance attacks, the second that the attacking
  // alliance also owns the wonder.
  sameAllianceWithAttack = GU::CheckMyAlliance(Str(b.SrcAllianceUUID));
  sameAllianceWithOwner = Str(b.SrcAllianceUUID) == Str(e.OwnAllianceUUID);
  GU::SetAllianceBuildingSprite(buildingSprite.Get(), static_cast<FieldObjType>(e.DstFOType));
  SetLink(posLabel.Get(), e.DstFieldPos);
  SetText(attackerLeaderNameLabel.Get(),
          NameWithInitial(b.SrcAllianceInitial, b.SrcLordLordNickname));
  SetText(attackerCountLabel.Get(), std::to_string(Count(b.SrcEntries)));
  const size_t defenders = Count(e.DstSupportMarches);
  if (defenders > 0) {
    SetText(defenserLeaderNameLabel.Get(),
            NameWithInitial(e.DstAllianceInitial, e.DstLordNickname));
    SetDefenseLordTexture(e.DstSupportMarches, e.DstLordNickname, e.DstLordGreatmanType);
  }
  SetText(defenserCountLabel.Get(), std::to_string(defenders));
  SetTitle();
  SetAttackLordTexture();
  SetLeaderInfo();
}

void AllianceWarAssembleWonderList::SetTitle() {
  using S = nDataTables::WonderFieldObjStateType;
  // A march by the own alliance starts from the attack title. If the alliance also owns the
  // wonder, the march is work on it: incomplete or building gives 30028, repairing gives 30031,
  // and other states keep 30036. Marches of other alliances take 30037 whatever the state.
  int key = 30036;
  if (!sameAllianceWithAttack) {
    key = 30037;
  } else if (sameAllianceWithOwner) {
    const auto state = static_cast<S>(info.StateType);
    if (state == S::WFST_Incomplete || state == S::WFST_Building) key = 30028;
    if (state == S::WFST_Repairing) key = 30031;
  }
  SetText(titleLabel.Get(), AllianceText(key));
  SetSprite(titleSprite.Get(), sameAllianceWithAttack ? "name_back4" : "name_back5");
  // The upper button serves the side the row is seen from.
  auto weak = WeakAs<AllianceWarAssembleWonderList>();
  // Captured by value, so the buttons keep to the side that was current at this draw; each SetInfo
  // passes through here and wires them again.
  const bool own = sameAllianceWithAttack;
  if (auto* up = upButton.Get())
    widgets::EventDelegate::Set(up->onClick, [weak, own] {
      if (auto* s = weak.Get()) own ? s->OnAttack() : s->OnDefense();
    });
  if (auto* down = downButton.Get())
    widgets::EventDelegate::Set(down->onClick, [weak, own] {
      if (auto* s = weak.Get()) own ? s->OnDefense() : s->OnAttack();
    });
}

void AllianceWarAssembleWonderList::SetLeaderInfo() {
  // Hidden first, so a buff that has ended since the last draw loses its mark. The attacker's buff
  // comes from the base record, the defender's from the wonder entry itself.
  Show(atkLeaderSprite ? &atkLeaderSprite->GetObject() : nullptr, false);
  Show(defLeaderSprite ? &defLeaderSprite->GetObject() : nullptr, false);
  if (BuffActive(baseMultiWarInfo->LeaderBuffInfo))
    LeaderMark(atkLeaderSprite.Get(), atkLeaderLabel.Get(), true);
  if (BuffActive(info.LeaderBuffInfo))
    LeaderMark(defLeaderSprite.Get(), defLeaderLabel.Get(), false);
}

void AllianceWarAssembleWonderList::OnAttack() {
  const auto e = info;
  WithDetail([&](AllianceWarDetailInfoUI& d) { d.SetInfo_Wonder(e, WarInfoDataAllyType::ally); });
}

void AllianceWarAssembleWonderList::OnDefense() {
  // Details are withheld in one case only: the own alliance attacks a wonder it does not own. An
  // attack by others, or own work on an own wonder, opens them.
  if (!sameAllianceWithAttack || sameAllianceWithOwner) {
    const auto e = info;
    WithDetail(
        [&](AllianceWarDetailInfoUI& d) { d.SetInfo_Wonder(e, WarInfoDataAllyType::enemy); });
    return;
  }
  AllianceWarBaseList::OnDefense();
}

void AllianceWarAssembleAlMonsterList::SetInfo(const pc::AllianceMonsterMultiWarInfo& e) {
  info = e;
  Take(e.BaseWarInfo, e.DstFieldPos);
  const auto& b = *baseMultiWarInfo;
  GU::SetAllianceBuildingSprite(buildingSprite.Get(), FieldObjType::FO_AllianceMonster1);
  SetText(coordianteLabel.Get(),
          HasPos(e.DstFieldPos) ? GU::GetCoordinateText((*e.DstFieldPos)[0], (*e.DstFieldPos)[1])
                                : std::string());
  SetText(allyLeaderNameLabel.Get(), NameWithInitial(b.SrcAllianceInitial, b.SrcLordLordNickname));
  SetText(allyCountLabel.Get(), std::to_string(Count(b.SrcEntries)));
  // Level -1 marks a gate with no monster. The row then shows the notice in place of the opponent
  // block, and the name, texture and power lookups are skipped, since there is no level to look
  // up.
  const bool placed = e.AllianceMonsterLevel != -1;
  Show(emptyOpponentLabelObj.Get(), !placed);
  Show(OpponentInfoObj.Get(), placed);
  if (!placed) SetText(emptyOpponentLabel.Get(), AllianceText(kNoGateMonsterText));
  if (placed) {
    SetText(enemyLeaderNameLabel.Get(), GU::GetAllianceMonsterName(e.AllianceMonsterLevel));
    if (auto* t = enemyTexture.Get())
      t->mainTexture = GU::GetAllianceMonsterTexture(e.AllianceMonsterLevel);
    SetText(enemyPowerLabel.Get(),
            GU::GetNumberString(
                static_cast<int64_t>(GU::GetAllianceMonsterPower(e.AllianceMonsterLevel)), true));
  }
  // Both calls depend on the base record that Take stored above.
  SetAttackLordTexture();
  UpdateMarch();
}

void AllianceWarAssembleAlMonsterList::OnAttack() {
  const auto e = info;
  WithDetail([&](AllianceWarDetailInfoUI& d) { d.SetInfo_AlMonster(e); });
}

void AllianceWarAssembleBanditList::SetInfo(const pc::BanditNestMultiWarInfo& e) {
  info = e;
  Take(e.BaseWarInfo, e.DstFieldPos);
  const auto& b = *baseMultiWarInfo;
  // Two different values describe the target: SubTargetType selects the bandit's sprite, name and
  // power, while the nest's texture goes by DstFOLevel.
  const auto bandit = static_cast<nDataTables::EliteBanditType>(b.SubTargetType);
  if (auto* t = banditTexture.Get()) {
    const auto asset = GU::GetBanditNestTexture(b.DstFOLevel);
    // A missing asset clears the texture name, so a reused row does not keep the previous nest's
    // picture.
    t->mainTexture = asset ? asset->Name() : std::string();
  }
  GU::SetBanditSprite(bandit2Sprite.Get(), bandit);
  SetLink(coordianteLabel.Get(), e.DstFieldPos);
  SetText(allyLeaderNameLabel.Get(), NameWithInitial(b.SrcAllianceInitial, b.SrcLordLordNickname));
  SetText(allyCountLabel.Get(), std::to_string(Count(b.SrcEntries)));
  SetText(enemyLeaderNameLabel.Get(), GU::GetBanditLevelName(bandit));
  SetText(enemyPowerLabel.Get(),
          GU::GetNumberString(static_cast<int64_t>(GU::GetBanditPower(bandit)), true));
  SetAttackLordTexture();
  UpdateMarch();
}

void AllianceWarAssembleBanditList::OnAttack() {
  const auto e = info;
  WithDetail([&](AllianceWarDetailInfoUI& d) { d.SetInfo_Bandit(e); });
}

// ---- The alliance's fortress works ----

void AllianceWarAssembleFortressBuildList::Awake() {
  View::Awake();
  Bind(coordinateButton.Get(), this, &AllianceWarAssembleFortressBuildList::SelectTargetBtn);
  Bind(listButton.Get(), this, &AllianceWarAssembleFortressBuildList::OnClickList);
}

// Measures the whole line from begin to end, where the other rally rows use BaseDuration: ticks
// 1000 to 4000 give 3000. Without a line it is 0. The base record must be set, which SetInfo
// ensures by storing it first and Update by testing it.
int64_t AllianceWarAssembleFortressBuildList::MarchLength() const {
  const auto& line = baseMultiWarInfo->Line;
  return line ? line->EndTick - line->BeginTick : 0;
}

void AllianceWarAssembleFortressBuildList::SetInfo(const pc::AllianceFortressMultiWarInfo& e) {
  using S = nDataTables::AllanceFortressStateType;
  fortressMulti = e;
  baseMultiWarInfo = e.BaseWarInfo;
  const auto& b = *baseMultiWarInfo;
  SetLink(coordinateLabel.Get(), e.DstFieldPos);
  // States are grouped by the work they stand for, and several share one title. While incomplete
  // or building, level 1 takes 30028 and any other level 30029. A state not listed leaves the
  // title as it was.
  switch (static_cast<S>(e.FortressStateType)) {
    case S::AFST_Incomplete:
    case S::AFST_Building:
      SetText(titleLabel.Get(), AllianceText(b.DstFOLevel == 1 ? 30028 : 30029));
      break;
    case S::AFST_Empty:
    case S::AFST_Occupied:
      SetText(titleLabel.Get(), AllianceText(30030));
      break;
    case S::AFST_Damaged:
    case S::AFST_Repairing:
      SetText(titleLabel.Get(), AllianceText(30031));
      break;
    case S::AFST_Destroying:
      SetText(titleLabel.Get(), AllianceText(100024));
      break;
    default:
      break;
  }
  countdown.Step(b, MarchLength(), progress.Get(), progressLabel.Get());
  SetSprite(targetIconSprite.Get(),
            GU::GetAllianceBuildingSpriteName(FieldObjType::FO_AllianceFortress1));
  SetText(lbLordNickname.Get(), NameWithInitial(b.SrcAllianceInitial, b.SrcLordLordNickname));
  SetText(memberCountLabel.Get(), std::to_string(Count(b.SrcEntries)));
  FillPortraits(lordIcons.Get(), kPortraitSlots, b.SrcEntries ? &*b.SrcEntries : nullptr,
                b.SrcLordLordNickname, b.SrcLordLordGreatmanType);
  // Needs both an active leader buff and a fortress being destroyed; in the other states an active
  // buff shows no effect here.
  Show(leaderEffect.Get(),
       BuffActive(b.LeaderBuffInfo) && static_cast<S>(e.FortressStateType) == S::AFST_Destroying);
}

std::string AllianceWarAssembleFortressBuildList::MarchId() const {
  return baseMultiWarInfo ? Str(baseMultiWarInfo->MarchUUID) : std::string();
}

void AllianceWarAssembleFortressBuildList::Update() {
  if (baseMultiWarInfo)
    countdown.Step(*baseMultiWarInfo, MarchLength(), progress.Get(), progressLabel.Get());
}

void AllianceWarAssembleFortressBuildList::SelectTargetBtn() { Move(fortressMulti.DstFieldPos); }

void AllianceWarAssembleFortressBuildList::OnClickList() {
  // This row is built only for the alliance's own works, so the details open on the ally side.
  const auto e = fortressMulti;
  WithDetail([&](AllianceWarDetailInfoUI& d) { d.SetInfo_Fortress(e, WarInfoDataAllyType::ally); });
}

// ---- Raid monsters ----

void AllianceWarInfoRaidMonsterList::Awake() {
  View::Awake();
  Bind(coordinateButton.Get(), this, &AllianceWarInfoRaidMonsterList::SelectTargetBtn);
  Bind(detailButton.Get(), this, &AllianceWarInfoRaidMonsterList::OnClickMyDetailInfoBtn);
}

void AllianceWarInfoRaidMonsterList::SetUI() {
  // Everything below reads the base record, so a row without one stays as it is.
  if (!raidMonsterMultiWarInfo.BaseWarInfo) return;
  const auto& b = *raidMonsterMultiWarInfo.BaseWarInfo;
  countdown.Step(b, b.Line ? b.Line->BaseDuration : 0, progress.Get(), progressLabel.Get());
  SetText(lbLordNickname.Get(), NameWithInitial(b.SrcAllianceInitial, b.SrcLordLordNickname));
  SetText(lbAssembleMemberCount.Get(),
          GU::GetNumberString(static_cast<int64_t>(Count(b.SrcEntries)), true));
  // The title is fixed, because a raid monster rally has no incoming variant like the town and
  // palace rows.
  SetText(titleLabel.Get(), AllianceText(30036));
  GU::SetRaidMonsterSprite(
      spRaidMonster.Get(),
      static_cast<nDataTables::RaidMonsterType>(raidMonsterMultiWarInfo.DstRaidMonsterType),
      b.DstFOLevel);
  const auto& pos = raidMonsterMultiWarInfo.DstFieldPos;
  // A position can be present and still not be a valid coordinate; in both failing cases plain
  // text 5 replaces the link.
  if (HasPos(pos) && GU::CheckCorrectCoordinate(*pos))
    SetLink(lbCoordinate.Get(), pos);
  else
    SetText(lbCoordinate.Get(), AllianceText(5));
  FillPortraits(txLord.Get(), kPortraitSlots, b.SrcEntries ? &*b.SrcEntries : nullptr,
                b.SrcLordLordNickname, b.SrcLordLordGreatmanType);
}

std::string AllianceWarInfoRaidMonsterList::MarchId() const {
  return raidMonsterMultiWarInfo.BaseWarInfo ? Str(raidMonsterMultiWarInfo.BaseWarInfo->MarchUUID)
                                             : std::string();
}

void AllianceWarInfoRaidMonsterList::Update() {
  if (!raidMonsterMultiWarInfo.BaseWarInfo) return;
  const auto& b = *raidMonsterMultiWarInfo.BaseWarInfo;
  countdown.Step(b, b.Line ? b.Line->BaseDuration : 0, progress.Get(), progressLabel.Get());
}

void AllianceWarInfoRaidMonsterList::OnClickMyDetailInfoBtn() {
  const auto e = raidMonsterMultiWarInfo;
  WithDetail([&](AllianceWarDetailInfoUI& d) { d.SetInfo_Raid(e); });
}

void AllianceWarInfoRaidMonsterList::SelectTargetBtn() {
  const auto& pos = raidMonsterMultiWarInfo.DstFieldPos;
  // Tests the same two conditions as the label, so a row that shows no link does not move the
  // field view either.
  if (HasPos(pos) && GU::CheckCorrectCoordinate(*pos)) GU::MoveField(*pos);
}

}  // namespace alliance
