/// The steps that dress an athlete, for the match and the menus alike. Each takes effect at once; an asset
/// that is missing leaves that part as its model brings it.
#pragma once

#include <string_view>

#include "engine/assets/image.h"
#include "match/athlete/body.h"

namespace engine {
class Random;
}

namespace model {
class PlayerAppearanceClass;
}

namespace match {

struct Protectors {
  bool left_hand = true;
  bool right_hand = true;
  bool feet = true;

  /// Each with an even chance.
  static Protectors Draw(engine::Random& random);
};

/// Skin tone and tattoo.
void DressSkin(Body& body, const model::PlayerAppearanceClass& look);
/// Writes the keys of the socks, shoes and protectors of that kit colour into `look`, and puts them on.
void DressGear(Body& body, model::PlayerAppearanceClass& look, std::string_view color_id, Protectors worn);
void DressKit(Body& body, const engine::ImagePtr& kit);
engine::ImagePtr WornKit(const Body& body);
void DressNumber(Body& body, int number);

// These do nothing for a body without a head.
/// The face's tone and the eyebrows.
void DressFace(Body& body, const model::PlayerAppearanceClass& look);
/// Eye colour and what is painted on the face: eyebrows, stubble and make-up.
void DressFaceDetails(Body& body, const model::PlayerAppearanceClass& look);
/// Nothing without a hair colour.
void DressHair(Body& body, const model::PlayerAppearanceClass& look);
/// Shown even without a beard colour.
void DressBeard(Body& body, const model::PlayerAppearanceClass& look);

/// Every step, as a player on court gets them.
void DressForMatch(Body& body, model::PlayerAppearanceClass& look, const engine::ImagePtr& kit,
                   std::string_view color_id, int number);

}  // namespace match
