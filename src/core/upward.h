/// What the core needs of the layers above it. They provide these to the world; until then, nothing happens.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/world.h"

namespace core {

/// The provided service, or a plain `Service` that does nothing.
template <class Service>
Service& Use() {
  static Service absent;
  Service* provided = engine::World::Exists() ? engine::World::Current().Service<Service>() : nullptr;
  return provided ? *provided : absent;
}

/// Covers the screen during a request. It is a switch, not a counter.
class LoadingOverlay {
 public:
  virtual ~LoadingOverlay() = default;
  virtual void StartLoading() {}
  virtual void EndLoading() {}
};

/// Covers the screen while the match scene loads.
class MatchLoadingOverlay {
 public:
  virtual ~MatchLoadingOverlay() = default;
  virtual void StartGameLoading() {}
  virtual void EndLoading() {}
};

enum class MsgBoxType { Info, Question, PreferedNoAnswer };
enum class AnimationMode {
  Simple,
  ScaleUp,
  ScaleDown,
  MoveUp,
  MoveDown,
  MoveLeft,
  MoveRight,
  ScaleMoveUp,
  ScaleMoveDown
};

/// The texts are keys of "MessageBoxTable", or plain text.
struct Message {
  std::string description;
  std::string title = "Info";
  std::string ok = "Ok";
  std::string yes = "Yes";
  std::string no = "No";
  bool closable = true;
  MsgBoxType type = MsgBoxType::Info;
  AnimationMode animation = AnimationMode::ScaleMoveUp;
  std::vector<std::string> arguments;
  /// True for OK or Yes, false for No or the close button.
  std::function<void(bool)> callback;
};

class MessageBox {
 public:
  virtual ~MessageBox() = default;
  virtual void Show(const Message& /*message*/) {}
};

class SignOut {
 public:
  virtual ~SignOut() = default;
  virtual void LogoutAction() {}
};

/// Told once the server has refused to renew the saved login and the client has forgotten it: the player is
/// to learn of it and choose again between a guest and the login.
class SessionEnd {
 public:
  virtual ~SessionEnd() = default;
  virtual void SessionEnded() {}
};

/// The A/B test that the signed-in user is in.
class ActiveTestSource {
 public:
  virtual ~ActiveTestSource() = default;
  virtual std::string ActiveTest() const { return ""; }
};

enum class cameraType { port, Land };
enum class ContollType { drag, button };

/// Hands both teams to the controller of the match scene, which is loaded and awake by then.
class MatchStarter {
 public:
  virtual ~MatchStarter() = default;
  virtual void StartMatch(cameraType /*camera*/, ContollType /*controls*/) {}
};

/// Applies the stored answer of the result report, once the menus are back.
class MatchResults {
 public:
  virtual ~MatchResults() = default;
  virtual void OnReturnToMenu() {}
};

}  // namespace core
