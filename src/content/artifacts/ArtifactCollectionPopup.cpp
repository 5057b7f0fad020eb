/*
 * Builds a paged picture book from the artifact display table and paints it from the player's
 * collection records. The popup's Start creates the pages through InitData; a page hands its rows
 * to its icons in order. An icon keeps a pointer to its table row and looks up the record again at
 * each paint and tap. A tap asks the artifact hub for an open reward or else opens a preview, and
 * the hub's notification returns through a hook component to repaint the matching icon. Dragging
 * fades the page hints out, and the page that is centred next fades its own in.
 */
#include "content/artifacts/ArtifactCollectionPopup.h"

#include "base/Format.h"
#include "content/artifacts/ArtifactInfoPopup.h"
#include "core/GameConst.h"
#include "core/GameData.h"
#include "core/MyTownInfo.h"
#include "core/services/HubTutorial.h"
#include "core/services/Services.h"
#include "protocol/DataLoadCommands.h"
#include "protocol/HeroCommands.h"
#include "protocol/SocialRecords.h"
#include "protocol/TownCommands.h"
#include "routine/HubAccess.h"
#include "routine/artifact/HubArtifact.h"
#include "rules/hero/ArtifactRules.h"
#include "rules/hero/HeroAndArtifact.h"
#include "rules/town/SpiritsAndNation.h"
#include "tables/enums/SystemEnums.h"
#include "tables/groups/ArtifactTable.h"
#include "ui/UIText.h"

namespace content::artifacts {

namespace pc = packet_client2continent;
namespace GU = rules::GameUtils;
using nDataTables::ArtifactDisplayCategoryType;
using nDataTables::cArtifactDisplay;

namespace {

// Applies only when the page adds the tween itself; a tween already on the hint object keeps its
// own timing.
constexpr float kHintSeconds = 0.3f;

// Passes the notification on to the icon. The handle is weak, so a notification that arrives after
// the icon is gone does nothing.
class CollectionIconHooks : public core::GameNotification {
 public:
  engine::WeakHandle<ArtifactCollectionIcon> icon;
  void OnNotiTakeArtifactCollectionReward(nDataTables::ArtifactType type) override {
    if (auto* i = icon.Get()) i->OnNotiTakeArtifactCollectionReward(type);
  }
};

// Gives NT_None while any link of the town data is still missing, so callers need no null checks
// of their own.
nDataTables::NationType LordNation() {
  const auto& town = core::GameData::MyTownInfo;
  if (!town || !town->MyTownInfo_data || !town->MyTownInfo_data->TownInfo)
    return nDataTables::NationType::NT_None;
  return static_cast<nDataTables::NationType>(town->MyTownInfo_data->TownInfo->Nation);
}

// Keeps the table's order. The pointers lead into the table's own rows, so they hold only as long
// as that table stays loaded. A missing table gives an empty list.
std::vector<const cArtifactDisplay*> RowsOf(ArtifactDisplayCategoryType category) {
  std::vector<const cArtifactDisplay*> rows;
  if (auto t = datatables::ArtifactTable())
    for (const auto& r : t->ArtifactDisplay)
      if (r.ArtifactDisplayCategoryType == category) rows.push_back(&r);
  return rows;
}

}  // namespace

// --- One icon ---

void ArtifactCollectionIcon::Awake() {
  View::Awake();
  auto* b = GetObject().GetComponent<widgets::UIButton>();
  OnClick(b ? b : GetObject().AddComponent<widgets::UIButton>(), this,
          &ArtifactCollectionIcon::OnClickCollectionIcon);
  auto* hooks = GetObject().GetComponent<CollectionIconHooks>();
  if (!hooks) hooks = GetObject().AddComponent<CollectionIconHooks>();
  // Set on a hook component that was already there as well, so it points at this icon in either
  // case.
  hooks->icon = WeakAs<ArtifactCollectionIcon>();
  if (newParts->SpriteName().empty()) newParts->SetSpriteName("icon_new");
}

// Null covers three cases: no row set yet, records not loaded, and no record of this type. The
// result points into the store's list, so use it at once and don't keep it.
const pc::ArtifactCollection* ArtifactCollectionIcon::Collection() const {
  const auto& list = core::GameData::ArtifactCollectionList;
  if (!Data || !list || !list->CollectionList) return nullptr;
  for (const auto& c : *list->CollectionList)
    if (c.ArtifactType == static_cast<uint16_t>(Data->ArtifactType)) return &c;
  return nullptr;
}

// Both sprites get the same picture, and Paint then shows just one of them. Only the address of
// the row is kept, so the row must outlive the icon.
void ArtifactCollectionIcon::SetData(const cArtifactDisplay& data) {
  Data = &data;
  artifactSprite->SetSpriteName(data.ArtifactImg);
  uncollectionSprite->SetSpriteName(data.ArtifactImg);
  Paint();
}

// Three looks are possible: no record shows grey, an unrewarded record shows colour with the mark,
// and a rewarded record shows colour alone.
void ArtifactCollectionIcon::Paint() {
  const pc::ArtifactCollection* c = Collection();
  Show(artifactSprite.Get(), c != nullptr);
  Show(uncollectionSprite.Get(), c == nullptr);
  Show(newParts.Get(), c && !c->Rewarded);
}

void ArtifactCollectionIcon::OnClickCollectionIcon() {
  if (!Data) return;
  const pc::ArtifactCollection* c = Collection();
  // An open reward uses up the tap: the preview stays closed even if there is no hub to ask.
  if (c && !c->Rewarded) {
    if (auto* hub = routine::Hub<routine::HubArtifact>())
      hub->ReqTakeArtifactCollectionReward(Data->ArtifactType);
    return;
  }
  // The preview is filled from the table row and not from a held artifact, so it also works for
  // types the player has not collected.
  Artifact preview;
  preview.ArtifactUUID = std::string();
  preview.ArtifactType = static_cast<uint16_t>(Data->ArtifactType);
  preview.ArtifactGrade = core::GameConst::ArtifactMaxGrade;
  // The artifact carries experience and not a level, so the highest level for this country and
  // grade is found first and then turned into the total experience that reaches it.
  const int top =
      GU::GetArtifactMaxLevel(Data->ArtifactFragmentNationType, core::GameConst::ArtifactMaxGrade);
  preview.ArtifactAccumulratedCurrentExp =
      GU::GetArtifactAccumulrateExp(Data->ArtifactType, core::GameConst::ArtifactMaxGrade, top);
  if (auto* p = Open<ArtifactInfoPopup>(ui::PopupType::ArtifactInfo))
    p->SetData(preview, artifactInfopopupType::artifactInfo);
}

// A notification can concern another icon's type, so the type is compared before repainting.
void ArtifactCollectionIcon::OnNotiTakeArtifactCollectionReward(nDataTables::ArtifactType type) {
  // The hub marked the record already; the mark follows the store.
  if (Data && Data->ArtifactType == type) Paint();
}

// --- One page ---

void ArtifactCollectionGroup::Awake() {
  View::Awake();
  items.clear();
  for (int i = 1; i <= kIcons; ++i) {
    auto* icon = WidgetAt<ArtifactCollectionIcon>(GetObject(), "Items/" + std::to_string(i));
    // The parts must be bound before SetData, which writes to the sprites straight away.
    icon->BindParts();
    items.push_back(icon);
  }
  engine::Object& hint = directionSprite->GetObject();
  SpriteDirection = hint.GetComponent<widgets::TweenAlpha>();
  if (!SpriteDirection) {
    SpriteDirection = hint.AddComponent<widgets::TweenAlpha>();
    // Running from 0 to 1 makes PlayForward the fade in and PlayReverse the fade out, which the
    // popup and DumpText rely on.
    SpriteDirection->from = 0;
    SpriteDirection->to = 1;
    SpriteDirection->duration = kHintSeconds;
  }
}

void ArtifactCollectionGroup::SetData(ArtifactDisplayCategoryType category,
                                      const std::vector<const cArtifactDisplay*>& datas) {
  // With four rows, two of them collected, icons 1 to 4 are filled, 5 and 6 are hidden, and the
  // label reads "2/4".
  int collected = 0;
  for (std::size_t i = 0; i < items.size(); ++i) {
    const bool shown = i < datas.size();
    Show(&items[i]->GetObject(), shown);
    if (!shown) continue;
    items[i]->SetData(*datas[i]);
    if (items[i]->Collection()) ++collected;
  }
  Label_Count->SetText(base::Format("{0}/{1}", collected, static_cast<int>(datas.size())));
  // A page is named by its category, also when it has no rows.
  const ArtifactDisplayCategoryType named =
      datas.empty() ? category : datas.front()->ArtifactDisplayCategoryType;
  // A country without a name row leaves the caption empty rather than half a sentence.
  const std::string name = GU::GetNationName(named);
  Label_Nation->SetText(name.empty() ? std::string()
                                     : ui::LocalFormat(kArtifactSheet, 40002, name));
  Label_Help->SetText(
      ui::LocalFormat(kArtifactSheet, 40003, core::GameConst::FirstArtifactGetGoldCoinReward));
  // A freshly filled page sends its hint towards hidden; centring brings it in later.
  if (SpriteDirection) SpriteDirection->PlayReverse();
}

std::string ArtifactCollectionGroup::DumpText() const {
  if (!SpriteDirection) return {};
  return SpriteDirection->Direction() > 0 ? "hint=on" : "hint=off";
}

// --- The book ---

void ArtifactCollectionPopup::Awake() {
  PopupController::Awake();
  auto weak = WeakAs<ArtifactCollectionPopup>();
  // The scroll view and the centring control keep these callbacks, so they hold the popup weakly
  // and do nothing once it is gone.
  scroll->onDragStarted = [weak] {
    if (auto* s = weak.Get()) s->StartScrollDrag();
  };
  engine::Object& pagesObj = grid->GetObject();
  centerOnChild = pagesObj.GetComponent<widgets::UICenterOnChild>();
  if (!centerOnChild) centerOnChild = pagesObj.AddComponent<widgets::UICenterOnChild>();
  centerOnChild->onCenter = [weak](engine::Object* go) {
    if (auto* s = weak.Get()) s->OnCenterChild(go);
  };
  OnClickAt(this, "BackButton", &ArtifactCollectionPopup::OnClickBackButton);
  OnClickAt(this, "CloseButton", &ArtifactCollectionPopup::OnCloseAllPopup);
}

void ArtifactCollectionPopup::Start() {
  PopupController::Start();
  if (auto* tutor = core::services::Get<core::services::HubTutorial>())
    tutor->PlayContentsTuto(nDataTables::ContentsTutorialGroupType::CTGT_UIArtifactlibrary);
  InitData();
}

// Shifts the nation by its distance from Korea, so the nation two places after NT_Korea gives the
// category two places after ADCT_Korea. This needs both enums to list the countries in the same
// order. A nation outside Korea to Persia gives ADCT_None.
ArtifactDisplayCategoryType ArtifactCollectionPopup::ParserCategoryType(
    nDataTables::NationType nation) {
  const int n = static_cast<int>(nation);
  constexpr int kKorea = static_cast<int>(nDataTables::NationType::NT_Korea);
  constexpr int kPersia = static_cast<int>(nDataTables::NationType::NT_Persia);
  if (n < kKorea || n > kPersia) return ArtifactDisplayCategoryType::ADCT_None;
  return static_cast<ArtifactDisplayCategoryType>(
      n - kKorea + static_cast<int>(ArtifactDisplayCategoryType::ADCT_Korea));
}

void ArtifactCollectionPopup::InitData() {
  // The old page objects go together with the pointers to them, so a second call rebuilds the book
  // without leaving stale entries in pages.
  DestroyChildren(grid->GetObject());
  pages.clear();
  auto addPage = [this](ArtifactDisplayCategoryType category,
                        const std::vector<const cArtifactDisplay*>& rows) {
    engine::Object* o = grid->GetObject().CreateChild(std::to_string(pages.size() + 1));
    auto* page = o->AddComponent<ArtifactCollectionGroup>();
    page->BindParts();
    page->SetData(category, rows);
    pages.push_back(page);
  };
  const ArtifactDisplayCategoryType myType = ParserCategoryType(LordNation());
  // The own country leads, and the loop below skips it so that it does not appear twice. Without a
  // known country there is no leading page and the loop covers the whole range.
  if (myType != ArtifactDisplayCategoryType::ADCT_None) addPage(myType, RowsOf(myType));
  constexpr int kLast = static_cast<int>(ArtifactDisplayCategoryType::ADCT_Persia);
  for (int i = static_cast<int>(ArtifactDisplayCategoryType::ADCT_Common); i <= kLast; ++i) {
    const auto category = static_cast<ArtifactDisplayCategoryType>(i);
    if (category == myType) continue;
    const std::vector<const cArtifactDisplay*> rows = RowsOf(category);
    if (category != ArtifactDisplayCategoryType::ADCT_Common) {
      addPage(category, rows);
      continue;
    }
    // The common artifacts fill two pages of six.
    for (std::size_t from = 0; from < 2 * kCommonPageRows; from += kCommonPageRows) {
      // With nine common rows the first page takes rows 0 to 5 and the second rows 6 to 8. With
      // six or fewer the second page is still added, empty and showing "0/0".
      std::vector<const cArtifactDisplay*> part;
      for (std::size_t r = from; r < rows.size() && r < from + kCommonPageRows; ++r)
        part.push_back(rows[r]);
      addPage(category, part);
    }
  }
  // The pages need their places in the grid before the centring control can pick the one in the
  // middle.
  grid->Reposition();
  // The page in the middle (the first, as the book opens) shows its hint.
  if (centerOnChild) centerOnChild->Recenter();
}

void ArtifactCollectionPopup::OnCenterChild() {
  if (centerOnChild) OnCenterChild(centerOnChild->CenteredObject());
}

// Accepts null and objects that are not pages, so the control may report that nothing is centred.
void ArtifactCollectionPopup::OnCenterChild(engine::Object* go) {
  auto* page = go ? go->GetComponent<ArtifactCollectionGroup>() : nullptr;
  if (page && page->SpriteDirection) page->SpriteDirection->PlayForward();
}

// Goes through all the pages, so it need not know which hint is showing.
void ArtifactCollectionPopup::StartScrollDrag() {
  for (ArtifactCollectionGroup* page : pages)
    if (page->SpriteDirection) page->SpriteDirection->PlayReverse();
}

void ArtifactCollectionPopup::OnClickBackButton() { Close(ui::PopupType::ArtifactCollection); }

void ArtifactCollectionPopup::OnCloseAllPopup() { CloseAll(); }

}  // namespace content::artifacts
