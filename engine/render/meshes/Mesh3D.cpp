#include "engine/render/meshes/Mesh3D.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <map>

#include "engine/core/maths/Numbers.h"

inline namespace engine {

namespace {

// Offsets along one axis of a box's face, from its -half edge to its +half edge. Points on the cube beyond the inner
// box at r·tan(θ) are pushed out onto the rounding at the angle θ.
std::vector<float> FaceSteps(float half, float radius, int segments) {
    const float inner = half - radius;
    std::vector<float> steps;
    for (int k = segments; k >= 1; --k)
        steps.push_back(-inner - radius * std::tan(Pi / 4 * static_cast<float>(k) / static_cast<float>(segments)));
    steps.push_back(-inner);
    if (inner > 0) steps.push_back(inner);
    for (int k = 1; k <= segments; ++k)
        steps.push_back(inner + radius * std::tan(Pi / 4 * static_cast<float>(k) / static_cast<float>(segments)));
    return steps;
}

// The four quads between a rectangle of a face and an opening in it, each given by its corners in turn round it. A side
// of the opening that lies on the rectangle's has none.
void AddFrame(Mesh3D& mesh, const std::array<std::uint32_t, 4>& outer, const std::array<std::uint32_t, 4>& inner) {
    const auto same = [&](std::size_t k) {
        return mesh.Vertices()[outer[k]].position == mesh.Vertices()[inner[k]].position;
    };
    for (std::size_t k = 0; k < 4; ++k) {
        const std::size_t next = (k + 1) % 4;
        if (same(k) && same(next)) continue;
        mesh.AddOutward(outer[k], outer[next], inner[next]);
        mesh.AddOutward(outer[k], inner[next], inner[k]);
    }
}

} // namespace

std::uint32_t Mesh3D::AddVertex(const Vertex3D& vertex) {
    vertices.push_back(vertex);
    bounds.Encapsulate(vertex.position);
    version = NewStamp();
    return static_cast<std::uint32_t>(vertices.size() - 1);
}

void Mesh3D::AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    indices.insert(indices.end(), {a, b, c});
    version = NewStamp();
}

void Mesh3D::AddOutward(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    const Vec3 pa = vertices[a].position;
    const Vec3 out = glm::cross(vertices[b].position - pa, vertices[c].position - pa);
    const Vec3 normal = vertices[a].normal + vertices[b].normal + vertices[c].normal;
    if (glm::dot(out, normal) < 0) std::swap(b, c);
    AddTriangle(a, b, c);
}

void Mesh3D::ComputeNormals() {
    for (Vertex3D& vertex : vertices) vertex.normal = Vec3(0);
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
        Vertex3D& a = vertices[indices[i]];
        Vertex3D& b = vertices[indices[i + 1]];
        Vertex3D& c = vertices[indices[i + 2]];
        const Vec3 out = glm::cross(b.position - a.position, c.position - a.position);
        a.normal += out;
        b.normal += out;
        c.normal += out;
    }
    for (Vertex3D& vertex : vertices)
        vertex.normal = glm::length(vertex.normal) > 0 ? glm::normalize(vertex.normal) : Vec3(0, 1, 0);
    version = NewStamp();
}

void Mesh3D::ShareVertices() {
    using Bits = std::array<std::uint32_t, sizeof(Vertex3D) / sizeof(std::uint32_t)>;
    static_assert(sizeof(Bits) == sizeof(Vertex3D));
    std::map<Bits, std::uint32_t> seen;
    std::vector<Vertex3D> kept;
    bounds = {};
    for (std::uint32_t& index : indices) {
        Bits bits{};
        std::memcpy(bits.data(), &vertices[index], sizeof(Bits));
        const auto [at, added] = seen.try_emplace(bits, static_cast<std::uint32_t>(kept.size()));
        if (added) {
            kept.push_back(vertices[index]);
            bounds.Encapsulate(kept.back().position);
        }
        index = at->second;
    }
    vertices = std::move(kept);
    version = NewStamp();
}

namespace {

// One step round the edges: a face for each side, a strip for each edge and a triangle for each corner, whose
// normals are those of the sides that they join, so that the light rounds them. A third of the triangles of the grid.
std::shared_ptr<Mesh3D> Bevelled(Vec3 half, Vec3 inner, bool bottom, Vec2 opening) {
    auto mesh = std::make_shared<Mesh3D>();
    mesh->name = "RoundedBox";
    const auto vertex = [&](Vec3 position, Vec3 normal) {
        const bool top = normal.y > 0.5f;
        return mesh->AddVertex({.position = position,
                                .normal = normal,
                                .uv = {position.x / (2 * half.x) + 0.5f, 0.5f - position.z / (2 * half.z)},
                                .face = top ? 1.0f : 0.0f});
    };
    // A point on the side of outward axis `axis` (sign `sign`), over the inner box elsewhere.
    const auto onSide = [&](int axis, float sign, Vec3 signs) {
        Vec3 position = signs * inner;
        position[axis] = sign * half[axis];
        Vec3 normal(0);
        normal[axis] = sign;
        return vertex(position, normal);
    };
    for (int axis = 0; axis < 3; ++axis) {
        const int u = (axis + 1) % 3;
        const int v = (axis + 2) % 3;
        for (const float sign : {1.0f, -1.0f}) {
            const bool down = axis == 1 && sign < 0;
            const auto at = [&](float su, float sv) {
                Vec3 signs(0);
                signs[u] = su;
                signs[v] = sv;
                return onSide(axis, sign, signs);
            };
            if (down && !bottom) continue;
            const std::uint32_t a = at(-1, -1), b = at(1, -1), c = at(1, 1), d = at(-1, 1);
            if (axis == 1 && sign > 0 && opening.x > 0 && opening.y > 0) {
                const auto open = [&](float sx, float sz) {
                    return vertex(Vec3(sx * opening.x / 2, half.y, sz * opening.y / 2), Vec3(0, 1, 0));
                };
                // The top's u is z and its v is x.
                AddFrame(*mesh, {a, b, c, d}, {open(-1, -1), open(-1, 1), open(1, 1), open(1, -1)});
            } else {
                mesh->AddOutward(a, b, c);
                mesh->AddOutward(a, c, d);
            }
            // The strips along this side's edges towards the next axis's sides.
            for (const float other : {1.0f, -1.0f}) {
                if (u == 1 && other < 0 && !bottom) continue;
                const auto pair = [&](float along) {
                    Vec3 signs(0);
                    signs[u] = other;
                    signs[v] = along;
                    Vec3 turned(0);
                    turned[axis] = sign;
                    turned[v] = along;
                    return std::pair(onSide(axis, sign, signs), onSide(u, other, turned));
                };
                const auto [p, q] = pair(-1);
                const auto [r, s] = pair(1);
                mesh->AddOutward(p, q, s);
                mesh->AddOutward(p, s, r);
            }
        }
    }
    for (const float x : {1.0f, -1.0f}) {
        for (const float y : {1.0f, -1.0f}) {
            for (const float z : {1.0f, -1.0f}) {
                if (y < 0 && !bottom) continue;
                const Vec3 signs(x, y, z);
                mesh->AddOutward(onSide(0, x, signs), onSide(1, y, signs), onSide(2, z, signs));
            }
        }
    }
    return mesh;
}

// Each corner of a rounded box is an eighth of a sphere, meshed as one triangle of 2·segments steps a side:
// (2·segments)² triangles, where the three faces' grids that meet there would take 6·segments². Its edges are the
// points of the grids' edges that it meets, worked out from the same points of the cube, so that no crack opens between
// them.
template <class Faces, class Point>
void AddCorners(Mesh3D& mesh, const Faces& faces, const Point& point, Vec3 half, Vec3 inner, float radius, int segments,
                bool bottom) {
    const int n = 2 * segments;
    const auto faceOf = [&](int axis, float sign) {
        return *std::ranges::find_if(faces, [&](const auto& face) { return face.out == axis && face.sign == sign; });
    };
    for (const float sx : {1.0f, -1.0f}) {
        for (const float sy : {1.0f, -1.0f}) {
            if (sy < 0 && !bottom) continue;
            for (const float sz : {1.0f, -1.0f}) {
                const Vec3 signs(sx, sy, sz);
                std::vector<std::uint32_t> at;
                for (int i = 0; i <= n; ++i) {
                    for (int j = 0; i + j <= n; ++j) {
                        const glm::ivec3 steps(i, j, n - i - j);
                        // The axis that the point leans towards most, whose face it lies on; the top on a tie.
                        int out = steps.y >= steps.x && steps.y >= steps.z ? 1 : steps.x >= steps.z ? 0 : 2;
                        Vec3 cube = signs * inner;
                        cube[out] = signs[out] * half[out];
                        if (steps.x > 0 && steps.y > 0 && steps.z > 0) {
                            Vec3 lean(0);
                            for (int axis = 0; axis < 3; ++axis)
                                lean[axis] = std::sin(Pi / 2 * static_cast<float>(steps[axis]) / static_cast<float>(n));
                            for (int axis = 0; axis < 3; ++axis)
                                if (axis != out) cube[axis] += signs[axis] * radius * lean[axis] / lean[out];
                        } else {
                            // On an edge of the corner: a step of the grid there, as the face's steps place it.
                            for (int axis = 0; axis < 3; ++axis) {
                                if (axis == out || steps[axis] == 0) continue;
                                const float step = static_cast<float>(steps[axis]) / static_cast<float>(segments);
                                cube[axis] = signs[axis] * (inner[axis] + radius * std::tan(Pi / 4 * step));
                            }
                        }
                        // The uv runs on as the top's over the whole corner, where a triangle can join the top to
                        // a side, so that no part of the face's picture is drawn there.
                        at.push_back(point(faceOf(out, signs[out]), cube, faces.front()));
                    }
                }
                // Row i holds n - i + 1 points.
                const auto index = [&](int i, int j) {
                    return at[static_cast<std::size_t>(i * (2 * n + 3 - i) / 2 + j)];
                };
                for (int i = 0; i < n; ++i) {
                    for (int j = 0; i + j < n; ++j) {
                        mesh.AddOutward(index(i, j), index(i + 1, j), index(i, j + 1));
                        if (i + j + 1 < n) mesh.AddOutward(index(i + 1, j), index(i + 1, j + 1), index(i, j + 1));
                    }
                }
            }
        }
    }
}

} // namespace

std::shared_ptr<Mesh3D> Mesh3D::RoundedBox(Vec3 size, float radius, int segments, bool bottom, Vec2 opening) {
    const Vec3 half = glm::abs(size) * 0.5f;
    radius = std::clamp(radius, 0.0f, std::min({half.x, half.y, half.z}));
    segments = radius > 0 ? std::max(segments, 1) : 0;
    const Vec3 inner = half - radius;
    opening = glm::clamp(opening, Vec2(0), 2.0f * Vec2(inner.x, inner.z));
    if (opening.x <= 0 || opening.y <= 0) opening = Vec2(0);
    if (segments == 1) {
        auto mesh = Bevelled(half, inner, bottom, opening);
        mesh->ShareVertices();
        return mesh;
    }
    auto mesh = std::make_shared<Mesh3D>();
    mesh->name = "RoundedBox";

    // Each face: its outward axis, and the two axes across it.
    struct Face {
        int out;
        float sign;
        int u;
        int v;
    };
    constexpr std::array<Face, 6> faces{
        {{1, 1, 0, 2}, {1, -1, 0, 2}, {0, 1, 2, 1}, {0, -1, 2, 1}, {2, 1, 0, 1}, {2, -1, 0, 1}}};
    // A point of the cube's face pushed out onto the rounding, with the face's normal, and its uv across the face
    // `across`.
    const auto point = [&](const Face& face, Vec3 cube, const Face& across) {
        const Vec3 core = glm::clamp(cube, -inner, inner);
        const Vec3 offset = cube - core;
        Vec3 normal(0);
        normal[face.out] = face.sign;
        if (radius > 0 && glm::length(offset) > 0) normal = glm::normalize(offset);
        const bool top = face.out == 1 && face.sign > 0;
        return mesh->AddVertex({.position = core + normal * radius,
                                .normal = normal,
                                .uv = {cube[across.u] / (2 * half.x) + 0.5f, 0.5f - cube[across.v] / (2 * half.z)},
                                .face = top ? 1.0f : 0.0f});
    };
    // A cell of a face's grid lies on the rounding along an axis unless it is the flat one between -inner and inner.
    const auto rounding = [&](std::uint32_t cell, int axis) {
        return inner[axis] <= 0 || cell != static_cast<std::uint32_t>(segments);
    };
    for (const Face& face : faces) {
        if (!bottom && face.out == 1 && face.sign < 0) continue;
        const std::vector<float> us = FaceSteps(half[face.u], radius, segments);
        const std::vector<float> vs = FaceSteps(half[face.v], radius, segments);
        const auto first = static_cast<std::uint32_t>(mesh->vertices.size());
        for (const float v : vs) {
            for (const float u : us) {
                Vec3 cube(0);
                cube[face.out] = face.sign * half[face.out];
                cube[face.u] = u;
                cube[face.v] = v;
                point(face, cube, face);
            }
        }
        // The cells rounding both ways belong to a corner, which is meshed whole below; their grid points are left
        // unused, and go when the vertices are shared.
        const auto columns = static_cast<std::uint32_t>(us.size());
        // The top's flat cell, with the opening in it, is the frame round the opening.
        const bool open = face.out == 1 && face.sign > 0 && opening.x > 0;
        for (std::uint32_t row = 0; row + 1 < vs.size(); ++row) {
            for (std::uint32_t column = 0; column + 1 < columns; ++column) {
                if (segments > 1 && rounding(row, face.v) && rounding(column, face.u)) continue;
                const std::uint32_t a = first + row * columns + column;
                if (open && !rounding(row, face.v) && !rounding(column, face.u)) {
                    const auto inside = [&](float su, float sv) {
                        Vec3 cube(0);
                        cube[face.out] = half[face.out];
                        cube[face.u] = su * opening.x / 2;
                        cube[face.v] = sv * opening.y / 2;
                        return point(face, cube, face);
                    };
                    AddFrame(*mesh, {a, a + 1, a + columns + 1, a + columns},
                             {inside(-1, -1), inside(1, -1), inside(1, 1), inside(-1, 1)});
                    continue;
                }
                mesh->AddOutward(a, a + 1, a + columns + 1);
                mesh->AddOutward(a, a + columns + 1, a + columns);
            }
        }
    }
    if (segments > 1) AddCorners(*mesh, faces, point, half, inner, radius, segments, bottom);
    mesh->ShareVertices();
    return mesh;
}

std::shared_ptr<Mesh3D> Mesh3D::Quad(Vec2 size, Vec2 opening) {
    auto mesh = std::make_shared<Mesh3D>();
    mesh->name = "Quad";
    const Vec3 normal(0, 0, -1);
    // The corners of a rectangle of the quad about its middle, each with the uv of where it lies.
    const auto corners = [&](Vec2 extent) {
        std::array<std::uint32_t, 4> at{};
        const std::array<Vec2, 4> signs{{{-1, -1}, {-1, 1}, {1, 1}, {1, -1}}};
        for (std::size_t k = 0; k < 4; ++k) {
            const Vec2 p = signs[k] * extent * 0.5f;
            at[k] = mesh->AddVertex({{p.x, p.y, 0}, normal, {p.x / size.x + 0.5f, 0.5f - p.y / size.y}, 1});
        }
        return at;
    };
    const auto outer = corners(size);
    opening = glm::min(opening, size);
    if (opening.x > 0 && opening.y > 0) {
        AddFrame(*mesh, outer, corners(opening));
    } else {
        mesh->AddOutward(outer[0], outer[1], outer[2]);
        mesh->AddOutward(outer[0], outer[2], outer[3]);
    }
    return mesh;
}

std::shared_ptr<Mesh3D> Mesh3D::Cylinder(float radius, float height, int sides, bool bottom) {
    auto mesh = std::make_shared<Mesh3D>();
    mesh->name = "Cylinder";
    sides = std::max(sides, 3);
    const float top = height / 2;
    for (int side = 0; side <= sides; ++side) {
        const float turn = static_cast<float>(side) / static_cast<float>(sides);
        const Vec3 normal(std::cos(turn * 2 * Pi), 0, std::sin(turn * 2 * Pi));
        mesh->AddVertex({normal * radius + Vec3(0, -top, 0), normal, {turn, 1}, 0});
        mesh->AddVertex({normal * radius + Vec3(0, top, 0), normal, {turn, 0}, 0});
        if (side == 0) continue;
        const auto last = static_cast<std::uint32_t>(side * 2);
        mesh->AddOutward(last - 2, last, last + 1);
        mesh->AddOutward(last - 2, last + 1, last - 1);
    }
    for (const float y : {top, -top}) {
        if (y < 0 && !bottom) break;
        const Vec3 normal(0, y > 0 ? 1 : -1, 0);
        const float face = y > 0 ? 1 : 0;
        const std::uint32_t centre = mesh->AddVertex({{0, y, 0}, normal, {0.5f, 0.5f}, face});
        for (int side = 0; side <= sides; ++side) {
            const float angle = static_cast<float>(side) / static_cast<float>(sides) * 2 * Pi;
            const Vec2 round(std::cos(angle), std::sin(angle));
            const std::uint32_t rim = mesh->AddVertex(
                {{round.x * radius, y, round.y * radius}, normal, {0.5f + round.x / 2, 0.5f - round.y / 2}, face});
            if (side > 0) mesh->AddOutward(centre, rim - 1, rim);
        }
    }
    return mesh;
}

} // namespace engine
