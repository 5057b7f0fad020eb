/*
 * Draws a lord's town on the field map together with the name tag over it. TownObject::Init takes
 * the town record, keeps a copy, rebuilds the fire, shield and buff effects, loads the tag once
 * and hands it the same record; TownObjectInfo::Init fills the tag and keeps a copy of its own.
 * Later redraws go through the same Init from those copies, so effects, treasure rotation and tag
 * frame are cleared before they are set up again. A fire can be held back by a march on the town,
 * and DelayFireEffect brings it in after a wait. The tag also serves alliance buildings through
 * SetInfoForAllianceBuilding.
 */
#include <algorithm>

#include "base/Enum.h"
#include "core/Debug.h"
#include "core/GameConst.h"
#include "core/GameData.h"
#include "core/SmallHolders.h"
#include "core/services/Services.h"
#include "core/services/Tutorial.h"
#include "engine/Engine.h"
#include "field/FieldObject.h"
#include "field/FieldObjects.h"
#include "field/OptionalText.h"
#include "protocol/BattleRecords.h"
#include "protocol/SocialRecords.h"
#include "rules/alliance/AllianceDisplay.h"
#include "rules/alliance/AlliancePrivileges.h"
#include "rules/alliance/AllianceSymbols.h"
#include "rules/device/DeviceSettings.h"
#include "rules/field/FieldFriendOrFoe.h"
#include "rules/field/FieldNames.h"
#include "rules/field/PalaceRules.h"
#include "rules/town/DefenseWeaponDeck.h"
#include "rules/town/SpiritsAndNation.h"
#include "tables/groups/DeckManagerTable.h"
#include "tables/groups/PalaceTable.h"
#include "tables/groups/WorldTreasureTable.h"
#include "text/QorLocal.h"
#include "widgets/Label.h"
#include "widgets/Sprite.h"
#include "widgets/ViewTemplate.h"

namespace field {

namespace pc = packet_client2continent;
namespace GU = rules::GameUtils;
using nDataTables::DisplayEffect;
using nDataTables::FieldObjType;
using nDataTables::IdentificationFriendOrFoeType;

// One shared set of hooks for the whole program, created on first use. A hook may be unset, so
// callers test it before calling, as CheckFireTimming does.
FieldMarchLookup& FieldMarchLookup::hooks() {
  static FieldMarchLookup h;
  return h;
}

// Shared in the same way as the march lookup. With its hooks unset the tag shows no treasures and
// no skill target mark.
FieldWorldTreasure& FieldWorldTreasure::hooks() {
  static FieldWorldTreasure h;
  return h;
}

namespace {

// Group numbers start at 0, so a negative number means that no forced group is running. Without
// the tutorial service the answer is false.
bool ForcedTutorialPlaying() {
  auto* t = core::services::Get<core::services::Tutorial>();
  return t && t->PlayingForcedTutorialGroup() >= 0;
}

}  // namespace

// --- TownObject --------------------------------------------------------------------------------

engine::Object* TownObject::EffectRoot() { return FieldChild(GetObject(), "spTown/EffectRoot"); }

// Runs for the first drawing and again for redraws. StartFireEffect passes in this object's own
// coordinate and record, so the arguments may alias the members being assigned here.
void TownObject::Init(const std::vector<int32_t>& _LiCoordinate,
                      const rules::FieldData& _ViewPortData) {
  BaseObject::Init(_LiCoordinate, _ViewPortData);
  auto* town = rules::FieldDataAs<pc::FieldTownShortInfo>(_ViewPortData);
  if (!town) return;
  // The copy must be taken before the steps below, since the buff effect and the flower frames
  // read the member and not the argument.
  fieldTownShortInfo = *town;
  FieldPart<widgets::UISprite>(GetObject(), "spTown")
      ->SetDepth(GetDepthByTableIndex(core::GameConst::FieldObjStandardDepth));
  // Removes the effects of an earlier run; otherwise a redraw would stack a second fire or shield
  // on the first.
  ClearEffect();
  // When the timing check says no, the town is drawn without its fire, and it stays so until Init
  // runs again.
  if (town->Fire && CheckFireTimming())
    fireEffect = AddDisplayEffect(*EffectRoot(), DisplayEffect::DE_Castle_fire)->Weak();
  if (town->IsShieldOn)
    protectEffect = AddDisplayEffect(*EffectRoot(), DisplayEffect::DE_CastleProtect)->Weak();
  // The tag is loaded once and reused by later runs; only its contents are filled in again.
  if (!townObjectInfo) {
    townObjectInfo = LoadNameTag<TownObjectInfo>(*FieldChild(GetObject(), "TownObjectInfoRoot"),
                                                 GU::GetObjectNameTagPath(FieldObjType::FO_Town),
                                                 "TownObjectInfo");
  }
  SetFieldTwonBuffEffect();
  townObjectInfo->Init(_LiCoordinate, _ViewPortData);
  SetFlowerFrame();
}

// The handles are weak, so an effect that has already gone reads as null and is skipped. The
// handles are reset as well, leaving Init to start from empty ones.
void TownObject::ClearEffect() {
  for (auto* h : {&fireEffect, &protectEffect, &buffEffect}) {
    if (engine::Object* o = h->Get()) GetEngine().Destroy(o);
    *h = {};
  }
}

// Decides whether a burning town may show its fire now. The answer is yes unless the lookup finds
// a march of purpose 1 at the town that is past its March phase. In Battle the fire waits for the
// delay to end, and in phases not named here it stays off.
bool TownObject::CheckFireTimming() const {
  if (ForcedTutorialPlaying()) return true;
  auto& look = FieldMarchLookup::hooks().FirstAtTarget;
  if (!look) return true;
  // Marches are looked up by the centre position of the town, so the stored coordinate has to be
  // converted first.
  const auto march = look(GU::ConvertCoordinateToCenterPos(liCoordinate, FieldObjType::FO_Town));
  if (!march || march->purpose != 1) return true;
  using P = FieldMarchLookup::Phase;
  if (march->phase == P::Gen || march->phase == P::March) return true;
  // The flag is true from DelayFireEffect until StartFireEffect. A battle with no delay pending
  // therefore shows the fire at once.
  if (march->phase == P::Battle) return !checkDelayFireEffect;
  return false;
}

// Holds the fire back for fireEffectIntervalTime seconds. A second call stops the pending wait and
// starts a full one: with a wait of 2 seconds, calls at 0 and 1 light the fire at 3, not at 2.
void TownObject::DelayFireEffect() {
  checkDelayFireEffect = true;
  delayFire.Stop();
  delayFire = StartRoutine(DelayFire(this));
}

engine::Routine TownObject::DelayFire(TownObject* self) {
  const float wait = self->fireEffectIntervalTime;
  co_await engine::WaitSeconds{wait};
  self->StartFireEffect();
}

void TownObject::StartFireEffect() {
  // Cleared before Init, because Init asks CheckFireTimming, which would still refuse the fire
  // during a battle while the flag is set.
  checkDelayFireEffect = false;
  // The record may be gone from the reply by now: draw again from the kept copy.
  Init(liCoordinate, rules::FieldData{&fieldTownShortInfo});
}

// Shows at most one buff effect. The lord's effects come before the alliance's in the joined list,
// so a displayable lord effect wins over an alliance one. It relies on ClearEffect having emptied
// buffEffect beforehand.
void TownObject::SetFieldTwonBuffEffect() {
  std::vector<pc::Effect> effects =
      fieldTownShortInfo.LordEffectList.value_or(std::vector<pc::Effect>{});
  const auto more = fieldTownShortInfo.AllianceEffectList.value_or(std::vector<pc::Effect>{});
  effects.insert(effects.end(), more.begin(), more.end());
  if (effects.empty()) return;
  const auto& rows = datatables::WorldTreasureTable()->WorldTreasureSkill_BuffFieldDisplay;
  for (const auto& e : effects) {
    auto it = std::find_if(rows.begin(), rows.end(), [&](const auto& r) {
      return static_cast<int>(r.EffectTypeID) == e.EffectTypeID;
    });
    // Effects without a display row are passed over. With effects 5 and 9 and a row only for 9,
    // the search moves past 5 and uses 9.
    if (it == rows.end()) continue;
    if (it->WorldTreasureSkillBuffEffect != DisplayEffect{})
      buffEffect = AddDisplayEffect(*EffectRoot(), it->WorldTreasureSkillBuffEffect)->Weak();
    // The first effect that has a row ends the search, even when that row names no display effect
    // and nothing is drawn.
    return;
  }
}

// Takes the first decoration row with a usable left frame name and uses that one row for all the
// slots. In this table column "0" stands for no prefab, just like an empty text.
void TownObject::SetFlowerFrame() {
  const auto rows = GU::ConvertDeckDisplayList(fieldTownShortInfo.DecorationFlag);
  auto it = std::find_if(rows.begin(), rows.end(), [](const nDataTables::cDeck_Display* r) {
    return !r->LeftCastleDeckPrefabName.empty() && r->LeftCastleDeckPrefabName != "0";
  });
  if (it == rows.end()) return;
  // Without the template's slots, the three slots stand under named children.
  if (flowerFrameList.empty())
    for (auto [name, type] : {std::pair{"FlowerFrameRight", FlowerFrameType::Right},
                              std::pair{"FlowerFrameLeft", FlowerFrameType::Left},
                              std::pair{"FlowerFrameCenter", FlowerFrameType::Center}})
      flowerFrameList.push_back({FieldChild(GetObject(), name)->Weak(), {}, type});
  // The slots are taken by reference, since CreateFlowerFrame writes the new frame's handle back
  // into the list for the next run to find.
  for (FlowerFrameInfo& slot : flowerFrameList)
    CreateFlowerFrame(slot.root.Get(), slot.deck, slot.type, **it);
}

void TownObject::CreateFlowerFrame(engine::Object* _Root,
                                   engine::WeakHandle<engine::Object>& _Target,
                                   FlowerFrameType _Type,
                                   const nDataTables::cDeck_Display& _Display) {
  // The old frame goes first, so a repeated Init replaces it instead of adding another. If the
  // root is missing or the prefab can't be loaded, the slot is left empty.
  if (engine::Object* old = _Target.Get()) GetEngine().Destroy(old);
  _Target = {};
  if (!_Root) return;
  std::string name;
  switch (_Type) {
    case FlowerFrameType::Center:
      name = _Display.CenterCastleDeckPrefabName;
      break;
    case FlowerFrameType::Left:
      name = _Display.LeftCastleDeckPrefabName;
      break;
    case FlowerFrameType::Right:
      name = _Display.RightCastleDeckPrefabName;
      break;
  }
  const std::string path = "RankerDecoration/FlowerGiftFrame/" + name;
  engine::Object* frame = widgets::ViewTemplates::Instantiate(GetEngine(), path, _Root);
  if (!frame) {
    core::Debug::Log("missing flower frame " + path);
    return;
  }
  if (auto* w = frame->GetComponent<widgets::UIWidget>()) w->SetDepth(flowerFrameDepth);
  _Target = frame->Weak();
}

// Creates the parent under which Init loads the name tag; the name must match the one Init looks
// up.
void TownObject::AddRoot() {
  engine::Object* root = GetObject().CreateChild("TownObjectInfoRoot");
  root->SetLocalScale({1, 1, 1});
}

// Creates the node that EffectRoot() finds by path, so the name and the parent sprite must stay as
// they are. The zeroed position and rotation make effects sit exactly on the town sprite.
void TownObject::AddEffectRoot() {
  engine::Object* root = FieldChild(GetObject(), "spTown")->CreateChild("EffectRoot");
  root->SetLocalScale({1, 1, 1});
  root->SetLocalPosition({0, 0, 0});
  root->SetLocalEulerAngles({0, 0, 0});
}

void TownObject::LinkTownSprite() {
  if (auto* sprite = GetObject().GetComponentInChildren<widgets::UISprite>(true))
    core::Debug::Log("town sprite " + sprite->GetObject().Name());
}

// --- TownObjectInfo ----------------------------------------------------------------------------

void TownObjectInfo::Init(const std::vector<int32_t>& _LiCoordinate,
                          const rules::FieldData& _ViewPortData) {
  BaseObject::Init(_LiCoordinate, _ViewPortData);
  auto* town = rules::FieldDataAs<pc::FieldTownShortInfo>(_ViewPortData);
  if (!town) return;
  // Kept for Reinit and read by ShowWorldTreasure further down, so it must be set before that
  // call.
  town_ = *town;
  engine::Object& root = GetObject();
  if (FieldObject* view = FieldObject::Current()) view->LookCamera(root);
  // Layers the tag from one base depth: the level background lies one above it and both labels two
  // above. With a base of 100 that gives 101 and 102, which keeps the text in front.
  const int depth = GetDepthByTableIndex();
  auto* lbLV = FieldPart<widgets::UILabel>(root, "lbLV");
  lbLV->SetText(std::to_string(town->CastleLevel));
  lbLV->SetDepth(depth + 2);
  auto* lbName = FieldPart<widgets::UILabel>(root, "lbName");
  lbName->SetDepth(depth + 2);
  auto* spLVBG = FieldPart<widgets::UISprite>(root, "spLVBG");
  spLVBG->SetDepth(depth + 1);
  SetIdentify("", TextOrEmpty(town->AllianceUUID), TextOrEmpty(town->LordID), lbName, spLVBG);
  // The player's own town shows a fixed localized text instead of the lord's name, and its
  // decoration takes another colour.
  const bool mine = GU::GetIdentificationFriendOrFoeTypeUseLordID(TextOrEmpty(town->LordID)) ==
                    IdentificationFriendOrFoeType::IFFT_User;
  lbName->SetText(mine ? text::QorLocal::Get("String_UI_Field", 20008)
                       : GU::GetAllianceInitialWithText(TextOrEmpty(town->AllianceInitial),
                                                        TextOrEmpty(town->LordNickname)));
  // The template's decoration sprites sit under spDeco; without the art spDeco is the one.
  auto decos = FieldChild(root, "spDeco")->GetComponentsInChildren<widgets::UISprite>(true);
  if (decos.empty()) decos.push_back(FieldPart<widgets::UISprite>(root, "spDeco"));
  for (auto* deco : decos) deco->color = mine ? myColor : otherColor;
  engine::Object* symbolPos = FieldChild(root, "symbolPos");
  auto* nation = FieldPart<widgets::UISprite>(root, "nationIconSprite");
  // The symbol and the nation icon exclude each other. A town without an alliance shows its
  // nation, or nothing when NationType is 0; a town in an alliance shows the alliance symbol, with
  // default options if the record carries none.
  if (TextOrEmpty(town->AllianceUUID).empty()) {
    symbolPos->SetActive(false);
    nation->GetObject().SetActive(town->NationType != 0);
    if (town->NationType != 0)
      GU::SetNationIcon(*nation, static_cast<nDataTables::NationType>(town->NationType));
  } else {
    const GU::SymbolOptions symbol = town->AllianceSymbol.value_or(GU::SymbolOptions{});
    GU::CreateAllianceSymbolIcon(symbolPos, &symbol);
    symbolPos->SetActive(true);
    nation->GetObject().SetActive(false);
  }
  ShowPalacePost(TextOrEmpty(town->LordID));
  ShowWorldTreasure();
  auto& wt = FieldWorldTreasure::hooks();
  // An unset hook counts as no active skill. The mark needs an active skill and a town that is
  // neither the player's own, nor in the player's alliance, nor shielded.
  const bool skill = wt.CheckWorldtreasureDurationSkillActiveTime &&
                     wt.CheckWorldtreasureDurationSkillActiveTime();
  FieldChild(root, "durationSkillTargetObj")
      ->SetActive(skill && !mine && !GU::CheckMyAlliance(TextOrEmpty(town->AllianceUUID)) &&
                  !town->IsShieldOn);
  // Only alliance buildings use the leader icon, and SetInfoForAllianceBuilding drives it.
  FieldChild(root, "defLeaderIcon")->SetActive(false);
  SetDeck(town->DecorationFlag);
}

void TownObjectInfo::Reinit() {
  // A fortress's tag has no town record and ignores these hooks.
  if (!rules::FieldDataAs<pc::FieldTownShortInfo>(viewPortData)) return;
  // viewPortData serves only to tell the kind of object; the contents come from the kept copy.
  Init(liCoordinate, rules::FieldData{&town_});
}

void TownObjectInfo::ShowWorldTreasure() {
  // The running rotation reads haveWorldtreasureList, so it is stopped before the list is
  // replaced, and also ends here when the new list is empty.
  worldTreasureRoutine.Stop();
  auto& wt = FieldWorldTreasure::hooks();
  haveWorldtreasureList = wt.GetUsersWorldTreasureTypeList
                              ? wt.GetUsersWorldTreasureTypeList(TextOrEmpty(town_.LordID))
                              : std::vector<nDataTables::WorldTreasureType>{};
  FieldChild(GetObject(), "worldTreasureObj")->SetActive(!haveWorldtreasureList.empty());
  if (haveWorldtreasureList.empty()) return;
  // Keeps the icon on display if the lord still has that treasure, so a redraw doesn't jump back
  // to the first one.
  if (std::find(haveWorldtreasureList.begin(), haveWorldtreasureList.end(),
                currentDisplayWorldtreasrue) == haveWorldtreasureList.end())
    currentDisplayWorldtreasrue = haveWorldtreasureList.front();
  ShowWorldTreasureSprite();
  worldTreasureRoutine = StartRoutine(WorldTreasureIcons(this));
}

void TownObjectInfo::ShowWorldTreasureSprite() {
  auto& wt = FieldWorldTreasure::hooks();
  const auto t = currentDisplayWorldtreasrue;
  FieldPart<widgets::UISprite>(GetObject(), "worldTreasureObj/worldTreasureSprite")
      ->SetSpriteName(wt.GetWorldTreasureSpriteName ? wt.GetWorldTreasureSpriteName(t)
                                                    : std::string(base::EnumName(t)));
}

// Steps through the lord's treasures one icon at a time and wraps from the last to the first. With
// fewer than two there is nothing to rotate and the routine ends.
engine::Routine TownObjectInfo::WorldTreasureIcons(TownObjectInfo* self) {
  float elapsed = 0;
  for (;;) {
    const auto& list = self->haveWorldtreasureList;
    if (list.size() < 2) co_return;
    // Time is counted in half-second steps. With a display time of 3, six waits bring elapsed to
    // 3.0, the icon changes and the count restarts.
    if (elapsed >= static_cast<float>(core::GameConst::WorldTreasureCastleDisplayTime)) {
      auto it = std::find(list.begin(), list.end(), self->currentDisplayWorldtreasrue);
      it = (it == list.end() || std::next(it) == list.end()) ? list.begin() : std::next(it);
      self->currentDisplayWorldtreasrue = *it;
      self->ShowWorldTreasureSprite();
      elapsed = 0;
    }
    elapsed += 0.5f;
    co_await engine::WaitSeconds{0.5};
  }
}

// Shows the lord's palace post or the emperor's mark. A post is tested first, so an emperor who is
// also in the post list gets the post's sprite.
void TownObjectInfo::ShowPalacePost(const std::string& lordID) {
  engine::Object& root = GetObject();
  engine::Object* postObj = FieldChild(root, "postObj");
  auto* postSprite = FieldPart<widgets::UISprite>(root, "postObj/palacePostSprite");
  const auto& palace = core::GameData::PalaceInfo;
  const pc::PalacePostInfo* post = nullptr;
  // An empty lord ID must be kept out here: posts without a LordID compare as empty text and would
  // otherwise match it.
  if (palace && !lordID.empty())
    for (const auto& p : palace->palacePostList)
      if (p.LordProfile && p.LordProfile->LordID.value_or("") == lordID) {
        post = &p;
        break;
      }
  const bool emperor = !lordID.empty() && GU::CheckEmperor(std::string_view(lordID));
  postObj->SetActive(post || emperor);
  if (post) {
    const auto type = static_cast<nDataTables::PalacePostType>(post->PalacePostType);
    GU::SetPalacePostSprite(postSprite, type);
    const auto& rows = datatables::PalaceTable()->PalacePost_Display;
    auto row = std::find_if(rows.begin(), rows.end(),
                            [&](const auto& r) { return r.PalacePostType == type; });
    // Class 0 gets the positive frame. Other classes, and a post type without a display row, get
    // the negative one.
    SetPostFrameSprite(row != rows.end() && row->PalacePostClass == 0);
  } else if (emperor) {
    GU::SetEmperorSprite(postSprite);
    SetPostFrameSprite(true);
  }
}

void TownObjectInfo::SetPostFrameSprite(bool _Positive) {
  GU::SetPalacePostFrameSprite(FieldPart<widgets::UISprite>(GetObject(), "postObj/postFrameSprite"),
                               _Positive);
  FieldChild(GetObject(), "postObj/postPositiveEffect")->SetActive(_Positive);
  FieldChild(GetObject(), "postObj/postNegativeEffect")->SetActive(!_Positive);
}

void TownObjectInfo::SetDeck(uint64_t _DecorationFlag) {
  engine::Object* deckRoot = FieldChild(GetObject(), "deckRoot");
  // Loops over a copy of the child list, so destroying children can't disturb the iteration. This
  // comes before the early return below, so a town whose decoration has ended loses its old frame.
  for (engine::Object* c : std::vector<engine::Object*>(deckRoot->Children()))
    GetEngine().Destroy(c);
  const nDataTables::cDeck_Display* row = GU::ConvertDeckDisplay(_DecorationFlag);
  if (!row || row->NameTag.empty() || row->NameTag == "0") return;
  const std::string path = GU::GetUIPath("RankerDecoration/TownFrame/" + row->NameTag);
  if (!widgets::ViewTemplates::Instantiate(GetEngine(), path, deckRoot))
    core::Debug::Log("missing town frame " + path);
}

// Fills the same tag for an alliance building instead of a town. A null _LeaderBuffInfo means no
// leader buff, and the icon is hidden instead of getting a timer.
void TownObjectInfo::SetInfoForAllianceBuilding(
    const std::string& _AllianceInit, uint16_t _State, const std::string& _FortressName,
    FieldObjType _FieldObjType, const std::vector<pc::AllianceSymbolOptionData>& _Symbol,
    const std::string& _AllianceUUID, const std::string& _OppiedAllianceUUID,
    const std::string& _OccupieredLordID, const pc::LeaderBuffInfo* _LeaderBuffInfo) {
  engine::Object& root = GetObject();
  const std::string name = GU::GetAllianceInitialWithText(
      _AllianceInit, GU::GetAllianceFieldObjectName(_FortressName, _FieldObjType));
  GU::CreateAllianceSymbolIcon(FieldChild(root, "symbolPos"), &_Symbol);
  auto* lbName = FieldPart<widgets::UILabel>(root, "lbName");
  lbName->SetDepth(GetDepthByTableIndex() + 2);
  lbName->SetText(name);
  engine::Object* leader = FieldChild(root, "defLeaderIcon");
  if (_LeaderBuffInfo)
    SetTimer(_LeaderBuffInfo->LeaderBuffEndTick, leader);
  else
    leader->SetActive(false);
  SetIdentify(_AllianceUUID, _OppiedAllianceUUID, _OccupieredLordID, lbName);
  // Key 0 means that the state has no wording of its own and the plain name set above stays. State
  // 5, for example, picks 10206 and puts the name into that text.
  int key = 0;
  switch (_State) {
    case 1:
      key = 10204;
      break;  // incomplete
    case 2:
      key = 10203;
      break;  // building
    case 5:
      key = 10206;
      break;  // damaged
    case 7:
      key = 10205;
      break;  // destroying
    default:
      break;
  }
  if (key) lbName->SetText(text::QorLocal::Format("String_UI_Alliance", key, name));
  // These parts belong to towns and are never filled on this path, so they are switched off.
  for (const char* hidden : {"postObj", "worldTreasureObj", "durationSkillTargetObj"})
    FieldChild(root, hidden)->SetActive(false);
}

}  // namespace field
