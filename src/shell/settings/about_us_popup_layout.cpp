/*
 * Builds the about-us dialog: a logo beside two passages of text, above a panel of credits with
 * one row for each kind of work. The close callback holds the popup component by reference, so the
 * component has to outlive the dialog.
 */
#include "engine/text/string_tables.h"
#include "shell/settings/about_us_popup.h"
#include "shell/theme/parts.h"

namespace screens {
using namespace ui;
using namespace theme;

namespace {

/// A kind of work, and the names of the works, as their makers wrote them.
Element Credit(std::string name, const std::string& key, const std::string& works) {
  // The fixed width of 190 keeps the headings in one column whatever their length, and the works
  // take the rest of the row. The works go through Literal because they are names to draw as
  // written, not keys of a text table.
  return Row(kGap, Caption(kBodyStrong, key).Width(190).Align(TextAlign::Right),
             Label(kCaption).Says(engine::Literal(works)).Tagged(kTechnicalTag).FillWidth())
      .Named(std::move(name))
      .FillWidth();
}

}  // namespace

Element Layout(AboutUsPopupUI& popup) {
  const Element credits =
      Column(kSmallGap, Caption(kSubheading, "AboutThanks").Named("Thanks"),
             Credit("Fonts", "AboutFonts", "Lalezar · Vazirmatn"),
             Credit("Pictures", "AboutPictures", "Phosphor Icons · Fluent Emoji · flag-icons"),
             Credit("Instruments", "AboutInstruments", "FluidR3 GM"),
             Credit("Libraries", "AboutLibraries", "SDL · HarfBuzz · FreeType · ICU · Boost · fmt · SQLite"))
          .Padding({kWideGap, kGap})
          .FillWidth()
          .Background(kWell);
  return Dialog("AboutUsPopupUI", 820, "AboutTitle", [&popup] { popup.Close(); })
      .Children(
          Row(kWideGap, Picture("brand/Logo").Size(260, 130),
              Column(kSmallGap, Passage(kLead, "AboutStory"), Passage(kCaption, "AboutFiction")).FillWidth())
              .FillWidth(),
          credits);
}

}  // namespace screens
