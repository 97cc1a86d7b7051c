/*
 * Splits a "#" list into texts, and through the same split into card ids.
 */
#include "net/GMCardList.h"

#include "core/GMCardId.h"
#include "net/GMJsonMessageData.h"

std::vector<std::string> GMCardList::pieces(const std::string& text) {
  std::vector<std::string> out;
  for (std::string& piece : GMJsonMessageData::split(text, '#'))
    if (!piece.empty()) out.push_back(std::move(piece));
  return out;
}

std::vector<int> GMCardList::ids(const std::string& text) {
  std::vector<int> out;
  for (const std::string& piece : pieces(text)) {
    const int id = GMJsonMessageData::toInt(piece);
    // Dropped pieces leave no gap, so an index here need not match the index in pieces.
    if (GMCardId::isValid(id)) out.push_back(id);
  }
  return out;
}
