#pragma once
// Lines that tell the player what to do, said for the hands they play with: a finger on the
// screen, the keys (with the mouse), or a gamepad. {move}, {scream} and {brown} stand for the keys
// those controls are on now.
#include <string_view>

enum class Hands { Touch, Keys, Pad };

struct HandsLine {
    std::string_view touch, keys = {}, pad = {};
    // A hand left empty says what touch says.
    std::string_view for_hands(Hands h) const {
        const std::string_view s = h == Hands::Keys ? keys : h == Hands::Pad ? pad : touch;
        return s.empty() ? touch : s;
    }
};

// The tutorial's very first line.
extern const HandsLine WADDLE_HINT;
// Popped when a snack fills the belly.
extern const HandsLine BROWN_READY;
// The update notice's call to act, after the version.
extern const HandsLine UPDATE_CALL;
// The sticker shop's owned and armed cards.
extern const HandsLine SHOP_WEAR, SHOP_EQUIP, SHOP_BUY_AGAIN;
// The leaderboard's row hint and its armed delete, the settings' armed wipe.
extern const HandsLine BOARD_WATCH, BOARD_DELETE_AGAIN, RESET_AGAIN;
// The title's back, asked once before the game closes.
extern const HandsLine LEAVE_ASK;
