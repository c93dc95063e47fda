#pragma once

#include "engine/core/event.h"
#include "engine/motion/tween.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/pointer.h"
#include "game/minigames/cube_painting/rules/cube_colors.h"

namespace game::cube_painting {

/// The looks that the board hands to every cube: blank, and each colour once it is painted.
struct PaintCubeMaterialBase {
    engine::Material Initial;
    engine::Material FirstColor;
    engine::Material SecondColor;
    engine::Material ThirdColor;
};

/// One cube of the board. A press on its collider asks the board to paint its colour.
class PaintCube : public engine::Component, public engine::IPressHandler {
public:
    /// The world height that every dip goes down to.
    static constexpr float kDipHeight = -2.8f;

    enum class SwipeDirections { Left = 0, Right = 1, Up = 2, Down = 3 };

    /// The cube's looks; RealColor is the one that the scene gave it, which shows its colour.
    struct CubeMaterials {
        engine::Material Initial;
        engine::Material RealColor;
        engine::Material FirstColor;
        engine::Material SecondColor;
        engine::Material ThirdColor;
    };

    CubeColors Color = CubeColors::First;
    CubeMaterials Materials;
    engine::Event<CubeColors> OnTryPaint;
    /// Raised as the cube turns over to show its colour.
    engine::Event<> Painted;
    /// Found at set-up, on a child, so that the cube's own node can dip and turn while the body bounces and wiggles.
    engine::Ref<engine::MeshRenderer> Renderer;
    bool PaintedCorrect = false;
    /// While the hint runs on it.
    bool PaintedWrong = false;

    void OnPointerDown(const engine::PointerEvent& pointer) override;

    /// Takes the look it was given as its real colour, and puts on the blank one.
    void InitializeMaterials();
    /// Where it rests, which every dip comes back to.
    void StoreRestHeight() { _restHeight = Node().Position().y; }
    float RestHeight() const { return _restHeight; }

    /// Down to the dip height and back to rest, then `then`.
    engine::Tween Dip(float seconds, float delay, engine::Action then);
    /// The colour that it shows there and back to a colour, written into its own look.
    void FlashTint(engine::Color to, float seconds, float delay);
    /// The wrong tap's hint: a wiggle of the body.
    void Wiggle();

    void OnCorrectSelection();
    void OnWrongSelection() { PaintedWrong = false; }
    void RotateInDirection(SwipeDirections direction);
    /// Raises OnTryPaint, without a haptic.
    void Paint() { OnTryPaint.Raise(Color); }
    /// If it shows its real colour, counts it as chosen and asks for its colour.
    void CheckPaintedCorrect();
    /// Which way a swipe by this much went.
    static SwipeDirections CheckDirection(float dx, float dy);

private:
    void Bounce(float scale, float seconds);

    float _restHeight = 0;
    engine::Tween _bounce;
    engine::Tween _wiggle;
};

}  // namespace game::cube_painting
