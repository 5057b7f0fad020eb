/*
 * Finds which lord the surrounding profile shows, looks up that lord's palace post or emperor
 * title, and draws the icon, frame, name and numbered effect rows for it. Set does the whole
 * redraw: Start runs it once, and the observer runs it again when a palace summary arrives. The
 * post is tested before the emperor title, so a lord with both shows the post. The tap handler
 * relies on the icon's active state that Set left behind to decide whether the balloon may open.
 */
#include "content/lord/LordInfoPostIcon.h"

#include <algorithm>

#include "content/lord/LordInfoUI.h"
#include "core/GameData.h"
#include "core/SmallHolders.h"
#include "field/EffectRow.h"
#include "field/FieldPopupBinding.h"
#include "login/OtherLordInfo.h"
#include "protocol/BattleRecords.h"
#include "protocol/LoginCommands.h"
#include "protocol/SocialRecords.h"
#include "rules/field/PalaceRules.h"
#include "tables/groups/PalaceTable.h"
#include "ui/UIText.h"
#include "widgets/Layout.h"
#include "widgets/ScreenDump.h"

namespace content::lord {

namespace GU = rules::GameUtils;
namespace pc = packet_client2continent;

namespace {

// Holds a weak handle and resolves it again after the wait, because the icon may be destroyed
// during those seconds; a plain pointer kept across the co_await could dangle.
engine::Routine PostBalloon(engine::WeakHandle<LordInfoPostIcon> weak) {
  if (auto* self = weak.Get())
    if (auto* info = self->postInfo.Get()) info->SetActive(true);
  engine::WaitSeconds wait{LordInfoPostIcon::kBalloonSeconds};
  co_await wait;
  if (auto* self = weak.Get())
    if (auto* info = self->postInfo.Get()) info->SetActive(false);
}

}  // namespace

void LordInfoPostIcon::Awake() {
  View::Awake();
  field::BindClick(iconButton.Get(), this, &LordInfoPostIcon::OnInfo);
  field::AddObserverOnce<LordInfoPostIconObserver>(GetObject());
}

void LordInfoPostIcon::Start() {
  View::Start();
  Set();
}

// Climbs from the parent upwards, so the nearest enclosing profile decides. Without a profile
// above, or before the login data holds a LordID, the result is empty and Set shows no icon.
std::string LordInfoPostIcon::GetLordID() const {
  for (const engine::Object* o = GetObject().Parent(); o; o = o->Parent()) {
    if (const auto* other = o->GetComponent<login::OtherLordInfoPopup>()) return other->LordID;
    if (o->GetComponent<LordInfoUI>()) {
      const auto& login = core::GameData::rspLogin_data;
      return login && login->LordID ? *login->LordID : std::string();
    }
  }
  return {};
}

void LordInfoPostIcon::Set() {
  HideInfo();
  const std::string lord = GetLordID();
  // Numbers the effect rows from 1. It stays 0 without a title or without the table, and later
  // decides which rows to hide and where the background ends.
  std::size_t n = 0;
  const auto table = datatables::PalaceTable();
  bool shown = false;
  if (!lord.empty() && GU::CheckHavePalacePost(lord)) {
    const auto& posts = core::GameData::PalaceInfo->palacePostList;
    const auto post = std::find_if(posts.begin(), posts.end(), [&](const pc::PalacePostInfo& p) {
      return p.LordProfile && p.LordProfile->LordID.value_or("") == lord;
    });
    const auto type = static_cast<nDataTables::PalacePostType>(post->PalacePostType);
    GU::SetPalacePostSprite(postSprite.Get(), type);
    bool positive = true;
    if (table) {
      for (const auto& row : table->PalacePost_Display)
        if (row.PalacePostType == type) {
          // Class 0 is the positive kind. A post type without a display row keeps the positive
          // frame.
          positive = row.PalacePostClass == 0;
          break;
        }
      for (const auto& e : table->PalacePost_Effect)
        if (e.PalacePostType == type)
          field::EffectRow(*effectGrid, ++n, static_cast<uint16_t>(e.EffectTypeID), e.Value);
    }
    SetPostFrame(positive);
    postLabel->SetText(GU::GetPalacePostName(type));
    shown = true;
  } else if (!lord.empty() && GU::CheckEmperor(std::string_view(lord))) {
    GU::SetEmperorSprite(postSprite.Get());
    SetPostFrame(true);
    postLabel->SetText(ui::LocalText("String_UI_LordInfo", 25));
    if (table)
      for (const auto& e : table->Emperor_Effect)
        field::EffectRow(*effectGrid, ++n, static_cast<uint16_t>(e.EffectTypeID), e.Value);
    shown = true;
  }
  // The grid is reused between redraws: going from three effects to one leaves n at 1, and rows 2
  // and 3 must not stay visible.
  field::HideNumberedRowsAfter(*effectGrid, n);
  // Rows added after the grid's own first layout stand where the pool made them until it is laid
  // out again, and the background follows the last of them.
  if (auto* grid = effectGrid->GetComponent<widgets::UIGrid>()) {
    grid->Reposition();
    for (engine::Object* row : grid->GetChildList())
      if (engine::Object* text = row->Find("BuffExplain"))
        widgets::ShowPlaceOnDump(*text, *effectGrid, true);
  }
  // The balloon's background ends just below its last effect row.
  if (n > 0) {
    if (engine::Object* last = effectGrid->Find(std::to_string(n))) {
      infoBGSprite->bottomAnchor.Set(last, 1, -23);
      infoBGSprite->ResetAndUpdateAnchors();
    }
  }
  postIcon->SetActive(shown);
}

void LordInfoPostIcon::SetPostFrame(bool positive) {
  GU::SetPalacePostFrameSprite(postFrameSprite.Get(), positive);
  positiveEffect->SetActive(positive);
  negativeEffect->SetActive(!positive);
}

void LordInfoPostIcon::OnInfo() {
  // A second tap restarts the 5 seconds.
  balloon_.Stop();
  if (!postIcon->ActiveSelf()) return HideInfo();
  // The earlier countdown has to be stopped first: with taps at 0 and 3 seconds it would hide the
  // balloon at 5 instead of 8.
  balloon_ = StartRoutine(PostBalloon(WeakAs<LordInfoPostIcon>()));
}

// Ends the countdown together with the balloon, so that no old routine is left to act on a balloon
// opened later.
void LordInfoPostIcon::HideInfo() {
  balloon_.Stop();
  postInfo->SetActive(false);
}

void LordInfoPostIconObserver::OnGetDetailPalaceSummaryInfo() {
  if (auto* icon = GetObject().GetComponent<LordInfoPostIcon>()) icon->Set();
}

}  // namespace content::lord
