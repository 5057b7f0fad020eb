// Monsters, raid monsters, resource fields, ruins, camps and bandit nests, and the helpers every
// field-object script shares (parts, name tags, effects, the script for a record).
#include "base/Enum.h"
#include "core/FieldInfo.h"
#include "core/GameConst.h"
#include "core/GameData.h"
#include "engine/Animation.h"
#include "field/FieldObjects.h"
#include "field/OptionalText.h"
#include "protocol/FieldCommands.h"
#include "protocol/MarchRecords.h"
#include "rules/alliance/AlliancePrivileges.h"
#include "rules/field/FieldFriendOrFoe.h"
#include "rules/field/FieldNames.h"
#include "rules/field/FieldViewportChange.h"
#include "rules/march/MyMarches.h"
#include "tables/groups/MonsterTable.h"
#include "ui/EffectManager.h"
#include "ui/ObjectAnimations.h"
#include "widgets/Label.h"
#include "widgets/Sprite.h"
#include "widgets/ViewTemplate.h"

namespace field {

namespace pc = packet_client2continent;
namespace GU = rules::GameUtils;
using nDataTables::FieldObjType;
using nDataTables::IdentificationFriendOrFoeType;

// Returns the object at a slash-separated path below root and creates what is missing, so callers
// use the result without a null test. With "ExistMarchPart/BallonIcon" and only ExistMarchPart
// present, the first segment is found and reused, and BallonIcon is created under it.
engine::Object* FieldChild(engine::Object& root, const std::string& name) {
  if (engine::Object* o = root.Find(name)) return o;
  // Make each missing segment of a path in turn.
  engine::Object* at = &root;
  size_t start = 0;
  while (start <= name.size()) {
    const size_t slash = name.find('/', start);
    const std::string seg =
        name.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
    // Looking for the segment before creating it keeps an existing parent from getting a second
    // child of the same name, which later lookups by path could confuse with the first.
    engine::Object* next = at->Find(seg);
    at = next ? next : at->CreateChild(seg);
    if (slash == std::string::npos) break;
    start = slash + 1;
  }
  return at;
}

// A figure without the named clip gets a one-second looping clip under that name, so Play has
// something to start. The clip is added once; later calls find it through GetClip.
void PlayFigureClip(engine::Object& figure, const std::string& clip) {
  auto* anim = FieldPart<engine::Animation>(figure, "Animation");
  if (!anim->GetClip(clip))
    anim->AddClip(std::make_shared<engine::AnimationClip>(clip, 1.0f, engine::WrapMode::Loop));
  anim->Play(clip);
}

// An empty path and a template that fails to instantiate end the same way, in a bare child. Only
// that bare child is given fallbackName, so a caller that finds the object by name later must name
// the instantiated one itself, as BanditMonsterObject::Init does.
engine::Object* InstantiateOrBare(engine::Object& parent, const std::string& path,
                                  const char* fallbackName) {
  engine::Object* o = path.empty()
                          ? nullptr
                          : widgets::ViewTemplates::Instantiate(parent.GetEngine(), path, &parent);
  return o ? o : parent.CreateChild(fallbackName);
}

// Both outcomes leave a child named after the enum value, so the effect can be found by that name
// whether or not it has a template.
engine::Object* AddDisplayEffect(engine::Object& parent, nDataTables::DisplayEffect effect) {
  const std::string name(base::EnumName(effect));
  // Only an effect the mapping sheet names has a template; the rest stay a bare marker.
  engine::Object* original = ui::EffectManager::HasTemplate(effect)
                                 ? ui::EffectManager::instance()->GetOriginalObject(effect)
                                 : nullptr;
  if (!original) return parent.CreateChild(name);
  // The shared original is copied and only the copy is renamed and switched on, so the original
  // stays as it was for the next caller.
  engine::Object* o = parent.GetEngine().Instantiate(*original, &parent);
  o->SetName(name);
  o->SetActive(true);
  return o;
}

// --- Monsters ----------------------------------------------------------------------------------

void MonsterObject::Init(const std::vector<int32_t>& _LiCoordinate,
                         const rules::FieldData& _ViewPortData) {
  BaseObject::Init(_LiCoordinate, _ViewPortData);
  // Raid monsters branch off here and return before the animation list is filled and before the
  // ordinary tag is made. PlayAnimation makes up for the missing list on its first call.
  if (auto* raid = rules::FieldDataAs<pc::FieldRaidMonsterShortInfo>(_ViewPortData)) {
    // The raid monster's tag keeps its record and follows the viewport itself.
    auto* tag = GetObject().GetComponentInChildren<RaidMonsterObjectInfo>(true);
    // An existing tag is reused, so running Init again on the same object refreshes the tag
    // instead of stacking a second one.
    if (!tag)
      tag = LoadNameTag<RaidMonsterObjectInfo>(*FieldChild(GetObject(), "MonsterObjectInfoRoot"),
                                               "", "RaidMonsterObjectInfo");
    tag->Init(_LiCoordinate, rules::FieldData{raid});
    return;
  }
  OnAddMonsterAnimation();
  auto* m = rules::FieldDataAs<pc::FieldMonsterShortInfo>(_ViewPortData);
  // A record of another kind stops here: the animations are already gathered, but no tag is
  // created or changed.
  if (!m) return;
  // The record's type picks the template when the tag is first made. Later calls keep that tag and
  // only pass it the new record.
  if (!monsterObjectInfo)
    monsterObjectInfo = LoadNameTag<MonsterObjectInfo>(
        *FieldChild(GetObject(), "MonsterObjectInfoRoot"),
        GU::GetObjectNameTagPath(static_cast<FieldObjType>(m->Type)), "MonsterObjectInfo");
  monsterObjectInfo->Init(_LiCoordinate, _ViewPortData);
}

// Takes 0 to 3, in the order of kNames; any other number is ignored and leaves playingAnimation as
// it was. For 1, playingAnimation becomes "Attack" and the same 1 goes to each figure's
// MonsterAnimation, so the two numberings have to stay in step.
void MonsterObject::PlayAnimation(int _AnimationType) {
  static const char* kNames[] = {"Walk", "Attack", "Idle_1", "Die"};
  if (_AnimationType < 0 || _AnimationType > 3) return;
  playingAnimation = kNames[_AnimationType];
  // Fills the list on first use. A raid monster depends on this, because its Init returns before
  // OnAddMonsterAnimation.
  if (liMonsterAnimation.empty()) OnAddMonsterAnimation();
  // The list holds weak handles, so a figure destroyed since it was gathered yields null and is
  // skipped.
  for (const auto& h : liMonsterAnimation)
    if (ui::MonsterAnimation* a = h.Get()) {
      // A script just added by OnAddMonsterAnimation may not be set up yet, so it is initialised
      // before its first clip is played.
      if (!a->bInit) a->InitAnimation();
      a->PlayAnimation(_AnimationType);
    }
}

// Works in two passes: first each object with clips gets a MonsterAnimation if it lacks one, then
// all such scripts are collected, including those that were already there. Calling it again adds
// no second script.
void MonsterObject::OnAddMonsterAnimation() {
  for (auto* clips : GetObject().GetComponentsInChildren<engine::Animation>(true))
    if (!clips->GetObject().GetComponent<ui::MonsterAnimation>())
      clips->GetObject().AddComponent<ui::MonsterAnimation>();
  // Without the clear, a second Init would list every figure twice and PlayAnimation would start
  // each clip twice.
  liMonsterAnimation.clear();
  for (auto* a : GetObject().GetComponentsInChildren<ui::MonsterAnimation>(true))
    liMonsterAnimation.push_back(a->WeakAs<ui::MonsterAnimation>());
}

void MonsterObject::OnSPosSetting() {
  // The offset is set and not added, so repeated calls do not move the tag further. FieldChild
  // makes the root if no tag has been loaded yet.
  FieldChild(GetObject(), "MonsterObjectInfoRoot")->SetLocalPosition({-60, -40, 0});
}

void MonsterObjectInfo::Init(const std::vector<int32_t>& _LiCoordinate,
                             const rules::FieldData& _ViewPortData) {
  BaseObject::Init(_LiCoordinate, _ViewPortData);
  auto* m = rules::FieldDataAs<pc::FieldMonsterShortInfo>(_ViewPortData);
  if (!m) return;
  // The background takes this depth and both texts take one more, so with depth 10 the background
  // is at 10 and the level and name are at 11, above it.
  const int depth = GetDepthByTableIndex();
  auto* lv = FieldPart<widgets::UILabel>(GetObject(), "lbLV");
  lv->SetText(std::to_string(m->Level));
  lv->SetDepth(depth + 1);
  auto* name = FieldPart<widgets::UILabel>(GetObject(), "lbMonsterName");
  const auto* row =
      datatables::MonsterTable()->GetMonster(static_cast<FieldObjType>(m->Type), m->Level);
  // Without a row the tag keeps whatever name it had.
  if (row) name->SetText(GU::GetMonsterLevelName(row->FieldObjType, row->MonsterLevel));
  name->SetDepth(depth + 1);
  FieldPart<widgets::UISprite>(GetObject(), "spBG")->SetDepth(depth);
}

void RaidMonsterObjectInfo::Init(const std::vector<int32_t>& _LiCoordinate,
                                 const rules::FieldData& _ViewPortData) {
  BaseObject::Init(_LiCoordinate, _ViewPortData);
  // Keeps a copy of the record, so the tag can compare it with later viewport replies after the
  // one it came from is gone. A record of another kind leaves the previous copy in place.
  if (auto* r = rules::FieldDataAs<pc::FieldRaidMonsterShortInfo>(_ViewPortData)) info = *r;
}

void RaidMonsterObjectInfo::OnFieldViewport() {
  // Until Init has stored a raid record there is nothing to match against, so the reply is
  // ignored.
  if (!info) return;
  auto reply = core::GameData::FieldInfo()->RspFieldViewport_data;
  if (!reply || !reply->FieldRaidMonsterObjs) return;
  for (auto& r : *reply->FieldRaidMonsterObjs) {
    // A record is taken as this monster's when type and level both agree; position plays no part
    // in the match.
    if (r.RaidMonsterType != info->RaidMonsterType || r.Level != info->Level) continue;
    // Init runs again only when the record really differs, and it gets the tag's own coordinate,
    // since only the record is refreshed. The search ends at the first match either way; with no
    // match the tag keeps its last record.
    if (!GU::CheckSameRaidMonsterViewportInfo(&*info, &r)) Init(liCoordinate, rules::FieldData{&r});
    return;
  }
}

// --- Resource fields ---------------------------------------------------------------------------

void ResourceObject::Init(const std::vector<int32_t>& _LiCoordinate,
                          const rules::FieldData& _ViewPortData) {
  BaseObject::Init(_LiCoordinate, _ViewPortData);
  auto* farm = rules::FieldDataAs<pc::FieldFarmShortInfo>(_ViewPortData);
  if (!farm) return;
  FieldPart<widgets::UISprite>(GetObject(), "resourceSprite")
      ->SetDepth(GetDepthByTableIndex(core::GameConst::FieldObjStandardDepth));
  // One tag serves all four resource kinds.
  if (!resourceInfo)
    resourceInfo = LoadNameTag<ResourceObjectInfo>(
        *FieldChild(GetObject(), "ResourceObjectInfoRoot"),
        GU::GetObjectNameTagPath(FieldObjType::FO_Food), "ResourceObjectInfo");
  // Only the farm's picture moves.
  const bool food = farm->Type == static_cast<uint16_t>(FieldObjType::FO_Food);
  // Set on every Init and in both directions, so an object that is given another kind of field
  // after a farm hides the animation again.
  FieldChild(GetObject(), "FoodAnimation")->SetActive(food);
  if (food) {
    // The flag limits the search of the children to one try, even when that try finds nothing;
    // testing the handle alone would repeat the search on every Init.
    if (!foodAnimationLooked) {
      foodAnimationLooked = true;
      if (auto* a = GetObject().GetComponentInChildren<ui::FoodAnimation>(true))
        foodAnimation = a->WeakAs<ui::FoodAnimation>();
    }
    // The handle is weak and may be empty, either because the search found nothing or because the
    // animation has since been destroyed.
    if (ui::FoodAnimation* a = foodAnimation.Get()) a->Init();
  }
  resourceInfo->Init(_LiCoordinate, _ViewPortData);
}

void ResourceObjectInfo::Init(const std::vector<int32_t>& _LiCoordinate,
                              const rules::FieldData& _ViewPortData) {
  BaseObject::Init(_LiCoordinate, _ViewPortData);
  auto* farm = rules::FieldDataAs<pc::FieldFarmShortInfo>(_ViewPortData);
  if (!farm) return;
  // Leaves room for layering: the level's background and the owner marker sit one above this
  // depth, and the level number two above, so the number stays readable over its background.
  const int depth = GetDepthByTableIndex();
  auto* level = FieldPart<widgets::UILabel>(GetObject(), "levelLabel");
  level->SetText(std::to_string(farm->Level));
  level->SetDepth(depth + 2);
  FieldPart<widgets::UISprite>(GetObject(), "levelBGSprite")->SetDepth(depth + 1);
  auto* peer = FieldPart<widgets::UISprite>(GetObject(), "identifyPeerSprite");
  peer->SetDepth(depth + 1);
  const std::string lord = TextOrEmpty(farm->OccupierLordUUID);
  // The marker tells whose troops hold the field. With no occupier it is hidden and the method
  // ends, so the friend-or-foe lookup runs only with a lord id.
  peer->GetObject().SetActive(!lord.empty());
  if (lord.empty()) return;
  switch (GU::GetIdentificationFriendOrFoeTypeUseLordID(lord)) {
    case IdentificationFriendOrFoeType::IFFT_User:
      peer->SetSpriteName("Gather_i_me");
      break;
    case IdentificationFriendOrFoeType::IFFT_Ally:
      peer->SetSpriteName("Gather_i_alliance");
      break;
    case IdentificationFriendOrFoeType::IFFT_Enemy:
      peer->SetSpriteName("Gather_i_enemy");
      break;
    // For any other relation the marker stays visible with the sprite it already had.
    default:
      break;
  }
}

// --- Ruins, camps, bandit nests ----------------------------------------------------------------

void RuinObject::Init(const std::vector<int32_t>& _LiCoordinate,
                      const rules::FieldData& _ViewPortData) {
  BaseObject::Init(_LiCoordinate, _ViewPortData);
  // The ruin, the balloon and the balloon's inner icon take three rising depths, for example 10,
  // 11 and 12, so the icon is drawn over the balloon and the balloon over the ruin.
  const int depth = GetDepthByTableIndex();
  FieldPart<widgets::UISprite>(GetObject(), "spRuin")->SetDepth(depth);
  FieldPart<widgets::UISprite>(GetObject(), "ExistMarchPart/BallonIcon")->SetDepth(depth + 1);
  FieldPart<widgets::UISprite>(GetObject(), "ExistMarchPart/BallonInnerIcon")->SetDepth(depth + 2);
  CheckRuinExplor();
}

// Shows the marker only if my exploring march exists, has a destination and that destination is
// this ruin's cell. Every other case, including a coordinate with fewer than two numbers, hides
// it, so calling this again after the march has ended clears the marker.
void RuinObject::CheckRuinExplor() {
  const pc::SingleMarchInfo* march = GU::GetRuinExploreMarchCoordinate();
  const bool here = march && march->DstPos && liCoordinate.size() >= 2 &&
                    GU::CheckSamePos(*march->DstPos, liCoordinate);
  if (here)
    OnPartExistMarch();
  else
    OffPartExistMarch();
}

// FieldChild creates ExistMarchPart when the object lacks it, so switching it on or off works on a
// bare object too.
void RuinObject::OnPartExistMarch() { FieldChild(GetObject(), "ExistMarchPart")->SetActive(true); }
void RuinObject::OffPartExistMarch() {
  FieldChild(GetObject(), "ExistMarchPart")->SetActive(false);
}

void CampObject::Init(const std::vector<int32_t>& _LiCoordinate,
                      const rules::FieldData& _ViewPortData) {
  BaseObject::Init(_LiCoordinate, _ViewPortData);
  auto* camp = rules::FieldDataAs<pc::FieldCampShortInfo>(_ViewPortData);
  if (!camp) return;
  auto* label = FieldPart<widgets::UILabel>(GetObject(), "nicknameLabel");
  label->SetText(GU::GetAllianceInitialWithText(TextOrEmpty(camp->AllianceInitial),
                                                TextOrEmpty(camp->LordNickname)));
  label->SetDepth(GetDepthByTableIndex() + 1);
  SetIdentify("", TextOrEmpty(camp->AllianceUUID), TextOrEmpty(camp->OccupierLordUUID), label,
              nullptr);
}

void BanditMonsterObject::Init(const std::vector<int32_t>& _LiCoordinate,
                               const rules::FieldData& _ViewPortData) {
  BaseObject::Init(_LiCoordinate, _ViewPortData);
  auto* nest = rules::FieldDataAs<pc::FieldBanditNestShortInfo>(_ViewPortData);
  if (!nest) return;
  // The record is copied, so shortInfo stays usable once the viewport data passed in has gone.
  shortInfo = *nest;
  // A texture already present anywhere below the object is preferred, whatever its name; the
  // "Texture" part is the fallback.
  auto* tex = GetObject().GetComponentInChildren<widgets::UITexture>(true);
  if (!tex) tex = FieldPart<widgets::UITexture>(GetObject(), "Texture");
  tex->SetDepth(GetDepthByTableIndex());
  engine::Object* tag = GetObject().Find("NameTag");
  if (!tag) {
    tag = InstantiateOrBare(GetObject(), GU::GetObjectNameTagPath(FieldObjType::FO_BanditNest),
                            "NameTag");
    // The instantiated template may carry another name. Renaming it lets the Find above succeed on
    // the next Init; without this each Init would add one more tag.
    tag->SetName("NameTag");
  }
  auto* label = tag->GetComponentInChildren<widgets::UILabel>(true);
  if (!label) label = FieldPart<widgets::UILabel>(*tag, "lbLV");
  label->SetText(std::to_string(nest->Level));
  label->SetDepth(GetDepthByTableIndex() + 1);
}

}  // namespace field

namespace field {

// Picks the script from the kind of record held in data and only attaches it; Init is left to the
// caller. An object that already has a field-object script keeps it, even if the new record is of
// another kind, so an object never gets two from here.
BaseObject* AddFieldObjectScript(engine::Object& obj, const rules::FieldData& data) {
  if (auto* own = obj.GetComponent<BaseObject>()) return own;
  namespace pc = packet_client2continent;
  if (rules::FieldDataAs<pc::FieldTownShortInfo>(data)) return obj.AddComponent<TownObject>();
  // Ordinary and raid monsters share one script, and MonsterObject::Init tells them apart by the
  // record.
  if (rules::FieldDataAs<pc::FieldMonsterShortInfo>(data) ||
      rules::FieldDataAs<pc::FieldRaidMonsterShortInfo>(data))
    return obj.AddComponent<MonsterObject>();
  if (rules::FieldDataAs<pc::FieldFarmShortInfo>(data)) return obj.AddComponent<ResourceObject>();
  if (rules::FieldDataAs<pc::FieldRuinsShortInfo>(data)) return obj.AddComponent<RuinObject>();
  if (rules::FieldDataAs<pc::FieldCampShortInfo>(data)) return obj.AddComponent<CampObject>();
  if (rules::FieldDataAs<pc::FieldBanditNestShortInfo>(data))
    return obj.AddComponent<BanditMonsterObject>();
  if (rules::FieldDataAs<pc::FieldAllianceFortressShortInfo>(data))
    return obj.AddComponent<AllianceFortressObject>();
  if (rules::FieldDataAs<pc::FieldAllianceFarmShortInfo>(data))
    return obj.AddComponent<AllianceFarmObject>();
  if (rules::FieldDataAs<pc::FieldAllianceDepotShortInfo>(data))
    return obj.AddComponent<AllianceDepotObject>();
  if (rules::FieldDataAs<pc::FieldAllianceMonsterShortInfo>(data))
    return obj.AddComponent<AllianceMonsterObject>();
  if (rules::FieldDataAs<pc::FieldAllianceWonderShortInfo>(data))
    return obj.AddComponent<WonderObject>();
  if (auto* p = rules::FieldDataAs<pc::FieldPalaceObjShortInfo>(data)) {
    // One record type serves the palace and its ballistas, so the type number inside it decides:
    // FO_Palace gives the palace script, any other value the ballista script.
    if (p->FOType == static_cast<uint16_t>(nDataTables::FieldObjType::FO_Palace))
      return obj.AddComponent<PalaceObject>();
    return obj.AddComponent<PalaceBallistaObject>();
  }
  // A record matching none of the kinds above still gets a plain tag, so the next call finds a
  // script and returns it at once.
  return obj.AddComponent<FieldObjectTag>();
}

}  // namespace field
