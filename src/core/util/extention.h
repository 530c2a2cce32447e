/// Small functions that every screen uses: texts by key, countdowns, dates, input patterns and colours.
#pragma once

#include <chrono>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/color.h"
#include "engine/json/enum_names.h"

namespace ui {
class Text;
}

namespace core {

enum class Colors {
  Red,
  Green,
  Blue,
  White,
  Black,
  Yellow,
  Magenta,
  Cyan,
  Orange,
  DarkGreen,
  DarkBlue,
  Brown,
  Purple,
  Pink,
  LightPink,
  LightGreen,
  SkyBlue,
  Grey,
  Gold,
  Silver,
  Bronze
};
BOOST_DESCRIBE_ENUM(Colors, Red, Green, Blue, White, Black, Yellow, Magenta, Cyan, Orange, DarkGreen,
                    DarkBlue, Brown, Purple, Pink, LightPink, LightGreen, SkyBlue, Grey, Gold, Silver, Bronze)

namespace Extention {

/// The entry's text, or `entry` itself when the table lacks it.
std::string GetLocalizedStringOrText(std::string_view table, std::string_view entry);
/// The same with its placeholders filled; an argument that is itself a key of the table is looked up first.
std::string GetLocalizedStringWithArguments(std::string_view table, std::string_view entry,
                                            const std::vector<std::string>& arguments);

/// Shows the entry, or `entry` itself when the table lacks it. An empty `entry` leaves the text as it is.
void SetLocalizedStringOrText(ui::Text* text, std::string_view table, std::string_view entry,
                              const std::vector<std::string>& arguments = {});
/// Shows `defaultValue` as it is for an empty `entry`, and as a key in its place for a missing one.
void SetLocalizedStringOrDefault(ui::Text* text, std::string_view table, std::string_view entry,
                                 std::string_view defaultValue,
                                 const std::vector<std::string>& arguments = {});

/// A countdown of at most two units, as rich text.
std::string ToTime(std::int64_t value);
/// "01:02:05" when the format contains "h:m:s", otherwise "".
std::string ToTime(std::int64_t value, std::string_view format);
/// The local day and month on the Persian solar calendar.
std::string ConvertUnixToShamsi(std::int64_t unixTime);
std::string ToUnixTime(std::chrono::local_seconds dateTime);
std::string ToUnixTimeMilliSeconds(std::chrono::local_time<std::chrono::milliseconds> dateTime);

bool ValidateUsername(std::string_view username);
/// Passes any text that holds five allowed characters in a row.
bool ValidatePassword(std::string_view password);
bool ValidateEmail(std::string_view email);

engine::Color GetColor(Colors color);
/// Shakes the device for `duration` seconds; desktops have nothing to shake, so this does nothing there.
inline void Vibrate(float /*duration*/) {}
/// Shuffles by `count` random swaps.
void ShakeRandome(std::span<std::string> collection, int count);

}  // namespace Extention
}  // namespace core
