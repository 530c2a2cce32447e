/// The stock of spectators, which are its children, with their atlases and clips.
#pragma once

#include "match_view/arena/crowd/anim_tile_2d.h"

namespace screens {

class Audience;

class AudiencePool final : public engine::Component {
 public:
  /// The next spectator; null once the stock has run out, and always in a tutorial match.
  Audience* GetAudience();
  const AtlasPage& GetRandomeAudience() const;
  /// The clips that suit an idle spectator, or else all of them.
  std::vector<Anim2DClip> GetAnimClips(bool idle) const;
  void Restart() { Index = 0; }

  /// The child that was handed out last. The first one never is.
  int Index = 0;
  std::vector<Anim2DClip> AnimClips;
  std::vector<AtlasPage> AudienceTexture;
  /// Where the figures of each clip lie in a cell, by `ClipIndex`; a clip without is drawn whole.
  std::vector<FigureBounds> ClipBounds;
};

}  // namespace screens
