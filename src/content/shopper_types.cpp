/*
 * Keeps the one table of walker kinds and the ways to look a row up in it. Both lookups and
 * name_of go through shopper_types(), which builds the table on its first call and hands out the
 * same one after that. Lookup by kind is a plain index, so it depends on the row order; lookup by
 * name scans the rows and doesn't.
 */
#include "content/shopper_types.h"

#include <cstddef>

// Being local to the function, the table is ready whenever it is first asked for, even from
// another file's static initializer. It is const and never resized, so references to its rows stay
// good while the program runs.
const std::vector<ShopperType>& shopper_types() {
    // Rows must stand in the order of ShopperKind. Fields are filled by position, and the three
    // floats after the colour are speed, vision and tattle: Old Bert walks at 42, sees 200 far and
    // adds 30 suspicion. Swapping two of them would still compile. Grandma and Tyler have a tattle
    // of 0, so they never tell, though their tell lists are filled.
    static const std::vector<ShopperType> table = {
        {ShopperKind::OldBert, "Old Bert", hex(0x7a8fa6), 42.0f, 200.0f, 30.0f, "cap", 1.0f,
         {"In my day aisles were shorter.", "Where've they moved the prunes NOW?", "Forty years I've shopped here. FORTY."},
         {"Your nipper's wrecking the place, love.", "I saw it all. Every tin.",
          "Back in my day we got a clip round the ear."},
         {"Me hip! ME HIP!", "Not again, Doreen!", "Whoooa-ho-ho!"}},
        {ShopperKind::GymBro, "Gym Bro", hex(0xe8322e), 105.0f, 230.0f, 30.0f, "headband", 1.0f,
         {"Protein aisle? Protein aisle.", "Leg day was YESTERDAY, bro.", "Is jam a carb? Asking for me."},
         {"Yo, your little dude is going BEAST MODE.", "Bro. Your kid. Aisle. Chaos.",
          "Not gonna lie, that toddler out-lifts me."},
         {"My gains!", "Nobody saw that. NOBODY.", "Spotter! SPOTTER!"}},
        {ShopperKind::CouponLady, "Coupon Lady", hex(0x9b5de5), 66.0f, 270.0f, 40.0f, "curlers", 1.0f,
         {"Forty pence off if you buy nine.", "This coupon expired in 2009. Still counts.",
          "I'll be wanting the manager."},
         {"I'd like to report your CHILD.", "Your toddler voided my coupons, madam.",
          "Is that yours? It's knocking the discounts off."},
         {"My coupons!", "This is NOT a wet-floor discount!", "I'm suing the floor!"}},
        {ShopperKind::Gary, "Gary", hex(0x3cb043), 58.0f, 290.0f, 50.0f, "apron", 1.0f,
         {"Four more hours. Four more hours.", "I'm not paid enough for aisle seven.",
          "Nobody tell me there's a spill."},
         {"Madam, your child is un-stocking my shelves.", "That's company property he's chewing.",
          "I have to fill in a FORM now. Because of him."},
         {"Wet floor! I PUT THE SIGN UP!", "This is going in the incident book!", "Not on my shift!"}},
        {ShopperKind::Teen, "Teen", hex(0x2e6be6), 60.0f, 120.0f, 25.0f, "hood", 1.0f,
         {"this shop has no signal fr", "mum said get milk. which milk.", "ugh. cardio."},
         {"ur kid is literally feral", "not me snitching but...", "ma'am. ma'am. your child."},
         {"NOT ON CAMERA", "bro i'm gonna be a meme", "my phone!! MY PHONE!!"}},
        {ShopperKind::Grandma, "Grandma", hex(0xc98bb9), 34.0f, 160.0f, 0.0f, "bun", 0.6f,
         {"Ooh, custard creams are on offer.", "Such a big strong boy!", "I've got a sweetie somewhere..."},
         {"Oh, he's only little, dear."},
         {"Oh my stars!", "My bad knee!", "Somebody call Harold!"}},
        {ShopperKind::Security, "Security", hex(0x2d3a5c), 55.0f, 220.0f, 35.0f, "guard", 0.5f,
         {"Keeping an eye out.", "Nothing gets past me.", "Radio check. Radio check.",
          "I've got my eye on that small one."},
         {"Ma'am, we've had reports. Of a toddler.", "Your minor is in breach of aisle policy.",
          "Code Toddler in aisle one, ma'am."},
         {"Officer down!", "That's a security breach!", "Radio! Where's my radio?"}},
        {ShopperKind::Tyler, "Tyler", hex(0xff6b6b), 92.0f, 0.0f, 0.0f, "toddler", 0.6f,
         {"Mine.", "Snack snack snack.", "I'm FOUR.", "Nuh-uh.", "Floor food is best food."},
         {"Mine."},
         {"WAAAH!", "Nobody push me!", "Mummyyyy!"}},
        {ShopperKind::MallWalker, "Mall Walker", hex(0xffb347), 135.0f, 180.0f, 22.0f, "visor", 0.7f,
         {"Ten thousand steps by lunch!", "Hup two three four!", "Pick up those knees, people!",
          "Just one more lap."},
         {"Your toddler broke my stride, missus!", "Heads up, lady! Crime in lane two!"},
         {"My streak!", "Pulled something!", "Man down at mile four!"}},
    };
    return table;
}

// Uses the kind's number as the row index without a range check: Gary is 3 and gets the fourth
// row. A kind added to the enum needs its row at the same place, or this returns the wrong walker
// or reads past the end.
const ShopperType& shopper_type(ShopperKind k) { return shopper_types()[static_cast<std::size_t>(k)]; }

std::string_view name_of(ShopperKind k) { return shopper_type(k).name; }

// Names must match exactly, case included. They are unique in the table, so a name from name_of
// finds its own row again.
const ShopperType& shopper_type(std::string_view name) {
    for (const ShopperType& t : shopper_types())
        if (t.name == name) return t;
    // An unknown or empty name, such as "gary" in lower case, gives Old Bert; a caller who must
    // know the difference has to compare the returned row's name.
    return shopper_types().front();
}
