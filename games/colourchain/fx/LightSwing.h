// A stage light that hangs from its pivot: it swings to a random side by 15 to 40 degrees and back, for ever, at a
// random pace between `minSeconds` and `maxSeconds` a swing. The swing lives as long as the light's node.
#pragma once

inline namespace engine {
class Node;
class RandomStream;
} // namespace engine

namespace ZMR {

void SwingLight(Node& light, RandomStream& random, float minSeconds, float maxSeconds);

} // namespace ZMR
