/// A spectator that is a 3D model. The hall's own crowd is sprites, which cost far less.
#pragma once

#include <memory>

#include "engine/render/material.h"
#include "match_view/arena/crowd/stands.h"

namespace screens {

struct ArenaData {
  /// The share of seats taken; -1 for an empty hall.
  int GetPercent(Crowd crowd) const;

  std::vector<engine::Material> Dress;
  int CrowdedRate = 0;
  int SemiCrowdedRate = 0;
  int SemiQuiteRate = 0;
  int QuiteRate = 0;
};

/// It sits on a model with a state "happy", which it plays for about half of the user's points.
class AudienceModel final : public engine::Component {
 public:
  explicit AudienceModel(std::shared_ptr<const ArenaData> data) : data_(std::move(data)) {}

 protected:
  void Start() override;

 private:
  void OnPointWin();

  std::shared_ptr<const ArenaData> data_;
};

}  // namespace screens
