// The input area's small setters, for the round and the key bindings to go through.
#include "sim/shell/input.h"
#include "sim/shell/input_state.h"

void forget_buttons(InputState& in) { in.btns.clear(); }

void let_go_of_stick(InputState& in) { in.joy_idx = -1; }

void restart_focus(InputState& in) { in.focus.clear(); }

void set_bind(InputState& in, std::size_t control, Key k) { in.binds[control] = k; }
