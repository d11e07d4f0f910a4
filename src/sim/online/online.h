#pragma once
// The leaderboard and the update check: requests, replies and the ghost of a top run.

#include <string>

#include "sim/shell/screen.h"
#include "ports/net.h"

class Game;
struct SettingsState;
struct OnlineState;

// The service the board talks to, when the app names one other than the built-in.
void set_api_base(OnlineState& o, const std::string& base);
// The scored daily's replay, which the daily's post carries.
void keep_daily_replay(OnlineState& o, std::string bytes, const std::string& date);
// The identity the save kept; an id the service would refuse could never post, so none is kept
// and a fresh one comes when the board is on.
void restore_identity(OnlineState& o, const std::string& player, const std::string& code);

void lb_watch(Game& g, int row);
void on_lb_ghost(Game& g, const HttpReply& r);
void update_ghost(Game& g);
// The ghost round's own game, for its draw pass (on the ghost's boil counter); none when no ghost
// is playing.
Game* ghost_game(const OnlineState& o);
void stop_ghost(Game& g, const std::string& status);
std::string lb_random_code(Game& g);
void lb_new_identity(Game& g);
void lb_post_daily(Game& g, int score, const std::string& date);
void lb_fetch(Game& g);
void lb_switch(Game& g, bool on);
void lb_delete(Game& g);
void open_board(Game& g, Screen from);
bool lb_net_ok(const SettingsState& settings);
std::string lb_board_id(const std::string& date);
// Opens the three channels and, unless this is an app-store build, sends the update check.
void open_channels(Game& g);
// Sending a scored daily again (post_retry.cpp): the post now made is owed until the service
// takes or refuses it; a passing failure plans the next send, which the frame update makes.
void lb_owe_post(Game& g, const std::string& date);
void lb_post_settled(Game& g, const HttpReply& r);
void lb_retry_tick(Game& g, float dt);
void lb_forget_post(Game& g);
// The owed date read from the save: sent again at the first frame when it is still the last go's.
void lb_resume_post(Game& g, const std::string& owed);
bool lb_board_open(const Game& g, const std::string& date);
// The board screen's line about the post of the date it shows; "" when there is nothing to say.
std::string lb_post_line(const OnlineState& online);
void on_lb_board(Game& g, const HttpReply& r);
void on_lb_posted(Game& g, const HttpReply& r);
void on_update_info(Game& g, const HttpReply& r);
bool version_newer(const std::string& a, const std::string& b);
