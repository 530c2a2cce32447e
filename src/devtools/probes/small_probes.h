/// Probes of one technique each: the appearance preview, a JSON parse of a text asset, a turn towards a
/// target, and a crowd-atlas animation.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/assets/image.h"
#include "engine/json/record.h"
#include "engine/scene/component.h"
#include "engine/ui/element.h"
#include "match_view/arena/crowd/anim_tile_2d.h"

namespace ui {
class Text;
}
namespace engine {
class Animator;
}
namespace screens {
class UIPlayer;
}
namespace model {
class PlayerAppearanceClass;
}

namespace devtools {

/// Seven avatars, one a head, with the hair, beard, eyebrows and hair colour stepped through by buttons.
class RNDCharacterGenerator : public engine::Component {
 public:
  void newPlayer();
  void ChangeH(int index);
  void ChangeB(int index);
  void ChangeE(int index);
  void ChaneHairColor(int index);
  /// The look that avatar `i` shows.
  model::PlayerAppearanceClass Look(int i) const;

  std::array<screens::UIPlayer*, 7> allp{};
  ui::Text* hirename = nullptr;
  ui::Text* breadname = nullptr;
  ui::Text* Ename = nullptr;
  ui::Text* HireColor = nullptr;
  int Hindex = 0;
  int Bindex = 0;
  int Eindex = 0;
  int hireColorindex = 0;

 protected:
  void Start() override { newPlayer(); }
};

ui::Element Layout(RNDCharacterGenerator& preview);

struct TestVector2 {
  int x = 0;
  int y = 0;
};
BOOST_DESCRIBE_STRUCT(TestVector2, (), (x, y))
struct TestVector3 {
  int x = 0;
  int y = 0;
  int z = 0;
};
BOOST_DESCRIBE_STRUCT(TestVector3, (), (x, y, z))
struct Test {
  int id = 0;
  TestVector2 vector2;
  TestVector3 vector3;
};
BOOST_DESCRIBE_STRUCT(Test, (), (id, vector2, vector3))

/// Parses its text when it starts, nulls ignored.
class testJson : public engine::Component {
 public:
  std::string txt;
  Test xxx;

 protected:
  void Start() override;
};

/// A pivot at its origin that always faces the target, and a turn of its own towards it.
class testM : public engine::Component {
 public:
  /// The turn: the animation "rot", then at most 200 degrees a second about the vertical until the pivot's
  /// heading is less than a degree away. `pos` is not used.
  void rotate(engine::Vec3 pos);

  float speed = 0;
  float dis = 0;
  engine::Animator* anim = nullptr;
  engine::Node* dot = nullptr;
  engine::Node* target = nullptr;
  engine::Node* Pivot = nullptr;
  bool inrotate = false;

 protected:
  void Start() override;
  void Update() override;

 private:
  engine::Task Turn();
};

/// Hands its clips and texture to the crowd-atlas animator on its node.
class testAnim2D : public engine::Component {
 public:
  screens::AnimTile2D* _Anim2D = nullptr;
  std::vector<screens::Anim2DClip> clips;
  screens::AtlasPage texture;

 protected:
  void Start() override;
};

/// The difference between two headings, in degrees, from -180 to 180.
float HeadingGap(float from, float to);
/// The heading of a node's forward direction about the vertical, in degrees.
float HeadingOf(const engine::Node& node);

}  // namespace devtools
