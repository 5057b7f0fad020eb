/*
 * Resolves slash-separated paths to objects below a starting object, and ties the parts declared
 * in a view to that view. Lookup and creation share one walk and differ only in what they do at a
 * missing segment. Each part registers itself with its owner when constructed or copied, and
 * BindParts later goes through that list.
 */
#include "widgets/View.h"

#include <charconv>

#include "engine/Engine.h"

namespace widgets {

namespace {
// "Name" or "Name[n]".
bool SplitSegment(std::string_view seg, std::string_view& name, int& index) {
  index = 0;
  name = seg;
  if (!seg.empty() && seg.back() == ']') {
    size_t open = seg.rfind('[');
    if (open == std::string_view::npos) return false;
    // The length leaves out both brackets: "B[1]" has size 4 and open at 1, so one digit remains.
    // "B[]" and "B[1x]" are refused, as the number must fill the brackets.
    std::string_view num = seg.substr(open + 1, seg.size() - open - 2);
    auto res = std::from_chars(num.data(), num.data() + num.size(), index);
    if (res.ec != std::errc() || res.ptr != num.data() + num.size() || index < 0) return false;
    name = seg.substr(0, open);
  }
  return !name.empty();
}

engine::Object* Child(const engine::Object& parent, std::string_view name, int index) {
  int seen = 0;
  for (engine::Object* c : parent.Children()) {
    // The count advances only for live children with the right name, so index is zero-based among
    // those.
    if (!c->IsDestroyed() && c->Name() == name && seen++ == index) return c;
  }
  return nullptr;
}

template <class F>
engine::Object* Walk(const engine::Object& from, std::string_view path, F&& onMissing) {
  const engine::Object* cur = &from;
  size_t pos = 0;
  // An empty path yields the starting object. A trailing or doubled slash produces an empty
  // segment, which fails the walk; the <= lets "A/" reach that check.
  while (pos <= path.size() && !path.empty()) {
    size_t slash = path.find('/', pos);
    std::string_view seg =
        path.substr(pos, slash == std::string_view::npos ? path.npos : slash - pos);
    std::string_view name;
    int index = 0;
    if (!SplitSegment(seg, name, index)) return nullptr;
    engine::Object* next = Child(*cur, name, index);
    if (!next) next = onMissing(const_cast<engine::Object&>(*cur), name, index);
    if (!next) return nullptr;
    cur = next;
    if (slash == std::string_view::npos) break;
    pos = slash + 1;
  }
  return const_cast<engine::Object*>(cur);
}
}  // namespace

engine::Object* FindByPath(const engine::Object& from, std::string_view path) {
  return Walk(from, path,
              [](engine::Object&, std::string_view, int) -> engine::Object* { return nullptr; });
}

engine::Object* FindOrCreatePath(engine::Object& from, std::string_view path, bool* created) {
  if (created) *created = false;
  return Walk(from, path,
              [&](engine::Object& parent, std::string_view name, int index) -> engine::Object* {
                // Only the next free index can be made; "B[3]" with one B is a broken path.
                int count = 0;
                for (engine::Object* c : parent.Children())
                  count += (!c->IsDestroyed() && c->Name() == name) ? 1 : 0;
                if (index != count) return nullptr;
                if (created) *created = true;
                engine::Object* o = parent.CreateChild(std::string(name));
                // Cameras serve layers by mask, so the new object takes its parent's layer to be
                // served alongside it.
                o->SetLayer(parent.Layer());
                return o;
              });
}

// Stores the distance to the owner instead of a pointer, so the part has to be a member of the
// view itself. The View base, and with it parts_, is already constructed by then.
PartBase::PartBase(View* owner, std::string path)
    : path_(std::move(path)),
      offset_(reinterpret_cast<const char*>(this) - reinterpret_cast<const char*>(owner)) {
  owner->parts_.push_back(this);
}

// View's copy constructor leaves parts_ empty, so the copied parts fill it with their own
// addresses rather than the original's.
PartBase::PartBase(const PartBase& other) : path_(other.path_), offset_(other.offset_) {
  // The copy sits at the same offset inside the copied view.
  Owner()->parts_.push_back(this);
}

View* PartBase::Owner() const {
  return reinterpret_cast<View*>(const_cast<char*>(reinterpret_cast<const char*>(this) - offset_));
}

void View::BindParts() {
  for (PartBase* p : parts_) p->Bind();
}

}  // namespace widgets
