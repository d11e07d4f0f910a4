#pragma once
#include <algorithm>

// Packs rectangles onto a square page in rows, left to right, a pixel apart; a row is as tall
// as its tallest rectangle. Once one does not fit, the page counts as full until reset.
class ShelfPacker {
public:
    explicit ShelfPacker(int side) : side_(side) {}
    void reset() {
        x_ = 1;
        y_ = 1;
        row_h_ = 0;
        full_ = false;
    }
    // Where a w x h rectangle goes; false when the page has no room for it.
    bool fit(int w, int h, int& x, int& y) {
        if (x_ + w + 1 > side_) {
            x_ = 1;
            y_ += row_h_ + 1;
            row_h_ = 0;
        }
        if (y_ + h + 1 > side_) {
            full_ = true;
            return false;
        }
        x = x_;
        y = y_;
        x_ += w + 1;
        row_h_ = std::max(row_h_, h);
        return true;
    }
    bool full() const { return full_; }

private:
    int side_;
    int x_ = 1, y_ = 1, row_h_ = 0;
    bool full_ = false;
};
