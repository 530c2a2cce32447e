/// The help: a list of topics, and the page of one topic.
#pragma once

#include <string>
#include <vector>

#include "engine/ui/element.h"
#include "model/player/player_class.h"

namespace ui {
class Image;
class ScrollView;
}  // namespace ui

namespace screens {

class PlayerCardUI;

/// A topic of the list.
class FaqItemButtonUI : public engine::Component {
 public:
  void Init(const std::string& faq);
  void Click() const;

  ui::Text* Text = nullptr;
  ui::Image* Icon = nullptr;
  std::string Faq;
};

ui::Element Layout(FaqItemButtonUI& button);

class FaqPopupUI : public engine::Component {
 public:
  void ShowPopup(const std::vector<std::string>& faqs);
  void ShowFaqItemPopup(const std::string& faq) const;
  void Close();

  /// Every topic, in the list's order.
  std::vector<std::string> AllInfs;
  /// The panel of the rows; the first row is the template of the others.
  engine::Node* FaqItemButtonCollection = nullptr;
  std::vector<FaqItemButtonUI*> Rows;
  ui::ScrollView* List = nullptr;
};

ui::Element Layout(FaqPopupUI& popup);

/// The page of a topic without a page of its own: the texts key + "Title" and key + "Info" of "InfoTable",
/// and the picture "help/" + key.
class FaqItemUI : public engine::Component {
 public:
  void Init(const std::string& key, const std::vector<std::string>& title_arguments,
            const std::vector<std::string>& info_arguments);

  ui::Text* Title = nullptr;
  ui::Text* Info = nullptr;
  ui::Image* Image = nullptr;
  ui::ScrollView* Scroll = nullptr;
};

ui::Element Layout(FaqItemUI& view);

class FaqItemPopupUI : public engine::Component {
 public:
  /// The topic's own page when it has one, else the generic page filled for it.
  void ShowPopup(const std::string& key, const std::vector<std::string>& title_arguments = {},
                 const std::vector<std::string>& info_arguments = {});
  void Close();

  /// One child a topic with a page of its own, named after its key, and the generic page.
  engine::Node* Content = nullptr;
  FaqItemUI* Generic = nullptr;
  /// The height of a page of its own; a generic entry takes what its text or picture needs, up to that.
  float PageHeight = 0;
  /// The rarity page's example cards, a rookie, a pro and a star, and the made-up players they show.
  std::vector<PlayerCardUI*> RarityCards;
  std::vector<model::PlayerPtr> RaritySamples;

 private:
  void ShowRaritySamples();
  void FitToPage(bool own_page);
};

ui::Element Layout(FaqItemPopupUI& popup);

}  // namespace screens
