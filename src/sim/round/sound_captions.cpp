// Sound captions: a sound that matters leaves its word at its source while it matters.
// They take nothing from the shared generator, so seeded rounds play the same with them on.
#include <algorithm>

#include "content/captions.h"
#include "sim/game.h"
#include "sim/round/score_steps.h"

void caption_sound(Game& g, CaptionId id, Vec2 at, float life) {
    if (!g.settings.captions_on) return;
    const CaptionDef* def = &caption_def(id);
    if (def->words.empty()) return;
    if (static_cast<int>(g.score.captions.size()) >= CAPTIONS_MAX) g.score.captions.erase(g.score.captions.begin());
    Caption& c = g.score.captions.emplace_back();
    c.def = def;
    c.word = g.score.caption_n++ % static_cast<int>(def->words.size());
    c.p = at;
    c.life = std::max(life, def->life);
}

void age_captions(ScoreState& score, float dt) {
    for (Caption& c : score.captions) c.t += dt;
    std::erase_if(score.captions, [](const Caption& c) { return c.t >= c.life; });
}

Vec2 section_middle(const Game& g, int sec) {
    auto it = g.round.sections.find(sec);
    if (it == g.round.sections.end() || it->second.empty()) return g.toddler.pp;
    Vec2 sum;
    for (const Slot& s : it->second) sum = sum + s.p;
    return sum * (1.0f / static_cast<float>(it->second.size()));
}
