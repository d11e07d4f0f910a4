#pragma once
// The draw pass, screen by screen and layer by layer: it reads the game, takes its turns at the
// shared random generator and registers buttons; only atlas_frame_done, at the end of a pass,
// changes anything else.

#include <string>
#include <vector>

#include "base/color.h"
#include "base/rect.h"
#include "base/vec2.h"
#include "sim/round/caption_records.h"
#include "sim/round/score_records.h"
#include "sim/round/shopper.h"
#include "sim/round/store.h"
#include "sim/shell/overlay_plan.h"
#include "view/warning_line.h"

class Canvas;
class Game;
struct ShellState;
struct SettingsState;
struct ScoreState;

// The whole screen in view units: the view and what lies past its edges (a notch, bars).
Rect whole_screen(const Game& g);
// Past the view's edges the screen gets the backgrounds; past its top in a round, the HUD's band.
void fill_beyond(Game& g, bool band);
// End of a draw pass: paints the requested atlas at the second, then hands it over.
void atlas_frame_done(Game& g);
void draw_title(Game& g);
void draw_world(Game& g);
void draw_intro(Game& g);
void draw_hud(Game& g, bool live);
void draw_pick(Game& g);
void draw_pause(Game& g);
void draw_results(Game& g);
// The share card on a RECEIPT_W x RECEIPT_H target, one unit per pixel.
void draw_share_card(Game& g, Canvas& cv);
void draw_settings(Game& g);
void draw_shop(Game& g);
void draw_board(Game& g);
void draw_badges(Game& g);
void draw_trip_next(Game& g);
void draw_trip_end(Game& g);
void draw_party_setup(Game& g);
void draw_party_next(Game& g);
void draw_party_end(Game& g);
void draw_aisles(Game& g);
void draw_moves(Game& g);
void draw_notes(Game& g);
// A heading drawn letter by letter, each bobbing on its own; returns the x after the last letter.
float wobbly_word(Game& g, const std::string& word, float x, float y, float size, Color col, int salt);
// The common button widget; `pressed` draws it inset.
void draw_button(Game& g, Rect r, const std::string& label, bool primary, float size, bool pressed);
// World view, back to front. off turns world coordinates into screen ones.
Vec2 world_off(Game& g);
void draw_floor(Game& g, float y0, float y1);
void draw_belt(Game& g);
void tri(Game& g, Vec2 c, float r);
void draw_spills(Game& g, float y0, float y1);
void draw_shelves(Game& g, float y0, float y1);
void draw_signs(Game& g);
void draw_stock(Game& g, Vec2 off, float y0, float y1);
void draw_prizes(Game& g, Vec2 off);
void draw_cone(Game& g, Vec2 off);
// Dad's gaze, Mum's rear-view eyes and the cashier's gaze.
void draw_fans(Game& g);
void draw_actors(Game& g, Vec2 off, float y0, float y1);
void draw_toddler(Game& g, Vec2 off);
// The toddler's squash this frame: its art is this much wider and this much shorter (taller when less than 0).
float toddler_squash(const Game& g);
// The toddler's turn this frame while a power spins it, and its width against its own (-1 to 1).
void toddler_spin(const Game& g, float& angle, float& width);
// All this frame's toddler drawing can reach round its feet, squash and shake included.
Rect toddler_reach(const Game& g);
// Out of sight a shopper still takes its turn at the shared random generator, and nothing else.
void draw_shopper(Game& g, const Shopper& s, Vec2 off, bool in_sight = true);
void draw_mum(Game& g, Vec2 off);
void draw_loose_item(Game& g, const Item& it, Vec2 off);
void draw_mop(Game& g, Vec2 off);
void draw_dad(Game& g, Vec2 off);
void draw_cashier(Game& g, Vec2 off);
// Flour, stink, scream rings, particles and fog.
void draw_clouds(Game& g, float y0, float y1);
// A speech bubble whose tail points at p (world units), moved on screen by place.
void bubble(Game& g, Vec2 p, const std::string& s, float size, Color col = {1, 1, 1, 1}, OverlayPlace place = {});
// A bubble's box and tail in world units, kept in the world's width and in view, before the plan moves it.
Rect bubble_box(Game& g, Vec2 p, const std::string& s, float size);
// Every bubble showing, in drawing order.
void collect_bubbles(const Game& g, std::vector<BubbleSay>& out);
// Gets the glyphs a round draws in its pops, stamps and bubbles ready, a few a frame, while
// no round is in play; true once all are.
bool prepare_round_text(Game& g);
bool prepare_stamp_text(Game& g, const std::string& chars);
// Every headline a stamp can carry, at the size it will be fitted to.
bool prepare_stamp_headlines(Game& g);
bool prepare_hud_text(Game& g, const std::string& chars);
bool prepare_pick_text(Game& g, const std::string& chars);
bool prepare_hint_text(Game& g, const std::string& chars);
bool prepare_mum_mark_text(Game& g);
bool prepare_sign_text(Game& g);
void draw_bubbles(Game& g, Vec2 off);
void draw_pop(Game& g, const Pop& p, Vec2 off);
void bar(Game& g, Rect r, float frac, Color col, const std::string& label);
float chaos_frac(float c);
void draw_list_note(Game& g, Rect r);
void draw_goal_chips(Game& g);
void draw_power_hud(Game& g);
void draw_pa(Game& g);
// Over the round, or over the pause card (on_card) above its title.
void draw_stamp(Game& g, bool on_card = false);
void draw_mum_marker(Game& g);
// Where the off-screen marker to Mum goes; false while she is in view.
bool mum_marker_spot(const Game& g, Vec2& at, bool& above);
void draw_end_stamp(Game& g);
// Sound captions, over the world and under the stamps.
void draw_captions(Game& g);
// One caption where the plan puts it, and the arrow of one whose source is past an edge.
void draw_caption(Game& g, const Caption& c);
void caption_arrow(const Game& g, const Caption& c, Vec2 p, int edge, Vec2& tip, Vec2& left, Vec2& right);
float caption_px(const SettingsState& settings, const Caption& c);
// A caption's size as it slams in, 1 once settled.
float caption_scale(const SettingsState& settings, const Caption& c);
// Where a caption's word goes; true with edge -1 (top) or 1 (bottom) when its source is out of view.
bool caption_spot(const Game& g, const Caption& c, float w, Vec2& at, int& edge);
bool prepare_caption_text(Game& g);
void draw_controls(Game& g);
void draw_stick(Game& g);
void draw_hints(Game& g);
// The warnings Mum's look brings, which nothing is drawn over: their lines, the room they take
// on screen (empty when none shows), and drawing them over everything else.
int warning_lines(const Game& g, WarningLine out[2]);
Rect warning_box(const Game& g);
void draw_warnings(Game& g);
// This frame's places for the floating texts (g.draw_scratch.overlay_plan), worked out before the world
// is drawn: the warnings, the PA, the toddler, the thumb buttons, Mum's marker and the end stamp
// are kept clear, then the stamp, the pops (Mum's count first), the bubbles and the captions in
// turn move off them and off one another, shrink, or wait.
void plan_overlays(Game& g);
// A pop's baseline centre on screen, pushed wholly into view, before the plan moves it.
Vec2 pop_screen_spot(Game& g, const Pop& p, Vec2 off);
// Where a stamp's origin goes, and the box it covers there (both on screen).
Vec2 stamp_origin(const ShellState& shell, bool on_card);
// The first stamp's size now, as it slams down to 1.
float stamp_scale(const Game& g);
Rect stamp_box(const ScoreState& score, Vec2 origin);
Rect end_stamp_box(const ShellState& shell);
void draw_tut_arrow(Game& g);
// Font size at which s fits in max_w (never above size).
float fit_size(Game& g, const std::string& s, float size, float max_w);
// Plain text wrapped at spaces into at most max_lines lines of width; pos.x is the left
// edge (or the middle when centred) and pos.y the first baseline. Gives the lines it takes;
// with draw false it only counts them.
int text_lines(Game& g, const std::string& s, Vec2 pos, float width, float size, Color col, int max_lines,
               bool centred = false, bool draw = true);
