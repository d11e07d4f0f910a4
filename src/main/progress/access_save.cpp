// Saving and loading the settings that let everyone play.
#include "main/game.h"
#include "main/progress/access_save.h"
#include "platform/config.h"

void Game::save_access(Config& c) const { c.set(ACCESS_SECTION, "captions", ConfigValue::of_bool(captions_on)); }

void Game::load_access(const Config& c) {
    // Missing, it keeps what start-up chose from the device.
    captions_on = c.get_bool(ACCESS_SECTION, "captions", captions_on);
}
