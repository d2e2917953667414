#include "engine/physics/SpriteOutline2D.h"

#include <algorithm>
#include <future>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <unordered_map>

#include "engine/core/async/MainThread.h"
#include "engine/render/Texture.h"

inline namespace engine {

std::vector<Path2D> TraceOutline(const Bitmap& bitmap, Vec2 size, int threshold, float tolerance) {
    const int w = bitmap.Width();
    const int h = bitmap.Height();
    const auto solid = [&](int x, int y) {
        return x >= 0 && y >= 0 && x < w && y < h && bitmap.At(x, y).a > threshold;
    };
    // Pixel corners are numbered y * (w + 1) + x, y down. Each edge between a solid and a clear pixel runs with the
    // solid on its left as seen with y up, so outlines come counter-clockwise and holes clockwise.
    const auto corner = [&](int x, int y) { return y * (w + 1) + x; };
    std::unordered_multimap<int, int> next;
    for (int y = 0; y <= h; ++y) {
        for (int x = 0; x <= w; ++x) {
            // Horizontal edge at the top of pixel row y, from corner (x, y) to (x + 1, y).
            if (x < w && solid(x, y) != solid(x, y - 1)) {
                if (solid(x, y))
                    next.emplace(corner(x + 1, y), corner(x, y));
                else
                    next.emplace(corner(x, y), corner(x + 1, y));
            }
            // Vertical edge at the left of pixel column x.
            if (y < h && solid(x, y) != solid(x - 1, y)) {
                if (solid(x, y))
                    next.emplace(corner(x, y), corner(x, y + 1));
                else
                    next.emplace(corner(x, y + 1), corner(x, y));
            }
        }
    }
    std::vector<Path2D> paths;
    while (!next.empty()) {
        const int start = next.begin()->first;
        std::vector<int> loop;
        int at = start;
        while (true) {
            const auto found = next.find(at);
            if (found == next.end()) break;
            loop.push_back(at);
            at = found->second;
            next.erase(found);
            if (at == start) break;
        }
        if (loop.size() < 4) continue;
        Path2D path;
        for (const int c : loop) {
            const float x = static_cast<float>(c % (w + 1));
            const float y = static_cast<float>(c / (w + 1));
            path.emplace_back(x, y);
        }
        path = Simplify(path, tolerance);
        for (Vec2& p : path)
            p = Vec2((p.x / static_cast<float>(w) - 0.5f) * size.x, (0.5f - p.y / static_cast<float>(h)) * size.y);
        if (path.size() >= 3) paths.push_back(std::move(path));
    }
    return paths;
}

namespace {

// The pixels of a sprite's page, read once however many of its sprites are traced in this frame: a stage builds several
// plates of one page at once, and reading a page takes far longer than tracing a sprite. Let go of at the next frame.
const Bitmap& PageOf(const Sprite& sprite) {
    static std::weak_ptr<const Texture> page;
    static std::unique_ptr<Bitmap> pixels;
    if (!pixels || page.lock() != sprite.Page()) {
        if (!pixels) MainThread::Post({App, [] { pixels.reset(); }});
        pixels = std::make_unique<Bitmap>(sprite.Page()->ToBitmap());
        page = sprite.Page();
    }
    return *pixels;
}

using Outlines = std::map<std::string, std::vector<Path2D>>;

Outlines& Traced() {
    static Outlines traced;
    return traced;
}

// Only a page read from a file is kept: the others may change.
bool IsFromFile(const Sprite& sprite) {
    return sprite.Page() && sprite.Page()->HasMipmaps();
}

// What a thread is tracing, and the names of the sprites that it traces.
struct Ahead {
    std::future<Outlines> outlines;
    std::set<std::string> names;
};

Ahead& Tracing() {
    static Ahead ahead;
    return ahead;
}

// Reads each page once, in the order given, and lets it go before the next.
Outlines TraceApart(const std::vector<Sprite>& sprites) {
    Outlines outlines;
    std::shared_ptr<const Texture> page;
    std::optional<Bitmap> pixels;
    for (const Sprite& sprite : sprites) {
        if (sprite.Page() != page) {
            page = sprite.Page();
            pixels = page->ToBitmap();
        }
        outlines[sprite.Name()] = TraceOutline(sprite.CutFrom(*pixels), sprite.Size());
    }
    return outlines;
}

// What a thread traced joins the outlines kept, once one of its sprites is wanted.
void TakeAhead(const std::string& name) {
    Ahead& ahead = Tracing();
    if (!ahead.outlines.valid() || !ahead.names.contains(name)) return;
    ahead.names.clear();
    Outlines outlines = ahead.outlines.get();
    Traced().merge(outlines);
}

} // namespace

void TraceOutlinesAhead(const std::vector<Sprite>& sprites) {
    Ahead& ahead = Tracing();
    // One thread at a time; a later call after the first's outlines are taken.
    if (ahead.outlines.valid()) return;
    std::vector<Sprite> wanted;
    for (const Sprite& sprite : sprites) {
        if (!sprite || sprite.Name().empty() || !IsFromFile(sprite) || Traced().contains(sprite.Name())) continue;
        if (ahead.names.insert(sprite.Name()).second) wanted.push_back(sprite);
    }
    if (wanted.empty()) return;
    std::ranges::stable_sort(wanted, {}, [](const Sprite& sprite) { return sprite.Page().get(); });
    ahead.outlines = std::async(std::launch::async, [wanted = std::move(wanted)] { return TraceApart(wanted); });
}

const std::vector<Path2D>& SpriteOutline(const Sprite& sprite) {
    Outlines& traced = Traced();
    static const std::vector<Path2D> none;
    if (!sprite) return none;
    if (!sprite.Name().empty()) TakeAhead(sprite.Name());
    const auto found = traced.find(sprite.Name());
    if (found != traced.end() && !sprite.Name().empty()) return found->second;
    const bool fromFile = IsFromFile(sprite);
    std::vector<Path2D> paths =
        TraceOutline(fromFile ? sprite.CutFrom(PageOf(sprite)) : sprite.ToBitmap(), sprite.Size());
    if (sprite.Name().empty()) {
        static std::vector<Path2D> last;
        last = std::move(paths);
        return last;
    }
    return traced[sprite.Name()] = std::move(paths);
}

} // namespace engine
