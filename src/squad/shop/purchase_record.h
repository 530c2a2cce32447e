/// The one store purchase that the server has not credited yet. The record stands under "FailedPurchase";
/// its token is kept in protected storage, like the account's tokens.
#pragma once

#include <optional>
#include <string>

#include "model/items/purchases.h"

namespace screens {

struct PendingPurchase {
  model::FailedPurchase record;
  /// False while the store still owes the consume of a paid product.
  bool consumed = true;
};

namespace purchase_record {

/// Nothing when none is saved, it no longer reads or its protected token cannot be read; the last is reported
/// once and the record is kept. A record that holds its token in the clear, as older
/// builds wrote it, is read as well, and its token is moved into protected storage.
std::optional<PendingPurchase> Load();
/// False when the token could not be kept; the record is then not written.
bool Save(const PendingPurchase& purchase);
/// Deletes the record only when it holds this token.
void DeleteIfToken(const std::string& token);

}  // namespace purchase_record
}  // namespace screens
