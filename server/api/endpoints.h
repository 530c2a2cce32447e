/// The endpoints, by the source file that holds them. Each gives the body of its answer or throws a Refusal.
#pragma once

#include "server/api/call.h"

namespace server::api {

// login.cpp
Json CreateGuest(Call& call);
Json LogIn(Call& call);
Json RefreshToken(Call& call);
Json Register(Call& call);
Json ChangePassword(Call& call);
Json SubmitEmail(Call& call);
Json VerifyEmail(Call& call);
Json ForgetPassword(Call& call);
Json ResetPassword(Call& call);

// profile.cpp
Json InitialConfig(Call& call);
Json ConfigKey(Call& call);
Json OwnProfile(Call& call);
Json OthersProfile(Call& call);
Json LevelUpUser(Call& call);
Json SwitchActiveTest(Call& call);
Json SendFeedback(Call& call);
Json ReportUser(Call& call);

// squad.cpp
Json Arrange(Call& call);
Json RenameTeam(Call& call);
Json LevelUpPlayer(Call& call);
Json CreatePlayer(Call& call);
Json AddCard(Call& call);

// shop.cpp
Json Buy(Call& call);
Json ChangeOffer(Call& call);
Json BuyClubItems(Call& call);
Json SelectClubItems(Call& call);

// match.cpp
Json FindMatch(Call& call);
Json EndMatch(Call& call);
Json OpenBasket(Call& call);
Json AllowExtraBasket(Call& call);

// competitions.cpp
Json GetLeague(Call& call);
Json JoinLeagues(Call& call);
Json GetLeaderboard(Call& call);
Json PastLeaders(Call& call);

// prizes.cpp
Json TakeMissionPrize(Call& call);
Json TakeSeasonPrize(Call& call);
Json ListLeaderboardPrizes(Call& call);
Json TakeQueuedPrize(Call& call);
Json TakeCareerPrize(Call& call);
Json TakeSocialPrize(Call& call);
Json TakeCarnivalPrize(Call& call);
Json TakeQuestPrize(Call& call);
Json RedeemGiftCode(Call& call);

}  // namespace server::api
