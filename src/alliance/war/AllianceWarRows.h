// The war board's rows: single attacks and invasions, rallies on towns, palaces and fortresses,
// rallies on wonders, alliance monsters and bandit nests, the alliance's own fortress works and
// raid-monster rallies. The board makes one row per march id and hands it each later entry of
// that march; a row runs its own countdown every frame, and a rally row asks the hub once per
// phase for fresh lists when the phase ends.
//
//   auto* row = table->CreateChild("Assemble1")->AddComponent<AllianceWarAssembleList>();
//   row->SetInfo(townRally);                                // then every frame: the countdown
//
// Main thread only.
#pragma once

#include <string>
#include <vector>

#include "alliance/war/WarKit.h"
#include "tables/enums/SystemEnums.h"
#include "tables/enums/WorldEnums.h"
#include "widgets/Controls.h"
#include "widgets/Label.h"
#include "widgets/Sprite.h"
#include "widgets/View.h"

namespace alliance {

namespace pc = packet_client2continent;
using nDataTables::FieldObjType;

// What the board matches rows by.
class AllianceWarRow : public widgets::View {
 public:
  // The key that ties a row to its march: a later entry with the same id goes to the existing row
  // instead of making a second one. An implementation must therefore return the same string for as
  // long as the row stands for that march.
  virtual std::string MarchId() const = 0;
};

// One side of a single-attack row.
struct AllianceWarListUserList {
  // Plain pointers, null until they are pointed at one side's widgets. The struct has no
  // destructor, so it frees none of them. They have to be set before the methods below can draw
  // anything.
  widgets::UITexture* txLordIcon = nullptr;
  widgets::UILabel* lbLordName = nullptr;
  widgets::UILabel* lbCoordinate = nullptr;
  widgets::UISprite* spAttackOrDeffence = nullptr;
  widgets::UISprite* iconSprite = nullptr;
  // Inside the methods below that have a parameter called pos, the bare name means the parameter;
  // the field is reached as this->pos. The field is a plain vector, so unlike the optional
  // parameter it can't tell a missing position from an empty one.
  std::vector<int32_t> pos;

  void SetInfoAttacker(const pc::BaseSingleWarInfo& base);
  // The attacker comes in as the entry's common base, so one method serves whatever kind of target
  // was attacked. Defenders differ by kind, hence the several methods for that side.
  void SetInfoDefender(const std::optional<std::string>& nickname,
                       const std::optional<std::string>& initial,
                       const std::optional<std::vector<int32_t>>& pos, uint16_t greatman);
  void SetFortress(const std::optional<std::string>& fortressName,
                   const std::optional<std::vector<int32_t>>& pos);
  // The overload for a target described by its field object type alone: it gets no nickname,
  // alliance initial or portrait number.
  void SetInfoDefender(FieldObjType type, const std::optional<std::vector<int32_t>>& pos);
};

// One attacker against one target. The six SetInfo overloads differ in the entry type they take;
// the drawing and the countdown work on members common to all of them, so a new target kind needs
// an overload, a field for its entry and a case wherever the kind is told apart.
class AllianceWarList : public AllianceWarRow {
 public:
  enum class AttackerType { Lord = 0, MonsterInvade = 1 };

  widgets::Part<widgets::UILabel> lbTitle{this, "Title"};
  widgets::Part<widgets::UISprite> spTitle{this, "TitleBack"};
  widgets::Part<widgets::UIProgressBar> progress{this, "Progress"};
  widgets::Part<widgets::UILabel> progressLabel{this, "Progress/Time"};
  widgets::Part<widgets::UITexture> myIcon{this, "Mine/Icon"};
  widgets::Part<widgets::UILabel> myName{this, "Mine/Name"};
  // Names the same child as myButton below: the label and the button are two components on one
  // object, so moving or renaming that child in the layout affects both. The other side is paired
  // in the same way.
  widgets::Part<widgets::UILabel> myCoordinate{this, "Mine/Coordinate"};
  widgets::Part<widgets::UISprite> myMark{this, "Mine/Mark"};
  widgets::Part<widgets::UISprite> myBuilding{this, "Mine/Building"};
  widgets::Part<widgets::UIButton> myButton{this, "Mine/Coordinate"};
  widgets::Part<widgets::UITexture> otherIcon{this, "Other/Icon"};
  widgets::Part<widgets::UILabel> otherName{this, "Other/Name"};
  widgets::Part<widgets::UILabel> otherCoordinate{this, "Other/Coordinate"};
  widgets::Part<widgets::UISprite> otherMark{this, "Other/Mark"};
  widgets::Part<widgets::UISprite> otherBuilding{this, "Other/Building"};
  widgets::Part<widgets::UIButton> otherButton{this, "Other/Coordinate"};

  AllianceWarListUserList myAllianceWarListUserList, otherAllianceWarListUserList;
  // The entry shown, under its target kind; the other kinds stay empty.
  std::optional<pc::TownSingleWarInfo> townSingleWarInfo;
  std::optional<pc::CampSingleWarInfo> campSingleWarInfo;
  std::optional<pc::FarmSingleWarInfo> farmSingleWarInfo;
  std::optional<pc::MonsterInvadeWarInfo> monsterInvadeWarInfo;  // invasions have their own row
  std::optional<pc::AllianceFortressSingleWarInfo> allianceFortressSingleWarInfo;
  std::optional<pc::PalaceSingleWarInfo> palaceSingleWarInfo;
  std::optional<pc::AllianceWonderSingleWarInfo> allianceWonderSingleWarInfo;
  // The part of the entry that doesn't depend on the target kind. It is null until an entry has
  // been taken, so code that can run earlier, such as a frame update, has to check it.
  std::shared_ptr<pc::BaseSingleWarInfo> baseSingleWarInfo;
  std::vector<int32_t> liMyAllianceMemberPos, liEnemyPos;
  std::optional<std::string> opponentAllianceInitial, opponentNickname, fortressName;
  // Optional because an entry may come without a target position; test it before indexing into the
  // vector.
  std::optional<std::vector<int32_t>> dstFieldPos;
  uint16_t greatManType = 0;
  // Tells which of the entry fields above is the one to read. It has to change together with them,
  // since a stale type would point at an empty optional.
  FieldObjType defenceFieldObjType = FieldObjType::FO_None;
  AttackerType attackerType = AttackerType::Lord;

  void SetInfo(const pc::TownSingleWarInfo& e);
  void SetInfo(const pc::CampSingleWarInfo& e);
  void SetInfo(const pc::FarmSingleWarInfo& e);
  void SetInfo(const pc::AllianceFortressSingleWarInfo& e);
  void SetInfo(const pc::PalaceSingleWarInfo& e);
  void SetInfo(const pc::AllianceWonderSingleWarInfo& e);
  // Returns a reference to the row's own pointer, not a copy. A caller that keeps the reference
  // sees whatever the row holds later, and loses it with the row; copy the shared_ptr to hold on
  // to one entry.
  const std::shared_ptr<pc::BaseSingleWarInfo>& GetBaseSingleWarInfo() const {
    return baseSingleWarInfo;
  }
  std::string MarchId() const override;
  void OnMyAllianceClick();
  void OnEnemyClick();

 protected:
  void Awake() override;
  void Update() override;

 private:
  // A template so that the overloads can share one path although their entry types differ. The
  // body isn't in the class, so it must be visible wherever Take is instantiated.
  template <class E>
  void Take(const E& e, FieldObjType type);
  // Has no parameters, so everything it shows must already be in the members. Call it after the
  // entry has been stored; run earlier, it would draw the previous one.
  void SetList();
  // Both side and pos are non-const references and so act as outputs: the caller decides which
  // half of the row and which position vector receive the target.
  void FillTarget(AllianceWarListUserList& side, std::vector<int32_t>& pos, bool townOwnSide);
};

// An invasion has one time to count down and no assembling phase, so this row carries no
// RallyCountdown, unlike the rally rows below.
class AllianceWarInfoMonsterInvadeList : public AllianceWarRow {
 public:
  widgets::Part<widgets::UILabel> nicknameLabel{this, "Nickname"};
  widgets::Part<widgets::UILabel> monNameLabel{this, "MonsterName"};
  widgets::Part<widgets::UILabel> progressLabel{this, "Progress/Time"};
  widgets::Part<widgets::UILabel> lordPosLabel{this, "LordPos"};
  widgets::Part<widgets::UILabel> monsterPosLabel{this, "MonsterPos"};
  widgets::Part<widgets::UIProgressBar> progressBar{this, "Progress"};
  widgets::Part<widgets::UITexture> lordTexture{this, "Lord"};
  widgets::Part<widgets::UISprite> monsterSprite{this, "Monster"};
  widgets::Part<widgets::UISprite> monsterGradeSprite{this, "MonsterGrade"};
  // Held by value, so it exists before SetInfo, with default contents; MarchId has no real id to
  // give until an entry has arrived.
  pc::MonsterInvadeWarInfo info;

  void SetInfo(const pc::MonsterInvadeWarInfo& e);
  std::string MarchId() const override;

 protected:
  void Update() override;
};

// A rally on a town, the palace or a ballista, or a fortress other than the alliance's works.
class AllianceWarAssembleList : public AllianceWarRow {
 public:
  // The number of portrait places on one side. Under FillPortraits, 8 slots mean children named
  // "1" to "8"; with the leader in the first, seven are left, so a rally of ten lords shows eight
  // and leaves two out.
  static constexpr int kGridSlots = 8;

  widgets::Part<widgets::UILabel> TitleLabel{this, "Title"};
  widgets::Part<widgets::UISprite> TitleSprite{this, "TitleBack"};
  widgets::Part<widgets::UIProgressBar> progress{this, "Progress"};
  widgets::Part<widgets::UILabel> progressLabel{this, "Progress/Time"};
  widgets::Part<widgets::UISprite> TargetIcon{this, "Target"};
  widgets::Part<widgets::UILabel> TargetCoordinate{this, "TargetCoordinate"};
  widgets::Part<widgets::UIButton> targetButton{this, "TargetCoordinate"};
  widgets::Part<widgets::UISprite> MyStateSprite{this, "Mine/State"};
  widgets::Part<widgets::UITexture> MyMainLordTx{this, "Mine/Lord"};
  widgets::Part<widgets::UILabel> MyLordNameLabel{this, "Mine/Name"};
  widgets::Part<widgets::UILabel> MyLordCountLabel{this, "Mine/Count"};
  widgets::Part<engine::Object> MyMemberGridObj{this, "Mine/Members"};
  widgets::Part<widgets::UISprite> myLeaderSprite{this, "Mine/Leader"};
  widgets::Part<widgets::UILabel> myLeaderLabel{this, "Mine/Leader/Label"};
  widgets::Part<widgets::UIButton> myDetailButton{this, "Mine/Detail"};
  widgets::Part<widgets::UISprite> OpponentStateSprite{this, "Other/State"};
  widgets::Part<widgets::UITexture> OpponentMainLordTx{this, "Other/Lord"};
  widgets::Part<widgets::UILabel> OpponentLordNameLabel{this, "Other/Name"};
  widgets::Part<widgets::UILabel> OpponentLordCountLabel{this, "Other/Count"};
  widgets::Part<engine::Object> OpponentMemberGridObj{this, "Other/Members"};
  widgets::Part<widgets::UISprite> enemyLeaderSprite{this, "Other/Leader"};
  widgets::Part<widgets::UILabel> enemyLeaderLabel{this, "Other/Leader/Label"};
  widgets::Part<widgets::UIButton> opponentDetailButton{this, "Other/Detail"};

  // One pointer per target kind, plus baseMultiWarInfo for the code that doesn't care about the
  // kind. Being shared, an entry stays alive for anyone who copied its pointer, even after the row
  // has moved on to a newer one.
  std::shared_ptr<pc::TownMultiWarInfo> townMultiWarInfo;
  std::shared_ptr<pc::PalaceMultiWarInfo> palaceMultiWarInfo;
  std::shared_ptr<pc::AllianceFortressMultiWarInfo> allianceFortressMultiWarInfo;
  std::shared_ptr<pc::BaseMultiWarInfo> baseMultiWarInfo;
  // Part of the row so that its state lasts between frames. That memory is what keeps the request
  // for fresh lists to one per phase; a countdown built anew in Update would ask again on every
  // frame after the end.
  war::RallyCountdown countdown;  // checkEndAssemble, checkEndMarch
  // The target's data in a form free of the entry kind, so that drawing needn't ask whether a
  // town, palace or fortress is attacked.
  std::optional<std::string> dstNickname, dstAllianceInit;
  uint16_t dstLordGreatmanType = 0;
  std::vector<pc::EntryMarchInfo> dstEntryMarchInfoList;
  std::optional<std::vector<int32_t>> dstPos;
  // A sprite name has meaning only within its atlas, so set this and targetIconSpriteName
  // together.
  nDataTables::IconDisplayAtlasType targetAtlas =
      nDataTables::IconDisplayAtlasType::IDAT_FieldBuilding;
  std::string targetIconSpriteName;
  FieldObjType fieldObjType = FieldObjType::FO_None;
  // Starts as an empty object rather than null, so it can be read before any entry has come in.
  // Keep it non-null when assigning, or readers that rely on this will break.
  std::shared_ptr<pc::LeaderBuffInfo> defLeader = std::make_shared<pc::LeaderBuffInfo>();
  bool isAttacker = false;

  void SetInfo(const pc::TownMultiWarInfo& e);
  void SetInfo(const pc::PalaceMultiWarInfo& e);
  // The entry type alone doesn't decide the row: AllianceWarAssembleFortressBuildList takes the
  // same type for works on the alliance's own fortress. Whoever creates the row has to choose
  // between the two.
  void SetInfo(const pc::AllianceFortressMultiWarInfo& e);
  const std::shared_ptr<pc::BaseMultiWarInfo>& GetBaseMultiWarInfo() const {
    return baseMultiWarInfo;
  }
  std::string MarchId() const override;
  void SelectTargetBtn();
  void SelectMyDetailInfoBtn();
  void SelectOpponentDetailInfoBtn();

 protected:
  void Awake() override;
  void Update() override;

 private:
  // A row is reused for later entries of its march, so whatever a new entry doesn't overwrite,
  // such as an old nickname or defender list, would linger unless it is cleared first.
  void Reset();
  template <class E>
  void TakeTarget(const E& e);
  void SetUI();
  // A plain int, so the compiler won't catch a wrong side being passed.
  void OpenDetail(int allyType);
};

// The shared base of the wonder, alliance-monster and bandit-nest rally rows.
class AllianceWarBaseList : public AllianceWarRow {
 public:
  enum class WarType { Single = 0, Multi = 1 };
  static constexpr int kPortraitSlots = 6;

  widgets::Part<widgets::UIProgressBar> progressBar{this, "Progress"};
  widgets::Part<widgets::UILabel> progressLabel{this, "Progress/Time"};
  widgets::Part<engine::Object> attackLordTextureGroup{this, "AttackLords"};
  widgets::Part<engine::Object> defenseLordTextureGroup{this, "DefenseLords"};
  widgets::Part<widgets::UIButton> attackButton{this, "AttackButton"};
  widgets::Part<widgets::UIButton> defenseButton{this, "DefenseButton"};
  widgets::Part<widgets::UIButton> moveButton{this, "Coordinate"};
  // The three rows derived from this class all take multi-war entries, which the default matches.
  WarType warType = WarType::Multi;
  std::shared_ptr<pc::BaseMultiWarInfo> baseMultiWarInfo;
  std::vector<pc::EntryMarchInfo> defenserMultiLordList;
  // Kept apart from defenserMultiLordList, because an empty vector can't tell a missing list from
  // one without entries, while the optional handed to the setters can. Update both together.
  bool hasDefenders = false;
  std::optional<std::string> defenserLeaderNickname;
  uint16_t defenserLeaderGreatmanType = 0;
  std::optional<std::vector<int32_t>> movePos;
  war::RallyCountdown countdown;  // endAssemble, endMarch

  // Implemented here and not overridden below, so it can't see a derived row's info. A derived
  // SetInfo has to pass its entry through Take, or the board would match the row by an old id or
  // none.
  std::string MarchId() const override;
  // Takes no list, unlike its defence counterpart, so the attackers must come from what the row
  // already holds; call it after Take.
  void SetAttackLordTexture();
  void SetDefenseLordTexture(const std::optional<std::vector<pc::EntryMarchInfo>>& list,
                             const std::optional<std::string>& leader, uint16_t greatman);
  void SetDefenserInfo(const std::optional<std::vector<pc::EntryMarchInfo>>& list,
                       const std::optional<std::string>& leader, uint16_t greatman);
  void UpdateMarch();
  void OnMove();
  // Does nothing by default. The three derived rows each override it, while OnDefense has a
  // working base version that only the wonder row replaces.
  virtual void OnAttack() {}
  virtual void OnDefense();

 protected:
  void Awake() override;
  // The countdown runs from here. A derived row that overrides Update must call UpdateMarch
  // itself, or its time stops moving.
  void Update() override { UpdateMarch(); }
  void Take(const std::shared_ptr<pc::BaseMultiWarInfo>& base,
            const std::optional<std::vector<int32_t>>& pos);
  // A pointer rather than an optional, so null can stand for no list at all. The list is borrowed
  // and has to outlive the call.
  void SetLordTextureGroup(engine::Object* group, const std::vector<pc::EntryMarchInfo>* list,
                           const std::optional<std::string>& leader, uint16_t greatman);
};

// The one row of this family with players on both sides to show, hence the leader marks, names and
// counts in pairs and its own OnDefense.
class AllianceWarAssembleWonderList : public AllianceWarBaseList {
 public:
  widgets::Part<widgets::UISprite> buildingSprite{this, "Building"};
  widgets::Part<widgets::UISprite> titleSprite{this, "TitleBack"};
  widgets::Part<widgets::UILabel> titleLabel{this, "Title"};
  widgets::Part<widgets::UILabel> posLabel{this, "Coordinate"};
  widgets::Part<widgets::UILabel> attackerLeaderNameLabel{this, "AttackerName"};
  widgets::Part<widgets::UILabel> attackerCountLabel{this, "AttackerCount"};
  widgets::Part<widgets::UILabel> defenserLeaderNameLabel{this, "DefenserName"};
  widgets::Part<widgets::UILabel> defenserCountLabel{this, "DefenserCount"};
  widgets::Part<widgets::UISprite> defLeaderSprite{this, "DefLeader"};
  widgets::Part<widgets::UILabel> defLeaderLabel{this, "DefLeader/Label"};
  widgets::Part<widgets::UISprite> atkLeaderSprite{this, "AtkLeader"};
  widgets::Part<widgets::UILabel> atkLeaderLabel{this, "AtkLeader/Label"};
  widgets::Part<widgets::UIButton> upButton{this, "UpButton"};
  widgets::Part<widgets::UIButton> downButton{this, "DownButton"};
  widgets::Part<widgets::UISprite> upSprite{this, "UpButton/Icon"};
  widgets::Part<widgets::UISprite> downSprite{this, "DownButton/Icon"};
  // The wonder's own fields, which the base can't hold. This copy and baseMultiWarInfo must come
  // from the same entry, or title and countdown would describe different states.
  pc::AllianceWonderMultiWarInfo info;
  // Two separate flags, because the viewer's alliance not owning the wonder doesn't mean that it
  // is the attacker. The defaults describe an attack by the own alliance on somebody else's
  // wonder.
  bool sameAllianceWithOwner = false, sameAllianceWithAttack = true;

  void SetInfo(const pc::AllianceWonderMultiWarInfo& e);
  void OnAttack() override;
  void OnDefense() override;

 private:
  // Reads stored state, as it takes no arguments, so info and the two flags must be set first. The
  // same goes for SetLeaderInfo.
  void SetTitle();
  void SetLeaderInfo();
};

class AllianceWarAssembleAlMonsterList : public AllianceWarBaseList {
 public:
  widgets::Part<widgets::UISprite> buildingSprite{this, "Building"};
  widgets::Part<widgets::UITexture> enemyTexture{this, "Opponent/Monster"};
  // Sits on the same child as the base's moveButton, so the coordinate text is also what is
  // clicked to move there.
  widgets::Part<widgets::UILabel> coordianteLabel{this, "Coordinate"};
  widgets::Part<widgets::UILabel> allyLeaderNameLabel{this, "AllyName"};
  widgets::Part<widgets::UILabel> allyCountLabel{this, "AllyCount"};
  widgets::Part<widgets::UILabel> enemyLeaderNameLabel{this, "Opponent/Name"};
  widgets::Part<widgets::UILabel> enemyPowerLabel{this, "Opponent/Power"};
  // A sibling of "Opponent", not a child of it. The monster's picture, name and power sit under
  // OpponentInfoObj, so the notice and the details can be shown or hidden independently.
  widgets::Part<engine::Object> emptyOpponentLabelObj{this, "EmptyOpponent"};
  widgets::Part<widgets::UILabel> emptyOpponentLabel{this, "EmptyOpponent/Label"};
  widgets::Part<engine::Object> OpponentInfoObj{this, "Opponent"};
  pc::AllianceMonsterMultiWarInfo info;

  void SetInfo(const pc::AllianceMonsterMultiWarInfo& e);
  void OnAttack() override;
};

class AllianceWarAssembleBanditList : public AllianceWarBaseList {
 public:
  widgets::Part<widgets::UITexture> banditTexture{this, "Nest"};
  widgets::Part<widgets::UISprite> bandit2Sprite{this, "Bandit"};
  widgets::Part<widgets::UILabel> coordianteLabel{this, "Coordinate"};
  widgets::Part<widgets::UILabel> allyLeaderNameLabel{this, "AllyName"};
  widgets::Part<widgets::UILabel> allyCountLabel{this, "AllyCount"};
  widgets::Part<widgets::UILabel> enemyLeaderNameLabel{this, "Opponent/Name"};
  widgets::Part<widgets::UILabel> enemyPowerLabel{this, "Opponent/Power"};
  pc::BanditNestMultiWarInfo info;

  void SetInfo(const pc::BanditNestMultiWarInfo& e);
  void OnAttack() override;
};

// A member's rally on a fortress of the alliance itself: building, repairing or demolishing it.
class AllianceWarAssembleFortressBuildList : public AllianceWarRow {
 public:
  static constexpr int kPortraitSlots = 6;

  widgets::Part<widgets::UISprite> targetIconSprite{this, "Target"};
  widgets::Part<widgets::UILabel> lbLordNickname{this, "Leader"};
  widgets::Part<widgets::UILabel> coordinateLabel{this, "Coordinate"};
  widgets::Part<widgets::UIButton> coordinateButton{this, "Coordinate"};
  widgets::Part<widgets::UILabel> titleLabel{this, "Title"};
  widgets::Part<widgets::UIProgressBar> progress{this, "Progress"};
  widgets::Part<widgets::UILabel> progressLabel{this, "Progress/Time"};
  widgets::Part<widgets::UILabel> memberCountLabel{this, "Count"};
  widgets::Part<engine::Object> lordIcons{this, "Lords"};
  widgets::Part<engine::Object> leaderEffect{this, "LeaderEffect"};
  widgets::Part<widgets::UIButton> listButton{this, "Detail"};
  // The full entry, kept by value beside the shared base pointer below. Replace both in one go,
  // since the countdown and the fortress details must belong to the same entry.
  pc::AllianceFortressMultiWarInfo fortressMulti;
  std::shared_ptr<pc::BaseMultiWarInfo> baseMultiWarInfo;
  war::RallyCountdown countdown;

  void SetInfo(const pc::AllianceFortressMultiWarInfo& e);
  const std::shared_ptr<pc::BaseMultiWarInfo>& GetBaseMultiWarInfo() const {
    return baseMultiWarInfo;
  }
  std::string MarchId() const override;
  void SelectTargetBtn();
  // Another name for the same action, so a change to SelectTargetBtn changes both.
  void OnMove() { SelectTargetBtn(); }
  void OnClickList();

 protected:
  void Awake() override;
  void Update() override;

 private:
  // Derived from the row's current state on each call instead of being cached, so it can't go
  // stale when a later entry changes the times.
  int64_t MarchLength() const;
};

// Derives straight from AllianceWarRow, so it gets nothing from AllianceWarBaseList: countdown,
// march id and button handlers are its own.
class AllianceWarInfoRaidMonsterList : public AllianceWarRow {
 public:
  static constexpr int kPortraitSlots = 6;

  widgets::Part<widgets::UILabel> titleLabel{this, "Title"};
  widgets::Part<widgets::UIProgressBar> progress{this, "Progress"};
  widgets::Part<widgets::UILabel> progressLabel{this, "Progress/Time"};
  widgets::Part<widgets::UILabel> lbLordNickname{this, "Leader"};
  widgets::Part<widgets::UILabel> lbAssembleMemberCount{this, "Count"};
  widgets::Part<widgets::UILabel> lbCoordinate{this, "Coordinate"};
  widgets::Part<widgets::UIButton> coordinateButton{this, "Coordinate"};
  widgets::Part<engine::Object> txLord{this, "Lords"};
  widgets::Part<widgets::UISprite> spRaidMonster{this, "Monster"};
  widgets::Part<widgets::UIButton> detailButton{this, "Detail"};
  pc::RaidMonsterMultiWarInfo raidMonsterMultiWarInfo;
  war::RallyCountdown countdown;

  void SetInfo(const pc::RaidMonsterMultiWarInfo& e) {
    // Store first, draw second: SetUI has no parameters and reads this member, so the other order
    // would show the previous entry.
    raidMonsterMultiWarInfo = e;
    SetUI();
  }
  void SetUI();
  // The reference is to the row's own copy, which the next SetInfo overwrites in place. Copy the
  // entry if it must survive that or the row itself.
  const pc::RaidMonsterMultiWarInfo& GetRaidMonsterMultiWarInfo() const {
    return raidMonsterMultiWarInfo;
  }
  std::string MarchId() const override;
  void OnClickMyDetailInfoBtn();
  void SelectTargetBtn();

 protected:
  void Awake() override;
  void Update() override;
};

// Fills the portrait slots "1".."n" under `group`: the leader first, then the entries not
// his, in list order; slots beyond them are hidden.
void FillPortraits(engine::Object* group, int slots, const std::vector<pc::EntryMarchInfo>* list,
                   const std::optional<std::string>& leader, uint16_t greatman,
                   bool leaderSlot = true);

}  // namespace alliance
