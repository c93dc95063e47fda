/*
 * Plants one variant's figures along its furrows and sets a finish trigger behind them. BuildField
 * walks the layout furrow by furrow and hands each letter to AddCropFigure, which turns it into an
 * animated trigger tied to the shared controller. One running count spans all the furrows, so the
 * looks carry on from one furrow to the next.
 */
#include <algorithm>
#include <array>

#include "engine/physics/collider.h"
#include "game/art/characters/figure.h"
#include "game/art/effects/glow.h"
#include "game/minigames/harvester/scene/pieces.h"
#include "game/minigames/shared/onlooker.h"
#include "game/minigames/shared/variants.h"

namespace game::harvester {
namespace {

using namespace engine;
using art::Move;

constexpr float kFigureScale = 0.95f;
constexpr Vec3 kFigureBox{0.9f, 2, 0.7f};
constexpr Vec3 kFinishBox{12, 4, 3};
constexpr int kPicksPerPay = 4;
/// Any but the purple one, who would vanish in the crop.
constexpr std::array kDevilLooks{0, 2, 3};
/// From the camera, which trails the vehicle.
constexpr float kAlarmDistance = 20;
/// The share of the picture's height that a figure's unit takes up some 24 units down the field from the camera, where
/// its head is some 40 pixels across.
constexpr float kFarHeadBelow = 0.04f;

// A 'd' becomes a devil and anything else a soul. An 'm' is a soul too, but it plays Rise in place
// of an idle and gets no onlooker, so it doesn't cower when the vehicle comes near.
void AddCropFigure(Node& level, char kind, Vec3 place, int index, StackDriveController& controller)
{
    const bool isDevil = kind == 'd';
    const art::Look look = isDevil ? art::ImpLook(VariantOf(kDevilLooks, index)) : art::SoulLook(index * 5);
    art::Figure& figure =
        art::AddFigure(level, look, {place, art::kFacingCamera, Vec3(kFigureScale)}, art::Detail::Crowd);
    figure.CoarserHeadBelow(kFarHeadBelow).On("Cut", Move::Fall);
    figure.Node().Add<BoxCollider>(kFigureBox, kUp * kFigureBox.y / 2.0f).IsTrigger = true;
    art::AddGlow(figure.Node(), {0, 0.9f, -0.6f}, 3,
                 isDevil ? art::colors::kLavaYellow.WithAlpha(0.5f) : kSoulLight.WithAlpha(0.55f));

    auto& pick = figure.Node().Add<TriggerObjectToPick>();
    pick.Animator = figure.Animator;
    pick.Controller = controller;
    // Has to match the name that On gives the clip above.
    pick.AnimationName = "Cut";
    pick.CollisionLayerIndex = kCutterLayer;
    pick.isDevil = isDevil;
    if (kind == 'm') {
        figure.On("Idle", Move::Rise);
        pick.NotInterruptibleAnimations = {"Idle"};
    } else {
        figure.On("Idle", isDevil ? Move::Dance : Move::Idle);
        AddOnlooker(figure, isDevil ? Move::Stomp : Move::Cower, kAlarmDistance);
    }
}

}  // namespace

Level& BuildField(Node& root, const FieldLayout& layout, StackDriveController& controller)
{
    int planted = 0;
    for (const Furrow& furrow : layout) {
        // At least one gap, or a lone figure would divide 0 by 0. Five figures have 4 gaps and
        // stand at 0, 0.25, 0.5, 0.75 and 1 of the way from FromX to ToX; a lone one stands at
        // FromX.
        const auto gaps = static_cast<float>(std::max<std::size_t>(furrow.Figures.size(), 2) - 1);
        float step = 0;
        for (const char kind : furrow.Figures) {
            AddCropFigure(root, kind,
                          {Lerp(furrow.FromX, furrow.ToX, step / gaps), 0, furrow.Z + step * kFigureSpacing}, planted++,
                          controller);
            ++step;
        }
    }

    // The node lies half the box's depth past the line, so that the trigger's near face is at
    // kFinishZ itself.
    Node& finish = root.AddChild("Finish", {.Position = kForward * (kFinishZ + kFinishBox.z / 2)});
    finish.Add<TriggerFinish>();
    finish.Add<BoxCollider>(kFinishBox).IsTrigger = true;

    auto& level = root.Add<Level>();
    level.ScoreMod = kPicksPerPay;
    return level;
}

}  // namespace game::harvester
