// The base of the client's managers: components that exist once and live for the whole run.
// The accessor finds the instance in the scene, or creates it under the "ManagerRoot" object,
// and runs the manager's Init once per instance.
//
//   class AssetManager : public core::MonoSingleton<AssetManager> {
//    protected:
//     void Init() override { ... }           // once per instance
//   };
//   AssetManager* m = AssetManager::instance();
//   AssetManager::HasInstance();             // asks without creating
//
// A second component of the same type destroys itself at wake. Destroying the instance (or the
// application quitting) forgets it; the next instance() searches or creates again and runs Init
// again. Hazards: main thread only; instance() needs a current engine and returns null without.
#pragma once

#include <string>
#include <typeinfo>

#include "engine/Component.h"
#include "engine/Engine.h"
#include "engine/Log.h"

namespace core {

// "core::AssetManager" from the type's mangled name.
std::string DemangledTypeName(const std::type_info& type);
// The "ManagerRoot" object of the engine, created when missing.
engine::Object* ManagerRoot(engine::Engine& engine);

template <class T>
class MonoSingleton : public engine::Component {
 public:
  static T* instance() {
    if (m_Instance) return m_Instance;
    engine::Engine* engine = engine::Engine::Current();
    if (!engine) return nullptr;
    if (T* found = engine->FindComponent<T>(true)) {
      m_Instance = found;
    } else {
      isTemporaryInstance_ = true;
      // AddComponent wakes the component at once, which registers and initialises it.
      engine::Object* object = engine->CreateObject(DemangledTypeName(typeid(T)));
      object->AddComponent<T>();
      object->SetParent(ManagerRoot(*engine), false);
      if (!m_Instance) {
        engine::log::Error("Problem during the creation of " + DemangledTypeName(typeid(T)));
      }
    }
    if (!_isInitialized && m_Instance) {
      _isInitialized = true;
      static_cast<MonoSingleton*>(m_Instance)->Init();
    }
    return m_Instance;
  }

  // Whether an instance is known; never creates one.
  static bool HasInstance() { return m_Instance != nullptr; }
  // Whether Init has run for the current instance (shutdown code asks this, not instance()).
  static bool IsInitialized() { return _isInitialized; }
  static bool isTemporaryInstance() { return isTemporaryInstance_; }

 protected:
  MonoSingleton() = default;

  virtual void Init() {}

  void Awake() override {
    if (!m_Instance) {
      m_Instance = static_cast<T*>(this);
    } else if (m_Instance != this) {
      engine::log::Error("Another instance of " + DemangledTypeName(typeid(T)) +
                         " is already exist! Destroying self...");
      GetEngine().Destroy(this);
      return;
    }
    if (_isInitialized) return;
    _isInitialized = true;
    static_cast<MonoSingleton*>(m_Instance)->Init();
  }

  void OnDestroy() override { Forget(); }
  void OnApplicationQuit() override { Forget(); }

 private:
  void Forget() {
    // A duplicate that destroyed itself must not forget the real instance.
    if (m_Instance != this) return;
    m_Instance = nullptr;
    _isInitialized = false;
  }

  static inline T* m_Instance = nullptr;
  static inline bool isTemporaryInstance_ = false;
  static inline bool _isInitialized = false;
};

}  // namespace core
