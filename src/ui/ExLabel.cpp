/*
 * Shows text mixed with emoticons as a row of child widgets, because one label cannot draw both.
 * SetText clears the old pieces; Set then finds the reserved words, makes a sprite for each and a
 * label for the text between them, and places them by the label's overflow mode. The placing
 * methods set x and the line number of each piece, SetLine then derives y from the line heights,
 * and SetWidgetSize grows the label around the result. They share emoticonList, which must be in
 * text order before placing starts. Indexes and lengths count bytes of the message, not
 * characters.
 */
#include "ui/ExLabel.h"

#include <algorithm>
#include <cmath>

#include "core/Debug.h"
#include "core/GameData.h"
#include "core/ObjectPathData.h"
#include "engine/Engine.h"
#include "engine/Object.h"
#include "rules/device/DeviceSettings.h"
#include "rules/device/TableCache.h"
#include "tables/groups/EmoticonManagerTable.h"
#include "widgets/ViewTemplate.h"

namespace ui {

namespace {
struct Box {
  float left, bottom, right, top;
};
// A widget's box in its parent's space (the pieces and the label share one parent space:
// the pieces are children of the label's object at its origin).
Box BoxOf(const widgets::UIWidget& w, bool child) {
  auto c = w.LocalCorners();
  engine::Vec3 at = child ? w.GetObject().LocalPosition() : engine::Vec3{0, 0, 0};
  return {c[0].x + at.x, c[0].y + at.y, c[2].x + at.x, c[2].y + at.y};
}
}  // namespace

// A piece from its view template; a bare object when the template is not there.
template <class W>
W* ExLabel::NewPiece(const std::string& templatePath, const std::string& name) {
  engine::Object* o =
      templatePath.empty() || !widgets::ViewTemplates::Exists(templatePath)
          ? nullptr
          : widgets::ViewTemplates::Instantiate(GetEngine(), templatePath, &GetObject());
  if (!o) o = GetEngine().CreateObject(name, &GetObject());
  o->SetName(name);
  o->SetActive(true);
  W* w = o->GetComponent<W>();
  // Only a widget added here gets the left pivot; one from a template keeps its own. The placing
  // methods treat a piece's local x as its left edge, so a template widget has to be pivoted left
  // as well.
  if (!w) {
    w = o->AddComponent<W>();
    w->pivot = widgets::Pivot::Left;
  }
  return w;
}

void ExLabel::SetText(const std::string& _Msg, int _Size, EmoticonSizeType _SizeType) {
  sizeType = _SizeType;
  imageSize = _Size;
  label = GetObject().GetComponent<widgets::UILabel>();
  if (!label) return;
  // The size is taken on the first call only, since SetWidgetSize later overwrites the label's
  // size. A negative initHeight means it has not been taken yet.
  if (initHeight < 0) {
    initHeight = label->Height();
    initWidth = label->Width();
  }
  // The label's own text is emptied so that it does not draw underneath the pieces; Set puts text
  // back only when there is no emoticon.
  label->SetText("");
  // Walks a copy of the child list, as destroying a child may change the original. Every child
  // goes, not just the pieces, so nothing else can be kept under this object.
  for (engine::Object* child : std::vector<engine::Object*>(GetObject().Children())) {
    GetEngine().Destroy(child);
  }
  // The entries point to widgets that were just destroyed, so they must go before new ones are
  // added.
  emoticonList.clear();
  msg = _Msg;
  Set(_Msg);
}

void ExLabel::Set(const std::string& _Msg) {
  GetEmoticonSprite(_Msg);
  // Undoes the growth from the previous message; otherwise the pieces would be laid out against
  // the size of the old text.
  label->SetDimensions(initWidth, initHeight);
  const auto overflow = label->GetOverflow();
  const bool clampOrFree =
      overflow == widgets::Overflow::ClampContent || overflow == widgets::Overflow::ResizeFreely;
  // Without emoticons the label draws the message itself. The mode is set again here because an
  // earlier message with emoticons may have left it at ShrinkContent.
  if (emoticonList.empty()) {
    if (!clampOrFree) label->SetOverflow(widgets::Overflow::ResizeHeight);
    label->SetText(_Msg);
    return;
  }
  if (!clampOrFree) label->SetOverflow(widgets::Overflow::ShrinkContent);
  GetEmoticonLabel(_Msg);
  switch (label->GetOverflow()) {
    case widgets::Overflow::ClampContent:
      if (arabic) {
        SetArabicClampPos();
      } else {
        SetClampPos();
      }
      break;
    case widgets::Overflow::ResizeFreely:
      SetResizeFreePos();
      break;
    // ShrinkContent, set above for labels that neither clamp nor resize freely, arrives here and
    // is laid out over several lines.
    default:
      SetResizeHeightPos();
      break;
  }
  Sort();
  SetLine(arabic);
  SetWidgetSize();
}

void ExLabel::GetEmoticonSprite(const std::string& text) {
  const auto table = datatables::EmoticonManagerTable();
  for (const nDataTables::cEmoticon_Attribute& row : table->Emoticon_Attribute) {
    if (row.ReseverdWord.empty()) continue;  // an empty word would match everywhere
    // Continues after the whole match, so a word never overlaps itself: "aa" is found once in
    // "aaa". Matches come out grouped by table row, not in text order, which is why
    // GetEmoticonLabel sorts first.
    for (std::size_t at = text.find(row.ReseverdWord); at != std::string::npos;
         at = text.find(row.ReseverdWord, at + row.ReseverdWord.size())) {
      EmoticonInfo e;
      e.msg = row.ReseverdWord;
      e.startIndex = static_cast<int>(at);
      e.length = static_cast<int>(row.ReseverdWord.size());
      e.sprite = GetSprite(row.ReseverdWord);
      emoticonList.push_back(std::move(e));
    }
  }
}

// Fills the gaps between the emoticons with labels. For "hi :) yo" with the word ":)" at 3, the
// gap 0 to 3 gives "hi ", pos moves to 5, and the tail gives " yo" with start index 5.
void ExLabel::GetEmoticonLabel(const std::string& text) {
  Sort();
  std::vector<EmoticonInfo> texts;
  int pos = 0;
  for (const EmoticonInfo& e : emoticonList) {
    if (e.startIndex > pos) {
      EmoticonInfo t;
      t.msg =
          text.substr(static_cast<std::size_t>(pos), static_cast<std::size_t>(e.startIndex - pos));
      t.startIndex = pos;
      t.length = e.startIndex - pos;
      t.label = GetLabel(t.msg);
      texts.push_back(std::move(t));
      pos = e.startIndex;
    }
    // Words from different rows can overlap; max keeps pos from moving back, so text already
    // covered is not shown again as a label.
    pos = std::max(pos, e.startIndex + e.length);
  }
  if (pos < static_cast<int>(text.size())) {
    EmoticonInfo t;
    t.msg = text.substr(static_cast<std::size_t>(pos));
    t.startIndex = pos;
    t.length = static_cast<int>(t.msg.size());
    t.label = GetLabel(t.msg);
    texts.push_back(std::move(t));
  }
  // Added only now, because growing emoticonList inside the loop above would invalidate its
  // iteration.
  for (auto& t : texts) emoticonList.push_back(std::move(t));
  Sort();
}

void ExLabel::Sort() {
  std::stable_sort(
      emoticonList.begin(), emoticonList.end(),
      [](const EmoticonInfo& a, const EmoticonInfo& b) { return a.startIndex < b.startIndex; });
  // Walking backwards and moving each object to the front leaves the siblings in text order, with
  // the first piece first.
  for (auto it = emoticonList.rbegin(); it != emoticonList.rend(); ++it) {
    if (auto* w = it->widget()) w->GetObject().SetAsFirstSibling();
  }
}

widgets::UISprite* ExLabel::GetSprite(const std::string& word) {
  // The search and the dictionary read the same rows, so a found word is always listed.
  const auto table = datatables::EmoticonManagerTable();
  const auto& dic = table->GetEmoticonDic();
  const auto found = dic.find(word);
  const nDataTables::EmoticonShortInfo info =
      found != dic.end() ? found->second : nDataTables::EmoticonShortInfo{};
  const auto& paths = core::GameData::PathData();
  auto* s = NewPiece<widgets::UISprite>(paths ? paths->EmoticonSpritePath : std::string(), word);
  s->SetDepth(label->Depth());
  s->SetSpriteName(info.spriteName);
  switch (sizeType) {
    case EmoticonSizeType::Table_ConstValue: {
      using nDataTables::ConstValueType;
      const int size = rules::GameUtils::GetConstIntValue(
          info.groupType == nDataTables::EmoticonGroupType::EGT_Emoticon
              ? ConstValueType::CVT_EmoticonSize
              : ConstValueType::CVT_StickerconSize);
      s->SetDimensions(size, size);
      break;
    }
    case EmoticonSizeType::Param:
      s->SetDimensions(imageSize, imageSize);
      break;
    case EmoticonSizeType::Free:
      s->MakePixelPerfect();
      break;
  }
  return s;
}

widgets::UILabel* ExLabel::GetLabel(const std::string& text) {
  const auto& paths = core::GameData::PathData();
  auto* l = NewPiece<widgets::UILabel>(
      paths ? rules::GameUtils::GetUIPath(paths->EmoticonLabelPath) : std::string(), text);
  l->SetFontSize(label->FontSize());
  l->SetSpacing(label->SpacingX(), label->SpacingY());
  l->SetDepth(label->Depth());
  // One line that sizes itself to its text, so that the printed width is the full width the
  // placing methods compare with the room left.
  l->SetMaxLineCount(1);
  l->SetOverflow(widgets::Overflow::ResizeFreely);
  l->SetText(text);
  return l;
}

// Shortens a piece to its kept part. startIndex stays as it is, so only a part from the start of
// the old text may be passed.
void ExLabel::ChangeLabel(const std::string& text, EmoticonInfo& piece) {
  piece.label->GetObject().SetName(text);
  piece.label->SetText(text);
  piece.msg = text;
  piece.length = static_cast<int>(text.size());
}

// Returns the start of the text that fits on one line within the piece's overflow width, which the
// caller must set first. An empty result means either that the whole text fits or that no part of
// it can be kept.
std::string ExLabel::Wrap(const widgets::UILabel& piece, int height, const std::string& text) {
  widgets::TextSettings s = piece.Settings(piece.FontSize());
  s.regionWidth = static_cast<float>(piece.OverflowWidth());
  s.regionHeight = static_cast<float>(height);
  s.maxLines = 1;
  widgets::WrapResult r = widgets::text_layout::Wrap(text, s);
  if (r.fits) return {};
  const std::string line = r.text.substr(0, r.text.find('\n'));
  // The layout hangs the text's later closing tags on its last line; the part kept must be the
  // text's own start, or the rest would begin that many characters too late.
  std::size_t n = 0;
  while (n < line.size() && n < text.size() && line[n] == text[n]) ++n;
  std::string kept = text.substr(0, n);
  // The blank at the break stays with the first part, so no character is lost.
  if (kept.size() < text.size() && text[kept.size()] == ' ') kept += ' ';
  return kept;
}

float ExLabel::Width(const EmoticonInfo& piece) const {
  if (piece.sprite) return static_cast<float>(piece.sprite->Width());
  return piece.label->PrintedSize().x;
}

void ExLabel::DropPiecesFrom(std::size_t keep) {
  for (std::size_t i = keep; i < emoticonList.size(); ++i) DestroyPiece(emoticonList[i]);
  // The min matters: a keep beyond the end would otherwise make resize append pieces without a
  // widget.
  emoticonList.resize(std::min(keep, emoticonList.size()));
}

void ExLabel::DestroyPiece(EmoticonInfo& piece) {
  if (auto* w = piece.widget()) GetEngine().Destroy(&w->GetObject());
  piece.sprite = nullptr;
  piece.label = nullptr;
}

// Fills lines from left to right and breaks where a piece passes the right edge. In an area from 0
// to 100 with x at 60, a text 70 wide is 30 over, so its limit is 40; the part that fits stays and
// the remainder becomes a new piece on the next line.
void ExLabel::SetResizeHeightPos() {
  const Box area = BoxOf(*label, false);
  float x = area.left;
  int line = 1;
  for (std::size_t i = 0; i < emoticonList.size(); ++i) {
    EmoticonInfo& p = emoticonList[i];
    const float width = Width(p);
    const float over = x + width - area.right;
    bool endsLine = false;
    if (over > 0) {
      if (p.label) {
        p.label->SetOverflowWidth(static_cast<int>(width - over));
        std::string part = Wrap(*p.label, label->FontSize(), p.msg);
        if (!part.empty()) {
          EmoticonInfo rest;
          rest.msg = p.msg.substr(part.size());
          rest.startIndex = p.startIndex + static_cast<int>(part.size());
          rest.length = static_cast<int>(rest.msg.size());
          rest.label = GetLabel(rest.msg);
          ChangeLabel(part, p);
          endsLine = true;
          // Inserted right behind the current piece, so the next turn of the loop places it and
          // splits it again if it is still too long.
          emoticonList.insert(emoticonList.begin() + static_cast<std::ptrdiff_t>(i) + 1,
                              std::move(rest));
        }
      } else if (x > area.left) {
        x = area.left;
        ++line;
      }
    }
    EmoticonInfo& q = emoticonList[i];  // the insert may have moved it
    q.line = line;
    q.widget()->GetObject().SetLocalPosition({x, 0, 0});
    if (endsLine) {
      x = area.left;
      ++line;
    } else {
      x += width;
    }
  }
}

// Keeps a single line and cuts it at the right edge. With an area from 0 to 100 and pieces 50 and
// 70 wide, the second is 20 over and is cut to 50; everything after it is destroyed.
void ExLabel::SetClampPos() {
  const Box area = BoxOf(*label, false);
  float x = area.left;
  std::size_t keep = emoticonList.size();
  for (std::size_t i = 0; i < emoticonList.size(); ++i) {
    EmoticonInfo& p = emoticonList[i];
    p.line = 1;
    p.widget()->GetObject().SetLocalPosition({x, 0, 0});
    const float width = Width(p);
    const float over = x + width - area.right;
    x += width;
    if (over <= 0) continue;
    // keep counts the pieces that stay: i + 1 includes the cut one, while i drops it because it is
    // a sprite or no part of its text could be kept.
    keep = i + 1;
    if (p.label) {
      p.label->SetOverflowWidth(static_cast<int>(width - over));
      std::string part = Wrap(*p.label, label->FontSize(), p.msg);
      if (!part.empty()) {
        ChangeLabel(part, p);
      } else {
        keep = i;
      }
    } else {
      keep = i;
    }
    break;
  }
  DropPiecesFrom(keep);
}

// Places pieces leftwards from the label's origin, so the first one ends at 0. With the left edge
// at -100 and pieces 50 and 70 wide, the second would start at -120; it loses 20, is limited to 50
// and moves to -100.
void ExLabel::SetArabicClampPos() {
  const Box area = BoxOf(*label, false);
  float sum = 0;
  std::size_t keep = emoticonList.size();
  for (std::size_t i = 0; i < emoticonList.size(); ++i) {
    EmoticonInfo& p = emoticonList[i];
    p.line = 1;
    const float width = Width(p);
    sum += width;
    float x = -sum;
    p.widget()->GetObject().SetLocalPosition({x, 0, 0});
    const Box b = BoxOf(*p.widget(), true);
    core::Debug::Log("ExLabel " + std::to_string(i) + " " + p.widget()->GetObject().Name() + " [" +
                     std::to_string(b.left) + ", " + std::to_string(b.bottom) + ", " +
                     std::to_string(b.right) + ", " + std::to_string(b.top) + "]");
    if (x >= area.left) continue;
    keep = i + 1;
    if (p.label) {
      const int lost = static_cast<int>(area.left - x);
      p.label->SetOverflowWidth(static_cast<int>(width) - lost);
      std::string part = Wrap(*p.label, label->FontSize(), p.msg);
      if (!part.empty()) {
        ChangeLabel(part, p);
        p.widget()->GetObject().SetLocalPosition({x + static_cast<float>(lost), 0, 0});
      }
    } else {
      keep = i;
    }
    break;
  }
  DropPiecesFrom(keep);
}

void ExLabel::SetResizeFreePos() {
  float x = BoxOf(*label, false).left;
  for (EmoticonInfo& p : emoticonList) {
    p.line = 1;
    p.widget()->GetObject().SetLocalPosition({x, 0, 0});
    x += Width(p);
  }
}

void ExLabel::SetLine(bool arabicLines) {
  // Clamping can drop every piece, and back() below needs at least one.
  if (emoticonList.empty()) return;
  // Lines are numbered from 1 and never decrease along the list, so the last piece has the highest
  // number. Slot 0 of the heights stays unused.
  const int lines = emoticonList.back().line;
  std::vector<int> height(static_cast<std::size_t>(lines) + 1, 0);
  for (const EmoticonInfo& p : emoticonList) {
    height[static_cast<std::size_t>(p.line)] =
        std::max(height[static_cast<std::size_t>(p.line)], p.widget()->Height());
  }
  int y = 0;
  int curLine = 0;
  for (EmoticonInfo& p : emoticonList) {
    if (p.line != curLine) {
      y -= height[static_cast<std::size_t>(p.line)] / 2;
      if (curLine > 0) y -= height[static_cast<std::size_t>(curLine)] / 2;
      curLine = p.line;
    }
    engine::Object& o = p.widget()->GetObject();
    o.SetLocalPosition({o.LocalPosition().x, static_cast<float>(y + forcedHeight), 0});
  }
  if (arabicLines) return;
  if (label->pivot != widgets::Pivot::TopRight && label->pivot != widgets::Pivot::Right) return;
  // For right-aligned labels the last line is shifted until its end meets the furthest right edge
  // of the label and all pieces: with that edge at 100 and a line ending at 60, it moves by 40.
  // Earlier lines keep their x.
  float right = BoxOf(*label, false).right;
  for (const EmoticonInfo& p : emoticonList)
    right = std::max(right, BoxOf(*p.widget(), true).right);
  const float lastRight = BoxOf(*emoticonList.back().widget(), true).right;
  for (EmoticonInfo& p : emoticonList) {
    if (p.line != lines) continue;
    engine::Object& o = p.widget()->GetObject();
    engine::Vec3 at = o.LocalPosition();
    o.SetLocalPosition({at.x + right - lastRight, at.y, at.z});
  }
}

void ExLabel::SetWidgetSize() {
  label->UpdateAnchors();
  // Starts from the label's own box, so the result is never smaller than the size Set restored.
  Box box = BoxOf(*label, false);
  for (const EmoticonInfo& p : emoticonList) {
    const Box b = BoxOf(*p.widget(), true);
    box = {std::min(box.left, b.left), std::min(box.bottom, b.bottom), std::max(box.right, b.right),
           std::max(box.top, b.top)};
  }
  label->SetHeight(static_cast<int>(std::ceil(box.top - box.bottom)));
  // In the other modes the width is the limit the pieces were laid out against, so it stays.
  if (label->GetOverflow() == widgets::Overflow::ResizeFreely) {
    label->SetWidth(static_cast<int>(box.right - box.left));
  }
}

}  // namespace ui
