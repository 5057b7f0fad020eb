/*
 * Puts localized values onto the widgets of an object. OnLocalize settles the key and asks
 * QorLocal for the value, and set_value hands it to whichever widget the object carries, as text,
 * sprite name or picture path. KeyedLabel and LocalizeLabel set up the same component from code.
 */
#include "text/QorLocalize.h"

#include "core/Resmanager.h"
#include "engine/AssetBundle.h"
#include "engine/Object.h"
#include "text/QorLocal.h"
#include "widgets/Controls.h"
#include "widgets/Label.h"
#include "widgets/Sprite.h"
#include "widgets/UIInput.h"
#include "widgets/View.h"

namespace text {

namespace {

// The pixel size from a PNG's header; nothing when the bytes are no PNG picture.
std::optional<std::pair<int, int>> PngSize(const std::vector<uint8_t>& b) {
  static constexpr uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  // The 24 bytes cover the 8-byte signature, the chunk's length and type (bytes 8 to 15), then
  // width at 16 and height at 20. Nothing beyond them is read, so the picture is not decoded.
  if (b.size() < 24 || !std::equal(kSignature, kSignature + 8, b.begin())) return std::nullopt;
  if (b[12] != 'I' || b[13] != 'H' || b[14] != 'D' || b[15] != 'R') return std::nullopt;
  // PNG numbers are big-endian: 00 00 01 00 gives 256. Widening to uint32_t first keeps the shift
  // by 24 out of signed int.
  auto be32 = [&](size_t at) {
    return (uint32_t{b[at]} << 24) | (uint32_t{b[at + 1]} << 16) | (uint32_t{b[at + 2]} << 8) |
           uint32_t{b[at + 3]};
  };
  const uint32_t w = be32(16), h = be32(20);
  // Sides from 1 to 65536 pass, which also makes the casts to int lossless.
  if (w == 0 || h == 0 || w > 1u << 16 || h > 1u << 16) return std::nullopt;
  return std::pair<int, int>(static_cast<int>(w), static_cast<int>(h));
}

}  // namespace

void QorLocalize::OnEnable() { OnLocalize(key); }

void QorLocalize::Start() { OnLocalize(key); }

void QorLocalize::OnLocalize(std::string _key) {
  if (_key.empty()) {
    // Without a key, the label's present text serves as the key; the key member is not changed.
    if (auto* label = GetComponent<widgets::UILabel>()) _key = label->Text();
  }
  if (!_key.empty()) set_value(QorLocal::Get(LocalFileName, _key));
  // Also reached when no key was found.
  if (!fixEnabled) SetEnabled(false);
}

void QorLocalize::set_value(const std::string& value) {
  engine::Object& object = GetObject();
  // The first of label, sprite and texture takes the value. The button is checked separately at
  // the end, so an object with a sprite and a button updates both.
  if (auto* label = object.GetComponent<widgets::UILabel>()) {
    auto* input = object.GetComponentInParent<widgets::UIInput>(true);
    // An input field that has not looked for its label yet takes the first one below it.
    widgets::UILabel* inputLabel =
        !input         ? nullptr
        : input->label ? input->label
                       : input->GetObject().GetComponentInChildren<widgets::UILabel>(true);
    if (input && inputLabel == label) {
      input->SetDefaultText(value);
    } else {
      label->SetText(value);
    }
  } else if (auto* sprite = object.GetComponent<widgets::UISprite>()) {
    sprite->SetSpriteName(value);
    sprite->MakePixelPerfect();
  } else if (auto* texture = object.GetComponent<widgets::UITexture>()) {
    const std::string path = "LordImage/" + value;
    const auto asset = core::Resmanager::Load(path, "png");
    const auto size = asset ? PngSize(asset->Bytes()) : std::nullopt;
    if (size) {
      texture->mainTexture = path;
      texture->textureWidth = size->first;
      texture->textureHeight = size->second;
    } else {
      // Path and size are cleared together, so a failed load does not leave the previous picture
      // or its dimensions behind.
      texture->mainTexture.clear();
      texture->textureWidth = texture->textureHeight = 0;
    }
  }
  if (auto* button = object.GetComponent<widgets::UIButton>()) button->SetNormalSprite(value);
}

widgets::UILabel* KeyedLabel(engine::Object& root, std::string_view path, std::string_view sheet,
                             int32_t key) {
  engine::Object* o = widgets::FindOrCreatePath(root, path);
  auto* label = o->GetComponent<widgets::UILabel>();
  if (!label) label = o->AddComponent<widgets::UILabel>();
  LocalizeLabel(*label, sheet, key);
  return label;
}

void LocalizeLabel(widgets::UILabel& label, std::string_view sheet, int32_t key) {
  engine::Object& o = label.GetObject();
  auto* local = o.GetComponent<QorLocalize>();
  // An existing component is reused, so calling this again for the same label changes its sheet
  // and text without adding a second one.
  if (!local) local = o.AddComponent<QorLocalize>();
  // Must come before OnLocalize, whose lookup reads LocalFileName.
  local->LocalFileName = std::string(sheet);
  local->OnLocalize(key);
}

}  // namespace text
