// Reads the input as one of the records the game keeps on the device, chosen by its first byte, and writes
// back what it could read.
#include <cstddef>
#include <cstdint>
#include <string>

#include "core/config/build_settings.h"
#include "match/rules/match_class.h"
#include "model/items/offers.h"
#include "model/items/purchases.h"

namespace {

template <class Record>
void ReadAndWrite(const std::string& text) {
  if (const std::optional<Record> read = engine::json::TryRead<Record>(text))
    (void)engine::json::Write(*read);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const std::string text(reinterpret_cast<const char*>(data) + 1, size - 1);
  switch (data[0] % 4) {
    case 0: ReadAndWrite<match::MatchClass>(text); break;
    case 1: ReadAndWrite<model::FailedPurchase>(text); break;
    // Writing it back reads the device's clock, which a fuzzer has not.
    case 2: (void)engine::json::TryRead<model::OfferMetaDataClass>(text); break;
    default: try { (void)core::BuildSettings::Parse(text);
      } catch (const std::runtime_error&) {
        // A broken settings file stops the game with one line; that is its answer.
      }
      break;
  }
  return 0;
}
