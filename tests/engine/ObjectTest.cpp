/*
 * Tests the object tree: path and component lookup, world transforms, reparenting, deep copies,
 * destruction, and the answers the engine holds instead of recomputing. The fixture gives each
 * test its own engine on a manual clock, so no time passes unless a test advances it. Nearly all
 * checks follow a change without running a frame, which pins down what must take effect at once;
 * only the final freeing of destroyed objects is checked after a frame. Tagged is the probe
 * component: its counters show which hooks ran and its pointer shows how copying treats
 * references.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "VecExpect.h"
#include "engine/Engine.h"
#include "engine/HeldComponent.h"

namespace {

struct Tagged : engine::Clonable<Tagged> {
  int value = 0;
  engine::Object* target = nullptr;  // points into the tree; remapped on copy
  int awoken = 0;
  void Awake() override { ++awoken; }
  int parentChanges = 0;
  // The copy starts with the template's pointer. Map gives the counterpart for an object inside
  // the copied tree and hands back an object outside it unchanged, as the Instantiate test checks
  // with Icon and Outside.
  void OnCloned(const engine::CloneMap& map) override { target = map.Map(target); }
  void OnTransformParentChanged() override { ++parentChanges; }
};

// Derives from Component directly, without Clonable, so Instantiate leaves it out of the copy.
struct NotClonable : engine::Component {};

struct Objects : ::testing::Test {
  // Must stay above engine: members are built in this order, and the engine is constructed from
  // the clock.
  engine::ManualClock clock;
  engine::Engine engine{clock};
};

using enginetest::ExpectNear;

TEST_F(Objects, FindsBySlashPathIncludingInactive) {
  engine::Object* root = engine.CreateObject("UI Root");
  engine::Object* panel = root->CreateChild("Panel");
  engine::Object* title = panel->CreateChild("Title");
  panel->SetActive(false);
  EXPECT_EQ(root->Find("Panel/Title"), title);
  EXPECT_EQ(root->Find(""), root);
  EXPECT_EQ(root->Find("Panel/Missing"), nullptr);
  EXPECT_EQ(root->Find("Title"), nullptr);  // children only, not descendants
  EXPECT_EQ(title->Path(), "UI Root/Panel/Title");
  // Engine-wide: active objects only unless asked.
  EXPECT_EQ(engine.Find("UI Root/Panel/Title"), nullptr);
  EXPECT_EQ(engine.Find("UI Root/Panel/Title", true), title);
  // A bare name is searched at any depth here, unlike Object::Find, which needs the path from its
  // own children.
  EXPECT_EQ(engine.Find("Title", true), title);
  EXPECT_EQ(engine.Find("Title"), nullptr);
}

TEST_F(Objects, ComponentLookupsHonourInactiveAndDestroyed) {
  engine::Object* root = engine.CreateObject("Root");
  engine::Object* off = root->CreateChild("Off");
  engine::Object* leaf = off->CreateChild("Leaf");
  off->SetActive(false);
  // Leaf's own flag is still on; it counts as inactive because Off above it is off.
  Tagged* t = leaf->AddComponent<Tagged>();
  EXPECT_EQ(root->GetComponentInChildren<Tagged>(), nullptr);
  EXPECT_EQ(root->GetComponentInChildren<Tagged>(true), t);
  EXPECT_EQ(root->GetComponentsInChildren<Tagged>(true).size(), 1u);
  Tagged* up = root->AddComponent<Tagged>();
  EXPECT_EQ(leaf->GetComponentInParent<Tagged>(true), t);
  EXPECT_EQ(leaf->GetComponentInParent<Tagged>(), up);  // skips the inactive leaf
  EXPECT_EQ(engine.FindComponent<Tagged>(true), up);
  // No frame runs after this: a destroyed component must vanish from lookups at once.
  engine.Destroy(up);
  EXPECT_EQ(root->GetComponent<Tagged>(), nullptr);
  EXPECT_EQ(engine.FindComponents<Tagged>(true), std::vector<Tagged*>{t});
}

TEST_F(Objects, WorldTransformComposesTheParentChain) {
  engine::Object* parent = engine.CreateObject("P");
  parent->SetLocalPosition({10, 0, 0});
  parent->SetLocalEulerAngles({0, 0, 90});
  parent->SetLocalScale({2, 2, 2});
  engine::Object* child = parent->CreateChild("C");
  child->SetLocalPosition({1, 0, 0});
  // Scale, then turn, then move: (1,0,0) becomes (2,0,0), a 90 degree turn about z gives (0,2,0),
  // and adding the parent's (10,0,0) gives (10,2,0).
  ExpectNear(child->Position(), {10, 2, 0});
  ExpectNear(child->LossyScale(), {2, 2, 2});
  ExpectNear(parent->InverseTransformPoint(child->Position()), {1, 0, 0});
  child->SetPosition({10, 0, 0});
  ExpectNear(child->LocalPosition(), {0, 0, 0});

  // Reparenting keeps the world position by default, or the local one when asked.
  engine::Object* other = engine.CreateObject("O");
  other->SetLocalPosition({0, 5, 0});
  child->SetLocalPosition({1, 0, 0});
  ASSERT_TRUE(child->SetParent(other));
  ExpectNear(child->Position(), {10, 2, 0});
  // (10,2,0) minus O's (0,5,0); O has no turn or scale.
  ExpectNear(child->LocalPosition(), {10, -3, 0});
  ASSERT_TRUE(child->SetParent(parent, false));
  ExpectNear(child->LocalPosition(), {10, -3, 0});
  // The kept local (10,-3,0) scales to (20,-6,0), turns to (6,20,0) and moves by 10 in x to
  // (16,20,0).
  ExpectNear(child->Position(), {16, 20, 0});
}

// Deep view trees mix plain holders with turned, scaled and moved ones; a chain deeper than the
// inverse's loop holds goes the long way. Both must round-trip a world point.
TEST_F(Objects, WorldPointRoundTripsThroughDeepMixedChains) {
  // Counting the root, node ends a chain of depth objects, so 31 and 33 sit on either side of 32.
  // Depth 3 has only plain holders, while 31 has the scale at 5, moves at 7, 14, 21 and 28, and
  // turns at 11 and 22.
  for (int depth : {3, 31, 32, 33, 70}) {
    engine::Object* node = engine.CreateObject("Root");
    for (int i = 1; i < depth; ++i) {
      node = node->CreateChild("N");
      if (i % 7 == 0) node->SetLocalPosition({1, -2, 0});
      if (i % 11 == 0) node->SetLocalEulerAngles({0, 0, 90});
      if (i == 5) node->SetLocalScale({2, 2, 1});
    }
    engine::Object* leaf = node->CreateChild("Leaf");
    leaf->SetPosition({3, 4, 5});
    ExpectNear(leaf->Position(), {3, 4, 5});
    ExpectNear(node->TransformPoint(node->InverseTransformPoint({-6, 1, 2})), {-6, 1, 2});
  }
}

TEST_F(Objects, EulerAnglesRoundTrip) {
  for (engine::Vec3 e : {engine::Vec3{0, 0, 0}, engine::Vec3{30, 45, 60},
                         engine::Vec3{10, 200, 350}, engine::Vec3{0, 90, 0}}) {
    engine::Quat q = engine::Quat::Euler(e);
    // The angles may come back as a different triple for the same turn, so the rotations are
    // compared instead of the angles.
    engine::Quat back = engine::Quat::Euler(q.EulerAngles());
    // Same rotation (q and -q are equal rotations).
    float dot = q.x * back.x + q.y * back.y + q.z * back.z + q.w * back.w;
    EXPECT_NEAR(std::fabs(dot), 1.f, 1e-4f) << e.x << "," << e.y << "," << e.z;
  }
}

TEST_F(Objects, SetParentRefusesCyclesAndReportsActivation) {
  engine::Object* a = engine.CreateObject("A");
  engine::Object* b = a->CreateChild("B");
  EXPECT_FALSE(a->SetParent(b));
  EXPECT_FALSE(a->SetParent(a));
  engine::Object* hidden = engine.CreateObject("Hidden");
  hidden->SetActive(false);
  Tagged* t = b->AddComponent<Tagged>();
  // Sits a level below the moved object, to show that the parent-changed hook reaches descendants
  // too.
  Tagged* below = b->CreateChild("Below")->AddComponent<Tagged>();
  ASSERT_TRUE(b->SetParent(hidden));
  EXPECT_FALSE(t->IsActiveAndEnabled());
  EXPECT_EQ(t->parentChanges, 1);
  EXPECT_EQ(below->parentChanges, 1);
  EXPECT_EQ(a->ChildCount(), 0);
}

TEST_F(Objects, SiblingOrder) {
  engine::Object* p = engine.CreateObject("P");
  engine::Object* x = p->CreateChild("X");
  engine::Object* y = p->CreateChild("Y");
  engine::Object* z = p->CreateChild("Z");
  // X,Y,Z becomes Z,X,Y, and the next line makes it Z,Y,X.
  z->SetAsFirstSibling();
  x->SetAsLastSibling();
  EXPECT_EQ(p->Children(), (std::vector<engine::Object*>{z, y, x}));
  EXPECT_EQ(y->SiblingIndex(), 1);
}

TEST_F(Objects, InstantiateDeepCopiesTreeAndRemapsReferences) {
  engine::Object* tmpl = engine.CreateObject("Item");
  tmpl->SetActive(false);  // a template kept hidden
  tmpl->SetLayer(5);
  tmpl->SetLocalPosition({1, 2, 3});
  engine::Object* icon = tmpl->CreateChild("Icon");
  engine::Object* off = tmpl->CreateChild("Off");
  off->SetActive(false);
  Tagged* t = tmpl->AddComponent<Tagged>();
  t->value = 7;
  t->target = icon;
  tmpl->AddComponent<NotClonable>();
  engine::Object* outside = engine.CreateObject("Outside");
  icon->AddComponent<Tagged>()->target = outside;

  engine::Object* list = engine.CreateObject("List");
  engine::Object* copy = engine.Instantiate(*tmpl, list);
  ASSERT_NE(copy, nullptr);
  copy->SetActive(true);
  EXPECT_EQ(copy->Parent(), list);
  EXPECT_EQ(copy->Name(), "Item");
  EXPECT_EQ(copy->Layer(), 5);
  EXPECT_EQ(copy->LocalPosition(), (engine::Vec3{1, 2, 3}));
  EXPECT_FALSE(copy->Find("Off")->ActiveSelf());
  Tagged* ct = copy->GetComponent<Tagged>();
  ASSERT_NE(ct, nullptr);
  EXPECT_NE(ct, t);
  EXPECT_EQ(ct->value, 7);
  EXPECT_EQ(ct->target, copy->Find("Icon"));                               // remapped into the copy
  EXPECT_EQ(copy->Find("Icon")->GetComponent<Tagged>()->target, outside);  // kept
  EXPECT_EQ(ct->awoken, 1);
  EXPECT_EQ(t->awoken, 0);  // the hidden template never woke
  EXPECT_EQ(copy->GetComponent<NotClonable>(), nullptr);
}

TEST_F(Objects, ChildCreatedUnderDestroyedParentDiesWithIt) {
  engine::Object* p = engine.CreateObject("P");
  // The object stays allocated until a frame runs, so the calls below may still use the pointer.
  engine.Destroy(p);
  engine::Object* c = p->CreateChild("C");
  EXPECT_TRUE(c->IsDestroyed());
  EXPECT_EQ(c->AddComponent<Tagged>()->awoken, 0);
  EXPECT_EQ(engine.Instantiate(*p), nullptr);
  clock.Advance(0.1);
  engine.Frame();
  EXPECT_EQ(engine.ObjectCount(), 0u);
}

// Destroying detaches at once: a rebuilt grid that clears its rows must lose every one of them.
TEST_F(Objects, DestroyChildrenTakesEveryChildOrKeepsTheChosen) {
  engine::Object* grid = engine.CreateObject("Grid");
  for (const char* n : {"1", "2", "3", "4", "5"}) engine.CreateObject(n, grid);
  // The predicate picks the children to keep, not those to destroy.
  engine.DestroyChildren(grid, [](const engine::Object& c) { return c.Name() == "4"; });
  ASSERT_EQ(grid->Children().size(), 1u);
  EXPECT_EQ(grid->Children()[0]->Name(), "4");
  engine.DestroyChildren(grid);
  EXPECT_TRUE(grid->Children().empty());
}

// The held answer against a walk of the parents after every kind of change, hooks included.
TEST_F(Objects, ActiveInHierarchyFollowsFlagsParentsCopiesAndHooks) {
  // Changes a flag in another tree while the engine is still disabling components in this one, a
  // point where a held answer could go stale.
  struct Flipper : engine::Component {
    engine::Object* other = nullptr;
    void OnDisable() override {
      if (other) other->SetActive(!other->ActiveSelf());
    }
  };
  engine::Object* root = engine.CreateObject("Root");
  engine::Object* a = root->CreateChild("A");
  engine::Object* b = a->CreateChild("B");
  engine::Object* c = b->CreateChild("C");
  engine::Object* side = engine.CreateObject("Side");
  engine::Object* d = side->CreateChild("D");
  b->AddComponent<Flipper>()->other = d;
  std::vector<engine::Object*> all{root, a, b, c, side, d};
  // The reference answer, worked out from the flags and parents on every call, with a destroyed
  // object counted as inactive.
  auto walked = [](const engine::Object* o) {
    for (; o; o = o->Parent())
      if (!o->ActiveSelf() || o->IsDestroyed()) return false;
    return true;
  };
  auto check = [&](const char* step) {
    for (const engine::Object* o : all)
      EXPECT_EQ(o->ActiveInHierarchy(), walked(o)) << step << ": " << o->Path();
  };
  check("built");
  a->SetActive(false);  // B's hook flips D
  check("parent off");
  engine::Object* e = c->CreateChild("E");
  all.push_back(e);
  check("child of an inactive parent");
  // E moves along under C, so its answer must change though E itself was not touched.
  ASSERT_TRUE(c->SetParent(side));
  check("moved out");
  a->SetActive(true);
  side->SetActive(false);
  check("flags swapped");
  engine::Object* copy = engine.Instantiate(*b, side);
  all.push_back(copy);
  for (engine::Object* x : copy->Children()) all.push_back(x);
  check("copied under an inactive parent");
  side->SetActive(true);
  ASSERT_TRUE(copy->SetParent(nullptr));
  check("copy made a root");
  // No frame follows, so the destroyed objects can still be read by check.
  engine.Destroy(a);
  check("destroyed");
}

TEST_F(Objects, HeldLookupsFollowTheComponentsAndParentsTheyRead) {
  engine::Object* top = engine.CreateObject("Top");
  engine::Object* mid = top->CreateChild("Mid");
  engine::Object* leaf = mid->CreateChild("Leaf");
  // The holders are asked again and again with no reset between, so each change below must be
  // noticed by the holder itself.
  engine::HeldComponent<Tagged> own;
  engine::HeldComponent<Tagged, engine::Lookup::InParent> up;
  EXPECT_EQ(own.On(*leaf), nullptr);
  Tagged* high = top->AddComponent<Tagged>();
  EXPECT_EQ(up.On(*leaf), high);
  Tagged* near = mid->AddComponent<Tagged>();  // nearer, on an object with children
  EXPECT_EQ(up.On(*leaf), near);
  Tagged* self = leaf->AddComponent<Tagged>();
  EXPECT_EQ(own.On(*leaf), self);
  EXPECT_EQ(up.On(*leaf), self);
  engine.Destroy(self);
  EXPECT_EQ(own.On(*leaf), nullptr);
  EXPECT_EQ(up.On(*leaf), near);
  engine::Object* other = engine.CreateObject("Other");
  ASSERT_TRUE(leaf->SetParent(other));
  EXPECT_EQ(up.On(*leaf), nullptr);
  // Moves the leaf's parent, not the leaf; the held answer must still turn from null to high.
  ASSERT_TRUE(other->SetParent(top));
  EXPECT_EQ(up.On(*leaf), high);
  engine.Destroy(top->GetComponent<Tagged>());
  EXPECT_EQ(up.On(*leaf), nullptr);
  // A copy of a holder asks afresh.
  Tagged* again = other->AddComponent<Tagged>();
  engine::HeldComponent<Tagged, engine::Lookup::InParent> copied = up;
  EXPECT_EQ(copied.On(*leaf), again);
  // own last answered for the leaf; asked about another object, it must not repeat that answer.
  EXPECT_EQ(own.On(*other), again);
}

}  // namespace
