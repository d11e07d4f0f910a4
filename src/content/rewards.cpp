/*
 * Holds the rank ladder and the closing remarks for a round that ended in a bust or at the
 * checkout, as constant data for other code to read.
 */
#include "content/rewards.h"

// The first threshold is 0, so a total of zero already has a rank. A total of 5000 is past 4500
// but short of 7000, which makes a Tiny Tornado.
const std::array<RankRow, 9> RANKS = {{
    {0, "Mild Fuss"},
    {1000, "Grumpy Gremlin"},
    {2500, "Snack Bandit"},
    {4500, "Tiny Tornado"},
    {7000, "Category 5 Toddler"},
    {10000, "Agent of Chaos"},
    {14000, "Banned From Three Supermarkets"},
    {19000, "Toddlerzilla"},
    {25000, "LEGEND OF AISLE ZINDLE"},
}};

const std::array<std::string_view, 5> RESULTS_BUSTED = {
    "Carried out under one arm like a baguette.",
    "Mum used your FULL name. Both middle names too.",
    "Straight to the trolley seat. No appeal.",
    "The security guard gave you a sticker anyway.",
    "Busted with a biscuit in each fist.",
};

const std::array<std::string_view, 6> CHECKOUT = {
    "Mum paid. Mum did not look back.",
    "The cashier has asked for early retirement.",
    "Clean-up on every aisle. You did that.",
    "Mum is blaming the man with the other toddler.",
    "Nap in the car. You earned it.",
    "The manager is taping your photo to the door.",
};
