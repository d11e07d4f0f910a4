#include "content/goals.h"

constexpr std::array<GoalDef, 44> GOALS = {{
    {"peekaboo", "Hide In Plain Sight", "Freeze while Mum looks right at you", "angel", 1, ""},
    {"topple", "Gravity Is A Suggestion", "Push into a shelf until a section topples", "topple", 1, ""},
    {"deny", "Innocent Until Proven Sticky", "Break stuff, then freeze as Mum looks up", "deniable", 1, ""},
    {"snack", "Snack Attack", "Eat 10 snacks off the floor", "eat", 10, ""},
    {"granny", "Grandma's Favourite", "Get a sweetie from Grandma", "grandma", 1, ""},
    {"flour", "Flour Power", "Make 3 flour clouds", "flour", 3, "zindle"},
    {"honey", "Sticky Situation", "Splat 2 jars of honey", "splat_honey", 2, "zindle"},
    {"bounce", "Bounce House", "Knock down 12 bouncy balls", "k_balls", 12, "zindle"},
    {"gary", "Cleanup On Aisle Gary", "Make Gary slip", "slip_gary", 1, ""},
    {"freeze3", "Silence Of The Shoppers", "Freeze 3 shoppers with one scream", "freeze3", 1, ""},
    {"biohazard", "Biohazard", "Code Brown Mum", "brown_mum", 1, ""},
    {"notadrill", "Not A Drill", "Clear 4 shoppers with one Code Brown", "brown4", 1, ""},
    {"bowling", "Bowling Night", "Hit a grown-up with flying groceries", "bowl", 1, ""},
    {"snitch", "Snitches Get Stitches (Metaphorically)", "Scream at a tattletale", "snitch", 1, ""},
    {"pyramid", "Pyramid Scheme", "Topple the bean pyramid", "pyramid", 1, "zindle"},
    {"melons", "Melon Collie", "Wreck the melon bin", "melons", 1, ""},
    {"sugar", "Sugar Crash", "Eat candy during a sugar rush", "sugar2", 1, ""},
    {"mumdown", "Grown-Up Down", "Make Mum slip", "slip_mum", 1, ""},
    {"floorjam", "The Floor Is Jam", "Make 12 splats", "splat", 12, ""},
    {"combo", "Domino Effect", "Reach a x30 combo", "combo30", 1, ""},
    {"close", "Heart Attack", "Fool Mum from really close up", "close", 1, ""},
    {"nowit", "Zero Witnesses", "Reach checkout with no tattles", "nowit", 1, ""},
    {"viral", "Influencer", "Go viral on a teen's phone", "viral", 1, ""},
    {"stomp", "Tiny Dictator", "Topple 5 shelf sections", "topple", 5, ""},
    {"zamboni", "Zamboni Baby", "Slide on the ice for 6 seconds", "skate", 6, "frozen"},
    {"brainfreeze", "Brain Freeze", "Eat 3 ice lollies", "eat_lolly", 3, "frozen"},
    {"rockyroad", "Rocky Road", "Splat 6 tubs of ice cream", "splat_icecream", 6, "frozen"},
    {"coldstore", "Cold Storage", "Hide in a freezer while Mum hunts you", "freezer_hide", 1, "frozen"},
    {"peas", "Give Peas A Chance", "Knock down 20 bags of peas", "k_peas", 20, "frozen"},
    {"fishy", "Something Fishy", "Hit a grown-up with a fish finger box", "bowl_fish", 1, "frozen"},
    {"fog", "Lost In The Fog", "Fool Mum from really close up, in the fog", "close", 1, "frozen"},
    {"melonboss", "Melonpocalypse", "Bring down the melon pyramid", "melon_boss", 1, "produce"},
    {"avalanche", "Avalanche!", "Topple 3 produce bins", "topple", 3, "produce"},
    {"ketchup", "Ketchup Factory", "Splat 8 tomatoes", "splat_tomato", 8, "produce"},
    {"doctor", "Keeps The Doctor Away", "Eat 5 apples off the floor", "eat_apple", 5, "produce"},
    {"grapes", "Grape Expectations", "Eat 6 bunches of grapes", "eat_grapes", 6, "produce"},
    {"spa", "Spa Day", "Stand in a mister for 3 seconds", "mist", 3, "produce"},
    {"orangebowl", "Orange Bowl", "Hit a grown-up with an orange", "bowl_orange", 1, "produce"},
    {"express", "Express Lane", "Ride the conveyor belt for 5 seconds", "belt", 5, "checkout"},
    {"pricecheck", "Price Check On A Toddler", "Get scanned 3 times", "scan", 3, "checkout"},
    {"impulse", "Impulse Purchase", "Eat 6 sweets from the checkout", "eat_candy", 6, "checkout"},
    {"bagging", "Unexpected Item", "Get rung up by the cashier", "cashier", 1, "checkout"},
    {"readall", "Read All About It", "Knock down 15 magazines", "k_mag", 15, "checkout"},
    {"chocwall", "Death By Chocolate", "Eat 5 chocolate bars", "eat_choc", 5, "checkout"},
}};

const GoalDef& goal_row(std::string_view id) {
    for (const GoalDef& g : GOALS)
        if (g.id == id) return g;
    return GOALS.front();
}
