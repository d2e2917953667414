// Boards written as text: a tube is its layers bottom first, a letter a colour (A is 0), lower case hidden, then after
// "|" its blockers: P place lock, C and a letter a cover of that colour, X a chain, K and "2:3,4" a key at layer 2
// opening the tubes 3 and 4. "." is an empty tube.
#pragma once

#include <cctype>
#include <string>
#include <vector>

#include "games/watersort/rules/Board.h"

namespace CoreKavo {

inline TubeData TubeOf(const std::string& text) {
    TubeData tube;
    const size_t bar = text.find('|');
    for (const char letter : text.substr(0, bar)) {
        if (letter == '.') continue;
        tube.waterDatas.emplace_back(std::toupper(letter) - 'A', std::islower(letter) != 0, std::vector<int>{});
    }
    if (bar == std::string::npos) return tube;
    const std::string flags = text.substr(bar + 1);
    for (size_t k = 0; k < flags.size(); ++k) {
        switch (flags[k]) {
            case 'P':
                tube.isPlaceLocked = true;
                break;
            case 'C':
                tube.isCovered = true;
                tube.uncoverColorId = flags[++k] - 'A';
                break;
            case 'X':
                tube.isChainLocked = true;
                tube.keyUnlockChainId = 0;
                break;
            case 'K': {
                tube.hasKey = true;
                tube.keyId = 0;
                const size_t layer = static_cast<size_t>(flags[++k] - '0');
                ++k; // ':'
                std::vector<int> opens;
                while (k + 1 < flags.size() && std::isdigit(flags[k + 1])) {
                    opens.push_back(flags[++k] - '0');
                    if (k + 1 < flags.size() && flags[k + 1] == ',') ++k;
                }
                tube.waterDatas[layer].hasKey = true;
                tube.waterDatas[layer].lockTubes = opens;
                break;
            }
            default:
                break;
        }
    }
    return tube;
}

inline LevelDetailConfig LevelOf(const std::vector<std::string>& tubes) {
    LevelDetailConfig level;
    level.id = 1;
    for (const std::string& text : tubes) level.tubes.push_back(TubeOf(text));
    return level;
}

inline WaterSortBoard BoardOf(const std::vector<std::string>& tubes) {
    WaterSortBoard board;
    board.Build(LevelOf(tubes));
    return board;
}

// The tubes as written above; blockers as they stand now, K while the key is held.
inline std::string TextOf(const WaterSortBoard& board) {
    std::string text;
    for (const TubeModel& tube : board.Tubes()) {
        if (!text.empty()) text += ' ';
        std::string layers;
        for (int p = 0; p < tube.CurrentCapacity(); ++p) {
            const char letter = static_cast<char>('A' + tube.colors[static_cast<size_t>(p)]);
            layers += tube.IsHidden(p) ? static_cast<char>(std::tolower(letter)) : letter;
        }
        std::string flags;
        if (tube.isPlaceLocked) flags += 'P';
        if (tube.isCovered) flags += std::string("C") + static_cast<char>('A' + tube.RequireColorId());
        if (tube.isChainLocked) flags += 'X';
        if (tube.hasKey) flags += 'K';
        text += (layers.empty() ? "." : layers) + (flags.empty() ? "" : "|" + flags);
    }
    return text;
}

} // namespace CoreKavo
