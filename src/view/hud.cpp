// The play HUD: the top band with the score, Mum's list, the chaos bar and the
// suspicion and load rows; then the panels, controls, marker and stamps over the world.
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "base/commas.h"
#include "content/palette.h"
#include "content/scoring.h"
#include "content/store_layout.h"
#include "view/crude/art.h"
#include "view/crude/kit.h"
#include "sim/game.h"
#include "sim/round/score_steps.h"
#include "sim/shell/input.h"
#include "view/draw.h"
#include "ports/canvas.h"

using namespace crude;

namespace {
const char* const COUNT_WORDS[3] = {"ONE", "TWO", "THREE"};
// Between the suspicion bar's label and Mum's count, once she has caught the toddler.
const std::string COUNT_SEPARATOR = " \xC2\xB7 count: ";
// The score, its multiplier (which swells by up to six as it throbs), the line under them, the
// star names and the bars' labels.
constexpr float SCORE_SIZE = 54.0f, MULT_SIZE = 32.0f, MULT_SWELL = 6.0f, LINE_SIZE = 22.0f, STAR_NAME_SIZE = 16.0f,
                BAR_LABEL_SIZE = 18.0f;
}

float chaos_frac(float c) {
    // One third of the bar per star, each filled linearly across its own interval.
    float lo = 0.0f;
    for (int i = 0; i < 3; ++i) {
        float hi = STARS[static_cast<std::size_t>(i)];
        if (c < hi) return std::max(0.0f, (static_cast<float>(i) + (c - lo) / (hi - lo)) / 3.0f);
        lo = hi;
    }
    return 1.0f;
}

void bar(Game& g, Rect r, float frac, Color col, const std::string& label) {
    Canvas& cv = *g.pf.canvas;
    box(cv, r, PANEL, 3.0f, static_cast<int>(r.x));
    if (frac > 0.0f) cv.rect({r.x + 3, r.y + 3, (r.w - 6) * std::clamp(frac, 0.0f, 1.0f), r.h - 6}, col);
    text(cv, {r.x, r.bottom() - 4}, label, BAR_LABEL_SIZE, WHITE, r.w);
}

void draw_hud(Game& g, bool live) {
    if (!g.pf.canvas) return;
    Canvas& cv = *g.pf.canvas;
    cv.rect({0, 0, g.shell.vw, HUD_H}, BG);
    cv.segment({0, HUD_H}, {g.shell.vw, HUD_H}, 4.0f, INK);

    std::string score = commas(static_cast<long long>(g.score.chaos));
    text(cv, {24, 58}, score, SCORE_SIZE, YELLOW);
    if (mult(g.score) > 1.0f) {
        char buf[16];
        std::snprintf(buf, sizeof buf, "x%.1f", static_cast<double>(mult(g.score)));
        float size = MULT_SIZE + std::floor(MULT_SWELL * std::fabs(std::sin(10.0f * g.shell.t)));
        text(cv, {36 + cv.measure(score, SCORE_SIZE), 54}, buf, size, ORANGE);
    }
    if (g.score.stars < 3) {
        auto next = static_cast<std::size_t>(g.score.stars);
        std::string& line = g.draw_scratch.hud_texts.star_line;
        line.assign("next star: ").append(STAR_NAMES[next]).append(" at ");
        line += commas(static_cast<long long>(STARS[next]));
        text(cv, {24, 88}, line, LINE_SIZE, ACCENT);
    } else {
        text(cv, {24, 88}, g.draw_scratch.hud_texts.star_line.assign("ALL STARS! KEEP GOING!"), LINE_SIZE, ACCENT);
    }
    draw_list_note(g, {g.shell.vw - 300, 10, 200, 84});

    box(cv, {24, 100, g.shell.vw - 48, 32}, PANEL, 3.0f, 703);
    float f = chaos_frac(g.score.chaos);
    if (f > 0.0f) cv.rect({27, 103, (g.shell.vw - 54) * f, 26}, mix(YELLOW, f, ORANGE));
    for (int i = 0; i < 3; ++i) {
        float x = 24 + (g.shell.vw - 48) * static_cast<float>(i + 1) / 3.0f;
        bool got = g.score.stars > i;
        float r = 18.0f + (got ? 4.0f * std::fabs(std::sin(6.0f * g.shell.t)) : 0.0f);
        star(cv, {std::min(x, g.shell.vw - 30), 116}, r, got ? YELLOW : DARK, 704 + i);
        text(cv, {x - 164, 125}, std::string(STAR_NAMES[static_cast<std::size_t>(i)]), STAR_NAME_SIZE, got ? WHITE : GREY, 140);
    }

    blob(cv, {g.shell.vw - 52, 52}, 28.0f, PANEL, 3.5f, 700);
    cv.rect({g.shell.vw - 61, 41, 6, 22}, WHITE);
    cv.rect({g.shell.vw - 49, 41, 6, 22}, WHITE);
    if (live) register_hit(g, {g.shell.vw - 96, 8, 88, 88}, Action::Pause);

    float half = g.shell.vw / 2.0f;
    mum_head(cv, {34, 160}, 1.2f, g.mum_watch.suspicion > 60.0f);
    std::string& label = g.draw_scratch.hud_texts.suspicion;
    label.assign("SUSPICION");
    if (g.mum_watch.strikes > 0) label.append(COUNT_SEPARATOR).append(COUNT_WORDS[std::clamp(g.mum_watch.strikes, 1, 3) - 1]);
    bar(g, {58, 146, half - 80, 28}, g.mum_watch.suspicion / 100.0f, RED, label);
    diaper(cv, {half + 22, 160}, 1.0f, 701);
    bool full = g.toddler.belly >= 100.0f;
    bar(g, {half + 44, 146, half - 64, 28}, g.toddler.belly / 100.0f,
        full && static_cast<int>(6.0f * g.shell.t) % 2 == 0 ? STINK : POOP, "LOAD");

    draw_goal_chips(g);
    draw_power_hud(g);
    // The finger's stick goes under the PA, whose words matter more.
    if (live && g.round.end_t <= 0.0f) draw_stick(g);
    draw_pa(g);
    if (live && g.round.end_t <= 0.0f) {
        draw_controls(g);
        draw_hints(g);
    }
    draw_captions(g);
    draw_mum_marker(g);
    // Paused, the stamp goes over the card instead (draw_pause), its clock stopped.
    if (live) draw_stamp(g);
    // Nothing is drawn over Mum's warnings while they show.
    draw_warnings(g);
    if (g.round.end_t > 0.0f) draw_end_stamp(g);
}

bool prepare_hud_text(Game& g, const std::string& chars) {
    static const std::string figures = "0123456789,x.";
    Canvas& cv = *g.pf.canvas;
    if (!cv.prepare_text(figures, SCORE_SIZE, TEXT_OUTLINE)) return false;
    for (float swell = 0.0f; swell <= MULT_SWELL; swell += 1.0f)
        if (!cv.prepare_text(figures, MULT_SIZE + swell, TEXT_OUTLINE)) return false;
    return cv.prepare_text(chars, LINE_SIZE, TEXT_OUTLINE) && cv.prepare_text(chars, BAR_LABEL_SIZE, TEXT_OUTLINE) &&
           cv.prepare_text(COUNT_SEPARATOR, BAR_LABEL_SIZE, TEXT_OUTLINE) && cv.prepare_text(chars, STAR_NAME_SIZE, TEXT_OUTLINE);
}

float fit_size(Game& g, const std::string& s, float size, float max_w) {
    float w = g.pf.canvas->measure(s, size);
    return w > max_w && w > 0.0f ? std::floor(size * max_w / w) : size;
}

int text_lines(Game& g, const std::string& s, Vec2 pos, float width, float size, Color col, int max_lines,
               bool centred, bool draw) {
    Canvas& cv = *g.pf.canvas;
    // Reused so wrapping a long line each frame does not allocate once warmed up.
    std::string& line = g.draw_scratch.hud_texts.wrap_line;
    std::string& trial = g.draw_scratch.hud_texts.wrap_trial;
    TextAlign align = centred ? TextAlign::Centre : TextAlign::Left;
    int lines = 0;
    std::size_t i = 0;
    line.clear();
    while (i <= s.size() && lines < max_lines) {
        std::size_t j = s.find(' ', i);
        if (j == std::string::npos) j = s.size();
        trial = line;
        if (!trial.empty()) trial += ' ';
        trial.append(s, i, j - i);
        if (!line.empty() && cv.measure(trial, size) > width) {
            if (draw) cv.text(line, {pos.x, pos.y + lines * size * 1.2f}, size, col, align);
            ++lines;
            line.assign(s, i, j - i);
        } else {
            line = trial;
        }
        i = j + 1;
    }
    if (!line.empty() && lines < max_lines) {
        if (draw) cv.text(line, {pos.x, pos.y + lines * size * 1.2f}, size, col, align);
        ++lines;
    }
    return lines;
}
