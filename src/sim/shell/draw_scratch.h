#pragma once
// What the draw pass keeps from frame to frame for itself: the HUD's texts and the overlay's plan,
// kept for the room in their strings. Nothing in the simulation reads them, so the view may write
// them as it draws.

#include "sim/shell/hud_texts.h"
#include "sim/shell/overlay_plan.h"

struct DrawScratch {
    HudTexts hud_texts;
    OverlayPlan overlay_plan;
};
