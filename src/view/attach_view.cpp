/*
 * Hands the shell a callback that forwards to draw_share_card.
 */
#include "view/attach_view.h"

#include "sim/game.h"
#include "sim/shell/shell.h"
#include "view/draw.h"

void attach_view(Game& g) {
    set_share_card_painter(g.shell, [](Game& game, Canvas& cv) { draw_share_card(game, cv); });
}
