// The collection book (PopupType::ArtifactCollection): every artifact of the display sheet as a
// picture, coloured once its type was collected and greyed otherwise, one page per display
// category ("Scroll/Grid/<n>", six icons "Items/1".."Items/6"): the lord's own country first,
// then the common artifacts on two pages, then the other countries. An icon with an open
// first-collection reward carries the mark and takes the reward when tapped; any other icon
// opens the information popup at grade 6 and its highest level.
//
//   ui->MakePopup(ui::PopupType::ArtifactCollection);   // builds its pages when it starts
//
// Icons keep their type and read the collection records from the store. Main thread only.
#pragma once

#include <string>
#include <vector>

#include "content/artifacts/ArtifactKit.h"
#include "core/GameNotification.h"
#include "tables/enums/HeroEnums.h"
#include "tables/enums/TownEnums.h"
#include "ui/UIManager.h"
#include "widgets/CenterOnChild.h"
#include "widgets/Layout.h"
#include "widgets/ScreenDump.h"
#include "widgets/Tween.h"
#include "widgets/View.h"

namespace nDataTables {
struct cArtifactDisplay;
}
namespace packet_client2continent {
struct ArtifactCollection;
}

namespace content::artifacts {

// Hears the reward hook through a notification component on its own object.
class ArtifactCollectionIcon : public widgets::View {
 public:
  widgets::Part<widgets::UISprite> artifactSprite{this, "Picture"};
  widgets::Part<widgets::UISprite> uncollectionSprite{this, "Grey"};
  widgets::Part<widgets::UISprite> newParts{this, "New"};

  const nDataTables::cArtifactDisplay* Data = nullptr;

  void SetData(const nDataTables::cArtifactDisplay& data);
  // The record of the icon's type in the store, or null when not collected.
  const packet_client2continent::ArtifactCollection* Collection() const;
  void OnClickCollectionIcon();
  void OnNotiTakeArtifactCollectionReward(nDataTables::ArtifactType _artifactType);

 protected:
  void Awake() override;

 private:
  void Paint();
};

class ArtifactCollectionGroup : public widgets::View, public widgets::DumpDetail {
 public:
  static constexpr int kIcons = 6;

  widgets::Part<widgets::UILabel> Label_Count{this, "Count"};
  widgets::Part<widgets::UILabel> Label_Nation{this, "Nation"};
  widgets::Part<widgets::UILabel> Label_Help{this, "Help"};
  widgets::Part<widgets::UISprite> directionSprite{this, "Direction"};
  std::vector<ArtifactCollectionIcon*> items;
  widgets::TweenAlpha* SpriteDirection = nullptr;

  // A page with fewer rows than icons hides the icons left over.
  void SetData(nDataTables::ArtifactDisplayCategoryType category,
               const std::vector<const nDataTables::cArtifactDisplay*>& datas);
  // The dump says whether the direction hint is fading in ("hint=on") or out.
  std::string DumpText() const override;

 protected:
  void Awake() override;
};

class ArtifactCollectionPopup : public ui::PopupController {
 public:
  static constexpr std::size_t kCommonPageRows = 6;

  widgets::Part<widgets::UIScrollView> scroll{this, "Scroll"};
  widgets::Part<widgets::UIGrid> grid{this, "Scroll/Grid"};
  // The grid's centring control: the page a drag settles on is snapped to the middle.
  widgets::UICenterOnChild* centerOnChild = nullptr;
  std::vector<ArtifactCollectionGroup*> pages;

  void InitData();
  static nDataTables::ArtifactDisplayCategoryType ParserCategoryType(
      nDataTables::NationType nation);
  // The hint of the page on `go` fades in.
  void OnCenterChild(engine::Object* go);
  // The same for the page the centring control holds.
  void OnCenterChild();
  // Every page's hint fades out.
  void StartScrollDrag();
  void OnClickBackButton() override;
  void OnCloseAllPopup();

 protected:
  void Awake() override;
  void Start() override;
};

}  // namespace content::artifacts
