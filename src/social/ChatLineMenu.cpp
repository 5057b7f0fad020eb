// Where the line actions menu sits, and its closing on a tap elsewhere.
#include "social/ChatLine.h"
#include "social/ChatLordPopup.h"
#include "social/ChatWindow.h"
#include "ui/UIManager.h"
#include "widgets/UICamera.h"

namespace social {

namespace {

bool OnAMessageLine(const engine::Object* o) {
  for (; o; o = o->Parent())
    if (o->GetComponent<MessageBaseList>()) return true;
  return false;
}

}  // namespace

void ChattingAdditionalFunction::PlaceMenu() {
  if (!chattingList) return;
  engine::Object& line = chattingList->GetObject();
  engine::Object& self = GetObject();
  const widgets::Bounds bubble =
      widgets::CalculateRelativeWidgetBounds(line, chattingList->Selected().bubble->GetObject());
  // The menu's extent around its own origin, before it moves.
  const widgets::Bounds menu = widgets::CalculateRelativeWidgetBounds(self, self);
  std::vector<engine::Object*> entries;
  for (engine::Object* child : table->GetObject().Children())
    if (child->ActiveSelf()) entries.push_back(child);

  engine::Vec3 pos = self.LocalPosition();
  const bool mine = chattingList->isMine;
  pos.x = mine ? bubble.Max().x - menu.Max().x : bubble.Min().x - menu.Min().x;
  if (!entries.empty()) {
    engine::Object* pointAt = mine ? entries.back() : entries.front();
    engine::Vec3 t = tail->LocalPosition();
    t.x = widgets::CalculateRelativeWidgetBounds(self, *pointAt).center.x;
    tail->SetLocalPosition(t);
  }

  // The room is the chat window's background; without a window, the bubble's own line.
  widgets::Bounds area = bubble;
  if (auto* window = ChattingPopup::Current())
    area = widgets::CalculateRelativeWidgetBounds(line, window->spNormalBG->GetObject());
  const bool above = area.Max().y - bubble.Max().y > bubble.Min().y - area.Min().y;
  const float height = menu.size.y;
  const bool cramped = area.size.y < bubble.size.y + height;
  if (above)
    pos.y = bubble.Max().y - menu.Min().y - (cramped ? height : 0);
  else
    pos.y = bubble.Min().y - menu.Max().y + (cramped ? height : 0);
  self.SetLocalPosition(pos);
  engine::Vec3 scale = tail->LocalScale();
  scale.y = above ? 1.0f : -1.0f;
  tail->SetLocalScale(scale);
}

void ChattingAdditionalFunction::Update() {
  const uint64_t presses = widgets::UICamera::PressCount();
  if (presses == seenPresses_) return;
  seenPresses_ = presses;
  engine::Object* hit = widgets::UICamera::LastPressed();
  // The line under the tap handles it (a second bubble tap closes the menu there).
  if (OnAMessageLine(hit) || (hit && hit->IsChildOf(GetObject()))) return;
  auto* ui = ui::UIManager::instance();
  if (ui && ui->IsOpenPopup(ui::PopupType::OK)) return;
  CloseOpenLineMenu();
}

}  // namespace social
