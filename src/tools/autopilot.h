#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/rng.h"
#include "base/vec2.h"
#include "content/goals.h"
#include "sim/round/actors.h"
#include "sim/shell/screen.h"

class Game;

// A bot that plays like a person: it taps the real buttons and steers with the stick.
class Autopilot {
public:
    explicit Autopilot(Game& game, uint64_t seed) : g_(game), rng_(seed ^ 0xa5a5a5a5ULL) {}
    // Called once per frame after the draw pass, so taps hit the buttons just drawn.
    void step(float dt);
    // How many more rounds it should start; at 0 it stops on the results screen.
    int rounds_left = 1;
    // The aisle it picks on the aisle select screen; empty picks the one selected.
    std::string aisle;
    // free, daily, party or trip: which title button starts its rounds; players is the party's size.
    std::string mode = "free";
    int players = 2;
    // Turn the leaderboard on before the first round, through settings and the board.
    bool online = false;
    // What it bought in the shop (id, price) since the caller last emptied this.
    std::vector<std::pair<std::string, int>> bought;
    // A button it went to tap that the last drawn frame did not have ("" for none): said on
    // stderr, and the run fails.
    std::string missed_button;
    // Set where no draw pass runs at all (a capture's set-up plays its round undrawn): taps go to
    // the buttons' actions by id.
    bool undrawn = false;

private:
    // The menus of the daily, party and trip modes; false when the screen is not one of theirs.
    bool mode_step();
    // The way to the board and its TURN IT ON; false once the board is on and left behind.
    bool online_step();
    std::string pick_aisle();
    bool warned_locked_ = false;
    void tap(const std::string& id);
    void steer(Vec2 wish);
    void release_stick();
    // Where to go next in a round (the round-playing brain): run along shelves to sweep
    // them, push sections over, charge the displays, grab floor snacks.
    Vec2 plan_move(float dt);
    // What the brain is doing: heading for dest_ along path_, then leaning with lean_.
    enum class Task { Sweep, Push, Display, Snack, Prize, Ride, Mist, Crowd };
    void pick_task();
    bool pick_snack();
    bool pick_push();
    // The first standing display, or only the one at index only.
    bool pick_display(int only = -1);
    void pick_sweep();
    void head_for(Vec2 dest, Vec2 lean);
    bool task_done() const;
    // The buttons of the round: scream at shoppers, let a Code Brown build up and go.
    void act(float dt);
    void brown_down();
    void brown_up();
    // Prizes and boost offers: go for a prize it can reach safely; read the cards of
    // an offer for a moment, then tap one (true while an offer is up).
    bool pick_prize();
    bool prize_gone() const;
    bool take_offer(float dt);
    // Layered over plan_move: freeze when Mum looks up, after a human reaction time, and
    // now and then miss her look altogether; run from her when she hunts.
    Vec2 caution(Vec2 wish, float dt);
    // Between rounds: off to the shop when the stickers cover something new. True while
    // it is busy with that on the current screen.
    bool shop_step(float dt);

    // Going for the round's goals (autopilot_goals.cpp).
    bool wants(GoalEvent ev) const;  // an open goal counts this event, of no kind
    bool pick_goal();                       // a task for one of the open goals, most of the time
    bool try_goal(const GoalDef& goal);
    bool pick_ride();                       // onto the belt, through the scanner, past the cashier
    // No kind: any snack, any section.
    bool pick_goal_snack(std::optional<ItemKind> kind);
    bool pick_push_kind(ItemKind kind);
    bool pick_bowl(std::optional<ItemKind> kind);
    bool pick_crowd(bool grandma);
    void goal_interrupt();                  // a spray on now, a Code Brown ready for Mum
    void goal_follow();
    bool goal_done() const;
    bool goal_busy() const;                 // riding or misting: no dropping it for a prize
    bool hide_in_freezer(Vec2& wish) const;  // Frozen Foods: where to go while Mum hunts
    Vec2 glide(Vec2 wish, float dt);
    bool off_belt(Vec2& wish) const;        // the nearer side of the belt, while on it        // on the ice, let go now and then to slide
    bool hold_brown() const;
    bool hold_scream(int near, bool tattler) const;
    // A trip's finale: lap the nearest shelf block, keeping it between the toddler and Mum.
    Vec2 evade();

    Game& g_;
    // Its own generator, so the bot never shifts the game's draws.
    Rng rng_;
    bool stick_down_ = false;
    Vec2 stick_origin_{360, 760};
    Task task_ = Task::Sweep;
    float task_t_ = 0.0f;     // time left before giving up on the task
    std::vector<Vec2> path_;  // waypoints to dest_
    Vec2 dest_;
    Vec2 lean_;               // the wish once there
    bool arrived_ = false;
    float end_y_ = 0.0f;      // a sweep runs until it passes this y
    int sec_ = -1;            // the section being pushed
    int display_ = -1;
    int snack_ = -1;          // index of the snack in items
    int crowd_ = -1;          // the shopper walked up to, -1 for Mum
    bool gliding_ = false;
    float brown_t_ = -1.0f;   // how long the Code Brown has been held, -1 when not
    bool brown_touch_ = false;
    float act_cd_ = 0.0f;
    float screen_t_ = 0.0f;
    // Caution: Mum's state last frame, time since she looked up, this look's reaction.
    MumState mum_seen_ = MumState::Browse;
    float look_t_ = 0.0f;
    float react_ = 0.0f;
    bool miss_ = false;
    std::optional<Screen> last_screen_;
    Vec2 prize_at_;
    float read_t_ = -1.0f;  // time left reading the offer's cards, -1 when none is up
    // The item it is going to buy, "" when none; a pause between taps in the shop.
    std::string want_;
    float shop_cd_ = 0.0f;
    int shop_taps_ = 0;
};
