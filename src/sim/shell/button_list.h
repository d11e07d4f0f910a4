#pragma once
#include <cstddef>
#include <iterator>
#include <string>
#include <vector>

#include "base/rect.h"
#include "sim/shell/press.h"

// A registered tap target of the last drawn frame: what a tap on it does, and its id, the text
// the autopilot, the captures and the focus ring know it by.
struct ButtonHit {
    Rect r;
    std::string id;
    Press press;
};

// The tap targets of the last drawn frame. Cleared before every draw, it keeps its entries and
// their strings, so registering the same buttons again allocates nothing.
class ButtonList {
public:
    void clear() { n_ = 0; }
    void add(Rect r, Press p) {
        if (n_ == all_.size()) all_.emplace_back();
        all_[n_].r = r;
        all_[n_].press = p;
        write_button_id(all_[n_].id, p);
        ++n_;
    }
    const ButtonHit* begin() const { return all_.data(); }
    const ButtonHit* end() const { return all_.data() + n_; }
    std::reverse_iterator<const ButtonHit*> rbegin() const { return std::reverse_iterator<const ButtonHit*>(end()); }
    std::reverse_iterator<const ButtonHit*> rend() const { return std::reverse_iterator<const ButtonHit*>(begin()); }
    bool empty() const { return n_ == 0; }
    std::size_t size() const { return n_; }
    const ButtonHit& operator[](std::size_t i) const { return all_[i]; }
    const ButtonHit& back() const { return all_[n_ - 1]; }

private:
    std::vector<ButtonHit> all_;
    std::size_t n_ = 0;
};
