// A label whose text may hold emoticon words: each reserved word shows as a picture, the
// stretches between them as one-line labels, laid out in lines inside the label's
// rectangle (left to right, or right to left when `arabic`). Without a reserved word the
// label shows the text itself.
//
//   auto* ex = obj->AddComponent<ui::ExLabel>();     // next to a UILabel
//   ex->SetText("hi :smile: there", 22, ui::EmoticonSizeType::Param);
//
// The reserved words are the emoticon table's rows (Emoticon_Attribute), their sprites and
// groups its dictionary. The pieces are children of the label's object, named after their text.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "widgets/Label.h"
#include "widgets/Sprite.h"

namespace ui {

enum class EmoticonSizeType { Free = 0, Param = 1, Table_ConstValue = 2 };

struct EmoticonInfo {
  widgets::UISprite* sprite = nullptr;
  widgets::UILabel* label = nullptr;
  std::string msg;
  int startIndex = 0;
  int length = 0;
  int line = 1;
  widgets::UIWidget* widget() const {
    return sprite ? static_cast<widgets::UIWidget*>(sprite) : label;
  }
};

class ExLabel : public engine::Clonable<ExLabel> {
 public:
  ExLabel() = default;
  ExLabel(const ExLabel&) = default;

  std::string msg;
  int forcedHeight = 0;
  int imageSize = 0;
  bool arabic = false;
  std::vector<EmoticonInfo> emoticonList;
  widgets::UILabel* label = nullptr;
  int initHeight = -1, initWidth = -1;
  EmoticonSizeType sizeType = EmoticonSizeType::Free;

  void SetText(const std::string& _Msg, int _Size, EmoticonSizeType _SizeType);
  void Set(const std::string& _Msg);

 private:
  void GetEmoticonSprite(const std::string& text);
  void GetEmoticonLabel(const std::string& text);
  void Sort();
  template <class W>
  W* NewPiece(const std::string& templatePath, const std::string& name);
  widgets::UISprite* GetSprite(const std::string& word);
  widgets::UILabel* GetLabel(const std::string& text);
  void ChangeLabel(const std::string& text, EmoticonInfo& piece);
  // The leading part of `text` that fits one line of `piece`; empty when all of it fits.
  static std::string Wrap(const widgets::UILabel& piece, int height, const std::string& text);
  void SetResizeHeightPos();
  void SetClampPos();
  void SetArabicClampPos();
  void SetResizeFreePos();
  void SetLine(bool arabicLines);
  void SetWidgetSize();
  void DestroyPiece(EmoticonInfo& piece);
  void DropPiecesFrom(std::size_t keep);
  float Width(const EmoticonInfo& piece) const;
};

}  // namespace ui
