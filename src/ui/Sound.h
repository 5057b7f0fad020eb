// The audio player: one looping music channel, one effect channel and one looping ambience
// channel, clips loaded by name and cached, and the player's volume and mute settings kept in
// the device store. Nothing makes a sound here: the engine's sources hold what would play.
//
//   ui::Sound::instance()->PlayBGM("bgm_town");        // again: the music goes on
//   ui::Sound::instance()->PlaySEOneShot("enter_click");
//   ui::Sound::instance()->SetMuteSE(true);            // stops the ambience too
//
// Music is "Sounds/BGM/<name>" ("mp3"), effects and ambience "Sounds/SE/<name>" ("wav"),
// through the resource layer unless a clip loader is set (tests).
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/MonoSingleton.h"
#include "engine/Audio.h"
#include "engine/WeakHandle.h"

namespace ui {

class Sound : public core::MonoSingleton<Sound> {
 public:
  using ClipLoader = std::function<std::shared_ptr<engine::AudioClip>(
      const std::string& path, const std::string& extension)>;
  // Replaces where clips come from (null: the resource layer).
  static void SetClipLoader(ClipLoader loader);

  // The manager's own listener, and a 3D view's while that view lives.
  engine::AudioListener* Listener2d = nullptr;
  engine::WeakHandle<engine::AudioListener> Listener3d;
  engine::AudioSource* SourceBGM = nullptr;
  engine::AudioSource* SourceSE = nullptr;
  engine::AudioSource* SourceEnvironment = nullptr;
  float VolumeBGM = 1;
  float VolumeSE = 1;
  bool MuteBGM = false;
  bool MuteSE = false;
  bool bInit = false;

  void InitSound();
  void InitListener3d(engine::AudioListener* listener);
  // The manager's listener on and the 3D one off, or the reverse; each only when present.
  void ToggleListener(bool bActivate2d);
  void PlayBGM(const std::string& name, const std::string& extension = "mp3");
  void StopBGM();
  void PreLoadBGM();
  void PlaySE(const std::string& name, const std::string& extension = "wav");
  void PlaySEOneShot(const std::string& name, const std::string& extension = "wav");
  void PlayEnvironment(const std::string& _Name, const std::string& _Extension = "wav");
  void StopEnvironment();
  void StopSE();

  void SetVolumeBGM(float vol);
  float GetVolumeBGM() const { return VolumeBGM; }
  void SetMuteBGM(bool bMute);
  bool GetMuteBGM() const { return MuteBGM; }
  void SetVolumeSE(float vol);
  float GetVolumeSE() const { return VolumeSE; }
  void SetMuteSE(bool bMute);
  bool GetMuteSE() const { return MuteSE; }

  // Copies the effect volume and mute onto a view's own source.
  void ApplyEffectSettings(engine::AudioSource& source) const;

 protected:
  void Init() override { InitSound(); }

 private:
  std::shared_ptr<engine::AudioClip> Find(const std::string& name, const std::string& path,
                                          const std::string& extension, bool cache);
  // A name whose load failed is remembered without a clip and not tried again.
  std::map<std::string, std::shared_ptr<engine::AudioClip>> AudioClipDic;
};

// Plays the button's sound on click while the button is enabled.
class PlayButtonSound : public engine::Clonable<PlayButtonSound> {
 public:
  enum class Trigger {
    OnClick,
    OnMouseOver,
    OnMouseOut,
    OnPress,
    OnRelease,
    Custom,
    OnEnable,
    OnDisable,
    OnChange
  };
  std::string SoundName = "default_touch";
  Trigger trigger = Trigger::OnClick;
  bool canPlay() const;
  // The widget toolkit's click.
  void OnClick();

 protected:
  void Start() override;
};

// An ambience that plays while the view is enabled.
class PlaySoundEnvironment : public engine::Clonable<PlaySoundEnvironment> {
 public:
  std::string sound;

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

// A view's own effect source, following the effect settings when it starts.
class PlaySoundSE : public engine::Clonable<PlaySoundSE> {
 public:
  engine::AudioSource* SoundSoruce = nullptr;
  float SoundDelay = 0;
  bool isSoundTestMode = false;

 protected:
  void Start() override;
};

enum class UnitAnimationType;

// A unit's attack and footstep sources, following the effect settings when it starts. Screens
// turn useUnitSound on for the units whose attacks are heard.
class UnitSoundController : public engine::Clonable<UnitSoundController> {
 public:
  bool isSoundTestMode = false;
  bool useUnitSound = false;
  engine::AudioSource* AttackSource = nullptr;
  float AttackDelay = 0;
  engine::AudioSource* FootStepSource = nullptr;
  // The kinds whose clips carry footstep events.
  std::vector<UnitAnimationType> FootStepAniList;

  // The unit animation's attack.
  void PlayAttackSound();
  void OnCloned(const engine::CloneMap& map) override;

 protected:
  void Start() override;
};

}  // namespace ui
