// The share card: what the receipt prints, where the desktop puts it, and the pixels it is read from.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <utility>

#include "cli_run.h"
#include "content/palette.h"
#include "content/receipt.h"
#include "sim/progress/progress.h"
#include "sim/round/mess.h"
#include "sim/round/round.h"
#include "sim/shell/actions.h"
#include "view/draw.h"
#include "paper.h"
#include "recording_canvas.h"
#include "test_game.h"

namespace {
// Records what is drawn, the card included, and reads back a plain grey picture of the asked size.
struct CardCanvas : RecordingCanvas {
    // The size last asked of read_offscreen, kept for a test to compare with the receipt's own.
    int w = 0, h = 0;
    // Paints straight onto this canvas, so the card's words join the same texts as the screen's.
    // The pixels handed back don't depend on the painting: each byte is 200, four to a pixel, and
    // true tells the caller that the read worked.
    bool read_offscreen(int pw, int ph, const std::function<void(Canvas&)>& paint, std::vector<unsigned char>& rgba) override {
        w = pw, h = ph;
        paint(*this);
        rgba.assign(static_cast<std::size_t>(pw) * static_cast<std::size_t>(ph) * 4, 200);
        return true;
    }
    // Matches a whole text, not a part of one, so a note that ends in a path has to be asked for
    // with that path.
    bool drew(const std::string& s) const {
        return std::any_of(texts.begin(), texts.end(), [&](const Text& t) { return t.s == s; });
    }
};

// dir is declared first so that it is destroyed after the rig that writes into it.
struct CardRig {
    ScratchDir dir;
    TestRig rig;
    CardCanvas cv;
    CardRig() {
        rig.g().pf.canvas = &cv;
        rig.device.picture_dir = dir.path;
    }
};

}  // namespace

TEST(ShareCard, KnockedItemsBecomeReceiptLinesInTheOrderFirstKnocked) {
    TestRig rig;
    Game& g = rig.free_round();
    activate(g, Action::Go);
    // Two kinds, the first knocked again after the second.
    std::vector<Item*> a, b;
    // a gathers the items of the first kind met and b a single item of another kind; items with no
    // shelf or with disp at 0 or above are passed over. a.empty() is tested first because front()
    // needs an element.
    for (Item& it : g.round.items) {
        if (!it.shelf || it.disp >= 0) continue;
        if (a.empty() || it.kind == a.front()->kind) a.push_back(&it);
        else if (b.empty()) b.push_back(&it);
    }
    ASSERT_GE(a.size(), 3u);
    ASSERT_EQ(b.size(), 1u);
    // The kinds fall in the order A, B, A, A. Listing by latest knock would put B first, so this
    // tells the two orders apart. The counts come to 3 and 1, 4 in all.
    for (Item* it : {a[0], b[0], a[1], a[2]}) knock(g, *it, {});
    const std::vector<ItemKind> kinds = {a[0]->kind, b[0]->kind};
    finish_round(g);
    std::vector<ItemKind> order;
    int total = 0;
    for (ItemKind kind : g.modes.result.wrecked) order.push_back(kind), total += g.modes.result.wrecked.get(kind);
    EXPECT_EQ(order, kinds);
    EXPECT_EQ(g.modes.result.wrecked.get(kinds.front()), 3);
    EXPECT_EQ(total, g.modes.result.stats.get(Stat::Knocked)) << "every knock is on the receipt";
    // The running list in g.mess is what a new round empties; the checks above read the one in the
    // result.
    start_round(g);
    EXPECT_TRUE(g.mess.wrecked.empty()) << "a new round starts a new receipt";
}

TEST(ShareCard, ReceiptPrintsTheRoundAndSumsWhatDoesNotFit) {
    CardRig c;
    Game& g = c.rig.g();
    g.modes.result.outcome = Outcome::Busted;
    g.modes.result.total = 12345;
    g.modes.result.stars = 1;
    g.modes.result.rank = "Aisle Menace";
    g.modes.result.aisle = "Frozen Foods";
    g.modes.result.twist = "wet";
    g.modes.result.daily.present = true;
    g.modes.result.daily.date = "2026-12-30";
    // Eggs go in first and the loop adds 12 kinds, 13 in all. Eleven get a line of their own; fish
    // and apple, the twelfth and thirteenth, make up the 2 more things.
    g.modes.result.wrecked[ItemKind::Eggs] = 3;
    // More kinds than the receipt has lines for: the rest go on one line.
    using K = ItemKind;
    for (K k : {K::Can, K::Milk, K::Jam, K::Flour, K::Honey, K::Soda, K::Gum, K::Choc, K::Mag, K::Peas, K::Fish, K::Apple})
        g.modes.result.wrecked[k] = 1;
    draw_share_card(g, c.cv);
    for (const char* s : {"FROZEN FOODS", "DAILY 2026-12-30", "3 x EGGS FREE RANGE 12", "$16.47", "12,345",
                          "Aisle Menace", "Wet Floor", "BUSTED!", "...AND 2 MORE THINGS"})
        EXPECT_TRUE(c.cv.drew(s)) << s;
    EXPECT_FALSE(c.cv.drew("1 x FISH FINGERS")) << "past the receipt's lines";
    EXPECT_FALSE(c.cv.drew("CHECKOUT!"));
}

TEST(ShareCard, DesktopShareWritesANewFileBesideTheSaveAndShowsWhere) {
    CardRig c;
    Game& g = c.rig.g();
    g.modes.result.outcome = Outcome::Checkout;
    g.modes.result.total = 900;
    g.shell.screen = Screen::Results;
    activate(g, Action::Share);
    EXPECT_EQ(c.cv.w, RECEIPT_W);
    EXPECT_EQ(c.cv.h, RECEIPT_H);
    EXPECT_EQ(c.rig.device.clipboard, share_text(g));
    EXPECT_EQ(c.rig.device.shared_text, share_text(g));
    // Copied, as the second share overwrites card_path.
    const std::string first = g.shell.card_path;
    EXPECT_EQ(first, c.dir.file("receipt-2026-12-30.png"));
    EXPECT_EQ(png_size(first), std::make_pair(RECEIPT_W, RECEIPT_H));

    activate(g, Action::Share);
    EXPECT_EQ(g.shell.card_path, c.dir.file("receipt-2026-12-30-2.png")) << "a second share keeps the first picture";
    // The card was painted onto this same canvas, so its words are cleared to leave only what the
    // screen draws.
    c.cv.texts.clear();
    g.draw();
    EXPECT_TRUE(c.cv.drew("Receipt saved: " + g.shell.card_path));
    g.frame(RECEIPT_SAVED_T + 0.1f);
    // Ten more seconds, in 200 steps of 0.05, so the check doesn't rest on the one long frame
    // counting in full.
    for (int i = 0; i < 200; ++i) g.frame(0.05f);
    c.cv.texts.clear();
    g.draw();
    EXPECT_FALSE(c.cv.drew("Receipt saved: " + g.shell.card_path)) << "the note goes after a while";
}

TEST(ShareCard, NowhereToWriteShowsNoPath) {
    CardRig c;
    Game& g = c.rig.g();
    c.rig.device.picture_dir = c.dir.file("save.cfg") + "/nested";
    std::ofstream(c.dir.file("save.cfg")) << "x";  // a file where the directory would go
    g.shell.screen = Screen::Results;
    activate(g, Action::Share);
    EXPECT_TRUE(g.shell.card_path.empty());
    EXPECT_EQ(c.rig.device.clipboard, share_text(g)) << "the text is still copied";
}

TEST(ShareCard, OffscreenPixelsReadBackAsRgbaTopRowFirst) {
    Paper paper;
    std::vector<unsigned char> px;
    ASSERT_TRUE(paper.screen.canvas().read_offscreen(8, 8, [](Canvas& cv) { cv.rect({0, 0, 8, 4}, RED); }, px));
    ASSERT_EQ(px.size(), 8u * 8u * 4u);
    // Four bytes a pixel, rows of 8: (3, 1) starts at (1 * 8 + 3) * 4 = 44 and (3, 6) at 204. With
    // the bottom row first, the red would turn up at the second instead.
    auto at = [&](int x, int y) { return std::vector<unsigned char>(px.begin() + (y * 8 + x) * 4, px.begin() + (y * 8 + x) * 4 + 4); };
    EXPECT_EQ(at(3, 1), (std::vector<unsigned char>{0xe8, 0x32, 0x2e, 0xff}));
    EXPECT_EQ(at(3, 6)[3], 0) << "the rows below stay clear";
}

TEST(ShareCard, IconCapturesTakeTheAskedSizeAndOthersKeepTheirOwn) {
    ScratchDir home;
    const struct {
        const char* name;
        const char* size;
        std::pair<int, int> want;
    } cases[] = {
        {"icon", "48x48", {48, 48}},
        {"icon_maskable", "192x192", {192, 192}},
        {"share_card", "64x64", {RECEIPT_W, RECEIPT_H}},
    };
    // The share card is asked for at 64x64 and must still come out at the receipt's size.
    for (const auto& c : cases) {
        const std::string out = home.file(std::string(c.name) + ".png");
        CliResult r = run_cli(std::string("--capture ") + c.name + " --size " + c.size + " --out '" + out + "'", home.path);
        EXPECT_EQ(r.status, 0) << c.name;
        EXPECT_EQ(png_size(out), c.want) << c.name;
    }
}
