/*
 * Fills an add-item request from an item kind, lowering its enum name letter by letter.
 */
#include "model/api/club_records.h"

#include <cctype>

namespace model {

GameItemAddRequest::GameItemAddRequest(GameItemType kind, std::string id)
    : type(engine::EnumName(kind)), item_id(std::move(id)) {
  for (char& letter : type) letter = static_cast<char>(std::tolower(letter));
}

}  // namespace model
