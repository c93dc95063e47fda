/*
 * Finds models that rise into the top band of the screen during a level, and reports when, how
 * high and how near. Look goes through the live mesh renderers of one frame, drops what is not
 * drawn or is scenery, and measures the rest vertex by vertex; Note merges the sightings of a
 * model into one entry. Take hands the entries over and empties the list, and ToJson writes them
 * out.
 */
#include "tools/playtest/hud_band.h"

#include <fmt/format.h>
#include <algorithm>
#include <limits>

#include "engine/core/app_state.h"
#include "engine/core/screen.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/roster.h"
#include "game/art/scenery/scenery.h"
#include "game/face/layers.h"

namespace playtest {
namespace {

using engine::Vec3;

/// Enough parents to tell one model from another without spelling out the whole tree.
constexpr int kPathDepth = 4;

bool IsScenery(const engine::Node& node)
{
    return node.FindInParents<game::art::Scenery>() != nullptr;
}

std::string PathOf(const engine::Node& node)
{
    std::vector<const std::string*> names;
    // The names are collected from the node upwards and then joined in reverse. Node e under
    // a/b/c/d gives "b/c/d/e".
    for (const engine::Node* each = &node; each != nullptr && std::ssize(names) < kPathDepth; each = each->Parent()) {
        names.push_back(&each->Name());
    }
    std::string path;
    for (auto name = names.rbegin(); name != names.rend(); ++name) {
        path += (path.empty() ? "" : "/") + **name;
    }
    return path;
}

/// Where a model was seen in the band, judged by its vertices.
struct Sighting {
    // A share of the screen's height from the bottom, at most 1.
    float Reach = 0;
    // Distance from the camera to the closest vertex, in world units.
    float Nearest = 0;
};

/// The highest point of the model on the screen, as a share of its height, and its distance, or nothing when it is out
/// of the band, out of sight or far.
std::optional<Sighting> SightingOf(const engine::Camera& camera, const engine::MeshRenderer& renderer)
{
    const engine::Mat4& world = renderer.Node().WorldMatrix();
    const Vec3 eye = camera.Node().Position();
    // The limits start inside out, so a model with no vertex in front of the camera keeps right at
    // its lowest value, fails the sight test and gives nothing.
    float top = std::numeric_limits<float>::lowest();
    float left = std::numeric_limits<float>::max();
    float right = std::numeric_limits<float>::lowest();
    float bottom = std::numeric_limits<float>::max();
    float nearest = std::numeric_limits<float>::max();
    for (const engine::Vertex& vertex : renderer.Mesh.Data().Vertices) {
        const Vec3 placed(world * engine::Vec4(vertex.Position, 1));
        const Vec3 seen = camera.WorldToViewport(placed);
        // Taken before the check below, so vertices behind the camera count towards the distance
        // too.
        nearest = std::min(nearest, glm::distance(eye, placed));
        if (seen.z <= camera.NearPlane) {
            continue;  // behind the camera: not drawn
        }
        top = std::max(top, seen.y);
        bottom = std::min(bottom, seen.y);
        left = std::min(left, seen.x);
        right = std::max(right, seen.x);
    }
    // Judged by the box around the seen vertices, in viewport shares from 0 to 1. A box that only
    // touches an edge is out of sight.
    const bool inSight = right > 0 && left < 1 && bottom < 1;
    const bool small = top - bottom < HudBandWatch::kLeastHeight;
    if (!inSight || small || top <= HudBandWatch::kBandBottom || nearest > HudBandWatch::kSceneryDistance) {
        return std::nullopt;
    }
    // A model can go on above the screen: a top of 1.3 is reported as 1.
    return Sighting{std::min(top, 1.0f), nearest};
}

}  // namespace

void HudBandWatch::Look(const engine::Camera& camera, double seconds)
{
    engine::AppState<engine::Roster<engine::MeshRenderer>>().ForEach([&](const engine::MeshRenderer& renderer) {
        const engine::Node& node = renderer.Node();
        // A renderer without a mesh, fully transparent, or on a layer that this camera leaves out
        // puts nothing on the screen.
        const bool drawn =
            renderer.Mesh && renderer.Material.Tint.a > 0 && (engine::MaskOf(node.Layer()) & camera.CullingMask) != 0;
        if (!drawn || IsScenery(node)) {
            return;
        }
        if (const std::optional<Sighting> sighting = SightingOf(camera, renderer)) {
            Note(PathOf(node), seconds, sighting->Reach, sighting->Nearest);
        }
    });
}

// Models with the same last four names share one entry. Its start stays, its end moves to the
// latest sighting, and the highest reach and shortest distance are kept, so a gap between two
// sightings does not show.
void HudBandWatch::Note(std::string path, double seconds, float reach, float nearest)
{
    const auto known = std::ranges::find(_seen, path, &Intrusion::Path);
    if (known == _seen.end()) {
        _seen.push_back({std::move(path), seconds, seconds, reach, nearest});
        return;
    }
    known->To = seconds;
    known->Reach = std::max(known->Reach, reach);
    known->Nearest = std::min(known->Nearest, nearest);
}

std::vector<Intrusion> HudBandWatch::Take()
{
    // Leaves an empty list behind, so the next sightings start new entries.
    return std::exchange(_seen, {});
}

// Null when there is no such camera, and the last one met if there are several. Cameras that draw
// into a target are passed over, as their picture is not the screen's. The pointer is borrowed
// from the scene and must not outlive the camera.
const engine::Camera* LevelCamera()
{
    const engine::Camera* found = nullptr;
    engine::AppState<engine::Roster<engine::Camera>>().ForEach([&found](const engine::Camera& camera) {
        if (camera.Order == game::draw_order::kMiniGameCamera && !camera.Target) {
            found = &camera;
        }
    });
    return found;
}

std::string ToJson(const std::vector<Intrusion>& intrusions)
{
    std::string json = "[";
    for (const Intrusion& each : intrusions) {
        // The text is longer than its opening bracket from the second entry on, which is when a
        // comma is due. An empty list gives "[]".
        json += fmt::format(R"({}{{"node":"{}","from":{:.1f},"to":{:.1f},"reach":{:.2f},"nearest":{:.1f}}})",
                            json.size() > 1 ? "," : "", each.Path, each.From, each.To, each.Reach, each.Nearest);
    }
    return json + "]";
}

}  // namespace playtest
