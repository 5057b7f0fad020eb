/*
 * Shows the world treasures in four popups: the map, the information page, the history list and
 * the detail of one skill. WorldTreasureObserver sits on each popup's object and passes
 * notifications to the popup it finds there. The map rebuilds itself in SetUI from the stored
 * server reply and the treasure table, and selectTreasureType ties its icons, bottom toggles and
 * model together. The information page steps through the treasures by itself and reports back
 * through callbacks, so that the map follows. The history list asks for further pages as its last
 * cells are drawn.
 */
#include "field/WorldTreasurePopups.h"

#include <algorithm>

#include "core/GameConst.h"
#include "core/GameData.h"
#include "core/MyTownInfo.h"
#include "core/QuestEventHolders.h"
#include "core/Resmanager.h"
#include "core/services/Transport.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Renderer.h"
#include "field/ContinentMap.h"
#include "field/ContinentMapIcon.h"
#include "field/FieldPopupBinding.h"
#include "field/OwnMarchLists.h"
#include "protocol/BattleRecords.h"
#include "protocol/LoginCommands.h"
#include "routine/HubAccess.h"
#include "routine/world/HubWorldSkill.h"
#include "routine/world/HubWorldTreasure.h"
#include "rules/alliance/AlliancePrivileges.h"
#include "rules/field/WorldTreasureRules.h"
#include "rules/hero/EffectTexts.h"
#include "rules/hero/SkillUseChecks.h"
#include "rules/text/TextFormat.h"
#include "rules/text/TimeUtils.h"
#include "tables/groups/EffectTable.h"
#include "tables/groups/WorldTreasureTable.h"
#include "town/TownCamera.h"
#include "ui/PopupType.h"
#include "ui/RecyclingScroll.h"
#include "ui/UIText.h"
#include "widgets/Layout.h"
#include "widgets/UICamera.h"
#include "widgets/ViewTemplate.h"

namespace field {

namespace pc = packet_client2continent;
using nDataTables::WorldTreasureSkillTypeGroup;
using nDataTables::WorldTreasureType;

namespace {

constexpr const char* kTreasureSheet = "String_UI_WorldTreasure";
constexpr int kHistoryRowHeight = 60;
// The bottom row's toggles: one treasure is chosen at a time.
constexpr int kBottomToggleGroup = 415;

// Callers keep the returned pointer in a local while they hold pointers to its rows, so the table
// cannot go away under them.
std::shared_ptr<const nDataTables::cWorldTreasureTable> TreasureTable() {
  return datatables::WorldTreasureTable();
}

const nDataTables::cWorldTreasure_Attribute* AttributeOf(WorldTreasureType type) {
  return rules::GameUtils::GetWorldTreasureAttribute(type);
}

// The treasures in their display order.
std::vector<nDataTables::cWorldTreasure_Attribute> SortedAttributes() {
  std::vector<nDataTables::cWorldTreasure_Attribute> list;
  // The rows are copied, so sorting leaves the shared table as it is. Without a table the list is
  // empty, and rows with equal order keep their table order.
  if (const auto table = TreasureTable()) list = table->WorldTreasure_Attribute;
  std::stable_sort(list.begin(), list.end(), [](const auto& a, const auto& b) {
    return a.WorldTreasureIconOder < b.WorldTreasureIconOder;
  });
  return list;
}

// Replaces the root's children by the treasure's model, when its template loads; null when it
// does not (the old model is gone all the same).
engine::Object* ShowModel(engine::Object& root, WorldTreasureType type) {
  // Walks a copy of the child list, because destroying a child may change the list itself.
  for (engine::Object* child : std::vector<engine::Object*>(root.Children()))
    root.GetEngine().Destroy(child);
  const std::string path = rules::GameUtils::GetWorldTreasure3dObjectPath(type);
  engine::Object* model = widgets::ViewTemplates::Instantiate(root.GetEngine(), path, &root);
  // The model takes the root's layer in place of the template's own, so it is treated like the
  // rest of that view.
  if (model) model->SetLayer(root.Layer());
  return model;
}

// A treasure without an owner has an empty UUID; SetBottomListUI puts the lock on its icon.
bool Owned(WorldTreasureType type) {
  return !rules::GameUtils::GetWorldTreasureOwnerUUID(type).empty();
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// The bottom icons

void WorldTreasureIcon::SetInfo(WorldTreasureType type, std::function<void(WorldTreasureType)> cb,
                                bool locked) {
  lockObj->SetActive(locked);
  // The type and the callback are stored before the toggle is hooked up, since OnChangeToggle
  // reads both.
  worldTreasureType = type;
  CB = std::move(cb);
  iconSprite->SetSpriteFromAtlases(rules::GameUtils::GetWorldTreasureSpriteName(type));
  auto weak = WeakAs<WorldTreasureIcon>();
  widgets::EventDelegate::Set(toggle->onChange, [weak] {
    if (auto* icon = weak.Get()) icon->OnChangeToggle();
  });
}

// The event can come for a toggle going off as well as on. Only the one now on reports, so moving
// the choice within the group calls CB for the new treasure and not for the old.
void WorldTreasureIcon::OnChangeToggle() {
  if (toggle->Value() && CB) CB(worldTreasureType);
}

// ---------------------------------------------------------------------------------------------
// The map popup

class WorldTreasureObserver : public core::GameNotification {
 public:
  // One observer class serves all four popups. GetComponent gives null for a popup this object
  // does not carry, so each hook reaches just the one it sits beside. A further popup that wants a
  // hook needs its own branch here.
  void OnUpdateWorldtreasureInfo() override {
    if (auto* map = GetObject().GetComponent<WorldTreasureUI>()) map->SetUI();
    if (auto* skill = GetObject().GetComponent<WorldTreasureSkillQuickSlotDetailUI>())
      skill->OnUpdateWorldtreasureInfo();
  }
  void OnChangeWorldTreasureSkillCoolTime() override {
    if (auto* skill = GetObject().GetComponent<WorldTreasureSkillQuickSlotDetailUI>())
      skill->OnChangeWorldTreasureSkillCoolTime();
  }
  void OnWorldTreasureSkillDurationEnd() override {
    if (auto* skill = GetObject().GetComponent<WorldTreasureSkillQuickSlotDetailUI>())
      skill->OnWorldTreasureSkillDurationEnd();
  }
  void OnUpdateDurationActiveSkillInfo() override {
    if (auto* skill = GetObject().GetComponent<WorldTreasureSkillQuickSlotDetailUI>())
      skill->OnUpdateDurationActiveSkillInfo();
  }
  void OnAddWorldTreasureHistory(const std::vector<pc::WorldTreasureHistoryInfo>& page) override {
    if (auto* record = GetObject().GetComponent<WorldTreasureRecordUI>())
      record->OnAddWorldTreasureHistory(page);
  }
  void OnSendChatForShare() override {
    if (auto* info = GetObject().GetComponent<WorldTreasureInfoUI>()) info->OnSendChatForShare();
  }
};

// Prepares the map's size and camera and binds the buttons. Start then calls SetUI, which places
// the icons by the collider's size and so depends on this having run.
void WorldTreasureUI::Awake() {
  PopupController::Awake();
  if (!GetObject().GetComponent<WorldTreasureObserver>())
    GetObject().AddComponent<WorldTreasureObserver>();
  BindClick(infoButton.Get(), this, &WorldTreasureUI::OnClickTreasureInfoButton);
  BindClick(historyButton.Get(), this, &WorldTreasureUI::OnClickOpenHistoryButton);
  BindClick(backButton.Get(), this, &WorldTreasureUI::OnClickBackButton);
  BindClick(closeButton.Get(), this, &WorldTreasureUI::OnClickCloseButton);
  // A map made without its template is the continent at one view unit a cell, its origin at
  // the lower left, seen a part at a time by a flat camera that starts over its middle.
  if (mapCollider.Synthesized() || mapPicture.Synthesized()) {
    mapCollider->size = {1000, 1000, 0};
    mapPicture->pivot = widgets::Pivot::BottomLeft;
    mapPicture->SetDimensions(1000, 1000);
  }
  engine::Object& cam = mapCamera->GetObject();
  engine::Vec3 camAt = cam.LocalPosition();
  if (mapCamera.Synthesized()) {
    mapCamera->orthographic = true;
    mapCamera->orthographicSize = 150;
    camAt = {500, 500, 0};
  }
  // The depth is mapCameraZValue in either case. x and y are the template's, unless the camera was
  // made here; then they are 500 and 500, the middle of the 1000 by 1000 map.
  cam.SetLocalPosition({camAt.x, camAt.y, static_cast<float>(mapCameraZValue)});
  auto* drag = cam.GetComponent<town::UIDraggableContinentMapCamera>();
  if (!drag) drag = cam.AddComponent<town::UIDraggableContinentMapCamera>();
  // The picture bounds both the glide and the camera's own keeping in bounds.
  if (!drag->rootForBounds) drag->rootForBounds = &mapPicture->GetObject();
  drag->mCam = mapCamera.Get();
}

void WorldTreasureUI::Start() {
  PopupController::Start();
  SetUI();
}

// The result points into rspData and is good until SetUI replaces that reply. Null stands for no
// reply, no owner list or no entry for this type; callers treat these alike.
const pc::WorldTreasureOwnerInfo* WorldTreasureUI::OwnerOf(WorldTreasureType type) const {
  if (!rspData || !rspData->OwnerInfos) return nullptr;
  for (const auto& o : *rspData->OwnerInfos)
    if (o.WorldTreasureType == static_cast<uint16_t>(type)) return &o;
  return nullptr;
}

// Rebuilds the whole view, at the start and again on each change of the treasure info. The reply,
// the sorted list and the choice are set first because the four steps at the end read them.
void WorldTreasureUI::SetUI() {
  const auto& data = core::GameData::WorldTreasureData;
  rspData = data ? data->RspGetWorldTreasureInfo : nullptr;
  attributeList = SortedAttributes();
  // The first showing picks the first treasure in display order; later updates keep the player's
  // choice.
  if (selectTreasureType == WorldTreasureType::WTT_None && !attributeList.empty())
    selectTreasureType = attributeList.front().WorldTreasureType;
  SetLockedUI();
  SetMapUI();
  SetBottomListUI();
  SetSelectInfoUI();
}

void WorldTreasureUI::SetLockedUI() {
  // A missing reply counts as switched off, so the lock also covers the map until there is data.
  const bool on = rspData && rspData->IsOn;
  lockedObj->SetActive(!on);
  // Ends the countdown of an earlier call, which would otherwise go on writing the same label
  // beside the new one. The stop is not limited to the countdown: another routine started on this
  // popup would end here too.
  StopAllRoutines();
  if (on) return;
  lockedUntil_ = rspData ? rspData->StartTime : 0;
  // The routine gets the popup as a parameter and not as a capture. Captures live in the temporary
  // lambda, which is gone after this statement, while a parameter is copied into the coroutine's
  // frame and lasts as long as the routine.
  StartRoutine([](WorldTreasureUI* self) -> engine::Routine {
    for (;;) {
      const auto* net = core::services::Get<core::services::Transport>();
      // With no transport the clock counts as 0, and the whole of lockedUntil_ is shown as
      // remaining.
      const int64_t remain = self->lockedUntil_ - (net ? net->CurServerTime() : 0);
      self->lockedInfoLabel->SetText(
          ui::LocalFormat(kTreasureSheet, 8, rules::GameUtils::GetTimeTextUseNanoSec(remain)));
      // Tested after the label is written, so the last text is the one for no time left. With no
      // reply the target is 0, and a clock at or past 0 ends the routine on its first pass.
      if (remain < 1) co_return;
      co_await engine::NextFrame{};
    }
  }(this));
}

// Scales a cell to the size of the map: half of ContinentW lands at half the width, which is 500
// on a map 1000 wide. The casts come before the division, since a whole-number division would give
// 0 for the cells inside the continent.
engine::Vec3 WorldTreasureUI::CoordinateToPosition(int32_t x, int32_t y) {
  const engine::Vec3 size = mapCollider->size;
  return {static_cast<float>(x) / static_cast<float>(core::GameConst::ContinentW) * size.x,
          static_cast<float>(y) / static_cast<float>(core::GameConst::ContinentH) * size.y, 0};
}

// The cell's position is relative to the map, so it goes through the collider's transform before
// the helper turns it into a camera position within bounds.
engine::Vec3 WorldTreasureUI::GetCameraPosition(town::UIDraggableContinentMapCamera& drag,
                                                int32_t x, int32_t y) {
  return field::ClampedMapCameraPosition(
      drag, mapCollider->GetObject().TransformPoint(CoordinateToPosition(x, y)), GetObject(),
      mapCameraZValue);
}

// Glides to the cell rather than jumping; without the drag component that Awake puts on the camera
// nothing moves.
void WorldTreasureUI::MoveToCoordinate(int32_t x, int32_t y) {
  auto* drag = mapCamera->GetObject().GetComponent<town::UIDraggableContinentMapCamera>();
  if (drag) field::GlideMapCamera(*drag, GetCameraPosition(*drag, x, y));
}

void WorldTreasureUI::SetMapUI() {
  engine::Object& root = *mapIconRoot.Get();
  for (engine::Object* child : std::vector<engine::Object*>(root.Children()))
    GetEngine().Destroy(child);
  // Cleared before the early return, so with no owners the map is left empty and
  // SortIconWidgetDepth finds no icons of the previous reply.
  iconObjDic.clear();
  if (!rspData || !rspData->OwnerInfos) return;
  for (const auto& owner : *rspData->OwnerInfos) {
    const auto type = static_cast<WorldTreasureType>(owner.WorldTreasureType);
    auto* icon = widgets::CreateView<ContinentMapIcon_WorldTreasure>(
        GetEngine(), "", &root, std::string(base::EnumName(type)));
    // Both coordinates have to be there before [0] and [1] are read. An owner entry without them
    // still gets its icon, which stays where it was created.
    if (owner.FieldPos && owner.FieldPos->size() >= 2)
      icon->GetObject().SetLocalPosition(
          CoordinateToPosition((*owner.FieldPos)[0], (*owner.FieldPos)[1]));
    icon->SetIcon(owner, 0);
    iconObjDic[type] = icon->GetObject().Weak();
  }
  // The icons are new and carry their own depths, so the drawing order has to be set again.
  SortIconWidgetDepth();
}

// Moves an icon's widgets into a band of depths of their own and keeps their order within the
// icon. With 3 widgets, order 0 gives depths 2, 3 and 4, and order 1 gives 5, 6 and 7. The bands
// stay apart as long as the icons have equal numbers of widgets.
void WorldTreasureUI::SetIconWidgetDepth(engine::Object& icon, int order) {
  auto widgets = icon.GetComponentsInChildren<widgets::UIWidget>(true);
  // A stable sort, so widgets of equal depth keep their relative order when they get distinct
  // numbers.
  std::stable_sort(widgets.begin(), widgets.end(),
                   [](auto* a, auto* b) { return a->Depth() < b->Depth(); });
  const int n = static_cast<int>(widgets.size());
  for (int i = 0; i < n; ++i) widgets[static_cast<std::size_t>(i)]->SetDepth(order * n + i + 2);
}

void WorldTreasureUI::SortIconWidgetDepth() {
  int order = 0;
  // The order goes up only for icons that exist, so treasures without a marker leave no gap
  // between the bands.
  auto apply = [&order](engine::Object* icon) { SetIconWidgetDepth(*icon, order++); };
  for (const auto& row : attributeList) {
    if (row.WorldTreasureType == selectTreasureType) continue;
    auto it = iconObjDic.find(row.WorldTreasureType);
    if (it != iconObjDic.end() && it->second.Get()) apply(it->second.Get());
  }
  // The chosen treasure is drawn above the others.
  auto it = iconObjDic.find(selectTreasureType);
  if (it != iconObjDic.end() && it->second.Get()) apply(it->second.Get());
}

// The row is built from the table and not from the owners, so treasures nobody holds appear too,
// with a lock.
void WorldTreasureUI::SetBottomListUI() {
  engine::Object& grid = *bottomIconGrid.Get();
  for (engine::Object* child : std::vector<engine::Object*>(grid.Children()))
    GetEngine().Destroy(child);
  toggleDic.clear();
  auto weak = WeakAs<WorldTreasureUI>();
  for (const auto& row : attributeList) {
    const auto type = row.WorldTreasureType;
    auto* icon = widgets::CreateView<WorldTreasureIcon>(GetEngine(), "", &grid,
                                                        std::string(base::EnumName(type)));
    icon->toggle->group = kBottomToggleGroup;
    // Done before SetInfo hooks up the change event, so marking the current choice does not run
    // OnChangeToggle.
    icon->toggle->Set(type == selectTreasureType, false);
    icon->SetInfo(
        type,
        [weak](WorldTreasureType t) {
          if (auto* self = weak.Get()) self->OnChangeSelectType(t);
        },
        !Owned(type));
    // Held weakly, because the next rebuild destroys these icons; OnForcedChangeSelectTreasure
    // tests the handle before using it.
    toggleDic[type] = icon->WeakAs<WorldTreasureIcon>();
  }
  // Comes after the last icon is in, so that one pass places the whole row.
  if (auto* layout = grid.GetComponent<widgets::UIGrid>()) layout->Reposition();
}

// Redraws the texts and the model for selectTreasureType, which has to be set before the call.
void WorldTreasureUI::SetSelectInfoUI() {
  ownerNameLabel->SetText(
      ui::LocalFormat(kTreasureSheet, 3,
                      rules::GameUtils::GetWorldTreasureOwnerNameWithAlliance(selectTreasureType)));
  treasureNameLabel->SetText(ui::LocalFormat(
      kTreasureSheet, 6, rules::GameUtils::GetWorldTreasureNameString(selectTreasureType)));
  const auto* owner = OwnerOf(selectTreasureType);
  const bool placed = owner && owner->FieldPos && owner->FieldPos->size() >= 2;
  // Without a place on the map the whole label is hidden, so the link of the treasure chosen
  // before cannot stay in view.
  coordinateLabel->GetObject().SetActive(placed);
  if (placed)
    coordinateLabel->SetText(
        rules::GameUtils::GetCoordinateLinkURLText((*owner->FieldPos)[0], (*owner->FieldPos)[1]));
  // Emptied first, so a model that fails to load, or has no animation, leaves no handle to the old
  // one.
  treasureAnimator = {};
  if (engine::Object* model = ShowModel(*treasureObjectRoot.Get(), selectTreasureType)) {
    if (auto* anim = model->GetComponentInChildren<engine::Animation>(true))
      treasureAnimator = anim->WeakAs<engine::Animation>();
    if (!isOpenDetailPopup) SetWorldTreasureAnimation(true);
  }
}

// The model stands still (and its light and particles go) while the information popup covers it.
void WorldTreasureUI::SetWorldTreasureAnimation(bool on) {
  // The handle gives null once its model is destroyed, and a treasure without an animation has
  // none; the light and particles are switched all the same.
  if (auto* anim = treasureAnimator.Get()) anim->SetEnabled(on);
  treasureLightObj->SetActive(on);
  // Inactive children are asked for as well; otherwise the particles switched off here could not
  // be found to be switched on again.
  for (auto* particles : treasureObjectRoot->GetComponentsInChildren<engine::ParticleSystem>(true))
    particles->GetObject().SetActive(on);
}

void WorldTreasureUI::OnChangeSelectType(WorldTreasureType type) {
  // Choosing the shown treasure again would only load the same model a second time.
  if (type == selectTreasureType) return;
  // Stored before the calls that follow, since SetSelectInfoUI and SortIconWidgetDepth both read
  // it.
  selectTreasureType = type;
  SetSelectInfoUI();
  if (const auto* owner = OwnerOf(type); owner && owner->FieldPos && owner->FieldPos->size() >= 2)
    MoveToCoordinate((*owner->FieldPos)[0], (*owner->FieldPos)[1]);
  SortIconWidgetDepth();
}

// Called when the information popup's arrows change its treasure. It works through the toggle and
// not through OnChangeSelectType, so the bottom row changes along with the texts and the map. A
// type without a live icon is ignored.
void WorldTreasureUI::OnForcedChangeSelectTreasure(WorldTreasureType type) {
  auto it = toggleDic.find(type);
  if (it == toggleDic.end() || !it->second.Get()) return;
  WorldTreasureIcon* icon = it->second.Get();
  // Its group switches the others off; the change event selects it.
  icon->toggle->Set(true);
}

void WorldTreasureUI::OnClickTreasureInfoButton() {
  isOpenDetailPopup = true;
  SetWorldTreasureAnimation(false);
  auto* info =
      ui::UIManager::instance()->MakePopup<WorldTreasureInfoUI>(ui::PopupType::WorldTreasureInfo);
  if (!info) return;
  // Both callbacks hold the map weakly, as it may be closed before the popup. The first lets the
  // map follow the arrows; the second runs after the popup's back button and sets the model going
  // again.
  auto weak = WeakAs<WorldTreasureUI>();
  info->SetInfo(
      selectTreasureType, WorldTreasureUIType::Dictionary,
      [weak](WorldTreasureType t) {
        if (auto* self = weak.Get()) self->OnForcedChangeSelectTreasure(t);
      },
      [weak] {
        if (auto* self = weak.Get()) {
          self->isOpenDetailPopup = false;
          self->SetWorldTreasureAnimation(true);
        }
      });
}

void WorldTreasureUI::OnClickOpenHistoryButton() {
  if (auto* hub = routine::Hub<routine::HubWorldTreasure>()) hub->OpenWorldTreasureHistoryPopup();
}

void WorldTreasureUI::OnClickBackButton() {
  ui::UIManager::instance()->ClosePopup(ui::PopupType::WorldTreasure);
}

// Closes the other open popups along with this one, whereas the back button closes just the map.
void WorldTreasureUI::OnClickCloseButton() { ui::UIManager::instance()->CloseAllPopup(); }

// ---------------------------------------------------------------------------------------------
// The information popup

void WorldTreasureInfoUI::Awake() {
  PopupController::Awake();
  if (!GetObject().GetComponent<WorldTreasureObserver>())
    GetObject().AddComponent<WorldTreasureObserver>();
  // These three parts are plain objects, so a button is added where the object has none before its
  // handler is bound.
  for (auto [part, handler] :
       {std::pair{&leftArrowObj, &WorldTreasureInfoUI::OnClickLeftButton},
        std::pair{&rightArrowObj, &WorldTreasureInfoUI::OnClickRightButton},
        std::pair{&shareButtonObj, &WorldTreasureInfoUI::OnclickShareButton}}) {
    engine::Object& o = *part->Get();
    auto* b = o.GetComponent<widgets::UIButton>();
    if (!b) b = o.AddComponent<widgets::UIButton>();
    BindClick(b, this, handler);
  }
  BindClick(backButton.Get(), this, &WorldTreasureInfoUI::OnClickBackButton);
}

// For a caller that wants to follow along: changeCB runs after each arrow step, closeCB after the
// back button. A former owner plays no part here, so a name left from another call is cleared.
void WorldTreasureInfoUI::SetInfo(WorldTreasureType type, WorldTreasureUIType uiType,
                                  std::function<void(WorldTreasureType)> changeCB,
                                  std::function<void()> close) {
  currenTreasureType = type;
  UIType = uiType;
  ChangeCB = std::move(changeCB);
  closeCB = std::move(close);
  oldUserName.clear();
  InitUI();
}

// Takes the former owner's name, which OnclickShareButton passes on; a name that is not empty also
// changes the code it sends.
void WorldTreasureInfoUI::SetInfo(WorldTreasureType type, WorldTreasureUIType uiType,
                                  const std::string& oldOwner) {
  currenTreasureType = type;
  UIType = uiType;
  oldUserName = oldOwner;
  InitUI();
}

void WorldTreasureInfoUI::SetInfo(WorldTreasureType type, WorldTreasureUIType uiType) {
  currenTreasureType = type;
  UIType = uiType;
  // Cleared so that a name given in an earlier call cannot turn up in a later share.
  oldUserName.clear();
  InitUI();
}

// Redraws the page for currenTreasureType, which SetInfo and Page set before they call this. The
// arrows belong to the Dictionary kind and the share button to the Get kind; another kind shows
// neither.
void WorldTreasureInfoUI::InitUI() {
  const auto* row = AttributeOf(currenTreasureType);
  if (!row) {
    // A shared link may name a treasure we do not know: nothing to show.
    engine::log::Info("WorldTreasureInfoUI: no treasure of type " +
                      std::to_string(static_cast<int>(currenTreasureType)));
    ui::UIManager::instance()->ClosePopup(ui::PopupType::WorldTreasureInfo);
    // Closing may destroy this popup, so no member is touched after it.
    return;
  }
  nameLabel->SetText(rules::GameUtils::GetWorldTreasureNameString(currenTreasureType));
  explainLabel->SetText(rules::GameUtils::GetWorldTreasureExplainString(currenTreasureType));
  // A new treasure's text reads from its first line.
  if (auto* scroll = explainLabel->GetObject().GetComponentInParent<widgets::UIScrollView>(true))
    scroll->ResetPosition();
  leftArrowObj->SetActive(UIType == WorldTreasureUIType::Dictionary);
  rightArrowObj->SetActive(UIType == WorldTreasureUIType::Dictionary);
  shareButtonObj->SetActive(UIType == WorldTreasureUIType::Get);
  SetSkillInfoUI();
  ShowModel(*treasureObjectRoot.Get(), currenTreasureType);
}

// Sorts the treasure's mappings into two groups: each passive skill adds a line of text when its
// row is found, and the first skill of another kind becomes the active one. Further active
// mappings are passed over.
void WorldTreasureInfoUI::SetSkillInfoUI() {
  const auto table = TreasureTable();
  if (!table) return;
  const nDataTables::cWorldTreasure_SkillMapping* active = nullptr;
  std::vector<std::string> passives;
  for (const auto& m : table->WorldTreasure_SkillMapping) {
    if (m.WorldTreasureType != currenTreasureType) continue;
    if (m.WorldTreasureSkillGroup != WorldTreasureSkillTypeGroup::WTSTG_Passive) {
      if (!active) active = &m;
      continue;
    }
    for (const auto& p : table->WorldTreasureSkill_Passive)
      if (p.WorldTreasureSkillType == m.WorldTreasureSkillType) {
        passives.push_back(ui::LocalFormat(
            kTreasureSheet, 5, rules::GameUtils::GetEffectExplainString(p.EffectTypeID),
            rules::GameUtils::GetEffectValueString(p.EffectTypeID, p.EffectValue)));
        break;
      }
  }
  std::string passiveText;
  // The line break goes before each entry but the first, so two passives give two lines with no
  // blank one, and none gives an empty label.
  for (std::size_t i = 0; i < passives.size(); ++i) passiveText += (i ? "\n" : "") + passives[i];
  passiveSkillExplainLabel->SetText(passiveText);
  if (!active) return;
  // Stays null when the table has no display row for the skill; the explanation is then an empty
  // text.
  const nDataTables::cWorldTreasureSkillDisplay* display = nullptr;
  for (const auto& d : table->WorldTreasureSkillDisplay)
    if (d.WorldTreasureSkillType == active->WorldTreasureSkillType) display = &d;
  const std::string explain = display ? ui::LocalText("String_Explain_WorldTreasureSkill",
                                                      display->WorldTreasurSkillExplainString)
                                      : std::string();
  if (active->WorldTreasureSkillGroup == WorldTreasureSkillTypeGroup::WTSTG_DurationActive) {
    for (const auto& a : table->WorldTreasureSkill_Active) {
      if (a.WorldTreasureSkillType != active->WorldTreasureSkillType) continue;
      activeSkillExplainLabel->SetText(explain);
      activeSkillCooltimeLabel->SetText(rules::GameUtils::GetTimeTextUseSec(a.CoolTimeSec));
      activeSkillLvConditionLabel->SetText(ui::LocalFormat(kTreasureSheet, 14, a.SkillLevelLimit));
      // Stays 0 when no effect row matches. The count is shown from 2 up, so both 0 and 1 hide it.
      int uses = 0;
      if (const auto effects = datatables::EffectTable())
        for (const auto& e : effects->DurationActiveEffect)
          if (e.DurationActiveSkillType == a.DurationActiveSkillType) {
            uses = e.EffectApplyCount;
            break;
          }
      durationSkillUseCntObj->SetActive(uses > 1);
      durationSkillUseCntLabel->SetText(ui::LocalFormat(kTreasureSheet, 30, uses));
      break;
    }
  } else if (active->WorldTreasureSkillGroup == WorldTreasureSkillTypeGroup::WTSTG_Buff) {
    for (const auto& b : table->WorldTreasureSkill_Buff) {
      if (b.WorldTreasureSkillType != active->WorldTreasureSkillType) continue;
      activeSkillExplainLabel->SetText(explain);
      activeSkillCooltimeLabel->SetText(rules::GameUtils::GetTimeTextUseSec(b.CoolTimeSec));
      activeSkillLvConditionLabel->SetText(ui::LocalFormat(kTreasureSheet, 14, b.SkillLevelLimit));
      // A buff has no use count, so the count that a duration skill may have shown before it is
      // hidden.
      durationSkillUseCntObj->SetActive(false);
      break;
    }
  }
  // The skill lines changed length: the grid under them closes up.
  if (auto* grid = activeSkillExplainLabel->GetObject().GetComponentInParent<widgets::UIGrid>(true))
    grid->Reposition();
}

// Steps by the display order number and not by the position in the list. With orders 1 to 5, -1
// from 1 looks for 0, finds none and takes the last row; +1 from 5 looks for 6 and takes the
// first. A gap in the numbers would count as an end as well, so the orders have to be consecutive.
void WorldTreasureInfoUI::Page(int step) {
  const auto list = SortedAttributes();
  const auto* current = AttributeOf(currenTreasureType);
  if (list.empty() || !current) return;
  const int want = current->WorldTreasureIconOder + step;
  const nDataTables::cWorldTreasure_Attribute* found = nullptr;
  for (const auto& row : list)
    if (row.WorldTreasureIconOder == want) found = &row;
  // Past either end the row wraps round.
  if (!found) found = step < 0 ? &list.back() : &list.front();
  currenTreasureType = found->WorldTreasureType;
  InitUI();
  // Comes last, so the map follows once this page already shows the new treasure. Forms of SetInfo
  // without callbacks may leave it unset.
  if (ChangeCB) ChangeCB(currenTreasureType);
}

void WorldTreasureInfoUI::OnClickLeftButton() { Page(-1); }
void WorldTreasureInfoUI::OnClickRightButton() { Page(+1); }

// The former owner's name decides the code that goes with the share: 51 when it is empty, 52 when
// there is one.
void WorldTreasureInfoUI::OnclickShareButton() {
  ui::UIManager::instance()->MakePopup(ui::PopupType::MailShared);
  constexpr int kWorldTreasureGet = 51, kWorldTreasurePlunderGet = 52;
  // With no hook set, the share popup opens but is given nothing to share.
  if (shareToChat)
    shareToChat(currenTreasureType, oldUserName,
                oldUserName.empty() ? kWorldTreasureGet : kWorldTreasurePlunderGet);
}

// Takes the button away once the share is sent, so the same treasure is not shared again from this
// page; InitUI decides afresh for the next one.
void WorldTreasureInfoUI::OnSendChatForShare() { shareButtonObj->SetActive(false); }

void WorldTreasureInfoUI::OnClickBackButton() {
  // Copied first, because closing may destroy this popup and closeCB with it. The callback then
  // runs when the popup no longer covers the map.
  auto close = closeCB;
  ui::UIManager::instance()->ClosePopup(ui::PopupType::WorldTreasureInfo);
  if (close) close();
}

// ---------------------------------------------------------------------------------------------
// The history popup

void WorldTreasureRecordList::SetInfo(const pc::WorldTreasureHistoryInfo& entry) {
  using ownmarch::Str;
  namespace GU = rules::GameUtils;
  const std::string owner =
      GU::GetAllianceInitialWithText(Str(entry.OwnerAllianceInitial), Str(entry.OwnerNickname));
  const std::string lost = GU::GetAllianceInitialWithText(Str(entry.LostOwnerAllianceInitial),
                                                          Str(entry.LostOwnerNickname));
  const std::string treasure =
      GU::GetWorldTreasureNameString(static_cast<WorldTreasureType>(entry.WorldTreasureType));
  constexpr const char* kHistorySheet = "String_Explain_WorldTreasureSkillHistory";
  using H = nDataTables::WorldTreasureHistoryType;
  // Each kind names the lords it concerns: an acquisition the new owner, a plunder the new and the
  // former one, a lapse just the lord who lost the treasure.
  switch (static_cast<H>(entry.HistoryType)) {
    case H::WTHT_AcquisitionHistory:
      explainLabel->SetText(ui::LocalFormat(kHistorySheet, 1, owner, treasure));
      break;
    case H::WTHT_PlunderHistory:
      explainLabel->SetText(ui::LocalFormat(kHistorySheet, 2, owner, lost, treasure));
      break;
    case H::WTHT_LapseHistory:
      explainLabel->SetText(ui::LocalFormat(kHistorySheet, 3, lost, treasure));
      break;
    default:
      // Rows are reused, so an unknown kind has to clear the text left by the entry shown before.
      explainLabel->SetText("");
      break;
  }
  timeLabel->SetText(GU::GetTimeTextUseNanoSec2(entry.HistoryTime, false));
}

void WorldTreasureRecordUI::Awake() {
  PopupController::Awake();
  if (!GetObject().GetComponent<WorldTreasureObserver>())
    GetObject().AddComponent<WorldTreasureObserver>();
  BindClick(backButton.Get(), this, &WorldTreasureRecordUI::OnClickBackButton);
}

// Finds the scroll parts or builds them, once; later calls end at the first line. A panel built
// here shows 6 * 60 = 360 units, six rows.
void WorldTreasureRecordUI::FindRecyclingScroll() {
  if (recyclingScroll) return;
  engine::Object& area = *scrollObj.Get();
  if (!area.GetComponent<widgets::UIPanel>()) {
    auto* panel = area.AddComponent<widgets::UIPanel>();
    panel->clipping = widgets::Clipping::SoftClip;
    panel->baseClipRegion = {0, 0, 900, 6 * kHistoryRowHeight};
  }
  if (!area.GetComponent<widgets::UIScrollView>())
    area.AddComponent<widgets::UIScrollView>()->movement = widgets::Movement::Vertical;
  engine::Object* grid = area.Find("Grid");
  if (!grid) grid = area.CreateChild("Grid");
  engine::Object* item = area.Find("Row");
  if (!item) {
    item = area.CreateChild("Row");
    item->AddComponent<WorldTreasureRecordList>()->BindParts();
    // A drag on a row moves the list.
    item->AddComponent<widgets::UIDragScrollView>();
  }
  // Stays hidden, because it is the pattern for the cells and not an entry.
  item->SetActive(false);
  recyclingScroll = grid->GetComponent<ui::RecyclingScroll>();
  if (!recyclingScroll) recyclingScroll = grid->AddComponent<ui::RecyclingScroll>();
  recyclingScroll->itemObject = item->Weak();
  recyclingScroll->columnLimit = 1;
  recyclingScroll->cellWidth = 900;
  recyclingScroll->cellHeight = kHistoryRowHeight;
}

// Takes the first page; one shorter than WorldTreasureHistotyCount is also the last, and an empty
// one shows the notice instead. historyList has to be filled before SetScroll, since SetListCB
// reads it by index.
void WorldTreasureRecordUI::SetInfo(const std::vector<pc::WorldTreasureHistoryInfo>& list) {
  if (static_cast<int>(list.size()) < core::GameConst::WorldTreasureHistotyCount)
    isEndOfList = true;
  emptyObj->SetActive(list.empty());
  historyList = list;
  FindRecyclingScroll();
  auto weak = WeakAs<WorldTreasureRecordUI>();
  recyclingScroll->SetScroll(static_cast<int>(historyList.size()),
                             [weak](engine::Object* cell, int index) {
                               auto* self = weak.Get();
                               return self && self->SetListCB(cell, index);
                             });
}

// Fills one cell and asks for the next page a little early: with 20 entries, index 18 or 19 sends
// the request. requestNextList holds back further ones until the page arrives or fails.
bool WorldTreasureRecordUI::SetListCB(engine::Object* row, int index) {
  const int count = static_cast<int>(historyList.size());
  if (index > count - 3 && !isEndOfList && !requestNextList) {
    requestNextList = true;
    if (auto* hub = routine::Hub<routine::HubWorldTreasure>()) {
      auto weak = WeakAs<WorldTreasureRecordUI>();
      // The request carries the number of entries already held. Its callback deals with failure
      // alone: a missing reply or an error code allows another try. The entries themselves arrive
      // through OnAddWorldTreasureHistory.
      hub->ReqGetWorldTreasureHistory(
          count,
          [weak](const std::any&, const std::any& rsp) {
            const auto* reply =
                std::any_cast<std::shared_ptr<pc::RspGetWorldTreasureHistory_data>>(&rsp);
            auto* self = weak.Get();
            if (self && (!reply || !*reply || (*reply)->Error != nDataTables::ErrorCode::EC_None))
              self->OnHistoryPageFailed();
          },
          net::SendType::NotUseCommonErrorAction);
    }
  }
  // Comes after the paging step, so an index past the last entry can still ask for more, though
  // its cell gets no data.
  if (index < 0 || index >= count || !row) return false;
  auto* line = row->GetComponent<WorldTreasureRecordList>();
  if (!line) line = row->AddComponent<WorldTreasureRecordList>();
  line->SetInfo(historyList[static_cast<std::size_t>(index)]);
  return true;
}

void WorldTreasureRecordUI::OnAddWorldTreasureHistory(
    const std::vector<pc::WorldTreasureHistoryInfo>& page) {
  if (static_cast<int>(page.size()) < core::GameConst::WorldTreasureHistotyCount)
    isEndOfList = true;
  for (const auto& entry : page) {
    historyList.push_back(entry);
    // The entry is in historyList before its index is passed on, since the cell is filled from
    // there through SetListCB.
    if (recyclingScroll) recyclingScroll->AddItem(static_cast<int>(historyList.size()) - 1);
  }
  // Cleared after the loop. Were it cleared before, a cell filled during the loop could ask for
  // more with a count that leaves out the rest of this page.
  requestNextList = false;
}

// The list and isEndOfList stay as they are, so the next cell drawn near the end asks for the same
// page again.
void WorldTreasureRecordUI::OnHistoryPageFailed() { requestNextList = false; }

void WorldTreasureRecordUI::OnClickBackButton() {
  ui::UIManager::instance()->ClosePopup(ui::PopupType::WorldTreasureRecord);
}

// ---------------------------------------------------------------------------------------------
// The skill detail popup

WorldTreasureSkillQuickSlotDetailUI* WorldTreasureSkillQuickSlotDetailUI::Open(
    nDataTables::WorldTreasureSkillType skill) {
  auto* mgr = ui::UIManager::instance();
  // A detail popup still open, perhaps for another skill, is closed first, so that just one is
  // shown.
  mgr->ClosePopup(ui::PopupType::WorldTreasureSkillQuickSlotDetail);
  auto* popup = mgr->MakePopup<WorldTreasureSkillQuickSlotDetailUI>(
      ui::PopupType::WorldTreasureSkillQuickSlotDetail);
  if (popup) popup->SetInfo(skill);
  return popup;
}

void WorldTreasureSkillQuickSlotDetailUI::Awake() {
  PopupController::Awake();
  if (!GetObject().GetComponent<WorldTreasureObserver>())
    GetObject().AddComponent<WorldTreasureObserver>();
  // The use button is switched through its collider.
  engine::Object& use = useButton->GetObject();
  if (!use.GetComponent<widgets::BoxCollider>()) use.AddComponent<widgets::BoxCollider>();
  BindClick(useButton.Get(), this, &WorldTreasureSkillQuickSlotDetailUI::OnClickSkillUseButton);
  BindClick(backButton.Get(), this, &WorldTreasureSkillQuickSlotDetailUI::OnClickBackButton);
}

void WorldTreasureSkillQuickSlotDetailUI::SetInfo(nDataTables::WorldTreasureSkillType skill) {
  skillType = skill;
  // Emptied before the table is searched, so a skill that is not found leaves no mapping of an
  // earlier one behind. The handlers that test skillMapping then do nothing.
  skillMapping.reset();
  const auto table = TreasureTable();
  if (!table) return;
  for (const auto& m : table->WorldTreasure_SkillMapping)
    if (m.WorldTreasureSkillType == skill) {
      skillMapping = m;
      break;
    }
  if (!skillMapping) return;
  treasureNameLabel->SetText(
      rules::GameUtils::GetWorldTreasureNameString(skillMapping->WorldTreasureType));
  ShowModel(*treasureObjRoot.Get(), skillMapping->WorldTreasureType);
  const nDataTables::cWorldTreasureSkillDisplay* display = nullptr;
  for (const auto& d : table->WorldTreasureSkillDisplay)
    if (d.WorldTreasureSkillType == skill) display = &d;
  if (display) iconSprite->SetSpriteFromAtlases(display->WorldTreasureSkillIcon);
  const std::string explain = display ? ui::LocalText("String_Explain_WorldTreasureSkill",
                                                      display->WorldTreasurSkillExplainString)
                                      : std::string();
  // The table gives cool times in seconds while the labels work in nanoseconds: 3600 s become
  // 3,600,000,000,000. The 64-bit constant makes the product 64-bit; in signed 32 bits it would
  // overflow from 3 s up.
  constexpr int64_t kNanoPerSec = 1'000'000'000;
  if (skillMapping->WorldTreasureSkillGroup == WorldTreasureSkillTypeGroup::WTSTG_DurationActive) {
    for (const auto& a : table->WorldTreasureSkill_Active)
      if (a.WorldTreasureSkillType == skill) {
        explainLabel->SetText(explain);
        originCoolTime = a.CoolTimeSec * kNanoPerSec;
      }
  } else if (skillMapping->WorldTreasureSkillGroup == WorldTreasureSkillTypeGroup::WTSTG_Buff) {
    for (const auto& b : table->WorldTreasureSkill_Buff)
      if (b.WorldTreasureSkillType == skill) {
        explainLabel->SetText(explain);
        originCoolTime = b.CoolTimeSec * kNanoPerSec;
      }
  }
  // Both calls come after the table search, as the first reads skillMapping and the second
  // originCoolTime.
  SetUseSkillUI();
  SetCoolTimeInfo();
}

// Shows one of two things: the castle level the skill still needs, or the uses of a duration skill
// that has enough of them. With a limit of 10, castle level 9 shows the limit and level 10 does
// not.
void WorldTreasureSkillQuickSlotDetailUI::SetUseSkillUI() {
  const int limit = rules::GameUtils::GetWorldTreasureSkillLimitLevel(skillType);
  // Hidden first, because just one path below shows it again.
  useCntLabelObj->SetActive(false);
  const auto& town = core::GameData::MyTownInfo;
  // Missing town data counts as level 0, so a limit above 0 is shown as not reached.
  const int castle = town ? town->GetCastleLevel() : 0;
  if (castle < limit) {
    limitLevelLabelObj->SetActive(true);
    limitLevelLabel->SetText(ui::LocalFormat(kTreasureSheet, 21, limit));
  } else {
    limitLevelLabelObj->SetActive(false);
    const auto table = TreasureTable();
    const auto effects = datatables::EffectTable();
    if (skillMapping &&
        skillMapping->WorldTreasureSkillGroup ==
            WorldTreasureSkillTypeGroup::WTSTG_DurationActive &&
        table && effects) {
      for (const auto& a : table->WorldTreasureSkill_Active) {
        if (a.WorldTreasureSkillType != skillType) continue;
        for (const auto& e : effects->DurationActiveEffect) {
          // Three uses or more have their count shown here.
          if (e.DurationActiveSkillType != a.DurationActiveSkillType || e.EffectApplyCount <= 2)
            continue;
          // Stays 0 when the skill is not running, and the label then gives the full count. With 3
          // uses in the table and 2 left of a running skill it gives 2.
          int remain = 0;
          if (const auto& running = core::GameData::durationActiveSkillList)
            for (const auto& d : *running)
              if (d.DurationActiveSkillType == static_cast<uint16_t>(a.DurationActiveSkillType) &&
                  d.RemainCount > 0)
                remain = d.RemainCount;
          useCntLabelObj->SetActive(true);
          useCntlabel->SetText(remain > 0
                                   ? ui::LocalFormat(kTreasureSheet, 32, remain)
                                   : ui::LocalFormat(kTreasureSheet, 31, e.EffectApplyCount));
        }
      }
    }
  }
  // The button follows the complete check, not just the castle level tested above.
  useButton->SetIsEnabled(rules::GameUtils::CheckUseWorldTreasureSkill(skillType, false));
}

// Chooses among three states and leaves at most one tick set. With no cool time running, the label
// gets the skill's full cool time and both ticks stay 0, so Update leaves it alone. While the
// effect lasts, its end is counted down to; after that, the end of the cool time.
void WorldTreasureSkillQuickSlotDetailUI::SetCoolTimeInfo() {
  coolDownEndTick = 0;
  durationEndTick = 0;
  if (!rules::GameUtils::CheckWorldTreasureSkillCoolTime(skillType)) {
    coolTimeLabel->SetText(ui::LocalFormat(
        kTreasureSheet, 12, rules::GameUtils::GetTimeTextUseNanoSec(originCoolTime)));
  } else if (rules::GameUtils::CheckWorldTreasureSkillDurationTime(skillType)) {
    durationEndTick = rules::GameUtils::GetWorldTreasureSkillDurationTime(skillType);
  } else {
    coolDownEndTick = rules::GameUtils::GetWorldTreasureSkillCoolDownTick(skillType);
  }
  // Writes a running countdown at once instead of waiting for the next Update.
  UpdateCoolTimeLabel();
}

// Counts down to whichever tick is set: one 5,000,000,000 ahead of now gives the text for 5 s.
// Once it is reached neither branch applies, and the label keeps its last text until a
// notification brings SetCoolTimeInfo round again.
void WorldTreasureSkillQuickSlotDetailUI::UpdateCoolTimeLabel() {
  const int64_t now = ownmarch::Now();
  if (now < coolDownEndTick)
    coolTimeLabel->SetText(ui::LocalFormat(
        kTreasureSheet, 12, rules::GameUtils::GetTimeTextUseNanoSec(coolDownEndTick - now)));
  else if (now < durationEndTick)
    coolTimeLabel->SetText(ui::LocalFormat(
        kTreasureSheet, 7, rules::GameUtils::GetTimeTextUseNanoSec(durationEndTick - now)));
}

void WorldTreasureSkillQuickSlotDetailUI::Update() { UpdateCoolTimeLabel(); }

// Only sends the request; the button and the label change when the notifications come in.
void WorldTreasureSkillQuickSlotDetailUI::OnClickSkillUseButton() {
  if (auto* hub = routine::Hub<routine::HubWorldSkill>()) hub->ReqUseWorldTreasureSkill(skillType);
}

void WorldTreasureSkillQuickSlotDetailUI::OnClickBackButton() {
  ui::UIManager::instance()->ClosePopup(ui::PopupType::WorldTreasureSkillQuickSlotDetail);
}

// Refreshes the button and use count as well as the clock, and also serves as the common refresh
// for the two handlers that follow.
void WorldTreasureSkillQuickSlotDetailUI::OnChangeWorldTreasureSkillCoolTime() {
  SetUseSkillUI();
  SetCoolTimeInfo();
}

// Acts for buffs alone, which go from effect to cool time at this point; duration skills are
// refreshed by OnUpdateDurationActiveSkillInfo.
void WorldTreasureSkillQuickSlotDetailUI::OnWorldTreasureSkillDurationEnd() {
  if (skillMapping &&
      skillMapping->WorldTreasureSkillGroup == WorldTreasureSkillTypeGroup::WTSTG_Buff)
    OnChangeWorldTreasureSkillCoolTime();
}

// The running list that SetUseSkillUI reads for the uses left concerns duration skills alone, so
// the popup of a buff has nothing to redraw.
void WorldTreasureSkillQuickSlotDetailUI::OnUpdateDurationActiveSkillInfo() {
  if (skillMapping &&
      skillMapping->WorldTreasureSkillGroup == WorldTreasureSkillTypeGroup::WTSTG_DurationActive)
    OnChangeWorldTreasureSkillCoolTime();
}

void WorldTreasureSkillQuickSlotDetailUI::OnUpdateWorldtreasureInfo() {
  if (!skillMapping) return;
  const auto& login = core::GameData::rspLogin_data;
  // Without login data the name is empty, so the popup closes for a treasure that has an owner.
  // For a player who is logged in, a treasure that nobody holds any more closes it too.
  const std::string me = login ? ownmarch::Str(login->LordID) : std::string();
  // The treasure went to another lord: its skill is no longer mine to use.
  if (rules::GameUtils::GetWorldTreasureOwnerUUID(skillMapping->WorldTreasureType) != me)
    OnClickBackButton();
}

// Ties each of the four popup types to the class that MakePopup is asked for in the code above;
// the type and the class have to agree in both places.
void RegisterWorldTreasurePopups() {
  ui::UIManager::RegisterPopupController<WorldTreasureUI>(ui::PopupType::WorldTreasure);
  ui::UIManager::RegisterPopupController<WorldTreasureInfoUI>(ui::PopupType::WorldTreasureInfo);
  ui::UIManager::RegisterPopupController<WorldTreasureRecordUI>(ui::PopupType::WorldTreasureRecord);
  ui::UIManager::RegisterPopupController<WorldTreasureSkillQuickSlotDetailUI>(
      ui::PopupType::WorldTreasureSkillQuickSlotDetail);
}

}  // namespace field
