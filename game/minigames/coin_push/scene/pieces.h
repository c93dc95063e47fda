#pragma once

#include "engine/motion/tween.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "game/art/characters/figure.h"
#include "game/minigames/coin_push/layouts.h"
#include "game/minigames/coin_push/rules/coin_push_manager.h"

// The pieces that the pusher table is put together from, a file for each.
namespace game::coin_push {

/// All that the two tables look different in.
struct Twin {
    bool IsHeaven = true;
    /// The top, between the rims.
    engine::Surface Top;
    /// The rim round the top, and the posts at its corners.
    engine::Surface Rim;
    /// The slab under the top.
    engine::Surface Body;
    /// The glow of the hole and of the magnet's swirl.
    engine::Color Glow;
    engine::Surface Pusher;
    /// The band round the pusher's waist.
    engine::Surface PusherTrim;
    /// The disc on the pusher's crown, under its emblem.
    engine::Surface PusherCrown;
};

// Sizes of the table, in the space of its top, whose surface is at y = 0.
inline constexpr float kHalfWidth = 2.5f;
inline constexpr float kNearEdge = -3.3f;
inline constexpr float kFarEdge = 3.3f;
inline constexpr engine::Vec2 kHole{0, 0};
/// Half the side of the square opening; a coin drawn to the magnet drops through it with room to spare.
inline constexpr float kHoleHalf = 0.65f;
inline constexpr float kCoinRadius = 0.3f;
inline constexpr float kCoinHeight = 0.1f;
/// The magnet draws in what comes within this of the hole's middle.
inline constexpr float kMagnetRadius = 1.4f;
inline constexpr float kPusherRadius = 0.58f;

/// The host of the table and a guest from the other side, who nod at each coin of their own side that drops and cheer
/// at each payment.
class Audience : public engine::Component {
public:
    /// How long a cheer lasts before a coin may draw a nod again.
    static constexpr float kCheerSeconds = 1.6f;

    engine::Ref<art::Figure> Host;
    engine::Ref<art::Figure> Guest;
    bool HostIsAngel = true;

    void Notice(CollectableType kind);
    void Cheer(CollectableType kind);
    void Greet();

private:
    art::Figure& FanOf(CollectableType kind) const;

    engine::Tween _cheering;
};

/// The camera, the light and the land round the table, which stands at the world's height of the drag plane.
engine::Camera& AddSurroundings(engine::Node& table, const Twin& twin);
/// The top with its hole and rims, and the walls and triggers that go with them. Sets the manager's magnet and hole.
void AddTable(engine::Node& table, CoinPushManager& manager, const Twin& twin);
/// Both packs of coins, laid out as the layout says, and the ground that puts fallen coins back.
void AddCoins(engine::Node& table, CoinPushManager& manager, const TableLayout& layout);
/// The pusher and the surface that the finger drags it on.
void AddCollector(engine::Node& table, CoinPushManager& manager, const TableLayout& layout, const Twin& twin);
/// The clock and the two counts, below the HUD.
void AddClock(engine::Node& canvas, CoinPushManager& manager, const Twin& twin);
/// Effects on every coin that drops and every payment, and the host who cheers them.
void AddCelebrations(engine::Node& table, CoinPushManager& manager, const Twin& twin);

/// The look of one coin, lying flat, for a kind.
engine::Mesh CoinMesh(CollectableType kind);

}  // namespace game::coin_push
