/*
 * Fills lines greedily: words join the current line until the canvas measures the trial wider than
 * width, then that line closes and the word opens the next.
 */
#include "view/crude/wrap.h"

#include "ports/canvas.h"

namespace crude {

std::vector<std::string> wrap(Canvas& cv, const std::string& s, float width, float size) {
    std::vector<std::string> lines;
    std::string line;
    std::size_t i = 0;
    while (i <= s.size()) {
        std::size_t j = s.find(' ', i);
        if (j == std::string::npos) j = s.size();
        std::string word = s.substr(i, j - i);
        i = j + 1;
        // Repeated or outer spaces give empty words; skipping them means blank input returns no
        // lines.
        if (word.empty()) continue;
        std::string trial = line.empty() ? word : line + " " + word;
        if (!line.empty() && cv.measure(trial, size) > width) {
            lines.push_back(line);
            line = word;
        } else {
            line = trial;
        }
    }
    if (!line.empty()) lines.push_back(line);
    return lines;
}

}  // namespace crude
