#include "view/attach_view.h"

#include "sim/game.h"
#include "view/draw.h"

void attach_view(Game& g) {
    g.shell.share_card_painter = [](Game& game, Canvas& cv) { draw_share_card(game, cv); };
}
