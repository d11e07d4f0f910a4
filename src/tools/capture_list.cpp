// Every named capture. Add a row here for a new one.
#include "tools/capture.h"
#include "content/receipt.h"

// These declarations stand in for a header, so each must match its definition in name and
// parameters, outside any anonymous namespace, or the link fails. A setup takes the game alone; a
// drawing takes the canvas as well.
void capture_art(Game& g, Canvas& cv);
void setup_atlas(Game& g);
void capture_atlas(Game& g, Canvas& cv);
void setup_play(Game& g);
void setup_title(Game& g);
void setup_first_title(Game& g);
void setup_title_refused(Game& g);
void setup_aisles(Game& g);
void setup_moves(Game& g);
void setup_controls(Game& g);
void setup_results(Game& g);
void setup_share_card(Game& g);
void capture_share_card(Game& g, Canvas& cv);
void setup_settings(Game& g);
void setup_intro(Game& g);
void setup_paused(Game& g);
void setup_boost(Game& g);
void setup_pops(Game& g);
void setup_captions(Game& g);
void setup_store_top(Game& g);
void setup_party_setup(Game& g);
void setup_party_next(Game& g);
void setup_party_end(Game& g);
void setup_trip_next(Game& g);
void setup_trip_end(Game& g);
void setup_shop(Game& g);
void setup_board(Game& g);
void setup_board_off(Game& g);
void setup_badges(Game& g);
void capture_wardrobe(Game& g, Canvas& cv);
void setup_icon(Game& g);
void capture_icon(Game& g, Canvas& cv);
void capture_icon_maskable(Game& g, Canvas& cv);
void setup_feature(Game& g);
void capture_feature(Game& g, Canvas& cv);

// The list is built on the first call and kept for the life of the program, so the pointers
// find_capture hands out into it stay good.
const std::vector<CaptureDef>& capture_defs() {
    // A row gives name, setup, draw, width, height, transparent and scales in that order, and what
    // it leaves out keeps its default. Names must differ, since the search stops at the first
    // match. The icon is laid out at 1024 by 1024 whatever --size says; with --size 512x512 the
    // same picture is drawn at half scale. The feature graphic lacks the last flag, so it comes
    // out at 1024 by 500 regardless.
    static const std::vector<CaptureDef> defs = {
        {"art", nullptr, capture_art},
        {"atlas", setup_atlas, capture_atlas, 192, 1728, true},
        {"play", setup_play, nullptr},
        {"title", setup_title, nullptr},
        {"first_title", setup_first_title, nullptr},
        {"title_refused", setup_title_refused, nullptr},
        {"aisles", setup_aisles, nullptr},
        {"moves", setup_moves, nullptr},
        {"controls", setup_controls, nullptr},
        {"results", setup_results, nullptr},
        {"share_card", setup_share_card, capture_share_card, RECEIPT_W, RECEIPT_H},
        {"settings", setup_settings, nullptr},
        {"intro", setup_intro, nullptr},
        {"paused", setup_paused, nullptr},
        {"boost", setup_boost, nullptr},
        {"pops", setup_pops, nullptr},
        {"captions", setup_captions, nullptr},
        {"store_top", setup_store_top, nullptr},
        {"party_setup", setup_party_setup, nullptr},
        {"party_next", setup_party_next, nullptr},
        {"party_end", setup_party_end, nullptr},
        {"trip_next", setup_trip_next, nullptr},
        {"trip_end", setup_trip_end, nullptr},
        {"shop", setup_shop, nullptr},
        {"board", setup_board, nullptr},
        {"board_off", setup_board_off, nullptr},
        {"badges", setup_badges, nullptr},
        {"wardrobe", nullptr, capture_wardrobe, 1080, 1180},
        {"icon", setup_icon, capture_icon, 1024, 1024, false, true},
        {"icon_maskable", setup_icon, capture_icon_maskable, 1024, 1024, false, true},
        {"feature", setup_feature, capture_feature, 1024, 500},
    };
    return defs;
}
