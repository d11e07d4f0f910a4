// Synergies: two boosts that meet pay chaos every time, and stickers the first time ever.
#include <cctype>

#include "content/palette.h"
#include "content/powers.h"
#include "sim/game.h"
#include "sim/progress/progress.h"
#include "sim/round/powerups.h"
#include "sim/round/score_steps.h"
#include "sim/shell/sound.h"

// Adds to whatever out already holds. The cast to unsigned char is needed because toupper is
// undefined for negative values other than EOF.
void append_synergy_headline(std::string& out, const SynergyDef& s) {
    out.append("SYNERGY: ");
    for (char c : s.name) out += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
}

// Pays for each pair that has id as one half and both boosts held. The boost must therefore be in
// g.powers before this call, and one boost can complete several pairs.
void pay_synergies(Game& g, Boost id) {
    for (const SynergyDef& s : SYNERGIES) {
        if (s.a != id && s.b != id) continue;
        if (!has_boost(g.powers, s.a) || !has_boost(g.powers, s.b)) continue;
        // Kept in a variable because both the stamp's text and the sticker payment below depend on
        // it.
        const bool first = note_synergy_found(g.progress, s.name);
        award(g, Badge::Synergy);
        add_chaos(g, SYNERGY_CHAOS, false);
        // Written straight into the stamp's reused strings.
        Stamp& st = big_stamp(g, "", s.line, PURPLE);
        append_synergy_headline(st.s, s);
        st.sub.append("  +").append(std::to_string(static_cast<int>(SYNERGY_CHAOS)));
        if (first) st.sub.append("  (new! +").append(std::to_string(SYNERGY_STICKERS)).append(" stickers)");
        if (first) earn_stickers(g.progress, SYNERGY_STICKERS);
        play(g, Sound::Viral);
    }
}
