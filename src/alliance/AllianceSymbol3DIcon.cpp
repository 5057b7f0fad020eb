/*
 * Turns a list of symbol options into materials, colours and textures on a flag model's renderers.
 * SetLink has to run first, because Set walks the renderer list it fills. The SetInfo variants
 * store the options and call Set, which gives a material to each renderer still without one and
 * then applies every option again. In a town, Update starts this by itself once the first linked
 * renderer is found without a material, and later alliance notices take the same path with the
 * symbol of the lord's alliance.
 */
#include "alliance/AllianceSymbol3DIcon.h"

#include <algorithm>
#include <random>

#include <nlohmann/json.hpp>

#include "alliance/AllianceSymbolIcon.h"
#include "alliance/AllianceSymbolRows.h"
#include "base/Random.h"
#include "core/Debug.h"
#include "core/Resmanager.h"
#include "engine/Animation.h"
#include "engine/AssetBundle.h"
#include "engine/Object.h"
#include "engine/Renderer.h"
#include "protocol/AdminCommands.h"
#include "rules/alliance/AlliancePrivileges.h"
#include "rules/text/ColorAndFlags.h"
#include "rules/town/TownNoticeRules.h"
#include "tables/groups/SymbolManagerTable.h"

namespace alliance {

namespace pc = packet_client2continent;
using nDataTables::AllianceSymbolContentsType;

namespace {

std::vector<pc::AllianceSymbolOptionData> MySymbol() {
  const auto* mine = rules::MyAllianceRecord();
  return mine && mine->Symbol ? *mine->Symbol : std::vector<pc::AllianceSymbolOptionData>{};
}

}  // namespace

// Digits are dropped wherever they stand, not just at the end: "Part12" gives "Part", while
// "Part6" stays "Part6". Renderers whose names differ only in these digits therefore react to the
// same category.
std::string AllianceSymbol3DIcon::MaterialNameOf(const std::string& objectName) {
  std::string out;
  for (char c : objectName)
    if (c < '1' || c > '5') out += c;
  return out;
}

void AllianceSymbol3DIcon::SetLink() {
  engine::Object& root = GetObject();
  engine::Object* model = &root;
  // The first child holding an animation, even an inactive one, is taken as the model, and the
  // search then narrows to the object that carries the animation. Without any animation the root
  // itself is searched.
  for (engine::Object* child : root.Children())
    if (child->GetComponentInChildren<engine::Animation>(true)) {
      model = child;
      break;
    }
  if (auto* anim = model->GetComponentInChildren<engine::Animation>(true))
    model = &anim->GetObject();
  // Clearing first lets a second call relink the model without double entries. The order found
  // here is the drawing order Set hands out.
  rendererList.clear();
  for (auto* r : model->GetComponentsInChildren<engine::Renderer>(true))
    rendererList.push_back({r->WeakAs<engine::Renderer>(), MaterialNameOf(r->GetObject().Name())});
}

void AllianceSymbol3DIcon::SetInfo(const std::vector<pc::AllianceSymbolOptionData>& options) {
  optionList = options;
  Set();
}

void AllianceSymbol3DIcon::SetInfo_Recommend() {
  // One generator serves all flags and is seeded on the first call only.
  static base::Random random(static_cast<uint32_t>(std::random_device{}()));
  SetInfo(rules::GameUtils::GetRecommendAllianceSymbol([](int n) { return random.Range(0, n); }));
}

void AllianceSymbol3DIcon::ShowMine() {
  if (rules::GameUtils::CheckJoinAlliance())
    SetInfo(MySymbol());
  else
    SetInfo_Recommend();
}

std::shared_ptr<engine::Asset> AllianceSymbol3DIcon::LoadTexture(const std::string& name) {
  const std::string path = kFolder + name;
  auto asset = core::Resmanager::Load(path, "psd");
  if (!asset) {
    core::Debug::Log(path + "가 널임");
    return nullptr;
  }
  return asset;
}

std::shared_ptr<engine::Material> AllianceSymbol3DIcon::LoadMaterial(const std::string& name) {
  const std::string path = kFolder + name;
  auto asset = core::Resmanager::Load(path, "mat");
  if (!asset) {
    core::Debug::Log(path + "가 널임");
    return nullptr;
  }
  // Each call builds a new Material, so colouring one flag leaves the others unchanged.
  auto material = std::make_shared<engine::Material>();
  material->name = name;
  // A material file may name its drawing order; a bad one keeps the default.
  const auto json = nlohmann::json::parse(asset->Text(), nullptr, false);
  if (json.is_object() && json.contains("renderQueue") && json["renderQueue"].is_number_integer())
    material->renderQueue = json["renderQueue"].get<int>();
  return material;
}

void AllianceSymbol3DIcon::Set() {
  int order = 0;
  for (auto& info : rendererList) {
    engine::Renderer* r = info.renderer.Get();
    // Renderers that already have a material keep it, so later calls only change colours and
    // textures.
    if (!r || r->material) continue;
    // A missing material still gets one of its own, so the parts can be coloured and the town
    // flag does not reload every frame.
    auto material = LoadMaterial(info.materialName);
    if (!material) {
      material = std::make_shared<engine::Material>();
      material->name = info.materialName;
    }
    r->material = material;
    // The first new material sets the start and the rest count up from it, whatever their own
    // files say: 3000 is followed by 3001 and 3002.
    if (order == 0) {
      order = material->renderQueue;
    } else {
      material->renderQueue = ++order;
    }
  }
  if (iconType == Symbol3DIconType::Town)
    if (engine::Object* decoration = effectPos.Get())
      decoration->SetActive(!rules::GameUtils::CheckJoinAlliance());
  // This return comes after the materials are made, so even an empty symbol stops Update from
  // calling ShowMine again. Colours and textures already set stay as they are.
  if (optionList.empty()) {
    core::Debug::Log("데이터가 널임");
    return;
  }
  for (const auto& entry : optionList) {
    const auto* category = SymbolCategoryOf(entry.OptionType);
    const auto* row = SymbolAttributeOf(entry.ValueType);
    if (!category || !row) continue;
    if (category->AllianceSymbolContentsType == AllianceSymbolContentsType::ASCT_Effect) {
      if (iconType == Symbol3DIconType::UI)
        if (engine::Object* host = effectPos.Get())
          AllianceSymbolIcon::CreateEffect(*host, row->AllianceSymbolValueType, -1);
      continue;
    }
    // No break here: several renderers can share one material name, and each has a material of its
    // own to change.
    for (auto& info : rendererList) {
      engine::Renderer* r = info.renderer.Get();
      if (!r || !r->material || info.materialName != category->MaterialName) continue;
      if (category->AllianceSymbolContentsType == AllianceSymbolContentsType::ASCT_Color) {
        const rules::Color32 c = rules::GameUtils::ConvertHexCodeToColor32(row->ColorCode);
        r->material->colors[colorName] = {c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, c.a / 255.0f};
      } else if (category->AllianceSymbolContentsType == AllianceSymbolContentsType::ASCT_Shape) {
        const auto texture = LoadTexture(row->FileName);
        // A texture that fails to load removes the former one, so the flag does not go on showing
        // the previous shape.
        if (texture)
          r->material->textures[textureName] = texture->Name();
        else
          r->material->textures.erase(textureName);
      }
    }
  }
}

void AllianceSymbol3DIcon::OnModifiedAllianceInfo() { SetInfo(MySymbol()); }

void AllianceSymbol3DIcon::OnChangeAllianceSymbol() { SetInfo(MySymbol()); }

void AllianceSymbol3DIcon::Update() {
  if (iconType != Symbol3DIconType::Town || rendererList.empty()) return;
  engine::Renderer* first = rendererList.front().renderer.Get();
  // Set fills the material, so this runs once per linked model and not on every frame.
  if (first && !first->material) ShowMine();
}

}  // namespace alliance
