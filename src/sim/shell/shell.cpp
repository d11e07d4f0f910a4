/*
 * Plain setters and one getter on the ShellState passed in; nothing here keeps state of its own.
 */
#include "sim/shell/shell.h"

#include <algorithm>
#include <utility>

#include "content/receipt.h"
#include "sim/shell/shell_state.h"

void show_screen(ShellState& s, Screen to) { s.screen = to; }

void set_shake(ShellState& s, float amount) { s.shake = amount; }

void shake_at_least(ShellState& s, float amount) { s.shake = std::max(s.shake, amount); }

ReplayRecorder* round_recorder(const ShellState& s) { return s.recorder; }

void configure_shell(ShellState& s, ReplayRecorder* recorder, std::optional<uint64_t> seed,
                     const std::string& font_path) {
    s.recorder = recorder;
    // A given seed of 0 still counts as seeded, which seed alone could not tell from none.
    s.seeded = seed.has_value();
    s.seed = seed.value_or(0);
    s.font_path = font_path;
}

void show_share_card_saved(ShellState& s, std::string path) {
    // Read path before the move below, which may leave it empty.
    s.card_t = path.empty() ? 0.0f : RECEIPT_SAVED_T;
    s.card_path = std::move(path);
}
