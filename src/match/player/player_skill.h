/// The charge of a star player: when it is full, his next serve, set or spike is a critical one.
#pragma once

namespace match {

class OverheadLabel;

class PlayerSkill {
 public:
  void AddAmount(int amount);
  bool isFull() const { return CurrentAmount >= MaxAmount; }
  /// The label keeps its fill until the next gain.
  void Reset() { CurrentAmount = 0; }

  int MaxAmount = 5;
  int CurrentAmount = 0;
  OverheadLabel* CriticalShoot = nullptr;
};

}  // namespace match
