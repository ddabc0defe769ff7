/*
 * Drives the engine frame by frame and checks when component callbacks run, how scenes load,
 * replace one another and unload, and what a restart, a new parent or the pool does to objects.
 * Most tests hang probes on objects, and each probe adds its object's name and the callback to one
 * shared journal. Loads and destructions take effect while frames run, not in the call that asks
 * for them. A test therefore acts, steps with Frames() and only then compares the journal or the
 * object count.
 */
#include "engine/object_pool.h"
#include "engine/template.h"
#include "tests/support/engine_test.h"

namespace shelfwise {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class LifeCycleTest : public EngineTest {
 protected:
  /// Writes each of its calls to the test's journal, and does `act` in the one named `actIn`.
  struct Probe : Component {
    explicit Probe(std::vector<std::string>& journal) : journal(journal) {}
    void Note(const std::string& call) {
      journal.push_back(Object().Name() + "." + call);
      // The entry is already written when `act` runs, so a callback that throws or loads a scene
      // still shows in the journal. A probe without `actIn` matches no call and so never invokes
      // its empty `act`, which would throw.
      if (call == actIn) act();
    }
    void OnValidate() override { Note("Validate"); }
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("Enable"); }
    void Start() override { Note("Start"); }
    void Update() override { Note("Update"); }
    void OnDisable() override { Note("Disable"); }
    void OnDestroy() override { Note("Destroy"); }

    // Refers to the fixture's journal, which must therefore outlive each probe.
    std::vector<std::string>& journal;
    std::string actIn;
    std::function<void()> act;
  };

  // Members of a derived class die before those of its base, so without this reset the journal
  // would be gone by the time the player tears down the remaining objects.
  ~LifeCycleTest() override { player.reset(); }  // The probes write to the journal as they go.

  Probe& AddProbe(SceneObject& parent, std::string name) {
    return parent.AddChild(std::move(name)).Add<Probe>(journal);
  }
  // Leaves the journal empty, so the next check sees only what happened after this one.
  std::vector<std::string> Take() { return std::exchange(journal, {}); }

  std::vector<std::string> journal;
};

TEST_F(LifeCycleTest, ASceneIsWiredWholeThenWokenInTreeOrderThenReported) {
  Restart(true);
  Scenes::Register("One", [&](Scene& scene) {
    auto& a = AddProbe(scene.Root(), "a");
    AddProbe(scene.Root(), "c");
    // Added last but placed under a, so b comes before c in tree order. Being disabled, it gets
    // Validate and Awake but no Enable, Start or Update.
    AddProbe(a.Object(), "b").SetEnabled(false);
    journal.emplace_back("built");
  });
  Scenes::OnLoaded().Subscribe(kNoOwner, [&](Scene&, LoadSceneMode) { journal.emplace_back("loaded"); });

  Scenes::Load("One");
  // The builder has not run yet either, or "built" would be here.
  EXPECT_THAT(journal, IsEmpty());
  Frames();
  // All Validate calls come before the first Awake, Awake and Enable alternate object by object,
  // and "loaded" is reported before the first Start.
  EXPECT_THAT(Take(), ElementsAre("built", "a.Validate", "b.Validate", "c.Validate", "a.Awake", "a.Enable", "b.Awake",
                                  "c.Awake", "c.Enable", "loaded", "a.Start", "c.Start", "a.Update", "c.Update"));
}

TEST_F(LifeCycleTest, AnObjectSleepsUntilActiveAndGoesAtTheEndOfTheFrame) {
  SceneObject& parent = NewObject();
  parent.SetActive(false);
  const Ref<Probe> probe = AddProbe(parent, "p");
  // Under an inactive parent the probe does not even get its Awake.
  Frames();
  EXPECT_THAT(Take(), IsEmpty());

  parent.SetActive(true);
  parent.Destroy();
  // The object outlives the call to Destroy until the frame ends, which is why Start and Update
  // still appear below.
  EXPECT_TRUE(probe);
  Frames();
  EXPECT_THAT(Take(), ElementsAre("p.Awake", "p.Enable", "p.Start", "p.Update", "p.Disable", "p.Destroy"));
  EXPECT_FALSE(probe);
  EXPECT_THROW(probe->Object(), NullReferenceError);
}

TEST_F(LifeCycleTest, ASceneMayBeReplacedFromInsideAnyOfItsOwnCallbacks) {
  for (const char* call : {"Awake", "Start", "Update"}) {
    Restart();
    Ref<Probe> kept;
    Scenes::Register("Next", [](Scene&) {});
    Scenes::Register("First", [&](Scene& scene) {
      auto& probe = AddProbe(scene.Root(), "p");
      probe.actIn = call;
      probe.act = [] { Scenes::Load("Next"); };
      kept = AddProbe(scene.Root(), "kept");
      // In the round where p loads "Next" from its Awake, kept has not been awakened yet. It can
      // survive only if the rest of the old scene is still awakened before the change.
      kept->actIn = "Awake";
      kept->act = [&] { kept->Object().KeepAcrossScenes(); };
    });
    Scenes::Load("First");
    Frames(2);
    EXPECT_EQ(Scenes::Active().Name(), "Next") << call;
    EXPECT_TRUE(kept) << call;
    EXPECT_EQ(Scenes::ObjectCount(), 3) << call;
  }
}

TEST_F(LifeCycleTest, AdditiveAndHeldBackLoads) {
  for (const char* name : {"Main", "Popup", "Later"}) Scenes::Register(name, [](Scene&) {});
  Scenes::Load("Main");
  Scenes::Load("Popup", LoadSceneMode::Additive);
  // The last argument holds the load back: it stops at kReadyProgress and, although Single,
  // replaces nothing until AllowActivation is called.
  const auto held = Scenes::Load("Later", LoadSceneMode::Single, true);
  Scenes::Load("Unknown");
  Frames(3);
  EXPECT_EQ(Scenes::All().size(), 3U);
  EXPECT_EQ(Scenes::Active().Name(), "Main");
  EXPECT_EQ(held->Progress(), SceneLoad::kReadyProgress);
  EXPECT_THAT(log.errors, ElementsAre("There is no scene named 'Unknown'"));

  Scenes::Unload(*Scenes::All().back());
  // Asked for before a frame has run, this second request takes away nothing more: the count goes
  // from 3 to 2.
  Scenes::Unload(*Scenes::All().back());
  Frames();
  EXPECT_EQ(Scenes::All().size(), 2U);

  held->AllowActivation();
  Frames();
  EXPECT_EQ(Scenes::Active().Name(), "Later");
}

TEST_F(LifeCycleTest, AFailureStaysInItsCallback) {
  auto& faulty = AddProbe(NewObject(), "faulty");
  faulty.actIn = "Update";
  faulty.act = [] { throw std::runtime_error("broken"); };
  AddProbe(NewObject(), "next");
  Frames();
  // The faulty probe was added first, so this entry shows that the frame went on after the
  // exception.
  EXPECT_EQ(journal.back(), "next.Update");
  EXPECT_THAT(log.exceptions, ElementsAre("broken"));
}

TEST_F(LifeCycleTest, ADyingObjectMayDestroyItsParentAndGrowChildren) {
  SceneObject& parent = NewObject();
  const int objectsBefore = Scenes::ObjectCount();
  auto& child = AddProbe(parent, "child");
  child.actIn = "Destroy";
  child.act = [&] {
    parent.Destroy();
    // This child is added while its own parent is being destroyed, and it must still get its
    // Destroy in the same frame.
    AddProbe(child.Object(), "late");
  };
  child.Object().Destroy();
  Frames();
  EXPECT_EQ(journal.back(), "late.Destroy");
  // The earlier count included the parent but not yet the child, so one less means that parent,
  // child and late are all gone.
  EXPECT_EQ(Scenes::ObjectCount(), objectsBefore - 1);
}

TEST_F(LifeCycleTest, NothingLeaksFromOneRunIntoTheNext) {
  static const RunLocal<int> counter;
  *counter = 7;
  Clock::SetTimeScale(0);
  // Keeping an object across scenes does not carry it over a restart.
  AddProbe(NewObject(), "p").Object().KeepAcrossScenes();
  Restart();
  EXPECT_EQ(journal.back(), "p.Destroy");
  EXPECT_EQ(*counter, 0);
  EXPECT_EQ(Clock::TimeScale(), 1);
  EXPECT_EQ(Scenes::ObjectCount(), 0);
}

TEST_F(LifeCycleTest, ANewParentKeepsTheWorldPose) {
  SceneObject& parent = NewObject();
  parent.SetLocalPosition({1, 2, 3});
  parent.SetLocalEuler({0, 0, 90});
  parent.SetLocalScale(Vec3(2));
  SceneObject& child = NewObject();
  child.SetPosition({1, 4, 3});
  child.SetParent(&parent);
  // The child is (0, 2, 0) away from the parent. Turning that back by 90 degrees gives (2, 0, 0),
  // and dividing by the scale of 2 gives (1, 0, 0).
  EXPECT_LT(glm::distance(child.LocalPosition(), Vec3(1, 0, 0)), 1e-5F);
  EXPECT_EQ(child.WorldScale(), Vec3(1));

  parent.SetLocalPosition(Vec3(0));
  EXPECT_LT(glm::distance(child.Position(), Vec3(0, 2, 0)), 1e-5F);
}

TEST_F(LifeCycleTest, ThePoolReusesWhatRestsAndForgetsWhatWasDestroyed) {
  const Template spark("Spark", [](SceneObject& object) { object.SetLocalScale(Vec3(2)); });
  const Ref<SceneObject> first = ObjectPool::Spawn(spark, {1, 0, 0});
  first->SetLocalScale(Vec3(0));
  ObjectPool::Despawn(*first);
  // A second Despawn must not store the object twice, or the second Spawn below would hand out the
  // one already in use.
  ObjectPool::Despawn(*first);
  EXPECT_EQ(&ObjectPool::Spawn(spark, {5, 0, 0}), first.Get());
  // Reuse applies the template's scale again, although the object went back to the pool with a
  // scale of 0.
  EXPECT_EQ(first->LocalScale(), Vec3(2));
  EXPECT_NE(&ObjectPool::Spawn(spark, {}), first.Get());

  ObjectPool::Despawn(*first);
  // Destroyed while it rests in the pool, so the next Spawn has to provide a live object instead.
  first->Destroy();
  Frames();
  EXPECT_TRUE(ObjectPool::Spawn(spark, {}).ActiveSelf());
}

}  // namespace
}  // namespace shelfwise
