/// The timed offers: store-priced packs that feature one star player.
#pragma once

#include <string>

#include "server/api/call.h"

namespace server {

void RenewOffers(Session& session);
/// Another star takes the featured one's place; once a round.
void ChangeFeaturedPlayer(Session& session);
/// Uses the offer up and gives its player; the empty text when the user has no such offer.
std::string TakeOffer(Session& session, int offer_id, const std::string& sku);

/// A one-time shop entry that the user has bought.
bool IsSoldOut(const Session& session, const std::string& sku);

Json OffersView(const Session& session);

}  // namespace server
