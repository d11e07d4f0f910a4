#pragma once

namespace crude {
// The wobble counter every outline re-jitters on; the shell advances it a few times a second.
inline int boil = 0;
}  // namespace crude
