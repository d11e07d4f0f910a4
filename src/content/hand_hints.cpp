#include "content/hand_hints.h"

// The gamepad's names are the common pad's: A is the south button, B the east one.
const HandsLine WADDLE_HINT = {"DRAG ANYWHERE TO WADDLE", "{move} OR ARROWS TO WADDLE", "STICK OR D-PAD TO WADDLE"};
const HandsLine BROWN_READY = {"CODE BROWN READY (hold it!)", "CODE BROWN READY (hold {brown}!)",
                               "CODE BROWN READY (hold B!)"};
const HandsLine UPDATE_CALL = {"TAP TO UPDATE", "CLICK TO UPDATE", "PRESS A TO UPDATE"};
const HandsLine SHOP_WEAR = {"tap to wear", "click to wear", "press A to wear"};
const HandsLine SHOP_EQUIP = {"tap to equip", "click to equip", "press A to equip"};
const HandsLine SHOP_BUY_AGAIN = {"TAP AGAIN TO BUY", "CLICK AGAIN TO BUY", "PRESS A AGAIN TO BUY"};
const HandsLine BOARD_WATCH = {"Tap a row to watch that run.", "Click a row to watch that run.",
                               "Press A on a row to watch that run."};
const HandsLine BOARD_DELETE_AGAIN = {"Tap again: DELETE", "Click again: DELETE", "Press A again: DELETE"};
const HandsLine RESET_AGAIN = {"Tap again: WIPE EVERYTHING", "Click again: WIPE EVERYTHING",
                               "Press A again: WIPE EVERYTHING"};
// Only a keyboard's or a pad's back asks; a phone's back leaves at once.
const HandsLine LEAVE_ASK = {"Press Esc again to leave", "Press Esc again to leave", "Press B again to leave"};
