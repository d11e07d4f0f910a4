// Synergies: two boosts that meet pay chaos every time, and stickers the first time ever.
#include <cctype>

#include "content/palette.h"
#include "content/powers.h"
#include "main/game.h"

void Game::append_synergy_headline(std::string& out, const SynergyDef& s) {
    out.append("SYNERGY: ");
    for (char c : s.name) out += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
}

void Game::pay_synergies(Boost id) {
    for (const SynergyDef& s : SYNERGIES) {
        if (s.a != id && s.b != id) continue;
        if (!has_boost(s.a) || !has_boost(s.b)) continue;
        const bool first = synergy_nodes.insert(synergies_found, s.name);
        award("synergy");
        add_chaos(SYNERGY_CHAOS, false);
        // Written straight into the stamp's reused strings.
        Stamp& st = big_stamp("", s.line, PURPLE);
        append_synergy_headline(st.s, s);
        st.sub.append("  +").append(std::to_string(static_cast<int>(SYNERGY_CHAOS)));
        if (first) st.sub.append("  (new! +").append(std::to_string(SYNERGY_STICKERS)).append(" stickers)");
        if (first) stickers += SYNERGY_STICKERS;
        play("viral");
    }
}
