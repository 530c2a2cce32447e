/// The running game: its scenes, clocks, input, chance and services, advanced one frame at a time.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/base/math.h"
#include "engine/base/random.h"
#include "engine/scene/node.h"

namespace engine {

class Assets;
class Input;
class Scheduler;
class StringTables;
class Tweener;

/// The picture's size in pixels, and the canvas of at least 1280x720 units that covers it.
struct Screen {
  static constexpr Vec2 kReference{1280, 720};
  Vec2 pixels = kReference;

  float PixelsPerUnit() const { return glm::min(pixels.x / kReference.x, pixels.y / kReference.y); }
  Vec2 CanvasSize() const { return pixels / PixelsPerUnit(); }
  float Aspect() const { return pixels.x / pixels.y; }
};

/// What the game asks of the loop and the renderer that run it.
struct Display {
  int target_frame_rate = 60;
  /// 1 is low, 2 is high.
  int quality_level = 2;
  bool keep_screen_awake = false;
};

class World {
 public:
  static constexpr float kFixedDeltaTime = 0.02f;
  using SceneBuilder = std::function<void(Node& scene)>;

  World(Assets& assets, std::uint64_t seed);
  ~World();

  /// The world that exists now, for code that is not a component. There is one at a time.
  static World& Current();
  static bool Exists();

  /// Runs one frame that took `real_seconds`.
  void Tick(float real_seconds);

  /// Game seconds since the start and of this frame; inside a fixed step, those of the step.
  double Time() const { return in_fixed_step_ ? fixed_time_ : time_; }
  float DeltaTime() const { return in_fixed_step_ ? kFixedDeltaTime : delta_time_; }
  double RealTime() const { return real_time_; }
  float RealDeltaTime() const { return real_delta_time_; }
  /// How far the frame is past the last fixed step, from 0 to 1.
  float FixedStepFraction() const { return static_cast<float>(time_ - fixed_time_) / kFixedDeltaTime; }
  std::int64_t FrameCount() const { return frame_count_; }
  float TimeScale() const { return time_scale_; }
  void SetTimeScale(float scale) { time_scale_ = scale > 0 ? scale : 0; }

  /// A scene is a node; its children are its roots. It is built switched off and then wakes as a whole.
  void RegisterScene(std::string name, SceneBuilder builder);
  /// Replaces every loaded scene when this frame ends.
  void LoadScene(std::string name);
  /// Adds a scene when this frame ends; `FindScene` tells when it is there.
  void LoadSceneAdditive(std::string name);
  void UnloadScene(std::string_view name);
  Node* FindScene(std::string_view name) const { return root_->FindChild(name); }
  Node* ActiveScene() const { return active_scene_; }
  void SetActiveScene(Node& scene) { active_scene_ = &scene; }
  /// The parent of the scenes. What else is put under it outlasts them.
  Node& root() const { return *root_; }

  /// Hands in a service that outlives the world, or that ends with `owner`. The latest one is used.
  template <class T>
  void Provide(std::type_identity_t<T>& service, const Tracked* owner = nullptr) {
    Provide(&kServiceKey<T>, &service, owner);
  }
  /// Null when nobody provides it.
  template <class T>
  T* Service() const {
    return static_cast<T*>(FindService(&kServiceKey<T>));
  }

  Assets& assets() const { return assets_; }
  const StringTables& strings() const;
  Input& input() const;
  /// For what decides the game. What is only seen or heard draws from `cosmetic_random`, so that one seed
  /// gives one match with or without a picture.
  Random& random() { return random_; }
  Random& cosmetic_random() { return cosmetic_random_; }
  Screen& screen() { return screen_; }
  Display& display() { return display_; }
  const Display& display() const { return display_; }
  Scheduler& scheduler() const;
  Tweener& tweener() const;

 private:
  friend class Component;
  friend class Node;
  struct State;

  template <class T>
  static inline char kServiceKey = 0;

  void Provide(const void* key, void* service, const Tracked* owner);
  void* FindService(const void* key) const;
  void Enlist(Component& component);
  void Bury(std::unique_ptr<Node> node);
  void StartNewcomers();
  void RunStep(Step step);
  void RunFixedSteps();
  void ReleaseDestroyed();
  void LoadPendingScenes();

  Assets& assets_;
  Random random_;
  Random cosmetic_random_;
  Screen screen_;
  Display display_;
  std::unique_ptr<State> state_;
  std::unique_ptr<Node> root_;
  Ref<Node> active_scene_;
  double time_ = 0;
  double fixed_time_ = 0;
  double real_time_ = 0;
  float delta_time_ = 0;
  float real_delta_time_ = 0;
  float time_scale_ = 1;
  std::int64_t frame_count_ = 0;
  bool in_fixed_step_ = false;
};

}  // namespace engine
