#include "sim/game.h"
#include "view/draw.h"
