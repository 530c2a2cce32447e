/*
 * Fills and shows the help: the list of topics, and the page of the topic that is tapped. A tap
 * goes from the row through the list popup to the page popup, which shows a page laid out under
 * the topic's key or else fills the generic page from texts and a picture found by that key. The
 * popups are reached through PopupHandler, and a tap does nothing when one of them is not there.
 */
#include "shell/settings/faq_popups.h"

#include <algorithm>

#include "engine/ui/layout/layout.h"

#include "core/services/game_analytics_handler.h"
#include "core/util/extention.h"
#include "engine/scene/world.h"
#include "engine/text/string_tables.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/graphics/image.h"
#include "shell/controller/popup_handler.h"
#include "shell/controller/ui_handler.h"
#include "squad/cards/player_card_ui.h"

namespace screens {
using core::Extention::SetLocalizedStringOrText;

namespace {

/// A made-up player of a rarity as the rarity page shows it: a typical rating, post and look for it, a few
/// cards towards the next level, and a name from the help's texts.
struct Sample {
  model::PlayerRarity rarity;
  model::Post post;
  int rating;
  int cards;
  const char* look;
};

// ShowRaritySamples pairs these with RarityCards by index, so their order has to be that of the
// cards on the rarity page: Rki, Pro, Str.
constexpr Sample kSamples[] = {
    {model::PlayerRarity::Rki, model::Post::OH, 52, 3, "Look03"},
    {model::PlayerRarity::Pro, model::Post::S, 67, 1, "Look05"},
    {model::PlayerRarity::Str, model::Post::OP, 84, 0, "Look01"},
};

model::PlayerPtr MakeSample(const Sample& sample, const engine::StringTables& strings) {
  auto player = std::make_shared<model::PlayerClass>();
  const std::string rarity = RarityName(sample.rarity);
  // When the table has no such text, the name stays as PlayerClass leaves it.
  if (const std::string* name = strings.Find("InfoTable", rarity + "SampleName")) player->name = *name;
  player->id = "Sample" + rarity;
  player->nationality = "ir";
  player->post = sample.post;
  player->rarity = sample.rarity;
  player->card = sample.cards;
  player->appearance.Id = sample.look;
  // Every power at the rating, so that the card's overall figure is the rating whatever the post.
  model::PlayerPowerClass& power = player->power;
  power.serve = power.pass = power.recieve = power.spike = power.block = sample.rating;
  power.com = power.agility = power.stamina = power.jump = sample.rating;
  return player;
}

}  // namespace

void FaqItemButtonUI::Init(const std::string& faq) {
  Faq = faq;
  node().SetName(faq);
  SetLocalizedStringOrText(Text, "InfoTable", faq + "Title");
  Icon->SetSprite(Catalogue().GetInfImage(faq));
}

void FaqItemButtonUI::Click() const {
  if (const FaqPopupUI* list = PopupHandler::Instance->FaqPopup) list->ShowFaqItemPopup(Faq);
}

void FaqPopupUI::ShowPopup(const std::vector<std::string>& faqs) {
  // Rows needs one entry for each topic before the loop indexes it: 16 topics touch Rows[0] to
  // Rows[15].
  ui::Resize(Rows, faqs.size());
  for (std::size_t i = 0; i < faqs.size(); ++i) Rows[i]->Init(faqs[i]);
  // The list may still be scrolled from an earlier visit, so it goes back to the top.
  List->SetOffset(0);
  UiHandler::Instance->ShowPopup(node());
  core::GameAnalyticsHandler::SendEvent("FAQ:Show");
}

void FaqPopupUI::ShowFaqItemPopup(const std::string& faq) const {
  if (FaqItemPopupUI* page = PopupHandler::Instance->FaqItemPopup) page->ShowPopup(faq);
}

void FaqPopupUI::Close() { UiHandler::Instance->HidePopup(node()); }

void FaqItemUI::Init(const std::string& key, const std::vector<std::string>& title_arguments,
                     const std::vector<std::string>& info_arguments) {
  SetLocalizedStringOrText(Title, "InfoTable", key + "Title", title_arguments);
  SetLocalizedStringOrText(Info, "InfoTable", key + "Info", info_arguments);
  const engine::ImagePtr picture = Catalogue().GetInfImage(key);
  Image->SetSprite(picture);
  // Without a picture the image is switched off, and FitToPage then counts its height as 0.
  Image->SetActive(picture != nullptr);
  Scroll->SetOffset(0);
  // ShowPopup has just switched this page off with the others that do not bear the key, so it has
  // to be switched on again.
  SetActive(true);
}

void FaqItemPopupUI::ShowPopup(const std::string& key, const std::vector<std::string>& title_arguments,
                               const std::vector<std::string>& info_arguments) {
  bool own_page = false;
  // Sets every child by its name, so the page of the earlier topic goes away in the same pass. For
  // "Posts" the child of that name stays and own_page becomes true; for "Serve" no child matches,
  // and the generic page is filled below.
  for (engine::Node* page : Content->Children()) {
    page->SetActive(page->Name() == key);
    own_page = own_page || page->Name() == key;
  }
  if (!own_page) Generic->Init(key, title_arguments, info_arguments);
  if (key == "Rarity") ShowRaritySamples();
  // Comes after Init, because it measures the texts and the picture that Init has set.
  FitToPage(own_page);
  UiHandler::Instance->ShowPopup(node());
  core::GameAnalyticsHandler::SendEvent("FAQ:Click:" + key);
}

void FaqItemPopupUI::ShowRaritySamples() {
  // The players are made at the first opening and kept; the cards are filled from them again at
  // each opening.
  if (RaritySamples.empty()) {
    for (const Sample& sample : kSamples) RaritySamples.push_back(MakeSample(sample, world().strings()));
  }
  // Stops at the shorter of the two lists, so neither is indexed past its end.
  for (std::size_t i = 0; i < RarityCards.size() && i < RaritySamples.size(); ++i) {
    RarityCards[i]->Init(RaritySamples[i], false, true, false, false);
    RarityCards[i]->MakeStill();
  }
}

// The box ends where its text or picture does, and scrolls only a text longer than a page.
void FaqItemPopupUI::FitToPage(bool own_page) {
  float height = PageHeight;
  if (!own_page) {
    // The sizes read next have to be those of the new text and picture, so the page is laid out
    // before they are measured.
    ui::Rebuild(Generic->node());
    const float text = Generic->Scroll->Content().Size().y;
    const float picture = Generic->Image->ActiveSelf() ? Generic->Image->node().Size().y : 0;
    // With a PageHeight of 400, a text 250 high beside a picture 180 high gives a box of 250,
    // while a text 600 high gets 400 and scrolls.
    height = std::min(PageHeight, std::max(text, picture));
  }
  Content->SetSize({Content->Size().x, height});
  ui::Rebuild(node());
}

void FaqItemPopupUI::Close() { UiHandler::Instance->HidePopup(node()); }

}  // namespace screens
