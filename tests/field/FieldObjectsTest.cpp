// The field objects of each kind: what they show from their records, their depths, the town's
// fire and treasure icons, and the small rules of monsters, resource fields and ruins.
#include "core/FieldInfo.h"
#include "core/MyAllianceInfo.h"
#include "core/SmallHolders.h"
#include "engine/Animation.h"
#include "field/FieldObjects.h"
#include "field/FieldTestSupport.h"
#include "protocol/AdminCommands.h"
#include "protocol/AllianceCommands.h"
#include "protocol/BattleRecords.h"
#include "protocol/LoginCommands.h"
#include "protocol/MarchRecords.h"
#include "tables/groups/DeckManagerTable.h"
#include "ui/ObjectAnimations.h"
#include "widgets/Label.h"
#include "widgets/Sprite.h"
#include "widgets/ViewTemplate.h"

namespace field::testing {
namespace {

using nDataTables::FieldObjType;
using nDataTables::WorldTreasureType;

// Gives each test a freshly entered field view and a logged-in lord, "lord-Me". Objects under test
// come about in two ways: from records put into Reply() and then drawn by At(), or by hand with
// CreateChild, AddComponent and Init, which skips the tile and hands the record straight to the
// object.
class FieldObjectsTest : public FieldViewTest {
 protected:
  void SetUp() override {
    FieldViewTest::SetUp();
    view_ = Enter();
    core::GameData::rspLogin_data = std::make_shared<pc::RspLogin_data>();
    // The id that decides what counts as "mine" below: the farm occupied by "lord-Me", the first
    // name-colour case and the town called "Me" rely on it.
    core::GameData::rspLogin_data->LordID = "lord-Me";
  }
  // The hooks are reached through static functions and so outlive a test, while the lambdas put
  // into them capture that test's locals by reference. They are emptied before the base teardown,
  // so that nothing it runs can call into locals that are gone.
  void TearDown() override {
    FieldMarchLookup::hooks() = {};
    FieldWorldTreasure::hooks() = {};
    FieldViewTest::TearDown();
  }
  // Has the tile build its object from the current reply, so the record must be in Reply() before
  // the call. The tile itself is not checked for null; the returned object may be null, which is
  // why several callers assert on it first.
  engine::Object* At(int x, int y) {
    Tile* t = view_->GetTile({x, y});
    t->SetTileObject();
    return t->fieldObj.Get();
  }
  // Looks a component up by child path. A null object, an unknown path and a missing component all
  // come back as null, so a test that dereferences the result at once depends on the path being
  // right.
  template <class T>
  T* Part(engine::Object* o, const char* path) {
    engine::Object* c = o ? o->Find(path) : nullptr;
    return c ? c->GetComponent<T>() : nullptr;
  }
  FieldObject* view_ = nullptr;
};

// Depth falls by one for each step of x + y, counted from 3000 for the tag and from 2900 for the
// town's sprite.
TEST_F(FieldObjectsTest, DepthsFollowTheCoordinate) {
  struct Case {
    // The two far ends of the range: at (0, 0) nothing is subtracted, and at (999, 999) the sum is
    // 1998, which gives 3000 - 1998 = 1002 and 2900 - 1998 = 902.
    int x, y, tag, sprite;
  } cases[] = {{0, 0, 3000, 2900}, {999, 999, 1002, 902}};
  for (const Case& c : cases) {
    engine::Object* o = view_->GetObject().CreateChild("Town");
    auto* town = o->AddComponent<TownObject>();
    pc::FieldTownShortInfo rec = Town(c.x, c.y, "Far", 3);
    town->Init({c.x, c.y}, rules::FieldData{&rec});
    EXPECT_EQ(town->GetDepthByTableIndex(), c.tag);
    EXPECT_EQ(Part<widgets::UISprite>(o, "spTown")->Depth(), c.sprite);
    // The name label sits two above the tag's own depth, so it moves along with the coordinate as
    // well.
    EXPECT_EQ(Part<widgets::UILabel>(o, "TownObjectInfoRoot/TownObjectInfo/lbName")->Depth(),
              c.tag + 2);
  }
}

// Each flower-frame slot holds the frame of its side; drawing the town again replaces it.
TEST_F(FieldObjectsTest, ASecondInitLeavesOneFlowerFrameInEachSlot) {
  auto decks = std::make_shared<nDataTables::cDeckManagerTable>();
  nDataTables::cDeck_Display row;
  // RankFlag is a bit number, not a mask: the record below sets bit 1 to pick this row.
  row.RankFlag = 1;
  row.LeftCastleDeckPrefabName = "Left";
  row.RightCastleDeckPrefabName = "Right";
  row.CenterCastleDeckPrefabName = "Centre";
  decks->Deck_Display = {row};
  datatables::Install(decks);
  // Stands in for the template files: "RankerDecoration/FlowerGiftFrame/Left" yields a template
  // whose name is "Left", and that name is what the slot check compares. Other paths yield
  // nothing.
  widgets::ViewTemplates::SetLoader([](std::string_view path) -> std::optional<std::string> {
    const std::string_view dir = "RankerDecoration/FlowerGiftFrame/";
    // A path shorter than the directory just gives a shorter piece, which fails the comparison
    // without throwing.
    if (path.substr(0, dir.size()) != dir) return std::nullopt;
    return R"({"name": ")" + std::string(path.substr(dir.size())) + R"("})";
  });
  engine::Object* o = view_->GetObject().CreateChild("Town");
  auto* town = o->AddComponent<TownObject>();
  pc::FieldTownShortInfo rec = Town(505, 505, "Decked", 3);
  // The shift is done in 64 bits to match the flag field; here the value is 2.
  rec.DecorationFlag = uint64_t{1} << 1;
  town->Init({505, 505}, rules::FieldData{&rec});
  town->Init({505, 505}, rules::FieldData{&rec});
  // The second Init replaces the frames of the first; a frame is run so that the old ones have
  // left the slots before the children are counted.
  Frames(1);
  const std::pair<const char*, const char*> slots[] = {
      {"FlowerFrameRight", "Right"}, {"FlowerFrameLeft", "Left"}, {"FlowerFrameCenter", "Centre"}};
  for (const auto& [slot, frame] : slots) {
    engine::Object* root = o->Find(slot);
    ASSERT_NE(root, nullptr) << slot;
    ASSERT_EQ(root->Children().size(), 1u) << slot;
    EXPECT_EQ(root->Children().front()->Name(), frame);
  }
  // Three, not six: the list is rebuilt by the second Init rather than added to. Entry 1 is the
  // left frame, and it must point at the object now in the slot, not at the one that was replaced.
  ASSERT_EQ(town->flowerFrameList.size(), 3u);
  EXPECT_EQ(town->flowerFrameList[1].deck.Get(), o->Find("FlowerFrameLeft")->Children().front());
}

// Fire in the record alone is not enough: the town asks the march lookup who is at its place, and
// holds the flames back while that march is fighting or moving to its battle spot.
TEST_F(FieldObjectsTest, TownFireWaitsForTheBattleAndShowsTwoSecondsAfterIt) {
  auto rec = Town(505, 505, "Burning", 7);
  rec.Fire = true;
  rec.IsShieldOn = true;
  Reply().FieldTownObjs.emplace().push_back(rec);
  // Shared by reference with the hook, so assigning to it changes what the town's next lookup is
  // told.
  auto phase = FieldMarchLookup::Phase::Battle;
  FieldMarchLookup::hooks().FirstAtTarget = [&](const std::vector<float>& pos) {
    EXPECT_FLOAT_EQ(pos[0], 506.0f);  // the centre of a 2 x 2 town
    return std::optional<FieldMarchLookup::AtTarget>({1, phase});
  };
  engine::Object* o = At(505, 505);
  ASSERT_NE(o, nullptr);
  auto* town = o->GetComponent<TownObject>();
  // Only the fire waits; the shield from the same record appears at once.
  EXPECT_EQ(town->fireEffect.Get(), nullptr);
  EXPECT_NE(town->protectEffect.Get(), nullptr);
  // Approaching its battle spot the fire stays hidden too.
  phase = FieldMarchLookup::Phase::MoveToBattlePos;
  // Feeds the town its own stored coordinate and data, so the phase is the only thing that differs
  // from the first drawing.
  town->Init(town->liCoordinate, town->viewPortData);
  EXPECT_EQ(town->fireEffect.Get(), nullptr);

  phase = FieldMarchLookup::Phase::Battle;
  // Starts the two-second wait. The hook goes on reporting a battle throughout, so the fire that
  // follows comes from the delay and not from a changed phase.
  town->DelayFireEffect();
  Frames(55);  // 1.83 s
  EXPECT_EQ(town->fireEffect.Get(), nullptr);
  // 61 frames in all, about 2.03 s at 30 frames a second, just over the mark.
  Frames(6);
  ASSERT_NE(town->fireEffect.Get(), nullptr);
  EXPECT_EQ(town->fireEffect.Get()->Name(), "DE_Castle_fire");
  // Effects are replaced, never stacked.
  town->Init(town->liCoordinate, town->viewPortData);
  Frames(1);
  // Counting by name catches both failures: 2 if the new fire were stacked on the old, 0 if the
  // redraw had lost it.
  int fires = 0;
  for (engine::Object* c : o->Find("spTown/EffectRoot")->Children())
    fires += c->Name() == "DE_Castle_fire";
  EXPECT_EQ(fires, 1);
}

// The badge goes by lord id: the emperor is matched against the palace summary, the aide against
// the post list, and the third town is in neither.
TEST_F(FieldObjectsTest, TheEmperorAndPostHoldersWearTheirBadges) {
  auto summary = std::make_shared<pc::ShortPalaceSummaryInfo>();
  summary->EmperorLordUUID = "lord-Crown";
  core::GameData::PalaceInfo->shortPalaceSummaryInfo = summary;
  pc::PalacePostInfo post;
  post.PalacePostType = 1;
  post.LordProfile = std::make_shared<pc::LordProfile>();
  post.LordProfile->LordID = "lord-Aide";
  core::GameData::PalaceInfo->palacePostList = {post};
  // The towns stand two cells apart because each covers 2 x 2 cells: x 504-505, 506-507 and
  // 508-509.
  Reply().FieldTownObjs.emplace() = {Town(506, 506, "Crown", 9), Town(508, 508, "Aide", 5),
                                     Town(504, 508, "Plain", 3)};
  // Goes through At, so the tile's object is set again on each call before the tag is looked up.
  auto tag = [&](int x, int y) { return At(x, y)->Find("TownObjectInfoRoot/TownObjectInfo"); };
  struct Case {
    int x, y;
    bool shown;
  } cases[] = {{506, 506, true}, {508, 508, true}, {504, 508, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.x));
    engine::Object* t = tag(c.x, c.y);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->Find("postObj")->ActiveSelf(), c.shown);
  }
  // The emperor's badge takes the positive effect, and the negative one has to stay off beside it.
  EXPECT_TRUE(tag(506, 506)->Find("postObj/postPositiveEffect")->ActiveSelf());
  EXPECT_FALSE(tag(506, 506)->Find("postObj/postNegativeEffect")->ActiveSelf());
  EXPECT_EQ(Part<widgets::UISprite>(tag(506, 506), "postObj/palacePostSprite")->SpriteName(),
            "Emperor");

  // A new detailed summary takes the badge away.
  summary->EmperorLordUUID.reset();
  tag(506, 506)->GetComponent<TownObjectInfo>()->OnGetDetailPalaceSummaryInfo();
  EXPECT_FALSE(tag(506, 506)->Find("postObj")->ActiveSelf());
}

TEST_F(FieldObjectsTest, ThreeTreasuresRotateEveryFiveSecondsAndOneStaysStill) {
  // Captured by reference in the hook below, so shrinking it later changes what the tag gets at
  // its next query.
  std::vector<WorldTreasureType> held;
  for (int v : {1, 2, 3}) held.push_back(static_cast<WorldTreasureType>(v));
  auto& wt = FieldWorldTreasure::hooks();
  wt.GetUsersWorldTreasureTypeList = [&](const std::string&) { return held; };
  wt.GetWorldTreasureSpriteName = [](WorldTreasureType t) {
    return "wt_" + std::to_string(static_cast<int>(t));
  };
  Reply().FieldTownObjs.emplace().push_back(Town(506, 506, "Rich", 9));
  engine::Object* o = At(506, 506);
  // Finds the sprite anew on each reading, so the result doesn't depend on the tag keeping the
  // same sprite object.
  auto icon = [&] {
    return Part<widgets::UISprite>(o,
                                   "TownObjectInfoRoot/TownObjectInfo/worldTreasureObj/"
                                   "worldTreasureSprite")
        ->SpriteName();
  };
  EXPECT_EQ(icon(), "wt_1");
  std::vector<std::string> seen;
  for (int i = 0; i < 3; ++i) {
    // 152 frames are 5.07 s, just past one turn. Over three rounds the surplus adds up to 6
    // frames, 15.2 s in all, far too little to reach a fourth turn.
    Frames(5 * 30 + 2);
    seen.push_back(icon());
  }
  // The first icon was read before the loop, so the sequence starts at the second treasure and the
  // last entry proves the wrap from 3 back to 1.
  EXPECT_EQ(seen, (std::vector<std::string>{"wt_2", "wt_3", "wt_1"}));

  held.resize(1);
  // The tag has to be told to read the list again. The 11 s that follow span two full turns, in
  // which a rotation still running would have had time to show.
  o->GetComponentInChildren<TownObjectInfo>(true)->OnUpdateWorldtreasureInfo();
  Frames(11 * 30);
  EXPECT_EQ(icon(), "wt_1");
}

// The colour must be worked out again from data already held by the client when the player leaves.
TEST_F(FieldObjectsTest, LeavingTheAllianceRecoloursWithoutARequest) {
  auto& mine = core::GameData::MyAllianceInfo;
  mine->MyAllianceInfo_data = std::make_shared<pc::RspGetMyAllianceInfo_data>();
  mine->MyAllianceInfo_data->Info = std::make_shared<pc::MyAllianceInfo>();
  mine->MyAllianceInfo_data->Info->MyAlliance = std::make_shared<pc::AllianceInfo4Join>();
  mine->MyAllianceInfo_data->Info->MyAlliance->UUID = "al-1";
  auto ally = Town(507, 507, "Friend", 4);
  ally.AllianceUUID = "al-1";
  Reply().FieldTownObjs.emplace().push_back(ally);
  engine::Object* o = At(507, 507);
  auto* name = Part<widgets::UILabel>(o, "TownObjectInfoRoot/TownObjectInfo/lbName");
  // Remembered while the town still counts as an ally, so that the later check proves a real
  // change and not just the final value.
  const float allyGreen = name->color.g;
  // Drops the requests made while entering and drawing, leaving only those the handler itself
  // might send.
  requests_.sent.clear();
  // The id is emptied before the handler runs, because the handler judges the town by the alliance
  // data as it stands then.
  mine->MyAllianceInfo_data->Info->MyAlliance->UUID = "";
  o->GetComponentInChildren<TownObjectInfo>(true)->OnLeaveAlliance();
  EXPECT_NE(name->color.g, allyGreen);
  EXPECT_FLOAT_EQ(name->color.g, 0x4B / 255.0f);
  EXPECT_TRUE(requests_.sent.empty());
}

// The lord decides first (my own town without an alliance is mine), then the occupying alliance
// before the owner; nobody at all reads as an enemy.
TEST_F(FieldObjectsTest, NameColoursGoByMyLordThenTheOccupierThenTheOwner) {
  auto& mine = core::GameData::MyAllianceInfo;
  mine->MyAllianceInfo_data = std::make_shared<pc::RspGetMyAllianceInfo_data>();
  mine->MyAllianceInfo_data->Info = std::make_shared<pc::MyAllianceInfo>();
  mine->MyAllianceInfo_data->Info->MyAlliance = std::make_shared<pc::AllianceInfo4Join>();
  mine->MyAllianceInfo_data->Info->MyAlliance->UUID = "al-1";
  // Each row settles one step of the order. The first has no alliance and is still mine through
  // the lord; the second has nothing to go by. The last two swap the same alliances: with "al-2"
  // occupying a place owned by "al-1" it is an enemy's, the other way round an ally's.
  struct Case {
    const char *alliance, *occupier, *lord, *icon;
  } cases[] = {
      {"", "", "lord-Me", "icon_lv_user"},
      {"", "", "", "icon_lv_enemy"},
      {"al-1", "al-2", "", "icon_lv_enemy"},
      {"al-2", "al-1", "", "icon_lv_ally"},
  };
  engine::Object* o = view_->GetObject().CreateChild("Town");
  auto* town = o->AddComponent<TownObject>();
  auto* label = o->CreateChild("Name")->AddComponent<widgets::UILabel>();
  auto* icon = o->CreateChild("Lv")->AddComponent<widgets::UISprite>();
  // One town, label and icon serve all rows, so each call must overwrite what the previous one
  // left.
  for (const Case& c : cases) {
    town->SetIdentify(c.alliance, c.occupier, c.lord, label, icon);
    EXPECT_EQ(icon->SpriteName(), c.icon) << c.alliance << "/" << c.occupier << "/" << c.lord;
  }
}

TEST_F(FieldObjectsTest, TownTagsFaceTheCameraAndTintTheirDecorationByOwner) {
  // Tilted before any town is made, since the tags are compared with this 30 degree angle right
  // after Init.
  view_->cameraRotation()->SetLocalEulerAngles({30, 0, 0});
  // Builds a town and returns its tag with the decoration sprite; the nickname decides whose town
  // it is, "Me" being the player's.
  auto deco = [&](int x, int y, const char* nick) {
    engine::Object* o = view_->GetObject().CreateChild("Town");
    auto* town = o->AddComponent<TownObject>();
    pc::FieldTownShortInfo rec = Town(x, y, nick, 3);
    town->Init({x, y}, rules::FieldData{&rec});
    auto* tag = o->GetComponentInChildren<TownObjectInfo>(true);
    EXPECT_NEAR(tag->GetObject().Rotation().EulerAngles().x, 30, 0.01);
    return std::make_pair(tag,
                          Part<widgets::UISprite>(o, "TownObjectInfoRoot/TownObjectInfo/spDeco"));
  };
  auto [myTag, mySprite] = deco(500, 500, "Me");
  auto [otherTag, otherSprite] = deco(510, 510, "Far");
  ASSERT_NE(mySprite, nullptr);
  ASSERT_NE(otherSprite, nullptr);
  EXPECT_EQ(mySprite->color, myTag->myColor);
  EXPECT_EQ(otherSprite->color, otherTag->otherColor);
  // Without this, the two colour checks above could pass even if both owners shared one tint.
  EXPECT_NE(myTag->myColor, myTag->otherColor);
}

// A model without its animation script gets one, and the march's attack plays on every model
// without the rotation cutting it short.
TEST_F(FieldObjectsTest, EveryMonsterModelAnimatesAndTheAttackReachesThemAll) {
  engine::Object* root = engine_->CreateObject("FO_SmallMonster");
  std::vector<engine::Animation*> clips;
  // "Scripted" is given its animation script below; "Bare" has only the clips, and the monster
  // must supply the script itself.
  for (const char* name : {"Scripted", "Bare"}) {
    engine::Object* model = root->CreateChild(name);
    auto* anim = model->AddComponent<engine::Animation>();
    // The clips loop, so a model that has started still reports itself as playing however many
    // frames have passed.
    for (const char* clip : {"Walk", "Attack", "Idle_1", "Die"})
      anim->AddClip(std::make_shared<engine::AnimationClip>(clip, 1.0f, engine::WrapMode::Loop));
    clips.push_back(anim);
  }
  root->Find("Scripted")->AddComponent<ui::MonsterAnimation>();
  // Added after both models are in place, and then given two frames, so that it finds them when it
  // gathers its animations.
  auto* monster = root->AddComponent<MonsterObject>();
  Frames(2);
  ASSERT_EQ(monster->liMonsterAnimation.size(), 2u);
  EXPECT_NE(root->Find("Bare")->GetComponent<ui::MonsterAnimation>(), nullptr);
  for (auto* a : clips) EXPECT_TRUE(a->IsPlaying());
  // Number 1 stands for the attack, as the clip name checked below shows.
  monster->PlayAnimation(1);
  Frames(30 * 25);  // past two rotation periods
  for (auto* a : clips) EXPECT_EQ(a->CurrentClip(), "Attack");
}

// Goes through the simpler kinds in turn, each drawn from the reply on its own cell of row 503,
// and ends with one search over everything drawn.
TEST_F(FieldObjectsTest, MonstersResourceFieldsCampsAndNestsShowTheirRecords) {
  pc::FieldMonsterShortInfo m;
  m.Pos = std::vector<int32_t>{501, 503};
  m.Type = static_cast<uint16_t>(FieldObjType::FO_SmallMonster);
  // Leaves the name without a source: the level still shows as "250" from the record, and the name
  // label must be empty rather than show a key or a stale text.
  m.Level = 250;  // no monster row at this level
  Reply().FieldMonsterObjs.emplace().push_back(m);
  engine::Object* mo = At(501, 503);
  ASSERT_NE(mo, nullptr);
  EXPECT_EQ(Part<widgets::UILabel>(mo, "MonsterObjectInfoRoot/MonsterObjectInfo/lbLV")->Text(),
            "250");
  EXPECT_EQ(
      Part<widgets::UILabel>(mo, "MonsterObjectInfoRoot/MonsterObjectInfo/lbMonsterName")->Text(),
      "");
  // 501 + 503 = 1004, so the background lies at 1996, by the same rule as the towns.
  EXPECT_EQ(Part<widgets::UISprite>(mo, "MonsterObjectInfoRoot/MonsterObjectInfo/spBG")->Depth(),
            3000 - 1004);

  // Three states of occupation: held by me, free, and held by another lord. The icon is compared
  // only where there is an occupier.
  struct Farm {
    int x;
    FieldObjType type;
    std::string lord, icon;
    bool animated;
  } farms[] = {{502, FieldObjType::FO_Food, "lord-Me", "Gather_i_me", true},
               {503, FieldObjType::FO_Wood, "", "", false},
               {504, FieldObjType::FO_Iron, "lord-Else", "Gather_i_enemy", false}};
  auto& list = Reply().FieldFarmObjs.emplace();
  for (const Farm& f : farms) {
    pc::FieldFarmShortInfo r;
    r.Pos = std::vector<int32_t>{f.x, 503};
    r.Type = static_cast<uint16_t>(f.type);
    r.Level = 4;
    // A free field leaves the occupier unset instead of sending an empty id.
    if (!f.lord.empty()) r.OccupierLordUUID = f.lord;
    list.push_back(r);
  }
  for (const Farm& f : farms) {
    engine::Object* o = At(f.x, 503);
    ASSERT_NE(o, nullptr) << f.x;
    auto* peer =
        Part<widgets::UISprite>(o, "ResourceObjectInfoRoot/ResourceObjectInfo/identifyPeerSprite");
    EXPECT_EQ(peer->GetObject().ActiveSelf(), !f.lord.empty()) << f.x;
    if (!f.lord.empty()) {
      EXPECT_EQ(peer->SpriteName(), f.icon);
    }
    EXPECT_EQ(o->Find("FoodAnimation")->ActiveSelf(), f.animated) << f.x;
    // Resource sprites count from 2900 like the town's sprite: 2900 - 502 - 503 = 1895 for the
    // first field.
    EXPECT_EQ(Part<widgets::UISprite>(o, "resourceSprite")->Depth(), 2900 - f.x - 503);
  }

  pc::FieldCampShortInfo camp;
  camp.Pos = std::vector<int32_t>{505, 503};
  camp.LordNickname = "Camper";
  camp.AllianceInitial = "AB";
  camp.OccupierLordUUID = "lord-Else";
  Reply().FieldCampObjs.emplace().push_back(camp);
  // The alliance's initials go in brackets directly before the nickname, without a space.
  EXPECT_EQ(Part<widgets::UILabel>(At(505, 503), "nicknameLabel")->Text(), "(AB)Camper");

  pc::FieldBanditNestShortInfo nest;
  nest.Pos = std::vector<int32_t>{506, 503};
  nest.Level = 6;
  Reply().FieldBanditNestObjs.emplace().push_back(nest);
  engine::Object* no = At(506, 503);
  EXPECT_EQ(Part<widgets::UILabel>(no, "NameTag/lbLV")->Text(), "6");
  // The nest's texture counts from 3000, unlike the resource sprite: 506 + 503 = 1009 gives 1991.
  EXPECT_EQ(Part<widgets::UITexture>(no, "Texture")->Depth(), 3000 - 1009);
  // A label whose text was never looked up would still hold its "String_" key. Searching the dump
  // covers all the objects drawn above at once.
  EXPECT_EQ(Dump().find("String_"), std::string::npos) << "a text shown by its key";
}

TEST_F(FieldObjectsTest, ARuinShowsItsMarchMarkerOnlyWhileMyRuinMarchTargetsIt) {
  pc::FieldRuinsShortInfo ruin;
  ruin.Pos = std::vector<int32_t>{507, 503};
  Reply().FieldRuinsObjs.emplace().push_back(ruin);
  engine::Object* o = At(507, 503);
  ASSERT_NE(o, nullptr);
  EXPECT_FALSE(o->Find("ExistMarchPart")->ActiveSelf());
  // 507 + 503 = 1010, so the icon is expected at 1990 + 2 = 1992.
  EXPECT_EQ(Part<widgets::UISprite>(o, "ExistMarchPart/BallonInnerIcon")->Depth(), 3000 - 1010 + 2);

  using State = nDataTables::SingleMarchCurrentState;
  // The marker needs all three to hold: a ruin as the target, a march on its way or arrived, and
  // this ruin's own position. Each of the last three rows breaks just one of them.
  struct Case {
    FieldObjType target;
    State state;
    int x;
    bool shown;
  } cases[] = {
      {FieldObjType::FO_Ruins, State::SMCS_MovingToDest, 507, true},
      {FieldObjType::FO_Ruins, State::SMCS_ArrivedAtDest, 507, true},
      {FieldObjType::FO_Ruins, State::SMCS_MovingToDest, 508, false},  // another ruin
      {FieldObjType::FO_Ruins, State::SMCS_ReturningToHome, 507, false},
      {FieldObjType::FO_Camp, State::SMCS_ArrivedAtDest, 507, false},  // not an exploration
  };
  // The same ruin is used throughout, so the third row also proves that a marker shown by the
  // second is taken away again.
  for (const Case& c : cases) {
    auto marches = std::make_shared<pc::RspMyMarchList_data>();
    pc::SingleMarchInfo m;
    m.FOType = static_cast<uint16_t>(c.target);
    m.CurrentState = static_cast<uint16_t>(c.state);
    m.DstPos = std::vector<int32_t>{c.x, 503};
    marches->SingleInfoList = std::vector<pc::SingleMarchInfo>{m};
    // The whole march list is replaced for each row, and CheckRuinExplor is then called by hand to
    // read it.
    core::GameData::MyTownInfo->MyMarchList_data = marches;
    o->GetComponent<RuinObject>()->CheckRuinExplor();
    EXPECT_EQ(o->Find("ExistMarchPart")->ActiveSelf(), c.shown)
        << static_cast<int>(c.state) << " at " << c.x;
  }
}

TEST_F(FieldObjectsTest, AllianceBuildingsTakeTheirLookAndTextFromTerritoryThenState) {
  // A damaged, completed fortress claims the farm's cell.
  pc::FieldAllianceFortressShortInfo fort;
  fort.Pos = std::vector<int32_t>{504, 504};
  fort.Type = static_cast<uint16_t>(FieldObjType::FO_AllianceFortress1);
  // A non-zero tick marks the fortress as completed.
  fort.ConstructedTick = 100;
  fort.FortressStateType = 5;
  fort.OwnerAllianceUUID = "other";
  Reply().FieldAlFortress.emplace().push_back(fort);
  // Makes a farm directly, without a tile; the fortress it may belong to is still found through
  // the reply filled above.
  auto farmAt = [&](int x, uint16_t state) {
    engine::Object* o = view_->GetObject().CreateChild("Farm");
    auto* farm = o->AddComponent<AllianceFarmObject>();
    pc::FieldAllianceFarmShortInfo rec;
    rec.Pos = std::vector<int32_t>{x, 504};
    rec.FarmStateType = state;
    rec.OwnerAllianceUUID = "other";
    farm->Init({x, 504}, rules::FieldData{&rec});
    return o;
  };
  // Packs the four looks into one string, so "0010" says both that the damaged look is on and that
  // the other three are off.
  auto looks = [](engine::Object* o) {
    std::string s;
    for (const char* n : {"normalState", "buildingState", "damagedState", "destroyingState"})
      s += o->Find(n)->ActiveSelf() ? '1' : '0';
    return s;
  };
  // The farm's own state is 3, yet it shows the damaged look and text, because the fortress
  // holding its cell is damaged and that comes first.
  engine::Object* inside = farmAt(504, 3);
  EXPECT_EQ(looks(inside), "0010");
  const std::string name = Part<widgets::UILabel>(inside, "info/nameLabel")->Text();
  EXPECT_NE(name.find("(Damaged)"), std::string::npos) << name;
  // State 5 means exhausted for a farm, while the same number means damaged for the fortress
  // above. With no fortress over it, the farm's own state decides: the normal look, with the
  // condition told only in the name.
  engine::Object* exhausted = farmAt(508, 5);  // past the fortress's two cells a side
  EXPECT_EQ(looks(exhausted), "1000");
  EXPECT_NE(Part<widgets::UILabel>(exhausted, "info/nameLabel")->Text().find("(Exhausted)"),
            std::string::npos);

  // A repairing fortress shows the damaged look and flies its owner's flag.
  fort.FortressStateType = 6;
  fort.OwnerAllianceInitial = "OT";
  engine::Object* fo = view_->GetObject().CreateChild("Fortress");
  fo->AddComponent<AllianceFortressObject>()->Init({504, 504}, rules::FieldData{&fort});
  EXPECT_EQ(looks(fo), "0010");
  EXPECT_TRUE(fo->Find("flag")->ActiveSelf());
  EXPECT_EQ(Dump().find("String_"), std::string::npos) << "a text shown by its key";
}

TEST_F(FieldObjectsTest, AllianceMonsterPowerPercent) {
  // The share is rounded down, so 99.6 gives 99 and 100 appears only at full power. A remainder
  // above zero never shows as 0: 0.1 becomes 1. A full power of 0 gives 0 instead of a division by
  // zero.
  struct Case {
    int64_t current;
    float full;
    int percent;
  } cases[] = {{996, 1000, 99}, {1000, 1000, 100}, {1, 1000, 1}, {0, 1000, 0}, {50, 0, 0}};
  for (const Case& c : cases)
    EXPECT_EQ(AllianceMonsterObjectInfo::PowerPercent(c.current, c.full), c.percent)
        << c.current << "/" << c.full;
}

// The viewport's record at the monster's place decides the tile's effect: unchanged or elsewhere,
// nothing; into the summon, the appear effect; out of it, the disappear effect.
TEST_F(FieldObjectsTest, AllianceMonsterSummonChangesPlayTheirEffectsOnTheTile) {
  pc::FieldAllianceMonsterShortInfo idle;
  idle.Pos = std::vector<int32_t>{502, 502};
  idle.StateType = static_cast<uint16_t>(nDataTables::AllianceMonsterStateType::AMST_Idle);
  idle.AllianceMonsterLevel = 1;
  Tile* tile = view_->GetTile({502, 502});
  ASSERT_NE(tile, nullptr);
  // Hung under the tile's object, because the effects are looked for among the tile's children and
  // not the monster's.
  engine::Object* o = tile->GetObject().CreateChild("Monster");
  auto* monster = o->AddComponent<AllianceMonsterObject>();
  // Sets the idle state that the first viewport record is compared with.
  monster->Init({502, 502}, rules::FieldData{&idle});
  // Puts a new viewport holding just this record in place of the old one, then calls the handler
  // directly, as if a reply had arrived.
  auto play = [&](pc::FieldAllianceMonsterShortInfo record) {
    auto reply = std::make_shared<pc::RspFieldViewport_data>();
    reply->FieldAlMonster = std::vector<pc::FieldAllianceMonsterShortInfo>{record};
    core::GameData::FieldInfo()->RspFieldViewport_data = reply;
    monster->OnFieldViewport();
  };
  // Counts the children whose names begin with the common prefix, so appear and disappear effects
  // both count.
  auto effects = [&] {
    int n = 0;
    for (engine::Object* c : tile->GetObject().Children())
      if (c->Name().rfind("DE_AllianceMonster_", 0) == 0) ++n;
    return n;
  };
  play(idle);
  EXPECT_EQ(effects(), 0);
  pc::FieldAllianceMonsterShortInfo summoned = idle;
  summoned.StateType = static_cast<uint16_t>(nDataTables::AllianceMonsterStateType::AMST_Summon);
  // Already in the summon state and moved by one cell, so its position is the only reason for it
  // to be ignored.
  pc::FieldAllianceMonsterShortInfo elsewhere = summoned;
  elsewhere.Pos = std::vector<int32_t>{503, 502};
  play(elsewhere);
  EXPECT_EQ(effects(), 0);
  play(summoned);
  EXPECT_NE(tile->GetObject().Find("DE_AllianceMonster_Appear"), nullptr);
  // The monster must take over the new state; otherwise the repeated record below would look like
  // another change and play the effect twice.
  EXPECT_EQ(monster->data->StateType, summoned.StateType);
  EXPECT_EQ(effects(), 1);
  play(summoned);  // unchanged: nothing more
  EXPECT_EQ(effects(), 1);
  play(idle);
  EXPECT_NE(tile->GetObject().Find("DE_AllianceMonster_Disappear"), nullptr);
  // No frames run in this test, so the appear effect is still there beside the disappear effect.
  EXPECT_EQ(effects(), 2);
}

TEST_F(FieldObjectsTest, WonderLooksFollowItsState) {
  // State 2 shows only the building work and state 4 only the flag; state 7 shows damage and fire
  // with the flag still flying.
  struct Case {
    uint16_t state;
    bool building, damaged, fire, flag;
  } cases[] = {
      {2, true, false, false, false}, {4, false, false, false, true}, {7, false, true, true, true}};
  for (const Case& c : cases) {
    pc::FieldAllianceWonderShortInfo w;
    w.Pos = std::vector<int32_t>{505, 505};
    w.Type = static_cast<uint16_t>(FieldObjType::FO_Wonder1);
    w.StateType = c.state;
    // A new object for each state, so no look can be carried over from the row before.
    engine::Object* o = view_->GetObject().CreateChild("Wonder");
    o->AddComponent<WonderObject>()->Init({505, 505}, rules::FieldData{&w});
    EXPECT_EQ(o->Find("building")->ActiveSelf(), c.building) << c.state;
    EXPECT_EQ(o->Find("damaged")->ActiveSelf(), c.damaged) << c.state;
    EXPECT_EQ(o->Find("fire")->ActiveSelf(), c.fire) << c.state;
    EXPECT_EQ(o->Find("flag")->ActiveSelf(), c.flag) << c.state;
    // Never constructed: not protected.
    EXPECT_FALSE(o->Find("WonderObjectInfo/protectInfo")->ActiveSelf());
  }
}

// Palace and ballista are set up in peace and then told of the siege through their own handlers,
// the palace by the short summary and the ballista by the detailed one.
TEST_F(FieldObjectsTest, ASiegeStartRemovesTheShieldsAndShowsTheCrews) {
  auto palaceHolder = core::GameData::PalaceInfo;
  ASSERT_NE(palaceHolder, nullptr);
  auto summary = std::make_shared<pc::ShortPalaceSummaryInfo>();
  palaceHolder->shortPalaceSummaryInfo = summary;
  pc::FieldPalaceObjShortInfo palace, ballista;
  palace.Pos = std::vector<int32_t>{499, 499};
  palace.FOType = static_cast<uint16_t>(FieldObjType::FO_Palace);
  ballista.Pos = std::vector<int32_t>{494, 494};
  ballista.FOType = static_cast<uint16_t>(FieldObjType::FO_SiegeBallista);
  ballista.OccupierLordUUID = "lord-Else";
  engine::Object* po = view_->GetObject().CreateChild("Palace");
  auto* p = po->AddComponent<PalaceObject>();
  p->Init({499, 499}, rules::FieldData{&palace});
  engine::Object* bo = view_->GetObject().CreateChild("Ballista");
  auto* b = bo->AddComponent<PalaceBallistaObject>();
  b->Init({494, 494}, rules::FieldData{&ballista});
  EXPECT_NE(p->shield.Get(), nullptr);
  EXPECT_TRUE(po->Find("PalaceObjectInfo/protectInfo")->ActiveSelf());
  // The ballista has an occupier already, but its crew stays hidden until the siege starts.
  EXPECT_FALSE(bo->Find("crew")->ActiveSelf());

  // The summary is shared with PalaceInfo, so both objects see the flag as soon as their handlers
  // read it.
  summary->IsStartSiege = true;
  p->OnGetShortPalaceSummaryInfo();
  b->OnGetDetailPalaceSummaryInfo();
  // Lets the removed shields go before their references are expected to read as null.
  Frames(1);
  EXPECT_EQ(p->shield.Get(), nullptr);
  EXPECT_EQ(b->shield.Get(), nullptr);
  EXPECT_TRUE(bo->Find("crew")->ActiveSelf());
  EXPECT_TRUE(bo->Find("PalaceBallistaObjectInfo/battleInfo")->ActiveSelf());
  EXPECT_FALSE(po->Find("PalaceObjectInfo/protectInfo")->ActiveSelf());
}

// A ballista with a tile object in view shoots by itself; for the others the volley uses hidden
// proxies in a group under the tile map.
TEST_F(FieldObjectsTest, AVolleyShootsFromTilesInViewAndFromProxiesForTheRest) {
  core::GameData::PalaceInfo->shortPalaceSummaryInfo =
      std::make_shared<pc::ShortPalaceSummaryInfo>();
  pc::FieldPalaceObjShortInfo ballista;
  ballista.Pos = std::vector<int32_t>{494, 494};
  ballista.FOType = static_cast<uint16_t>(FieldObjType::FO_SiegeBallista);
  engine::Object* bo = view_->GetObject().CreateChild("Ballista");
  auto* tile = bo->AddComponent<PalaceBallistaObject>();
  tile->Init({494, 494}, rules::FieldData{&ballista});
  tile->Init({494, 494}, rules::FieldData{&ballista});  // registered once

  FieldPalaceVolley volley;
  const auto siege = static_cast<uint16_t>(FieldObjType::FO_SiegeBallista);
  const auto footman = static_cast<uint16_t>(FieldObjType::FO_FootmanBallista);
  volley.AttackPalaceBallista({siege, footman});
  engine::Object* group = view_->GetObject().Find("TileMap/BallistaAttack");
  ASSERT_NE(group, nullptr);
  // Searches the group by name each time and gives null if the proxy or its component is missing.
  auto proxy = [&](const char* name) {
    engine::Object* o = group->Find(name);
    return o ? o->GetComponent<PalaceBallistaObject>() : nullptr;
  };
  ASSERT_NE(proxy("FootmanBallista"), nullptr);
  ASSERT_NE(proxy("SiegeBallista"), nullptr);
  // The one tile ballista, counted once in spite of its two Inits, and four proxies.
  EXPECT_EQ(FieldPalaceBallistaList().size(), 5u);
  EXPECT_TRUE(tile->Attacking());
  EXPECT_TRUE(proxy("FootmanBallista")->GetObject().ActiveSelf());
  EXPECT_TRUE(proxy("FootmanBallista")->Attacking());
  EXPECT_FALSE(proxy("SiegeBallista")->GetObject().ActiveSelf());  // its tile shoots itself
  EXPECT_FALSE(proxy("CavalryBallista")->GetObject().ActiveSelf());

  Frames(75);  // the attack's 2 s and a little more
  EXPECT_FALSE(tile->Attacking());
  // A tile ballista stays visible after its shot, whereas a proxy is shown only for the length of
  // the attack.
  EXPECT_TRUE(bo->ActiveSelf());
  EXPECT_FALSE(proxy("FootmanBallista")->GetObject().ActiveSelf());

  // The group is made once; a destroyed tile ballista leaves the list and its proxy takes over.
  engine_->Destroy(bo);
  // The destroyed ballista needs this frame to leave the list; only then is there no tile for its
  // kind, and the next volley turns to the proxy.
  Frames(1);
  volley.AttackPalaceBallista({siege});
  // The four proxies alone: the second volley reused the group and registered nothing new.
  EXPECT_EQ(FieldPalaceBallistaList().size(), 4u);
  EXPECT_TRUE(proxy("SiegeBallista")->GetObject().ActiveSelf());
  const auto& map = view_->GetObject().Find("TileMap")->Children();
  EXPECT_EQ(std::count_if(map.begin(), map.end(),
                          [](engine::Object* c) { return c->Name() == "BallistaAttack"; }),
            1);
}

TEST_F(FieldObjectsTest, ABookmarkAddedInViewFallsThenWavesAndAnOldOneOnlyWaves) {
  auto& mine = core::GameData::MyAllianceInfo;
  mine->MyAllianceInfo_data = std::make_shared<pc::RspGetMyAllianceInfo_data>();
  mine->MyAllianceInfo_data->Info = std::make_shared<pc::MyAllianceInfo>();
  mine->MyAllianceInfo_data->Info->MyAlliance = std::make_shared<pc::AllianceInfo4Join>();
  mine->MyAllianceInfo_data->Info->MyAlliance->UUID = "al-1";
  mine->rspGetAllianceBookmarkList = std::make_shared<pc::RspGetAllianceBookmarkList_data>();
  auto& marks = mine->rspGetAllianceBookmarkList->BookmarkList.emplace();
  // Both places are bookmarked, but only (503, 502) is also listed as newly created, and that
  // alone separates the two flags.
  for (int x : {502, 503}) {
    pc::AllianceBookmark b;
    b.Pos = std::vector<int32_t>{x, 502};
    marks.push_back(b);
  }
  mine->bookmarkToCreated = {{503, 502}};
  // The flag has a slot of its own on the tile, apart from the field object, so At() would not
  // return it.
  auto flagAt = [&](int x) {
    view_->GetTile({x, 502})->SetTileObject();
    return view_->GetTile({x, 502})
        ->allianceBookmarkObject.Get()
        ->GetComponent<AllianceBookmarkObject>();
  };
  AllianceBookmarkObject* old = flagAt(502);
  AllianceBookmarkObject* fresh = flagAt(503);
  using Clip = AllianceBookmarkObject::AllianceBookmarkAnimationType;
  EXPECT_FALSE(old->Playing(Clip::Fall));
  EXPECT_TRUE(old->GetObject().Find("wavingEffect")->ActiveSelf());
  EXPECT_TRUE(fresh->Playing(Clip::Fall));
  EXPECT_FALSE(fresh->GetObject().Find("wavingEffect")->ActiveSelf());
  // Drawing the new flag uses up its entry, while the old flag, drawn first, left that entry
  // alone.
  EXPECT_TRUE(mine->bookmarkToCreated.empty());
  Frames(20);  // the fall is still playing: no wave yet
  EXPECT_FALSE(fresh->GetObject().Find("wavingEffect")->ActiveSelf());
  // The fall ends somewhere between 20 and 40 frames, 0.67 s to 1.33 s; after it the flag goes
  // over to waving by itself.
  Frames(20);
  EXPECT_TRUE(fresh->Playing(Clip::Waving));
  // Checks the clip on the animation itself as well, so the flag's own report is not the only
  // evidence.
  EXPECT_EQ(fresh->GetObject().Find("Animation")->GetComponent<engine::Animation>()->CurrentClip(),
            "Waving");
  EXPECT_TRUE(fresh->GetObject().Find("wavingEffect")->ActiveSelf());
}

}  // namespace
}  // namespace field::testing
