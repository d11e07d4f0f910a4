#include <cmath>

#include "view/crude/art.h"
#include "ports/canvas.h"

namespace crude {
namespace {
constexpr float TAU = 6.28318531f;
}

void mopbot(Canvas& cv, float spin, bool busy) {
    oval(cv, {0, -12}, 22, 14, hex(0x9aa3ad), 3.5f, 90);
    oval(cv, {0, -18}, 16, 9, hex(0xc9d1d9), 3, 91);
    eye(cv, {0, -22}, 6, {std::sin(0.3f * spin), 0.2f}, 92);  // sweeps side to side as it turns
    cv.disc({0, -34}, 3, busy && boil % 2 == 0 ? RED : DARK);
    for (int k = 0; k < 5; ++k) {
        float a = spin + TAU * static_cast<float>(k) / 5.0f;
        rod(cv, {0, -2}, {26 * std::cos(a), -2 + 9 * std::sin(a)}, 4, hex(0xe6dcb8), 93 + k);
    }
}

void foot_ring(Canvas& cv, float rx, Color col, float width) {
    static thread_local Pts p;
    ring_into({0, 0}, rx, 0.4f * rx, p);
    // The repeated closing point wobbles on its own, so the loop's ends miss like one pen stroke.
    p.push_back(p.front());
    cv.polyline(wobbled(p.data(), static_cast<int>(p.size()), 1.2f, 95), width, col, false);
}

float t_spark(int k) { return 0.7f * static_cast<float>(boil) + TAU * static_cast<float>(k) / 3.0f; }

}  // namespace crude
