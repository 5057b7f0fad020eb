/*
 * Lets the player choose what to build on an empty point. SetData collects the kinds of the
 * point's group, Start turns them into icons, and the first Update clicks the starting icon, so
 * the opening choice takes the same path as a player's click. SetData must therefore run before
 * Start, which reads the list once. SelectIcon fills the panel and puts a preview on the point;
 * both leaving and going on to construction take that preview off again. CheckBuildAble leaves its
 * wording in two members that the next call overwrites.
 */
#include "town/buildings/BuildingBuildUI.h"

#include "core/GameData.h"
#include "core/MyTownInfo.h"
#include "core/services/Services.h"
#include "core/services/Tutorial.h"
#include "engine/Object.h"
#include "protocol/TownCommands.h"
#include "rules/town/TownNoticeRules.h"
#include "text/QorLocal.h"
#include "town/MyTownUI.h"
#include "town/TownCamera.h"
#include "town/TownData.h"
#include "town/buildings/BuildingUpgradeUI.h"
#include "town/buildings/BuildingsCommon.h"
#include "ui/TutorialTargetMark.h"
#include "widgets/Controls.h"
#include "widgets/Label.h"
#include "widgets/Layout.h"
#include "widgets/ScreenDump.h"
#include "widgets/ViewTemplate.h"

namespace town {

using nDataTables::BuildingType;

namespace {
constexpr const char* kSheet = "String_UI_BuildingBuild";

}  // namespace

// The row must not be null, as it is read at once, and its address is kept, so it has to stay
// loaded as long as the icon. The button is bound for locked kinds too: selecting one is how the
// player learns what is missing.
void BuildingIcon::SetBuildingIcon(const nDataTables::cBuild_Buildings* building, bool buildAble,
                                   Callback callback) {
  curBuilding = building;
  buildings::SetBuildingIcon(picture.Get(), building->BuildingType);
  picture->color =
      buildAble ? widgets::Color{} : widgets::Color{100 / 255.0f, 100 / 255.0f, 100 / 255.0f, 1.0f};
  // The grey of a kind that cannot be built is part of what the player reads.
  widgets::ShowColourOnDump(picture->GetObject());
  // Only an empty sprite name is filled in, so a lock picture set by the template stays.
  if (lockObj->SpriteName().empty()) lockObj->SetSpriteName("icon_lock");
  lockObj->GetObject().SetActive(!buildAble);
  nameLabel->SetText(buildings::BuildingName(building->BuildingType));
  onSelect = std::move(callback);
  SetActiveSprite(false);
  SetQuestEffect(false);
  // The handler holds a weak handle, so a click that comes after the icon is gone does nothing.
  auto weak = WeakAs<BuildingIcon>();
  widgets::EventDelegate::Set(button->onClick, [weak] {
    if (auto* self = weak.Get()) self->SelectIcon();
  });
}

// The lookup of "QuestEff" keeps a second call from adding the effect again; switching off only
// hides the mark.
void BuildingIcon::SetQuestEffect(bool on) {
  // A mark the template does not draw itself takes the town's quest-navigation effect.
  if (on && objTargetEff.Synthesized() && !objTargetEff->Find("QuestEff"))
    widgets::AddQuestNaviEffect(*objTargetEff);
  objTargetEff->SetActive(on);
}

void BuildingIcon::SelectIcon() {
  if (onSelect) onSelect(this, curBuilding);
}

void BuildingBuildUI::Awake() {
  PopupController::Awake();
  buildings::BindClick(CloseButton.Get(), this, &BuildingBuildUI::OnClickCloseButton);
}

// Only gathers data; no icon is made here. A null point leaves an empty handle, which skips the
// zoom and the preview. A point index without an attribute row leaves the list empty, so the grid
// stays empty too.
void BuildingBuildUI::SetData(int32_t pointIdx, engine::Object* buildPoint) {
  curBuildPointIdx = pointIdx;
  curBuildPoint = buildPoint ? buildPoint->Weak() : engine::WeakHandle<engine::Object>{};
  const auto table = datatables::BuildingTable();
  curPointAttr = PointAttribute(pointIdx);
  buildingAttrList.clear();
  if (curPointAttr) {
    for (const auto& row : table->Building_Attribute) {
      if (row.BuildingGroup == curPointAttr->BuildingGroup) buildingAttrList.push_back(&row);
    }
  }
  bSetData = true;
}

// Needs the town, the point, its camera marks and the camera; if one is lacking the view stays
// where it is.
void BuildingBuildUI::ZoomToPoint() {
  MyTownUI* town = MyTownUI::Current();
  engine::Object* point = curBuildPoint.Get();
  if (!town || !point) return;
  auto* cam = point->GetComponent<BuildingCamPos>();
  auto* townCam = town->TownCamera();
  if (cam && townCam) cam->ZoomToPos(BuildingCamPos::eZoomType::Big, *townCam);
}

// Repeats the close-up when the screen is enabled again after SetData.
void BuildingBuildUI::OnEnable() {
  PopupController::OnEnable();
  if (bSetData) ZoomToPoint();
}

void BuildingBuildUI::Start() {
  PopupController::Start();
  // The first enabling comes before SetData, so the first close-up is made here.
  ZoomToPoint();
  // Stands in until SelectIcon replaces it with the chosen kind's explanation.
  ExplainLabel->SetText(text::QorLocal::Get(kSheet, 90003));
  // Reading the quest-navigation kind consumes it.
  const auto questKind =
      static_cast<uint16_t>(rules::GameUtils::GetQuestNaviEffectValue<BuildingType>());
  auto* tutorial = core::services::Get<core::services::Tutorial>();
  auto weak = WeakAs<BuildingBuildUI>();
  for (const auto* attr : buildingAttrList) {
    // A kind without a level 1 row cannot be started, so it gets no icon.
    const nDataTables::cBuild_Buildings* row = buildings::BuildRow(attr->BuildingType, 1);
    if (!row) continue;
    auto* icon = widgets::CreateView<BuildingIcon>(
        GetEngine(), "UI/Building/BuildingIcon", BuildingIconGrid.Get(),
        std::to_string(static_cast<int>(attr->BuildingType)));
    icon->GetObject().SetName(std::to_string(static_cast<int>(attr->BuildingType)));
    // Only the result is used here. The texts it leaves behind belong to the last kind checked,
    // which is why SelectIcon checks again.
    const bool able = CheckBuildAble(*row);
    icon->SetBuildingIcon(row, able,
                          [weak](BuildingIcon* i, const nDataTables::cBuild_Buildings* r) {
                            if (auto* self = weak.Get()) self->SelectIcon(i, r);
                          });
    if (tutorial && tutorial->IsPlayingTuto() && attr->BuildingType == BuildingType::BT_Farm) {
      // The tutorial's highlight step finds the farm icon by this mark.
      ui::AddTutorialTarget(icon->GetObject(),
                            nDataTables::TutorialSpecialAtionType::TSAT_Highliting_SelectFarm);
    }
    // The quest kind wins wherever it stands and even when it cannot be built. With A buildable
    // and B the quest kind, A is taken first and then replaced by B; in the order B, A the branch
    // below finds the place taken. A value of 0 means no quest kind.
    if (questKind != 0 && static_cast<uint16_t>(attr->BuildingType) == questKind) {
      tStartBuilding = icon;
      icon->SetQuestEffect(true);
    } else if (!tStartBuilding && able) {
      tStartBuilding = icon;
    }
  }
}

// The flag makes this a single click, so later choices of the player are not undone. With no quest
// kind and nothing buildable there is no starting icon and nothing is selected.
void BuildingBuildUI::Update() {
  PopupController::Update();
  if (tStartBuilding && !bSetStartBuilding) {
    bSetStartBuilding = true;
    tStartBuilding->button->Click();
  }
}

// Checks the required buildings first, then the number already built. The first unmet requirement
// ends the check and is the only one named. On success buttonText_ keeps its old value, so read it
// only after false.
bool BuildingBuildUI::CheckBuildAble(const nDataTables::cBuild_Buildings& row) {
  const auto& t = core::GameData::MyTownInfo;
  const std::pair<BuildingType, int> tree[] = {{row.BuildTree1, row.BuildingLevel1},
                                               {row.BuildTree2, row.BuildingLevel2},
                                               {row.BuildTree3, row.BuildingLevel3},
                                               {row.BuildTree4, row.BuildingLevel4},
                                               {row.BuildTree5, row.BuildingLevel5}};
  for (const auto& [kind, level] : tree) {
    // Skips an unused slot without ending the loop, so a requirement behind a gap still counts.
    if (kind == BuildingType::BT_None) continue;
    // Without town info no requirement can be met, so a kind that has one is refused.
    if (t && t->GetBuildingObj(kind, level)) continue;
    conditionText_ = text::QorLocal::Format(kSheet, 50003, buildings::BuildingName(kind), level);
    buttonText_ = text::QorLocal::Get(kSheet, 50009);
    return false;
  }
  int n = 0;
  // Missing building data counts as none built.
  if (t && t->MyBuildingInfo_data && t->MyBuildingInfo_data->Buildings) {
    for (const auto& b : *t->MyBuildingInfo_data->Buildings) {
      n += b.Type == static_cast<uint16_t>(row.BuildingType);
    }
  }
  // A kind without an attribute row keeps a limit of 0 and so is refused. If several rows match,
  // the last one sets the limit.
  int max = 0;
  for (const auto& a : datatables::BuildingTable()->Building_Attribute) {
    if (a.BuildingType == row.BuildingType) max = a.MaxBuildVolume;
  }
  // Set before the comparison, so the count shows whether or not there is room: 1 built of 4
  // passes, 4 of 4 fails with the same kind of text.
  conditionText_ = text::QorLocal::Format(kSheet, 50002, n, max);
  if (n < max) return true;
  buttonText_ = text::QorLocal::Get(kSheet, 50014);
  return false;
}

// Choosing the current icon again is ignored, which spares removing and rebuilding the same
// preview.
void BuildingBuildUI::SelectIcon(BuildingIcon* icon, const nDataTables::cBuild_Buildings* row) {
  if (!icon || icon == curBuildingIcon || !row) return;
  if (curBuildingIcon) curBuildingIcon->SetActiveSprite(false);
  icon->SetActiveSprite(true);
  curBuildingIcon = icon;
  curBuild_building = row;
  MyTownUI* town = MyTownUI::Current();
  if (engine::Object* point = curBuildPoint.Get(); town && point) {
    // Whatever building already stands on the point goes first, so that previews of two kinds do
    // not overlap.
    if (point->Find("building")) town->RemoveBuildingObject(curBuildPointIdx);
    std::string group;
    const auto* mapping =
        datatables::BuildingTable()->GetBuildingMappingData(row->BuildingType, group);
    // A kind without mapping data gets no preview, but the panel below is still filled.
    if (mapping) {
      buildings::LabelPreviewLevel(
          town->AddBuildingObject(*point, group, mapping->Image_Complete_Inactive));
    }
  }
  buildings::SetBuildingIcon(PictureSprite.Get(), row->BuildingType);
  NameLabel->SetText(buildings::BuildingName(row->BuildingType));
  const auto* display = datatables::BuildingTable()->GetBuildingDisplayData(row->BuildingType);
  ExplainLabel->SetText(
      display ? text::QorLocal::Format("String_Explain_Building", display->Building_Explane1) : "");
  // Checked afresh because the two texts must be this kind's, and the town may have changed since
  // the icons were made.
  CheckBuildCondition = CheckBuildAble(*row);
  ConditionLabel->SetText(conditionText_);
  // Gives the reason for refusal; on success SetChooseBtn writes the label instead.
  if (!CheckBuildCondition) ChooseLabel->SetText(buttonText_);
  // A long explanation scrolled down for one kind must not hide the next kind's first lines.
  if (auto* scroll = PictureSprite->GetObject().GetComponentInParent<widgets::UIScrollView>())
    scroll->ResetPosition();
  SetChooseBtn();
}

// Relies on CheckBuildCondition being up to date, so SelectIcon calls it last. When the kind is
// refused it returns early to leave the reason on the label.
void BuildingBuildUI::SetChooseBtn() {
  buildings::SetButtonEnabled(ChooseButton.Get(), CheckBuildCondition);
  if (!CheckBuildCondition) return;
  ChooseLabel->SetText(text::QorLocal::Get(kSheet, 50008));
  auto weak = WeakAs<BuildingBuildUI>();
  widgets::EventDelegate::Set(ChooseButton->onClick, [weak] {
    if (auto* self = weak.Get()) self->SelectChooseBtn();
  });
}

// Takes the preview off before the construction screen opens for the same point. The kind is read
// at the click, not when the button was bound.
void BuildingBuildUI::SelectChooseBtn() {
  if (!curBuild_building) return;
  if (MyTownUI* town = MyTownUI::Current()) town->RemoveBuildingObject(curBuildPointIdx);
  if (auto* construct = ui::UIManager::instance()->MakePopup<BuildingUpgradeUI>(
          ui::PopupType::BuildingUpgrade, true)) {
    construct->SetData(curBuildPointIdx, curBuildPoint.Get(), nullptr,
                       curBuild_building->BuildingType);
  }
}

// Shared way out for back and close. The camera and the preview are put right before the popup
// goes; the flag only decides whether the other popups close with it.
void BuildingBuildUI::Leave(bool all) {
  if (MyTownUI* town = MyTownUI::Current()) {
    if (auto* cam = town->TownCamera()) cam->MoveToOriginPos();
    town->RemoveBuildingObject(curBuildPointIdx);
  }
  if (all)
    ui::UIManager::instance()->CloseAllPopup();
  else
    ui::UIManager::instance()->ClosePopup(ui::PopupType::BuildingBuild);
}

void BuildingBuildUI::OnClickBackButton() { Leave(false); }
void BuildingBuildUI::OnClickCloseButton() { Leave(true); }

}  // namespace town
