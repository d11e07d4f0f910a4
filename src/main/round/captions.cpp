// Sound captions: a sound that matters leaves its word at its source while it matters.
// They take nothing from the shared generator, so seeded rounds play the same with them on.
#include <algorithm>

#include "content/captions.h"
#include "main/game.h"

void Game::caption_sound(std::string_view id, Vec2 at, float life) {
    if (!captions_on) return;
    const CaptionDef* def = caption_def(id);
    if (!def || def->words.empty()) return;
    if (static_cast<int>(captions.size()) >= CAPTIONS_MAX) captions.erase(captions.begin());
    Caption& c = captions.emplace_back();
    c.def = def;
    c.word = caption_n++ % static_cast<int>(def->words.size());
    c.p = at;
    c.life = std::max(life, def->life);
}

void Game::age_captions(float dt) {
    for (Caption& c : captions) c.t += dt;
    std::erase_if(captions, [](const Caption& c) { return c.t >= c.life; });
}

Vec2 Game::section_middle(int sec) const {
    auto it = sections.find(sec);
    if (it == sections.end() || it->second.empty()) return pp;
    Vec2 sum;
    for (const Slot& s : it->second) sum = sum + s.p;
    return sum * (1.0f / static_cast<float>(it->second.size()));
}
