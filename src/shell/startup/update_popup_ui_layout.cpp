#include "shell/startup/update_popup_ui.h"
#include "shell/theme/parts.h"

namespace screens {
using namespace ui;
using namespace theme;

namespace {

/// High enough that the title ribbon covers the top of the splash's logo behind the popup.
constexpr float kBoxTop = 86;

}  // namespace

Element Layout(UpdatePopupUI& popup) {
  const Element versions =
      Column(kSmallGap, Paragraph(kHeading).Named("Description").Bind(popup.Description),
             Row(kWideGap, Label(kBodyStrong).Named("CurrentVersion").Bind(popup.CurrentVersion),
                 Label(kBodyStrong).Named("LastVersion").Bind(popup.LastVersion)))
          .FillWidth();
  const Element news = Column(kSmallGap, Caption(kSubheading, "UpdateNews").Named("News"),
                              Paragraph(kBody).Named("ChangeLog").Bind(popup.ChangeLog))
                           .Padding({kWideGap, kGap})
                           .FillWidth()
                           .Background(kWell);
  const Element box =
      Dialog("Box", 720, Caption(kTitle, "UpdateTitle"))
          .Shown()
          .Anchor(kTop, 0, -kBoxTop)
          .Children(CloseButton().OnClick(popup, &UpdatePopupUI::Close).Bind(popup.CloseButton),
                    Row(kWideGap, Icon("icon/rocket-launch-fill", 96).Tint(kGold), versions).FillWidth(),
                    news,
                    TextButton("Update", kPrimary, "UpdateNow", "icon/download-simple-bold")
                        .Width(360)
                        .OnClick(popup, &UpdatePopupUI::Click));
  // It stands outside the popup stack, so it brings its own shade: nothing under it answers meanwhile.
  return Layer("UpdatePopupUI", Panel(kShade).Named("Shade").Stretch().BlocksPointer(), box).Hidden();
}

}  // namespace screens
