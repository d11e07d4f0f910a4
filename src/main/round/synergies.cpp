// Synergies: two boosts that meet pay chaos every time, and stickers the first time ever.
#include <cctype>

#include "content/palette.h"
#include "content/powers.h"
#include "main/game.h"

void Game::pay_synergies(const std::string& id) {
    for (const SynergyDef& s : SYNERGIES) {
        if (s.a != id && s.b != id) continue;
        if (!has_boost(s.a) || !has_boost(s.b)) continue;
        const std::string name(s.name);
        const bool first = synergies_found.insert(name).second;
        award("synergy");
        add_chaos(SYNERGY_CHAOS, false);
        std::string title = "SYNERGY: ";
        for (char c : name) title += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        std::string sub = std::string(s.line) + "  +" + std::to_string(static_cast<int>(SYNERGY_CHAOS));
        if (first) sub += "  (new! +" + std::to_string(SYNERGY_STICKERS) + " stickers)";
        big_stamp(title, sub, PURPLE);
        if (first) stickers += SYNERGY_STICKERS;
        play("viral");
    }
}
