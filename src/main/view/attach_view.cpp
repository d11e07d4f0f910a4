/*
 * Sets a share-card painter that captures nothing and draws the game it is passed.
 */
#include "main/view/attach_view.h"

#include "main/game.h"

void attach_view(Game& g) {
    g.share_card_painter = [](Game& game, Canvas& cv) { game.draw_share_card(cv); };
}
