/*
 * Builds the tech tree of one category and keeps its nodes current while research runs. The popup
 * lays out the category's table rows once, creates an icon per node and hangs the line pieces
 * under the icon they belong to, so that an icon can light its own lines. Category and target must
 * be set before Start runs, since the build reads them there. Afterwards observers on the same
 * objects carry hub events in: start, finish and collect redraw an icon from the shared research
 * record, while timer steps move just the bar and time. A tap reads that record again to choose
 * between collecting and opening a popup.
 */
#include "town/research/AcademyTechTreeUI.h"

#include "base/Format.h"
#include "core/services/HubTown.h"
#include "core/services/Services.h"
#include "routine/HubAccess.h"
#include "routine/town/HubTownResearch.h"
#include "rules/device/DeviceSettings.h"
#include "rules/item/IconWidgets.h"
#include "rules/text/TimeUtils.h"
#include "rules/town/ResearchNames.h"
#include "text/QorLocal.h"
#include "town/buildings/BuildingsCommon.h"
#include "town/research/AcademyReserchInfoUI.h"
#include "town/research/ResearchCommon.h"
#include "town/research/TechTreeLayout.h"
#include "town/troops/ScreenBinding.h"
#include "widgets/ScreenDump.h"

namespace town {

namespace pc = packet_client2continent;
using nDataTables::TechnologyType;
using nDataTables::TownTechResearchWorkState;
using research::ResearchIs;

namespace {

// Channels are written as bytes over 255 because Color takes fractions: 135 / 255.f is about 0.53.
constexpr widgets::Color kLearnedName{255 / 255.f, 248 / 255.f, 152 / 255.f, 1};
constexpr widgets::Color kUnlearnedName{135 / 255.f, 135 / 255.f, 135 / 255.f, 1};
constexpr widgets::Color kResearchingBG{255 / 255.f, 223 / 255.f, 154 / 255.f, 1};
constexpr widgets::Color kGreyIcon{0.5f, 0.5f, 0.5f, 1};

// Start, finish and collect change what the node looks like as a whole, so they rerun InitUI. The
// timer step takes the short path and leaves the name, colours and lines alone.
class AcademyTechIconObserver : public ScreenObserver<AcademyTechIcon> {
 public:
  void OnStartResearchTownTechTimer(const pc::BuildingObj&) override { Refresh(); }
  void OnFinishResearchTownTechTimer(const pc::BuildingObj&) override { Refresh(); }
  void OnCollectedTownTech(const pc::BuildingObj&) override { Refresh(); }
  void OnUpdateResearchTownTechTimer(const pc::BuildingObj&, int64_t remain,
                                     float progress) override {
    // The lambda captures by reference, which is valid as long as With runs it before returning; a
    // deferred call would need copies.
    With([&](AcademyTechIcon& s) { s.OnUpdateResearch(remain, progress); });
  }

 private:
  void Refresh() {
    With([](AcademyTechIcon& s) { s.InitUI(); });
  }
};

class AcademyTechTreeObserver : public ScreenObserver<AcademyTechTreeUI> {
 public:
  void OnCollectedTownTech(const pc::BuildingObj&) override {
    With([](AcademyTechTreeUI& s) { s.SetTechProgressLabel(); });
  }
};

// Creates a bare named child object under the parent; the caller adds the component that gives it
// a function.
engine::Object* Template(engine::Object& parent, const std::string& name) {
  return parent.GetEngine().CreateObject(name, &parent);
}

}  // namespace

// ---- TechTreeLine ----------------------------------------------------------------------------

void TechTreeLine::SetActive(bool _Active) {
  // Lit and unlit lines get different depths, so the two kinds do not share a layer where they
  // overlap.
  sprite->SetDepth(_Active ? 0 : 1);
  sprite->SetSpriteName(_Active ? activeSpriteName : inactiveSpriteName);
}

void TechTreeLine::SetDirection(DirectionType _Type) {
  switch (_Type) {
    case DirectionType::Up:
      GetObject().SetLocalScale({1, 1, 1});
      break;
    case DirectionType::Down:
      // A scale of -1 on y mirrors the piece vertically, so one sprite serves both directions and
      // its height stays positive.
      GetObject().SetLocalScale({1, -1, 1});
      break;
  }
}

void TechTreeLine::SetHeight(int _Height) { sprite->SetHeight(_Height); }

// ---- AcademyTechIcon -------------------------------------------------------------------------

void AcademyTechIcon::Awake() {
  View::Awake();
  // The check keeps a single observer on the object; a second one would run each refresh twice.
  if (!GetObject().GetComponent<AcademyTechIconObserver>())
    GetObject().AddComponent<AcademyTechIconObserver>();
  BindClick(*this, Button.Get(), &AcademyTechIcon::SelectTechIcon);
}

void AcademyTechIcon::Start() {
  View::Start();
  InitUI();
}

void AcademyTechIcon::SetData(TechnologyType type) {
  curTechType = type;
  // May be null for a technology without a table entry; InitUI then skips icon and name and uses a
  // maximum level of 0.
  curTechnology_Attribute = research::TechAttribute(type);
}

void AcademyTechIcon::InitUI() {
  const pc::TownTechResearchInfo* record = research::Research();
  // Without a record the copy is reset to an empty one, so nothing of an earlier research lingers
  // here.
  curResearchInfo = record ? *record : pc::TownTechResearchInfo{};
  const int maxLev = curTechnology_Attribute ? curTechnology_Attribute->TechnologyMaxLev : 0;
  if (curTechnology_Attribute) {
    rules::GameUtils::SetTechIconSprite(IconSprite.Get(), curTechnology_Attribute->IconName);
    TechNameLabel->SetText(text::QorLocal::Format("String_Name_Technology",
                                                  curTechnology_Attribute->TechNameStringKey));
  }
  const int level = buildings::LearnedLevel(static_cast<uint16_t>(curTechType));
  // Being learned means having an entry in the learned list, whatever level that entry carries. It
  // decides the colours and lines, while the separate level lookup feeds the bar and its text.
  bool learned = false;
  if (const auto* list = research::LearnedList()) {
    for (const pc::TechnologyInfo& info : *list) {
      if (info.TechnologyType == static_cast<uint16_t>(curTechType)) learned = true;
    }
  }
  curTechInfo = pc::TechnologyInfo{};
  curTechInfo.TechnologyType = static_cast<uint16_t>(curTechType);
  curTechInfo.Level = static_cast<uint8_t>(level);
  IconBGSprite->color = widgets::Color::White();
  IconSprite->color = learned ? widgets::Color::White() : kGreyIcon;
  TechNameLabel->color = learned ? kLearnedName : kUnlearnedName;
  // The lines hang under the icon they start from, so this icon's learned state lights them. A
  // line attached after this loop keeps its sprite until InitUI runs again.
  for (TechTreeLine* line : GetObject().GetComponentsInChildren<TechTreeLine>(true))
    line->SetActive(learned);

  // The running research is laid over the learned look set above, so this block has to come after
  // it. ResearchDone shows a full bar and returns early, as the level fraction below would
  // otherwise replace it.
  if (research::ResearchTech() == curTechType) {
    if (ResearchIs(TownTechResearchWorkState::TTRWS_ResearchDone)) {
      IconBGSprite->color = widgets::Color::White();
      TechNameLabel->color = kLearnedName;
      ReserchingEffObj->SetActive(true);
      CompleteEffObj->SetActive(true);
      TechProgress->SetValue(1.f);
      TechProgressText->SetText(text::QorLocal::Format("String_UI_Academy", 50009));
      TechProgressThumb->SetActive(false);
      return;
    }
    // Returns without touching bar or text: the next timer step fills them through
    // OnUpdateResearch.
    if (ResearchIs(TownTechResearchWorkState::TTRWS_Researching)) {
      IconBGSprite->color = kResearchingBG;
      ReserchingEffObj->SetActive(true);
      return;
    }
    ReserchingEffObj->SetActive(false);
    CompleteEffObj->SetActive(false);
  } else {
    ReserchingEffObj->SetActive(false);
  }
  // Outside a running or finished research the bar shows levels: level 3 of 10 gives 0.3 and the
  // text "3/10". The test on maxLev avoids dividing by zero when the attribute is missing.
  TechProgress->SetValue(maxLev > 0 ? static_cast<float>(level) / static_cast<float>(maxLev) : 0.f);
  TechProgressText->SetText(base::Format("{0}/{1}", level, maxLev));
  TechProgressThumb->SetActive(false);
}

void AcademyTechIcon::OnUpdateResearch(int64_t remain, float progress) {
  // Each icon of the tree has its own observer and gets the step, so those of other technologies
  // must drop it or their level bars would show this research's time. The comparison uses
  // curTechInfo, which InitUI fills.
  if (static_cast<TechnologyType>(curTechInfo.TechnologyType) != research::ResearchTech()) return;
  TechProgress->SetValue(progress);
  TechProgressText->SetText(rules::GameUtils::GetTimeTextUseNanoSec(remain));
  TechProgressThumb->SetActive(true);
}

void AcademyTechIcon::SelectTechIcon() {
  const int level = buildings::LearnedLevel(static_cast<uint16_t>(curTechType));
  // Looks up the learned level and the one above it at the moment of the tap. At level 10 of 10
  // the second lookup asks for level 11, and a row with type TTG_None means there is no such
  // level.
  const research::TechData cur = research::LevelRow(curTechType, level);
  const research::TechData next = research::LevelRow(curTechType, level + 1);
  if (research::ResearchTech() == curTechType) {
    if (ResearchIs(TownTechResearchWorkState::TTRWS_ResearchDone)) {
      // Sends the request and opens nothing; the icon redraws when the collected event arrives.
      routine::Hub<routine::HubTownResearch>()->ReqCollectTownTech();
      return;
    }
    if (ResearchIs(TownTechResearchWorkState::TTRWS_Researching)) {
      OpenResearchInProgress(cur, next);
      return;
    }
  }
  // Reached also when this technology is in the record but neither running nor done, so such a tap
  // is treated like one on an idle technology.
  if (next.TechnologyType == TechnologyType::TTG_None) {
    OpenResearchMax(cur);
  } else {
    OpenResearchInfo(curTechType);
  }
}

// ---- AcademyTechTreeUI -----------------------------------------------------------------------

void AcademyTechTreeUI::Awake() {
  PopupController::Awake();
  if (!GetObject().GetComponent<AcademyTechTreeObserver>())
    GetObject().AddComponent<AcademyTechTreeObserver>();
  BindClick(*this, BackButton.Get(), &AcademyTechTreeUI::OnClickBackButton);
  BindClick(*this, CloseAllButton.Get(), &AcademyTechTreeUI::OnClickCloseAllButton);
}

void AcademyTechTreeUI::Start() {
  PopupController::Start();
  Init();
}

void AcademyTechTreeUI::SetData(nDataTables::TechnologyCategoryType type) {
  CategoryType = type;
  // Clearing the target makes the build fall back to a learned node, and a pointer flag left from
  // an earlier call cannot mark it.
  TargetTechType = TechnologyType::TTG_None;
  bSetPointObj = false;
}

void AcademyTechTreeUI::SetData(nDataTables::TechnologyCategoryType type,
                                TechnologyType targetType) {
  CategoryType = type;
  TargetTechType = targetType;
  bSetPointObj = true;
}

void AcademyTechTreeUI::Init() {
  InitUI();
  if (auto* hub = core::services::Get<core::services::HubTown>())
    hub->PlayContentsTuto(nDataTables::ContentsTutorialGroupType::CTGT_UITechResearch);
}

void AcademyTechTreeUI::InitUI() {
  if (built_) return;  // the layout stays as built while the popup is open
  built_ = true;
  TitleLabel->SetText(rules::GameUtils::GetTechnologyCategoryName(CategoryType));
  const auto table = datatables::TechnologyTable();
  const auto rows =
      table ? table->GetTechnologyDisplayData(CategoryType) : std::vector<research::DisplayRow>{};
  // Multiplies the column width by the interface direction so the layout can follow right-to-left
  // text. It changes the member itself, so it relies on the built_ guard: a second pass would
  // apply the factor again.
  ObjWidth *= static_cast<float>(rules::GameUtils::GetArabUIDirectionValue());
  research::TreeMetrics m{ObjWidth,   ObjHeight,       StartPosX, StartPosY,
                          LineStartX, BreakLineStartY, AddY};
  const research::TreeLayout layout = research::LayoutTechTree(rows, m);

  // Kept in the same order as layout.nodes, one entry per node, because each line piece names its
  // parent by index. Skipping a node in the loop would hang lines on the wrong icon.
  std::vector<engine::Object*> nodes;
  engine::Object* target = nullptr;
  for (const research::TreeNode& n : layout.nodes) {
    const auto type = n.row.TechnologyType;
    auto* icon = widgets::CreateView<AcademyTechIcon>(GetEngine(), "", ContainerObj.Get(),
                                                      std::to_string(static_cast<int>(type)));
    icon->GetObject().SetLocalPosition({n.x, n.y, 0});
    // Where each node and line piece sits is part of what the player reads off the tree.
    widgets::ShowPlaceOnDump(icon->Button->GetObject(), *ContainerObj.Get(), true);
    icon->SetData(type);
    nodes.push_back(&icon->GetObject());
    if (TargetTechType != TechnologyType::TTG_None) {
      // With a requested technology, the matching node becomes the target. Otherwise the last
      // learned node in layout order wins: if the first two of five are learned, the second is
      // chosen. If neither case finds one, the scroll stays where it is.
      if (type == TargetTechType) target = &icon->GetObject();
    } else if (buildings::LearnedLevel(static_cast<uint16_t>(type)) >= 1) {
      target = &icon->GetObject();
    }
  }
  int count = 0;
  for (const research::TreeLinePiece& p : layout.pieces) {
    // The counter runs over the whole tree and not per node, so names go on like "StraightLine1",
    // "BreakLine2" even under different icons.
    engine::Object* line = Template(
        *nodes[p.node], (p.straight ? "StraightLine" : "BreakLine") + std::to_string(++count));
    auto* piece = line->AddComponent<TechTreeLine>();
    // Binds the parts by hand because SetHeight below uses the sprite at once.
    piece->BindParts();
    line->SetLocalPosition({p.x, p.y, 0});
    // Straight pieces keep the sprite's own height and the default upward direction; only bent
    // ones are flipped and stretched to the row distance.
    if (!p.straight) {
      if (p.down) piece->SetDirection(TechTreeLine::DirectionType::Down);
      piece->SetHeight(p.height);
    }
    widgets::ShowPlaceOnDump(*line, *nodes[p.node], true);
    widgets::ShowSizeOnDump(*line);
  }
  if (target) MoveScrollToTechTarget(target, bSetPointObj);
  SetTechProgressLabel();
}

void AcademyTechTreeUI::MoveScrollToTechTarget(engine::Object* _target, bool _setPointObj) {
  // Moves the content against the node's x: a node at 800 shifts it by -800. The bounds call must
  // follow, as it pulls the content back when that overshoots near an end.
  ScrollView->MoveRelative({-_target->LocalPosition().x, 0, 0});
  ScrollView->RestrictWithinBounds(true);
  // The marker that shows which research the opener points at.
  if (_setPointObj)
    Template(*_target, "Pointer")
        ->AddComponent<widgets::UISprite>()
        ->SetSpriteName("Common_ScrollPointer");
}

void AcademyTechTreeUI::SetTechProgressLabel() {
  // Recounted from the learned data on each call, so the collect event needs no more than this to
  // bring the total up to date.
  const auto [learned, max] = research::CategoryTotals(CategoryType);
  TechProgressLabel->SetText(text::QorLocal::Format("String_UI_Academy", 50008, learned, max));
}

void AcademyTechTreeUI::OnClickBackButton() {
  ui::UIManager::instance()->ClosePopup(ui::PopupType::AcademyTechTree);
}

void AcademyTechTreeUI::OnClickCloseAllButton() { ui::UIManager::instance()->CloseAllPopup(); }

void OpenAcademyTechTree(nDataTables::TechnologyCategoryType category, TechnologyType target) {
  auto* tree =
      ui::UIManager::instance()->MakePopup<AcademyTechTreeUI>(ui::PopupType::AcademyTechTree);
  // A null popup means nothing was opened, so there is nothing to fill. The data goes in after
  // MakePopup returns and has to be there before Start builds the tree.
  if (!tree) return;
  if (target == TechnologyType::TTG_None) {
    tree->SetData(category);
  } else {
    tree->SetData(category, target);
  }
}

}  // namespace town
