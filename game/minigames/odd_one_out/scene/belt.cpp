#include "engine/physics/collider.h"
#include "game/minigames/odd_one_out/rules/pool_area.h"
#include "game/minigames/odd_one_out/rules/process_line.h"
#include "game/minigames/odd_one_out/scene/pieces.h"

namespace game::odd_one_out {
namespace {

using namespace engine;

/// Where the first rider of the list starts; the rest trail behind it, round the loop.
constexpr float kFirstPlace = 1.3f;
constexpr Vec3 kPoolSize{0.4f, 2, 2};

/// Where a rider that starts this far behind the first one stands, wrapped into the loop.
float StartX(float behind, float loop)
{
    const float x = kFirstPlace - behind;
    return x < kPoolX - loop ? x + loop : x;
}

}  // namespace

Node& AddBelt(Node& root, const BeltLayout& layout, const Shredding& shredding, PickTheOddMiniGameManager& manager)
{
    Node& level = root.AddChild("Belt").SetActive(false);
    Node& line = level.AddChild("Line");
    line.Add<PickTheOddProcessLine>().Speed = layout.Speed;
    AddSlats(level, layout.Speed);

    const float loop = layout.LoopLength();
    std::vector<Ref<PickableObject>> odd;
    const std::vector<Rider> places = layout.Places();
    for (std::size_t index = 0; index < places.size(); ++index) {
        const float x = StartX(static_cast<float>(index) * layout.Spacing, loop);
        Node& rider = AddRider(line, places[index], x, shredding);
        if (auto* pickable = rider.TryGet<PickableObject>()) {
            odd.emplace_back(*pickable);
        }
    }

    Node& spawn = level.AddChild("SpawnPoint", {.Position = {kPoolX - loop, kRideHeight, 0}});
    Node& pool = level.AddChild("PoolArea", {.Position = {kPoolX + kPoolSize.x / 2, kRideHeight, 0}});
    pool.Add<BoxCollider>(kPoolSize).IsTrigger = true;
    pool.Add<PoolArea>()._spawnPoint = spawn;

    manager._levelList.emplace_back(level);
    manager._pickableObjects.push_back(std::move(odd));
    return level;
}

}  // namespace game::odd_one_out
