#include <algorithm>
#include <array>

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
constexpr float kRowSpacing = 0.85f;
constexpr float kFirstRowZ = -5.5f;
constexpr float kLastRowZ = kFinishZ - 4;
constexpr Vec3 kStubble{0.22f, 0.3f, 0.22f};
constexpr Color kStalk = Rgb(0x6430B0);
constexpr Color kEar = Rgb(0xC070FF);

/// The sides of a tuft's mound and of its ears, near the camera and far down the field.
struct Facets {
    int Mound = 0;
    int Ear = 0;
};
constexpr Facets kNearFacets{5, 4};
/// Far off an ear is a few pixels wide, and the haze is closing in.
constexpr Facets kFarFacets{4, 3};
/// The share of the picture's height that a tuft's unit takes up when it is about 26 units from the camera; a tuft is
/// scaled in height, so taller ones change a little farther off and no line shows where the change is made. The field
/// lies flat before a camera that looks down on it, so most of its rows are farther than that.
constexpr float kFarBelow = 0.028f;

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
    for (const float degrees : {0.0f, 120.0f, 240.0f}) {
        tuft.Add(ear, {AngleAxis(degrees, kUp) * Vec3(0, 0.1f, 0.1f), {18, degrees, 0}});
    }
    return tuft;
}

/// Cuts down to stubble whatever the reel passes over.
class Swath : public Component {
public:
    Ref<engine::Node> Vehicle;
    Ref<ParticleSystem> Chaff;
    std::vector<std::array<Ref<engine::Node>, kTuftsPerRow>> Rows;

private:
    void OnLateUpdate() override
    {
        const Vec3 reel = Vehicle->Position() + kForward * kCutterReach;
        for (; _nextRow < Rows.size() && Rows[_nextRow].front()->LocalPosition().z < reel.z; ++_nextRow) {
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

    void Mow(std::size_t row, float x)
    {
        for (const auto& tuft : Rows[row]) {
            if (std::abs(tuft->LocalPosition().x - x) < kCutterWidth / 2) {
                tuft->SetLocalScale(kStubble);
            }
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

    const Mesh mesh = Mesh::Named("wheat tuft", [] { return BuildTuft(kNearFacets); });
    const Mesh far = Mesh::Named("far wheat tuft", [] { return BuildTuft(kFarFacets); });
    const float spacing = 2 * kFieldHalfWidth / kTuftsPerRow;
    RandomGenerator random(2);
    for (float z = kFirstRowZ; z < kLastRowZ; z += kRowSpacing) {
        float x = spacing / 2 - kFieldHalfWidth;
        for (Ref<Node>& tuft : swath.Rows.emplace_back()) {
            const Vec2 stray = random.InsideUnitCircle() * Vec2(0.08f, 0.2f);
            const Pose pose{{x + stray.x, 0, z + stray.y},
                            {0, random.Range(0.0f, 360.0f), 0},
                            Vec3(1, random.Range(0.62f, 0.82f), 1)};
            tuft = AddModel(swath.Node(), "Tuft", mesh, pose, {.CastsShadow = false});
            auto& renderer = tuft->Get<MeshRenderer>();
            renderer.DistantMesh = far;
            renderer.DistantBelow = kFarBelow;
            x += spacing;
        }
    }
}

}  // namespace game::harvester
