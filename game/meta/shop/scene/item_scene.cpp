/*
 * Builds what stands on a plot of the shop: the normal and the epic model of a ware, the clouds
 * over them, and the animator that plays its arrival and its two evolutions. AddItem fills in the
 * ShopMetaItemBehaviour, and the evolution clips call back into it when the model is to change and
 * when they end. PrepareUnboughtLook works on the normal model, so it must come after AddItem.
 */
#include "game/art/effects/effects.h"
#include "game/art/effects/glow.h"
#include "game/art/scenery/clouds.h"
#include "game/art/ui/icons.h"
#include "game/meta/shop/scene/scene_parts.h"
#include "game/meta/shop/shop_meta_item_behaviour.h"
#include "game/screens/staging.h"

namespace game::shop {

using namespace engine;
using art::Effect;

namespace {

constexpr Color kSmoke = Rgb(0xE0B4EC);
constexpr Vec3 kHeart{0, 1.6f, -0.6f};
/// When the epic model takes over.
constexpr float kTransformation = 0.45f;

ShopMetaCloudParentBehaviour& AddClouds(Node& plot, int variant, bool heaven)
{
    // The rules give every cloud the same scale; this node's undoes it, so that what is in a cloud keeps its own size.
    constexpr float kScale = ShopMetaCloudParentBehaviour::kCloudScale;
    // Position in x, y and z, then the size of the puff.
    constexpr std::array kPuffs{Vec4(-0.8f, 0.55f, -0.4f, 0.8f), Vec4(0.85f, 0.55f, -0.3f, 0.78f),
                                Vec4(0, 1.2f, 0.35f, 1)};
    Node& clouds = plot.AddChild("Clouds", {.Scale = Vec3(1 / kScale)});
    for (const Vec4& puff : kPuffs) {
        // The scale that a cloud is given acts on what is inside it, not on where it stands. So
        // the position is multiplied here to cancel the parent's 1 / kScale, and -0.8 stays -0.8
        // on the plot.
        Node& cloud = clouds.AddChild("Cloud", {.Position = Vec3(puff) * kScale});
        Material& look = art::AddPuff(cloud, Vec3(0), puff.w, variant++).Get<MeshRenderer>().Material;
        look.Tint = heaven ? kWhite : kSmoke;
    }
    // The last puff is the middle and highest one. As its child, the lock goes wherever that cloud
    // goes.
    SpriteRenderer& lock =
        AddWorldPicture(clouds.Child(clouds.ChildCount() - 1), "Lock", art::ui::LockIcon(), {0, 1, -1.5f}, 1.35f);
    lock.Tint = heaven ? Rgb(0xB4C4FF) : kWhite;
    return clouds.Add<ShopMetaCloudParentBehaviour>();
}

Action Burst(Node& plot, std::vector<Effect> effects)
{
    // The place is worked out when the effect plays, not when the clip is built. Unscaled time is
    // needed because ScreenTakeover holds the time scale at 0 while a shop has the screen.
    return [&plot, effects = std::move(effects)] {
        for (const Effect effect : effects) {
            // These two belong to the ground and start just above it; the others burst from the
            // middle of the model.
            const Vec3 place = effect == Effect::Shockwave || effect == Effect::HolyBeam ? kUp * 0.1f : kHeart;
            art::PlayEffect(plot, effect, plot.ToWorld(place),
                            {.Scale = 1.7f * kLandscapeScale, .Mode = TimeMode::Unscaled});
        }
    };
}

Clip FirstEvolution(ShopMetaItemBehaviour& item, Node& models)
{
    // Squashed at 0.15 seconds as the effects go off, stretched at the top of the hop at 0.35, and
    // down again at 0.55 while the wobble runs on to 0.9.
    return Clip(1)
        .Scale(models, {{0, Vec3(1)},
                        {0.15f, {1.2f, 0.7f, 1.2f}},
                        {0.35f, {0.9f, 1.25f, 0.9f}},
                        {0.9f, Vec3(1), Ease::OutElastic}})
        .Offset(models, {{0.15f, {}}, {0.35f, kUp * 0.7f, Ease::OutQuad}, {0.55f, {}, Ease::InQuad}})
        .Event(0.15f, Burst(item.Node(), {Effect::Sparkles, Effect::Shockwave}))
        .Event(1, [&item] { item.EvolveAnimEnd(); });
}

Clip SecondEvolution(ShopMetaItemBehaviour& item, Node& models, bool heaven)
{
    // The model has shrunk to a quarter when it changes, with the burst at the same moment to
    // cover it. The second turn key there drops from 360 degrees to 0, which is the same pose, so
    // the model does not spin back afterwards.
    return Clip(1.4f)
        .Scale(models, {{0, 1}, {kTransformation, 0.25f, Ease::InBack}, {1.3f, 1, Ease::OutElastic}})
        .Turn(models, {{0, {}}, {kTransformation, {0, 360, 0}, Ease::InQuad}, {kTransformation, {}}})
        .Event(kTransformation, [&item] { item.WaitForEvolve2Break(); })
        .Event(kTransformation, Burst(item.Node(), {heaven ? Effect::HolyBeam : Effect::FireBurst, Effect::Sparkles}))
        .Event(1.4f, [&item] { item.EvolveAnimEnd(); });
}

}  // namespace

ShopMetaItemBehaviour& AddItem(Node& landscape, const Ware& ware, Vec3 place, bool heaven)
{
    Node& plot = landscape.AddChild(ware.Name, {.Position = place});
    // A node between the plot and its wares, so that the clips can squash and turn the models
    // without moving the clouds.
    Node& models = plot.AddChild("Models");
    auto& item = plot.Add<ShopMetaItemBehaviour>();
    item.NormalObject = AddWare(models, ware, false);
    item.EpicObject = AddWare(models, ware, true);
    // Children of the epic model, so they are shown and hidden along with it.
    art::AddTwinkles(*item.EpicObject, kHeart + kUp * 0.6f, {3.6f, 3.6f, 2}, 5);
    item.CloudParent = AddClouds(plot, plot.SiblingIndex(), heaven);

    // No blending, since a pose that is a full turn ahead would unwind.
    Animator& animator = AddUnscaledAnimator(plot).AddState("Idle", Clip());
    // State and trigger share one name, so a move is started by its own name.
    const auto addMove = [&animator](const char* name, const Clip& clip) {
        animator.AddState(name, clip).AddTransition({.To = name, .Trigger = name, .Fade = 0});
    };
    addMove("Enable", Clip(0.6f).Scale(models, {{0, 0.6f}, {0.6f, 1, Ease::OutBack}}));
    addMove("Evolve1", FirstEvolution(item, models));
    addMove("Evolve2", SecondEvolution(item, models, heaven));
    return item;
}

void PrepareUnboughtLook(ShopMetaItemBehaviour& item, bool heaven)
{
    // Also finds the renderers of parts that are switched off at this moment.
    item.MaterialsToBeChanged = item.NormalObject->FindAllInChildren<MeshRenderer>(Search::IncludeInactive);
    // Entry i of all three lists belongs to the same renderer. Call this once for an item: the
    // renderer list is replaced, but the two material lists only grow.
    for (const Ref<MeshRenderer>& renderer : item.MaterialsToBeChanged) {
        item.UnlockedMaterials.push_back(renderer->Material);
        // Washed out, like a plaster model of what could stand here.
        item.LockedMaterials.emplace_back(renderer->Material).Flash =
            heaven ? Rgb(0xB8CCFF, 0.68f) : Rgb(0xB4A0E0, 0.68f);
    }
}

}  // namespace game::shop
