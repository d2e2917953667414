/*
 * Hangs twelve procedurally drawn plates on screws and lets the screws be taken out, by a press or
 * by a seeded script. Build gives a plate its picture, body, collider and screws, then calls Pin,
 * which chooses the body type from the number of screws still in. Unscrew goes through Pin again,
 * so that count alone decides whether a plate is held. Plates and screws name each other by index
 * into two vectors, so neither may be reordered or have elements erased. OnUpdate handles presses,
 * while OnFixedUpdate runs the script, retires plates that left the view and nudges loose ones at
 * rest.
 */
#include "engine/physics/workbench/PlatesWorkbench.h"

#include <algorithm>
#include <cmath>

#include "engine/content/Fields.h"
#include "engine/core/Random.h"
#include "engine/input/Input.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PhysicsLayers.h"
#include "engine/render/Camera.h"
#include "engine/render/Image.h"
#include "engine/render/Texture.h"

inline namespace engine {
namespace {

// Used both to rasterise the pictures and to create their sprites, so a change here alters the
// sharpness and not the size.
constexpr float PixelsPerUnit = 50;
constexpr float Thickness = 0.42f;
constexpr float HoleRadius = 0.25f;
// 0.05 smaller than the hole, which leaves the plate play to swing; the drawn head is larger than
// the hole and hides the gap.
constexpr float ScrewRadius = 0.2f;
constexpr float ScrewDrawnRadius = 0.27f;
constexpr float TouchRadius = 0.4f;
// This and RestNudge are multiplied by the plate's mass where they are applied, so they are
// changes of speed and act alike on large and small plates.
constexpr float ReleaseImpulse = 0.6f;
constexpr float RestNudge = 0.08f;

struct Capsule {
    Vec2 from;
    Vec2 to;
};

// Parts and holes are relative to `at`, which is itself in the workbench node's frame.
struct PlateShape {
    Vec2 at;
    std::vector<Capsule> parts;
    std::vector<Vec2> holes;
    Color32 top;
    Color32 bottom;
    Color32 lip;
};

// Takes 0xRRGGBB; the casts keep the low byte of each shift, so 0xffc93c gives 255, 201, 60.
Color32 Hex(uint32_t rgb) {
    return {static_cast<uint8_t>(rgb >> 16), static_cast<uint8_t>(rgb >> 8), static_cast<uint8_t>(rgb), 255};
}

// The look's colours: gold, green, blue, coral, violet and the cases' teal.
struct Palette {
    uint32_t top, bottom, lip;
};
constexpr Palette Palettes[] = {{0xffc93c, 0xf08a12, 0xa8570a}, {0x7bea6a, 0x1fae4b, 0x127335},
                                {0x5cc8ff, 0x2470ee, 0x1747a8}, {0xff8a7a, 0xe63558, 0x9a1c3c},
                                {0x9a7bff, 0x5b3ad6, 0x38209a}, {0x2fd4c8, 0x109aa6, 0x0a6b86}};

// Twelve plates in three columns and four rows; each an L, U, T, bar, hook or ring, with one to four holes.
std::vector<PlateShape> Shapes() {
    // Columns lie at x -3.3, 0 and 3.3 and rows run from y 5.1 down to -5.1, which centres the
    // grid on the node.
    const auto at = [](int column, int row) { return Vec2(-3.3f + 3.3f * column, 5.1f - 3.4f * row); };
    std::vector<PlateShape> shapes = {
        {at(0, 0), {{{-1, 0.8f}, {-1, -0.8f}}, {{-1, -0.8f}, {1, -0.8f}}}, {{-1, 0.8f}, {1, -0.8f}}},
        {at(1, 0),
         {{{-1.1f, 0.7f}, {-1.1f, -0.7f}}, {{-1.1f, -0.7f}, {1.1f, -0.7f}}, {{1.1f, -0.7f}, {1.1f, 0.7f}}},
         {{-1.1f, 0.7f}}},
        {at(2, 0), {{{-1.1f, 0.8f}, {1.1f, 0.8f}}, {{0, 0.8f}, {0, -0.9f}}}, {{-1.1f, 0.8f}, {1.1f, 0.8f}, {0, -0.9f}}},
        {at(0, 1), {{{-1.1f, -0.8f}, {1.1f, 0.8f}}}, {{-1.1f, -0.8f}, {1.1f, 0.8f}}},
        {at(1, 1),
         {{{-0.9f, 0.9f}, {0.9f, 0.9f}},
          {{0.9f, 0.9f}, {0.9f, -0.9f}},
          {{0.9f, -0.9f}, {-0.9f, -0.9f}},
          {{-0.9f, -0.9f}, {-0.9f, 0.9f}}},
         {{-0.9f, 0.9f}, {0.9f, 0.9f}, {0.9f, -0.9f}, {-0.9f, -0.9f}}},
        {at(2, 1), {{{0.9f, 0.9f}, {0.9f, -0.6f}}, {{0.9f, -0.6f}, {-0.9f, -0.9f}}}, {{0.9f, 0.9f}}},
        {at(0, 2),
         {{{-1.1f, 0.7f}, {1.1f, 0.7f}}, {{-1.1f, 0.7f}, {-1.1f, -0.9f}}, {{1.1f, 0.7f}, {1.1f, -0.9f}}},
         {{-1.1f, 0.7f}, {1.1f, 0.7f}, {1.1f, -0.9f}}},
        {at(1, 2), {{{-1.1f, 0}, {1.1f, 0}}, {{0, 0.9f}, {0, -0.9f}}}, {{-1.1f, 0}, {0, 0.9f}}},
        {at(2, 2), {{{-0.9f, 0.9f}, {0.9f, -0.9f}}, {{-0.9f, -0.9f}, {0.9f, 0.9f}}}, {{0.9f, 0.9f}}},
        {at(0, 3), {{{-1.1f, 0.6f}, {0.9f, 0.6f}}, {{0.9f, 0.6f}, {0.9f, -0.9f}}}, {{-1.1f, 0.6f}, {0.9f, -0.9f}}},
        {at(1, 3),
         {{{-1.1f, 0.8f}, {1.1f, 0.8f}}, {{-1.1f, -0.8f}, {1.1f, -0.8f}}, {{0, 0.8f}, {0, -0.8f}}},
         {{-1.1f, 0.8f}, {1.1f, -0.8f}, {-1.1f, -0.8f}, {1.1f, 0.8f}}},
        {at(2, 3),
         {{{-0.9f, 0.8f}, {-0.9f, -0.8f}}, {{-0.9f, -0.8f}, {0.9f, -0.8f}}, {{0.9f, -0.8f}, {0.9f, 0.4f}}},
         {{-0.9f, 0.8f}, {0.9f, 0.4f}, {-0.9f, -0.8f}}},
    };
    for (size_t i = 0; i < shapes.size(); ++i) {
        // The colours wrap round: plate 7 takes palette 7 % 6 = 1, the green.
        const Palette& palette = Palettes[i % std::size(Palettes)];
        shapes[i].top = Hex(palette.top);
        shapes[i].bottom = Hex(palette.bottom);
        shapes[i].lip = Hex(palette.lip);
    }
    return shapes;
}

float SegmentDistance(Vec2 p, Vec2 a, Vec2 b) {
    const Vec2 ab = b - a;
    // The clamp keeps the nearest point on the segment: for p (3, 1) and a segment from (0, 0) to
    // (2, 0), t is 6 / 4, clamped to 1, and the distance is taken to (2, 0). A segment of no
    // length would divide by zero, so it counts as a point.
    const float t = glm::dot(ab, ab) > 0 ? std::clamp(glm::dot(p - a, ab) / glm::dot(ab, ab), 0.0f, 1.0f) : 0;
    return glm::distance(p, a + ab * t);
}

// Signed distance in world units: negative inside the plate, holes cut out.
float PlateDistance(const PlateShape& shape, Vec2 p) {
    float d = std::numeric_limits<float>::max();
    for (const Capsule& part : shape.parts) d = std::min(d, SegmentDistance(p, part.from, part.to) - Thickness);
    // The minimum above joins the parts and the maximum here cuts, so holes must come last or a
    // part would fill them again. At a hole's centre on a bar, -0.42 becomes 0.25, which is
    // outside.
    for (const Vec2& hole : shape.holes) d = std::max(d, HoleRadius - glm::distance(p, hole));
    return d;
}

// Gives a at t = 0 and b at t = 1. Callers keep t within that range, as a result beyond 0 to 255
// would not fit the cast.
Color32 Mix(Color32 a, Color32 b, float t) {
    const auto m = [t](uint8_t x, uint8_t y) {
        return static_cast<uint8_t>(std::lround(static_cast<float>(x) + (static_cast<float>(y) - x) * t));
    };
    return {m(a.r, b.r), m(a.g, b.g), m(a.b, b.b), m(a.a, b.a)};
}

// The plate's picture: a glossy gradient body with a darker lip at its edges and a light rim along its top.
Sprite PlateSprite(const PlateShape& shape, Vec2& centre) {
    // The box starts inside out, so the first part sets both corners.
    Vec2 low(1e9f), high(-1e9f);
    for (const Capsule& part : shape.parts) {
        low = glm::min(low, glm::min(part.from, part.to));
        high = glm::max(high, glm::max(part.from, part.to));
    }
    // The parts are centre lines, so the box grows by their radius, and by 3 pixels more to keep
    // the soft edge off the picture's border.
    low -= Vec2(Thickness + 0.06f);
    high += Vec2(Thickness + 0.06f);
    // The picture's middle seen from the plate's origin. It need not be zero: the T spans y -0.9
    // to 0.8, which puts it at -0.05. Build shifts picture and collider by it.
    centre = (low + high) * 0.5f;
    const int w = static_cast<int>(std::ceil((high.x - low.x) * PixelsPerUnit));
    const int h = static_cast<int>(std::ceil((high.y - low.y) * PixelsPerUnit));
    Bitmap bitmap(w, h, Color32{0, 0, 0, 0});
    const float pixel = 1 / PixelsPerUnit;
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const Vec2 p =
                Vec2(low.x + (static_cast<float>(x) + 0.5f) * pixel, high.y - (static_cast<float>(y) + 0.5f) * pixel);
            const float d = PlateDistance(shape, p);
            // Fades over one pixel across the edge: half covered at d = 0, full from half a pixel
            // inside, clear from half a pixel outside.
            const float alpha = std::clamp(0.5f - d / pixel, 0.0f, 1.0f);
            if (alpha <= 0) continue;
            // Runs from 0 at the edge to 1 at 0.09 units inside, 4.5 pixels, where the lip has
            // wholly given way to the gradient.
            const float depth = std::clamp(-d / 0.09f, 0.0f, 1.0f);
            Color32 colour = Mix(shape.top, shape.bottom, std::clamp((high.y - p.y) / (high.y - low.y), 0.0f, 1.0f));
            colour = Mix(shape.lip, colour, depth);
            // Light from above: the edge whose outside lies upwards shines.
            const float above = PlateDistance(shape, p + Vec2(0, 0.05f));
            // The white is 45 percent at the edge and gone at full depth. The material just below
            // a hole shines too, since going up from there also leads out of the plate.
            if (above > d && depth < 1) colour = Mix(colour, Color32{255, 255, 255, 255}, 0.45f * (1 - depth));
            colour.a = static_cast<uint8_t>(std::lround(alpha * 255));
            bitmap.At(x, y) = colour;
        }
    }
    return Sprite::Create(Texture::Create(bitmap), PixelsPerUnit);
}

Sprite ScrewSprite() {
    // Drawn on the first call and shared by all screws.
    static const Sprite sprite = [] {
        const int size = static_cast<int>(2 * ScrewDrawnRadius * PixelsPerUnit);
        Bitmap bitmap(size, size, Color32{0, 0, 0, 0});
        const float r = static_cast<float>(size) / 2;
        for (int y = 0; y < size; ++y) {
            for (int x = 0; x < size; ++x) {
                // Measured in pixels from the centre with y up, unlike the plates' world units, so
                // the 3 and 2.2 below are pixels.
                const Vec2 p(static_cast<float>(x) + 0.5f - r, r - static_cast<float>(y) - 0.5f);
                const float d = glm::length(p);
                const float alpha = std::clamp(r - d, 0.0f, 1.0f);
                if (alpha <= 0) continue;
                Color32 colour = Mix(Hex(0xf4f1ff), Hex(0x8d88b0), std::clamp(0.5f - p.y / (2 * r), 0.0f, 1.0f));
                if (d > r - 3) colour = Hex(0x4a4570);
                // A cross slot, turned a little.
                const Vec2 q(p.x * 0.94f - p.y * 0.34f, p.x * 0.34f + p.y * 0.94f);
                // The turn by about 20 degrees keeps lengths, so each arm is some 4.4 pixels wide
                // and stops at 0.62 of the radius.
                if (d < r * 0.62f && (std::abs(q.x) < 2.2f || std::abs(q.y) < 2.2f)) colour = Hex(0x3b3560);
                colour.a = static_cast<uint8_t>(std::lround(alpha * 255));
                bitmap.At(x, y) = colour;
            }
        }
        return Sprite::Create(Texture::Create(bitmap), PixelsPerUnit);
    }();
    return sprite;
}

} // namespace

REGISTER_CLASS(PlatesWorkbench);

void PlatesWorkbench::Describe(Fields& f) {
    Component::Describe(f);
    f.Optional("hang", hang);
}

void PlatesWorkbench::OnCreate() {
    // Plates of one layer meet each other and the screws; plates of two layers pass behind each other.
    for (int a = 0; a < PlateLayers; ++a)
        for (int b = 0; b < PlateLayers; ++b)
            PhysicsLayers::SetCollide(FirstPlateLayer + a, FirstPlateLayer + b, a == b);
    PhysicsLayers::SetCollide(ScrewLayer, ScrewLayer, false);
    Build();
}

// Expects both vectors empty, as i also serves as the plate's index for its screws and for Pin.
void PlatesWorkbench::Build() {
    const std::vector<PlateShape> shapes = Shapes();
    for (size_t i = 0; i < shapes.size(); ++i) {
        const PlateShape& shape = shapes[i];
        Vec2 centre;
        const Sprite sprite = PlateSprite(shape, centre);
        const Ref<Node> node = Node::Create("Plate " + std::to_string(i), GetNode());
        // Neighbours in a row or a column lie on different layers.
        const int column = static_cast<int>(i % 3);
        const int row = static_cast<int>(i / 3);
        // Gives offsets 0 to 3, so PlateLayers must cover four: plate 4, in column 1 and row 1,
        // gets 1 + 2 = 3. Plates two columns or two rows apart share a layer and can meet.
        node->SetLayer(FirstPlateLayer + (column % 2) + 2 * (row % 2));
        node->SetLocalPosition(Vec3(shape.at, 0));
        const Ref<Node> picture = Node::Create("Picture", node);
        picture->SetLocalPosition(Vec3(centre, 0));
        const Ref<Image> image = picture->Add<Image>();
        image->SetSprite(sprite);
        image->sorting.order = static_cast<int>(i);
        const Ref<Rigidbody2D> body = node->Add<Rigidbody2D>();
        body->SetContinuous(true);
        body->SetAngularDamping(0.3f);
        const Ref<PolygonCollider2D> collider = node->Add<PolygonCollider2D>();
        collider->SetPathsFromSprite(sprite);
        // The outline is about the sprite's centre, so it needs the same shift as the picture to
        // lie on it.
        collider->SetOffset(centre);
        // Added before its screws, because the loop below records them through plates.back().
        plates.push_back({node, body, {}, false});
        for (const Vec2& hole : shape.holes) {
            // A child of the workbench and not of the plate, so the screw stays put when the plate
            // swings or falls.
            const Ref<Node> screw = Node::Create("Screw " + std::to_string(screws.size()), GetNode());
            screw->SetLayer(ScrewLayer);
            screw->SetLocalPosition(Vec3(shape.at + hole, 0));
            const Ref<Image> head = screw->Add<Image>();
            head->SetSprite(ScrewSprite());
            // Above the plates' orders of 0 to 11, so heads are drawn over neighbouring plates
            // too.
            head->sorting.order = 100;
            screw->Add<Rigidbody2D>()->SetBodyType(RigidbodyType2D::Static);
            screw->Add<CircleCollider2D>()->SetRadius(ScrewRadius);
            // The size before the push is the index the new screw is about to get.
            plates.back().screws.push_back(static_cast<int>(screws.size()));
            screws.push_back({screw, static_cast<int>(i), true});
        }
        // Has to follow the loop: with no screws recorded yet the count would be 0 and the plate
        // would be let go.
        Pin(static_cast<int>(i));
    }
}

int PlatesWorkbench::PinsOf(int plate) const {
    // Counted afresh from the screws, so there is no stored number to keep in step. An index out
    // of range throws.
    const Plate& held = plates.at(static_cast<size_t>(plate));
    return static_cast<int>(
        std::ranges::count_if(held.screws, [&](int screw) { return screws[static_cast<size_t>(screw)].in; }));
}

bool PlatesWorkbench::HasScrew(int screw) const {
    return screws.at(static_cast<size_t>(screw)).in;
}

// Two pins or more hold the plate still; on one it hangs and swings, on none it falls.
void PlatesWorkbench::Pin(int index) {
    Plate& plate = plates[static_cast<size_t>(index)];
    const int pins = PinsOf(index);
    plate.body->SetBodyType(pins >= 2 ? RigidbodyType2D::Kinematic : RigidbodyType2D::Dynamic);
    if (pins >= 2) {
        // A kinematic body goes on moving at whatever velocity it has, so it is stopped here.
        plate.body->SetVelocity(Vec2(0));
        plate.body->SetAngularVelocity(0);
        return;
    }
    // Other modes add no joint and leave the plate to the contact between its hole and the screw.
    if (hang != Hang::Hinge || pins != 1) return;
    for (const int s : plate.screws) {
        if (!screws[static_cast<size_t>(s)].in) continue;
        // The joint sits on the screw's node, which Unscrew deactivates; GetOrAdd keeps a repeated
        // call from stacking joints.
        const Ref<HingeJoint2D> hinge = screws[static_cast<size_t>(s)].node->GetOrAdd<HingeJoint2D>();
        hinge->SetConnectedBody(plate.body);
    }
}

bool PlatesWorkbench::Unscrew(int index) {
    Screw& screw = screws.at(static_cast<size_t>(index));
    if (!screw.in) return false;
    // Cleared before PinsOf and Pin, which both count it.
    screw.in = false;
    screw.node->SetActive(false);
    const Plate& plate = plates[static_cast<size_t>(screw.plate)];
    const bool released = PinsOf(screw.plate) == 1;
    // Comes before the push, since an impulse does not move a kinematic body. Going from three
    // screws to two leaves the plate kinematic and unpushed; going from one to none lets it fall
    // without a push.
    Pin(screw.plate);
    // Let go of one of two screws, the plate starts its swing away from the middle.
    if (released) {
        const float away = plate.body->Position().x < 0 ? -1.0f : 1.0f;
        plate.body->AddForce(Vec2(away * ReleaseImpulse * plate.body->Mass(), 0), ForceMode2D::Impulse);
    }
    return true;
}

std::vector<PlatesWorkbench::Pose> PlatesWorkbench::Poses() const {
    std::vector<Pose> poses;
    for (const Plate& plate : plates) poses.push_back({plate.body->Position(), plate.body->Rotation(), plate.fallen});
    return poses;
}

void PlatesWorkbench::Script(uint32_t seed, int count, int stepsApart) {
    scriptSeed = seed;
    scriptLeft = count;
    scriptApart = std::max(1, stepsApart);
    // Makes the first pull come on the next fixed step. With stepsApart 3 the pulls fall on steps
    // 1, 4 and 7 from here. A new call replaces a script still running.
    scriptWait = 0;
}

void PlatesWorkbench::OnFixedUpdate() {
    ++steps;
    if (scriptLeft > 0 && --scriptWait <= 0) {
        // Gathered anew for each pull, as presses may have taken screws out in between.
        std::vector<int> left;
        for (int i = 0; i < ScrewCount(); ++i)
            if (HasScrew(i)) left.push_back(i);
        // A fresh stream with the next seed for each pull, so the choice depends on that seed and
        // the screws left, not on earlier draws.
        RandomStream chance(scriptSeed++);
        if (left.empty())
            scriptLeft = 0;
        else {
            Unscrew(left[chance.Index(left.size())]);
            --scriptLeft;
            scriptWait = scriptApart;
        }
    }
    const Ref<Camera> camera = Camera::Main();
    // The lower edge of the orthographic view, whose size is half its height: a camera at y 0 with
    // size 8 gives -8.
    const float bottom = camera ? camera->GetNode().Position().y - camera->orthographicSize : -12;
    for (size_t i = 0; i < plates.size(); ++i) {
        Plate& plate = plates[i];
        if (plate.fallen || PinsOf(static_cast<int>(i)) > 0) continue;
        const Bounds bounds = plate.node->Get<PolygonCollider2D>()->WorldBounds();
        // Tests the top of the bounds, so the whole plate is out of view before it goes. It stays
        // in the vector to keep the indices valid.
        if (bounds.max.y < bottom) {
            plate.fallen = true;
            plate.node->SetActive(false);
            continue;
        }
        // A loose plate that came to rest across a screw slides off it.
        if (glm::dot(plate.body->Velocity(), plate.body->Velocity()) < 0.1f &&
            std::abs(plate.body->AngularVelocity()) < 1) {
            // Slow means below about 0.32 units a second, the root of 0.1. The nudge repeats on
            // each step while that holds, so small pushes add up until the plate moves.
            const float away = plate.body->Position().x < 0 ? -1.0f : 1.0f;
            plate.body->AddForce(Vec2(away * RestNudge * plate.body->Mass(), 0), ForceMode2D::Impulse);
        }
    }
}

void PlatesWorkbench::OnUpdate() {
    const Ref<Camera> camera = Camera::Main();
    if (!camera || !Input::PointerDown()) return;
    // The negated z is the distance from the camera to the plane z = 0 where the plates lie: 10
    // for a camera at z -10.
    const Vec3 world = camera->ScreenToWorld(Vec3(Input::PointerPosition(), -camera->GetNode().Position().z));
    const Vec2 point(world);
    int nearest = -1;
    for (const Ref<Collider2D>& hit : Physics2D::OverlapCircleAll(point, TouchRadius, LayerMask::Only(ScrewLayer))) {
        for (int i = 0; i < ScrewCount(); ++i) {
            if (!HasScrew(i) ||
                &screws[static_cast<size_t>(i)].node->Get<Collider2D>().Get()->GetNode() != &hit->GetNode())
                continue;
            const auto distance = [&](int s) {
                return glm::distance(Vec2(screws[static_cast<size_t>(s)].node->Position()), point);
            };
            // Several screws can be within reach of one press, so the one whose centre is nearest
            // wins; on a tie the first found stays.
            if (nearest < 0 || distance(i) < distance(nearest)) nearest = i;
        }
    }
    if (nearest >= 0) Unscrew(nearest);
}

} // namespace engine
