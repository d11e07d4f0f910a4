/*
 * Four fixed lines, kept as views of literals; adding one means changing the array's size too.
 */
#include "content/party_lines.h"

const std::array<std::string_view, 4> PARTY_LINES = {
    "House rules: no biting. Store rules: also no biting.",
    "Whoever loses explains the receipt to Mum.",
    "Same store, same twist. Different levels of shame.",
    "Sticky fingers off the screen between goes, please.",
};
