// The map's popups: bookmarks, the field search and the move to a typed coordinate.
#include "core/FieldInfo.h"
#include "core/MyAllianceInfo.h"
#include "field/FieldBookmark.h"
#include "field/FieldBookmarkMarks.h"
#include "field/FieldSearch.h"
#include "field/FieldTestSupport.h"
#include "field/MoveObj.h"
#include "field/MoveToCoordinate.h"
#include "support/ShippedData.h"
#include "protocol/AllianceCommands.h"
#include "protocol/AllianceRecords.h"
#include "protocol/LoginServerRecords.h"
#include "rules/text/LocalText.h"
#include "rules/text/TextCheck.h"
#include "text/TextComponents.h"
#include "ui/MainUI.h"
#include "ui/UIManager.h"
#include "widgets/ViewTemplate.h"

namespace field::testing {
namespace {

using core::BookMarkInfo;
using core::BookMarkType;
using nDataTables::FieldObjType;

// Saves and searches answered when the test says so.
class PopupRequests : public RecordingRequests {
 public:
  // Callbacks of the saves requested so far, in order. They wait here until Saved() runs them,
  // which lets a test look at the state between a request and its reply.
  std::vector<std::function<void()>> saves;
  std::vector<std::pair<int, int>> observed;  // continent, x
  // The stored list is not touched here: the request is logged by name and its callback kept, so
  // whatever a popup does on the reply stays pending.
  void ReqSaveBookMarkData(std::function<void()> done) override {
    sent.push_back("ReqSaveBookMarkData");
    saves.push_back(std::move(done));
  }
  // Logs the search as one string that tests compare whole: cell (500,500), kind 7 and level 1
  // become "ReqSearchFO(500,500) 7 1". The list of cells is left out of the log. No answer comes
  // back, so a test fills in the result itself.
  void ReqSearchFO(const Coordinate& at, FieldObjType kind, int32_t level,
                   const std::vector<Coordinate>&) override {
    sent.push_back("ReqSearchFO" + At(at) + " " + std::to_string(static_cast<int>(kind)) + " " +
                   std::to_string(level));
  }
  void ReqObserveOtherContinent(int32_t number, const Coordinate& at) override {
    sent.push_back("ReqObserveOtherContinent " + std::to_string(number) + At(at));
  }
  // Plays the server's reply to the saves that are waiting.
  void Saved() {
    // The list is moved out before the loop: a callback that saves again then appends to the
    // member, not to the vector being walked, which could reallocate under the iterator.
    auto steps = std::move(saves);
    for (auto& s : steps)
      if (s) s();
  }
};

// Builds a bookmark whose y is fixed at 7, so x alone tells the test's bookmarks apart.
BookMarkInfo Mark(BookMarkType type, int x, const char* name) {
  BookMarkInfo b;
  b.BookMarkType = type;
  b.Coordinate = std::vector<int32_t>{x, 7};
  b.Name = name;
  return b;
}

// Fixture for the popup tests. It keeps the notices where LastToast() can read them and gives
// direct access to the stored bookmarks, so a test can compare what a popup shows with what is
// really kept.
class FieldFindTest : public FieldViewTest {
 protected:
  // The UI manager installs its own sink when it starts; the test's takes over again.
  void SetUp() override {
    FieldViewTest::SetUp();
    // Must follow the base SetUp, or the UI manager's sink would replace this one and LastToast()
    // would find nothing. Set hands back the sink it replaces, kept for TearDown.
    previousSink_ = core::services::Set<rules::NoticeSink>(&notices_);
  }
  void TearDown() override {
    // Undone in the reverse order of SetUp: the earlier sink is back in place before the base
    // takes the rest down.
    core::services::Set<rules::NoticeSink>(previousSink_);
    FieldViewTest::TearDown();
  }
  rules::NoticeSink* previousSink_ = nullptr;
  // A reference to the live list, not a copy: tests fill it through this and see the popups'
  // changes at once.
  std::vector<BookMarkInfo>& Stored() { return core::GameData::FieldInfo()->bookMarkInfoList; }
  template <class T>
  T* Popup(ui::PopupType type) {
    return ui_->GetPopupObj<T>(type);
  }
  // Gives an empty string when no toast was shown, because back() on an empty vector is undefined;
  // the comparison then fails normally.
  std::string LastToast() const {
    return notices_.toasts.empty() ? std::string() : notices_.toasts.back();
  }
  PopupRequests popups_;
};

// --- Bookmarks ---------------------------------------------------------------------------

TEST_F(FieldFindTest, AnEmptyNameSavesThePlaceholderAndThePopupClosesAfterTheReply) {
  Enter();
  OpenAddBookMark({503, 500}, std::monostate{});
  Frames(2);
  auto* add = Popup<AddBookMarkPopup>(ui::PopupType::AddBookMark);
  ASSERT_TRUE(add);
  const std::string placeholder = add->input->DefaultText();
  ASSERT_FALSE(placeholder.empty());
  // Typing counts and cuts UTF-8 bytes, never inside a character: 30 "é" are 60 bytes.
  std::string long_name;
  for (int i = 0; i < 30; ++i) long_name += "\xC3\xA9";
  add->input->Set(long_name, true);
  // The limit is 50 bytes, so 25 of the 30 two-byte characters remain.
  EXPECT_EQ(add->input->Value(), long_name.substr(0, 50));
  Frames(1);
  EXPECT_EQ(add->byteCountLabel->Text(), rules::GameUtils::GetByteCountText(50, 50));
  add->input->Set("", false);
  add->OnClickSaveButton();
  // The bookmark is in the stored list as soon as the button is pressed, before any reply; the
  // reply closes the popup and shows the toast.
  ASSERT_EQ(Stored().size(), 1u);
  EXPECT_EQ(Stored()[0].Name, placeholder);
  EXPECT_EQ(Stored()[0].Coordinate, (std::vector<int32_t>{503, 500}));
  EXPECT_EQ(Stored()[0].BookMarkType, BookMarkType::None);
  EXPECT_TRUE(ui_->IsOpenPopup(ui::PopupType::AddBookMark));  // open until the reply
  EXPECT_EQ(popups_.sent.back(), "ReqSaveBookMarkData");
  popups_.Saved();
  Frames(2);
  EXPECT_FALSE(ui_->IsOpenPopup(ui::PopupType::AddBookMark));
  EXPECT_EQ(LastToast(), rules::LocalText("String_UI_Field", 20025));

  // A second bookmark of the same cell renames the one kept instead of opening the popup.
  OpenAddBookMark({503, 500}, std::monostate{});
  Frames(2);
  EXPECT_FALSE(ui_->IsOpenPopup(ui::PopupType::AddBookMark));
}

TEST_F(FieldFindTest, AFullListRefusesUntilOneIsDeleted) {
  Enter();
  // Fills the list to its limit of 100. These cells are (0,7) to (99,7), so none equals (600,600)
  // and the popup opens instead of taking the path for a cell already kept.
  for (int i = 0; i < 100; ++i) Stored().push_back(Mark(BookMarkType::Bookmark, i, "m"));
  OpenAddBookMark({600, 600}, std::monostate{});
  Frames(2);
  auto* add = Popup<AddBookMarkPopup>(ui::PopupType::AddBookMark);
  ASSERT_TRUE(add);
  add->input->Set("Camp", false);
  add->OnClickSaveButton();
  EXPECT_EQ(Stored().size(), 100u);
  EXPECT_EQ(LastToast(), rules::LocalText("String_UI_Field", 20031));
  // Leaves 99 entries. The refused save kept the popup open with its text, so the second press
  // needs no retyping and brings the list back to 100 with "Camp" last.
  Stored().pop_back();
  add->OnClickSaveButton();
  EXPECT_EQ(Stored().size(), 100u);
  EXPECT_EQ(Stored().back().Name, "Camp");
}

TEST_F(FieldFindTest, TheListFiltersDeletesFromTheStoredListAndKeepsOneRenameOpen) {
  Stored() = {Mark(BookMarkType::Bookmark, 1, "a"), Mark(BookMarkType::Enemy, 2, "b"),
              Mark(BookMarkType::None, 3, "c"), Mark(BookMarkType::Enemy, 4, "d")};
  Enter();
  ui_->MakePopup(ui::PopupType::BookMarkList);
  Frames(2);
  auto* list = Popup<BookMarkListPopup>(ui::PopupType::BookMarkList);
  ASSERT_TRUE(list);
  // The popup's list holds indexes into the stored list, not bookmarks. Unfiltered, all four are
  // there.
  EXPECT_EQ(list->bookMarkInfoList.size(), 4u);
  EXPECT_EQ(list->countLabel->Text(), "4/100");

  // The untyped bookmark keeps the row's own sprite and shows only under "all".
  auto rows = list->Rows();
  ASSERT_EQ(rows.size(), 4u);
  EXPECT_EQ(rows[0]->typeIconSprite->SpriteName(), "icon_star4");
  EXPECT_EQ(rows[1]->typeIconSprite->SpriteName(), "battle_center_attack");
  EXPECT_EQ(rows[2]->typeIconSprite->SpriteName(), "");

  // Only one rename field is open at a time.
  rows[0]->OnClickChangeNameTryButton();
  rows[1]->OnClickChangeNameTryButton();
  EXPECT_FALSE(rows[0]->changeNameObject->ActiveSelf());
  EXPECT_TRUE(rows[1]->changeNameObject->ActiveSelf());

  list->enemyToggle->Set(true);
  // "b" and "d" are the enemies, at stored indexes 1 and 3.
  EXPECT_EQ(list->bookMarkInfoList, (std::vector<std::size_t>{1, 3}));
  // Deleting "d" under the filter removes it from the stored list once.
  list->DeleteBookMarkList(list->bookMarkInfoList[1]);
  ASSERT_EQ(Stored().size(), 3u);
  EXPECT_EQ(Stored()[2].Name, "c");
  EXPECT_EQ(list->bookMarkInfoList, (std::vector<std::size_t>{1}));
  EXPECT_EQ(list->countLabel->Text(), "4/100");  // follows the save reply
  popups_.Saved();
  EXPECT_EQ(list->countLabel->Text(), "3/100");

  // None of the seeded bookmarks is an ally, so this filter comes up empty and the label for an
  // empty list appears.
  list->allyToggle->Set(true);
  EXPECT_TRUE(list->bookMarkInfoList.empty());
  EXPECT_TRUE(list->emptyListLabelObj->ActiveSelf());
}

TEST_F(FieldFindTest, ARenameChecksTheNameAndTellsAfterTheReply) {
  Stored() = {Mark(BookMarkType::Ally, 1, "home")};
  Enter();
  ui_->MakePopup(ui::PopupType::BookMarkList);
  Frames(2);
  auto* row = Popup<BookMarkListPopup>(ui::PopupType::BookMarkList)->Rows().at(0);
  row->OnClickChangeNameTryButton();
  row->input->Set("home", false);  // the same name is refused
  row->OnClickChangeNameCompleteButton();
  // The refused name still closes the rename field, but no save goes out, so no callback is
  // waiting.
  EXPECT_FALSE(row->changeNameObject->ActiveSelf());
  EXPECT_TRUE(popups_.saves.empty());

  row->OnClickChangeNameTryButton();
  row->input->Set("farm", false);
  row->OnClickChangeNameCompleteButton();
  // The stored name changes at once; the toast and the row's label are checked after the reply.
  EXPECT_EQ(Stored()[0].Name, "farm");
  popups_.Saved();
  EXPECT_EQ(LastToast(), rules::LocalText("String_UI_Field", 20028));
  EXPECT_EQ(row->NameLabel->Text(), "farm");
}

TEST_F(FieldFindTest, AllianceMarksNeedAnAllianceAndTheOwnContinent) {
  auto alliance = std::make_shared<core::cMyAllianceInfo>();
  alliance->rspGetAllianceBookmarkList =
      std::make_shared<packet_client2continent::RspGetAllianceBookmarkList_data>();
  // The list is given one bookmark on purpose: with no icons drawn, the cause is the missing
  // membership and not an empty list.
  packet_client2continent::AllianceBookmark mark;
  mark.Pos = std::vector<int32_t>{250, 500};
  mark.Msg = "gather";
  alliance->rspGetAllianceBookmarkList->BookmarkList =
      std::vector<packet_client2continent::AllianceBookmark>{mark};
  core::GameData::MyAllianceInfo = alliance;

  engine::Object* map = engine_->CreateObject("ContinentMapPopup");
  auto* marks = map->AddComponent<AllianceBookmarkModifyInContinentMap>();
  Frames(1);
  // In no alliance: no panel, no icons.
  EXPECT_FALSE(marks->allianceBookmarkModify->ActiveSelf());
  EXPECT_TRUE(marks->group_AllianceBookmark->Children().empty());

  marks->mapCollider->size = {400, 300, 0};
  // The result scales with the collider's size, and the figures fit a map of 1000 cells a side:
  // 250 * 400 / 1000 = 100 across and 500 * 300 / 1000 = 150 along y.
  EXPECT_EQ(marks->CoordinateToPosition({250, 500}).x, 100.0f);
  EXPECT_EQ(marks->CoordinateToPosition({250, 500}).y, 150.0f);
  // The value the tween ends on picks the arrow: 1 gives "BigArrow" and 0.5 gives "BigArrow2".
  marks->OnFinishTween(1);
  EXPECT_EQ(marks->arrowSprite->SpriteName(), "BigArrow");
  marks->OnFinishTween(0.5f);
  EXPECT_EQ(marks->arrowSprite->SpriteName(), "BigArrow2");
}

// --- Move to coordinate ------------------------------------------------------------------

// The shipped popup names what each box takes and what its button does.
TEST_F(FieldFindTest, TheShippedCoordinatePopupHoldsItsPartsAndCaptions) {
  test::ShippedData shipped;
  text::RegisterTextComponents();
  // Templates are cached across popups, so the cache is emptied before the resources are switched;
  // a template cached earlier would otherwise be used in place of the shipped one.
  widgets::ViewTemplates::ClearCache();
  widgets::ViewTemplates::UseResources(shipped.resources());
  Enter();
  OpenMoveCoordinate();
  Frames(2);
  auto* p = Popup<MoveCoordinatePopup>(ui::PopupType::MoveCoordinate);
  ASSERT_TRUE(p);
  for (const auto* part : p->Parts()) EXPECT_FALSE(part->Synthesized()) << part->Path();
  const std::string dump = Dump();
  // The short captions are searched with their quotes, since a bare X or Y could match any other
  // text in the dump.
  for (const char* text : {"Go to coordinates", "\"Continent\"", "\"X\"", "\"Y\"", "\"Go\""})
    EXPECT_NE(dump.find(text), std::string::npos) << text;
  // Loader and cache outlive this test, so both are reset to keep the shipped templates out of the
  // tests that follow.
  widgets::ViewTemplates::SetLoader(nullptr);
  widgets::ViewTemplates::ClearCache();
}

TEST_F(FieldFindTest, TypedCoordinatesAreCorrectedWhileTypingAndCheckedOnMove) {
  auto login = std::make_shared<packet_client2login::RspLoginByExtAuthkey>();
  login->ContinentConn = std::make_shared<packet_client2login::ContinentConn>();
  // Makes 2 the player's own continent, the number the popup fills in and compares with on a move.
  login->ContinentConn->ContinentNumber = 2;
  core::GameData::rspLoginByExtAuthkey = login;
  Enter();
  // OnMove closes the popup, so each further move needs a new one; the pointer from before must
  // not be used again.
  auto reopen = [&] {
    OpenMoveCoordinate();
    Frames(2);
    return Popup<MoveCoordinatePopup>(ui::PopupType::MoveCoordinate);
  };
  auto* p = reopen();
  ASSERT_TRUE(p);
  EXPECT_EQ(p->inputX->Value(), "500");
  EXPECT_EQ(p->inputContinentNum->Value(), "2");

  struct Case {
    const char* typed;
    const char* shown;
  };
  // Too large a number is cut to 999 and text that is not a number empties the box. "-5" stays as
  // typed, because a negative value is judged on the move, not while typing.
  for (const Case& c : {Case{"1500", "999"}, Case{"12a", ""}, Case{"-5", "-5"}, Case{"42", "42"}}) {
    p->inputX->Set(c.typed, false);
    p->OnChangeInput(*p->inputX);
    EXPECT_EQ(p->inputX->Value(), c.shown) << c.typed;
  }
  // A negative cell is refused on move; the relocation ghost goes all the same.
  rules::GameUtils::CreateMoveObj(FieldObjType::FO_Town, nDataTables::StackableType{}, {500, 500},
                                  false);
  Frames(2);
  ASSERT_NE(MoveObj::Current(), nullptr);
  p->inputX->Set("-5", false);
  p->OnMove();
  Frames(2);
  EXPECT_EQ(MoveObj::Current(), nullptr);
  EXPECT_EQ(LastToast(), rules::LocalText("String_UI_Field", 10141, 999));
  EXPECT_FALSE(ui_->IsOpenPopup(ui::PopupType::MoveCoordinate));

  // A valid cell on the own continent moves the view; another continent is observed there.
  p = reopen();
  ASSERT_TRUE(p);
  p->inputX->Set("120", false);
  p->inputY->Set("45", false);
  p->OnMove();
  Settle();
  EXPECT_EQ(core::GameData::FieldInfo()->centerCoordinate, (std::vector<int32_t>{120, 45}));
  p = reopen();
  ASSERT_TRUE(p);
  // X and Y are not typed here: the reopened popup starts from the view's centre, (120,45) after
  // the last move, and the request carries that cell.
  p->inputContinentNum->Set("3", false);
  p->OnMove();
  EXPECT_EQ(popups_.sent.back(), "ReqObserveOtherContinent 3(120,45)");
  // While observing, the typed number is not used: the view moves on the observed continent.
  core::GameData::FieldInfo()->checkObserveContinent = true;
  p = reopen();
  ASSERT_TRUE(p);
  p->inputX->Set("130", false);
  // Y again comes from the centre, so the view ends at (130,45) and the 5 has no effect.
  p->inputContinentNum->Set("5", false);
  p->OnMove();
  Settle();
  EXPECT_EQ(core::GameData::FieldInfo()->centerCoordinate, (std::vector<int32_t>{130, 45}));
  // Game data is shared by the whole process, so the observing flag and the login are put back for
  // later tests.
  core::GameData::FieldInfo()->checkObserveContinent = false;
  core::GameData::rspLoginByExtAuthkey.reset();
}

// --- Field search ------------------------------------------------------------------------

// The nest levels come from the nest maximum for both the list and the clamp (a list built
// from the small-monster maximum would miss or invent nest levels).
TEST(FindLevelTest, NestLevelsRunToTheNestMaximumAndSnapToTheNearestEarlierOnATie) {
  // Levels start at 1 and go up by 10 while they stay within 55: 51 is the last, as 61 would pass
  // it.
  const std::vector<int> nests = findlevel::NestRange(1, 10, 55);
  EXPECT_EQ(nests, (std::vector<int>{1, 11, 21, 31, 41, 51}));
  struct Case {
    int typed, shown;
  };
  // 17 is 4 from 21 and 6 from 11, so it goes up; 16 is 5 from both and takes the earlier, 11.
  // Values outside the range end on the first or last level.
  for (const Case& c : {Case{17, 21}, Case{16, 11}, Case{0, 1}, Case{-3, 1}, Case{99, 51}})
    EXPECT_EQ(findlevel::Clamp(&nests, c.typed, 1, 55), c.shown) << c.typed;
  // Other kinds have no list: clamped to 1 .. max only.
  EXPECT_EQ(findlevel::Clamp(nullptr, 0, 1, 30), 1);
  EXPECT_EQ(findlevel::Clamp(nullptr, 31, 1, 30), 30);
  const std::vector<int> none;
  // An empty list has no level to snap to and gives 0.
  EXPECT_EQ(findlevel::Nearest(&none, 7), 0);
  // A maximum of 0 gives 0 instead of a division by zero; otherwise the value is the share of the
  // maximum, 5 / 10 = 0.5.
  EXPECT_EQ(findlevel::SliderValue(5, 0), 0.0f);
  EXPECT_EQ(findlevel::SliderValue(5, 10), 0.5f);
}

TEST_F(FieldFindTest, SearchesOnOpeningReusesFiveSecondsAndRefusesARepeat) {
  Enter();
  services_.transport.serverTick = 100'000'000'000;
  ui_->MakePopup(ui::PopupType::FindFieldObject);
  Frames(1);
  // Counts the log entries that begin with "ReqSearchFO"; rfind with position 0 can match at the
  // start alone, so other requests do not disturb the count.
  auto count = [&] {
    return std::count_if(popups_.sent.begin(), popups_.sent.end(),
                         [](const std::string& s) { return s.rfind("ReqSearchFO", 0) == 0; });
  };
  Frames(1);
  ASSERT_EQ(count(), 1);
  EXPECT_EQ(popups_.sent.back(), "ReqSearchFO(500,500) 7 1");

  // The reply: two cells, one 3 right and 4 up from the town.
  auto& held = core::GameData::FieldInfo()->findFieldObjectInfo;
  core::FindFieldObjectInfo found;
  // Seen from (500,500), the first cell is sqrt(9 + 16) = 5 away and the second sqrt(2), about
  // 1.41, which is shown as 1.
  for (auto at : {std::vector<int32_t>{503, 504}, std::vector<int32_t>{501, 501}}) {
    packet_client2continent::SearchFOPos p;
    p.Pos = at;
    found.posList.push_back(p);
  }
  found.type = 7;
  found.level = 1;
  // The whole record is replaced below, so the time of the last search is carried over; without it
  // the five-second checks would work from a wrong time.
  found.lastFindTick = held.lastFindTick;
  held = found;
  auto* popup = Popup<FindFieldObjectPopup>(ui::PopupType::FindFieldObject);
  popup->OnSearchFO();
  ASSERT_EQ(popup->scriptList.size(), 2u);
  EXPECT_EQ(popup->scriptList[0]->lbFODistance->Text(),
            rules::LocalText("String_UI_FindFieldObject", 20004, 5));
  EXPECT_EQ(popup->scriptList[1]->lbFODistance->Text(),
            rules::LocalText("String_UI_FindFieldObject", 20004, 1));

  // The first press searches; the same search again within five seconds is refused.
  popup->OnClickSearchButton();
  EXPECT_EQ(count(), 2);
  popup->OnClickSearchButton();
  EXPECT_EQ(count(), 2);
  EXPECT_EQ(LastToast(), rules::LocalText("String_UI_FindFieldObject", 20013));

  // A kind change searches at once; back again restores the level chosen for that kind.
  popup->SetNum(3);
  popup->toggleGrid->GetObject().Children().back()->GetComponent<widgets::UIToggle>()->Set(true);
  EXPECT_EQ(count(), 3);
  popup->toggleGrid->GetObject().Children().front()->GetComponent<widgets::UIToggle>()->Set(true);
  EXPECT_EQ(count(), 4);
  EXPECT_EQ(popup->currentFindFieldObjectInfo.level, 3);

  // Reopened within five seconds of the same search: the held answer, no request.
  held.type = 7;
  held.level = 1;
  popup->OnClickBackButton();
  Frames(2);
  ui_->MakePopup(ui::PopupType::FindFieldObject);
  Frames(3);
  EXPECT_EQ(count(), 4);
  // Fetched anew, since the earlier pointer belongs to the popup that was closed.
  popup = Popup<FindFieldObjectPopup>(ui::PopupType::FindFieldObject);
  EXPECT_EQ(popup->currentFindFieldObjectInfo.posList.size(), 2u);
  // After five seconds it searches again.
  popup->OnClickBackButton();
  Frames(2);
  services_.transport.serverTick += 6'000'000'000;
  ui_->MakePopup(ui::PopupType::FindFieldObject);
  Frames(3);
  EXPECT_EQ(count(), 5);
}

// The sample sheets hold small monsters up to level 5 and nests at 1, 11 and 21: the nest
// levels of the popup still reach 21.
TEST_F(FieldFindTest, TheNestKindOffersEveryNestLevelWhateverTheMonsterMaximum) {
  Enter();
  ui_->MakePopup(ui::PopupType::FindFieldObject);
  Frames(2);
  auto* popup = Popup<FindFieldObjectPopup>(ui::PopupType::FindFieldObject);
  ASSERT_TRUE(popup);
  EXPECT_EQ(popup->maxLevel, 5);
  for (engine::Object* c : popup->toggleGrid->GetObject().Children())
    if (c->Name() == "tgBanditNest") c->GetComponent<widgets::UIToggle>()->Set(true);
  EXPECT_EQ(popup->maxLevel, 21);
  EXPECT_EQ(popup->range[FieldObjType::FO_BanditNest], (std::vector<int>{1, 11, 21}));
  // The slider has one step for each nest level, three here, not one for each number up to 21.
  EXPECT_EQ(popup->slider->numberOfSteps, 3);
  EXPECT_EQ(popup->currentFindFieldObjectInfo.level, 1);
  // Plus moves to the next level in the list, from 1 to 11, not to 2.
  popup->OnClickPlusButton();
  EXPECT_EQ(popup->currentFindFieldObjectInfo.level, 11);
  popup->SetNum(17);
  EXPECT_EQ(popup->currentFindFieldObjectInfo.level, 21);
  popup->SetNum(16);
  EXPECT_EQ(popup->currentFindFieldObjectInfo.level, 11);
  EXPECT_EQ(popup->input->Value(), "11");
  // The last request is still the one sent by the kind change, at level 1; the plus button and
  // SetNum sent none.
  EXPECT_EQ(popups_.sent.back(), "ReqSearchFO(500,500) 37 1");
}

TEST_F(FieldFindTest, TheFieldPanelOpensThePopups) {
  Enter();
  for (auto [press, type] :
       {std::pair{&ui::MainUI::FieldButtons::find, ui::PopupType::FindFieldObject},
        std::pair{&ui::MainUI::FieldButtons::bookMarkList, ui::PopupType::BookMarkList},
        std::pair{&ui::MainUI::FieldButtons::coordinate, ui::PopupType::MoveCoordinate}}) {
    // The button's handler must be set before it is called; the check stops the test here if it is
    // not.
    ASSERT_TRUE(ui::MainUI::fieldButtons.*press);
    (ui::MainUI::fieldButtons.*press)();
    Frames(2);
    EXPECT_TRUE(ui_->IsOpenPopup(type)) << static_cast<int>(type);
    // Closes the popup so that the next button starts from a field with none open.
    ui_->CloseAllPopup();
    Frames(2);
  }
}

}  // namespace
}  // namespace field::testing
