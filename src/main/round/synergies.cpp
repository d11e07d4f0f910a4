// Synergies: two boosts that meet pay chaos every time, and stickers the first time ever.
#include <cctype>

#include "content/palette.h"
#include "content/powers.h"
#include "main/game.h"

void Game::pay_synergies(const std::string& id) {
    for (const SynergyDef& s : SYNERGIES) {
        if (s.a != id && s.b != id) continue;
        if (!has_boost(s.a) || !has_boost(s.b)) continue;
        const bool first = synergy_nodes.insert(synergies_found, s.name);
        award("synergy");
        add_chaos(SYNERGY_CHAOS, false);
        // Written straight into the stamp's reused strings.
        Stamp& st = big_stamp("SYNERGY: ", s.line, PURPLE);
        for (char c : s.name) st.s += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        st.sub.append("  +").append(std::to_string(static_cast<int>(SYNERGY_CHAOS)));
        if (first) st.sub.append("  (new! +").append(std::to_string(SYNERGY_STICKERS)).append(" stickers)");
        if (first) stickers += SYNERGY_STICKERS;
        play("viral");
    }
}
