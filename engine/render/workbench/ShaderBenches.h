// The workbenches of the content's shaders: they write the materials' properties by name each frame, as a game does.
#pragma once

#include <vector>

#include "engine/core/maths/Color.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

inline namespace engine {

class Camera;
class Image;
class Material;

// Keeps the orthographic camera on its node at the height of the screen's reference, unless that would cut off
// `width` units across: on a narrow screen it draws back until they fit.
class WorkbenchCamera : public Component {
public:
    void Describe(Fields& f) override;

private:
    void OnLateUpdate() override;

    float width = 10.8f;
    float height = 9.6f;
};

// A rack of tubes of liquid. Each pour lifts a tube, carries it over another, tilts it and pours its top run of one
// colour across; the pours listed run in turn, for ever, and a hidden layer that comes to the top fades in.
class LiquidBench : public Component {
public:
    struct Tube {
        Ref<Node> node;
        // Bottom first, at most `capacity`.
        std::vector<Color> layers;
        std::vector<bool> hidden;
        int capacity = 4;

        void Describe(Fields& f);
    };

    void Describe(Fields& f) override;

private:
    struct State {
        Vec3 home{0};
        std::vector<Color> layers;
        // What the material shows: a pour colours the layers that a tube takes before its level reaches them, and
        // clears those that it gave when it moves back.
        std::vector<Color> drawn;
        std::vector<bool> hidden;
        std::vector<float> shown;
        float fill = 0;
        float waveBoost = 0;
    };

    void OnStart() override;
    void OnUpdate() override;
    void StartPour();
    void Animate(float seconds);
    void Write(int tube);
    Material& MaterialOf(int tube);

    std::vector<Tube> tubes;
    // Pairs of indices into `tubes`: the one that pours and the one that takes.
    std::vector<Int2> pours;
    Ref<Image> stream;
    float angle = 72;

    std::vector<State> states;
    int pourIndex = -1;
    float pourTime = 0;
    int moving = 0;
    int moved = 0;
    float fillFrom = 0;
    float fillTo = 0;
    float targetFrom = 0;
    float targetTo = 0;
};

// A screen covered and uncovered by the transition, again and again, with a centre picture drawn at random.
class TransitionBench : public Component {
public:
    void Describe(Fields& f) override;

private:
    void OnUpdate() override;

    Ref<Image> cover;
    // Shown in turn beneath the cover, one at a time, swapped while it is covered.
    std::vector<Ref<Node>> screens;
    std::vector<Sprite> pictures;
    float duration = 0.9f;
    float hold = 0.35f;
    float rest = 1.4f;

    float time = 0;
    int round = -1;
};

// A board of pieces: some columns roll, blurred at speed and sharpening as they slow; a glint sweeps the board along
// its diagonals; a row shows each blur from 0 to 7.5 at rest.
class PiecesBench : public Component {
public:
    void Describe(Fields& f) override;

private:
    void OnStart() override;
    void OnUpdate() override;

    // The board's pieces, by columns from the left, each from the bottom.
    std::vector<Ref<Node>> board;
    int rows = 6;
    std::vector<int> rolling;
    float step = 1.3f;
    // Pieces at rest, each with its blur.
    std::vector<Ref<Node>> samples;
    std::vector<float> sampleBlurs;
    float wavePause = 2.2f;

    std::vector<Vec3> homes;
    float time = 0;
};

} // namespace engine
