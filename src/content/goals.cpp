/*
 * Defines the goals as data: the event that advances a goal, the item kind it may be limited to,
 * the count it needs and the aisle it belongs to. Several rows share an event and differ only in
 * the other columns, so an event alone does not identify a goal; the id does, and goal_row looks
 * rows up by it. The table is a compile-time constant, ready before any start-up code runs.
 */
#include "content/goals.h"

using E = GoalEvent;
using K = ItemKind;

// The extern declaration in goals.h is what makes this constexpr array visible to other source
// files; without it the name would be private to this one. In the rows, "honey" needs 2 Splat
// events of kind Honey in "zindle", while "floorjam" names no kind and needs 12. Where the event
// itself holds the threshold, need stays 1, as with Combo30, Freeze3 and Brown4. For Skate, Mist
// and Belt it equals the seconds in the description. Descriptions spell their numbers out by hand,
// so change them together with need.
constexpr std::array<GoalDef, 44> GOALS = {{
    {"peekaboo", "Hide In Plain Sight", "Freeze while Mum looks right at you", E::Angel, std::nullopt, 1, ""},
    {"topple", "Gravity Is A Suggestion", "Push into a shelf until a section topples", E::Topple, std::nullopt, 1, ""},
    {"deny", "Innocent Until Proven Sticky", "Break stuff, then freeze as Mum looks up", E::Deniable, std::nullopt, 1, ""},
    {"snack", "Snack Attack", "Eat 10 snacks off the floor", E::Eat, std::nullopt, 10, ""},
    {"granny", "Grandma's Favourite", "Get a sweetie from Grandma", E::Grandma, std::nullopt, 1, ""},
    {"flour", "Flour Power", "Make 3 flour clouds", E::Flour, std::nullopt, 3, "zindle"},
    {"honey", "Sticky Situation", "Splat 2 jars of honey", E::Splat, K::Honey, 2, "zindle"},
    {"bounce", "Bounce House", "Knock down 12 bouncy balls", E::Knock, K::Balls, 12, "zindle"},
    {"gary", "Cleanup On Aisle Gary", "Make Gary slip", E::SlipGary, std::nullopt, 1, ""},
    {"freeze3", "Silence Of The Shoppers", "Freeze 3 shoppers with one scream", E::Freeze3, std::nullopt, 1, ""},
    {"biohazard", "Biohazard", "Code Brown Mum", E::BrownMum, std::nullopt, 1, ""},
    {"notadrill", "Not A Drill", "Clear 4 shoppers with one Code Brown", E::Brown4, std::nullopt, 1, ""},
    {"bowling", "Bowling Night", "Hit a grown-up with flying groceries", E::Bowl, std::nullopt, 1, ""},
    {"snitch", "Snitches Get Stitches (Metaphorically)", "Scream at a tattletale", E::Snitch, std::nullopt, 1, ""},
    {"pyramid", "Pyramid Scheme", "Topple the bean pyramid", E::Pyramid, std::nullopt, 1, "zindle"},
    {"melons", "Melon Collie", "Wreck the melon bin", E::Melons, std::nullopt, 1, ""},
    {"sugar", "Sugar Crash", "Eat candy during a sugar rush", E::Sugar2, std::nullopt, 1, ""},
    {"mumdown", "Grown-Up Down", "Make Mum slip", E::SlipMum, std::nullopt, 1, ""},
    {"floorjam", "The Floor Is Jam", "Make 12 splats", E::Splat, std::nullopt, 12, ""},
    {"combo", "Domino Effect", "Reach a x30 combo", E::Combo30, std::nullopt, 1, ""},
    {"close", "Heart Attack", "Fool Mum from really close up", E::Close, std::nullopt, 1, ""},
    {"nowit", "Zero Witnesses", "Reach checkout with no tattles", E::NoWitness, std::nullopt, 1, ""},
    {"viral", "Influencer", "Go viral on a teen's phone", E::Viral, std::nullopt, 1, ""},
    {"stomp", "Tiny Dictator", "Topple 5 shelf sections", E::Topple, std::nullopt, 5, ""},
    {"zamboni", "Zamboni Baby", "Slide on the ice for 6 seconds", E::Skate, std::nullopt, 6, "frozen"},
    {"brainfreeze", "Brain Freeze", "Eat 3 ice lollies", E::Eat, K::Lolly, 3, "frozen"},
    {"rockyroad", "Rocky Road", "Splat 6 tubs of ice cream", E::Splat, K::Icecream, 6, "frozen"},
    {"coldstore", "Cold Storage", "Hide in a freezer while Mum hunts you", E::FreezerHide, std::nullopt, 1, "frozen"},
    {"peas", "Give Peas A Chance", "Knock down 20 bags of peas", E::Knock, K::Peas, 20, "frozen"},
    {"fishy", "Something Fishy", "Hit a grown-up with a fish finger box", E::Bowl, K::Fish, 1, "frozen"},
    {"fog", "Lost In The Fog", "Fool Mum from really close up, in the fog", E::Close, std::nullopt, 1, "frozen"},
    {"melonboss", "Melonpocalypse", "Bring down the melon pyramid", E::MelonBoss, std::nullopt, 1, "produce"},
    {"avalanche", "Avalanche!", "Topple 3 produce bins", E::Topple, std::nullopt, 3, "produce"},
    {"ketchup", "Ketchup Factory", "Splat 8 tomatoes", E::Splat, K::Tomato, 8, "produce"},
    {"doctor", "Keeps The Doctor Away", "Eat 5 apples off the floor", E::Eat, K::Apple, 5, "produce"},
    {"grapes", "Grape Expectations", "Eat 6 bunches of grapes", E::Eat, K::Grapes, 6, "produce"},
    {"spa", "Spa Day", "Stand in a mister for 3 seconds", E::Mist, std::nullopt, 3, "produce"},
    {"orangebowl", "Orange Bowl", "Hit a grown-up with an orange", E::Bowl, K::Orange, 1, "produce"},
    {"express", "Express Lane", "Ride the conveyor belt for 5 seconds", E::Belt, std::nullopt, 5, "checkout"},
    {"pricecheck", "Price Check On A Toddler", "Get scanned 3 times", E::Scan, std::nullopt, 3, "checkout"},
    {"impulse", "Impulse Purchase", "Eat 6 sweets from the checkout", E::Eat, K::Candy, 6, "checkout"},
    {"bagging", "Unexpected Item", "Get rung up by the cashier", E::Cashier, std::nullopt, 1, "checkout"},
    {"readall", "Read All About It", "Knock down 15 magazines", E::Knock, K::Mag, 15, "checkout"},
    {"chocwall", "Death By Chocolate", "Eat 5 chocolate bars", E::Eat, K::Choc, 5, "checkout"},
}};

const GoalDef& goal_row(std::string_view id) {
    // The match is exact, case included. Ids must stay unique, since a second row with the same id
    // could not be reached. The returned reference points into static storage and stays valid for
    // the whole run.
    for (const GoalDef& g : GOALS)
        if (g.id == id) return g;
    // An unknown or empty id gives "peekaboo", which is an ordinary goal, so a caller can tell a
    // miss only by comparing the returned id with the one it asked for. Putting another row first
    // changes this fallback.
    return GOALS.front();
}
