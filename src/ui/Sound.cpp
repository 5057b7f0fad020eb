/*
 * Plays music, effects and looping environment sound through three audio sources on one object,
 * and holds the volume and mute settings behind them. The play, stop and settings methods call
 * InitSound first, which loads the stored settings and creates the sources on first use. Clips are
 * looked up by name in a shared cache and loaded when absent. The small components below it play
 * sounds through that object, or copy its effect settings to audio sources of their own.
 */
#include "ui/Sound.h"

#include "core/ApplicationData.h"
#include "core/Resmanager.h"
#include "engine/AssetBundle.h"
#include "engine/DeviceStore.h"
#include "engine/Object.h"
#include "rules/device/LocalSave.h"
#include "widgets/Controls.h"

namespace ui {

namespace {

Sound::ClipLoader& Loader() {
  static Sound::ClipLoader loader;
  return loader;
}

std::shared_ptr<engine::AudioClip> LoadClip(const std::string& path, const std::string& ext) {
  // An installed loader replaces the resource manager entirely; if it finds nothing, there is no
  // second attempt here.
  if (Loader()) return Loader()(path, ext);
  auto asset = core::Resmanager::Load(path, ext);
  if (!asset) return nullptr;
  // The length is not known without decoding; effects count as one second.
  return std::make_shared<engine::AudioClip>(asset->Name(), 1.0f);
}

engine::DeviceStore* Store() { return core::ApplicationData::DeviceStore(); }

// Zero is kept as a valid silent volume, while 1.5, -0.2 and NaN all become 1. NaN fails both
// comparisons, which is why the test asks for the good range.
float StoredVolume(float v) { return v >= 0.0f && v <= 1.0f ? v : 1.0f; }

}  // namespace

void Sound::SetClipLoader(ClipLoader loader) { Loader() = std::move(loader); }

void Sound::InitSound() {
  if (bInit) return;
  // Without a device store the members keep the values they already have.
  if (Store()) {
    // The device scheme writes the defaults on the first read of a fresh store.
    using nDataTables::LocalSaveKey;
    rules::GameUtils::LoadDeviceOption(LocalSaveKey::LSK_VolumeBGM, VolumeBGM);
    rules::GameUtils::LoadDeviceOption(LocalSaveKey::LSK_VolumeSE, VolumeSE);
    rules::GameUtils::LoadDeviceOption(LocalSaveKey::LSK_MuteBGM, MuteBGM);
    rules::GameUtils::LoadDeviceOption(LocalSaveKey::LSK_MuteSE, MuteSE);
    // A damaged stored volume plays at full volume rather than out of range.
    VolumeBGM = StoredVolume(VolumeBGM);
    VolumeSE = StoredVolume(VolumeSE);
  }
  engine::Object& o = GetObject();
  // Takes a listener already on the object before adding one, and sources that are already set are
  // reused below.
  if (!Listener2d) Listener2d = o.GetComponent<engine::AudioListener>();
  if (!Listener2d) Listener2d = o.AddComponent<engine::AudioListener>();
  if (!SourceBGM) SourceBGM = o.AddComponent<engine::AudioSource>();
  SourceBGM->volume = VolumeBGM;
  SourceBGM->loop = true;
  SourceBGM->mute = MuteBGM;
  if (!SourceSE) SourceSE = o.AddComponent<engine::AudioSource>();
  SourceSE->volume = VolumeSE;
  SourceSE->mute = MuteSE;
  if (!SourceEnvironment) SourceEnvironment = o.AddComponent<engine::AudioSource>();
  // Environment sound follows the effect volume and mute; it has no settings of its own.
  SourceEnvironment->volume = VolumeSE;
  SourceEnvironment->loop = true;
  SourceEnvironment->mute = MuteSE;
  bInit = true;
}

// The cache key is the name alone, so music and effects share one set of names, and a clip cached
// with one extension is returned for any other. With cache set, a failed load is stored as null
// too and that name is not tried again. Without it, an existing entry is still used.
std::shared_ptr<engine::AudioClip> Sound::Find(const std::string& name, const std::string& path,
                                               const std::string& extension, bool cache) {
  auto it = AudioClipDic.find(name);
  if (it != AudioClipDic.end()) return it->second;
  auto clip = LoadClip(path, extension);
  if (cache) AudioClipDic[name] = clip;
  return clip;
}

void Sound::PlayBGM(const std::string& name, const std::string& extension) {
  InitSound();
  auto clip = Find(name, "Sounds/BGM/" + name, extension, true);
  if (!clip) return;
  // Asking for the track already assigned must not start it again from the beginning.
  if (SourceBGM->clip == clip) return;
  SourceBGM->Stop();
  SourceBGM->clip = clip;
  SourceBGM->Play();
}

// The 3D listener is held weakly because this class does not own it; null clears the handle.
void Sound::InitListener3d(engine::AudioListener* listener) {
  Listener3d = listener ? listener->WeakAs<engine::AudioListener>()
                        : engine::WeakHandle<engine::AudioListener>{};
}

// Switches the two listeners in opposite directions, so that only one of them hears the scene. If
// the 3D listener is gone, only the 2D one changes.
void Sound::ToggleListener(bool bActivate2d) {
  if (Listener2d) Listener2d->SetEnabled(bActivate2d);
  if (auto* l3 = Listener3d.Get()) l3->SetEnabled(!bActivate2d);
}

void Sound::StopBGM() {
  InitSound();
  SourceBGM->Stop();
}

void Sound::PreLoadBGM() {
  InitSound();
  for (const char* name : {"town", "field"}) {
    // Uses the same key and folder as PlayBGM, so the first play of these tracks finds the clip
    // loaded.
    if (!AudioClipDic.count(name))
      AudioClipDic[name] = LoadClip(std::string("Sounds/BGM/") + name, "mp3");
  }
}

void Sound::PlaySE(const std::string& name, const std::string& extension) {
  InitSound();
  if (auto clip = Find(name, "Sounds/SE/" + name, extension, true)) SourceSE->PlayOneShot(clip);
}

void Sound::PlaySEOneShot(const std::string& name, const std::string& extension) {
  InitSound();
  if (auto clip = Find(name, "Sounds/SE/" + name, extension, false)) SourceSE->PlayOneShot(clip);
}

void Sound::PlayEnvironment(const std::string& _Name, const std::string& _Extension) {
  InitSound();
  auto clip = Find(_Name, "Sounds/SE/" + _Name, _Extension, true);
  if (!clip) return;
  SourceEnvironment->clip = clip;
  SourceEnvironment->loop = true;
  SourceEnvironment->Play();
}

void Sound::StopEnvironment() {
  InitSound();
  SourceEnvironment->Stop();
}

void Sound::StopSE() {
  InitSound();
  SourceSE->Stop();
}

void Sound::SetVolumeBGM(float vol) {
  // Has to run before the new value is stored: a first initialization after it would read the
  // saved volume back over the member. It also creates the source used below. The same holds for
  // the other setters.
  InitSound();
  VolumeBGM = vol;
  rules::GameUtils::SaveDeviceOption(nDataTables::LocalSaveKey::LSK_VolumeBGM, vol);
  SourceBGM->volume = vol;
}

// The track is muted, not stopped, unlike the effects in SetMuteSE.
void Sound::SetMuteBGM(bool bMute) {
  InitSound();
  MuteBGM = bMute;
  SourceBGM->mute = bMute;
  rules::GameUtils::SaveDeviceOption(nDataTables::LocalSaveKey::LSK_MuteBGM, bMute);
}

void Sound::SetVolumeSE(float vol) {
  InitSound();
  VolumeSE = vol;
  rules::GameUtils::SaveDeviceOption(nDataTables::LocalSaveKey::LSK_VolumeSE, vol);
  SourceSE->volume = vol;
  SourceEnvironment->volume = vol;
}

void Sound::SetMuteSE(bool bMute) {
  InitSound();
  MuteSE = bMute;
  // Stops what is sounding now. Clearing the mute starts nothing again, so environment sound
  // returns with the next PlayEnvironment.
  if (bMute) {
    SourceSE->Stop();
    SourceEnvironment->Stop();
  }
  SourceSE->mute = bMute;
  SourceEnvironment->mute = bMute;
  rules::GameUtils::SaveDeviceOption(nDataTables::LocalSaveKey::LSK_MuteSE, bMute);
}

// Copies the settings as they are now; the source does not follow later changes unless this is
// called on it again.
void Sound::ApplyEffectSettings(engine::AudioSource& source) const {
  source.volume = VolumeSE;
  source.mute = MuteSE;
}

// An object without a button may still play; one with a button must have it enabled.
bool PlayButtonSound::canPlay() const {
  if (!Enabled()) return false;
  auto* button = GetObject().GetComponent<widgets::UIButton>();
  return !button || button->Enabled();
}

void PlayButtonSound::Start() {
  if (auto* button = GetObject().GetComponent<widgets::UIButton>()) {
    // The handler sits in the button's list, which may outlast this component, so it holds only a
    // weak handle.
    auto weak = WeakAs<PlayButtonSound>();
    widgets::EventDelegate::Add(button->onClick, [weak] {
      if (auto* self = weak.Get()) self->OnClick();
    });
  }
}

void PlayButtonSound::OnClick() {
  if (canPlay() && trigger == Trigger::OnClick) Sound::instance()->PlaySE(SoundName);
}

void PlaySoundEnvironment::OnEnable() { Sound::instance()->PlayEnvironment(sound, "wav"); }

void PlaySoundEnvironment::OnDisable() {
  // Checks first, so that disabling does not ask for a sound object when none exists.
  if (Sound::HasInstance()) Sound::instance()->StopEnvironment();
}

void PlaySoundSE::Start() {
  if (!SoundSoruce) return;
  Sound::instance()->ApplyEffectSettings(*SoundSoruce);
  // The volume and mute are applied in either case, but playback starts from here only in test
  // mode.
  if (!isSoundTestMode) return;
  if (SoundDelay > 0) {
    SoundSoruce->PlayDelayed(SoundDelay);
  } else {
    SoundSoruce->Play();
  }
}

void UnitSoundController::Start() {
  for (engine::AudioSource* source : {AttackSource, FootStepSource}) {
    if (source) Sound::instance()->ApplyEffectSettings(*source);
  }
}

// A copied component still points at the template's sources. Mapping them to their counterparts in
// the clone keeps each unit playing through its own sources, and Start then applies the settings
// to those.
void UnitSoundController::OnCloned(const engine::CloneMap& map) {
  if (AttackSource) AttackSource = map.Map(AttackSource);
  if (FootStepSource) FootStepSource = map.Map(FootStepSource);
}

void UnitSoundController::PlayAttackSound() {
  if (!AttackSource || !useUnitSound) return;
  // A delay of zero or less plays at once.
  if (AttackDelay > 0) {
    AttackSource->PlayDelayed(AttackDelay);
  } else {
    AttackSource->Play();
  }
}

}  // namespace ui
