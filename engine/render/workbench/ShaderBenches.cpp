/*
 * Animates sprites by writing shader properties to their images' own materials on each update, and
 * fits a camera to the screen. The liquid moves layers in its model when a pour starts, then lets
 * fill, colours and the tube's motion catch up over fixed phases. The transition and the rolling
 * board instead work out their picture from a running time. The liquid and the board note home
 * places in OnStart, which their updates build on.
 */
#include "engine/render/workbench/ShaderBenches.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "engine/core/Random.h"
#include "engine/core/time/Time.h"
#include "engine/motion/tweens/Ease.h"
#include "engine/render/Camera.h"
#include "engine/render/Image.h"
#include "engine/render/Screen.h"
#include "engine/scene/SceneFields.h"

inline namespace engine {

REGISTER_CLASS(WorkbenchCamera);
REGISTER_CLASS(LiquidBench);
REGISTER_CLASS(TransitionBench);
REGISTER_CLASS(PiecesBench);

namespace {

// The liquid's bottom and top in the tube sprite's units, as the tubes' set-up writes them.
constexpr Vec2 Range(-1.68f, 1.4f);
// A corner of the tube's mouth in its own space. Animate mirrors it to the side that the tube tips
// towards and turns it to find the lip.
constexpr float MouthHeight = 1.9f;
constexpr float MouthHalfWidth = 0.6f;
constexpr float Lift = 0.7f;
// The mouth stands this far above and short of the other tube's.
constexpr Vec2 OverMouth(0.3f, 0.55f);

// The phases follow one another in this order: the pour runs from 0.9 to 1.9 seconds, the way back
// ends at 2.4, and the next pour starts at 3.3.
constexpr float LiftSeconds = 0.35f;
constexpr float CarrySeconds = 0.55f;
constexpr float PourSeconds = 1.0f;
constexpr float BackSeconds = 0.5f;
constexpr float PauseSeconds = 0.9f;
constexpr float RevealSeconds = 0.4f;

// The surface at rest; Write adds to these three by the tube's waveBoost.
constexpr float IdleWave = 0.025f;
constexpr float IdleFrequency = 5;
constexpr float IdleSpeed = 3.5f;

float Phase(float time, float from, float length) {
    // Gives 0 before the phase and 1 after it, so finished phases hold their end. At time 1.4, a
    // phase of length 1 that starts at 0.9 stands at 0.5. The length must not be 0.
    return std::clamp((time - from) / length, 0.0f, 1.0f);
}

Vec2 Turned(Vec2 point, float degrees) {
    // Turns about the origin, counter-clockwise for positive degrees.
    const float radians = glm::radians(degrees);
    return {point.x * std::cos(radians) - point.y * std::sin(radians),
            point.x * std::sin(radians) + point.y * std::cos(radians)};
}

float Boundary(int index, int capacity) {
    // Index 0 is the bottom and index capacity the top. With a capacity of 4 a layer is 0.77 high,
    // so boundary 1 lies at -0.91.
    return Range.x + (Range.y - Range.x) * static_cast<float>(index) / static_cast<float>(capacity);
}

Color Lighter(const Color& color) {
    // Goes 35% of the way to white: a channel of 0.2 becomes 0.48. The result is opaque whatever
    // the alpha was.
    return {color.r + (1 - color.r) * 0.35f, color.g + (1 - color.g) * 0.35f, color.b + (1 - color.b) * 0.35f, 1};
}

} // namespace

void WorkbenchCamera::Describe(Fields& f) {
    Component::Describe(f);
    f.Optional("width", width);
    f.Optional("height", height);
}

void WorkbenchCamera::OnLateUpdate() {
    const Vec2 screen = Screen::Size();
    // The larger value wins, so a tall, narrow screen raises the size: a width of 10 on 1000 by
    // 2000 pixels asks for 5 * 2 = 10. A screen without width is skipped, as it would divide by 0.
    if (const Ref<Camera> camera = Get<Camera>(); camera && screen.x > 0)
        camera->orthographicSize = std::max(height, width / 2 * screen.y / screen.x);
}

void LiquidBench::Tube::Describe(Fields& f) {
    f.Required("node", node);
    f.Optional("layers", layers);
    f.Optional("hidden", hidden);
    f.Optional("capacity", capacity);
}

void LiquidBench::Describe(Fields& f) {
    Component::Describe(f);
    f.Optional("tubes", tubes);
    f.Optional("pours", pours);
    f.Optional("stream", stream);
    f.Optional("angle", angle);
}

void LiquidBench::OnStart() {
    states.resize(tubes.size());
    for (std::size_t index = 0; index < tubes.size(); ++index) {
        Tube& tube = tubes[index];
        State& state = states[index];
        // Write fills four colour slots, so no tube holds more, and a capacity of 0 would break
        // the divisions for fill and boundaries. It is settled before the lists below are cut to
        // it.
        tube.capacity = std::clamp(tube.capacity, 1, 4);
        // One entry for each place, filled or not, so that any layer's position can index it. The
        // layers' own list stays as long as there are layers.
        tube.hidden.resize(tube.capacity, false);
        if (static_cast<int>(tube.layers.size()) > tube.capacity) tube.layers.resize(tube.capacity);
        state.home = tube.node->LocalPosition();
        state.layers = tube.layers;
        // What the shader shows, kept apart from the model because a pouring tube must show its
        // old layers until the pour ends.
        state.drawn = tube.layers;
        state.hidden = tube.hidden;
        // Shown runs from 0 for hidden to 1 for visible; starting at the goal avoids a reveal on
        // the first update.
        for (const bool hidden : state.hidden) state.shown.push_back(hidden ? 0.0f : 1.0f);
        state.fill = static_cast<float>(state.layers.size()) / static_cast<float>(tube.capacity);
        for (int position = 0; position < 4; ++position) {
            const Ref<Node> mark = tube.node->FindChild(fmt::format("Mark{}", position + 1));
            if (!mark) continue;
            mark->SetActive(position < tube.capacity);
            // The mark sits midway in its layer: the lowest of four lies between -1.68 and -0.91,
            // at -1.295.
            const float middle = (Boundary(position, tube.capacity) + Boundary(position + 1, tube.capacity)) / 2;
            mark->SetLocalPosition({0, middle, 0});
        }
        Write(static_cast<int>(index));
    }
    if (stream) stream->SetActive(false);
}

Material& LiquidBench::MaterialOf(int tube) {
    // Each tube's node needs a child named Liquid with an Image. With a material of its own, one
    // tube's levels don't show in another.
    return tubes[tube].node->FindChild("Liquid")->Get<Image>()->OwnMaterial();
}

// What a tube's set-up and its later updates write.
void LiquidBench::Write(int index) {
    const Tube& tube = tubes[index];
    const State& state = states[index];
    Material& material = MaterialOf(index);
    material.SetVector("_Range", {Range.x, Range.y, 0, 0});
    // A tube has one more boundary than it has layers, so the loop includes the capacity.
    for (int boundary = 0; boundary <= tube.capacity; ++boundary)
        material.SetFloat(fmt::format("_Height{}", boundary), Boundary(boundary, tube.capacity));
    // Writes the empty places too, so that a colour poured away doesn't linger in the material.
    for (int position = 0; position < 4; ++position) {
        const bool filled = position < static_cast<int>(state.drawn.size());
        material.SetColor(fmt::format("_Color0{}", position + 1), filled ? state.drawn[position] : Color(0, 0, 0, 0));
        // The list ends at the capacity, so places beyond it take a fixed 1.
        const float shown = position < tube.capacity ? state.shown[position] : 1.0f;
        material.SetFloat(fmt::format("_ShowColor0{}", position + 1), shown);
        if (const Ref<Node> mark = tube.node->FindChild(fmt::format("Mark{}", position + 1)))
            mark->Get<Image>()->SetColor({1, 1, 1, filled ? 1 - shown : 0});
    }
    material.SetFloat("_FillAmount", state.fill);
    material.SetFloat("_UseElip", state.fill > 0 ? 1 : 0);
    if (!state.drawn.empty()) {
        // Counts the layers up to the one that the surface is in: a fill of 0.6 in a tube of four
        // is 2.4, so the third. The 0.01 keeps a rounding error just above a whole number from
        // counting a layer too many.
        const int level = static_cast<int>(std::ceil(state.fill * static_cast<float>(tube.capacity) - 0.01f));
        const int top = std::clamp(level, 1, static_cast<int>(state.drawn.size())) - 1;
        // A top layer that is still mostly hidden gets a neutral surface, so that its colour isn't
        // given away.
        const bool topShown = state.shown[top] > 0.5f;
        material.SetColor("_ElipColor", topShown ? Lighter(state.drawn[top]) : Color(0.33f, 0.31f, 0.5f, 1));
    }
    // The tilt shape, which a game reads off its curves: the top stretches over the wider level of a turned tube.
    const float tilt = std::abs(glm::radians(tube.node->LocalEulerAngles().z));
    // At a tilt of 60 degrees the cosine of 0.5 doubles the width to 1.1. The floor of 0.3 bounds
    // it as the tube nears lying flat.
    material.SetVector("_ElipWidth", Vec4(Vec2(0.55f / std::max(std::cos(tilt), 0.3f)), 0, 0));
    material.SetVector("_ElipHeight", Vec4(Vec2(0.11f * (1 - 0.4f * std::sin(tilt))), 0, 0));
    // A full boost of 1 gives a height of 0.075, a frequency of 7 and a speed of 9.5.
    const float boost = state.waveBoost;
    material.SetFloat("_Elip_Wave_Height", IdleWave + 0.05f * boost);
    material.SetFloat("_Elip_Wave_Frequence", IdleFrequency + 2 * boost);
    material.SetFloat("_Elip_Wave_Speed", IdleSpeed + 6 * boost);
}

void LiquidBench::OnUpdate() {
    if (states.empty()) return;
    const float delta = Time::Delta();
    for (std::size_t index = 0; index < states.size(); ++index) {
        State& state = states[index];
        // A full boost dies away in about 0.83 seconds.
        state.waveBoost = std::max(0.0f, state.waveBoost - delta * 1.2f);
        for (std::size_t position = 0; position < state.shown.size(); ++position) {
            const float goal = state.hidden[position] ? 0.0f : 1.0f;
            const float change = delta / RevealSeconds;
            // Moves at a steady pace and is held to the distance left, so it lands on the goal
            // without overshooting, whatever the update's length.
            state.shown[position] += std::clamp(goal - state.shown[position], -change, change);
        }
    }
    // A negative index means that no pour was picked yet. If none can run, moving stays -1 and the
    // tubes rest for a full cycle before the next try.
    if (pourIndex < 0 || pourTime >= LiftSeconds + CarrySeconds + PourSeconds + BackSeconds + PauseSeconds) StartPour();
    pourTime += delta;
    if (moving >= 0) Animate(pourTime);
    // Comes last, because it reads the fill, boost and tilt that this update has just set.
    for (std::size_t index = 0; index < states.size(); ++index) Write(static_cast<int>(index));
}

// Picks the next pour that can run, and moves the layers in the model at once, as the rules do.
void LiquidBench::StartPour() {
    pourTime = 0;
    moving = -1;
    // Tries each pour at most once, starting after the last one, so a list with nothing possible
    // ends the loop.
    for (std::size_t tried = 0; tried < pours.size(); ++tried) {
        pourIndex = (pourIndex + 1) % static_cast<int>(pours.size());
        // Back at the first pour, the layers that were hidden at the start are hidden again.
        if (pourIndex == 0) {
            for (std::size_t index = 0; index < tubes.size(); ++index) states[index].hidden = tubes[index].hidden;
        }
        const int from = pours[pourIndex].x;
        const int to = pours[pourIndex].y;
        if (from < 0 || to < 0 || from >= static_cast<int>(tubes.size()) || to >= static_cast<int>(tubes.size()))
            continue;
        State& source = states[from];
        State& target = states[to];
        if (source.layers.empty()) continue;
        const Color colour = source.layers.back();
        // Liquid goes only into an empty tube or onto its own colour.
        if (!target.layers.empty() && target.layers.back() != colour) continue;
        // Counts the matching layers from the top down and stops at a hidden one. Two visible
        // layers of one colour give 2; if the lower is hidden, 1; if the top is hidden, 0, and the
        // pour is passed over.
        int run = 0;
        for (int position = static_cast<int>(source.layers.size()) - 1; position >= 0; --position) {
            if (source.layers[position] != colour || source.hidden[position]) break;
            ++run;
        }
        // Free room limits the pour: a run of 2 into a tube with one free place moves one layer
        // and leaves the other.
        const int amount = std::min(run, tubes[to].capacity - static_cast<int>(target.layers.size()));
        if (amount <= 0) continue;
        moving = from;
        moved = to;
        // These ends are taken before the layers change, as the sums below count from the old
        // sizes. Pouring 2 of 3 layers from a tube of four takes its fill from 0.75 to 0.25.
        fillFrom = source.fill;
        fillTo = static_cast<float>(source.layers.size() - amount) / static_cast<float>(tubes[from].capacity);
        targetFrom = target.fill;
        targetTo = static_cast<float>(target.layers.size() + amount) / static_cast<float>(tubes[to].capacity);
        source.layers.resize(source.layers.size() - amount);
        for (int layer = 0; layer < amount; ++layer) target.layers.push_back(colour);
        // The target shows its new layers at once, since its rising fill uncovers them. The
        // source's drawn list stays, so that the sinking liquid keeps its colour until Animate
        // ends the pour.
        target.drawn = target.layers;
        source.waveBoost = 1;
        if (stream) stream->GetNode().Get<Image>()->SetColor(colour);
        return;
    }
}

void LiquidBench::Animate(float time) {
    State& source = states[moving];
    State& target = states[moved];
    Node& node = *tubes[moving].node;
    // The tube tips towards its target: for one on the right side is 1, and the negative tilt
    // turns it clockwise.
    const float side = target.home.x >= source.home.x ? 1.0f : -1.0f;
    const float tilt = -side * angle;

    const float lift = Eased(Ease::OutQuad, Phase(time, 0, LiftSeconds));
    const float carry = Eased(Ease::InOutSine, Phase(time, LiftSeconds, CarrySeconds));
    const float poured = Phase(time, LiftSeconds + CarrySeconds, PourSeconds);
    const float back = Eased(Ease::InOutSine, Phase(time, LiftSeconds + CarrySeconds + PourSeconds, BackSeconds));

    const Vec3 lifted = source.home + Vec3(0, Lift, 0);
    const Vec2 targetMouth = Vec2(target.home) + Vec2(-side * OverMouth.x, MouthHeight + OverMouth.y);
    const Vec2 mouth(side * MouthHalfWidth, MouthHeight);
    // Solves for the node's place: taking the turned mouth's offset from the wanted mouth position
    // puts the lip over the target once the turn is complete.
    const Vec3 over(targetMouth - Turned(mouth, tilt), source.home.z);
    // The turn grows while the tube is carried and unwinds on the way back; during the pour it
    // holds at the full tilt.
    const float turned = tilt * carry * (1 - back);
    // While pouring, carry is 1 and back is 0, so the tube stays at over.
    const Vec3 place = back > 0 ? glm::mix(over, source.home, back) : glm::mix(lifted, over, carry);
    node.SetLocalPosition(time < LiftSeconds ? glm::mix(source.home, lifted, lift) : place);
    node.SetLocalEulerAngles({0, 0, turned});
    // Raised above the others until it is back in the rack, with its glass one step above its
    // other images.
    const int order = time < LiftSeconds + CarrySeconds + PourSeconds + BackSeconds ? 10 : 0;
    // Children are told apart by name. The last character of a mark's name is read as its number,
    // so those names must end in a single digit, as Mark1 to Mark4 do.
    for (Node* child : node.Children()) {
        if (const Ref<Image> image = child->Get<Image>())
            image->sorting.order = order + (child->Name() == "Glass" ? 1 : 0);
        // The marks of hidden layers stay away while the tube is out of the rack.
        if (child->Name().starts_with("Mark"))
            child->SetActive((order == 0 || time < LiftSeconds) &&
                             child->Name().back() - '0' <= tubes[moving].capacity);
    }

    source.fill = glm::mix(fillFrom, fillTo, poured);
    target.fill = glm::mix(targetFrom, targetTo, poured);
    // Holding the boost at 1 keeps the target rippling during the pour; OnUpdate lets it fade
    // afterwards.
    if (poured > 0 && poured < 1) target.waveBoost = 1;
    // A hidden layer that the pour leaves on top comes into view.
    if (poured >= 1) {
        // This repeats on each update until the next pour, which changes nothing after the first
        // time. OnUpdate fades the uncovered layer in.
        source.drawn = source.layers;
        if (!source.layers.empty()) source.hidden[source.layers.size() - 1] = false;
    }

    if (!stream) return;
    const bool pouring = poured > 0 && poured < 1;
    stream->SetActive(pouring);
    if (!pouring) return;
    const Vec2 lip = Vec2(node.LocalPosition()) + Turned(mouth, turned);
    // Follows the target's rising level: a fill of 0.5 puts the surface 0.14 below the tube's
    // home.
    const float surface = target.home.y + Range.x + (Range.y - Range.x) * target.fill;
    // The minimum keeps the stream from vanishing or turning over when the surface comes up to the
    // lip.
    const float length = std::max(lip.y - surface, 0.1f);
    stream->GetNode().SetLocalPosition({lip.x, lip.y - length / 2, source.home.z});
    // Full width until the last sixth of the pour, then thinning to nothing: at 0.95 poured it is
    // 0.3.
    const float width = std::min(1.0f, (1 - poured) * 6);
    stream->GetNode().SetLocalScale({width, length, 1});
}

void TransitionBench::Describe(Fields& f) {
    Component::Describe(f);
    f.Required("cover", cover);
    f.Optional("screens", screens);
    f.Optional("pictures", pictures);
    f.Optional("duration", duration);
    f.Optional("hold", hold);
    f.Optional("rest", rest);
}

// Forward, covered, back, at rest; the screen beneath changes while covered.
void TransitionBench::OnUpdate() {
    const float cycle = duration * 2 + hold + rest;
    time += Time::Delta();
    // With a duration of 1, a hold of 0.5 and a rest of 1, a cycle lasts 3.5, so time 8 is round 2
    // at 1 second in. The cycle must be longer than 0.
    const int now = static_cast<int>(std::floor(time / cycle));
    const float at = time - static_cast<float>(now) * cycle;
    Material& material = cover->OwnMaterial();
    // Picks a picture once a round, at its start, so that it doesn't change while the cover moves.
    if (now != round) {
        round = now;
        if (!pictures.empty())
            material.SetTexture("_CenterTex", pictures[Random::Effects().Range(0, static_cast<int>(pictures.size()))]);
    }
    const bool covered = at >= duration && at < duration + hold;
    if (covered && !screens.empty()) {
        // Round 0 shows screen 1, and the remainder wraps round to screen 0 after the last.
        const int shown = (round + 1) % static_cast<int>(screens.size());
        for (std::size_t index = 0; index < screens.size(); ++index)
            screens[index]->SetActive(static_cast<int>(index) == shown);
    }
    const float forward = Eased(Ease::InOutCubic, Phase(at, 0, duration));
    const float reverse = Eased(Ease::InOutCubic, Phase(at, duration + hold, duration));
    // Rises to 1, holds while covered, and falls back to 0 for the rest. The angle uses the
    // difference instead, so it turns 360 degrees forward and then unwinds.
    const float progress = forward * (1 - reverse);
    material.SetFloat("_Radius", 1.5f * progress);
    material.SetFloat("_Angle", 360 * (forward - reverse));
    material.SetFloat("_Opacity", 1);
}

namespace {

void SetShine(Node& piece, float location) {
    if (const Ref<Image> image = piece.Get<Image>()) {
        image->OwnMaterial().SetFloat("_ShineLocation", location);
        // The number takes effect through its keyword, which is why both are set together; a piece
        // without an image is left alone.
        image->OwnMaterial().SetKeyword("SHINE", true);
    }
}

void SetBlur(Node& piece, float blur) {
    if (const Ref<Image> image = piece.Get<Image>()) {
        image->OwnMaterial().SetFloat("_Blur", blur);
        // The keyword stays on even for a blur of 0.
        image->OwnMaterial().SetKeyword("BLUR", true);
    }
}

} // namespace

void PiecesBench::Describe(Fields& f) {
    Component::Describe(f);
    f.Optional("board", board);
    f.Optional("rows", rows);
    f.Optional("rolling", rolling);
    f.Optional("step", step);
    f.Optional("wavePause", wavePause);
    f.Optional("samples", samples);
    f.Optional("sampleBlurs", sampleBlurs);
}

void PiecesBench::OnStart() {
    // Kept in the board's order, so that one index finds both a piece and its home.
    for (const Ref<Node>& piece : board) homes.push_back(piece->LocalPosition());
    // Samples and blurs pair up by position, and the shorter list ends the pairing.
    for (std::size_t index = 0; index < samples.size() && index < sampleBlurs.size(); ++index)
        SetBlur(*samples[index], sampleBlurs[index]);
}

namespace {

// At full speed the columns cover 14 * 1.4 = 19.6 units before they slow down.
constexpr float RollSeconds = 1.4f;
constexpr float SlowSeconds = 0.9f;
constexpr float RestSeconds = 1.6f;
constexpr float RollSpeed = 14;
constexpr float ShineSeconds = 0.5f;
constexpr float DiagonalSeconds = 0.08f;

} // namespace

void PiecesBench::OnUpdate() {
    time += Time::Delta();
    // The board is listed column by column, each from its bottom piece up, so a piece's index is
    // column * rows + row. Without rows there are no columns, and the loops below do nothing.
    const int columns = rows > 0 ? static_cast<int>(board.size()) / rows : 0;
    const float height = step * static_cast<float>(rows);

    // The rolling columns: full speed, slowing into place, at rest.
    const float cycle = RollSeconds + SlowSeconds + RestSeconds;
    const float at = std::fmod(time, cycle);
    float offset = 0;
    float blur = 0;
    if (at < RollSeconds) {
        offset = RollSpeed * at;
        blur = 7.5f;
    } else if (at < RollSeconds + SlowSeconds) {
        const float start = RollSpeed * RollSeconds;
        // Rounded up to whole column heights, so that each piece stops on its own home: with a
        // height of 5, 19.6 goes on to 20. The jump to an offset of 0 at rest is then not seen.
        const float goal = height * std::ceil(start / height);
        const float eased = Eased(Ease::OutCubic, (at - RollSeconds) / SlowSeconds);
        offset = start + (goal - start) * eased;
        blur = 1 - eased;
    }
    for (const int column : rolling) {
        if (column < 0 || column >= columns) continue;
        for (int row = 0; row < rows; ++row) {
            const std::size_t index = static_cast<std::size_t>(column * rows + row);
            Node& piece = *board[index];
            const Vec3 home = homes[index];
            const float bottom = homes[column * rows].y;
            // Pieces sink and come in again at the top: in a column 4 high, one that starts 1
            // above the bottom stands at 2.5 after an offset of 2.5. The 64 heights keep the value
            // positive, as fmod would keep a minus sign.
            const float place = std::fmod(home.y - bottom - offset + height * 64, height);
            piece.SetLocalPosition({home.x, bottom + place, home.z});
            SetBlur(piece, blur);
        }
    }

    // The glint runs along the diagonals from the lower left, one after another, then pauses.
    const float waveCycle = static_cast<float>(columns + rows) * DiagonalSeconds + ShineSeconds + wavePause;
    const float waveAt = std::fmod(time, waveCycle);
    for (int column = 0; column < columns; ++column) {
        for (int row = 0; row < rows; ++row) {
            Node& piece = *board[static_cast<std::size_t>(column * rows + row)];
            const Ref<Image> image = piece.Get<Image>();
            if (!image || !image->GetSprite()) continue;
            const Vec2 size = image->LocalRect().Size();
            // Half the diagonal and a little more, so that the glint starts and ends outside the
            // piece.
            const float reach = 0.5f * glm::length(size) + 0.2f;
            // Each diagonal starts 0.08 seconds after the one before: column 2, row 1 waits 0.24,
            // so at 0.49 it is halfway and the glint crosses the middle.
            const float progress = (waveAt - static_cast<float>(column + row) * DiagonalSeconds) / ShineSeconds;
            const bool rolls = std::ranges::find(rolling, column) != rolling.end() && at < RollSeconds + SlowSeconds;
            // Pieces that are rolling or out of their turn get a location far beyond reach, which
            // keeps the glint off them.
            SetShine(piece, progress >= 0 && progress <= 1 && !rolls ? glm::mix(-reach, reach, progress) : -9999.0f);
        }
    }
}

} // namespace engine
