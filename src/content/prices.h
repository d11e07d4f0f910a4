#pragma once
#include "content/item_kinds.h"

// Dollars per item knocked loose; a kind without an entry costs DEFAULT_PRICE.
inline constexpr float DEFAULT_PRICE = 2.49f;
float price_of(ItemKind kind);
