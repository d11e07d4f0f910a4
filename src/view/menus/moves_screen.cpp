// The moves screen: six animated cards of what the toddler can do, the sneaky rules, and quick toggles.
#include <algorithm>
#include <cmath>
#include <string>

#include "view/crude/art.h"
#include "sim/game.h"
#include "sim/progress/settings_table.h"
#include "view/menus/menus.h"
#include "sim/shell/input.h"
#include "view/draw.h"
#include "ports/canvas.h"
#include "view/screen_draws.h"

namespace {
constexpr float MARGIN = 48.0f;
constexpr float GAP = 12.0f;
// A tall view grows the cards and spreads the notes, rather than leaving a hole above the toggles.
constexpr float CARD_H_MAX = 220.0f, NOTE_STEP_MAX = 50.0f;

// The words for one card. Its icon is not held here: move_icon picks it by the card's place in
// CARDS.
struct MoveCard {
    const char* name;
    HandsLine line;  // the keys' and the touch line are one; a pad gets its own where it differs
};
// The order has to match the cases in move_icon, and draw_moves loops over exactly six. The line
// is chosen by hands_line at each draw, so it follows the way the player is playing.
constexpr MoveCard CARDS[] = {
    {"Move", {"Drag anywhere on the floor.", "{move} or arrows. Or drag.", "Stick or d-pad. Or drag anywhere."}},
    {"Topple", {"Push INTO a shelf and wiggle. It all goes."}},
    {"Eat", {"Walk over snacks. Chewing = evidence."}},
    {"Scream", {"Tap WAAH! to freeze shoppers.", "{scream} or WAAH! freezes shoppers.", "A or WAAH! freezes shoppers."}},
    {"Code Brown",
     {"Load full: HOLD CODE BROWN. Bigger cloud.", "Load full: HOLD {brown}. Bigger cloud.",
      "Load full: HOLD B. Bigger cloud."}},
    {"Act innocent", {"Mum looks up? Let go. Freeze. Bonus!"}},
};
// draw_moves reckons with four notes, both in the height it keeps for them and in their spacing,
// so a fifth needs those numbers changed.
const char* const NOTES[] = {
    "Break stuff just before she looks, then freeze: DENIABLE!",
    "Shoppers who see you will tell on you.",
    "Peels, splats and flying melons knock grown-ups over.",
    "Fill the chaos bar for stars. Tick off the Mischief List.",
};

// The card's icon, centred on c and about s units tall.
void move_icon(Canvas& cv, int k, Vec2 c, float s, float t) {
    // The icons are measured for a height of 60, so at 96 the scale u is 1.6.
    const float u = s / 60.0f;
    switch (k) {
        case 0: {
            // The origin is the bottom of the icon's space, half its height below the centre. The
            // clock drives the walk.
            CanvasFrame f(cv, {c.x, c.y + s * 0.5f}, 0.0f, 0.8f * u, 0.8f * u);
            crude::toddler(cv, 9.0f * t, 0, false, false, {1, 0});
            break;
        }
        case 1: {
            // Rocks about its bottom edge, the way a shelf about to go does.
            CanvasFrame f(cv, {c.x, c.y + 22 * u}, 0.4f * std::sin(4 * t), 2.2f * u, 2.2f * u);
            // The lift happens inside the rocking frame, so the box swings around the point below
            // it instead of spinning about its own middle. Scaled by 2.2 it comes to 26.4 u, which
            // puts the item slightly above c.
            CanvasFrame g(cv, {0, -12});
            crude::item(cv, ItemKind::Cereal, 850);
            break;
        }
        case 2: {
            CanvasFrame f(cv, {c.x, c.y + 3 * u * std::sin(5 * t)}, 0.0f, 2.2f * u, 2.2f * u);
            crude::item(cv, ItemKind::Cookies, 851);
            break;
        }
        // The scream swells between 17 and 23 u. The cloud in the next case moves less and more
        // slowly, from 19 to 23.
        case 3: crude::blob(cv, c, (20 + 3 * std::sin(7 * t)) * u, RED, 4, 852); break;
        case 4: crude::blob(cv, c, (21 + 2 * std::sin(2 * t)) * u, POOP, 4, 853); break;
        default: {
            CanvasFrame f(cv, c, 0.3f * std::sin(1.5f * t));
            crude::star(cv, {0, 0}, 24 * u, PINK, 854);
            break;
        }
    }
}

// One line at size, shrunk until it fits width.
void fitted_line(Canvas& cv, const std::string& s, Vec2 pos, float width, float size, Color col) {
    float w = cv.measure(s, size);
    if (w > width && w > 0.0f) size = std::floor(size * width / w);
    cv.text(s, pos, size, col, TextAlign::Left, 4, INK);
}
}  // namespace

void draw_moves(Game& g) {
    if (!g.pf.canvas) return;
    Canvas& cv = *g.pf.canvas;
    cv.rect({0, 0, g.shell.vw, g.shell.vh}, BG);

    wobbly_word(g, "TANTRUM", MARGIN, 100, 84, WHITE, 5);
    wobbly_word(g, "MOVES", MARGIN, 184, 84, YELLOW, 7);

    // Measured up from the bottom to hold two rows of toggles and BACK, so this is where the cards
    // and notes must end.
    const float toggles_y = g.shell.vh - 354;
    const float notes_h = 4 * 34.0f;
    const float top = 214.0f;
    // Shares out what is left after the notes and gaps among three rows. A view 1280 high has
    // toggles at 926, which leaves 512 and gives about 171 a card. The lower limit keeps cards
    // usable in a very short view.
    const float card_h = std::clamp((toggles_y - 24 - notes_h - top - 2 * GAP - 16) / 3, 84.0f, CARD_H_MAX);
    const float card_w = (g.shell.vw - 2 * MARGIN - GAP) / 2;
    for (int k = 0; k < 6; ++k) {
        const Rect r{MARGIN + (k % 2) * (card_w + GAP), top + (k / 2) * (card_h + GAP), card_w, card_h};
        // The shadows take salts 860 to 865 and the panels 866 to 871, so the two runs only just
        // meet at six cards.
        crude::box(cv, {r.x, r.y + 6, r.w, r.h}, INK, 0, 860 + k);
        crude::box(cv, r, PANEL, 4, 866 + k);
        // Everything scales with the card, so short views keep the same layout.
        const float pad = std::min(14.0f, r.h * 0.08f);
        const float icon = std::min(96.0f, r.h * 0.42f);
        const float name_size = std::min(40.0f, r.h * 0.21f);
        const float line_size = std::min(28.0f, r.h * 0.15f);
        move_icon(cv, k, {r.x + 16 + icon / 2, r.y + pad + icon / 2}, icon, g.shell.t);
        cv.text(CARDS[k].name, {r.x + 28 + icon, r.y + pad + icon * 0.5f + name_size * 0.35f}, name_size, YELLOW,
                TextAlign::Left, 5, INK);
        std::string line;
        cv.text_wrapped(hands_line(g.input, CARDS[k].line, line), {r.x + 16, r.y + pad + icon + line_size * 1.15f},
                        r.w - 28, line_size, WHITE, TextAlign::Left, 4, INK, 1.15f);
    }

    // On short views the notes close up rather than run into the toggles.
    const float notes_top = top + 3 * card_h + 2 * GAP + 16;
    // Uses the card height after clamping, so space the cards could not take goes to the notes. In
    // a view 1280 high the notes start at 766 and get a step of 36.
    const float step = std::clamp((toggles_y - 16 - notes_top) / 4, 24.0f, NOTE_STEP_MAX);
    float ny = notes_top + step;
    for (const char* n : NOTES) {
        // The type shrinks with the step so that close lines do not touch: a step of 24 gives
        // about 18.7, while 36 already reaches the limit of 28.
        fitted_line(cv, n, {MARGIN, ny}, g.shell.vw - 2 * MARGIN, std::min(28.0f, step * 0.78f), WHITE);
        ny += step;
    }

    // Three equal columns shared by both rows of small buttons: 200 each in a view 720 wide.
    const float tw3 = (g.shell.vw - 2 * MARGIN - 2 * GAP) / 3;
    const char* const on_off[] = {"OFF", "ON"};
    // The result of setting_def is dereferenced at once, here and below, so each of these ids must
    // name a row of the settings table.
    button(g, {MARGIN, toggles_y, tw3, 88}, "Sound: " + setting_text(g, *setting_def("sound")),
           setting_press(*setting_def("sound")), false,
           28);
    // The flag itself is the index, false for "OFF" and true for "ON", so the order of on_off
    // matters.
    button(g, {MARGIN + tw3 + GAP, toggles_y, tw3, 88}, std::string("Buzz: ") + on_off[g.settings.haptics_on],
           setting_press(*setting_def("buzz")), false, 28);
    button(g, {MARGIN + 2 * (tw3 + GAP), toggles_y, tw3, 88}, std::string("Shake: ") + on_off[g.settings.shake_on],
           setting_press(*setting_def("shake")), false, 28);
    button(g, {MARGIN, g.shell.vh - 254, tw3, 88}, g.settings.lefty ? "Buttons: LEFT" : "Buttons: RIGHT",
           setting_press(*setting_def("lefty")), false, 24);
    button(g, {MARGIN + tw3 + GAP, g.shell.vh - 254, tw3, 88}, "CONTROLS", Action::Controls, false, 28);
    button(g, {MARGIN + 2 * (tw3 + GAP), g.shell.vh - 254, tw3, 88}, "SETTINGS", Action::Settings, false, 28);
    button(g, {MARGIN, g.shell.vh - 150, g.shell.vw - 2 * MARGIN, 100}, "BACK", Action::Back, true, 50);
}

constinit const ScreenDraw MOVES_DRAW{.screen = Screen::Moves, .draw = draw_moves};
