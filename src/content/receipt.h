#pragma once
#include <array>
#include <string_view>

#include "base/enum_tally.h"
#include "content/item_kinds.h"

// The share card: the round as a till receipt, the size of a phone's story picture.
inline constexpr int RECEIPT_W = 1080;
inline constexpr int RECEIPT_H = 1920;
// Item lines printed before the rest is summed up on one line.
inline constexpr int RECEIPT_LINES = 11;
// Seconds the desktop shows where the card was written.
inline constexpr float RECEIPT_SAVED_T = 6.0f;

// Items knocked loose by kind, in the order first knocked: the receipt's lines.
using Wrecked = EnumTally<ItemKind, ITEM_KIND_NAMES.names.size()>;

// The till's name for an item kind; a kind without one prints as its own name.
std::string_view receipt_name(ItemKind kind);

// The line the till prints under the total; picked by the round's total, so a round's card
// always reads the same.
extern const std::array<std::string_view, 8> RECEIPT_FOOTERS;
