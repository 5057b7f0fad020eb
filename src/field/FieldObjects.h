// The scripts that draw one kind of field object on a tile, each given the tile's coordinate and
// the viewport record for it: towns, monsters, resource fields, ruins, camps and bandit nests.
// Each keeps its name tag and effects across Init calls and replaces only what changed. Without
// the art every part is a bare child of its template name, so the screen dump shows the same
// labels, sprites, depths and effects either way.
//
//   BaseObject* s = field::AddFieldObjectScript(*tileChild, data);   // the kind's own script
//   s->Init({500, 500}, data);
//
// Hazards: the record a script keeps points into the viewport reply its tile holds alive.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/services/WorldViews.h"
#include "engine/Routine.h"
#include "field/BaseObject.h"
#include "field/FieldParts.h"
#include "protocol/BattleRecords.h"
#include "protocol/FieldObjectRecords.h"
#include "tables/enums/EffectEnums.h"
#include "tables/enums/WorldEnums.h"
#include "tables/groups/DeckManagerTable.h"
#include "ui/Animations.h"
#include "widgets/ScreenDump.h"
#include "widgets/Widget.h"

namespace ui {
class PalaceBallistaAnimation;
class MonsterAnimation;
class FoodAnimation;
class UnitAnimation;
class FieldGreatmanAnimation;
}  // namespace ui

namespace widgets {
class UILabel;
}

namespace field {

// What a field object asks of the march objects in view (filled while they exist).
struct FieldMarchLookup {
  enum class Phase { Gen, March, MoveToBattlePos, Battle, Other };
  struct AtTarget {
    int purpose = 0;
    Phase phase = Phase::Other;
  };
  // The first march object whose target is exactly that centre position.
  std::function<std::optional<AtTarget>(const std::vector<float>&)> FirstAtTarget;
  static FieldMarchLookup& hooks();
};

// What the town's name tag asks of the world-treasure rules.
struct FieldWorldTreasure {
  std::function<std::vector<nDataTables::WorldTreasureType>(const std::string& lordId)>
      GetUsersWorldTreasureTypeList;
  std::function<std::string(nDataTables::WorldTreasureType)> GetWorldTreasureSpriteName;
  std::function<bool()> CheckWorldtreasureDurationSkillActiveTime;
  static FieldWorldTreasure& hooks();
};

class TownObjectInfo;

enum class FlowerFrameType { Right = 0, Left = 1, Center = 2 };

// One flower-gift frame slot around the castle: its parent and the frame now shown.
struct FlowerFrameInfo {
  engine::WeakHandle<engine::Object> root;
  engine::WeakHandle<engine::Object> deck;
  FlowerFrameType type = FlowerFrameType::Right;
};

class TownObject : public engine::Clonable<TownObject, BaseObject> {
 public:
  std::vector<FlowerFrameInfo> flowerFrameList;
  packet_client2continent::FieldTownShortInfo fieldTownShortInfo;
  TownObjectInfo* townObjectInfo = nullptr;
  engine::WeakHandle<engine::Object> fireEffect, protectEffect, buffEffect;
  float fireEffectIntervalTime = 2;
  bool checkDelayFireEffect = true;
  int flowerFrameDepth = 4000;
  engine::RoutineHandle delayFire;

  void Init(const std::vector<int32_t>& _LiCoordinate,
            const rules::FieldData& _ViewPortData) override;
  // A battle against the town ended: the fire waits until its picture has finished.
  void DelayFireEffect();
  void StartFireEffect();
  void ClearEffect();
  bool CheckFireTimming() const;
  void SetFieldTwonBuffEffect();
  void SetFlowerFrame();
  void CreateFlowerFrame(engine::Object* _Root, engine::WeakHandle<engine::Object>& _Target,
                         FlowerFrameType _Type, const nDataTables::cDeck_Display& _Display);
  // Template preparation: the name-tag root, the effect root under the castle, the castle
  // sprite. Nothing calls them while the game runs.
  void AddRoot();
  void AddEffectRoot();
  void LinkTownSprite();

 private:
  engine::Object* EffectRoot();
  static engine::Routine DelayFire(TownObject* self);
};

class TownObjectInfo : public engine::Clonable<TownObjectInfo, BaseObject> {
 public:
  // The tints of the decoration sprites: my own town, everyone else's.
  widgets::Color myColor{0.55f, 1, 0.4f, 1};
  widgets::Color otherColor{1, 1, 1, 1};
  std::vector<nDataTables::WorldTreasureType> haveWorldtreasureList;
  nDataTables::WorldTreasureType currentDisplayWorldtreasrue{};
  engine::RoutineHandle worldTreasureRoutine;

  void Init(const std::vector<int32_t>& _LiCoordinate,
            const rules::FieldData& _ViewPortData) override;
  void SetDeck(uint64_t _DecorationFlag);
  void SetPostFrameSprite(bool _Positive);
  void SetInfoForAllianceBuilding(
      const std::string& _AllianceInit, uint16_t _State, const std::string& _FortressName,
      nDataTables::FieldObjType _FieldObjType,
      const std::vector<packet_client2continent::AllianceSymbolOptionData>& _Symbol,
      const std::string& _AllianceUUID, const std::string& _OppiedAllianceUUID,
      const std::string& _OccupieredLordID,
      const packet_client2continent::LeaderBuffInfo* _LeaderBuffInfo);

  void OnUpdateDurationActiveSkillInfo() override { Reinit(); }
  void OnGetDetailPalaceSummaryInfo() override { Reinit(); }
  void OnUpdateWorldtreasureInfo() override { Reinit(); }
  // The palace post or, without one, the emperor's badge of the town's lord.
  void ShowPalacePost(const std::string& lordID);

 private:
  void Reinit();
  void ShowWorldTreasure();
  void ShowWorldTreasureSprite();
  static engine::Routine WorldTreasureIcons(TownObjectInfo* self);
  packet_client2continent::FieldTownShortInfo town_;
};

class MonsterObjectInfo;

class MonsterObject : public engine::Clonable<MonsterObject, BaseObject> {
 public:
  MonsterObjectInfo* monsterObjectInfo = nullptr;
  std::vector<engine::WeakHandle<ui::MonsterAnimation>> liMonsterAnimation;
  std::string playingAnimation;
  void Init(const std::vector<int32_t>& _LiCoordinate,
            const rules::FieldData& _ViewPortData) override;
  // Walk 0, Attack 1, Idle_1 2, Die 3, on every model.
  void PlayAnimation(int _AnimationType);
  // Gives every model with clips but no animation script one, then collects them all.
  void OnAddMonsterAnimation();
  // Template preparation: where the name tag stands over the model.
  void OnSPosSetting();

 protected:
  void Start() override { OnAddMonsterAnimation(); }
};

class MonsterObjectInfo : public engine::Clonable<MonsterObjectInfo, BaseObject> {
 public:
  void Init(const std::vector<int32_t>& _LiCoordinate,
            const rules::FieldData& _ViewPortData) override;
};

class RaidMonsterObjectInfo : public engine::Clonable<RaidMonsterObjectInfo, MonsterObjectInfo> {
 public:
  std::optional<packet_client2continent::FieldRaidMonsterShortInfo> info;
  void Init(const std::vector<int32_t>& _LiCoordinate,
            const rules::FieldData& _ViewPortData) override;
  void OnFieldViewport() override;
};

class ResourceObjectInfo;

class ResourceObject : public engine::Clonable<ResourceObject, BaseObject> {
 public:
  ResourceObjectInfo* resourceInfo = nullptr;
  // The farm's grazing animal, looked up once.
  engine::WeakHandle<ui::FoodAnimation> foodAnimation;
  bool foodAnimationLooked = false;
  void Init(const std::vector<int32_t>& _LiCoordinate,
            const rules::FieldData& _ViewPortData) override;
};

class ResourceObjectInfo : public engine::Clonable<ResourceObjectInfo, BaseObject> {
 public:
  void Init(const std::vector<int32_t>& _LiCoordinate,
            const rules::FieldData& _ViewPortData) override;
};

class RuinObject : public engine::Clonable<RuinObject, BaseObject> {
 public:
  void Init(const std::vector<int32_t>& _LiCoordinate,
            const rules::FieldData& _ViewPortData) override;
  void CheckRuinExplor();
  void OnPartExistMarch();
  void OffPartExistMarch();

 protected:
  void Update() override { CheckRuinExplor(); }
};

class CampObject : public engine::Clonable<CampObject, BaseObject> {
 public:
  void Init(const std::vector<int32_t>& _LiCoordinate,
            const rules::FieldData& _ViewPortData) override;
};

class BanditMonsterObject : public engine::Clonable<BanditMonsterObject, BaseObject> {
 public:
  std::optional<packet_client2continent::FieldBanditNestShortInfo> shortInfo;
  void Init(const std::vector<int32_t>& _LiCoordinate,
            const rules::FieldData& _ViewPortData) override;
};

// The four looks of an alliance building (normal, building, damaged, destroying).
struct BuildingLooks {
  static void Show(engine::Object& root, bool normal, bool building, bool damaged, bool destroying,
                   const char* const names[4]);
};

class AllianceFortressObject : public engine::Clonable<AllianceFortressObject, BaseObject> {
 public:
  TownObjectInfo* townNameTag = nullptr;
  void Init(const std::vector<int32_t>& _LiCoordinate,
            const rules::FieldData& _ViewPortData) override;
};

class AllianceFarmObject : public engine::Clonable<AllianceFarmObject, BaseObject> {
 public:
  std::optional<packet_client2continent::FieldAllianceFarmShortInfo> alFarm;
  void Init(const std::vector<int32_t>& _LiCoordinate,
            const rules::FieldData& _ViewPortData) override;
  void OnMarchListByViewportOfBoth() override;
};

class AllianceDepotObject : public engine::Clonable<AllianceDepotObject, BaseObject> {
 public:
  std::optional<packet_client2continent::FieldAllianceDepotShortInfo> fieldAllianceDepotShortInfo;
  void Init(const std::vector<int32_t>& _LiCoordinate,
            const rules::FieldData& _ViewPortData) override;
  void OnMarchListByViewportOfBoth() override;
  // Hides the four looks.
  void ActiveFalseAll();
};

// The summoned monster's tag: remaining power and life while it is summoned.
class AllianceMonsterObjectInfo : public engine::Clonable<AllianceMonsterObjectInfo> {
 public:
  std::optional<packet_client2continent::FieldAllianceMonsterShortInfo> info;
  void SetInfo(const packet_client2continent::FieldAllianceMonsterShortInfo& record) {
    info = record;
  }
  void Set();
  // Whole percent of the full power; 99 at most while any power is missing, 0 without a
  // full power.
  static int PowerPercent(int64_t current, float full);

 protected:
  void Update() override;

 private:
  void Refresh();
};

class AllianceMonsterObject : public engine::Clonable<AllianceMonsterObject, BaseObject> {
 public:
  std::optional<packet_client2continent::FieldAllianceMonsterShortInfo> data;
  AllianceMonsterObjectInfo* tag = nullptr;
  int greatmanType = -1;
  void Init(const std::vector<int32_t>& _LiCoordinate,
            const rules::FieldData& _ViewPortData) override;
  void OnFieldViewport() override;
  void OnMarchListByViewportOfBoth() override;
  void CreateEffect(nDataTables::DisplayEffect _DisplayEffect);
  // Every sprite under the objects takes the object's depth plus the added depth.
  void SetSpriteDepth(int _AddedDepth, const std::vector<engine::Object*>& _Objs);
  void SetSpriteDepth(const std::vector<engine::Object*>& _Objs) { SetSpriteDepth(0, _Objs); }
  // Hides the four looks.
  void AllActiveFalse();
};

class WonderObjectInfo;

class WonderObject : public engine::Clonable<WonderObject, BaseObject> {
 public:
  std::optional<packet_client2continent::FieldAllianceWonderShortInfo> wonder;
  WonderObjectInfo* wonderObjectInfo = nullptr;
  engine::WeakHandle<engine::Object> protectEffect;
  void Init(const std::vector<int32_t>& _LiCoordinate,
            const rules::FieldData& _ViewPortData) override;
  // Template preparation: the building look and the fire effect found by their names' ends.
  void SetInspector();

 protected:
  void Update() override;
};

class WonderObjectInfo : public engine::Clonable<WonderObjectInfo, BaseObject> {
 public:
  bool isProtected = false;
  std::optional<packet_client2continent::FieldAllianceWonderShortInfo> wonder;
  void SetInfo(const packet_client2continent::FieldAllianceWonderShortInfo& record);

 protected:
  void Update() override;

 private:
  HeldFieldPart<widgets::UILabel> protectTime_;
};

class PalaceObjectInfo;

class PalaceObject : public engine::Clonable<PalaceObject, BaseObject> {
 public:
  std::optional<packet_client2continent::FieldPalaceObjShortInfo> fieldPalaceInfo;
  PalaceObjectInfo* palaceObjectInfo = nullptr;
  engine::WeakHandle<engine::Object> shield;
  void Init(const std::vector<int32_t>& _LiCoordinate,
            const rules::FieldData& _ViewPortData) override;
  void OnGetShortPalaceSummaryInfo() override { Reinit(); }
  void OnGetDetailPalaceSummaryInfo() override { Reinit(); }

 private:
  void Reinit();
};

class PalaceObjectInfo : public engine::Clonable<PalaceObjectInfo, BaseObject> {
 public:
  std::optional<packet_client2continent::FieldPalaceObjShortInfo> palace;
  void SetInfo(const packet_client2continent::FieldPalaceObjShortInfo& record);

 protected:
  void Update() override;

 private:
  HeldFieldPart<widgets::UILabel> protectTime_;
};

class PalaceBallistaObjectInfo;

// One ballista of a volley: its kind, and whether a proxy of the attack group shows it.
struct PalaceBallistObjectEffect {
  nDataTables::FieldObjType fieldObjType{};
  bool isEffect = false;
};

class PalaceBallistaObject : public engine::Clonable<PalaceBallistaObject, BaseObject> {
 public:
  std::optional<packet_client2continent::FieldPalaceObjShortInfo> fieldPalaceFortressInfo;
  bool isEffect = false;
  PalaceBallistaObjectInfo* palaceBallistaObjectInfo = nullptr;
  // The palace summary at the last Init.
  std::optional<packet_client2continent::ShortPalaceSummaryInfo> shortPalaceInfo;
  // The crew's animations, shown only during a siege.
  std::vector<engine::WeakHandle<ui::UnitAnimation>> unitAnimationList;
  engine::WeakHandle<engine::Object> shield;
  // The attack's length when the ballista has no clip that reports its end.
  float attackSec = 2.0f;
  void Init(const std::vector<int32_t>& _LiCoordinate,
            const rules::FieldData& _ViewPortData) override;
  void OnChangeFieldShortPalaceInfo() override { Reinit(); }
  void OnGetDetailPalaceSummaryInfo() override { Reinit(); }
  // Registers the ballista with the volley list unless it is there.
  void AddComponent();
  void SetActive(bool _Active);
  ui::PalaceBallistaAnimation* GetBallistaAnimation();
  void AttackToPalace(const std::vector<PalaceBallistObjectEffect>& _PalaceBallistObjectEffectList);
  // Template preparation: the crew's animations among the children.
  void SetAnimation();
  bool Attacking() const { return attacking_; }

 protected:
  void OnDestroy() override;

 private:
  void Reinit();
  static engine::Routine FinishAttack(PalaceBallistaObject* self);
  engine::WeakHandle<ui::PalaceBallistaAnimation> ballistaAnimation_;
  engine::RoutineHandle attack_;
  bool attacking_ = false;
};

// Every ballista now registered for the volleys: the tiles' and the attack group's proxies.
std::vector<engine::WeakHandle<PalaceBallistaObject>>& FieldPalaceBallistaList();

// The proxies that show the shots of ballistas whose tiles are not in view.
class PalaceBallistaAttackObject : public engine::Clonable<PalaceBallistaAttackObject>,
                                   public widgets::DumpDetail {
 public:
  std::vector<PalaceBallistaObject*> ballistaObjList;
  std::vector<nDataTables::FieldObjType> fieldObjTypeList;
  // The kinds the last volley's shooters were, for the dump ("fired=SiegeBallista,...").
  std::vector<nDataTables::FieldObjType> lastVolley;
  std::string DumpText() const override;
  // Registers and hides every proxy; a group without its art gets one bare proxy per kind.
  void Init();
  // The proxy of each kind, named after it, turned and placed at its kind's spot.
  void SetPos();
};

// The field view's volley: the attack group made on first use under the tile map, then every
// registered ballista asked to shoot.
class FieldPalaceVolley final : public core::services::PalaceVolley {
 public:
  void AttackPalaceBallista(const std::vector<uint16_t>& shooterTypes) override;
};

class PalaceBallistaObjectInfo : public engine::Clonable<PalaceBallistaObjectInfo, BaseObject> {
 public:
  void SetInfo(const packet_client2continent::FieldPalaceObjShortInfo& record);
};

// The flag on a tile my alliance bookmarked: it falls when the bookmark was just added in view,
// then waves.
class AllianceBookmarkObject : public engine::Clonable<AllianceBookmarkObject, ui::BaseAnimation> {
 public:
  enum class AllianceBookmarkAnimationType { Fall = 0, Waving = 1 };
  std::vector<int32_t> pos;
  float fallSec = 1.0f;  // the fall's length when the flag's model brings no clips of its own
  void SetInfo(const std::vector<int32_t>& _Pos);
  // A flag plays only what its bookmark asks for.
  void OverrideStart() override {}
  bool Playing(AllianceBookmarkAnimationType kind) {
    return CheckPlayAnimation(static_cast<int>(kind));
  }

 private:
  void EnsureClips();
  static engine::Routine FallThenWave(AllianceBookmarkObject* self);
  engine::RoutineHandle fall_;
};

// The kind's own script on a freshly made field object (the template's when it has one); the
// plain name tag stands in for kinds without a script of their own.
BaseObject* AddFieldObjectScript(engine::Object& obj, const rules::FieldData& data);

// Plays a figure's clip (a soldier's attack, a worker's gathering) on its "Animation" child,
// adding the clip on first use.
void PlayFigureClip(engine::Object& figure, const std::string& clip);
// A name tag from its template under the parent, or a bare object of the template's leaf name;
// the tag's script is the template's or a new one of type T.
template <class T>
T* LoadNameTag(engine::Object& parent, const std::string& path, const char* fallbackName);
engine::Object* InstantiateOrBare(engine::Object& parent, const std::string& path,
                                  const char* fallbackName);

template <class T>
T* LoadNameTag(engine::Object& parent, const std::string& path, const char* fallbackName) {
  engine::Object* o = InstantiateOrBare(parent, path, fallbackName);
  auto* t = o->template GetComponent<T>();
  return t ? t : o->template AddComponent<T>();
}

// Shows or hides a named effect child (effects have no art here: the child is the effect).
engine::Object* AddDisplayEffect(engine::Object& parent, nDataTables::DisplayEffect effect);

}  // namespace field
