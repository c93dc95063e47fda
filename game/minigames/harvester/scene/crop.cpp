#include <fmt/format.h>
#include <algorithm>
#include <array>
#include <memory>
#include <vector>

#include "engine/core/random.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/shapes.h"
#include "game/art/effects/pictures.h"
#include "game/art/palette.h"
#include "game/minigames/harvester/scene/pieces.h"

namespace game::harvester {
namespace {

using namespace engine;

constexpr int kTuftsPerRow = 9;
constexpr int kChaffPerRow = 4;
constexpr std::size_t kRowsUnderVehicle = 4;
constexpr std::size_t kRowsPerPatch = 2;
constexpr float kRowSpacing = 0.85f;
constexpr float kFirstRowZ = -5.5f;
constexpr float kLastRowZ = kFinishZ - 4;
constexpr Vec3 kStubble{0.22f, 0.3f, 0.22f};
constexpr Color kStalk = Rgb(0x6430B0);
constexpr Color kEar = Rgb(0xC070FF);

/// The sides of a tuft's mound and of its ears, and how many ears it has, near the camera, halfway and far down the
/// field.
struct Facets {
    int Mound = 0;
    int Ear = 0;
    int Ears = 3;
};
constexpr std::array kFacets{Facets{5, 4}, Facets{4, 3},
                             /// Deep in the haze, where the tufts are a few pixels apart, two ears fill a tuft as well.
                             Facets{4, 3, 2}};
/// The shares of the picture's height that a unit takes up about 26 and 38 units from the camera, where the tufts
/// change to their coarser builds. The field lies flat before a camera that looks down on it, so most of its rows are
/// farther than that.
constexpr float kHalfwayBelow = 0.039f;
constexpr float kFarBelow = 0.027f;

/// A few ears of hell's purple wheat. An ear comes to a point at both ends: its foot is hidden in the mound anyway.
MeshData BuildTuft(Facets facets)
{
    MeshData ear = shapes::Lathe({{0, 0.15f}, {0.11f, 0.46f}, {0, 0.8f}}, {}, facets.Ear);
    ear.Edit([](Vertex& vertex) {
        const float ripeness = SmoothStep(0.15f, 0.7f, vertex.Position.y);
        vertex.Paint = art::Glowing(Lerp(kStalk, kEar, ripeness), 0.3f + 0.5f * ripeness);
    });
    // The mound hides the soil, which then shows the swath.
    MeshData tuft =
        shapes::Lathe({{0.6f, -0.05f}, {0.38f, 0.24f}, {0, 0.34f}}, art::Glowing(kStalk, 0.35f), facets.Mound);
    for (int i = 0; i < facets.Ears; ++i) {
        const float degrees = 360.0f * static_cast<float>(i) / static_cast<float>(facets.Ears);
        tuft.Add(ear, {AngleAxis(degrees, kUp) * Vec3(0, 0.1f, 0.1f), {18, degrees, 0}});
    }
    return tuft;
}

/// Rows of tufts drawn as one mesh: the renderer gathers, culls and sorts every mesh in every frame, and a tuft apiece
/// made nearly two thousand of them. A patch is built afresh whenever the reel cuts one of its tufts down to stubble.
struct Patch {
    using Builds = std::array<std::shared_ptr<const MeshData>, kFacets.size()>;

    Ref<MeshRenderer> Renderer;
    /// A tuft for each distance.
    Builds Tuft;
    /// In the patch's space.
    std::vector<Pose> Tufts;
    std::vector<bool> Mown;
    /// Made at the first cut: until then the patch is drawn from meshes that the renderer builds ahead on its threads.
    std::array<Mesh, kFacets.size()> Cut;
};

MeshData BuildPatch(const MeshData& tuft, const std::vector<Pose>& tufts, const std::vector<bool>& mown)
{
    MeshData patch;
    for (std::size_t i = 0; i < tufts.size(); ++i) {
        Pose pose = tufts[i];
        if (mown[i]) {
            pose.Scale = kStubble;
        }
        patch.Add(tuft, pose);
    }
    return patch;
}

/// The renderer's meshes for each distance, nearest first.
std::array<Mesh*, kFacets.size()> MeshesOf(MeshRenderer& renderer)
{
    return {&renderer.Mesh, &renderer.MiddleMesh, &renderer.DistantMesh};
}

void Rebuild(Patch& patch)
{
    const auto meshes = MeshesOf(*patch.Renderer);
    for (std::size_t i = 0; i < kFacets.size(); ++i) {
        if (!patch.Cut[i]) {
            patch.Cut[i] = Mesh::Dynamic();
            *meshes[i] = patch.Cut[i];
        }
        patch.Cut[i].Rebuild(
            [tuft = patch.Tuft[i], tufts = patch.Tufts, mown = patch.Mown] { return BuildPatch(*tuft, tufts, mown); });
    }
}

/// One row across the field, as the reel meets it.
struct Row {
    std::size_t Patch = 0;
    /// Its first tuft among the patch's.
    std::size_t First = 0;
    float Z = 0;
};

/// Cuts down to stubble whatever the reel passes over.
class Swath : public Component {
public:
    Ref<engine::Node> Vehicle;
    Ref<ParticleSystem> Chaff;
    std::vector<Patch> Patches;
    std::vector<Row> Rows;

private:
    void OnLateUpdate() override
    {
        const Vec3 reel = Vehicle->Position() + kForward * kCutterReach;
        for (; _nextRow < Rows.size() && Rows[_nextRow].Z < reel.z; ++_nextRow) {
            Mow(_nextRow, reel.x);
            // The rows behind the start were mown before the player arrived.
            if (Vehicle->Position().z > 0) {
                Chaff->Emit(kChaffPerRow);
            }
        }
        // The vehicle can also slide sideways into what stands beside it.
        for (std::size_t row = _nextRow - std::min(_nextRow, kRowsUnderVehicle); row < _nextRow; ++row) {
            Mow(row, reel.x);
        }
    }

    void Mow(std::size_t index, float x)
    {
        const Row& row = Rows[index];
        Patch& patch = Patches[row.Patch];
        const float patchX = patch.Renderer->Node().LocalPosition().x;
        bool isCut = false;
        for (std::size_t tuft = row.First; tuft < row.First + kTuftsPerRow; ++tuft) {
            if (!patch.Mown[tuft] && std::abs(patch.Tufts[tuft].Position.x + patchX - x) < kCutterWidth / 2) {
                patch.Mown[tuft] = true;
                isCut = true;
            }
        }
        if (isCut) {
            Rebuild(patch);
        }
    }

    std::size_t _nextRow = 0;
};

ParticleSystem& AddChaff(Node& vehicle)
{
    auto& chaff = vehicle.AddChild("Chaff", {.Position = {0, 0.7f, kCutterReach}}).Add<ParticleSystem>();
    chaff.Style = {.BirthBox = {kCutterWidth, 0.2f, 0.3f},
                   .ConeDegrees = 55,
                   .Speed = {2.5f, 5},
                   .Lifetime = {0.4f, 0.6f},
                   .Acceleration = {0, -11, -4},
                   .FollowsNode = true,
                   .Size = {0.1f, 0.18f},
                   .Angle = {0, 360},
                   .Spin = {-500, 500},
                   .ColorA = art::colors::kLilac,
                   .ColorB = art::colors::kPink,
                   .Picture = art::pictures::Drop(),
                   .Tallness = 2};
    return chaff;
}

}  // namespace

void AddCrop(Node& parent, Node& vehicle)
{
    auto& swath = parent.AddChild("Crop").Add<Swath>();
    swath.Vehicle = vehicle;
    swath.Chaff = AddChaff(vehicle);

    Patch::Builds tuft;
    for (std::size_t i = 0; i < kFacets.size(); ++i) {
        tuft[i] = std::make_shared<const MeshData>(BuildTuft(kFacets[i]));
    }
    const float spacing = 2 * kFieldHalfWidth / kTuftsPerRow;
    RandomGenerator random(2);
    std::vector<float> patchZ;
    for (float z = kFirstRowZ; z < kLastRowZ; z += kRowSpacing) {
        if (swath.Rows.size() % kRowsPerPatch == 0) {
            swath.Patches.push_back({.Tuft = tuft});
            patchZ.push_back(z);
        }
        Patch& patch = swath.Patches.back();
        Row& row = swath.Rows.emplace_back(Row{swath.Patches.size() - 1, patch.Tufts.size()});
        float x = spacing / 2 - kFieldHalfWidth;
        for (int i = 0; i < kTuftsPerRow; ++i) {
            const Vec2 stray = random.InsideUnitCircle() * Vec2(0.08f, 0.2f);
            patch.Tufts.push_back({{x + stray.x, 0, z - patchZ.back() + stray.y},
                                   {0, random.Range(0.0f, 360.0f), 0},
                                   Vec3(1, random.Range(0.62f, 0.82f), 1)});
            x += spacing;
        }
        row.Z = patchZ.back() + patch.Tufts[row.First].Position.z;
    }
    for (std::size_t i = 0; i < swath.Patches.size(); ++i) {
        Patch& patch = swath.Patches[i];
        patch.Mown.assign(patch.Tufts.size(), false);
        const auto standing = [&patch](const std::shared_ptr<const MeshData>& shape) {
            return [shape, tufts = patch.Tufts] { return BuildPatch(*shape, tufts, std::vector<bool>(tufts.size())); };
        };
        patch.Renderer = AddModel(swath.Node(), "Wheat", {}, {.Position = kForward * patchZ[i]}, {.CastsShadow = false})
                             .Get<MeshRenderer>();
        const auto meshes = MeshesOf(*patch.Renderer);
        for (std::size_t build = 0; build < kFacets.size(); ++build) {
            *meshes[build] = Mesh::Named(fmt::format("wheat patch {} of {}", i, build), standing(tuft[build]));
        }
        patch.Renderer->MiddleBelow = kHalfwayBelow;
        patch.Renderer->DistantBelow = kFarBelow;
    }
}

}  // namespace game::harvester
