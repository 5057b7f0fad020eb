// The hub fixture with the world screens replaced by a recording fake: what opened and closed
// goes into the journal as "open:<popup> <n>" and "close:<popup>".
#pragma once

#include <string>
#include <vector>

#include "HubFixture.h"
#include "core/services/WorldViews.h"
#include "protocol/BattleRecords.h"
#include "protocol/WorldContentCommands.h"

namespace hubtest {

using Journal = std::vector<std::string>;

// Stands in for the world screens. The journal pointer has no default target, so it must be set
// before the first call. Lists are copied so that a test can look at their content after the call,
// while the journal gets just their size.
class FakeWorldViews : public core::services::WorldViews {
 public:
  std::vector<std::string>* journal = nullptr;
  std::vector<pc::PrisonerInfo> prisoners;
  std::vector<pc::TownPrisonResult> history;

  void OpenPrisonerInfoList(const std::vector<pc::PrisonerInfo>& list) override {
    prisoners = list;
    journal->push_back("open:PrisonerInfoList " + std::to_string(list.size()));
  }
  void OpenPrisonerHistoryList(const std::vector<pc::TownPrisonResult>& list) override {
    history = list;
    journal->push_back("open:PrisonerHistoryList " + std::to_string(list.size()));
  }
  // The popup is written as its number, so renumbering the enum changes the expected entries.
  void ClosePopup(core::services::WorldPopup popup) override {
    journal->push_back("close:" + std::to_string(static_cast<int>(popup)));
  }
  void OpenWorldTreasure() override { journal->push_back("open:WorldTreasure"); }
  // Shares its prefix with the entry above; the type and the old owner after it tell the two
  // apart.
  void OpenWorldTreasureTaken(uint16_t type, const std::string& oldOwner) override {
    journal->push_back("open:WorldTreasure " + std::to_string(type) + " " + oldOwner);
  }
  void OpenWorldTreasureRecord(const std::vector<pc::WorldTreasureHistoryInfo>& list) override {
    journal->push_back("open:WorldTreasureRecord " + std::to_string(list.size()));
  }
  core::voidDelegate built;  // the newest state change's completion
  // The completion is kept and not run, so a test decides when the new state counts as built. A
  // second change overwrites the first completion, which is then lost.
  void ChangeGameState(core::services::NetGameState state, core::voidDelegate done) override {
    journal->push_back("state:" + std::to_string(static_cast<int>(state)));
    built = std::move(done);
  }
  // Writes the number of coordinates and not their values, so a test learns that a move came but
  // not where it went.
  void MoveFieldViewport(const std::vector<int32_t>& pos) override {
    journal->push_back("move:" + std::to_string(pos.size()));
  }
};

class FakePalaceViews : public core::services::PalaceViews {
 public:
  std::vector<std::string>* journal = nullptr;
  // The detail may be null. The entry says just whether one was given.
  void OpenPalaceField(const pc::RspGetPalaceFieldObjDetailInfo_data* detail) override {
    journal->push_back(detail ? "open:PalaceField detail" : "open:PalaceField");
  }
  // Like the grant history, this writes the type and the number of entries, so an empty list still
  // leaves an entry ending in 0.
  void OpenPalaceBattleRecord(uint16_t type,
                              const std::vector<pc::PalaceHistoryBattleInfo>& list) override {
    journal->push_back("open:PalaceBattleRecord " + std::to_string(type) + " " +
                       std::to_string(list.size()));
  }
  void OpenPalaceGrantHistory(uint16_t type,
                              const std::vector<pc::PalaceHistoryTreasureInfo>& list) override {
    journal->push_back("open:PalaceGrantHistory " + std::to_string(type) + " " +
                       std::to_string(list.size()));
  }
  void OpenEmperorHall(const std::vector<pc::PalaceHistoryEmperorInfo>& list) override {
    journal->push_back("open:EmperorHall " + std::to_string(list.size()));
  }
  void AnnounceNewEmperor(const std::string& myLordID) override {
    journal->push_back("announce:" + myLordID);
  }
};

class FakePalaceVolley : public core::services::PalaceVolley {
 public:
  std::vector<std::string>* journal = nullptr;
  // The shooter types follow in the order given, so types 1 and 3 read "volley 1 3". An empty list
  // leaves the bare word.
  void AttackPalaceBallista(const std::vector<uint16_t>& shooters) override {
    std::string what = "volley";
    for (uint16_t t : shooters) what += " " + std::to_string(t);
    journal->push_back(what);
  }
};

class FakeWorldField : public core::services::WorldField {
 public:
  std::vector<std::string>* journal = nullptr;
  // Holds the newest completion only, unlike objectsDone, so a second march request drops the
  // first one's.
  core::voidDelegate marchesDone;
  void ReqFieldViewport() override { journal->push_back("viewport"); }
  std::vector<core::voidDelegate> objectsDone;  // one per object request, oldest first
  void ReqObjectByFieldViewportBoth(core::voidDelegate done) override {
    journal->push_back("objects");
    // Completions are appended and not run, so a test can answer overlapping object requests one
    // by one and in any order it likes.
    objectsDone.push_back(std::move(done));
  }
  void ReqMarchListByViewportOfBoth(core::voidDelegate done) override {
    journal->push_back("marches");
    marchesDone = std::move(done);
  }
};

// Shows only what `canShow` allows; a show's completion waits in `pending`.
class FakeSkillEffects : public core::services::SkillEffects {
 public:
  std::vector<std::string>* journal = nullptr;
  bool canShow = true;
  // Holds one completion. Another show replaces it, so a test that needs the first must run it
  // before the next one starts.
  core::voidDelegate pending;
  // When showing is not allowed, the completion is dropped without being run and nothing is
  // written. The false result is then the caller's sole sign that it has to go on by itself.
  bool Show(const std::string& what, core::voidDelegate done) {
    if (!canShow) return false;
    journal->push_back(what);
    pending = std::move(done);
    return true;
  }
  bool PlayField(nDataTables::DisplayEffect, const std::vector<int32_t>& pos, bool moveCamera,
                 core::voidDelegate done) override {
    // Writes the number of coordinates and " cam" when the camera moves, so two coordinates with
    // the camera read "field 2 cam".
    return Show("field " + std::to_string(pos.size()) + (moveCamera ? " cam" : ""),
                std::move(done));
  }
  bool PlayBuildingFadeOut(nDataTables::DisplayEffect, const std::vector<int32_t>& at,
                           int32_t camera, core::voidDelegate done) override {
    // Here the positions are written out, with the camera value after the @: positions 4 and 5
    // with camera 2 read "fade 4 5 @2".
    std::string what = "fade";
    for (int32_t p : at) what += " " + std::to_string(p);
    return Show(what + " @" + std::to_string(camera), std::move(done));
  }
  bool PlayBlessing(core::voidDelegate done) override { return Show("blessing", std::move(done)); }
  bool PlayStamina(core::voidDelegate done) override { return Show("stamina", std::move(done)); }
  // Does not go through Show, so canShow has no effect on it and there is no completion to wait
  // for.
  void MoveTraningUnit(int32_t pos, uint16_t type) override {
    journal->push_back("walk " + std::to_string(pos) + " " + std::to_string(type));
  }
};

// Swaps the world services for the fakes above for the length of a test. All of them write into
// the one journal, so the order of events across services can be compared too.
class HubWorldTest : public HubTest {
 protected:
  void SetUp() override {
    HubTest::SetUp();
    // The journals are set before the fakes are registered, so no call can reach a fake without
    // one.
    views_.journal = &journal_;
    field_.journal = &journal_;
    effects_.journal = &journal_;
    palaceViews_.journal = &journal_;
    volley_.journal = &journal_;
    // Set returns the service registered until now, which is kept for TearDown to put back.
    previousPalaceViews_ = core::services::Set<core::services::PalaceViews>(&palaceViews_);
    previousVolley_ = core::services::Set<core::services::PalaceVolley>(&volley_);
    previous_ = core::services::Set<core::services::WorldViews>(&views_);
    previousField_ = core::services::Set<core::services::WorldField>(&field_);
    previousEffects_ = core::services::Set<core::services::SkillEffects>(&effects_);
  }
  void TearDown() override {
    // The fakes are members of this fixture. The earlier services have to come back before it is
    // destroyed, or the registry would point at dead objects.
    core::services::Set<core::services::WorldViews>(previous_);
    core::services::Set<core::services::WorldField>(previousField_);
    core::services::Set<core::services::SkillEffects>(previousEffects_);
    core::services::Set<core::services::PalaceViews>(previousPalaceViews_);
    core::services::Set<core::services::PalaceVolley>(previousVolley_);
    HubTest::TearDown();
  }
  // A registered view of that kind named "v", writing into the journal.
  template <class V>
  V* AddView() {
    V* v = engine_->CreateObject("v")->template AddComponent<V>();
    // Wired up before the frame below, which may already make the view write. A test that needs an
    // empty journal clears it after this call.
    v->journal = &journal_;
    v->name = "v";
    Frame(0.1);
    return v;
  }
  template <class Rsp>
  void ReplyLast(std::shared_ptr<Rsp> rsp) {
    // Answers the newest request, so it has to be called before another one goes out. With nothing
    // sent the index would wrap around to the largest value.
    svc_.net.Reply(svc_.net.sent.size() - 1, std::move(rsp));
  }

  FakeWorldViews views_;
  FakeWorldField field_;
  FakeSkillEffects effects_;
  // These hold what Set returned and may be null, in which case null is put back.
  core::services::WorldViews* previous_ = nullptr;
  core::services::WorldField* previousField_ = nullptr;
  core::services::SkillEffects* previousEffects_ = nullptr;
  FakePalaceViews palaceViews_;
  FakePalaceVolley volley_;
  core::services::PalaceViews* previousPalaceViews_ = nullptr;
  core::services::PalaceVolley* previousVolley_ = nullptr;
};

}  // namespace hubtest
