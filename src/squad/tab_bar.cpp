#include "squad/tab_bar.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/scene/node.h"
#include "engine/ui/graphics/text.h"

namespace screens {

void OneLabelSize::LateUpdate() {
  // The labels have fitted their tabs each on its own; the smallest of them is the size of all. Once they
  // agree this changes nothing.
  float least = std::numeric_limits<float>::infinity();
  const std::vector<ui::Text*> labels = node().GetAllInChildren<ui::Text>();
  for (const ui::Text* label : labels) {
    const float drawn = label->DrawnSize();
    if (drawn > 0 && label->node().ActiveInHierarchy()) least = std::min(least, drawn);
  }
  if (!std::isfinite(least)) return;
  constexpr float kSame = 0.25f;
  for (ui::Text* label : labels) {
    if (std::abs(label->Style().size - least) > kSame) label->SetFontSize(least);
  }
}

}  // namespace screens
