/*
 * Checks that lb_name reads three dashed numbers as two words and a number, and answers "?" to
 * codes of two, four or no parts.
 */
#include <gtest/gtest.h>

#include "content/lb_words.h"

TEST(LbName, ReadsTheCodeWithTheWordLists) {
    struct Case {
        const char* code;
        const char* name;
    };
    for (const Case& c : {Case{"3-7-42", "Wobbly Sprout 42"}, Case{"19-20-7", "Wobbly Gremlin 7"},
                          Case{"0-0-1", "Sticky Toddler 1"}, Case{"15-15-99", "Sparkly Wombat 99"},
                          Case{"5-9", "?"}, Case{"1-2-3-4", "?"}, Case{"", "?"}})
        EXPECT_EQ(lb_name(c.code), c.name) << c.code;
}
