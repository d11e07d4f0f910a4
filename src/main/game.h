#pragma once
// The game object: it owns every piece of state and is driven by the platform
// through start-up, the frame update, input events, lifecycle notifications and
// the draw pass. Fields are grouped by the area that owns them; behaviour lives in
// the .cpp files of main/ named after each area.
#include <array>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "base/counters.h"
#include "base/node_spares.h"
#include "base/rect.h"
#include "base/rng.h"
#include "base/vec2.h"
#include "content/aisles.h"
#include "content/bust_lines.h"
#include "content/controls.h"
#include "content/hand_hints.h"
#include "content/perks.h"
#include "content/powers.h"
#include "main/online/post_request.h"
#include "main/progress/mode_records.h"
#include "main/progress/shop_tab.h"
#include "main/round/actors.h"
#include "main/round/aisle_records.h"
#include "main/round/outcome.h"
#include "main/round/caption_records.h"
#include "main/round/mess_records.h"
#include "main/round/power_records.h"
#include "main/round/score_records.h"
#include "main/round/shopper.h"
#include "main/round/store.h"
#include "main/shell/button_list.h"
#include "main/shell/hud_texts.h"
#include "main/shell/screen.h"
#include "platform/config.h"
#include "platform/input_event.h"
#include "platform/net_channel.h"
#include "platform/platform.h"
#include "platform/version.h"


class Config;
class ReplayRecorder;
class ReplayFeed;
struct Replay;

class Game {
public:
    explicit Game(Platform platform);
    ~Game();

    // ---- entry points (shell) ----
    void startup();
    void frame(float elapsed);
    void draw();
    void on_input(const InputEvent& ev);
    void on_lifecycle(Lifecycle kind);

    Platform pf;
    Rng rng;

    // =====================================================================
    // Shell: frame loop, start-up and screens
    // =====================================================================
    Screen screen = Screen::Title;
    float t = 0.0f;
    float vw = 720.0f;
    float vh = 1280.0f;
    float boil_t = 0.0f;
    float share_t = 0.0f;
    // Where the desktop wrote the share card, shown while card_t runs.
    std::string card_path;
    float card_t = 0.0f;
    float shake = 0.0f;
    // The platform's last frame time, neither clamped nor slowed.
    float frame_dt = 0.0f;
    bool quit_requested = false;
    // Set by the app: sees every round from start_round to finish_round, with its frames and input.
    ReplayRecorder* recorder = nullptr;
    // Set by the app before start-up: skip reseeding from an unpredictable source.
    bool seeded = false;
    uint64_t seed = 0;
    std::string font_path = "fonts/PatrickHand-Regular.ttf";
    bool font_ok = false;
    // Atlas painting is kicked off at start-up and picked up after two drawn frames.
    int atlas_tex = 0;
    std::map<ItemKind, int> atlas_row;
    int atlas_wait = -1;
    int atlas_pending = 0;  // painted, not yet picked up
    // Drawn frames so far: the first one shows without the work that can wait.
    int frames_drawn = 0;

    void build_atlas();
    // End of a draw pass: paints the requested atlas at the second, then hands it over.
    void atlas_frame_done();

    // =====================================================================
    // Input: stick, buttons and back
    // =====================================================================
    int joy_idx = -1;
    Vec2 joy_o;
    Vec2 joy_p;
    // brown_idx lives with the toddler's state below.
    ButtonList btns;
    std::string btn_down;
    float btn_t = 0.0f;
    // How long the results screen has been up, counted by the frame update.
    float results_age = 0.0f;

    Vec2 input_vector() const;
    void back();
    // Draws the button (draw_button) and registers r under id.
    void button(Rect r, const std::string& label, const std::string& id, bool primary, float size = 46.0f);
    void register_hit(Rect r, const std::string& id);
    std::string hit_button(Vec2 pos) const;
    void return_to_title();
    void press_touch(int idx, Vec2 pos);
    void release_touch(int idx);
    void drag_touch(int idx, Vec2 pos);
    void press_key(Key k);
    // The hands the player used last, which the how-to lines speak to: set by every input event.
    Hands hands = Hands::Keys;
    // line for those hands into out, the keys the controls are on put in for {move}, {scream} and {brown}.
    std::string& hands_line(const HandsLine& line, std::string& out) const;
    // While the boost offer is up, keys and presses answer it and nothing else.
    void press_key_on_offer(Key k);
    bool answers_offer(std::string_view id) const;
    // The title's back from a keyboard or pad asks first; a second one within this time leaves.
    float leave_t = 0.0f;
    void back_from_title_keys();
    // The keys the controls are on, in the order of CONTROLS, and the control waiting on the
    // controls screen for its new key ("" for none).
    std::array<Key, CONTROLS.size()> binds{};
    std::string binding;
    Key bound(std::string_view control) const;
    // The control a key is on, "" for none.
    std::optional<Control> control_of(Key k) const;
    // Puts control on k; refused (with a note saying why) for a fixed key or one another control has.
    bool rebind(std::string_view control, Key k);
    void reset_controls();
    void draw_controls_screen();
    // Draws the button pressed in and does what it does.
    void press_button(const std::string& id);

    // The gamepad: its stick (dead zone removed), the d-pad held as bits of PadButton, and the
    // menu button its focus ring is on. The ring shows once the pad is used, until a touch.
    Vec2 pad_stick;
    unsigned pad_dpad = 0;
    std::string pad_focus;
    bool pad_used = false;
    void press_pad(PadButton b);
    void release_pad(PadButton b);
    // Whether the pad steers the toddler rather than a menu.
    bool pad_steers() const;
    Vec2 pad_vector() const;
    // The button south would press now: the focused one, else the screen's biggest.
    const ButtonHit* focused() const;
    void move_focus(Vec2 dir);
    // On the boost offer the focus steps through the cards in order, by step cards.
    void step_offer_focus(int step);
    void press_focus();
    void draw_focus();

    // =====================================================================
    // Round: lifecycle and store
    // =====================================================================
    Aisle aisle = Aisle::Zindle;
    const AisleDef* AI = &aisles().front();
    float elapsed = 0.0f;
    float end_t = 0.0f;
    Outcome outcome = Outcome::None;
    float spawn_t = 2.0f;
    float cam_y = 0.0f;
    std::vector<Item> items;
    std::map<int, std::vector<Slot>> sections;
    std::vector<Rect> shelves;
    std::vector<Rect> solids;
    std::vector<Display> displays;

    void start_round();
    // Reserves what a round's frames fill, so that play after its first second allocates nothing.
    void make_round_room();
    void build_store();
    Item new_item(Vec2 p, ItemKind kind, Vec2 face);
    void update_play(float dt);
    float round_len() const;
    void end_round(Outcome kind);
    const AisleDef& aisle_def(const std::string& id) const;
    const AisleDef& aisle_def(Aisle a) const;
    bool aisle_open(const AisleDef& a) const;
    // A daily or party round: perks off, no tutorial, no Dad.
    bool fair() const;
    // What the shelves of this aisle hold, the twist included: the kind of a slot, and every kind the
    // store stocks, end displays too, listed by name. Set-up draws nothing for either.
    ItemKind shelf_kind(int stock, int fi, int si) const;
    std::set<ItemKind, ItemKindByName> stocked_kinds() const;
    // The perk the round plays with: the equipped one, none in a fair round. The saved choice stays put.
    std::optional<Perk> perk_in_play() const;
    // The mode of the current round as reports name it: free, tutorial, daily, party, trip or finale.
    std::string round_mode() const;

    // =====================================================================
    // Geometry: collision, routes and sight lines
    // =====================================================================
    Vec2 collide(Vec2 p, float r, bool bounds) const;
    static float seg_hit(Vec2 a, Vec2 b, const Rect& r);
    bool los(Vec2 a, Vec2 b) const;
    bool clear_path(Vec2 a, Vec2 b) const;
    std::vector<Vec2> route(Vec2 a, Vec2 b) const;
    // The same into out, reusing its room: walkers re-route often.
    void route_into(Vec2 a, Vec2 b, std::vector<Vec2>& out) const;
    void walk_route(Mum& w, float spd, float dt);
    void walk_route(Shopper& w, float spd, float dt);
    void walk_route(Mop& w, float spd, float dt);
    static float lane_clamp(float x);
    Vec2 lane_point();
    static Vec2 nearest_exit(Vec2 p);
    Vec2 next_spot(const Shopper& s);
    static bool in_cone(Vec2 o, Vec2 dir, float range, float half, Vec2 p);

    // =====================================================================
    // Scoring: chaos, combos, stars, goals, announcements, feedback
    // =====================================================================
    float chaos = 0.0f;
    int combo = 0;
    float combo_t = 0.0f;
    int stars = 0;
    std::vector<std::pair<float, float>> recent;  // (elapsed, deniable chaos)
    std::vector<int> tiers_hit;
    Counters stats;
    std::vector<Goal> goals;
    int list_i = 0;
    PaLine pa;
    float pa_idle = 0.0f;
    // The PA box and the hints moved to keep off the toddler and Mum: the PA up under the goal
    // chips, the teaching and warning lines down, the early rounds' how-to line up.
    bool pa_high = false, hints_low = false, how_to_high = false;
    void place_messages();
    std::vector<Stamp> stamps;
    // Stamps shown and gone, kept for the room in their strings.
    std::vector<Stamp> spent_stamps;
    void spend_stamp(Stamp& s);
    std::vector<Pop> pops;
    // Pops gone from the screen, kept for the room in their strings.
    std::vector<Pop> spent_pops;
    void spend_pop(Pop& q);
    // Inside the walls and above every other pop showing that it would cover.
    void place_pop(Pop& q);
    std::vector<Particle> parts;
    float hitstop = 0.0f;
    float slowmo = 0.0f;
    // Lifetime: every goal ever completed (saved with progress).
    std::set<std::string> goals_done;
    NodeSpares<std::set<std::string>> goal_nodes;

    void add_chaos(float x, bool deniable = true);
    float mult() const;
    float combo_window() const;
    float recent_chaos() const;
    // Steps of a knock, after the combo went up: a tier may open a boost offer
    // (before the item scores), and every tenth knock is cheered (after).
    void combo_tier();
    void combo_cheer();
    void pick_goals();
    std::vector<GoalDef> fresh_first(const std::vector<GoalDef>& list);
    const GoalDef& goal_by_id(std::string_view id) const;
    void goal_event(GoalEvent ev, int n = 1);
    // The event as it happened to an item of that kind (Eat and lolly); with none it counts for the goals that name none.
    void goal_event(GoalEvent ev, std::optional<ItemKind> kind, int n = 1);
    void update_overlays(float dt);
    void update_list(float dt);
    void pa_say(std::string_view s, bool force = false);
    void pop(Vec2 p, std::string_view s, Color col, int size, std::string_view tag = {});
    // Where a pop's text is put together from pieces before pop() copies it.
    std::string pop_text;
    void burst(Vec2 p, Color col, int n, float spd);
    // Returns the queued stamp, for texts that are put together.
    Stamp& big_stamp(std::string_view s, std::string_view sub, Color col, int star_n = 0);
    // Pops and particles age, move and expire; part of the effects step.
    void age_feedback(float dt);
    // Sound captions: the word of sound id at world point at, for at least life seconds.
    std::vector<Caption> captions;
    int caption_n = 0;
    void caption_sound(std::string_view id, Vec2 at, float life = 0.0f);
    void age_captions(float dt);
    // Where a section's stock stands, on average: where its crash is heard.
    Vec2 section_middle(int sec) const;

    // =====================================================================
    // Items and mess
    // =====================================================================
    float land_cd = 0.0f;
    std::vector<Slick> slicks;
    std::vector<StinkCloud> clouds;
    std::vector<FlourCloud> flours;
    std::vector<ScreamRing> rings;
    float damages = 0.0f;
    // Items knocked loose by kind, in the order first knocked: the receipt's lines.
    Tally wrecked;

    // Knocks a standing item loose; push is a velocity added in part, quiet
    // skips the floating text, shake and vibration.
    void knock(Item& it, Vec2 push, bool quiet = false);
    void update_items(float dt);
    // Steps of update_items: a hard landing, a fast item hitting someone, a breaking item.
    void land(Item& it);
    void bowl(Item& it);
    void splat(Item& it);
    void cascade(int display_index);
    void update_clouds();
    void update_fx(float dt);
    bool in_honey(Vec2 p) const;
    bool in_flour(Vec2 p) const;
    // The slippery spill under p, or nullptr.
    Slick* slick_at(Vec2 p);
    void use_slick(Slick& sl);

    // =====================================================================
    // Toddler
    // =====================================================================
    Vec2 pp{185, 1900};
    Vec2 pv;
    float pspeed = 0.0f;
    Vec2 last_move;
    float pface = 1.0f;
    float walk_ph = 0.0f;
    float belly = 0.0f;
    float scream_cd = 0.0f;
    float scream_t = 0.0f;
    float guilty_t = 0.0f;
    float sugar_t = 0.0f;
    float chew_t = 0.0f;
    float brainfreeze_t = 0.0f;
    float gag_self = 0.0f;
    float brown_hold = -1.0f;
    int brown_idx = -1;
    float sweep_cd = 0.0f;
    float charge = 0.0f;
    int charge_sec = -1;
    bool pushing = false;
    float stomp_t = 0.0f;
    float skate_acc = 0.0f;
    float belt_acc = 0.0f;
    float scan_cd = 0.0f;

    void move_toddler(float dt);
    // Target speed with every factor that applies; runs the gag and brain-freeze clocks down.
    float toddler_speed(float dt);
    void sweep(float dt);
    void update_charge(Vec2 move, float dt);
    // The section the toddler is pushing into, or -1.
    int push_section(Vec2 move) const;
    float charge_len() const;
    void topple(int sec, bool chained = false);
    void update_displays();
    void hold_brown(float dt);
    void eat_snacks();
    void do_scream();
    float scream_r() const;
    float scream_cd_len() const;
    void brown_press();
    void brown_release();
    // Sets off a Code Brown of strength k, 0 (a tap) to 1 (held).
    void do_brown(float k);

    // =====================================================================
    // Mum
    // =====================================================================
    float suspicion = 0.0f;
    Mum mum;
    int strikes = 0;
    float timeout_t = 0.0f;
    bool noodle_used = false;
    // What the count that busted the toddler caught; whether a tattle last raised her suspicion.
    BustReason bust_reason = BustReason::None;
    bool alarm_by_tattle = false;
    BustReason caught_for() const;
    std::vector<std::string> chat_arc;
    int chat_i = 0;
    std::vector<std::string> mum_ups;
    std::string last_crime = "existing";
    Tally crimes;

    void update_mum(float dt);
    // The sight test of a look or hunt step: counts, busts, Deniable! and close calls.
    void watch(Mum& m, float dt);
    void mum_counts(Mum& m, Vec2 at);
    void mum_trip();
    // A loud event at p: raises suspicion and draws her attention.
    void noise(Vec2 p, float amount);
    float next_look();
    float mum_range() const;
    float mum_half() const;
    Vec2 mum_point();
    bool innocent() const;
    int max_strikes() const;
    void mum_say(std::string_view line);
    // A witness reports: tallies last_crime in crimes.
    void witnessed();
    // The steps of Mum's states; mp is where she stood as the step began, s0 the suspicion then.
    void mum_browse(float dt, Vec2 mp, float s0);
    void mum_warn(float dt);
    void mum_look(float dt);
    void mum_hunt(float dt, Vec2 mp);
    void mum_rest(float dt);
    void mum_looks_up(Vec2 mp);
    void noodle_escape();
    void deniable(Mum& m);

    // =====================================================================
    // Shoppers and staff
    // =====================================================================
    std::vector<Shopper> shoppers;
    // Walkers gone from the store, kept for the room in their routes and speech.
    std::vector<Shopper> spent_walkers;
    // A fresh walker record, with the room of one gone before when there is one.
    Shopper new_walker();
    void spend_walker(Shopper& s);

    void spawn_shopper();
    const ShopperType& pick_shopper_type();
    void update_shopper(Shopper& s, float dt);
    void tyler_hunt(Shopper& s, float dt);
    // pts is the base chaos: 40 for a spill, 60 for a flying item.
    void trip(Shopper& s, float pts);
    bool sees(const Shopper& s, Vec2 p) const;
    void say(Shopper& s, std::string_view line);
    // Pieces of update_shopper.
    void grandma_gift(Shopper& s, float dt);
    void shopper_walked(Shopper& s);
    void shopper_browse(Shopper& s, float dt);
    void shopper_film(Shopper& s, float dt);
    void shopper_tattle(Shopper& s, float spd, float dt);
    void shopper_notice(Shopper& s, float dt);

    // =====================================================================
    // Aisle features
    // =====================================================================
    Mist mist;
    Cashier cashier;
    std::vector<FogBlob> fog;
    float mist_acc = 0.0f;
    bool hid_this_hunt = false;

    void update_aisle(float dt);
    // The toddler is hiding at a wall freezer: Mum and Dad cannot see it.
    bool in_freezer() const;
    // The zone the mister's current spray covers.
    Rect mist_zone() const;
    // Steps of update_aisle, one per hazard.
    void update_fog(float dt);
    void update_freezer_hide();
    void update_mist(float dt);
    void update_belt(float dt);
    void update_cashier(float dt);
    // The cashier's own sight: her cone down the belt, blocked by shelves.
    bool cashier_sees() const;

    // =====================================================================
    // Restock crew and mop-bot
    // =====================================================================
    std::vector<int> restock_q;
    std::map<int, float> empty_t;
    float restock_scan = 0.0f;
    // update_restock's scratch, kept for its room: items standing by section, sections staff hold.
    std::vector<int> restock_standing, restock_held;
    Mop mop;

    void update_restock(float dt);
    void update_mop(float dt);
    // Sends one member of staff in from the exit nearest the section.
    void send_gary(int section);
    Vec2 restock_spot(int section) const;
    // Rebuilds an emptied section from its stocking plan.
    void refill(int section);

    // =====================================================================
    // Powers, prizes and boosts
    // =====================================================================
    std::vector<Prize> prizes;
    float prize_cd = 6.0f;
    std::optional<Power> power;  // none running
    float power_t = 0.0f;
    std::vector<Boost> boosts;
    std::vector<Boost> picking;
    int pick_combo = 0;
    std::vector<Domino> dominoes;
    std::vector<int> dominoes_due;  // update_dominoes' scratch, kept for its room
    float spin_run = 0.0f;
    float spin_t = 0.0f;
    float spin_cd = 0.0f;
    std::set<std::string> synergies_found;  // lifetime, saved
    NodeSpares<std::set<std::string>> synergy_nodes;
    // The powers granted this round, in order, for the round report.
    std::vector<Power> powers_taken;

    void update_powers(float dt);
    // Called by knock after an item leaves a shelf: a bare section may drop a prize.
    void check_section_clear(int sec, Vec2 at, Vec2 face);
    void drop_prize(Vec2 p);
    void grant_power(Power id);
    // Queues a domino topple of a section DOMINO_DELAY from now.
    void topple_later(int sec);
    void offer_boosts();
    void pick_boost(Boost id);
    const BoostDef& boost_def(Boost id) const;
    bool has_boost(Boost id) const;
    // Steps of update_powers.
    void update_prizes(float dt);
    void update_dominoes(float dt);
    void update_magnet(float dt);
    void update_tornado(float dt);
    // Pays every synergy the boost just picked completes.
    void pay_synergies(Boost id);
    // What a synergy's stamp says, appended to out.
    static void append_synergy_headline(std::string& out, const SynergyDef& s);

    // =====================================================================
    // Dad
    // =====================================================================
    Dad dad;

    void update_dad(float dt);

    // =====================================================================
    // Tutorial, intro card and pause
    // =====================================================================
    bool tut = false;
    int tut_sec = -1;
    int tut_looks = 0;
    bool tut_warned = false;

    // =====================================================================
    // Progress, modes and results
    // =====================================================================
    int total_chaos = 0;
    int stickers = 0;
    int best = 0;
    int rounds_played = 0;
    int stars_ever = 0;
    std::map<std::string, int> aisle_best;
    std::map<std::string, bool> aisles_played;
    bool daily = false;
    std::string perk;
    TripRun run;
    PartyState party;
    bool finale = false;
    std::optional<Twist> twist;
    std::string daily_run_date;
    bool daily_scored = false;
    std::vector<std::string> new_badges;
    bool reset_armed = false;
    RoundResult result;
    // save.cfg was unreadable at start-up: the next save must not rotate it over the good backup.
    bool save_damaged = false;

    void finish_round();
    static std::string rank_for(int c);
    // Awards a badge; safe to call any number of times.
    void award(const std::string& id);
    // Writes the whole save file; wiping progress leaves the saving to the caller.
    void save_game();
    // Everything save_game writes, as the file's sections.
    Config save_record() const;
    void load_game();
    void save_controls(Config& c) const;
    void load_controls(const Config& c);
    void reset_progress();
    // Whether a save file has been written or read in this data directory.
    bool save_exists() const;
    std::string share_text() const;
    // Makes the share card and hands it to the platform with the share text.
    void share_card();
    // What paints the card: the view puts its own here (attach_view); a game without a view
    // shares the text alone.
    void (*share_card_painter)(Game&, Canvas&) = nullptr;
    void leave_party();
    // Ends any shopping trip without a summary: the run and Mum's upgrades are dropped.
    void clear_trip();
    // The screen the leaderboard's BACK returns to.
    Screen lb_back = Screen::Title;
    Aisle daily_aisle(const std::string& date) const;
    uint64_t daily_seed(const std::string& date) const;
    Twist daily_twist(const std::string& date) const;

    // =====================================================================
    // Settings: each has one row in main/progress/settings_table.cpp; these start values are the defaults
    // =====================================================================
    bool cb_on = false;
    bool calm_on = false;
    bool thumb_on = false;
    bool big_text = false;
    bool shake_on = true;
    bool sound_on = true;
    bool haptics_on = true;
    bool online_on = false;
    bool lefty = false;
    // Off unless the device has no sound to play.
    bool captions_on = false;
    bool assist_on = false;
    // Assist as the round plays it: set aside in a fair round, like the perks.
    bool assist_in_play() const;
    // Busted rounds in a row this session, party rounds aside; the results suggest Assist after a few.
    int busts_in_row = 0;

    // Whether the setting behind a settings row id is on.
    bool setting_on(const std::string& id) const;

    // =====================================================================
    // Shop, outfits and perks
    // =====================================================================
    std::set<std::string> owned;
    std::string outfit;
    ShopTab shop_tab = ShopTab::Outfits;
    int shop_page = 0;
    std::string shop_armed;

    int shop_pages() const;
    ShopOffer next_unlock() const;
    void shop_tap(const std::string& id);

    // =====================================================================
    // Badges
    // =====================================================================
    std::map<std::string, std::string> badges;  // badge id -> date earned
    NodeSpares<std::map<std::string, std::string>> badge_nodes;
    int eggs_total = 0;
    std::string badge_sel;

    void check_badges();
    std::string badge_name(const std::string& id) const;

    // =====================================================================
    // Daily challenge
    // =====================================================================
    std::string daily_date;  // date of the last scored daily go
    int daily_score = 0;
    int daily_best = 0;
    int streak = 0;
    int streak_best = 0;

    std::string today() const;
    void start_daily();
    int day_number(const std::string& d) const;
    DailySummary finish_daily(int total, const std::string& d);
    // The fingerprint of the round's set-up, taken when start_round has placed the first
    // shoppers: equal on every installation for the same daily or party round.
    uint64_t setup_hash = 0;
    uint64_t setup_digest() const;
    // setup_hash as 16 hex digits, as the reports print it.
    std::string setup_text() const;

    // =====================================================================
    // Shopping trip
    // =====================================================================
    int trips_done = 0;
    int trip_best = 0;

    bool trip_open() const;
    void start_trip();
    // After each leg, in place of the results screen: the next leg's card or the trip's end.
    void trip_leg_done();
    void end_trip(bool won);

    // =====================================================================
    // Party
    // =====================================================================
    void start_party(int n);
    bool party_done() const;
    // Player indices by score, highest first; equal scores keep turn order.
    std::vector<int> party_ranking() const;
    // The top two of the ranking scored the same.
    bool party_tied() const;

    // =====================================================================
    // Leaderboard and update notice
    // =====================================================================
    std::string lb_player;
    std::string lb_code;
    std::string api_base = SKRUMBLE_API_BASE;
    std::vector<LbRow> lb_rows;
    int lb_total = 0;
    PostRequest lb_pending = PostRequest::None;
    // The service played the last post's replay and it did not give the posted score.
    bool lb_post_refused = false;
    // The request channels, opened at start-up; without an HTTP client they stay unready.
    // Watching a top row's run: the service's replay of it, played as a ghost round on this canvas
    // with a boil counter of its own.
    int lb_top_rows = 0;  // how many of lb_rows are the board's top list; the player's own may follow
    NetChannel lb_ghost_get;
    std::unique_ptr<Replay> ghost_replay;
    std::unique_ptr<ReplayFeed> ghost;
    std::string ghost_name;
    int ghost_boil = 0;
    void lb_watch(int row);
    void _on_lb_ghost(const HttpReply& r);
    void update_ghost();
    void draw_ghost();
    void draw_ghost_round();
    void stop_ghost(const std::string& status);
    NetChannel lb_get;
    NetChannel lb_post;
    NetChannel upd_req;
    std::string lb_status;
    bool lb_del_armed = false;
    std::string lb_view_date;
    // The file bytes of the last recorded round's replay; a scored daily's post carries them.
    std::string lb_replay;
    std::string lb_replay_date;
    UpdateNotice upd;

    std::string lb_random_code();
    void lb_new_identity();
    void lb_post_daily(int score, const std::string& date);
    void lb_fetch();
    void lb_switch(bool on);
    void lb_delete();
    void open_board(Screen from);
    bool lb_net_ok() const;
    static std::string lb_board_id(const std::string& date);
    // Opens the three channels and, unless this is an app-store build, sends the update check.
    void open_channels();
    void _on_lb_board(const HttpReply& r);
    void _on_lb_posted(const HttpReply& r);
    void _on_update_info(const HttpReply& r);
    static bool version_newer(const std::string& a, const std::string& b);

    // =====================================================================
    // Sound and haptics
    // =====================================================================
    // The sound bank: sound name -> its voice limit. The players themselves, holding
    // the buffers, live in the platform's audio.
    std::map<std::string, int> players;

    void build_sound_bank();
    void play(const std::string& name, float pitch = 1.0f);
    void buzz(int ms);

    // =====================================================================
    // Menus and button actions
    // =====================================================================
    // Floating messages over the menu screens, such as a refused button's; aged in the frame update.
    std::vector<Pop> notes;

    void activate(const std::string& id);
    // A title button that cannot act yet: a low click and a pink message, nothing else.
    void refuse(const std::string& msg);
    void age_notes(float dt);
    // The title's top line while an update notice is waiting.
    std::string update_caption() const;

    // =====================================================================
    // Drawing (never changes state)
    // =====================================================================
    void draw_title();
    void draw_world();
    void draw_intro();
    void draw_hud(bool live);
    void draw_pick();
    void draw_pause();
    void draw_results();
    // The share card on a RECEIPT_W x RECEIPT_H target, one unit per pixel.
    void draw_share_card(Canvas& cv);
    void draw_settings();
    void draw_shop();
    void draw_board();
    void draw_badges();
    void draw_trip_next();
    void draw_trip_end();
    void draw_party_setup();
    void draw_party_next();
    void draw_party_end();
    void draw_aisles();
    void draw_moves();
    void draw_notes();
    // A heading drawn letter by letter, each bobbing on its own; returns the x after the last letter.
    float wobbly_word(const std::string& word, float x, float y, float size, Color col, int salt);
    // The common button widget; `pressed` draws it inset.
    void draw_button(Rect r, const std::string& label, bool primary, float size, bool pressed);

    // World view, back to front. off turns world coordinates into screen ones.
    Vec2 world_off();
    void draw_floor(float y0, float y1);
    void draw_belt();
    void tri(Vec2 c, float r);
    void draw_spills(float y0, float y1);
    void draw_shelves(float y0, float y1);
    void draw_signs();
    void draw_stock(Vec2 off, float y0, float y1);
    void draw_prizes(Vec2 off);
    void draw_cone(Vec2 off);
    // Dad's gaze, Mum's rear-view eyes and the cashier's gaze.
    void draw_fans();
    void draw_actors(Vec2 off, float y0, float y1);
    void draw_toddler(Vec2 off);
    // Out of sight a shopper still takes its turn at the shared random generator, and nothing else.
    void draw_shopper(const Shopper& s, Vec2 off, bool in_sight = true);
    void draw_mum(Vec2 off);
    void draw_loose_item(const Item& it, Vec2 off);
    void draw_mop(Vec2 off);
    void draw_dad(Vec2 off);
    void draw_cashier(Vec2 off);
    // Flour, stink, scream rings, particles and fog.
    void draw_clouds(float y0, float y1);
    void bubble(Vec2 p, const std::string& s, float size, Color col = {1, 1, 1, 1});
    // Gets the glyphs a round draws in its pops, stamps and bubbles ready, a few a frame, while
    // no round is in play; true once all are.
    bool prepare_round_text();
    bool prepare_stamp_text(const std::string& chars);
    // Every headline a stamp can carry, at the size it will be fitted to.
    bool prepare_stamp_headlines();
    bool prepare_hud_text(const std::string& chars);
    bool prepare_pick_text(const std::string& chars);
    bool prepare_hint_text(const std::string& chars);
    bool prepare_mum_mark_text();
    bool prepare_sign_text();
    void draw_bubbles(Vec2 off);
    void draw_pop(const Pop& p, Vec2 off);
    // A pop's look as the world view draws it, which the round also lays pops out by: its scale
    // at an age, its font size, its outlined text's turned box around its baseline centre at a
    // scale (corners, and the upright box around them), where that centre is now, and the
    // corners of the world box it takes now and while it still swells.
    float pop_scale(float pt) const;
    float pop_font_size(const Pop& p) const;
    std::array<Vec2, 4> pop_corners(const Pop& p, float sc) const;
    Rect pop_box(const Pop& p, float sc) const;
    Vec2 pop_centre(const Pop& p) const;
    std::array<Vec2, 4> pop_room(const Pop& p) const;

    // Play HUD and overlays, in screen units.
    HudTexts hud_texts;
    void bar(Rect r, float frac, Color col, const std::string& label);
    float chaos_frac(float c) const;
    void draw_list_note(Rect r);
    void draw_goal_chips();
    void draw_power_hud();
    void draw_pa();
    // Where the PA box and the hints go, in their usual places or moved, how far a hint line at
    // y is moved now, and whether a place lies over the toddler or Mum; the round decides, the
    // HUD draws them there.
    Rect pa_box(bool high) const;
    float hints_drop(bool low) const;
    Rect hints_band(bool low) const;
    Rect how_to_band(bool high) const;
    float hint_shift(float y) const;
    bool covers_someone(const Rect& r) const;
    void draw_stamp();
    void draw_mum_marker();
    // Where the off-screen marker to Mum goes; false while she is in view.
    bool mum_marker_spot(Vec2& at, bool& above) const;
    void draw_end_stamp();
    // Sound captions, over the world and under the stamps.
    void draw_captions();
    float caption_px(const Caption& c) const;
    // Where a caption's word goes; true with edge -1 (top) or 1 (bottom) when its source is out of view.
    bool caption_spot(const Caption& c, float w, Vec2& at, int& edge) const;
    bool prepare_caption_text();
    void draw_controls();
    void draw_stick();
    void draw_hints();
    void draw_tut_arrow();
    // Font size at which s fits in max_w (never above size).
    float fit_size(const std::string& s, float size, float max_w);
    // Plain text wrapped at spaces into at most max_lines lines of width; pos.x is the left
    // edge (or the middle when centred) and pos.y the first baseline.
    void text_lines(const std::string& s, Vec2 pos, float width, float size, Color col, int max_lines,
                    bool centred = false);
};
