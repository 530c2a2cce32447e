/// The hall as the match's own camera sees it.
#pragma once

#include <string>

namespace gallery {

class Studio;

/// A spike into a block, before full stands.
void DrawArena(Studio& studio, const std::string& path);

}  // namespace gallery
