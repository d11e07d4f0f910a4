// The page bookkeeping both font backends share, on textures that only count what they are asked.
#include <gtest/gtest.h>

#include <vector>

#include "platform/core/glyph_pages.h"

namespace {
struct CountingTextures : PageTextures {
    int made = 0, spares = 0, uploads = 0;
    int limit = 99;  // textures the device can make
    bool add_page() override {
        if (spares > 0) {
            --spares;
            ++made;
            return true;
        }
        return made < limit && ++made > 0;
    }
    void make_spare() override {
        if (spares == 0 && made + spares < limit) ++spares;
    }
    void upload(int, int, int, const GlyphBitmap&) override { ++uploads; }
};

// A square glyph of that side: four of half a page's side, less a little, fill a page.
GlyphBitmap square(int side) {
    GlyphBitmap b;
    b.w = b.h = side;
    b.cov.assign(static_cast<size_t>(side * side), 200);
    return b;
}
}  // namespace

TEST(GlyphPages, FillsFreshPagesThenEmptiesTheOldestAndKeepsEmptyGlyphs) {
    CountingTextures tex;
    GlyphPages pages(tex);
    pages.open();
    ASSERT_EQ(pages.pages(), 1);
    const GlyphBitmap big = square(GlyphPages::SIZE / 2 - 4);
    // A space draws nothing and stays known whatever is emptied.
    pages.mark_empty(' ', 40, 0, 0);
    uint32_t cp = 'A';
    // Placed one after another, making room as the backends' owner does, until a page is emptied.
    std::vector<int> page_of;
    bool emptied = false;
    while (!emptied) {
        if (pages.place_levels(cp, 40, 0, 0, big)) {
            page_of.push_back(pages.find(cp, 40, 0, 0)->page);
            ++cp;
            continue;
        }
        ASSERT_TRUE(pages.full());
        emptied = pages.make_room();
        ASSERT_FALSE(pages.full());
    }
    // Four glyphs to a page, four pages opened before any is emptied.
    EXPECT_EQ(pages.pages(), GlyphPages::MAX_PAGES);
    EXPECT_FALSE(pages.can_grow());
    ASSERT_EQ(page_of.size(), 16u);
    for (std::size_t i = 0; i < page_of.size(); ++i) EXPECT_EQ(page_of[i], static_cast<int>(i / 4)) << i;
    EXPECT_EQ(tex.uploads, 16);
    // The last page filled was 3, so page 0 is the oldest: its glyphs are gone, the others stay.
    EXPECT_FALSE(pages.has('A', 40, 0, 0));
    EXPECT_FALSE(pages.has('D', 40, 0, 0));
    EXPECT_TRUE(pages.has('E', 40, 0, 0));
    EXPECT_TRUE(pages.has(' ', 40, 0, 0));
    ASSERT_TRUE(pages.place_levels(cp, 40, 0, 0, big));
    EXPECT_EQ(pages.find(cp, 40, 0, 0)->page, 0);
    // Then page 1 is the oldest.
    while (pages.place_levels(++cp, 40, 0, 0, big)) {
    }
    EXPECT_TRUE(pages.make_room());
    EXPECT_FALSE(pages.has('E', 40, 0, 0));
    EXPECT_TRUE(pages.has('I', 40, 0, 0));
}

TEST(GlyphPages, ASpareIsUsedFirstAndAPageTheDeviceRefusesMeansEmptying) {
    CountingTextures tex;
    tex.limit = 2;
    GlyphPages pages(tex);
    pages.open();
    pages.open_spare_page();
    EXPECT_EQ(tex.spares, 1);
    pages.open_spare_page();  // one spare at a time
    EXPECT_EQ(tex.spares, 1);
    const GlyphBitmap big = square(GlyphPages::SIZE / 2 - 4);
    uint32_t cp = 'a';
    while (pages.place_levels(cp, 30, 0, 0, big)) ++cp;
    EXPECT_FALSE(pages.make_room());
    EXPECT_EQ(tex.spares, 0);
    EXPECT_EQ(pages.pages(), 2);
    while (pages.place_levels(cp, 30, 0, 0, big)) ++cp;
    // No third texture: the first page is emptied instead.
    EXPECT_TRUE(pages.make_room());
    EXPECT_EQ(pages.pages(), 2);
    EXPECT_FALSE(pages.has('a', 30, 0, 0));
    EXPECT_TRUE(pages.has('e', 30, 0, 0));
}
