/*
 * Lists the current holders of palace posts and rank places and previews the decorations of the
 * one chosen. SetInfo builds a row per holder, then a routine turns on the first row of the
 * requested list one frame later. A row that turns on passes its RankerInfo to SetRanker, which
 * rebuilds the preview, hides tabs without content and picks the starting tab after another frame.
 * RankerInfo::deckFlag ties the steps together: it is matched to a row's RankFlag whenever a
 * decoration is looked up. Awake must have filled toggleList before SetRanker runs, because tabs
 * are found by index.
 */
#include "social/ranking/RankerDecorationInfoPopup.h"

#include <set>

#include "core/Debug.h"
#include "core/GameData.h"
#include "core/SmallHolders.h"
#include "engine/Animation.h"
#include "engine/DataFolder.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "protocol/BattleRecords.h"
#include "protocol/EventCommands.h"
#include "protocol/SocialRecords.h"
#include "rules/device/DeviceSettings.h"
#include "rules/field/PalaceRules.h"
#include "rules/hero/HeroAndArtifact.h"
#include "rules/text/LocalText.h"
#include "tables/groups/DeckManagerTable.h"
#include "widgets/Layout.h"
#include "widgets/Markup.h"
#include "widgets/ViewTemplate.h"

namespace social {

namespace pc = packet_client2continent;
namespace G = rules::GameUtils;
using nDataTables::DecorationFlagType;

namespace {

constexpr const char* kDecorationTexts = "String_UI_LordInfo";
// Keys into kDecorationTexts: the name shown for a vacant place, the rank line, which takes the
// rank as its argument, and the emperor's title.
constexpr int kVacantKey = 42, kRankKey = 44, kEmperorKey = 45;
// The drawing layer of the castle's 3D decorations ("3DCharacter").
constexpr int kCharacterLayer = 9;
// One tab on at a time.
constexpr int kDecorationTabGroup = 23;
// Same order as TabType: Awake casts the index in this array to the enum, and SetRanker casts the
// enum back to an index in toggleList.
constexpr const char* kDecoTabNames[RankerDecorationInfoPopup::kTabCount] = {
    "March", "FieldTownFrame", "MessageFrame", "FlowerGiftFrame"};
constexpr const char* kDecoListNames[] = {"Post", "Kill", "Power", "FlowerGift"};

// Returns a reference into the table, not a copy. The static empty vector stands in while there is
// no table, so callers can loop without a null check.
const std::vector<nDataTables::cDeck_Display>& DecoDeckRows() {
  static const std::vector<nDataTables::cDeck_Display> none;
  auto table = datatables::DeckManagerTable();
  return table ? table->Deck_Display : none;
}

// The first row with the flag wins. Null means that no row has it, and both SetInfo of a row and
// SetRanker must cope with that.
const nDataTables::cDeck_Display* DeckRowOfFlag(int flag) {
  for (const auto& row : DecoDeckRows())
    if (row.RankFlag == flag) return &row;
  return nullptr;
}

// The sheet marks an absent value either by an empty cell or by "0".
bool DecoUnset(const std::string& s) { return s.empty() || s == "0"; }

// An empty nickname is the sign of a vacant place. A real one is escaped so that markup typed into
// a name shows as plain text.
std::string DecoShownName(const std::string& nickname) {
  return nickname.empty() ? rules::LocalText(kDecorationTexts, kVacantKey)
                          : widgets::EscapeMarkup(nickname);
}

// Type 0 belongs to a vacant place and gives an empty image name without asking for a portrait.
std::string DecoPortrait(nDataTables::GreatManType type) {
  return static_cast<int>(type) == 0 ? std::string() : G::GetSmallGreatManImage(type);
}

void DecoSetLayer(engine::Object& o, int layer) {
  o.SetLayer(layer);
  for (engine::Object* c : o.Children()) DecoSetLayer(*c, layer);
}

// A decoration's view template under its folder; a name that would leave the folder loads
// nothing. Only the town frame has a right-to-left variant (it lays out the nickname); the
// march flags and castle frames are the same pictures in every layout, as on the field.
engine::Object* DecoLoadTemplate(engine::Engine& engine, const std::string& folder,
                                 const std::string& name, engine::Object* parent) {
  const std::string plain = "RankerDecoration/" + folder + "/" + name;
  const std::string path = folder == "TownFrame" ? G::GetUIPath(plain) : plain;
  // The check runs on the finished path, after GetUIPath may have changed it, so it covers exactly
  // what is loaded.
  if (!engine::IsSafeRelativePath(path)) {
    engine::log::Warning("refused decoration template " + path);
    return nullptr;
  }
  engine::Object* made = widgets::ViewTemplates::Instantiate(engine, path, parent);
  if (!made) {
    core::Debug::Log("missing decoration template " + path);
    return nullptr;
  }
  made->SetActive(true);
  return made;
}

// A missing list becomes an empty one, which RankHolders then shows as vacant places. A missing
// nickname becomes empty as well, so that entry keeps its place but reads as vacant.
std::vector<std::pair<std::string, uint16_t>> DecoLords(
    const std::optional<std::vector<pc::LordProfile>>& list) {
  std::vector<std::pair<std::string, uint16_t>> out;
  if (list)
    for (const auto& p : *list) out.emplace_back(p.Nickname.value_or(""), p.MainGreatmanType);
  return out;
}

}  // namespace

// ---- Row ------------------------------------------------------------------------------------

void RankerDecorationInfoList::Awake() {
  View::Awake();
  auto* toggle = GetObject().GetComponent<widgets::UIToggle>();
  if (!toggle) toggle = GetObject().AddComponent<widgets::UIToggle>();
  // Group 24, next to the tabs' 23. All four lists share it, so one holder is on across the whole
  // popup, and choosing a holder does not switch off a tab.
  toggle->group = kDecorationTabGroup + 1;
  auto weak = WeakAs<RankerDecorationInfoList>();
  widgets::EventDelegate::Set(toggle->onChange, [weak] {
    if (auto* s = weak.Get()) s->OnClick();
  });
  // Without the art, one effect object per effect the sheet names.
  if (effects->Children().empty()) {
    // The set drops repeats, so several rows naming the same effect share one object. The objects
    // start inactive, and SetInfo turns on the one that matches.
    std::set<std::string> names;
    for (const auto& row : DecoDeckRows())
      if (!DecoUnset(row.Effect)) names.insert(row.Effect);
    for (const auto& n : names) effects->CreateChild(n)->SetActive(false);
  }
}

// Without a decoration row the name and portrait are still set, the deck label is emptied, the
// effects go off and the sprite stays as it was.
void RankerDecorationInfoList::SetInfo(const RankerInfo& info) {
  rankerInfo = info;
  const auto* row = DeckRowOfFlag(info.deckFlag);
  if (row) {
    deckSprite->SetSpriteName(row->PreviewIconFrameName);
    // Sizes of zero or less leave the sprite's own dimensions alone.
    if (row->FrameWidth > 0 && row->FrameHeight > 0)
      deckSprite->SetDimensions(row->FrameWidth, row->FrameHeight);
  }
  nicknameLabel->SetText(DecoShownName(info.nickname));
  std::string deck;
  if (row && row->DecorationFlagType == DecorationFlagType::DFT_Emperor) {
    deck = rules::LocalText(kDecorationTexts, kEmperorKey);
  } else if (row) {
    // The first DeckMapping entry for the row's flag type decides the wording: category
    // DC_Position gives the post's name, anything else the rank line. A kill row with Rank 3
    // passes "3" to the rank text. With no mapping entry the rank line is used.
    bool post = false;
    if (auto table = datatables::DeckManagerTable())
      for (const auto& m : table->DeckMapping)
        if (m.DecorationFlagType == row->DecorationFlagType) {
          post = m.DeckCategory == nDataTables::DeckCategory::DC_Position;
          break;
        }
    deck = post ? G::GetPalacePostName(row->PalacePostType)
                : rules::LocalText(kDecorationTexts, kRankKey, std::to_string(row->Rank));
  }
  deckLabel->SetText(deck);
  lordTexture->mainTexture = DecoPortrait(info.greatManType);
  for (engine::Object* fx : effects->Children()) fx->SetActive(row && fx->Name() == row->Effect);
}

void RankerDecorationInfoList::OnClick() {
  auto* toggle = GetObject().GetComponent<widgets::UIToggle>();
  // onChange also fires for the row being switched off. Without this test the old holder could
  // overwrite the preview of the new one.
  if (!toggle || !toggle->Value()) return;
  // The row keeps no pointer to its popup. It climbs from its grid through the table and scroll
  // view until an ancestor has the popup component.
  for (engine::Object* o = GetObject().Parent(); o; o = o->Parent())
    if (auto* popup = o->GetComponent<RankerDecorationInfoPopup>()) {
      popup->SetRanker(rankerInfo);
      return;
    }
}

// ---- Popup ----------------------------------------------------------------------------------

void RankerDecorationInfoPopup::Awake() {
  PopupController::Awake();
  toggleList.clear();
  for (int i = 0; i < kTabCount; ++i) {
    engine::Object* o = widgets::FindOrCreatePath(toggleGrid->GetObject(), kDecoTabNames[i]);
    auto* t = o->GetComponent<widgets::UIToggle>();
    if (!t) t = o->AddComponent<widgets::UIToggle>();
    t->group = kDecorationTabGroup;
    toggleList.push_back(t);
    auto weak = WeakAs<RankerDecorationInfoPopup>();
    widgets::EventDelegate::Set(t->onChange, [weak, i] {
      auto* s = weak.Get();
      // Only the tab that turned on acts. The one turning off would otherwise call OnTab too and
      // could stop the walk just started.
      if (!s || !s->toggleList[i]->Value()) return;
      switch (static_cast<TabType>(i)) {
        case TabType::March:
          s->OnToggleMarch();
          break;
        case TabType::FieldTownFrame:
          s->OnToggleFieldTownFrame();
          break;
        case TabType::MessageFrame:
          s->OnToggleMessageFrame();
          break;
        case TabType::FlowerGiftFrame:
          // The names are close: this one serves the flower-gift tab, while the town frame on the
          // map has OnToggleFieldTownFrame.
          s->OnToggleTownFrame();
          break;
      }
    });
  }
  // The field preview's walk.
  if (!mapAnimator->GetClip("Move"))
    mapAnimator->AddClip(
        std::make_shared<engine::AnimationClip>("Move", 1.0f, engine::WrapMode::Loop));
  // OnTab alone starts and stops the walk, so it must not begin with the popup.
  mapAnimator->playAutomatically = false;
  auto weak = WeakAs<RankerDecorationInfoPopup>();
  widgets::EventDelegate::Set(backButton->onClick, [weak] {
    if (auto* s = weak.Get()) s->OnClickBackButton();
  });
  widgets::EventDelegate::Set(closeAllButton->onClick, [weak] {
    if (auto* s = weak.Get()) s->OnCloseAllPopup();
  });
}

void RankerDecorationInfoPopup::SetQueuedArgs(const std::vector<std::any>& args) {
  if (args.size() < 2) return;
  // The pointer form of any_cast gives null on a wrong type instead of throwing, so mismatched
  // arguments leave the popup unfilled. The types must match exactly. A null response inside the
  // right shared_ptr type still gets through, and SetInfo handles it.
  const auto* rsp = std::any_cast<std::shared_ptr<pc::RspGetDecorationList_data>>(&args[0]);
  const auto* type = std::any_cast<RankType>(&args[1]);
  if (rsp && type) SetInfo(*rsp, *type);
}

// The emperor comes first even when the place is vacant or the palace data is absent, so this list
// has at least one entry. Other posts follow in palacePostList order, but only those with a holder
// and a matching decoration row; unlike rank places, vacant posts are left out.
std::vector<RankerInfo> RankerDecorationInfoPopup::PostHolders() {
  std::vector<RankerInfo> out;
  RankerInfo emperor;
  const auto& palace = core::GameData::PalaceInfo;
  if (palace && palace->shortPalaceSummaryInfo) {
    const auto& s = *palace->shortPalaceSummaryInfo;
    emperor.nickname = s.EmperorNickname.value_or("");
    // The type is taken only together with a name, so a vacant throne keeps type 0 and shows no
    // portrait.
    if (!emperor.nickname.empty())
      emperor.greatManType = nDataTables::GreatManType(s.EmperorGreatmanType);
  }
  // Set for a vacant throne too, so its row can still show the emperor's decoration.
  for (const auto& row : DecoDeckRows())
    if (row.DecorationFlagType == DecorationFlagType::DFT_Emperor) {
      emperor.deckFlag = row.RankFlag;
      break;
    }
  out.push_back(emperor);
  if (!palace) return out;
  for (const auto& post : palace->palacePostList) {
    if (!post.LordProfile) continue;
    for (const auto& row : DecoDeckRows())
      if (static_cast<int>(row.PalacePostType) == post.PalacePostType) {
        out.push_back({nDataTables::GreatManType(post.LordProfile->MainGreatmanType),
                       post.LordProfile->Nickname.value_or(""), row.RankFlag});
        break;
      }
  }
  return out;
}

// The table decides how many places there are, and the lords fill them from the top. With three
// rows of the type, the first flagged 11, and two lords, the result has flags 11, 12 and 13 and
// the third place is vacant. Lords beyond the last place are dropped.
std::vector<RankerInfo> RankerDecorationInfoPopup::RankHolders(
    int flagType, const std::vector<std::pair<std::string, uint16_t>>& lords) {
  std::vector<RankerInfo> out;
  int places = 0, base = 0;
  for (const auto& row : DecoDeckRows())
    if (static_cast<int>(row.DecorationFlagType) == flagType) {
      // Only the first match sets base; later ones just raise the count. The flags of one type
      // therefore have to be consecutive in the table, starting with its first row.
      if (places++ == 0) base = row.RankFlag;
    }
  for (int i = 0; i < places; ++i) {
    RankerInfo r;
    r.deckFlag = base + i;
    if (static_cast<std::size_t>(i) < lords.size()) {
      r.nickname = lords[i].first;
      r.greatManType = nDataTables::GreatManType(lords[i].second);
    }
    out.push_back(std::move(r));
  }
  return out;
}

void RankerDecorationInfoPopup::Fill(widgets::UIGrid& grid,
                                     const std::vector<RankerInfo>& holders) {
  // Old rows go first, so calling SetInfo again replaces the lists instead of adding to them.
  GetEngine().DestroyChildren(&grid.GetObject());
  for (std::size_t i = 0; i < holders.size(); ++i) {
    engine::Object* row = grid.GetObject().CreateChild(std::to_string(i + 1));
    auto* list = row->AddComponent<RankerDecorationInfoList>();
    list->BindParts();
    list->SetInfo(holders[i]);
  }
  grid.Reposition();
}

void RankerDecorationInfoPopup::SetInfo(const std::shared_ptr<pc::RspGetDecorationList_data>& rsp,
                                        RankType type) {
  static const pc::RspGetDecorationList_data none{};
  // A null response is read as an empty one: the three rank lists show vacant places, while the
  // posts still come from GameData::PalaceInfo.
  const pc::RspGetDecorationList_data& r = rsp ? *rsp : none;
  // The blocks stay in list order: the table's child at a RankType's index is its list.
  for (const char* name : kDecoListNames) widgets::FindOrCreatePath(table->GetObject(), name);
  Fill(*postGrid, PostHolders());
  Fill(*killGrid, RankHolders(static_cast<int>(DecorationFlagType::DFT_Kill),
                              DecoLords(r.KillRankDecorationLordList)));
  Fill(*powerGrid, RankHolders(static_cast<int>(DecorationFlagType::DFT_Power),
                               DecoLords(r.PowerRankDecorationLordList)));
  Fill(*flowergiftGrid, RankHolders(static_cast<int>(DecorationFlagType::DFT_PopularityPoint),
                                    DecoLords(r.PopularPointRankDecorationLordList)));
  table->Reposition();

  // The lambda captures nothing and takes its values as parameters. Parameters are copied into the
  // coroutine's frame, whereas captures would live in the lambda object, which is gone when
  // SetInfo returns and before the routine resumes.
  auto select = [](engine::WeakHandle<RankerDecorationInfoPopup> weak,
                   RankType t) -> engine::Routine {
    engine::NextFrame next;
    co_await next;
    // The popup may have been destroyed during the frame's wait, so the handle is resolved only
    // after it.
    auto* s = weak.Get();
    if (!s) co_return;
    const int index = static_cast<int>(t);
    const auto& blocks = s->table->GetObject().Children();
    widgets::UIScrollView* view = s->scroll.Get();
    widgets::UIPanel* panel = view ? view->Panel() : nullptr;
    if (panel && panel->HasClipping() && index >= 0 && index < static_cast<int>(blocks.size())) {
      const widgets::Bounds b =
          widgets::CalculateRelativeWidgetBounds(view->GetObject(), *blocks[index]);
      const engine::Rect area = panel->FinalClipRegion();
      // Distance from the block's top edge to the top of the clip area. With area.y 0, height 600
      // and a block top at -200, it is 0 + 300 + 200 = 500, and the content moves up by that much.
      // A block already at or above the top is not moved down.
      const float move = area.y + area.height * 0.5f - b.Max().y;
      if (move > 0) view->MoveRelative({0, move, 0});
      // A short last block cannot always reach the top; this pulls the content back inside its
      // bounds.
      view->RestrictWithinBounds(true);
    }
    widgets::UIGrid* grids[] = {s->postGrid.Get(), s->killGrid.Get(), s->powerGrid.Get(),
                                s->flowergiftGrid.Get()};
    if (index < 0 || index >= 4) co_return;
    for (engine::Object* row : grids[index]->GetObject().Children())
      if (auto* toggle = row->GetComponent<widgets::UIToggle>()) {
        // Turning on the first row is what fills the preview, by way of the row's OnClick. An
        // empty grid selects nothing.
        toggle->Set(true, true);
        break;
      }
  };
  // A second SetInfo within the frame cancels the earlier selection, so only the latest type is
  // applied.
  firstSelect.Stop();
  firstSelect = StartRoutine(select(WeakAs<RankerDecorationInfoPopup>(), type));
}

// Later tests override earlier ones, so the start tab is the last available of message frame, town
// frame, march and flower gift. A row with a NameTag, MarchFlag 1 and CastleFlag 0 goes from
// FieldTownFrame to March and hides FlowerGiftFrame. A null row hides all four.
RankerDecorationInfoPopup::PreviewTabs RankerDecorationInfoPopup::TabsOf(
    const nDataTables::cDeck_Display* row) {
  PreviewTabs tabs;
  if (!row) {
    tabs.hidden = {TabType::MessageFrame, TabType::FieldTownFrame, TabType::March,
                   TabType::FlowerGiftFrame};
    return tabs;
  }
  if (DecoUnset(row->Frame)) tabs.hidden.push_back(TabType::MessageFrame);
  if (DecoUnset(row->NameTag)) {
    tabs.hidden.push_back(TabType::FieldTownFrame);
    tabs.start = TabType::MessageFrame;
  } else {
    tabs.start = TabType::FieldTownFrame;
  }
  if (row->MarchFlag == 1)
    tabs.start = TabType::March;
  else
    tabs.hidden.push_back(TabType::March);
  if (row->CastleFlag == 1)
    tabs.start = TabType::FlowerGiftFrame;
  else
    tabs.hidden.push_back(TabType::FlowerGiftFrame);
  return tabs;
}

void RankerDecorationInfoPopup::SetRanker(const RankerInfo& info) {
  // The popup owns these five objects. Clearing each pointer after destroying it keeps the next
  // call from destroying it twice when the new holder has no such decoration.
  for (engine::Object** made :
       {&march, &fieldTownFrame, &flowerLeftFrame, &flowerRightFrame, &flowerCenterFrame}) {
    if (*made) GetEngine().Destroy(*made);
    *made = nullptr;
  }
  const auto* row = DeckRowOfFlag(info.deckFlag);
  const std::string name = DecoShownName(info.nickname);
  const PreviewTabs tabs = TabsOf(row);
  engine::Engine& engine = GetEngine();
  // The tests from here on mirror those in TabsOf. A part that is not refreshed keeps the previous
  // holder's content, which stays out of reach only because its tab is hidden, so change both
  // together.
  if (row && !DecoUnset(row->Frame)) {
    messageDeckFrameSprite->SetSpriteName(row->PreviewIconFrameName);
    messageLordTexture->mainTexture = DecoPortrait(info.greatManType);
    messageNicknameLabel->SetText(name);
  }
  if (row && !DecoUnset(row->NameTag)) {
    townLordNickname->SetText(name);
    fieldTownFrame = DecoLoadTemplate(engine, "TownFrame", row->NameTag, townFrameRoot.Get());
  }
  if (row && row->MarchFlag == 1)
    march = DecoLoadTemplate(engine, "View_Flag", row->PreviewMarchPrefabName, marchRoot.Get());
  if (row && row->CastleFlag == 1) {
    flowerLeftFrame = DecoLoadTemplate(engine, "FlowerGiftFrame", row->LeftCastleDeckPrefabName,
                                       flowerDecoLeftRoot.Get());
    flowerRightFrame = DecoLoadTemplate(engine, "FlowerGiftFrame", row->RightCastleDeckPrefabName,
                                        flowerDecoRightRoot.Get());
    flowerCenterFrame = DecoLoadTemplate(engine, "FlowerGiftFrame", row->CenterCastleDeckPrefabName,
                                         flowerDecoCenterRoot.Get());
    // A refused or missing template leaves a null pointer, which is skipped.
    for (engine::Object* o : {flowerLeftFrame, flowerRightFrame, flowerCenterFrame})
      if (o) DecoSetLayer(*o, kCharacterLayer);
  }
  // Everything is shown again first, since the previous holder may have hidden tabs that this one
  // needs.
  for (auto* t : toggleList) t->GetObject().SetActive(true);
  for (TabType hide : tabs.hidden) toggleList[static_cast<int>(hide)]->GetObject().SetActive(false);
  toggleGrid->Reposition();
  auto pick = [](engine::WeakHandle<RankerDecorationInfoPopup> weak, int start) -> engine::Routine {
    engine::NextFrame next;
    co_await next;
    auto* s = weak.Get();
    if (!s) co_return;
    for (int i = 0; i < kTabCount; ++i) s->toggleList[i]->Set(i == start, true);
  };
  // Choosing another holder within the frame drops the earlier tab choice. The handle is separate
  // from firstSelect because that routine can itself lead here by turning on a row, and must not
  // be stopped from inside.
  tabSelect.Stop();
  tabSelect = StartRoutine(pick(WeakAs<RankerDecorationInfoPopup>(), static_cast<int>(tabs.start)));
}

// The map walks only under the march tab; the other three stop it.
void RankerDecorationInfoPopup::OnTab(TabType tab) {
  if (tab == TabType::March)
    mapAnimator->Play("Move");
  else
    mapAnimator->Stop();
}

void RankerDecorationInfoPopup::OnToggleMarch() { OnTab(TabType::March); }
void RankerDecorationInfoPopup::OnToggleFieldTownFrame() { OnTab(TabType::FieldTownFrame); }
void RankerDecorationInfoPopup::OnToggleMessageFrame() { OnTab(TabType::MessageFrame); }
void RankerDecorationInfoPopup::OnToggleTownFrame() { OnTab(TabType::FlowerGiftFrame); }

// Closes this popup alone, by its type, while OnCloseAllPopup closes all of them. Without a
// UIManager instance neither does anything.
void RankerDecorationInfoPopup::OnClickBackButton() {
  if (ui::UIManager::HasInstance())
    ui::UIManager::instance()->ClosePopup(ui::PopupType::RankerDecorationInfo);
}

void RankerDecorationInfoPopup::OnCloseAllPopup() {
  if (ui::UIManager::HasInstance()) ui::UIManager::instance()->CloseAllPopup();
}

void RegisterRankerDecorationScreens() {
  ui::UIManager::RegisterPopupController<RankerDecorationInfoPopup>(
      ui::PopupType::RankerDecorationInfo);
}

}  // namespace social
