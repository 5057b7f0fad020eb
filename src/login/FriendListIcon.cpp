/*
 * Draws one list row from a lord relation. SetInfo copies the record first, then SetActiveObject
 * chooses which parts show and SetBG fills portrait, name and level. Both read the stored copy, as
 * does the tap that opens the lord's popup, so the record must be current before any of them runs.
 */
#include "login/FriendListIcon.h"

#include "login/LordRelations.h"
#include "login/ProfileImageUI.h"
#include "rules/hero/HeroAndArtifact.h"
#include "rules/town/SpiritsAndNation.h"
#include "ui/UIText.h"
#include "widgets/Markup.h"

namespace login {

namespace pc = packet_client2continent;

void FriendListIcon::Awake() {
  View::Awake();
  onlineLabelObj->SetSpriteName("icon_online");
  offlineLabelObj->SetSpriteName("icon_offline");
}

void FriendListIcon::SetInfo(const pc::LordRelation& relation) {
  lordRelation = relation;
  SetActiveObject();
  SetBG();
}

void FriendListIcon::SetActiveObject() {
  // At level 0 neither mark shows, even if Online is true; at level 7 with Online false the
  // offline mark shows.
  const bool here = lordRelation.DstTownLevel > 0;
  const auto show = [this](const char* path, bool on) {
    if (engine::Object* o = GetObject().Find(path)) o->SetActive(on);
  };
  onlineLabelObj->GetObject().SetActive(here && lordRelation.Online);
  offlineLabelObj->GetObject().SetActive(here && !lordRelation.Online);
  show("MoveContinent", !here);
  show("BlockMessage", !here);
  show("NameBack", here);
  townLevelLebel->GetObject().SetActive(here);
  greatmanTexture->GetObject().SetActive(here);
}

void FriendListIcon::SetBG() {
  const auto type = static_cast<nDataTables::GreatManType>(lordRelation.GreatmanType);
  // The lord's own picture when in use (asked in the frame's batch), else the hero's portrait.
  if (!greatmanTexture->GetObject().GetComponent<ProfileTexture>())
    greatmanTexture->GetObject().AddComponent<ProfileTexture>();
  // Set before the lord's own picture is asked for, so a reused row does not go on showing the
  // previous lord.
  greatmanTexture->mainTexture = rules::GameUtils::GetSmallGreatManImage(type);
  SetProfileImageTexture(greatmanTexture.Get(), lordRelation.DstLordID.value_or(""), type, false);
  // Nicknames are player text: escaping keeps markup typed into a name from styling the label.
  lordIDLabel->SetText(widgets::EscapeMarkup(rules::GameUtils::GetGreatmanOwnerNickname(
      lordRelation.AllianceInitial, lordRelation.Nickname.value_or(""))));
  townLevelLebel->SetText(
      ui::LocalFormat("String_UI_Docks", 20011, static_cast<int>(lordRelation.DstTownLevel)));
}

void FriendListIcon::OnOpenOtherLordPopup() { OpenLordPopup(lordRelation.DstLordID.value_or("")); }

}  // namespace login
