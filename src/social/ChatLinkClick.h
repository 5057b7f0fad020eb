// The link handler of chat, notice and report labels: links are recoloured to the label's link
// colour, and a tap acts on the link under the touch point: a shared report opens, the map
// moves to a cell, the war board opens, an advertised alliance is looked up, or a shared slot
// machine win or world treasure shows. A tap beside every link reaches the line holding the
// label (its actions menu).
//
//   auto* link = label->GetObject().AddComponent<social::URLOnClick>();
//   link->SetURL(text);                 // shows the text with its links recoloured
//   social::ReadLinkData("CMT_TileCoordinateLink,510:490")->cell   // {510, 490}
//
// Only link data the client wrote acts: players' words reach labels escaped, so a link in a
// label is always one of ours; data that does not read as one of the forms below does nothing.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/ChatLinks.h"
#include "tables/enums/SystemEnums.h"
#include "widgets/Label.h"
#include "widgets/ScreenDump.h"
#include "widgets/UICamera.h"

namespace social {

enum class LinkAction {
  SharedMail,         // ReqGetSharedMail with the type, the category and the UUID
  SharedBattleMail,   // the same from the side of the sharer (lordID)
  AllianceAdvertise,  // look the alliance up by name
  AllianceWar,        // the war board
  TileCoordinate,     // move the map to `cell`
  MinigameReward,     // the attached slot machine result
  WorldTreasure,      // the attached world treasure
};

struct LinkTarget {
  LinkAction action = LinkAction::SharedMail;
  nDataTables::ChattingMessageType type = nDataTables::ChattingMessageType::CMT_None;
  nDataTables::MailCategoryType category = nDataTables::MailCategoryType::MCT_None;
  std::string mailUUID;
  std::string lordID;
  std::string allianceName;
  std::vector<int32_t> cell;
};

// What a tap on a link with this data does; none for data that names no action.
std::optional<LinkTarget> ReadLinkData(std::string_view data);
// Every "[RRGGBBAA]" colour code of the text becomes `hex`; "00000000" keeps them.
std::string RecolorLinks(std::string_view text, std::string_view hex);

class URLOnClick : public engine::Clonable<URLOnClick>,
                   public widgets::UIEventHandler,
                   public widgets::DumpDetail {
 public:
  uint32_t color = 0;  // RGBA; 0 keeps the text's own colours
  std::string urlHexCode;
  std::shared_ptr<core::MinigameResultLink> minigame;
  std::shared_ptr<core::WorldTreasureShareLink> worldTreasure;

  void SetURL(const std::string& text);
  void SetData(std::shared_ptr<core::MinigameResultLink> data) { minigame = std::move(data); }
  void SetData(std::shared_ptr<core::WorldTreasureShareLink> data) {
    worldTreasure = std::move(data);
  }
  widgets::UILabel* GetLabel();
  void OnClick() override;
  // The link under the current touch, or the label's only link for a tap aimed at the label.
  std::optional<std::string> LinkUnderTouch();
  void Act(const LinkTarget& target);
  // A label marked for sharp text is sharpened and its tap area resized with it.
  void Init();
  bool sharpened = false;
  // "sharp" once sharpened, "links=off" while the text takes no taps.
  std::string DumpText() const override;

 protected:
  void Awake() override;
  void Start() override;
};

}  // namespace social
