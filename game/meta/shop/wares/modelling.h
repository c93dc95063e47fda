#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/render/shapes.h"
#include "game/art/characters/figure.h"
#include "game/art/palette.h"
#include "game/meta/shop/wares/ware.h"

// The vocabulary of the shops' models. Whatever has a front faces -z.
namespace game::shop {

using namespace engine;
using namespace engine::shapes;
using namespace art::colors;
using art::Glossy;
using art::Glowing;
using art::Matte;
namespace surfaces = art::surfaces;

inline constexpr Surface kGilt = surfaces::kBrightGold;
/// Turns what stands along y to point at the viewer.
inline constexpr Vec3 kToViewer{-90, 0, 0};
inline constexpr std::array kRainbow{kCoral, kOrange, kLemon, kLeaf, kAqua, kLilac};

/// Gold on an epic thing.
constexpr Surface GildedIf(bool epic, const Surface& plain)
{
    return epic ? kGilt : plain;
}

/// The point of a level circle at this angle; 0 is nearest to the viewer.
Vec3 OnCircle(float degrees, float radius, float height = 0);
/// Copies of a placed part, evenly round the y axis.
MeshData Around(int count, const MeshData& part, const Pose& pose = {});
/// A ball of few triangles.
MeshData Bead(float radius, const Surface& surface);
/// A straight bar of few triangles.
MeshData Stick(Vec3 from, Vec3 to, float radius, const Surface& surface);
/// A bent tube of few triangles.
MeshData Curl(TubePoint from, Vec3 control, TubePoint to, const Surface& surface);
/// A box that stands on the origin.
MeshData Block(Vec3 size, const Surface& surface);
/// A plump, upright star.
MeshData Star(float radius, const Surface& surface = kGilt);
/// A slab with a round top, standing on the origin: a door, a window, a headstone.
MeshData RoundTopped(Vec3 size, const Surface& surface);
/// A roof whose gable faces the viewer, with its eaves at y = 0.
MeshData Gable(Vec3 size, const Surface& surface);
/// A shape turned about y in upright stripes. `profile` gives (radius, height) from the top, at 0, to the bottom.
MeshData Striped(int stripes, const std::vector<Color>& colors, const std::function<Vec2(float)>& profile);
/// A pennant on a pole 0.8 high.
MeshData Flag(Color color);
/// A round tower with a window and a pointed roof that adds 2.4 radii to its height.
MeshData Tower(float radius, float height, const Surface& wall, const Surface& roof, const Surface& window);
/// A bloom 0.5 across on a short stalk.
MeshData Flower(Color color);
/// The same flower with flat petals and a thinner stalk, to stand in for one seen so small that its edges do not show.
MeshData FlatFlower(Color color);
/// A solid flame 1 high.
MeshData Flame(Color outer = Rgb(0xFF6A14), Color inner = kLavaYellow);
/// A horn 1 long that curves out towards +x and up.
MeshData Horn(const Surface& surface = surfaces::kBone);
/// 1 across, round the origin.
MeshData Skull(const Surface& bone = surfaces::kBone, const Surface& eyes = Matte(kInk));

/// Adds an outlined mesh. The name tells it apart from every other part in the shops.
Node& AddPart(Node& parent, const std::string& name, MeshData (*shape)(bool epic), bool epic, const Pose& pose = {});
/// A small figure that faces the viewer and repeats one move.
void AddExtra(Node& parent, const art::Look& look, art::Move move, Vec3 position, float scale = 0.72f);
/// A pair of wings on something that is not a figure.
void AddWingsAt(Node& parent, art::WingStyle style, Vec3 position, float scale);
/// Living flames that stand on a point.
void AddFire(Node& parent, Vec3 position, float scale);

// Motions that go on for ever.
void Spin(Node& node, Vec3 axis, float secondsPerTurn);
void Bob(Node& node, float height);

}  // namespace game::shop
