#include "content/captions.h"

#include "content/palette.h"

const std::vector<CaptionDef> CAPTIONS = {
    {"crash", {"KRASH!", "KA-BLAM!", "KRUNCH!", "KERPOW!"}, SoundKind::Smash, 1.0f, 1.1f},
    {"creak", {"CREEEAK...", "GRRRONK...", "WOBBLE..."}, SoundKind::Smash, 0.35f, 0.9f},
    {"splat", {"SPLAT", "SPLOTCH!", "SPLUT!", "GLOOP"}, SoundKind::Mess, 0.55f, 0.8f},
    {"scream", {"WAAAH!", "WAAAAAAH!", "EEEEEE!", "NAAAAH!"}, SoundKind::Toddler, 1.0f, 1.2f},
    {"strain", {"HNNNGH...", "NNNRRGH...", "HRRRMMM..."}, SoundKind::Stink, 0.4f, 1.0f},
    {"brown", {"PFFFRRT!", "BRAAAP!", "FRRRAPP!", "PTHBBBT!"}, SoundKind::Stink, 0.85f, 1.2f},
    {"chomp", {"NOM", "MUNCH", "CRONCH", "NYOM"}, SoundKind::Toddler, 0.2f, 0.6f},
    {"mum_look", {"HMM?!", "HANG ON...", "WHAT WAS THAT?", "OI?!"}, SoundKind::Mum, 0.9f, 0.9f},
    {"mum_hunt", {"RIGHT!", "WHERE ARE YOU?", "THAT'S IT!"}, SoundKind::Mum, 1.0f, 1.4f},
    {"mum_slip", {"WHOA-OOF!", "MY BACK!", "OOPSIE!"}, SoundKind::Mum, 0.7f, 1.0f},
    {"gasp", {"GASP!", "OH MY!", "GOODNESS!"}, SoundKind::Grownup, 0.6f, 1.0f},
    {"tell", {"PSST! MUM!", "YOUR KID...", "AHEM!"}, SoundKind::Grownup, 0.6f, 1.2f},
    {"film", {"*CLICK*", "REC", "#VIRAL"}, SoundKind::Grownup, 0.45f, 1.0f},
    {"slip", {"WHOOPS!", "WHEE-THUD!", "OOF!"}, SoundKind::Grownup, 0.6f, 0.9f},
    {"dad", {"ER, LOVE?", "SNORT-WHA?", "UH OH"}, SoundKind::Grownup, 0.6f, 1.2f},
    {"cashier", {"OI! YOU!", "DING DING!", "MANAGER!"}, SoundKind::Grownup, 0.8f, 1.2f},
    {"scanner", {"BEEP!", "BLEEP!", "BOOP!"}, SoundKind::Machine, 0.5f, 0.7f},
    {"mop", {"BZZT! MESS!", "TSK-TSK-TSK", "WHIRR! ICK!"}, SoundKind::Machine, 0.4f, 1.2f},
    {"mist", {"PSSSHHH", "FSSSST!", "SPRITZ!"}, SoundKind::Machine, 0.5f, 1.0f},
};

const CaptionDef* caption_def(std::string_view id) {
    for (const CaptionDef& c : CAPTIONS)
        if (c.id == id) return &c;
    return nullptr;
}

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
    return WHITE;
}

float caption_size(float loud) { return 26.0f + 8.0f * static_cast<float>(static_cast<int>(loud * 5.0f + 0.5f)); }
