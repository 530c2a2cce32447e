#include "engine/assets/assets.h"
#include "engine/audio/audio_source.h"
#include "engine/json/json.h"
#include "engine/render/effects/sprite_renderer.h"
#include "engine/scene/world.h"
#include "match_view/arena/crowd/audience.h"
#include "match_view/arena/crowd/audience_controller.h"
#include "match_view/arena/crowd/audience_pool.h"

namespace screens {

BOOST_DESCRIBE_STRUCT(Anim2DClip, (),
                      (Speed, LoopBack, LoopFrameCount, LoopBackDelay, PlayCount, ForIdle, FrameCount,
                       ClipIndex))

namespace {

using engine::Node;

/// A clip's figures in the texels of a cell, from its top left; the right and bottom edges are outside.
struct TexelBox {
  int Left;
  int Top;
  int Right;
  int Bottom;
};
BOOST_DESCRIBE_STRUCT(TexelBox, (), (Left, Top, Right, Bottom))

struct CrowdLayout {
  int Spectators;
  /// The crowd's texture is a grid of atlases, one for each look.
  int PageColumns;
  int PageRows;
  int MaxFrameCount;
  std::vector<Anim2DClip> AnimClips;
  /// By `ClipIndex`, over every look and frame of the clip.
  std::vector<TexelBox> FigureBounds;
  int HandFlags;
  /// The light fades with a row's height, which keeps the ball easy to find against the stands.
  float FloorBrightness;
  float BrightnessLostAMetre;
};
BOOST_DESCRIBE_STRUCT(CrowdLayout, (),
                      (Spectators, PageColumns, PageRows, MaxFrameCount, AnimClips, FigureBounds, HandFlags,
                       FloorBrightness, BrightnessLostAMetre))

void FurnishRow(Node& row, const CrowdLayout& layout) {
  auto& chair = row.AddChild("Chair").Add<engine::SpriteRenderer>(row.world().assets().FindTexture("Seat"));
  chair.pivot = {0.5f, 0};
  chair.material.blend = engine::BlendMode::Cutout;
  // After the spectators and the flags in their hands, which sit in front of the seats and so hide them.
  chair.order = 2;
  row.Add<AudienceRowNew>(layout.FloorBrightness - layout.BrightnessLostAMetre * row.Position().y);
}

AudiencePool& AddPool(Node& parent, const CrowdLayout& layout) {
  auto& pool = parent.AddChild("AudiencePool").Add<AudiencePool>();
  pool.AnimClips = layout.AnimClips;
  const AtlasPage sheet{parent.world().assets().FindTexture("Crowd")};
  pool.AudienceTexture = sheet.Cells(layout.PageColumns, layout.PageRows);
  if (sheet.texture) {
    const engine::Vec2 cell_texels =
        engine::Vec2(sheet.texture->Width(), sheet.texture->Height()) /
        engine::Vec2(layout.PageColumns * layout.MaxFrameCount,
                     layout.PageRows * static_cast<int>(layout.AnimClips.size()));
    for (const TexelBox& box : layout.FigureBounds) {
      pool.ClipBounds.push_back({engine::Vec2(box.Left, cell_texels.y - box.Bottom) / cell_texels,
                                 engine::Vec2(box.Right, cell_texels.y - box.Top) / cell_texels});
    }
  }
  for (int i = 0; i < layout.Spectators; ++i) {
    Audience::Create(pool.node(), layout.MaxFrameCount, static_cast<int>(layout.AnimClips.size()));
  }
  return pool;
}

void AddSounds(AudienceController& crowd) {
  const auto sounds = [&](std::string_view prefix) {
    return crowd.world().assets().Keys(engine::AssetKind::Sound, prefix);
  };
  crowd.audioSource = &crowd.node().Add<engine::AudioSource>();
  crowd.defaultArenaSound = sounds("Ambience");
  crowd.WinPointSound = sounds("PointWin_");
  crowd.LosePointSound = sounds("PointLose_");
  crowd.ExsitedSound = sounds("Cheer_");
  crowd.HitCounterSound = sounds("HitCounter_");
}

}  // namespace

AudienceController& AudienceController::Create(Node& stands) {
  engine::Assets& assets = stands.world().assets();
  const auto layout = engine::json::Read<CrowdLayout>(assets.ReadText("tuning/crowd.json"));
  for (Node* stand : stands.Children()) {
    stand->Add<AudiencePlatform>();
    for (Node* row : stand->Children()) FurnishRow(*row, layout);
  }
  auto& crowd = stands.Add<AudienceController>();
  crowd.audiencePool = &AddPool(stands, layout);
  crowd.Hand = AtlasPage{assets.FindTexture("HandFlags")}.Cells(layout.HandFlags, 1);
  crowd.InstantiateHand = true;
  AddSounds(crowd);
  return crowd;
}

}  // namespace screens
