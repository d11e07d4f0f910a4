/*
 * Holds Mum's spoken lines, pooled by situation, plus the short shouts in DENY. In most pools a
 * line stands alone and can be swapped, added or dropped freely. GROUP_CHAT is the exception, as
 * its lines tell small stories in sequence. The COUNT_ONE, COUNT_TWO and BUSTED pools follow one
 * another, from one to three.
 */
#include "content/mum_lines.h"

const std::vector<std::string> MUM_BROWSE = {
    "Do we need eggs? We always need eggs.",
    "Two for one. Is that good? It feels good.",
    "Why is oat milk the price of a car?",
    "Where do they hide the normal biscuits...",
    "Ooh, they've moved the pasta. Brilliant. Love that.",
    "I came in for bread. Just bread.",
    "Is this the organic one or the smug one?",
    "Note to self: hide the good chocolate.",
    "Nine ninety-nine for CHEESE?",
    "I've forgotten what I came in for. Again.",
    "Who puts the crisps next to the nappies? Geniuses.",
    "If I walk slowly enough this counts as a holiday.",
};

// Each inner list is one conversation whose lines answer the ones before, so it must be read from
// first to last. Shuffled, the raisin would get its thumbs-up before anyone was bitten. The
// conversations themselves do not depend on each other.
const std::vector<std::vector<std::string>> GROUP_CHAT = {
    {"Karen's posted the bake sale rota again...",
     "Why am I on flapjacks? I did flapjacks LAST year.",
     "Oh, now Dev's mum says flapjacks are 'a choking hazard'.",
     "Right. I'm bringing shop-bought. Let them talk.",
     "...and she's left the group. Wonderful."},
    {"Nursery says someone bit someone. Bet it was the Hendersons' boy.",
     "Wait. They're asking for a 'quiet word' with me?",
     "He was PROVOKED. Apparently with a raisin.",
     "Fine. Fine! We'll talk about gentle hands. Again.",
     "Oh good, the raisin kid's mum has sent a thumbs-up."},
    {"Who's doing the Christmas teacher collection?",
     "Forty pounds EACH? For a candle?",
     "Sam says it's a 'luxury artisanal soy experience'.",
     "I could buy a whole goat for forty pounds.",
     "Okay, I've put in a fiver and a winky face."},
    {"Mums' night out is back on! Saturday!",
     "Oh. It's at the soft play. 'So the kids can come.'",
     "That is just... a Saturday. With extra shoes.",
     "Priya says there's a wine bar next door though.",
     "Booking the sitter. Not telling anyone."},
};

// The first line states thirty seconds as plain text, so it has to be edited by hand if the time
// it speaks of changes.
const std::vector<std::string> FINALE_MUM = {
    "Thirty seconds to the till. Do NOT test me.",
    "I have the card out. I have the bags. I have the LOOK.",
    "One more thing and we're leaving without the biscuits!",
};

// The first line says THREE, which carries on from the counts in COUNT_ONE and COUNT_TWO.
const std::vector<std::string> BUSTED = {
    "THAT'S THREE. We are going HOME.",
    "Right. Trolley seat. Straps ON.",
    "I saw that. I saw ALL of that.",
    "No biscuits. No cartoons. No NOTHING.",
    "Don't you 'Mama' me. Car. Now.",
};

// These lines are questions and suspicions and accuse him of nothing yet, so they fit a look whose
// outcome is still open.
const std::vector<std::string> MUM_LOOK = {
    "Hmm? What was that?",
    "...Sweetheart?",
    "Where's my little angel?",
    "Why is it so QUIET?",
    "I can feel you doing something.",
    "Mummy's watching...",
    "Hang on. Hang ON.",
};

// The counterpart to MUM_LOOK: here she has settled on there being nothing wrong.
const std::vector<std::string> MUM_CLEAR = {
    "Hm. Must have been the trolley.",
    "Good boy. Stay right there.",
    "Such a little angel today.",
    "Okay. Cereal. Focus.",
    "I'm imagining things. I need a coffee.",
    "See? Lovely and calm.",
};

const std::vector<std::string> MUM_NOISE = {
    "What on EARTH was that?",
    "That had better not be us.",
    "Please let that be someone else's child.",
    "I heard that! Well. I heard SOMETHING.",
};

const std::vector<std::string> MUM_SCREAM = {
    "Inside voice! INSIDE VOICE!",
    "Who taught you that pitch?",
    "People are STARING, darling.",
    "That is not a word, that is a siren.",
};

// Replies to somebody who has just told on him. No line names the deed, so any of them fits
// whatever was reported.
const std::vector<std::string> MUM_HEARD = {
    "He did WHAT? Thank you. So sorry.",
    "Oh, did he now. Did he NOW.",
    "Right. Thanks. I'll... deal with it.",
    "Yes, he's mine. Unfortunately.",
    "Knocked over the WHAT?",
    "I'm so sorry. He gets it from his dad.",
};

// Spoken to the person filming, not to the toddler; one line says "young man", so it assumes who
// holds the phone.
const std::vector<std::string> MUM_FILM = {
    "Excuse me! Delete that this instant!",
    "He is NOT content, young man.",
    "Put that phone away or I'm calling YOUR mum.",
    "No. No filming. He's not a TikTok.",
};

const std::vector<std::string> MUM_GAG = {
    "Oh good LORD.",
    "What have they been FEEDING you?",
    "My eyes! My actual EYES!",
    "Is that... is that US?",
    "That's it, no more beans. Ever.",
    "I can taste it. Why can I TASTE it?",
};

const std::vector<std::string> MUM_HUNT = {
    "Right. Where ARE you?",
    "Come here RIGHT now!",
    "I know you're in this aisle...",
    "Mummy is not cross. Mummy is COMING.",
};

// One line blames jam, whatever she really slipped on, since the text is fixed.
const std::vector<std::string> MUM_SLIP = {
    "WHOA-oh-oh-oh!",
    "Who put JAM on the FLOOR?",
    "My back! My whole back!",
    "I'm fine! I meant to do that!",
};

// Each line says "one" in some form, so the count can be read from the words alone; a new line
// should keep that.
const std::vector<std::string> COUNT_ONE = {
    "That's ONE.",
    "That's ONE. Don't make me say two.",
    "One. I'm counting, young man.",
    "That's ONE. Biscuits are at stake.",
};

// As with COUNT_ONE, each line names its number, and here most also warn of what the third will
// bring.
const std::vector<std::string> COUNT_TWO = {
    "That's TWO. You do NOT want three.",
    "TWO. I'm not bluffing.",
    "That's two. Car seat is THIS close.",
    "TWO! Next one and we're going home.",
};

const std::vector<std::string> NOODLE = {
    "Come back here, you slippery little eel!",
    "How are you made of JELLY?",
    "He's boneless! He's gone BONELESS!",
};

// Short capitals with an exclamation or question mark, written as shouts and not as Mum's speech.
const std::vector<std::string> DENY = {
    "DENIABLE!",
    "WHO, ME?",
    "NOT GUILTY!",
    "ANGEL FACE!",
    "NO EVIDENCE!",
};

// The hiccups are part of the text, marked by asterisks, and may cut a sentence short.
const std::vector<std::string> HIC = {
    "*hic* ...sorry. What was I- *hic*",
    "Who's been- *hic* -naughty?",
    "*HIC!* Ugh, pardon me.",
    "Hold on, I've got the- *hic*",
};
