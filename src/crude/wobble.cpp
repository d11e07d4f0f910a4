#include <algorithm>
#include <cmath>

#include "crude/kit.h"

namespace crude {

float rnd(int i, int salt) {
    // Single precision gives other values; the whole hash stays in doubles.
    double s = static_cast<double>(boil) * 31.0 + static_cast<double>(salt);
    double x = std::sin(static_cast<double>(i) * 12.9898 + s * 78.233) * 43758.5453;
    double f = x - std::floor(x);
    return std::min(static_cast<float>(f), 0.99999994f);
}

Pts wob(const Pts& p, float amp, int salt) {
    Pts out(p.size());
    for (size_t k = 0; k < p.size(); ++k) {
        int i = static_cast<int>(k);
        out[k] = p[k] + Vec2{(rnd(i, salt) - 0.5f) * 2.0f * amp, (rnd(i + 101, salt) - 0.5f) * 2.0f * amp};
    }
    return out;
}

Pts ring(Vec2 c, float rx, float ry) {
    int n = std::clamp(static_cast<int>((rx + ry) * 0.35f), 8, 28);
    Pts out(static_cast<size_t>(n));
    for (int k = 0; k < n; ++k) {
        float a = 6.28318531f * static_cast<float>(k) / static_cast<float>(n);
        out[static_cast<size_t>(k)] = c + Vec2{std::cos(a) * rx, std::sin(a) * ry};
    }
    return out;
}

Pts pts(std::initializer_list<Vec2> list) { return Pts(list); }

}  // namespace crude
