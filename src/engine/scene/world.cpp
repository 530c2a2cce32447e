/*
 * Advances the game frame by frame and holds what its parts share: the component lists, tasks,
 * tweens, services and scenes to load. Tick sets the clocks first, then runs fixed steps, updates,
 * waiting tasks, tweens and late steps in that order. Destroyed nodes and requested scenes are
 * queued and dealt with at the end of the frame, so the raw component pointers in the step lists
 * hold while these are walked.
 */
#include "engine/scene/world.h"

#include <algorithm>
#include <array>
#include <map>
#include <stdexcept>

#include "engine/assets/assets.h"
#include "engine/base/log.h"
#include "engine/input/input.h"
#include "engine/tasks/scheduler.h"
#include "engine/tween/tweener.h"

namespace engine {
namespace {

// After a stall the game slows down rather than jumping ahead.
constexpr float kLongestGameStep = 0.1f;
// Marks the children of the root that LoadScene replaces; untagged ones stay.
constexpr std::string_view kSceneTag = "Scene";

World* current_world = nullptr;

struct ProvidedService {
  const void* key;
  void* service;
  // Null for a service without an owner, which therefore never counts as ended.
  std::shared_ptr<const bool> alive;

  bool Ended() const { return alive && !*alive; }
};

struct PendingScene {
  std::string name;
  bool additive;
};

}  // namespace

struct World::State {
  Input input;
  Scheduler scheduler;
  Tweener tweener;
  // A component is in a list exactly while its bit in listed_steps_ is set; Enlist and RunStep
  // change both together.
  std::array<std::vector<Component*>, kStepCount> steps;
  std::vector<Ref<Component>> newcomers;
  std::vector<std::unique_ptr<Node>> graveyard;
  std::vector<ProvidedService> services;
  std::map<std::string, SceneBuilder> builders;
  std::vector<PendingScene> pending_scenes;
};

// Inverting the seed gives the cosmetic stream a different start that still follows from the one
// seed. A second world throws before current_world is changed, so the first stays current.
World::World(Assets& assets, std::uint64_t seed)
    : assets_(assets),
      random_(seed),
      cosmetic_random_(~seed),
      state_(std::make_unique<State>()),
      root_(std::make_unique<Node>(*this, "World")) {
  if (current_world) throw std::logic_error("A world already exists");
  current_world = this;
}

World::~World() {
  // The last child goes first and is released before the next, so its OnDestroy can still reach
  // the children before it.
  while (root_->ChildCount() > 0) {
    root_->Child(root_->ChildCount() - 1).Destroy();
    ReleaseDestroyed();
  }
  // The root is not put in the graveyard, but ReleaseDestroyed frees ended tasks even when that is
  // empty, so their locals go while the root still exists.
  root_->EndLives();
  ReleaseDestroyed();
  root_.reset();
  // Cleared after the root is gone, because destructors below it may call World::Current().
  current_world = nullptr;
}

World& World::Current() {
  if (!current_world) throw std::logic_error("No world exists");
  return *current_world;
}

bool World::Exists() { return current_world != nullptr; }

const StringTables& World::strings() const { return assets_.Strings(); }
Input& World::input() const { return state_->input; }
Scheduler& World::scheduler() const { return state_->scheduler; }
Tweener& World::tweener() const { return state_->tweener; }

void World::Tick(float real_seconds) {
  ++frame_count_;
  real_delta_time_ = real_seconds;
  real_time_ += real_seconds;
  // The cap comes before the scale: a stall of 0.5 s gives 0.1 s at scale 1 and 0.2 s at scale 2,
  // while real_delta_time_ keeps 0.5.
  delta_time_ = std::min(real_seconds, kLongestGameStep) * time_scale_;
  time_ += delta_time_;

  input().BeginFrame();
  RunFixedSteps();
  RunStep(Step::Update);
  scheduler().Resume(WaitPhase::Frame);
  tweener().Advance(delta_time_, real_delta_time_);
  RunStep(Step::Animate);
  RunStep(Step::Late);
  scheduler().Resume(WaitPhase::EndOfFrame);
  // No task is running at this point, which ReleaseEnded requires.
  ReleaseDestroyed();
  LoadPendingScenes();
}

void World::RunFixedSteps() {
  // Components waiting since the last frame start before in_fixed_step_ is set, so their Start
  // reads the frame's time and not a step's.
  StartNewcomers();
  in_fixed_step_ = true;
  // From zero, a time_ of 0.05 runs two steps, to 0.02 and 0.04, and the remaining 0.01 carries
  // over. A short frame may run none.
  while (fixed_time_ + kFixedDeltaTime <= time_) {
    fixed_time_ += kFixedDeltaTime;
    RunStep(Step::Fixed);
    RunStep(Step::Physics);
  }
  in_fixed_step_ = false;
}

void World::RunStep(Step step) {
  StartNewcomers();
  std::vector<Component*>& listed = state_->steps[static_cast<std::size_t>(step)];
  // The count is taken beforehand and the list is read by index, since a component may enlist
  // others as it runs. Those are appended, perhaps moving the storage, and wait for the next run
  // of this step.
  for (std::size_t i = 0, count = listed.size(); i < count; ++i) {
    Component* component = listed[i];
    if (component->running_ && component->started_) Protect([&] { component->Run(step); });
  }
  const std::uint8_t bit = Component::Bit(step);
  // Components leave the list here and not when they stop, so the loop above keeps its indices.
  // Clearing the bit lets Enlist add them again.
  std::erase_if(listed, [bit](Component* component) {
    if (component->running_ && !(component->skipped_steps_ & bit)) return false;
    component->listed_steps_ &= static_cast<std::uint8_t>(~bit);
    return true;
  });
}

void World::Enlist(Component& component) {
  // Enlisting twice before the start leaves two entries; started_ makes StartNewcomers pass over
  // the second.
  if (!component.started_) state_->newcomers.emplace_back(&component);
  for (int step = 0; step < kStepCount; ++step) {
    const std::uint8_t bit = Component::Bit(static_cast<Step>(step));
    if ((component.listed_steps_ | component.skipped_steps_) & bit) continue;
    component.listed_steps_ |= bit;
    state_->steps[static_cast<std::size_t>(step)].push_back(&component);
  }
}

void World::StartNewcomers() {
  // Start may enlist more components, so each batch is taken out before it is walked and the loop
  // goes on until none are left. One that is not running is dropped and needs another Enlist to
  // start.
  while (!state_->newcomers.empty()) {
    for (Component* component : std::exchange(state_->newcomers, {})) {
      if (!component || !component->running_ || component->started_) continue;
      component->started_ = true;
      Protect([&] { component->Start(); });
    }
  }
}

void World::Bury(std::unique_ptr<Node> node) { state_->graveyard.push_back(std::move(node)); }

void World::ReleaseDestroyed() {
  std::vector<std::unique_ptr<Node>>& graveyard = state_->graveyard;
  // The size is read anew each time, because an OnDestroy may bury further nodes, and these get
  // their own calls in the same pass.
  for (std::size_t i = 0; i < graveyard.size(); ++i) {
    std::vector<Component*> ended;
    graveyard[i]->Visit([&](const Node& node) {
      for (const auto& component : node.Components()) ended.push_back(component.get());
    });
    // Collected beforehand, so that OnDestroy does not run in the middle of the visit.
    for (Component* component : ended) {
      if (component->awake_) Protect([&] { component->OnDestroy(); });
    }
  }
  // The locals of a task may refer to its owner, so they go first.
  scheduler().ReleaseEnded();
  if (graveyard.empty()) return;
  // The lists must be purged before the nodes are freed, as Alive() reads the component itself.
  for (auto& listed : state_->steps) std::erase_if(listed, [](Component* c) { return !c->Alive(); });
  std::erase_if(state_->services, [](const ProvidedService& entry) { return entry.Ended(); });
  // The graveyard is emptied first, so a node buried by a destructor lands in the new list and
  // waits for the next release.
  for (auto& node : std::exchange(graveyard, {})) node.reset();
}

void World::RegisterScene(std::string name, SceneBuilder builder) {
  state_->builders[std::move(name)] = std::move(builder);
}

// Drops all earlier requests, additive ones too: additive B and then A loads just A, while A and
// then additive B loads both.
void World::LoadScene(std::string name) { state_->pending_scenes = {{std::move(name), false}}; }

void World::LoadSceneAdditive(std::string name) { state_->pending_scenes.push_back({std::move(name), true}); }

void World::UnloadScene(std::string_view name) {
  std::erase_if(state_->pending_scenes, [&](const PendingScene& scene) { return scene.name == name; });
  if (Node* scene = FindScene(name)) scene->Destroy();
}

void World::LoadPendingScenes() {
  // Taken out first, so scenes requested by a builder wait until the end of the next frame.
  for (const PendingScene& pending : std::exchange(state_->pending_scenes, {})) {
    for (int i = root_->ChildCount() - 1; !pending.additive && i >= 0; --i) {
      if (root_->Child(i).Tag() == kSceneTag) root_->Child(i).Destroy();
    }
    // The old scenes must be gone before the lookup below, or reloading a scene under its own name
    // would find the old one and be skipped.
    ReleaseDestroyed();
    if (FindScene(pending.name)) continue;
    Node& scene = root_->AddChild(pending.name, false);
    scene.SetTag(std::string(kSceneTag));
    if (!pending.additive) active_scene_ = &scene;
    // Throws std::out_of_range for a name that was not registered.
    state_->builders.at(pending.name)(scene);
    scene.SetActive(true);
  }
}

void World::Provide(const void* key, void* service, const Tracked* owner) {
  state_->services.push_back({key, service, owner ? owner->Lifeline() : nullptr});
}

void* World::FindService(const void* key) const {
  const auto& services = state_->services;
  // Searching from the back finds the latest provider; once its owner has ended, an earlier one
  // counts again.
  const auto found = std::find_if(services.rbegin(), services.rend(), [key](const ProvidedService& entry) {
    return entry.key == key && !entry.Ended();
  });
  return found == services.rend() ? nullptr : found->service;
}

}  // namespace engine
