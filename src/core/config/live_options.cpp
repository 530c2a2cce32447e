/*
 * Each method writes one quality level to the world's display: the stored `Quality` or one of the
 * two constants.
 */
#include "core/config/live_options.h"

#include "engine/scene/world.h"

namespace core {

void LiveOptions::SetQuality() const { world().display().quality_level = Quality; }

void LiveOptions::LowQuality() const { world().display().quality_level = kLowQuality; }

void LiveOptions::HighQuality() const { world().display().quality_level = kHighQuality; }

}  // namespace core
