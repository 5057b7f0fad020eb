// What the UI manager needs of the tutorial engine: whether a tutorial is playing and which
// forced group it is in. With no tutorial service installed, no tutorial plays.
#pragma once

namespace packet_client2continent {
struct FieldMonsterShortInfo;
}

namespace core::services {

class Tutorial {
 public:
  virtual ~Tutorial() = default;
  // A forced or a content tutorial is playing.
  virtual bool IsPlayingTuto() const = 0;
  virtual bool IsPlayingContentsTuto() const = 0;
  // The forced tutorial is playing and its current group's number (FTGT_*), else -1.
  virtual int PlayingForcedTutorialGroup() const = 0;
  // The content tutorial group may start suddenly (over whatever is open).
  virtual bool CheckSuddenlyTutorial(int contentsTutorialGroup) const = 0;
  // A tapped small monster plays its tutorial first when the lord has not met its level yet;
  // false when the plain information popup should open.
  virtual bool TryMonsterTutorial(const packet_client2continent::FieldMonsterShortInfo& monster) {
    (void)monster;
    return false;
  }
};

}  // namespace core::services
