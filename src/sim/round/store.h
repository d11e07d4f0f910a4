/*
 * Plain records of the store's contents, shared by the round code: a Slot plans where a kind
 * belongs, while an Item is a grocery in play.
 */
#pragma once
#include "base/rect.h"
#include "base/vec2.h"
#include "content/item_kinds.h"

// One grocery, standing or loose.
struct Item {
    Vec2 p;
    ItemKind kind = ItemKind::Cereal;
    Vec2 face;
    bool shelf = true;
    Vec2 v;
    float z = 0.0f;
    float vz = 0.0f;
    float rot = 0.0f;
    float spin = 0.0f;
    bool alive = true;
    // sweep() takes only items where this is below zero.
    float pend = -1.0f;
    int disp = -1;
    int sec = -1;
    float age = 0.0f;
    float sq = 0.0f;
    int salt = 0;
    bool special = false;
};

// One place in a section's stocking plan.
struct Slot {
    Vec2 p;
    ItemKind kind = ItemKind::Cereal;
    Vec2 face;
};

struct Display {
    Rect r;
    bool knocked = false;
};
