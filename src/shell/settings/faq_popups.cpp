#include "shell/settings/faq_popups.h"

#include "core/services/game_analytics_handler.h"
#include "core/util/extention.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/graphics/image.h"
#include "shell/controller/popup_handler.h"
#include "shell/controller/ui_handler.h"

namespace screens {
using core::Extention::SetLocalizedStringOrText;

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
  ui::Resize(Rows, faqs.size());
  for (std::size_t i = 0; i < faqs.size(); ++i) Rows[i]->Init(faqs[i]);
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
  Image->SetActive(picture != nullptr);
  Scroll->SetOffset(0);
  SetActive(true);
}

void FaqItemPopupUI::ShowPopup(const std::string& key, const std::vector<std::string>& title_arguments,
                               const std::vector<std::string>& info_arguments) {
  bool own_page = false;
  for (engine::Node* page : Content->Children()) {
    page->SetActive(page->Name() == key);
    own_page = own_page || page->Name() == key;
  }
  if (!own_page) Generic->Init(key, title_arguments, info_arguments);
  UiHandler::Instance->ShowPopup(node());
  core::GameAnalyticsHandler::SendEvent("FAQ:Click:" + key);
}

void FaqItemPopupUI::Close() { UiHandler::Instance->HidePopup(node()); }

}  // namespace screens
