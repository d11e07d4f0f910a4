/*
 * Gives each captioned sound its words, kind, loudness and lifetime in one table, and works out
 * how a word looks. A row is fetched by the position of its CaptionId; the row's kind then feeds
 * caption_colour and its loud feeds caption_size.
 */
#include "content/captions.h"

#include "content/palette.h"

// The length follows CAPTION_NAMES, but nothing checks that a row's id matches its position. Two
// swapped rows would still compile and give each sound the other's words, and a left-out row would
// leave an empty one at the end.
const std::array<CaptionDef, CAPTION_NAMES.names.size()> CAPTIONS = {{
    {CaptionId::Crash, {"KRASH!", "KA-BLAM!", "KRUNCH!", "KERPOW!"}, SoundKind::Smash, 1.0f, 1.1f},
    {CaptionId::Creak, {"CREEEAK...", "GRRRONK...", "WOBBLE..."}, SoundKind::Smash, 0.35f, 0.9f},
    {CaptionId::Splat, {"SPLAT", "SPLOTCH!", "SPLUT!", "GLOOP"}, SoundKind::Mess, 0.55f, 0.8f},
    {CaptionId::Scream, {"WAAAH!", "WAAAAAAH!", "EEEEEE!", "NAAAAH!"}, SoundKind::Toddler, 1.0f, 1.2f},
    {CaptionId::Strain, {"HNNNGH...", "NNNRRGH...", "HRRRMMM..."}, SoundKind::Stink, 0.4f, 1.0f},
    {CaptionId::Brown, {"PFFFRRT!", "BRAAAP!", "FRRRAPP!", "PTHBBBT!"}, SoundKind::Stink, 0.85f, 1.2f},
    {CaptionId::Chomp, {"NOM", "MUNCH", "CRONCH", "NYOM"}, SoundKind::Toddler, 0.2f, 0.6f},
    {CaptionId::MumLook, {"HMM?!", "HANG ON...", "WHAT WAS THAT?", "OI?!"}, SoundKind::Mum, 0.9f, 0.9f},
    {CaptionId::MumHunt, {"RIGHT!", "WHERE ARE YOU?", "THAT'S IT!"}, SoundKind::Mum, 1.0f, 1.4f},
    {CaptionId::MumSlip, {"WHOA-OOF!", "MY BACK!", "OOPSIE!"}, SoundKind::Mum, 0.7f, 1.0f},
    {CaptionId::Gasp, {"GASP!", "OH MY!", "GOODNESS!"}, SoundKind::Grownup, 0.6f, 1.0f},
    {CaptionId::Tell, {"PSST! MUM!", "YOUR KID...", "AHEM!"}, SoundKind::Grownup, 0.6f, 1.2f},
    {CaptionId::Film, {"*CLICK*", "REC", "#VIRAL"}, SoundKind::Grownup, 0.45f, 1.0f},
    {CaptionId::Slip, {"WHOOPS!", "WHEE-THUD!", "OOF!"}, SoundKind::Grownup, 0.6f, 0.9f},
    {CaptionId::Dad, {"ER, LOVE?", "SNORT-WHA?", "UH OH"}, SoundKind::Grownup, 0.6f, 1.2f},
    {CaptionId::Cashier, {"OI! YOU!", "DING DING!", "MANAGER!"}, SoundKind::Grownup, 0.8f, 1.2f},
    {CaptionId::Scanner, {"BEEP!", "BLEEP!", "BOOP!"}, SoundKind::Machine, 0.5f, 0.7f},
    {CaptionId::Mop, {"BZZT! MESS!", "TSK-TSK-TSK", "WHIRR! ICK!"}, SoundKind::Machine, 0.4f, 1.2f},
    {CaptionId::Mist, {"PSSSHHH", "FSSSST!", "SPRITZ!"}, SoundKind::Machine, 0.5f, 1.0f},
}};

// There is no range check, so id must be a named enumerator.
const CaptionDef& caption_def(CaptionId id) { return CAPTIONS[static_cast<std::size_t>(id)]; }

Color caption_colour(SoundKind kind) {
    switch (kind) {
        case SoundKind::Smash: return ORANGE;
        case SoundKind::Mess: return PINK;
        case SoundKind::Toddler: return WHITE;
        case SoundKind::Mum: return YELLOW;
        case SoundKind::Grownup: return SKY;
        case SoundKind::Machine: return GREEN;
        case SoundKind::Stink: return STINK;
    }
    // Reached only by a value outside the enum, since the switch covers the seven kinds.
    return WHITE;
}

// Adding 0.5 before the cast rounds to the nearest fifth of loudness, and each fifth is worth 8
// units. For 0.55 the sum is 3.25, cut to 3, so the size is 50; the range runs from 26 at 0 to 66
// at 1.
float caption_size(float loud) { return 26.0f + 8.0f * static_cast<float>(static_cast<int>(loud * 5.0f + 0.5f)); }
