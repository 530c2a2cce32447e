/// The asset keys that make up a player's look, and the table of all looks.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>
#include "engine/json/record.h"

namespace model {

/// A part without a key is an empty text.
class PlayerAppearanceClass {
 public:
  // The row key in `AppearanceDataControl`. A template needs only this until `SetAppearances`
  // replaces its whole look with the matching row.
  std::string Id;
  // Body and head start with a base asset, while the other parts start empty.
  std::string Body = "Body_Base";
  std::string BodyColor;
  std::string BodyTattoo;
  std::string Head = "Head_Base";
  std::string HeadColor;
  std::string HeadMakeup;
  std::string Beard;
  std::string BeardColor;
  std::string BeardShort;
  std::string Hair;
  std::string HairColor;
  std::string HairShort;
  std::string Eye;
  std::string Eyebrow;
  std::string EyebrowColor;
  std::string Shoes;
  std::string Socks;
  std::string HandProtectL;
  std::string HandProtectR;
  std::string FootProtectL;
  std::string FootProtectR;

  // Copies the key along with the parts and cannot fail, unlike `PlayerClass::Clone`.
  bool Clone(const PlayerAppearanceClass& appearance) {
    *this = appearance;
    return true;
  }
};
// A new part must be listed here too, or code that walks the described members will not see it.
BOOST_DESCRIBE_STRUCT(PlayerAppearanceClass, (),
                      (Id, Body, BodyColor, BodyTattoo, Head, HeadColor, HeadMakeup, Beard, BeardColor,
                       BeardShort, Hair, HairColor, HairShort, Eye, Eyebrow, EyebrowColor, Shoes, Socks,
                       HandProtectL, HandProtectR, FootProtectL, FootProtectR))

class AppearanceDataControl {
 public:
  std::vector<PlayerAppearanceClass> AppearanceCollection;

  // The first row with this id, as a copy that the caller may change; empty when there is none.
  std::optional<PlayerAppearanceClass> GetAppearance(std::string_view id) const;
};
BOOST_DESCRIBE_STRUCT(AppearanceDataControl, (), (AppearanceCollection))

}  // namespace model
