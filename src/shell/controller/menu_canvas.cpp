/*
 * Builds the whole menu scene: a node with the handler components, then one canvas for menus and
 * one for popups. Layers describes the screens group by group, and its Bind calls tie them to
 * pointers in UiHandler or PopupHandler, through which other code reaches them. The handlers must
 * therefore exist before the screens are described. Position decides what covers what: later
 * entries and later layers start out in front. A new screen needs a widget in the layer of the
 * right depth and, to be reachable, a pointer in a handler.
 */
#include "shell/controller/menu_canvas.h"

#include "core/services/scenes_manager.h"
#include "events/career/career_menu.h"
#include "events/career/take_prize_popup_ui.h"
#include "events/event_links.h"
#include "events/leaderboard/leader_board_popup_ui.h"
#include "events/league/league_result_popup_ui.h"
#include "events/league/league_table.h"
#include "events/league/league_views.h"
#include "events/liveops/challenge_menu.h"
#include "events/liveops/challenge_ui.h"
#include "events/liveops/live_ops_handler.h"
#include "events/quests/quest_handler.h"
#include "events/social/social_media_popup_ui.h"
#include "events/stories/story_handler.h"
#include "events/stories/story_popup_ui.h"
#include "match_view/assistant/assistant_analysor.h"
#include "match_view/assistant/assistant_handler.h"
#include "match_view/tutorial/onboarding_handler.h"
#include "shell/account/account_popup.h"
#include "shell/account/email_popups.h"
#include "shell/account/login_popup.h"
#include "shell/account/password_popups.h"
#include "shell/account/register_popup.h"
#include "shell/controller/popup_handler.h"
#include "shell/controller/ui_handler.h"
#include "shell/home/collect/collection_controller.h"
#include "shell/home/header_ui.h"
#include "shell/home/home_menu.h"
#include "shell/home/popups/levelup_popup_ui.h"
#include "shell/home/popups/promote_banner_ui.h"
#include "shell/home/popups/rating_popup_ui.h"
#include "shell/home/popups/team_name_popup_ui.h"
#include "shell/popups/dialog_box.h"
#include "shell/popups/loading_ui.h"
#include "shell/popups/msg_box.h"
#include "shell/popups/stand_in_prompt.h"
#include "shell/popups/tooltips.h"
#include "shell/settings/about_us_popup.h"
#include "shell/settings/faq_popups.h"
#include "shell/settings/feedback_popup.h"
#include "shell/settings/gift_code_popup.h"
#include "shell/settings/setting_menu.h"
#include "shell/startup/splash_menu.h"
#include "shell/startup/update_popup_ui.h"
#include "shell/theme/parts.h"
#include "squad/club/club_menu.h"
#include "squad/lineup/lineup_menu.h"
#include "squad/lineup/lineup_parts.h"
#include "squad/packs/pack_info_popup_ui.h"
#include "squad/packs/pack_popup_ui.h"
#include "squad/player_info/player_info_ui.h"
#include "squad/prematch/pre_match_popup_ui.h"
#include "squad/profile/profile_popup_ui.h"
#include "squad/report/report_popup_ui.h"
#include "squad/shop/failed_purchase_popup_ui.h"
#include "squad/shop/market_connector.h"
#include "squad/shop/shop_handler.h"
#include "squad/shop/shop_menu.h"

namespace screens {
using namespace ui;

namespace {

using Elements = std::vector<Element>;

/// Every screen of the menu scene, layer by layer from the back.
struct Layers {
  // References, so the const methods below can still bind screens to pointers inside the handlers.
  UiHandler& menus;
  PopupHandler& popups;

  // clang-format off
  /// One at a time, by `ChangeMenu`.
  Elements MainMenus() const {
    // The header stands last, so it lies over whichever main menu is shown.
    return {
        Widget<HomeMenu>().Bind(menus.HomeMenu),
        Widget<ClubMenu>().Bind(menus.ClubMenu),
        Widget<ShopMenu>().Bind(menus.ShopMenu),
        Widget<LineupMenu>().Bind(menus.LineupMenu),
        Widget<HeaderUI>().Bind(menus.Header),
    };
  }

  /// Full screens over a main menu; the one opened last is in front.
  Elements Views() const {
    // Layer and handler are chosen separately: the league result and the promote banner lie among
    // the views, but their pointers are in PopupHandler.
    return {
        Widget<SettingMenu>().Bind(menus.SettingMenu),
        Widget<PlayerInfoMenu>().Bind(menus.PlayerInfo),
        Widget<LeagueMenu>().Bind(menus.LeagueMenu),
        Widget<LeagueResultPopupUI>().Bind(popups.LeagueResultPopup),
        Widget<PromoteBannerUI>().Bind(popups.PromoteBanner),
        Widget<StoryPopupUI>().Bind(menus.StoryPopup),
        Widget<CareerMenu>().Bind(menus.CareerMenu),
        Widget<ChallengeMenu>().Bind(menus.ChallengeMenu),
        Widget<TakePrizePopupUI>().Bind(menus.TakePrizePopup),
    };
  }

  /// The splash, which hides the home menu while that is made ready.
  Elements Curtain() const {
    // Comes after the views, so the splash covers them as well. The login popup, which opens from
    // the splash, is on the other canvas.
    return {
        Widget<SplashMenu>().Bind(menus.SplashMenu),
    };
  }

  /// Dialogs of the popup stack.
  Elements Popups() const {
    // Dim comes first, so it lies behind the dialogs while it shades what is below and blocks the
    // pointer from it. It starts hidden, and its pointer is in UiHandler, like those of the
    // profile and failed purchase popups.
    return {
        Panel(theme::kShade).Named("Dim").Stretch().BlocksPointer().Hidden().Bind(menus.Dim),
        Widget<DialogBox>().Bind(popups.DialogBox),
        Widget<LoginPopupUI>().Bind(popups.LoginPopup),
        Widget<ForgetPasswordPopupUI>().Bind(popups.ForgetPasswordPopup),
        Widget<ResetPasswordPopupUI>().Bind(popups.ResetPasswordPopup),
        Widget<AccountPopupUI>().Bind(popups.AccountPopup),
        Widget<RegisterPopupUI>().Bind(popups.RegisterPopup),
        Widget<ChangePasswordPopupUI>().Bind(popups.ChangePasswordPopup),
        Widget<SubmitEmailPopupUI>().Bind(popups.SubmitEmailPopup),
        Widget<VerifyEmailPopupUI>().Bind(popups.VerifyEmailPopup),
        Widget<FeedbackPopupUI>().Bind(popups.FeedbackPopup),
        Widget<GiftCodePopupUI>().Bind(popups.GiftCodePopup),
        Widget<FaqPopupUI>().Bind(popups.FaqPopup),
        Widget<FaqItemPopupUI>().Bind(popups.FaqItemPopup),
        Widget<AboutUsPopupUI>().Bind(popups.AboutUsPopup),
        Widget<TeamNamePopupUI>().Bind(popups.TeamNamePopup),
        Widget<RatingPopupUI>().Bind(popups.RatingPopup),
        Widget<ProfilePopupUI>().Bind(menus.ProfilePopup),
        Widget<ReportPopupUI>().Bind(popups.ReportPopup),
        Widget<FailedPurchasePopupUI>().Bind(menus.FailedPurchasePopup),
        Widget<ChooseLogoPopupUI>().Bind(popups.ChooseLogoPopup),
        Widget<SocialMediaPopupUI>().Bind(popups.SocialMediaPopup),
        Widget<LeaderBoardPopupUI>().Bind(popups.LeaderBoardPopup),
        Widget<LeaguePopupUI>().Bind(popups.LeaguePopup),
        Widget<JoinLeaguePopupUI>().Bind(popups.JoinLeaguePopup),
        Widget<LeagueInfoPopupUI>().Bind(popups.LeagueInfoPopup),
        Widget<LastLeaguePopupUI>().Bind(popups.LastLeaguePopup),
        Widget<ChallengeCalendarPopupUI>().Bind(popups.ChallengeCalendarPopup),
    };
  }

  /// Full screens that any popup may open: packs and the level-up.
  Elements Showcases() const {
    // A layer in front of the popup stack, so these screens cover a dialog that is still open.
    return {
        Widget<LevelupPopupUI>().Bind(popups.LevelupPopup),
        Widget<PreMatchPopupUI>().Bind(menus.PreMatchPopup),
        Widget<PackPopupUI>().Bind(menus.PackPopup),
        Widget<PackInfoPopupUI>().Bind(menus.PackInfoPopup),
    };
  }

  /// The onboarding coach and his mask, then the reward icons in flight.
  Elements Guides() const {
    // The entries made with With put a component on a plain named element and bind no pointer, so
    // the two handlers do not lead to them. The collection controller comes last, so its icons fly
    // over the coach and the mask.
    return {
        Element().Named("OnboardingHandler").With<OnboardingHandler>(),
        Widget<AssistantAnalysor>().Bind(popups.AssistantAnalysor),
        Widget<AssistantCoach>().Bind(popups.AssistantCoach),
        Widget<AssistantMask>().Bind(popups.AssistantMask),
        Element().Named("StoryHandler").With<StoryHandler>(),
        Element().Named("QuestHandler").With<QuestHandler>(),
        Element().Named("LiveOpsHandler").With<LiveOpsHandler>(),
        Element().Named("EventsLinks").With<EventsLinks>(),
        Widget<CollectionController>().Bind(menus.CollectionController),
    };
  }

  /// What must be answered before anything else.
  Elements Alerts() const {
    return {
        Widget<UpdatePopupUI>().Bind(popups.UpdatePopup),
        Widget<MsgBox>().Bind(popups.MsgBox),
        Widget<StandInPrompt>().Bind(popups.StandInPrompt),
    };
  }

  Elements Overlays() const {
    // Tooltips and loading screens lie over even the alerts. Two LoadingUI are made, and
    // popups.Loading is bound to the Request form; the Match form gets no pointer here.
    return {
        Widget<InfoTooltipUI>().Bind(popups.InfoTooltip),
        Widget<UiTooltipUI>().Bind(popups.UiTooltip),
        Widget<LoadingUI>(LoadingUI::Form::Match),
        Widget<LoadingUI>(LoadingUI::Form::Request).Bind(popups.Loading),
        Label(theme::kCaption).Named("AlarmServer").Tagged(kTechnicalTag).Anchor(kBottom).Bind(menus.AlarmServer),
    };
  }
  // clang-format on
};

}  // namespace

// Meant for one call per scene: a second would add another set of handlers and canvases.
void BuildMenus(engine::Node& scene) {
  engine::Node& handlers = scene.AddChild("UiHandlers");
  // PopupCanvas gets the same tag and MenuCanvas does not, which matters to code that picks nodes
  // by tag.
  handlers.SetTag(core::kPublicTag);
  // Braces evaluate left to right, so UiHandler is added before PopupHandler.
  const Layers layers{handlers.Add<UiHandler>(), handlers.Add<PopupHandler>()};
  // Added before either canvas is built, so both are on the node when the screens come up.
  handlers.Add<ShopHandler>();
  handlers.Add<MarketConnector>();

  // Depth follows the argument positions: main menus, then views, then the splash over both.
  CanvasRoot("MenuCanvas", kMenuCanvasOrder)
      .Children(Layer("MainMenus", layers.MainMenus()), Layer("Views", layers.Views()),
                Layer("Curtain", layers.Curtain()))
      .Bind(layers.menus.MenuCanvas)
      .Build(scene);
  // Alerts stand behind only the overlays, so a message box covers dialogs, packs and the coach.
  // Of the five layers just Popups is bound, so code that uses PopupLayer acts on the dialogs and
  // leaves the other four alone.
  CanvasRoot("PopupCanvas", kPopupCanvasOrder)
      .Tagged(core::kPublicTag)
      .Children(Layer("Popups", layers.Popups()).Bind(layers.menus.PopupLayer),
                Layer("Showcases", layers.Showcases()), Layer("Guides", layers.Guides()),
                Layer("Alerts", layers.Alerts()), Layer("Overlays", layers.Overlays()))
      .Build(scene);
}

}  // namespace screens
