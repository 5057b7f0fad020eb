/*
 * Keeps the coordinate and record a field object was built from and derives its draw depth,
 * friend-or-foe colour and label text from them. FieldObjectTag::Init stores both through the base
 * class, flattens the record with Describe and passes the ids to SetIdentify. SetIdentify
 * remembers ids and widgets, so a later alliance change can repeat the colouring without the
 * record. The countdown runs apart from this, as a coroutine that hides one object at its end
 * tick.
 */
#include "field/BaseObject.h"

#include "base/Enum.h"
#include "core/FieldInfo.h"
#include "core/GameData.h"
#include "core/services/Services.h"
#include "core/services/Transport.h"
#include "field/FieldHub.h"
#include "field/OptionalText.h"
#include "protocol/FieldObjectRecords.h"
#include "rules/alliance/AllianceDisplay.h"
#include "rules/field/FieldFriendOrFoe.h"
#include "rules/field/FieldNames.h"
#include "rules/text/ColorAndFlags.h"
#include "tables/groups/FieldTable.h"
#include "text/QorLocal.h"
#include "ui/HudSupport.h"
#include "widgets/Label.h"
#include "widgets/ScreenDump.h"
#include "widgets/Sprite.h"

namespace field {

namespace pc = packet_client2continent;
using nDataTables::IdentificationFriendOrFoeType;

namespace {

using ui::hud::ServerTick;

}  // namespace

void BaseObject::Init(const std::vector<int32_t>& _LiCoordinate,
                      const rules::FieldData& _ViewPortData) {
  liCoordinate = _LiCoordinate;
  viewPortData = _ViewPortData;
}

// A larger coordinate sum gives a lower depth: with 3000, tile {500, 500} gets 2000 and {500, 501}
// gets 1999. A coordinate with fewer than two entries gives the standard depth unchanged.
int BaseObject::GetDepthByTableIndex(int _StandardDepth) const {
  if (liCoordinate.size() < 2) return _StandardDepth;
  return _StandardDepth - liCoordinate[0] - liCoordinate[1];
}

// A null object returns before anything is touched, so a countdown already running goes on.
void BaseObject::SetTimer(int64_t _Tick, engine::Object* _ActiveObj) {
  if (!_ActiveObj) return;
  _ActiveObj->SetActive(true);
  // Must come before the -1 test: a countdown left from an earlier buff would otherwise hide the
  // icon of one that never ends.
  timer.Stop();
  // -1 marks a buff without an end: the icon stays and nothing counts down.
  if (_Tick == -1) return;
  // The coroutine sleeps between checks and the object may be destroyed meanwhile, hence the weak
  // handle.
  timer = StartRoutine(Timer(this, _Tick, _ActiveObj->Weak()));
}

engine::Routine BaseObject::Timer(BaseObject* self, int64_t tick,
                                  engine::WeakHandle<engine::Object> obj) {
  // A tick already reached hides the object and ends here without a request, so setting an expired
  // timer repeatedly sends nothing to the server. Only a countdown that really waited asks for the
  // viewport again.
  if (ServerTick() >= tick) {
    if (auto* o = obj.Get()) o->SetActive(false);
    co_return;
  }
  while (ServerTick() < tick) co_await engine::WaitSeconds{1.0};
  if (auto* o = obj.Get()) o->SetActive(false);
  (void)self;
  FieldRequests::Get().ReqObjectByFieldViewportBoth(core::GameData::FieldInfo()->centerCoordinate);
}

void BaseObject::SetNationalFlag(widgets::UISprite* _Renderer, uint16_t _AllianceNationalFlagType) {
  rules::GameUtils::SetAllianceNationalFlagSprite(
      _Renderer, static_cast<nDataTables::AllianceNationalFlagType>(_AllianceNationalFlagType));
}

// The lord id decides first. Only if it does not identify the player's own object does the
// alliance count, and then an occupier takes precedence over the owner.
void BaseObject::SetIdentify(const std::string& _AllianceUUID,
                             const std::string& _OccupiedAllianceUUID, const std::string& _LordUUID,
                             widgets::UILabel* _Label, widgets::UISprite* _Sprite) {
  // Reidentify passes these same members back in, so the string assignments may be
  // self-assignments, which std::string allows.
  allianceUUID = _AllianceUUID;
  occupiedAllianceUUID = _OccupiedAllianceUUID;
  occupiedLordID = _LordUUID;
  nameLabel = _Label;
  lvSprite = _Sprite;
  auto type = rules::GameUtils::GetIdentificationFriendOrFoeTypeUseLordID(_LordUUID);
  if (type != IdentificationFriendOrFoeType::IFFT_User) {
    type = rules::GameUtils::GetIdentificationFriendOrFoeTypeUseAllianceUUID(
        !_OccupiedAllianceUUID.empty() ? _OccupiedAllianceUUID : _AllianceUUID);
  }
  const auto& rows = datatables::FieldTable()->FieldObjectName_Display;
  // The first row of the matching type wins; with no match, the label and icon keep their previous
  // look.
  for (const auto& row : rows) {
    if (row.IdentificationFriendOrFoeType != type) continue;
    if (_Label) {
      // The table colour has channels from 0 to 255 and the label takes 0 to 1, so 51 becomes 0.2.
      const auto c = rules::GameUtils::ConvertHexCodeToColor32(row.NameStringColor);
      _Label->color = {c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, c.a / 255.0f};
      // The colour is how a player tells friend from foe on the map.
      widgets::ShowColourOnDump(_Label->GetObject());
    }
    if (_Sprite) _Sprite->SetSpriteName(row.LVIcon);
    break;
  }
}

// ---------------------------------------------------------------------------------------------

namespace {

// Common form for the different record types. Whatever a record lacks stays an empty string, or
// level 0.
struct Described {
  std::string owner, lordId, alliance, occupier, name;
  int level = 0;
};

// The requires tests run at compile time for each pointer type in the variant, so a record type is
// read only for fields it has. A null pointer or a non-pointer alternative yields the defaults.
Described Describe(const rules::FieldData& data) {
  Described d;
  std::visit(
      [&](auto r) {
        using R = std::remove_pointer_t<decltype(r)>;
        if constexpr (std::is_pointer_v<decltype(r)>) {
          if (!r) return;
          if constexpr (requires { r->Level; }) d.level = r->Level;
          if constexpr (std::is_same_v<R, pc::FieldTownShortInfo>) {
            // A town's level is its castle level, which replaces any Level read just before.
            d.level = r->CastleLevel;
            d.owner = TextOrEmpty(r->LordNickname);
            d.lordId = TextOrEmpty(r->LordID);
            d.alliance = TextOrEmpty(r->AllianceUUID);
          } else if constexpr (requires { r->OwnerAllianceUUID; }) {
            // For these records the owner shown is an alliance name, while lordId is the occupying
            // lord.
            d.alliance = TextOrEmpty(r->OwnerAllianceUUID);
            if constexpr (requires { r->OwnerAllianceName; })
              d.owner = TextOrEmpty(r->OwnerAllianceName);
            if constexpr (requires { r->OccupierAllianceUUID; })
              d.occupier = TextOrEmpty(r->OccupierAllianceUUID);
            if constexpr (requires { r->OccupierLordUUID; })
              d.lordId = TextOrEmpty(r->OccupierLordUUID);
          } else {
            if constexpr (requires { r->LordNickname; }) d.owner = TextOrEmpty(r->LordNickname);
            if constexpr (requires { r->OccupierLordUUID; })
              d.lordId = TextOrEmpty(r->OccupierLordUUID);
            if constexpr (requires { r->AllianceUUID; }) d.alliance = TextOrEmpty(r->AllianceUUID);
          }
          if constexpr (requires { r->FortressName; }) d.name = TextOrEmpty(r->FortressName);
        }
      },
      data);
  return d;
}

}  // namespace

// Joins level, name and owner in that order, with a space only between parts that exist. A record
// with level 0, name "Keep" and owner "Abc" gives "Keep Abc".
std::string FieldObjectTag::DescribeFieldData(const rules::FieldData& data) {
  uint8_t level = 0;
  const auto kind = rules::GameUtils::ConvertFieldDataToFieldObjType(data, level);
  Described d = Describe(data);
  // The tables name the kind (a treasure box's and a resource tile's names hold their level);
  // the tag never shows the kind's code name.
  const bool named = !d.name.empty();
  if (!named) d.name = rules::GameUtils::GetFieldObjectDetailName(kind, level);
  const bool nameHoldsLevel = kind == nDataTables::FieldObjType::FO_TreasureBox ||
                              rules::GameUtils::CheckFieldTypeResource(kind);
  std::string text;
  // A record's own name always gets its level in front. A table name that already holds the level
  // does not, or the number would appear twice.
  if (d.level > 0 && (named || !nameHoldsLevel))
    text = text::QorLocal::Format("String_UI_OtherLordInfo", 10013, d.level);
  if (!d.name.empty()) text += (text.empty() ? "" : " ") + d.name;
  if (!d.owner.empty()) text += (text.empty() ? "" : " ") + d.owner;
  // Judged by the lord id alone, so objects of alliance fellows do not get this suffix.
  const auto iff = rules::GameUtils::GetIdentificationFriendOrFoeTypeUseLordID(d.lordId);
  if (iff == IdentificationFriendOrFoeType::IFFT_User)
    text += " " + text::QorLocal::Get("String_UI_Field", 90002);
  return text;
}

void FieldObjectTag::Init(const std::vector<int32_t>& _LiCoordinate,
                          const rules::FieldData& _ViewPortData) {
  // Comes first because GetDepthByTableIndex below reads the stored coordinate.
  BaseObject::Init(_LiCoordinate, _ViewPortData);
  // Looking the child up before creating it lets a repeated Init reuse the same label.
  engine::Object* tagObj = GetObject().Find("NameTag");
  if (!tagObj) tagObj = GetObject().CreateChild("NameTag");
  auto* label = tagObj->GetComponent<widgets::UILabel>();
  if (!label) label = tagObj->AddComponent<widgets::UILabel>();
  label->SetText(DescribeFieldData(_ViewPortData));
  label->SetDepth(GetDepthByTableIndex());
  const Described d = Describe(_ViewPortData);
  SetIdentify(d.alliance, d.occupier, d.lordId, label, nullptr);
}

}  // namespace field
