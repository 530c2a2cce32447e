/*
 * Checks the two views that draw a bundle of prizes: PrizesUI, which has a group of nodes for each
 * kind of prize, and SinglePrizeUi, which has one text beside its icons. A test fills an
 * EarnShopClass, hands it to Init and reads back which nodes are active and what their texts say.
 * The same view then gets another bundle, because Init must also clear or keep what the call
 * before it left.
 */
#include "events/prizes/prizes_ui.h"
#include "engine/ui/graphics/text.h"
#include "model/meta_handler.h"
#include "tests/shell/home/home_fixture.h"

namespace screens {
namespace {

struct PrizeViews : test::HomeJourney {
  void SetUp() override { OpenHome(); }
  engine::Node& parent() { return *menus().PopupLayer; }
  // Folds visibility and text into one string, so a text left in an inactive group cannot pass for
  // a shown one.
  static std::string Shown(engine::Node* group, ui::Text* text) {
    return group->ActiveSelf() ? text->GetText() : "hidden";
  }
  static std::string FirstPlayer() { return model::Meta().PlayerDataControl.PlayerCollection.front()->id; }
};

TEST_F(PrizeViews, ABundleCountsPacksPerNameAndCardsPerPlayerAndSkipsWhatItCannotShow) {
  auto& view = ui::Spawn<PrizesUI>(parent(), false, 64.0f);
  model::EarnShopClass bundle;
  // Packs are grouped by name: CommonPack stands twice and gives ×2 in Pack1, RarePack once and
  // gives ×1 in Pack2.
  bundle.pack = {"CommonPack", "RarePack", "CommonPack", "EpicPack"};
  bundle.card = {{FirstPlayer(), 1}, {"NoSuchPlayer", 4}, {FirstPlayer(), 3}};
  bundle.qPoint = 5;
  view.Init(bundle);
  EXPECT_EQ(Shown(view.Pack1, view.Pack1Text), "×2");
  EXPECT_EQ(view.Pack1Image->Sprite(), Catalogue().GetShopItemPicture("CommonPack"));
  EXPECT_EQ(Shown(view.Pack2, view.Pack2Text), "×1");
  EXPECT_EQ(Shown(view.Card1, view.Card1Text), "×3");
  EXPECT_EQ(Shown(view.Card2, view.Card2Text), "hidden");
  EXPECT_EQ(Shown(view.QPoint, view.QPointText), "+5");
  for (engine::Node* group : {view.Point, view.CPoint, view.Gem, view.Coin})
    EXPECT_FALSE(group->ActiveSelf());

  // A later bundle of fewer things leaves nothing of the former behind, and no bundle hides it all.
  auto& plain = ui::Spawn<PrizesUI>(parent(), true, 64.0f);
  bundle = {};
  bundle.coin = 300;
  plain.Init(bundle);
  EXPECT_EQ(Shown(plain.Coin, plain.CoinText), "300");
  view.Init(bundle);
  EXPECT_FALSE(view.Pack1->ActiveSelf());
  view.Init(nullptr);
  EXPECT_FALSE(view.Coin->ActiveSelf());
}

TEST_F(PrizeViews, TheSingleViewShowsTheFirstOfCoinsGemsPacksAndCards) {
  auto& view = ui::Spawn<SinglePrizeUi>(parent(), 64.0f);
  model::EarnShopClass bundle;
  bundle.coin = 100;
  bundle.gem = 5;
  view.Init(bundle, false);
  EXPECT_EQ(view.value->GetText(), "+100");
  EXPECT_TRUE(view.Coin->node().ActiveSelf());
  EXPECT_FALSE(view.Gem->node().ActiveSelf());

  bundle = {};
  bundle.pack = {"RarePack", "CommonPack"};
  view.Init(bundle, false);
  // Here the packs are counted together whatever their names, one RarePack and one CommonPack
  // making ×2.
  EXPECT_EQ(view.value->GetText(), "×2");
  EXPECT_TRUE(view.Pack->node().ActiveSelf());
  EXPECT_FALSE(view.Coin->node().ActiveSelf());

  // Nothing it can show, a card of an unknown player among it, leaves the view as it was.
  bundle = {};
  bundle.card = {{"NoSuchPlayer", 2}};
  view.Init(bundle, true);
  // The unknown card's number is 2 as well, so the text alone could not tell it from the packs
  // before; the Pack icon, still active, does.
  EXPECT_EQ(view.value->GetText(), "×2");
  EXPECT_TRUE(view.Pack->node().ActiveSelf());
}

}  // namespace
}  // namespace screens
