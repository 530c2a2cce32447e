/// The dialog that stands where an ad or the store's own screen would, and lets the player pick the outcome.
#pragma once

#include <functional>
#include <string>

namespace platform {

/// A screen provides it to the world. Without one, every stand-in fails.
class Prompt {
 public:
  enum class Kind { RewardedAd, Purchase };
  enum class Outcome { Finish, Cancel, Fail };
  using Reply = std::function<void(Outcome)>;

  virtual ~Prompt() = default;
  /// `subject` is the placement or the product. Call `reply` once.
  virtual void Ask(Kind kind, const std::string& subject, Reply reply) = 0;
};

}  // namespace platform
