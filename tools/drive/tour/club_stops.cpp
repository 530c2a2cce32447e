#include "shell/controller/ui_handler.h"
#include "squad/club/club_menu.h"
#include "tests/squad/club/club_fixture.h"
#include "tools/drive/tour/tour.h"

namespace drive {

void TourClub(Tour& tour) {
  tour.LaunchAtHome();
  test::ClubShop shop;
  tour.world().Provide<screens::ShopLinks>(shop);
  tour.world().Provide<screens::StoreLinks>(shop);
  shop.MakePacks();
  tour.Tap("HomeMenu/Club");
  tour.Await("ClubMenu");
  tour.Snap("ClubMenu", 2);
  tour.Tap("ClubMenu/KitToggle");
  // A drag of about a row and a half, let go: the grid settles on a whole row.
  tour.Drag(*tour.Find("ClubMenu/KitCard[3]"), *tour.Find("ClubMenu/KitToggle"));
  tour.Run(1.5f);
  tour.Tap("ClubMenu/KitCard[3]");
  tour.Snap("ClubMenu-AwayKit");
  tour.Tap("ClubMenu/Logos");
  tour.Snap("ClubMenu-Logos");
  tour.Tap("ClubMenu/Balls");
  tour.Snap("ClubMenu-Balls");
  // A ball not yet owned, tried on: it is the one marked, with its purchase button and no check.
  tour.Tap("ClubMenu/BallCard[2]");
  tour.Snap("ClubMenu-BallsTried");
  tour.Tap("ClubMenu/Packs");
  tour.Tap("ClubMenu/PackCard[0]");
  tour.Snap("ClubMenu-Packs");
}

}  // namespace drive
