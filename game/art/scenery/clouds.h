#pragma once

#include "engine/render/mesh.h"
#include "engine/scene/node.h"

// Any number is a variant; there are a handful of different shapes.
namespace game::art {

/// A round clump about 3 wide, whose top is at y = 1.
engine::Mesh PuffMesh(int variant = 0);
/// The same puff built very coarsely, to stand in for one so far off or so deep in haze that only its outline shows.
engine::Mesh FarPuffMesh(int variant = 0);
/// A wide cloud about 4 by 2.5, with a flat underside.
engine::Mesh CloudMesh(int variant = 0);
/// The same cloud built coarsely, to stand in for one seen small.
engine::Mesh CoarseCloudMesh(int variant = 0);

engine::Node& AddPuff(engine::Node& parent, engine::Vec3 position, float scale = 1, int variant = 0);
/// A cloud that drifts gently about its place.
engine::Node& AddCloud(engine::Node& parent, engine::Vec3 position, float scale = 1, int variant = 0);
/// A row of puffs, each about `scale` high.
engine::Node& AddCloudBank(engine::Node& parent, engine::Vec3 from, engine::Vec3 to, float scale = 0.8f);
/// A small cloud to stand on; its node is at the middle of its flat top. While one unit of it takes up less than
/// `coarseBelow` of the picture's height, it draws a coarser build, whose lumps are a little rounder.
engine::Node& AddCloudPlatform(engine::Node& parent, engine::Vec3 top, float radius = 1, float coarseBelow = 0);

/// How a cloud floor is made.
struct CloudFloorMaking {
    bool HasRims = true;
    /// Its quilt and hem built coarser, for a floor that is enlarged to lie far off.
    bool IsCoarse = false;
};

/// A quilted floor of this width and length, rimmed with puffs unless told not to. Put a carpet or a dais under white
/// figures.
engine::Node& AddCloudFloor(engine::Node& parent, engine::Vec3 center, engine::Vec2 size,
                            const CloudFloorMaking& making = {});

}  // namespace game::art
