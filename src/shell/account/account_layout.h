/// The look that the account popups share.
#pragma once

#include "engine/ui/controls/input_field.h"
#include "shell/theme/parts.h"

namespace screens::account {

inline constexpr float kFormWidth = 640;
inline constexpr float kWideButton = 268;

/// A dialog with a close button, that opens with a picture beside a line of advice.
ui::Element Form(std::string name, const std::string& title_key, engine::Action close,
                 const std::string& picture, const std::string& hint_key);

/// The one button of a form, across its width.
ui::Element Submit(const theme::BoxStyle& style, const std::string& key, const std::string& icon,
                   engine::Action action);

}  // namespace screens::account
