#include <algorithm>
#include <cmath>
#include <cstring>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <tuple>

#include <fmt/format.h>

#include "engine/core/maths/Numbers.h"
#include "engine/core/text/Base64.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/Graphic.h"
#include "engine/render/Image.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Outline.h"
#include "engine/render/Screen.h"
#include "engine/render/Texture.h"
#include "engine/render/Window.h"
#include "engine/render/gl/MeshPainter.h"
#include "engine/render/meshes/Material.h"
#include "engine/render/meshes/Mesh3D.h"
#include "engine/render/meshes/Model3D.h"
#include "engine/render/particles/Particles.h"
#include "engine/scene/Scenes.h"
#include "tests/support/Harness.h"

namespace {

// Every triangle winds outward, the way its vertices' normals point; on a closed shape about the origin, they point
// away from it.
void ExpectOutward(const Mesh3D& mesh, bool closed = true) {
    const auto& vertices = mesh.Vertices();
    const auto& indices = mesh.Indices();
    ASSERT_EQ(indices.size() % 3, 0u);
    for (std::size_t i = 0; i < indices.size(); i += 3) {
        const Vertex3D& a = vertices[indices[i]];
        const Vertex3D& b = vertices[indices[i + 1]];
        const Vertex3D& c = vertices[indices[i + 2]];
        const Vec3 out = glm::cross(b.position - a.position, c.position - a.position);
        if (glm::length(out) < 1e-7f) continue;
        ASSERT_GT(glm::dot(out, a.normal + b.normal + c.normal), 0) << "triangle " << i / 3;
        if (closed) ASSERT_GT(glm::dot(a.position, a.normal), 0) << "vertex " << indices[i];
    }
}

TEST(Meshes, ShapesFillTheirSizeAndFaceOutward) {
    struct Case {
        std::string name;
        std::shared_ptr<Mesh3D> mesh;
        Vec3 size;
    };
    const Case cases[] = {
        {"box", Mesh3D::RoundedBox({1, 0.3f, 1.4f}, 0.1f, 3), {1, 0.3f, 1.4f}},
        {"bevelled box", Mesh3D::RoundedBox({0.72f, 0.3f, 0.94f}, 0.07f, 1), {0.72f, 0.3f, 0.94f}},
        {"sharp box", Mesh3D::RoundedBox({2, 2, 2}, 0), {2, 2, 2}},
        {"rounding beyond the box", Mesh3D::RoundedBox({1, 0.2f, 1}, 5), {1, 0.2f, 1}},
        {"cylinder", Mesh3D::Cylinder(0.5f, 2, 16), {1, 2, 1}},
    };
    for (const auto& [name, mesh, size] : cases) {
        SCOPED_TRACE(name);
        EXPECT_NEAR(mesh->LocalBounds().Size().x, size.x, 1e-4f);
        EXPECT_NEAR(mesh->LocalBounds().Size().y, size.y, 1e-4f);
        EXPECT_NEAR(mesh->LocalBounds().Size().z, size.z, 1e-4f);
        EXPECT_NEAR(glm::length(mesh->LocalBounds().Centre()), 0, 1e-4f);
        ExpectOutward(*mesh);
    }
}

// A rounded box's corners are each one patch, (2·segments)² triangles where three grids took 6·segments², and the
// whole stays closed: every edge, by where its ends lie, is shared by two triangles, so no crack lets the clear
// through.
TEST(Meshes, ARoundedBoxIsClosedAndItsCornersTakeFewTriangles) {
    struct Case {
        std::string name;
        Vec3 size;
        float radius;
        int segments;
        std::size_t triangles;
    };
    const Case cases[] = {
        // 6 flat faces, 12 edges of 2·segments strips, 8 corners.
        {"tile", {0.48f, 0.14f, 0.48f}, 0.05f, 2, 6 * 2 + 12 * 4 * 2 + 8 * 16},
        {"finer", {1, 0.3f, 1.4f}, 0.1f, 3, 6 * 2 + 12 * 6 * 2 + 8 * 36},
        {"rounded through its height", {1, 0.2f, 1}, 5, 2, 0},
    };
    for (const auto& [name, size, radius, segments, triangles] : cases) {
        SCOPED_TRACE(name);
        const auto box = Mesh3D::RoundedBox(size, radius, segments);
        if (triangles > 0) EXPECT_EQ(box->Indices().size(), triangles * 3);
        ExpectOutward(*box);
        const auto key = [&](std::uint32_t index) {
            const Vec3 p = box->Vertices()[index].position;
            return std::tuple(p.x, p.y, p.z);
        };
        std::map<std::pair<std::tuple<float, float, float>, std::tuple<float, float, float>>, int> edges;
        const auto& at = box->Indices();
        for (std::size_t i = 0; i < at.size(); i += 3) {
            for (int side = 0; side < 3; ++side) {
                auto a = key(at[i + side]), b = key(at[i + (side + 1) % 3]);
                if (a == b) continue;
                ++edges[std::minmax(a, b)];
            }
        }
        for (const auto& [edge, count] : edges) {
            EXPECT_EQ(count, 2) << std::get<0>(edge.first) << " " << std::get<1>(edge.first) << " "
                                << std::get<2>(edge.first);
            if (count != 2) break;
        }
    }
}

// The card shades every vertex that it is given: a box hands over none that no triangle uses and none twice.
TEST(Meshes, EachVertexOfABoxIsUsedAndHeldOnce) {
    const std::pair<std::string, std::shared_ptr<Mesh3D>> cases[] = {
        {"tile", Mesh3D::RoundedBox({0.48f, 0.14f, 0.48f}, 0.05f, 2)},
        {"open wall", Mesh3D::RoundedBox({0.12f, 0.3f, 4.3f}, 0.05f, 2, false)},
        {"floor open under its felt", Mesh3D::RoundedBox({3.5f, 0.2f, 4.3f}, 0.1f, 2, false, {3.18f, 3.98f})},
        {"open over the whole flat top", Mesh3D::RoundedBox({1, 0.3f, 1.4f}, 0.1f, 2, true, {5, 5})},
        {"bevelled", Mesh3D::RoundedBox({0.7f, 0.3f, 0.9f}, 0.07f, 1)},
        {"sharp", Mesh3D::RoundedBox({2, 2, 2}, 0)},
    };
    for (const auto& [name, box] : cases) {
        SCOPED_TRACE(name);
        const auto& vertices = box->Vertices();
        std::vector<bool> used(vertices.size());
        for (const std::uint32_t index : box->Indices()) used.at(index) = true;
        EXPECT_TRUE(std::ranges::all_of(used, std::identity{}));
        std::set<std::vector<char>> seen;
        for (const Vertex3D& vertex : vertices) {
            const auto* bytes = reinterpret_cast<const char*>(&vertex);
            EXPECT_TRUE(seen.emplace(bytes, bytes + sizeof vertex).second) << "a vertex held twice";
        }
    }
}

// Without its bottom a shape keeps every triangle that can be seen from above or beside it, and loses those that face
// down, so that it looks the same from above for fewer triangles.
TEST(Meshes, AShapeWithoutItsBottomKeepsAllThatFacesUpOrSideways) {
    const auto facing = [](const Mesh3D& mesh, std::size_t i) {
        const auto& v = mesh.Vertices();
        const auto& at = mesh.Indices();
        const Vec3 a = v[at[i]].position, b = v[at[i + 1]].position, c = v[at[i + 2]].position;
        return std::tuple(glm::normalize(glm::cross(b - a, c - a)), a + b + c);
    };
    struct Case {
        std::string name;
        std::shared_ptr<Mesh3D> closed, open;
    };
    const Case cases[] = {
        {"box", Mesh3D::RoundedBox({1, 0.3f, 1.4f}, 0.1f, 2), Mesh3D::RoundedBox({1, 0.3f, 1.4f}, 0.1f, 2, false)},
        {"bevelled box", Mesh3D::RoundedBox({0.7f, 0.3f, 0.9f}, 0.07f, 1),
         Mesh3D::RoundedBox({0.7f, 0.3f, 0.9f}, 0.07f, 1, false)},
        {"cylinder", Mesh3D::Cylinder(0.5f, 0.2f, 12), Mesh3D::Cylinder(0.5f, 0.2f, 12, false)},
    };
    for (const auto& [name, closed, open] : cases) {
        SCOPED_TRACE(name);
        ExpectOutward(*open);
        EXPECT_LE(open->Indices().size(), closed->Indices().size() * 5 / 6);
        EXPECT_NEAR(open->LocalBounds().max.y, closed->LocalBounds().max.y, 1e-5f);
        std::vector<Vec3> kept;
        for (std::size_t i = 0; i < open->Indices().size(); i += 3) {
            const auto [normal, centre] = facing(*open, i);
            EXPECT_GT(normal.y, -0.75f) << "triangle " << i / 3 << " faces down";
            kept.push_back(centre);
        }
        for (std::size_t i = 0; i < closed->Indices().size(); i += 3) {
            const auto [normal, centre] = facing(*closed, i);
            if (normal.y < -0.01f) continue;
            EXPECT_TRUE(std::ranges::any_of(kept, [&](Vec3 other) { return glm::length(other - centre) < 1e-5f; }))
                << "triangle " << i / 3 << " seen from above is gone";
        }
    }
}

// An opening leaves out the middle of a box's top and nothing else: seen from above the top loses the opening's area,
// no triangle lies in it, and the only edges that are not shared by two triangles are those round it, so no crack
// opens between the frame round it and the rest. An opening wider than the flat top keeps the rounding.
TEST(Meshes, AnOpenBoxLeavesOutItsOpeningAndNoMore) {
    struct Case {
        std::string name;
        Vec3 size;
        float radius;
        int segments;
        Vec2 opening;
        Vec2 left;
    };
    const Case cases[] = {
        {"floor", {3.5f, 0.2f, 4.3f}, 0.1f, 2, {3.18f, 3.98f}, {3.18f, 3.98f}},
        {"bevelled", {1, 0.3f, 1.4f}, 0.1f, 1, {0.5f, 0.9f}, {0.5f, 0.9f}},
        {"sharp", {2, 1, 2}, 0, 2, {1, 1.5f}, {1, 1.5f}},
        {"wider than the flat top", {1, 0.3f, 1.4f}, 0.1f, 2, {5, 5}, {0.8f, 1.2f}},
    };
    const auto topArea = [](const Mesh3D& mesh, float y) {
        float area = 0;
        const auto& v = mesh.Vertices();
        const auto& at = mesh.Indices();
        for (std::size_t i = 0; i < at.size(); i += 3) {
            const Vec3 a = v[at[i]].position, b = v[at[i + 1]].position, c = v[at[i + 2]].position;
            if (std::abs(a.y - y) < 1e-5f && std::abs(b.y - y) < 1e-5f && std::abs(c.y - y) < 1e-5f)
                area += glm::length(glm::cross(b - a, c - a)) / 2;
        }
        return area;
    };
    for (const auto& [name, size, radius, segments, opening, left] : cases) {
        SCOPED_TRACE(name);
        const auto closed = Mesh3D::RoundedBox(size, radius, segments);
        const auto open = Mesh3D::RoundedBox(size, radius, segments, true, opening);
        ExpectOutward(*open);
        const float top = size.y / 2;
        EXPECT_NEAR(topArea(*closed, top) - topArea(*open, top), left.x * left.y, 1e-3f);
        const auto& v = open->Vertices();
        const auto& at = open->Indices();
        const auto inOpening = [&](Vec3 p, float by) {
            return std::abs(p.y - top) < 1e-5f && std::abs(p.x) < left.x / 2 - by && std::abs(p.z) < left.y / 2 - by;
        };
        std::map<std::pair<std::tuple<float, float, float>, std::tuple<float, float, float>>, int> edges;
        for (std::size_t i = 0; i < at.size(); i += 3) {
            const Vec3 a = v[at[i]].position, b = v[at[i + 1]].position, c = v[at[i + 2]].position;
            EXPECT_FALSE(inOpening((a + b + c) / 3.0f, 0)) << "triangle " << i / 3 << " lies in the opening";
            for (int side = 0; side < 3; ++side) {
                const Vec3 p = v[at[i + side]].position, q = v[at[i + (side + 1) % 3]].position;
                if (p != q) ++edges[std::minmax(std::tuple(p.x, p.y, p.z), std::tuple(q.x, q.y, q.z))];
            }
        }
        const auto onRim = [&](const std::tuple<float, float, float>& p) {
            const auto [x, y, z] = p;
            return inOpening({x, y, z}, -1e-4f) && !inOpening({x, y, z}, 1e-4f);
        };
        for (const auto& [edge, count] : edges) {
            if (onRim(edge.first) && onRim(edge.second)) {
                EXPECT_EQ(count, 1);
            } else {
                EXPECT_EQ(count, 2) << std::get<0>(edge.first) << " " << std::get<1>(edge.first) << " "
                                    << std::get<2>(edge.first);
            }
        }
    }
}

// An open quad is the frame round its opening: it covers the quad but for the opening, no triangle lies in the
// opening, and each corner keeps the uv of where it lies on the whole quad, so that a picture on it stays in place.
TEST(Meshes, AnOpenQuadLeavesOutItsOpeningAndKeepsItsUv) {
    struct Case {
        std::string name;
        Vec2 size;
        Vec2 opening;
        float area;
    };
    const Case cases[] = {
        {"closed", {16, 20}, {0, 0}, 320},          {"lawn", {16, 20}, {3, 3.5f}, 320 - 3 * 3.5f},
        {"off one way only", {2, 1}, {0.5f, 0}, 2}, {"as wide as the quad", {2, 1}, {2, 0.5f}, 1},
        {"wider than the quad", {2, 1}, {5, 5}, 0},
    };
    for (const auto& [name, size, opening, area] : cases) {
        SCOPED_TRACE(name);
        const auto mesh = Mesh3D::Quad(size, opening);
        ExpectOutward(*mesh, false);
        const auto& v = mesh->Vertices();
        const auto& at = mesh->Indices();
        float covered = 0;
        for (std::size_t i = 0; i < at.size(); i += 3) {
            const Vec3 a = v[at[i]].position, b = v[at[i + 1]].position, c = v[at[i + 2]].position;
            covered += glm::length(glm::cross(b - a, c - a)) / 2;
            const Vec3 middle = (a + b + c) / 3.0f;
            if (opening.x > 0 && opening.y > 0)
                EXPECT_FALSE(std::abs(middle.x) < opening.x / 2 && std::abs(middle.y) < opening.y / 2)
                    << "triangle " << i / 3 << " lies in the opening";
        }
        EXPECT_NEAR(covered, area, 1e-3f);
        for (const Vertex3D& vertex : v) {
            EXPECT_NEAR(vertex.uv.x, vertex.position.x / size.x + 0.5f, 1e-5f);
            EXPECT_NEAR(vertex.uv.y, 0.5f - vertex.position.y / size.y, 1e-5f);
            EXPECT_EQ(vertex.face, 1);
        }
    }
}

TEST(Meshes, OnlyTheTopOfABoxIsItsFaceAndItsUvCoversIt) {
    const auto box = Mesh3D::RoundedBox({1, 0.3f, 2}, 0.05f);
    Vec2 least(1), most(0);
    for (const Vertex3D& vertex : box->Vertices()) {
        // The face runs out over the rounding to where the sides begin, at 45 degrees, and to the corners.
        if (vertex.normal.y > 0.71f) EXPECT_GT(vertex.face, 0.5f);
        if (vertex.face < 0.5f) continue;
        EXPECT_GE(vertex.normal.y, 0.57f);
        least = glm::min(least, vertex.uv);
        most = glm::max(most, vertex.uv);
    }
    EXPECT_NEAR(least.x, 0, 1e-4f);
    EXPECT_NEAR(most.y, 1, 1e-4f);
    // The corner at -x, +z is the picture's top left.
    const auto corner = std::ranges::min_element(box->Vertices(), {}, [](const Vertex3D& vertex) {
        return vertex.face > 0.5f ? vertex.position.x - vertex.position.z : 1e9f;
    });
    EXPECT_NEAR(corner->uv.x, 0, 0.05f);
    EXPECT_NEAR(corner->uv.y, 0, 0.05f);
}

// A model file with its buffer inside: a parent part "Body" holding a triangle whose child "Wing" holds it again,
// turned and moved, coloured red, with 16-bit indices.
std::string SmallModel(const std::string& extra = {}, int indexCount = 3) {
    std::string buffer;
    const float positions[] = {0, 0, 0, 1, 0, 0, 0, 0, 1};
    const std::uint16_t indices[] = {0, 1, 2, 0};
    buffer.append(reinterpret_cast<const char*>(positions), sizeof positions);
    buffer.append(reinterpret_cast<const char*>(indices), sizeof indices);
    return fmt::format(R"({{
  "asset": {{"version": "2.0"}},
  "scene": 0,
  "scenes": [{{"nodes": [0]}}],
  "nodes": [{{"name": "Body", "mesh": 0, "children": [1]}},
            {{"name": "Wing", "mesh": 0, "translation": [2, 0, 0], "rotation": [0, 0.7071068, 0, 0.7071068]}}],
  "meshes": [{{"primitives": [{{"attributes": {{"POSITION": 0}}, "indices": 1, "material": 0}}]}}],
  "materials": [{{"pbrMetallicRoughness": {{"baseColorFactor": [1, 0, 0, 1]}}}}],
  "accessors": [{{"bufferView": 0, "componentType": 5126, "count": 3, "type": "VEC3",
                  "min": [0, 0, 0], "max": [1, 0, 1]}},
                {{"bufferView": 1, "componentType": 5123, "count": {}, "type": "SCALAR"}}],
  "bufferViews": [{{"buffer": 0, "byteOffset": 0, "byteLength": 36}}, {{"buffer": 0, "byteOffset": 36, "byteLength": 8}}],
  "buffers": [{{"byteLength": 44, "uri": "data:application/octet-stream;base64,{}"}}]{}
}})",
                       indexCount, EncodeBase64(buffer), extra);
}

TEST(Meshes, LikeShapesShareOneMeshThatGoesWithTheLastOfThem) {
    const Ref<Node> root = Build(R"(
children:
  - {name: A, MeshRenderer: {shape: Box, size: [1, 0.4, 1.2], radius: 0.1}}
  - {name: B, MeshRenderer: {shape: Box, size: [1, 0.4, 1.2], radius: 0.1}}
  - {name: Wider, MeshRenderer: {shape: Box, size: [2, 0.4, 1.2], radius: 0.1}}
  - {name: Rounder, MeshRenderer: {shape: Box, size: [1, 0.4, 1.2], radius: 0.2}}
  - {name: Quad, MeshRenderer: {shape: Quad, size: [1, 0.4, 1.2]}}
  - {name: Open, MeshRenderer: {shape: Box, size: [1, 0.4, 1.2], radius: 0.1, bottom: false}}
)");
    const auto mesh = [&](const char* name) { return root->FindChild(name)->Get<MeshRenderer>()->GetMesh(); };
    // A pool of like objects holds one mesh, not one for each.
    EXPECT_EQ(mesh("A").get(), mesh("B").get());
    for (const char* other : {"Wider", "Rounder", "Quad", "Open"})
        EXPECT_NE(mesh("A").get(), mesh(other).get()) << other;
    EXPECT_NEAR(mesh("Wider")->LocalBounds().Size().x, 2, 1e-5f);
    const std::weak_ptr<Mesh3D> shared = mesh("A");
    root->FindChild("A")->Destroy();
    RunFrames(1);
    EXPECT_FALSE(shared.expired());
    root->FindChild("B")->Destroy();
    RunFrames(1);
    EXPECT_TRUE(shared.expired());
}

// A built shape seen small is drawn with the fewest steps round its rounding whose chords keep within half a pixel of
// the arc, and never with more than it asks for; so are all renderers of the mesh, however small each is seen.
TEST(Meshes, AShapeSeenSmallTakesNoMoreStepsRoundItsRoundingThanShow) {
    const Ref<Node> root = Build(R"(
children:
  - {name: Petal, MeshRenderer: {shape: Cylinder, size: [1, 0.2, 1], radius: 0.5, segments: 24}}
  - {name: Line, MeshRenderer: {shape: Box, size: [0.06, 0.1, 1.4], radius: 0.03, segments: 2}}
  - {name: Sharp, MeshRenderer: {shape: Box, size: [1, 1, 1], radius: 0, segments: 2}}
  - {name: Quad, MeshRenderer: {shape: Quad, size: [1, 1, 1]}}
)");
    const auto renderer = [&](const char* name) { return root->FindChild(name)->Get<MeshRenderer>(); };
    const auto sides = [](const Mesh3D& cylinder) { return static_cast<int>(cylinder.Indices().size() / 12); };
    // A cylinder's side of angle a sags r·(1 - cos(a/2)) inside its circle.
    const auto sag = [](float radius, int sides) { return radius * (1 - std::cos(Pi / static_cast<float>(sides))); };
    for (const float radius : {3.0f, 4.5f, 9.0f, 40.0f}) {
        SCOPED_TRACE(radius);
        const Mesh3D& drawn = *renderer("Petal")->MeshAtSize(radius / 0.5f);
        EXPECT_LE(sag(radius, sides(drawn)), 0.5f);
        if (sides(drawn) > 3 && sides(drawn) < 24) EXPECT_GT(sag(radius, sides(drawn) - 1), 0.5f);
        EXPECT_LE(drawn.LocalBounds().Size().x, 1 + 1e-5f);
    }
    EXPECT_EQ(sides(*renderer("Petal")->MeshAtSize(4.5f / 0.5f)), 7);
    EXPECT_EQ(renderer("Petal")->MeshAtSize(1000).get(), renderer("Petal")->GetMesh().get());
    EXPECT_EQ(renderer("Petal")->MeshAtSize(HUGE_VALF).get(), renderer("Petal")->GetMesh().get());
    // The line's rounding of a pixel and a half is one bevelled step; ten pixels take its two.
    EXPECT_EQ(renderer("Line")->MeshAtSize(1.5f / 0.03f)->Indices().size(),
              Mesh3D::RoundedBox({0.06f, 0.1f, 1.4f}, 0.03f, 1)->Indices().size());
    EXPECT_EQ(renderer("Line")->MeshAtSize(10 / 0.03f).get(), renderer("Line")->GetMesh().get());
    for (const char* name : {"Sharp", "Quad"})
        EXPECT_EQ(renderer(name)->MeshAtSize(1).get(), renderer(name)->GetMesh().get()) << name;

    // Ten pixels a unit across a viewport of 200 by 100 over 20 by 10 units, three times that on a node three times
    // as large, and without bound where the mesh reaches behind the eye.
    const Rect viewport = Rect::FromCorner({0, 0}, {200, 100});
    const Bounds box = Bounds::Around(Vec3(0), Vec3(1));
    const Mat4 flat = glm::ortho(-10.0f, 10.0f, -5.0f, 5.0f, -10.0f, 10.0f);
    EXPECT_NEAR(MeshPainter::PixelsPerUnit(box, flat, viewport), 10, 1e-3f);
    EXPECT_NEAR(MeshPainter::PixelsPerUnit(box, flat * glm::scale(Mat4(1), Vec3(3)), viewport), 30, 1e-3f);
    const Mat4 deep = glm::perspective(glm::radians(90.0f), 2.0f, 0.1f, 100.0f);
    const float far = MeshPainter::PixelsPerUnit(box, deep * glm::translate(Mat4(1), {0, 0, 20}), viewport);
    const float near = MeshPainter::PixelsPerUnit(box, deep * glm::translate(Mat4(1), {0, 0, 5}), viewport);
    EXPECT_GT(near, 3 * far);
    EXPECT_EQ(MeshPainter::PixelsPerUnit(box, deep, viewport), HUGE_VALF);
}

// A pass leaves a mesh out only where none of it could reach a pixel: beyond a side of the camera's view, behind the
// eye, or wholly inside a rect that the depth test hides.
TEST(Meshes, AMeshIsLeftOutOnlyWhereNoneOfItCouldShow) {
    // From the origin along z into a viewport of 200 by 100 pixels: at 10 units away, x spans -20 to 20 and y -10 to
    // 10, and the hidden rect covers x and y from -10 to 10 and -5 to 5.
    const Mat4 projection = glm::perspective(glm::radians(90.0f), 2.0f, 1.0f, 100.0f);
    const Rect viewport = Rect::FromCorner({10, 20}, {200, 100});
    const Rect hidden[] = {{{60, 45}, {160, 95}}};
    const struct {
        std::string name;
        Vec3 centre;
        float size;
        bool hiding;
        bool shows;
    } cases[] = {
        {"in view", {15, 0, 10}, 2, true, true},
        {"under the hidden rect", {0, 0, 10}, 2, true, false},
        {"under the rect when nothing is hidden", {0, 0, 10}, 2, false, true},
        {"reaching out of the hidden rect", {9.5f, 0, 10}, 2, true, true},
        {"beyond the right of the view", {25, 0, 10}, 2, false, false},
        {"across the right of the view", {20.5f, 0, 10}, 2, false, true},
        {"below the view", {0, -13, 10}, 2, false, false},
        {"beyond the far plane", {0, 0, 150}, 2, false, false},
        {"behind the eye", {0, 0, -5}, 2, false, false},
        {"about the eye, over the hidden rect", {0, 0, 0}, 4, true, true},
    };
    for (const auto& [name, centre, size, hiding, shows] : cases) {
        SCOPED_TRACE(name);
        const Bounds box = Bounds::Around(centre, Vec3(size));
        const std::span<const Rect> given = hiding ? std::span<const Rect>(hidden) : std::span<const Rect>();
        EXPECT_EQ(MeshPainter::MayShow(box, projection, viewport, given), shows);
    }
}

TEST(Models, AGltfFileGivesItsPartsAndMeshesInOurSpace) {
    const std::shared_ptr<Model3D> model = Model3D::Parse(SmallModel(), "test");
    ASSERT_EQ(model->Parts().size(), 2u);
    const Model3D::Part& body = model->Parts()[0];
    const Model3D::Part& wing = model->Parts()[1];
    EXPECT_EQ(body.name, "Body");
    EXPECT_EQ(wing.parent, 0);
    // Mirrored in x: the wing stands at -2, and its quarter turn about y goes the other way.
    EXPECT_NEAR(wing.position.x, -2, 1e-5f);
    EXPECT_NEAR(glm::dot(wing.rotation * Vec3(0, 0, 1), Vec3(-1, 0, 0)), 1, 1e-4f);

    const Model3D::Surface* surface = model->SurfaceOf("Wing");
    ASSERT_TRUE(surface);
    EXPECT_EQ(surface->color.ToHex(), Color(1, 0, 0, 1).ToHex());
    const Mesh3D& mesh = *surface->mesh;
    ASSERT_EQ(mesh.Vertices().size(), 3u);
    EXPECT_EQ(mesh.Vertices()[1].position, Vec3(-1, 0, 0));
    // The normal was computed, and the mirrored triangle still winds towards it.
    ExpectOutward(mesh, false);
    EXPECT_NEAR(std::abs(mesh.Vertices()[0].normal.y), 1, 1e-5f);

    const Ref<Node> root = model->Instantiate({});
    ASSERT_EQ(root->Children().size(), 1u);
    const Node& bodyNode = *root->Children()[0];
    EXPECT_TRUE(bodyNode.Get<MeshRenderer>());
    ASSERT_EQ(bodyNode.Children().size(), 1u);
    EXPECT_EQ(bodyNode.Children()[0]->Name(), "Wing");
    EXPECT_NEAR(bodyNode.Children()[0]->Position().x, -2, 1e-5f);
    EXPECT_EQ(bodyNode.Children()[0]->Get<MeshRenderer>()->GetMesh().get(), surface->mesh.get());
}

TEST(Models, ABrokenFileIsRefusedWithItsReason) {
    struct Case {
        std::string name;
        std::string text;
        std::string reason;
    };
    std::string outside = SmallModel();
    outside.replace(outside.find("data:application"),
                    outside.find('"', outside.find("data:application")) - outside.find("data:application"),
                    "../../secret.bin");
    const Case cases[] = {
        {"not a model", "hello", ""},
        {"indices past the buffer", SmallModel({}, 40), "past"},
        {"a triangle left open", SmallModel({}, 4), "broken triangle"},
        {"an outside file", outside, ""},
    };
    for (const auto& [name, text, reason] : cases) {
        SCOPED_TRACE(name);
        try {
            Model3D::Parse(text, "test");
            ADD_FAILURE() << "loaded";
        } catch (const std::runtime_error& error) {
            EXPECT_THAT(error.what(), testing::HasSubstr(reason));
        }
    }
}

// The colour at a point of the screen, from its middle in pixels of the reference canvas.
Color32 PixelAt(const Bitmap& frame, Vec2 point) {
    const Int2 pixel = Screen::ToWindow((Screen::Size() + point) / 2.0f);
    return frame.At(pixel.x, pixel.y);
}

// A camera looking down at a grey floor, lit from above and a little aside.
const std::string LitYaml = R"(
children:
  - {at: [0, 10, 0], rotation: [90, 0, 0], Camera: {orthographic: false, fieldOfView: 40, clear: true, background: "#000"}}
  - {rotation: [55, 0, 0], at: [0, 10, 0], Light: {ambient: "#333", shadowStrength: 1, shadowSize: 8}}
  - {name: Floor, MeshRenderer: {shape: Box, size: [20, 0.2, 20], radius: 0, color: "#888"}}
)";
// A box over the floor, whose shadow falls up the screen.
const std::string ShadingBox = R"(
  - {name: Box, at: [0, 3, 0], MeshRenderer: {shape: Box, size: [2, 2, 2], radius: 0.2, color: "#fff"}}
)";

Ref<Node> LitScene(const std::string& more) {
    return Build(LitYaml + more);
}

TEST(Pixels, ALitBoxShowsItsColourAndHidesWhatLiesBehindIt) {
    // The far box comes last, and still the near one hides it.
    LitScene(R"(
  - {name: Near, at: [0, 2, 0], MeshRenderer: {shape: Box, size: [2, 1, 2], color: "#f00"}}
  - {name: Far, at: [0, 1, 0], MeshRenderer: {shape: Box, size: [4, 1, 4], radius: 0, color: "#00f"}}
)");
    RunFrames(2);
    const Bitmap frame = Window::Capture();
    const Color middle = PixelAt(frame, {0, 0}).ToColor();
    EXPECT_GT(middle.r, 0.5f);
    EXPECT_LT(middle.b, 0.2f);
    const Color aside = PixelAt(frame, {0, -0.5f * Screen::Size().y}).ToColor();
    EXPECT_GT(aside.b, 0.4f);
    EXPECT_LT(aside.r, 0.2f);
}

TEST(Pixels, ABoxCastsAShadowOnTheFloor) {
    const Ref<Node> scene = LitScene(ShadingBox);
    RunFrames(2);
    // The light leans towards +z, so the shadow falls on the floor beyond the box in z (up the screen).
    const Light& light = *scene->Children()[1]->Get<Light>();
    const Vec3 fall = light.Direction();
    ASSERT_GT(fall.z, 0.1f);
    const Bitmap frame = Window::Capture();
    const float far = 0.65f * Screen::Size().y;
    const float shaded = PixelAt(frame, {0, far}).ToColor().g;
    const float open = PixelAt(frame, {0, -far}).ToColor().g;
    EXPECT_LT(shaded, open * 0.7f) << shaded << " against " << open;

    // A floor that takes no shadow shows none, and one that takes it again shows it again.
    const Ref<MeshRenderer> floor = scene->FindChild("Floor")->Get<MeshRenderer>();
    floor->receiveShadows = false;
    RunFrames(1);
    EXPECT_GT(PixelAt(Window::Capture(), {0, far}).ToColor().g, shaded * 1.6f);
    floor->receiveShadows = true;
    RunFrames(1);
    EXPECT_NEAR(PixelAt(Window::Capture(), {0, far}).ToColor().g, shaded, 0.02f);

    // The map is given up while no shadow is cast, and drawn again in full once one is.
    scene->Children()[1]->Get<Light>()->shadows = false;
    RunFrames(1);
    EXPECT_GT(PixelAt(Window::Capture(), {0, far}).ToColor().g, shaded * 1.6f);
    scene->Children()[1]->Get<Light>()->shadows = true;
    RunFrames(1);
    EXPECT_NEAR(PixelAt(Window::Capture(), {0, far}).ToColor().g, shaded, 0.02f);
    for (const char* name : {"Box", "Floor"}) scene->FindChild(name)->SetActive(false);
    RunFrames(1);
    for (const char* name : {"Box", "Floor"}) scene->FindChild(name)->SetActive(true);
    RunFrames(1);
    EXPECT_NEAR(PixelAt(Window::Capture(), {0, far}).ToColor().g, shaded, 0.02f);
}

// A still scene sends its lights, camera and instances once. Whatever then changes, in either of two programs (the
// floor takes no shadow, the box does), shows in the next frame, and once changed back the first picture comes back.
TEST(Pixels, WhatChangesInAStillSceneShowsInTheNextFrame) {
    const float aside = -0.65f * Screen::Size().y;
    const auto reddish = [](Color colour) { return colour.r > colour.g + 0.1f; };
    const auto grey = [](Color colour) { return std::abs(colour.r - colour.g) < 0.05f; };
    const auto differing = [](const Bitmap& one, const Bitmap& other) {
        int count = 0;
        for (int y = 0; y < one.Height(); ++y) {
            for (int x = 0; x < one.Width(); ++x) count += one.At(x, y) == other.At(x, y) ? 0 : 1;
        }
        return count;
    };
    struct Case {
        const char* what;
        std::function<void(Node& scene, bool changed)> change;
        // What the box's middle and the floor beside it show once it has changed, and how much of the picture did.
        std::function<bool(Color box, Color floor, float changedShare)> shows;
    };
    const std::vector<Case> cases{
        {"the light's colour",
         [](Node& scene, bool changed) {
             scene.Children()[1]->Get<Light>()->color = changed ? Color(1, 0, 0, 1) : Color(1, 0.97f, 0.92f, 1);
         },
         [&](Color box, Color floor, float) { return reddish(box) && reddish(floor); }},
        {"the box's colour",
         [](Node& scene, bool changed) {
             scene.FindChild("Box")->Get<MeshRenderer>()->SetColor(changed ? Color(1, 0, 0, 1) : Color::White());
         },
         [&](Color box, Color floor, float) { return reddish(box) && grey(floor); }},
        {"the box's place",
         [](Node& scene, bool changed) { scene.FindChild("Box")->SetLocalPosition({changed ? 6.0f : 0.0f, 3, 0}); },
         [&](Color box, Color floor, float) { return grey(box) && std::abs(box.g - floor.g) < 0.05f; }},
        {"the camera's place",
         [](Node& scene, bool changed) { scene.Children()[0]->SetLocalPosition({0, 10, changed ? 0.5f : 0.0f}); },
         [&](Color box, Color, float changedShare) { return grey(box) && changedShare > 0.01f; }},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        const Ref<Node> scene = LitScene(ShadingBox);
        scene->FindChild("Floor")->Get<MeshRenderer>()->receiveShadows = false;
        RunFrames(3);
        const Bitmap first = Window::Capture();
        const Color box = PixelAt(first, {0, 0}).ToColor();
        ASSERT_TRUE(grey(box) && box.g > PixelAt(first, {0, aside}).ToColor().g + 0.05f);

        test.change(*scene, true);
        RunFrames(1);
        const Bitmap changed = Window::Capture();
        const float share =
            static_cast<float>(differing(first, changed)) / static_cast<float>(first.Width() * first.Height());
        EXPECT_TRUE(test.shows(PixelAt(changed, {0, 0}).ToColor(), PixelAt(changed, {0, aside}).ToColor(), share));

        test.change(*scene, false);
        RunFrames(1);
        EXPECT_EQ(differing(first, Window::Capture()), 0);
        scene->Destroy();
        RunFrames(1);
    }
}

// A scene that is left takes the shadow map with it, and the next scene that casts shadows has them drawn in full.
TEST(Pixels, TheShadowMapLeavesWithItsSceneAndComesBackWithTheNext) {
    AddContent("test/Shaded.scene.yaml", LitYaml + ShadingBox);
    AddContent("test/Flat.scene.yaml", R"(children: [{Canvas: {}, children: [{size: 200, Image: {color: "#f00"}}]}])");
    const float far = 0.65f * Screen::Size().y;
    const auto shadedAndOpen = [&] {
        Finish(Scenes::Load("Shaded"));
        RunFrames(2);
        const Bitmap frame = Window::Capture();
        return std::pair(PixelAt(frame, {0, far}).ToColor().g, PixelAt(frame, {0, -far}).ToColor().g);
    };
    const auto [shaded, open] = shadedAndOpen();
    EXPECT_LT(shaded, open * 0.7f) << shaded << " against " << open;
    Finish(Scenes::Load("Flat"));
    RunFrames(1);
    Window::DrawAndWait();
    const auto [shadedAgain, openAgain] = shadedAndOpen();
    EXPECT_NEAR(shadedAgain, shaded, 0.02f);
    EXPECT_NEAR(openAgain, open, 0.02f);
}

// A caster that spreads past the shadow map's box darkens only what lies within it: beside the box, where a look
// into the map falls on its edge, the floor is in full light.
TEST(Pixels, BesideTheShadowMapsBoxTheFloorIsInFullLight) {
    // Unseen, over the whole floor.
    const Ref<Node> scene = LitScene(R"(
  - {name: Roof, layer: 3, at: [0, 5, 0], MeshRenderer: {shape: Box, size: [60, 0.2, 60], radius: 0, color: "#fff"}}
)");
    scene->Children()[0]->Get<Camera>()->layers = LayerMask::Only(0);
    Light& light = *scene->Children()[1]->Get<Light>();
    MeshRenderer& roof = *scene->FindChild("Roof")->Get<MeshRenderer>();
    const auto middle = [&](bool roofCasts) {
        roof.castShadows = roofCasts;
        RunFrames(1);
        return PixelAt(Window::Capture(), {0, 0}).ToColor().g;
    };
    // The box reaches over all that the camera sees, and the roof shades it.
    RunFrames(1);
    const float open = middle(false);
    EXPECT_LT(middle(true), open * 0.7f);
    // The light's axis meets the floor far up the screen, and a box of one unit each way leaves all that is seen
    // beside it.
    light.shadowSize = 1;
    EXPECT_NEAR(middle(true), middle(false), 0.02f);
    EXPECT_NEAR(middle(true), open, 0.02f);
}

// The pixels where two frames differ by more than the rounding of a veil cut around a panel.
int Differing(const Bitmap& a, const Bitmap& b) {
    int count = 0;
    for (int y = 0; y < a.Height(); ++y) {
        for (int x = 0; x < a.Width(); ++x) {
            const Color32 p = a.At(x, y);
            const Color32 q = b.At(x, y);
            count += std::abs(p.r - q.r) > 2 || std::abs(p.g - q.g) > 2 || std::abs(p.b - q.b) > 2 ? 1 : 0;
        }
    }
    return count;
}

// A caster that moves has only the texels of the shadow map where it was and where it is drawn again, with the
// casters over them; the lit picture is then the one that a map drawn whole gives, to the pixel.
TEST(Pixels, TheShadowMapRedrawnWhereACasterMovedIsTheMapDrawnWhole) {
    for (const int resolution : {64, 1024}) {
        SCOPED_TRACE(resolution);
        std::string yaml = LitYaml;
        yaml.replace(yaml.find("shadowSize: 8"), 13, fmt::format("shadowSize: 8, shadowResolution: {}", resolution));
        const Ref<Node> scene = Build(yaml + R"(
  - {name: Wall, at: [0, 0.5, -1], MeshRenderer: {shape: Box, size: [12, 1, 0.3], radius: 0, color: "#fff"}}
  - {name: Low, at: [-1, 0.3, 1.5], MeshRenderer: {shape: Box, size: [0.8, 0.6, 0.8], radius: 0, color: "#fff"}}
  - {name: Tall, at: [1, 0.8, 1.5], MeshRenderer: {shape: Box, size: [0.8, 1.6, 0.8], radius: 0.2, color: "#fff"}}
  - {name: Spare, at: [0, 0.3, -2.5], MeshRenderer: {shape: Cylinder, size: [0.8, 0.6, 0.8], color: "#fff"}}
  - {name: Mover, at: [-3, 1.8, 0.5], MeshRenderer: {shape: Box, size: [0.8, 0.3, 0.8], radius: 0.1, color: "#fff"}}
)");
        Light& light = *scene->Children()[1]->Get<Light>();
        Node& mover = *scene->FindChild("Mover");
        Node& spare = *scene->FindChild("Spare");
        RunFrames(1);
        Window::Capture();
        // A frame that casts no shadow gives the map up, and the next draws it whole.
        const auto drawnWhole = [&] {
            light.shadows = false;
            Window::Capture();
            light.shadows = true;
            return Window::Capture();
        };
        const auto expectAsWhole = [&](const std::string& step) {
            SCOPED_TRACE(step);
            RunFrames(1);
            const Bitmap drawn = Window::Capture();
            const Bitmap whole = drawnWhole();
            ASSERT_EQ(drawn.Width(), whole.Width());
            int differing = 0;
            for (int y = 0; y < drawn.Height(); ++y) {
                for (int x = 0; x < drawn.Width(); ++x) differing += drawn.At(x, y) == whole.At(x, y) ? 0 : 1;
            }
            EXPECT_EQ(differing, 0);
        };
        // Its shadow over the low box and the tall one's top, then the box down through the tall one and the wall.
        for (float x = -2.25f; x <= 2.25f; x += 0.75f) {
            mover.SetLocalPosition({x, 1.8f, 0.5f});
            expectAsWhole(fmt::format("over, at {}", x));
        }
        mover.SetLocalPosition({1.2f, 1.2f, 1.4f});
        expectAsWhole("into the tall box");
        for (const float z : {0.0f, -0.6f, -1.2f, -1.8f}) {
            mover.SetLocalPosition({0.3f, 0.6f, z});
            expectAsWhole(fmt::format("through the wall, at {}", z));
        }
        // Two at once, one leaping across the screen.
        mover.SetLocalPosition({-1.2f, 1.5f, 2.5f});
        scene->FindChild("Low")->SetLocalPosition({-0.8f, 0.3f, 1.2f});
        expectAsWhole("two moved");
        spare.SetActive(false);
        expectAsWhole("one gone");
        spare.SetActive(true);
        expectAsWhole("one come");
        spare.Get<MeshRenderer>()->castShadows = false;
        expectAsWhole("one casting no more");
        spare.Get<MeshRenderer>()->castShadows = true;
        expectAsWhole("one casting again");
        // The map's near edge meets the floor at the foot of the screen: the box over it, and the edge still clear.
        mover.SetLocalPosition({0.8f, 0.3f, -2.9f});
        expectAsWhole("across the map's edge");
        mover.SetLocalPosition({30, 2, 0});
        expectAsWhole("one leaving the map");
        scene->Destroy();
        RunFrames(1);
    }
}

// Under a popup the cameras' picture is taken as its veil comes and stretched over the screen again while the veil
// stands. What only moves or changes its colour behind the veil, which lets a third of it show at most, keeps the
// picture as it was; what comes or goes there, a picture written, or a change of the camera has it drawn anew, and it
// is then the picture that drawing from nothing gives. The veil lifted and laid again, the picture is taken afresh.
TEST(Pixels, UnderAStandingVeilTheCamerasPictureIsDrawnAnewOnlyWhenWhatItShowsChanges) {
    const Ref<Node> scene = LitScene(R"(
  - {name: Box, at: [0, 3, 0], MeshRenderer: {shape: Box, size: [2, 2, 2], radius: 0.2, color: "#fff"}}
  - name: Board
    Canvas: {mode: Camera}
    children:
      - {name: Tile, at: [-200, -300], size: 200, Image: {color: "#0f0"}}
      - {name: Picture, at: [250, -300], size: 150, Image: {}}
  - name: Popup
    Canvas: {sortingOrder: 10}
    children:
      - {size: 3000, Image: {color: "#000c"}}
      - {name: Panel, at: [0, 500], size: [500, 300], Image: {color: "#345"}}
)");
    const std::shared_ptr<Texture> written = Texture::Create(Bitmap(8, 8, {255, 0, 0}));
    const Ref<Node> board = scene->FindChild("Board");
    board->FindChild("Picture")->Get<Image>()->SetSprite(Sprite::Create(written, 1));
    const Ref<Node> box = scene->FindChild("Box");
    const Ref<Node> tile = board->FindChild("Tile");
    const Bitmap green(8, 8, {0, 255, 0});
    RunFrames(2);
    ASSERT_EQ(DrawList::Current().CameraScale(), 0.5f);
    const auto fresh = [] {
        DrawList::SetOccluding(false);
        const Bitmap frame = Window::Capture();
        DrawList::SetOccluding(true);
        return frame;
    };
    Bitmap before = Window::Capture();
    RunFrames(1);
    EXPECT_EQ(Differing(Window::Capture(), before), 0);
    EXPECT_TRUE(Window::ReusedCamerasPicture());

    const Ref<Node> popup = scene->FindChild("Popup");
    const std::pair<std::string, std::function<void()>> moves[] = {
        {"the box's colour", [&] { box->Get<MeshRenderer>()->SetColor(Color::Rgb(0xff0000)); }},
        {"the box moves", [&] { box->SetPosition({2, 3, 1}); }},
        {"the box sinks beyond the floor, which is then drawn first", [&] { box->SetPosition({2, -2, 1}); }},
        {"the box rises again", [&] { box->SetPosition({2, 3, 1}); }},
        {"the box takes no shadow", [&] { scene->FindChild("Floor")->Get<MeshRenderer>()->receiveShadows = false; }},
        {"the light turns", [&] { scene->Children()[1]->SetRotation(FromEuler({70, 20, 0})); }},
        {"the tile's colour", [&] { tile->Get<Image>()->SetColor(Color::Rgb(0xffff00)); }},
        {"the tile moves", [&] { tile->SetLocalPosition({-150, -250, 0}); }},
        {"the tile's material", [&] { tile->Get<Image>()->SetSharedMaterial(Material::Find("materials/additive")); }},
    };
    for (const auto& [move, make] : moves) {
        SCOPED_TRACE(move);
        make();
        RunFrames(1);
        EXPECT_EQ(Differing(Window::Capture(), before), 0);
        EXPECT_TRUE(Window::ReusedCamerasPicture());
    }
    // What comes on the popup and goes is drawn over the picture kept behind it.
    const Ref<Node> coin = Build("{at: [0, -500], size: 100, Image: {color: '#ff08'}}", popup);
    RunFrames(1);
    EXPECT_GT(Differing(Window::Capture(), before), 0);
    EXPECT_TRUE(Window::ReusedCamerasPicture());
    coin->Destroy();
    RunFrames(1);
    EXPECT_EQ(Differing(Window::Capture(), before), 0);
    EXPECT_TRUE(Window::ReusedCamerasPicture());

    const Bitmap kept = before;
    popup->SetActive(false);
    RunFrames(1);
    Window::Capture();
    popup->SetActive(true);
    RunFrames(1);
    before = Window::Capture();
    EXPECT_FALSE(Window::ReusedCamerasPicture());
    EXPECT_GT(Differing(before, kept), 0);
    EXPECT_EQ(Differing(before, fresh()), 0);

    const std::pair<std::string, std::function<void()>> changes[] = {
        {"the camera moves", [&] { scene->Children()[0]->SetPosition({1, 11, 0}); }},
        {"the floor goes", [&] { scene->FindChild("Floor")->SetActive(false); }},
        {"the camera's background", [&] { scene->Children()[0]->Get<Camera>()->background = Color::Rgb(0x0000ff); }},
        {"a tile comes", [&] { Build("{at: [200, 300], size: 150, Image: {color: '#f0f'}}", board); }},
        {"the picture is written",
         [&] {
             written->Write(0, 0, 8, 8, std::span(reinterpret_cast<const std::uint8_t*>(green.Data()), 8 * 8 * 4));
         }},
        {"the panel moves off what it hid",
         [&] { scene->FindChild("Popup")->FindChild("Panel")->SetLocalPosition({0, -300, 0}); }},
    };
    for (const auto& [change, make] : changes) {
        SCOPED_TRACE(change);
        // Drawn from nothing last, the picture is drawn once more to be kept.
        Window::Capture();
        make();
        RunFrames(1);
        const Bitmap after = Window::Capture();
        EXPECT_FALSE(Window::ReusedCamerasPicture());
        EXPECT_GT(Differing(after, before), 0);
        EXPECT_EQ(Differing(after, fresh()), 0);
        before = after;
    }

    // A shader that reads the time, and particles in flight, change at every frame: behind the standing veil they are
    // drawn as they come, and go with the picture drawn anew, but are not drawn anew as they play.
    const std::pair<std::string, std::string> animated[] = {
        {"a shader of the time", "{at: [0, -600], size: 200, Image: {material: materials/shine}}"},
        {"particles", "{at: [0, -600], Particles: {looping: true, rate: 30, speed: 100, lifetime: 5, size: 30}}"},
    };
    for (const auto& [what, fields] : animated) {
        SCOPED_TRACE(what);
        Window::Capture();
        const Ref<Node> node = Build(fields, board);
        RunFrames(2);
        Window::Capture();
        EXPECT_FALSE(Window::ReusedCamerasPicture());
        for (int frame = 0; frame < 3; ++frame) {
            RunFrames(1);
            Window::Capture();
            EXPECT_TRUE(Window::ReusedCamerasPicture());
        }
        // Without the veil's keeping, they have it drawn anew at every frame.
        Window::KeepCamerasPicture(false);
        RunFrames(1);
        Window::Capture();
        EXPECT_FALSE(Window::ReusedCamerasPicture());
        Window::KeepCamerasPicture(true);
        node->Destroy();
        RunFrames(1);
        Window::Capture();
        EXPECT_FALSE(Window::ReusedCamerasPicture());
    }
}

// Three boxes of one shape, and so of one mesh, in one frame: one with a picture, one plain and one with a face.
TEST(Pixels, EachMeshShowsThePicturesItHasAndNoneItHasNot) {
    const Ref<Node> scene = LitScene(R"(
  - {name: Pictured, at: [-1.1, 1, 0], MeshRenderer: {shape: Box, size: [0.8, 1, 0.8], radius: 0, color: "#fff"}}
  - {name: Plain, at: [0, 1, 0], MeshRenderer: {shape: Box, size: [0.8, 1, 0.8], radius: 0, color: "#fff"}}
  - {name: Faced, at: [1.1, 1, 0], MeshRenderer: {shape: Box, size: [0.8, 1, 0.8], radius: 0, color: "#fff"}}
)");
    const auto picture = [](Color32 colour) { return Sprite::Create(Texture::Create(Bitmap(4, 4, colour))); };
    scene->FindChild("Pictured")->Get<MeshRenderer>()->SetTexture("_MainTex", picture({0, 0, 255}));
    scene->FindChild("Faced")->Get<MeshRenderer>()->SetFace(picture({255, 0, 0}));
    RunFrames(2);
    const Bitmap frame = Window::Capture();
    // The boxes' tops, 1.1 units apart at 8.5 units from the eye.
    const float apart = 1.1f / (8.5f * std::tan(glm::radians(20.0f))) * Screen::Size().y;
    const Color pictured = PixelAt(frame, {-apart, 0}).ToColor();
    const Color plain = PixelAt(frame, {0, 0}).ToColor();
    const Color faced = PixelAt(frame, {apart, 0}).ToColor();
    EXPECT_GT(pictured.b, 0.4f);
    EXPECT_LT(pictured.r, 0.2f);
    EXPECT_GT(plain.r, 0.4f);
    EXPECT_NEAR(plain.r, plain.b, 0.05f);
    EXPECT_GT(faced.r, 0.4f);
    EXPECT_LT(faced.b, 0.2f);
}

// A mesh of one colour is lit at its corners and a pictured one at each pixel: under a white picture the two show
// the same, in the light, in a shadow, brightened and faded.
TEST(Pixels, AMeshOfOneColourIsLitAsTheSameMeshUnderAWhitePicture) {
    struct Case {
        std::string name;
        std::string more;
        std::string value;
    };
    // The bar's shadow falls on the boxes' tops, which the camera sees beside it.
    const Case cases[] = {
        {"in the light", "", ""},
        {"in a shadow", "  - {at: [0, 3, -1.05], MeshRenderer: {shape: Box, size: [4, 0.2, 1], radius: 0}}\n", ""},
        {"brightened", "", "_Intensity"},
        {"faded", "", "_Fade"},
    };
    const float apart = 1.1f / (8.5f * std::tan(glm::radians(20.0f))) * Screen::Size().y;
    Color inLight;
    for (const auto& [name, more, value] : cases) {
        SCOPED_TRACE(name);
        const Ref<Node> scene = LitScene(R"(
  - {name: Plain, at: [-1.1, 1, 0], MeshRenderer: {shape: Box, size: [0.8, 1, 0.8], radius: 0, color: "#c8804a"}}
  - {name: Pictured, at: [1.1, 1, 0], MeshRenderer: {shape: Box, size: [0.8, 1, 0.8], radius: 0, color: "#c8804a"}}
)" + more);
        const Ref<MeshRenderer> plain = scene->FindChild("Plain")->Get<MeshRenderer>();
        const Ref<MeshRenderer> pictured = scene->FindChild("Pictured")->Get<MeshRenderer>();
        pictured->SetTexture("_MainTex", Sprite::Create(Texture::Create(Bitmap(4, 4, Color32{255, 255, 255}))));
        if (!value.empty()) {
            plain->SetFloat(value, 0.5f);
            pictured->SetFloat(value, 0.5f);
        }
        RunFrames(2);
        const Bitmap frame = Window::Capture();
        const Color32 one = PixelAt(frame, {-apart, 0}), other = PixelAt(frame, {apart, 0});
        EXPECT_NEAR(one.r, other.r, 2);
        EXPECT_NEAR(one.g, other.g, 2);
        EXPECT_NEAR(one.b, other.b, 2);
        const Color seen = one.ToColor();
        if (name == "in the light") inLight = seen;
        if (name == "in a shadow") EXPECT_LT(seen.r, inLight.r - 0.1f);
        if (name == "brightened") EXPECT_GT(seen.b, inLight.b + 0.1f);
        if (name == "faded") EXPECT_LT(seen.r, inLight.r - 0.1f);
        scene->Destroy();
        RunFrames(1);
    }
}

TEST(Pixels, ATilePictureShowsOnItsFaceAndAnOutlineAroundIt) {
    const Ref<Node> scene = LitScene(R"(
  - {name: Tile, at: [0, 1, 0], MeshRenderer: {shape: Box, size: [3, 0.5, 3], radius: 0.1, color: "#fff"},
     Outline: {width: 0, color: "#0f0"}}
)");
    Bitmap picture(8, 8, Color32{0, 0, 255});
    const Ref<Node> tile = scene->Children()[3];
    tile->Get<MeshRenderer>()->SetFace(Sprite::Create(Texture::Create(picture)));
    RunFrames(2);
    Bitmap frame = Window::Capture();
    const Color face = PixelAt(frame, {0, 0}).ToColor();
    EXPECT_GT(face.b, 0.4f);
    EXPECT_LT(face.r, 0.2f);
    // Just beyond the tile's edge, on the floor.
    const float edge = 1.5f / (8.75f * std::tan(glm::radians(20.0f))) * Screen::Size().y;
    const Color beside = PixelAt(frame, {edge + 12, 0}).ToColor();
    EXPECT_LT(beside.g - beside.r, 0.1f);

    tile->Get<Outline>()->width = 14;
    RunFrames(1);
    frame = Window::Capture();
    const Color lined = PixelAt(frame, {edge + 12, 0}).ToColor();
    EXPECT_GT(lined.g - lined.r, 0.5f);
}

TEST(Pixels, ACameraDrawsOnlyTheMeshesOfItsLayers) {
    const Ref<Node> scene = LitScene(R"(
  - {name: Hidden, layer: 20, at: [0, 2, 0], MeshRenderer: {shape: Box, size: [2, 1, 2], color: "#f00"}}
)");
    RunFrames(1);
    EXPECT_GT(PixelAt(Window::Capture(), {0, 0}).ToColor().r, 0.5f);
    scene->Children()[0]->Get<Camera>()->layers = LayerMask::Only(0);
    RunFrames(1);
    const Color floor = PixelAt(Window::Capture(), {0, 0}).ToColor();
    EXPECT_NEAR(floor.r, floor.b, 0.1f);
}

// Meshes beyond the screen's edges, behind the eye, under an opaque panel or just showing past either: what is left out
// leaves the picture as it is, at full scale and drawn smaller under a dark veil.
TEST(Pixels, MeshesThatCannotShowAreLeftOutAndThePictureIsTheSame) {
    // The tops of the boxes stand 9 units under the eye, where the view reaches this far from the middle.
    const Vec2 reach = 9 * std::tan(glm::radians(20.0f)) * Vec2(Screen::Size().x / Screen::Size().y, 1);
    const Ref<Node> scene = LitScene(fmt::format(R"(
  - {{name: Edge, at: [{}, 0.5, 0], MeshRenderer: {{shape: Box, size: [1, 1, 1], radius: 0, color: "#f00"}}}}
  - {{name: Beyond, at: [{}, 0.5, 0], MeshRenderer: {{shape: Box, size: [1, 1, 1], radius: 0, color: "#f00"}}}}
  - {{name: Above, at: [0, 12, 0], MeshRenderer: {{shape: Box, size: [1, 1, 1], radius: 0, color: "#f00"}}}}
  - {{name: Pole, at: [1, 6, 2], MeshRenderer: {{shape: Cylinder, size: [0.4, 12, 0.4], radius: 0.2, color: "#0f0"}}}}
  - {{name: Under, at: [0, 0.5, 0], MeshRenderer: {{shape: Box, size: [1, 1, 1], radius: 0, color: "#ff0"}}}}
  - {{name: Peeking, at: [0, 0.5, 0], MeshRenderer: {{shape: Box, size: [1, 1, 1], radius: 0, color: "#0ff"}}}}
  - name: UI
    Canvas: {{}}
    children:
      - {{name: Veil, size: 3000, active: false, Image: {{color: "#000c"}}}}
      - {{name: Panel, size: [500, 600], Image: {{color: "#fff"}}}}
)",
                                                 -reach.x - 0.45f, -reach.x - 1));
    RunFrames(1);
    // The box that peeks out lies under the panel but for a few pixels below its lower edge.
    const std::span<const DrawnGraphic> graphics = DrawList::Current().Graphics();
    const auto panel = std::ranges::find(graphics, std::string("Panel"),
                                         [](const DrawnGraphic& drawn) { return drawn.graphic->GetNode().Name(); });
    ASSERT_NE(panel, graphics.end());
    const float lowEdge = (panel->ScreenBounds().min.y / Screen::Size().y * 2 - 1) * reach.y;
    scene->FindChild("Peeking")->SetPosition({0, 0.5f, lowEdge + 0.5f - 4 * reach.y / Screen::Size().y});

    for (const bool veiled : {false, true}) {
        SCOPED_TRACE(veiled ? "veiled" : "clear");
        scene->FindChild("UI/Veil")->SetActive(veiled);
        RunFrames(2);
        ASSERT_EQ(DrawList::Current().CameraScale(), veiled ? 0.5f : 1);
        const Bitmap left = Window::Capture();
        // The box at the left edge shows there.
        const Color edge = PixelAt(left, {-Screen::Size().x + 4, 0}).ToColor();
        EXPECT_GT(edge.r, edge.b + 0.05f);

        DrawList::SetOccluding(false);
        const Bitmap whole = Window::Capture();
        DrawList::SetOccluding(true);
        ASSERT_EQ(left.Width(), whole.Width());
        ASSERT_EQ(left.Height(), whole.Height());
        int differing = 0;
        for (int y = 0; y < whole.Height(); ++y) {
            for (int x = 0; x < whole.Width(); ++x) differing += left.At(x, y) == whole.At(x, y) ? 0 : 1;
        }
        EXPECT_EQ(differing, 0);
    }
}

// A shader of its own reads a picture `_FillTex` and a vector `_Size` that each renderer sets for itself: three boxes
// of one material, two with values of their own and one that falls back on the material's, show three colours.
TEST(Pixels, ValuesSetOnARendererReachItsOwnShaderAndStayItsOwn) {
    const std::filesystem::path shader = TestFolder() / "fill.frag";
    std::ofstream(shader) << R"(uniform sampler2D _FillTex;
uniform vec4 _FillTexRect, _Size;
void main() {
    vec4 fill = texture(_FillTex, _FillTexRect.xy + vec2(vUv.x, 1.0 - vUv.y) * _FillTexRect.zw);
    fragColor = vec4(_Size.x, _Size.y, fill.b, 1.0);
})";
    const std::shared_ptr<Material> material = Material::Create(shader.string(), Blend::Opaque);
    const auto picture = [](uint8_t blue) {
        return Sprite::Create(Texture::Create(Bitmap(4, 4, Color32{0, 0, blue})));
    };
    material->SetVector("_Size", Vec4(0));
    material->SetTexture("_FillTex", picture(255));
    const Ref<Node> scene = LitScene(R"(
  - {name: Left, at: [-1.1, 1, 0], MeshRenderer: {shape: Box, size: [0.8, 1, 0.8], radius: 0}}
  - {name: Middle, at: [0, 1, 0], MeshRenderer: {shape: Box, size: [0.8, 1, 0.8], radius: 0}}
  - {name: Right, at: [1.1, 1, 0], MeshRenderer: {shape: Box, size: [0.8, 1, 0.8], radius: 0}}
)");
    const Ref<MeshRenderer> left = scene->FindChild("Left")->Get<MeshRenderer>();
    const Ref<MeshRenderer> right = scene->FindChild("Right")->Get<MeshRenderer>();
    // One mesh too, as the tiles of a pile share theirs, so that only their own values keep them apart in a draw.
    const std::shared_ptr<Mesh3D> mesh = left->GetMesh();
    for (const Ref<MeshRenderer>& renderer : {left, right, scene->FindChild("Middle")->Get<MeshRenderer>()}) {
        renderer->SetSharedMaterial(material);
        renderer->SetMesh(mesh);
    }
    left->SetVector("_Size", Vec4(1, 0, 0, 0));
    left->SetTexture("_FillTex", picture(0));
    right->SetVector("_Size", Vec4(0, 1, 0, 0));
    right->SetTexture("_FillTex", picture(128));
    RunFrames(2);
    const Bitmap frame = Window::Capture();
    // The tops stand 8.5 units under the camera.
    const auto at = [&](float x) {
        return PixelAt(frame, {x / (8.5f * std::tan(glm::radians(20.0f))) * Screen::Size().y, 0}).ToColor();
    };
    const struct {
        float x;
        Color expected;
    } cases[] = {{-1.1f, {1, 0, 0, 1}}, {0, {0, 0, 1, 1}}, {1.1f, {0, 1, 0.5f, 1}}};
    for (const auto& [x, expected] : cases) {
        const Color seen = at(x);
        EXPECT_NEAR(seen.r, expected.r, 0.05f) << x;
        EXPECT_NEAR(seen.g, expected.g, 0.05f) << x;
        EXPECT_NEAR(seen.b, expected.b, 0.05f) << x;
    }
}

// The lit shader without a picture leaves its unit as it is, but a shader of its own may sample it: drawn after a
// pictured mesh, it finds the blank picture there, not the other mesh's.
TEST(Pixels, AShaderOfItsOwnFindsTheBlankPictureWhereItsMeshHasNone) {
    const std::filesystem::path shader = TestFolder() / "main.frag";
    std::ofstream(shader) << R"(uniform sampler2D _MainTex;
void main() { fragColor = vec4(texture(_MainTex, vec2(0.5)).rgb, 1.0); })";
    const Ref<Node> scene = LitScene(R"(
  - {name: Pictured, at: [-1.1, 1.2, 0], MeshRenderer: {shape: Box, size: [0.8, 1, 0.8], radius: 0, color: "#fff"}}
  - {name: Own, at: [1.1, 1, 0], MeshRenderer: {shape: Box, size: [0.8, 1, 0.8], radius: 0}}
)");
    scene->FindChild("Pictured")
        ->Get<MeshRenderer>()
        ->SetTexture("_MainTex", Sprite::Create(Texture::Create(Bitmap(4, 4, Color32{0, 0, 255}))));
    scene->FindChild("Own")->Get<MeshRenderer>()->SetSharedMaterial(Material::Create(shader.string(), Blend::Opaque));
    RunFrames(2);
    const Bitmap frame = Window::Capture();
    const float apart = 1.1f / (8.5f * std::tan(glm::radians(20.0f))) * Screen::Size().y;
    const Color own = PixelAt(frame, {apart, 0}).ToColor();
    EXPECT_GT(own.r, 0.95f);
    EXPECT_GT(own.b, 0.95f);
    EXPECT_GT(PixelAt(frame, {-apart, 0}).ToColor().b, PixelAt(frame, {-apart, 0}).ToColor().r + 0.3f);
}

} // namespace
