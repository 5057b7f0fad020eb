/*
 * Shows one requirement as a row with an icon, a met or unmet mark, a text and, where something
 * can be done about it, a button. A SetData overload stores the requirement in the row's fields,
 * sets ConditionType and judges it against the current town, wallet or items. The observer added
 * in Create then passes game notifications to the row, and each handler first checks
 * ConditionType, so a row ignores news about other kinds of requirement. Hammer rows follow a
 * countdown, while tech, item and resource rows run their SetData again with the stored values.
 * Buttons lead to a shop, a finish request, a popup or, through MoveToBuildPoint, a place in the
 * town.
 */
#include "town/buildings/CommonConditionIcon.h"

#include <algorithm>

#include "core/GameData.h"
#include "core/MyTownInfo.h"
#include "protocol/LoginCommands.h"
#include "protocol/TownCommands.h"
#include "routine/HubAccess.h"
#include "routine/item/HubWallet.h"
#include "routine/town/HubTownHammer.h"
#include "routine/town/HubTownResearch.h"
#include "rules/item/IconWidgets.h"
#include "rules/item/ItemUtils.h"
#include "rules/item/WalletUtils.h"
#include "rules/text/TimeUtils.h"
#include "rules/town/QuestNaviRules.h"
#include "rules/town/TownHolder.h"
#include "rules/town/TownNoticeRules.h"
#include "rules/town/WorkTimes.h"
#include "tables/groups/TechnologyTable.h"
#include "text/QorLocal.h"
#include "town/MyTownUI.h"
#include "town/QuestNaviTown.h"
#include "town/TownCamera.h"
#include "town/TownData.h"
#include "town/buildings/BuildingBuildUI.h"
#include "town/buildings/BuildingUpgradeUI.h"
#include "town/buildings/BuildingsCommon.h"
#include "town/research/ResearchCommon.h"
#include "ui/Popups.h"
#include "ui/UseGoldCoinUI.h"

namespace town {

namespace pc = packet_client2continent;
using nDataTables::BuildingState;
using nDataTables::BuildingType;

namespace {

constexpr const char* kCommonSheet = "String_UI_Common";

// Building states arrive as plain 16-bit numbers, so the enum value is cast to compare them.
bool Is(uint16_t state, BuildingState s) { return state == static_cast<uint16_t>(s); }

// Without town info this gives an empty list, so the caller treats the building as not built.
std::vector<pc::BuildingObj*> BuildingsOf(BuildingType type) {
  const auto& t = core::GameData::MyTownInfo;
  return t ? t->GetBuildingObjList(type) : std::vector<pc::BuildingObj*>{};
}

}  // namespace

// The name serves both for creating the view under the grid and as the name of the row's object.
CommonConditionIcon* CommonConditionIcon::Create(engine::Object& grid, const std::string& name) {
  auto* row = widgets::CreateView<CommonConditionIcon>(
      grid.GetEngine(), "UI/Building/BuildConditionIcon", &grid, name);
  row->GetObject().SetName(name);
  // Added only when the view has none yet: a second observer on the row would run every handler
  // twice per notification.
  if (!row->GetObject().GetComponent<CommonConditionIconObserver>()) {
    row->GetObject().AddComponent<CommonConditionIconObserver>();
  }
  return row;
}

void CommonConditionIcon::UpdateCorrect(bool correct) {
  bCorrect = correct;
  CheckObj->SetActive(correct);
  UnCheckObj->SetActive(!correct);
}

// Handlers are cleared before anything else because the same row is set up repeatedly, by SetData
// and on countdown updates. Passing nullptr therefore leaves no old action behind and hides the
// button.
void CommonConditionIcon::SetButton(std::function<void()> onClick) {
  btn->onClick.clear();
  btn->GetObject().SetActive(onClick != nullptr);
  if (onClick) widgets::EventDelegate::Set(btn->onClick, std::move(onClick));
}

// Puts the name before the number, the opposite order to Unmet, so the two must not be given each
// other's text keys.
void CommonConditionIcon::Title(int key, const std::string& a, int b) {
  TitleLabel->SetText(text::QorLocal::Format(kCommonSheet, key, a, b));
}

// The unmet row shares its key with the HUD's lord line, whose text takes the level first.
void CommonConditionIcon::Unmet(const std::string& name, int level) {
  TitleLabel->SetText(text::QorLocal::Format(kCommonSheet, 50002, level, name));
}

void CommonConditionIcon::Explain(int key) {
  ExplainLabel->SetText(text::QorLocal::Get(kCommonSheet, key));
}

// A row for a work slot that is busy. It starts without a button and with a plain name and level;
// OnUpdateHammerTimer later puts in the remaining time and the finish button.
void CommonConditionIcon::SetData(const pc::HammerObj& hammer) {
  ConditionType = eType::Hammer;
  ConditionHammer = hammer;
  rules::GameUtils::SetCommonIconSprite(
      IconSprite.Get(),
      hammer.Slot == static_cast<uint16_t>(nDataTables::BuildHammerSlot::BHS_First)
          ? "icon_buildhammer"
          : "icon_buildhammer2");
  // Stays unmet for as long as the row exists in this form, since it stands for work still
  // running.
  UpdateCorrect(false);
  const auto& t = core::GameData::MyTownInfo;
  // The slot knows only a position, so the building is looked up there. If none is found the name
  // is empty and the level is 1.
  const pc::BuildingObj* b = t ? t->GetBuildingObjAt(hammer.BuildingPos) : nullptr;
  ConditionBuildingName = b ? buildings::BuildingName(static_cast<BuildingType>(b->Type)) : "";
  // A building still under construction stands at level 0 and is going to level 1.
  ConditionBuildingLevel = b ? std::max<int>(b->Level, 1) : 1;
  Unmet(ConditionBuildingName, ConditionBuildingLevel);
  SetButton(nullptr);
}

// Met when one building of the type has the level. Otherwise the row either follows an upgrade
// that will reach it or offers a button to the place where the player can build or upgrade.
void CommonConditionIcon::SetData(BuildingType type, int level) {
  ConditionType = eType::Building;
  buildings::SetBuildingIcon(IconSprite.Get(), type);
  ConditionBuildingName = buildings::BuildingName(type);
  ConditionBuildingLevel = level;
  auto list = BuildingsOf(type);
  // Position and type are captured by value because the click comes long after this call has
  // returned.
  auto goTo = [type](int32_t pos) { return [pos, type] { MoveToBuildPoint(pos, type); }; };
  if (list.empty()) {
    // The free point is chosen now, when the row is filled, and not again at the click.
    const int32_t target = rules::GameUtils::FindFreeBuildPoint(type);
    UpdateCorrect(false);
    Unmet(ConditionBuildingName, level);
    Explain(50014);
    SetButton(goTo(target));
    return;
  }
  // One good building is enough: with level 5 required, buildings at 3 and 6 satisfy the row
  // through the 6. A building being demolished does not count, whatever its level.
  for (const pc::BuildingObj* b : list) {
    if (b->Level >= level && !Is(b->State, BuildingState::BuildingState_Demolishing)) {
      UpdateCorrect(true);
      Title(50001, ConditionBuildingName, level);
      return;
    }
  }
  // Highest level first, so the front is the building closest to the requirement. Equal levels
  // keep their order, which keeps the choice steady between calls.
  std::stable_sort(
      list.begin(), list.end(),
      [](const pc::BuildingObj* a, const pc::BuildingObj* b) { return a->Level > b->Level; });
  const pc::BuildingObj* top = list.front();
  UpdateCorrect(false);
  Unmet(ConditionBuildingName, level);
  // Applies only when the running upgrade is the last one needed. With level 5 required, a level 4
  // building being upgraded turns the row into a countdown, but a level 3 one still gets the
  // button to its place.
  if (top->Level == level - 1 &&
      (Is(top->State, BuildingState::BuildingState_Upgrading) ||
       Is(top->State, BuildingState::BuildingState_GateDamagedUpgrade))) {
    // Being raised to the required level: the row follows that work slot's countdown.
    ConditionType = eType::Hammer;
    // Cleared first so that a slot record from an earlier setup cannot be followed when no hammer
    // works at this position.
    ConditionHammer = {};
    if (auto* hammers = buildings::Hammers()) {
      for (const auto& h : *hammers) {
        if (h.BuildingPos == top->Pos) ConditionHammer = h;
      }
    }
    // The countdown handler supplies the button with its first matching update.
    SetButton(nullptr);
    return;
  }
  Explain(50014);
  SetButton(goTo(top->Pos));
}

void CommonConditionIcon::SetData(nDataTables::StackableType type,
                                  const std::vector<pc::Resource>& needResList) {
  ConditionType = eType::Resource;
  ConditionStackableType = type;
  ConditionNeedResList = needResList;
  rules::GameUtils::SetCommonIconSprite(IconSprite.Get(), rules::GameUtils::GetResourceIcon(type));
  // Stays 0 when the cost list has no entry for this resource.
  int64_t need = 0;
  for (const auto& r : needResList) {
    if (r.Type == static_cast<uint16_t>(type)) need = r.Amount;
  }
  if (rules::GameUtils::CheckTotalAmount(rules::GameUtils::MyWallet(), type, need)) {
    UpdateCorrect(true);
    SetButton(nullptr);
  } else {
    UpdateCorrect(false);
    Explain(50014);
    // The shop gets the whole cost list, not just the resource this row is about.
    std::vector<core::services::NeededResource> needed;
    for (const auto& r : needResList) {
      needed.push_back({static_cast<nDataTables::StackableType>(r.Type), r.Amount});
    }
    SetButton(
        [type, needed] { routine::Hub<routine::HubWallet>()->OpenResourcesShop(type, needed); });
  }
  TitleLabel->SetText(rules::GameUtils::CheckAmountStr(type, need, false));
}

// Checks in order: level already learned, this tech being researched, this tech done but not
// collected, and last a button to the research screen. The order matters because a learned level
// settles the row whatever the academy is doing.
void CommonConditionIcon::SetData(nDataTables::TechnologyType type, int level) {
  ConditionType = eType::TownTech;
  ConditionTechType = type;
  ConditionTechLevel = level;
  if (const nDataTables::cTechnology_Attribute* attr = research::TechAttribute(type)) {
    rules::GameUtils::SetTechIconSprite(IconSprite.Get(), attr->IconName);
    ConditionTechName = text::QorLocal::Format("String_Name_Technology", attr->TechNameStringKey);
  }
  if (buildings::LearnedLevel(static_cast<uint16_t>(type)) >= level) {
    UpdateCorrect(true);
    Title(50001, ConditionTechName, level);
    SetButton(nullptr);
    return;
  }
  UpdateCorrect(false);
  Unmet(ConditionTechName, level);
  const pc::TownTechResearchInfo* research = buildings::ResearchInfo();
  // The academy may be researching a different tech, or the record may hold none. In both cases
  // the state says nothing about this row, and it falls through to the last button.
  const bool thisTech =
      research && research->Tech && research->Tech->TechnologyType == static_cast<uint16_t>(type);
  const auto state = research ? research->State : 0;
  if (thisTech &&
      state == static_cast<uint16_t>(nDataTables::TownTechResearchWorkState::TTRWS_Researching)) {
    Explain(50017);
    btnSprite->SetSpriteName("button_red");
    SetButton([] {
      auto* ui = ui::UIManager::instance();
      if (auto* p = ui->MakePopup<ui::UseGoldCoinUI>(ui::PopupType::UseGoldCoin)) {
        // The callback sends the finish request and then closes the gold popup itself.
        p->SetData(ui::UseGoldCoinUI::eTimerType::AcademyTech, [] {
          routine::Hub<routine::HubTownResearch>()->ReqFinishResearchTownTechInProgress();
          ui::UIManager::instance()->ClosePopup(ui::PopupType::UseGoldCoin);
        });
      }
    });
    return;
  }
  if (thisTech &&
      state == static_cast<uint16_t>(nDataTables::TownTechResearchWorkState::TTRWS_ResearchDone)) {
    Explain(100006);
    btnSprite->SetSpriteName("button_red");
    SetButton([] { routine::Hub<routine::HubTownResearch>()->ReqCollectTownTech(); });
    return;
  }
  Explain(50014);
  SetButton([type] {
    const auto& t = core::GameData::MyTownInfo;
    auto* ui = ui::UIManager::instance();
    // The academy is looked for at the click, so one built after the row was filled is found.
    if (!t || !t->GetBuildingObj(BuildingType::BT_Academy)) {
      if (auto* ok = ui->MakePopup<ui::OKPopup>(ui::PopupType::OK))
        ok->SetPopup(text::QorLocal::Get("String_UI_BuildingBuild", 90004));
      return;
    }
    // Closed and opened again so that the screen starts with this row's tech as its argument, even
    // if it was already open on another.
    ui->ClosePopup(ui::PopupType::AcademyReserchInfo);
    if (engine::Object* o = ui->MakePopup(ui::PopupType::AcademyReserchInfo, true))
      if (auto* c = o->GetComponent<ui::PopupController>())
        c->SetQueuedArgs({static_cast<uint16_t>(type)});
  });
}

void CommonConditionIcon::SetData(nDataTables::ItemType type, int count) {
  ConditionType = eType::Item;
  itemType = type;
  itemCount = count;
  rules::GameUtils::SetItemIconSprite(IconSprite.Get(), type);
  // The held count is for the text only; CheckHaveItem decides whether the row is met. Holding 3
  // of 5 takes the unmet text with 3 and 5 in it.
  const int64_t held = rules::GameUtils::GetItemCount(type);
  const std::string name = rules::GameUtils::GetItemName(type).value_or("");
  if (rules::GameUtils::CheckHaveItem(type, count)) {
    UpdateCorrect(true);
    TitleLabel->SetText(text::QorLocal::Format(kCommonSheet, 50004, name, held, count));
    return;
  }
  UpdateCorrect(false);
  TitleLabel->SetText(text::QorLocal::Format(kCommonSheet, 50005, name, held, count));
  Explain(50020);
  SetButton([type] {
    if (engine::Object* o =
            ui::UIManager::instance()->MakePopup(ui::PopupType::BuildItemShop, true))
      if (auto* c = o->GetComponent<ui::PopupController>())
        c->SetQueuedArgs({static_cast<uint16_t>(type)});
  });
}

// Updates come for any slot, so the row accepts only those whose slot and type match its stored
// record.
void CommonConditionIcon::OnUpdateHammerTimer(const pc::HammerObj& hammer, int64_t remain) {
  if (ConditionType != eType::Hammer) return;
  // A row whose slot record was not found follows no countdown.
  if (ConditionHammer.Type == 0 || hammer.Slot != ConditionHammer.Slot ||
      hammer.Type != ConditionHammer.Type) {
    return;
  }
  ConditionHammer = hammer;
  TitleLabel->SetText(text::QorLocal::Format(kCommonSheet, 50003, ConditionBuildingName,
                                             ConditionBuildingLevel,
                                             rules::GameUtils::GetTimeTextUseNanoSec(remain)));
  // The free time is given in seconds and the remaining time in nanoseconds, so it is converted
  // before comparing. If the free time were 300 seconds, the limit would be 300,000,000,000, and a
  // remainder of exactly that is still free.
  const int64_t free = rules::GameUtils::ChangeSecToNanoSec(
      static_cast<int64_t>(rules::GameUtils::GetFreeBuildSecTime()));
  // The button needs its own copy, as the reference passed in need not outlive this call.
  const pc::HammerObj h = hammer;
  // Free up to the window's edge, as the server takes a free finish and as the town's own
  // free-finish icon shows it.
  if (remain <= free) {
    Explain(50015);
    SetButton([h] { routine::Hub<routine::HubTownHammer>()->ReqFinishHammerTaskFree(h); });
    return;
  }
  Explain(50016);
  SetButton([h] {
    auto* ui = ui::UIManager::instance();
    if (auto* p = ui->MakePopup<ui::UseGoldCoinUI>(ui::PopupType::UseGoldCoin)) {
      p->SetData(ui::UseGoldCoinUI::eTimerType::BuildBuilding, h.BuildingPos, [h] {
        routine::Hub<routine::HubTownHammer>()->ReqFinishHammerTask(h);
        ui::UIManager::instance()->ClosePopup(ui::PopupType::UseGoldCoin);
      });
    }
  });
}

// Changes the text only. The button stays as SetData chose it, until OnTechChanged judges the row
// again.
void CommonConditionIcon::OnUpdateResearchTownTechTimer(int64_t remain) {
  if (ConditionType != eType::TownTech) return;
  const pc::TownTechResearchInfo* research = buildings::ResearchInfo();
  if (!research || !research->Tech ||
      research->Tech->TechnologyType != static_cast<uint16_t>(ConditionTechType)) {
    return;
  }
  TitleLabel->SetText(text::QorLocal::Format(kCommonSheet, 50003, ConditionTechName,
                                             ConditionTechLevel,
                                             rules::GameUtils::GetTimeTextUseNanoSec(remain)));
}

void CommonConditionIcon::OnTechChanged() {
  if (ConditionType == eType::TownTech) SetData(ConditionTechType, ConditionTechLevel);
}

void CommonConditionIcon::OnChangeInvenItem() {
  if (ConditionType == eType::Item) SetData(itemType, itemCount);
}

void CommonConditionIcon::OnUpdateWalletInfo() {
  if (ConditionType == eType::Resource) {
    // SetData assigns to ConditionNeedResList while still reading its parameter, so it gets a copy
    // instead of a reference to that same field.
    const auto list = ConditionNeedResList;
    SetData(ConditionStackableType, list);
  }
}

void CommonConditionIcon::MoveToBuildPoint(int32_t pos, BuildingType type) {
  // Town screen, building and point are looked up inside the lambda, so when the player comes from
  // another screen they are read after the change to the town.
  auto move = [pos, type] {
    auto* ui = ui::UIManager::instance();
    ui->CloseAllPopup();
    MyTownUI* town = MyTownUI::Current();
    const auto& t = core::GameData::MyTownInfo;
    pc::BuildingObj* b = t ? t->GetBuildingObjAt(pos) : nullptr;
    engine::Object* point = town ? town->FindBuildPoint(pos) : nullptr;
    if (!b) {
      const nDataTables::cBuildingPoint_Attribute* attr = PointAttribute(pos);
      const int castle = t ? t->GetCastleLevel() : 0;
      // An empty point is usable only without a placeholder building and from its castle level on.
      // If that level is 8, a castle at 7 gets just the camera move below.
      if (attr && attr->InactiveBuildingDisplayImg == BuildingType::BT_None &&
          castle >= attr->InactiveBuildingActiveLevel) {
        // Counts the table rows in the point's building group. With fewer than two there is
        // nothing to choose, so the upgrade popup opens directly, with a null building because the
        // point is empty.
        int kinds = 0;
        for (const auto& row : datatables::BuildingTable()->Building_Attribute) {
          kinds += row.BuildingGroup == attr->BuildingGroup;
        }
        if (kinds < 2) {
          if (auto* up = ui->MakePopup<BuildingUpgradeUI>(ui::PopupType::BuildingUpgrade, true)) {
            up->SetData(pos, point, nullptr, type);
          }
        } else {
          // The build menu is given only the position and point, so the wanted type is handed over
          // here, before the menu opens.
          rules::GameUtils::SetQuestNaviEffectValue(type);
          if (auto* menu = ui->MakePopup<BuildingBuildUI>(ui::PopupType::BuildingBuild, true)) {
            menu->SetData(pos, point);
          }
        }
        return;
      }
    } else if (static_cast<BuildingType>(b->Type) == type &&
               (Is(b->State, BuildingState::BuildingState_None) ||
                Is(b->State, BuildingState::BuildingState_ProduceResource))) {
      if (auto* up = ui->MakePopup<BuildingUpgradeUI>(ui::PopupType::BuildingUpgrade, true)) {
        up->SetData(pos, point, b, type);
      }
      return;
    }
    // Anything else (a point not usable yet, a busy building): show the point with its marker.
    rules::GameUtils::MoveTownCamera(pos, true);
  };
  auto* ui = ui::UIManager::instance();
  // In the town the move runs at once; elsewhere it is passed along with the state change.
  if (ui->GetCurGameState() == ui::GameState::MyTown) {
    move();
  } else {
    ui->ChangeGameState(ui::GameStateChangeType::MyTown, move);
  }
}

// Each method here only forwards, and does nothing when there is no row. Deciding whether the news
// concerns the row is left to the row.
void CommonConditionIconObserver::OnUpdateHammerTimer(const pc::HammerObj& hammer, int64_t, int64_t,
                                                      int64_t remain, float) {
  if (auto* r = Row()) r->OnUpdateHammerTimer(hammer, remain);
}
void CommonConditionIconObserver::OnUpdateResearchTownTechTimer(const pc::BuildingObj&,
                                                                int64_t remain, float) {
  if (auto* r = Row()) r->OnUpdateResearchTownTechTimer(remain);
}
// The research time is over but the tech is not collected yet, so judging the row again can
// replace the finish button with the collect button.
void CommonConditionIconObserver::OnFinishResearchTownTechTimer(const pc::BuildingObj&) {
  if (auto* r = Row()) r->OnTechChanged();
}
// Collecting can raise the learned level, which may turn the row to met.
void CommonConditionIconObserver::OnCollectedTownTech(const pc::BuildingObj&) {
  if (auto* r = Row()) r->OnTechChanged();
}
void CommonConditionIconObserver::OnChangeInvenItem() {
  if (auto* r = Row()) r->OnChangeInvenItem();
}
void CommonConditionIconObserver::OnUpdateWalletInfo() {
  if (auto* r = Row()) r->OnUpdateWalletInfo();
}

}  // namespace town
