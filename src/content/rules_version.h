#pragma once
// The version of the round's rules: what a replay was played under. It changes only when the
// simulation changes (a replay of the old rules would play out differently), never with a build.
// A checker built for older rules defines SKRUMBLE_RULES_VERSION itself.
#ifndef SKRUMBLE_RULES_VERSION
#define SKRUMBLE_RULES_VERSION 2
#endif
constexpr int RULES_VERSION = SKRUMBLE_RULES_VERSION;
