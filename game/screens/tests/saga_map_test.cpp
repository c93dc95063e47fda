#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <string>
#include <vector>

#include "engine/core/screen.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/text_renderer.h"
#include "game/art/characters/figure.h"
#include "game/core/saga/saga_map_manager.h"
#include "game/core/tests/flow_test_app.h"
#include "game/screens/saga/saga_stages.h"
#include "services/ad_mediation.h"

namespace game {
namespace {

using engine::Rect;
using engine::Vec2;
using engine::Vec3;

/// A box on the screen, how far from the eye the nearest of what makes it lies, and for a model the points of its
/// surface, so that only what it really covers of its box counts.
struct Seen {
    std::string What;
    Rect Box;
    float Distance = 0;
    std::vector<Vec2> Points;
};

bool Contains(const Rect& box, Vec2 point)
{
    return box.Min.x < point.x && point.x < box.Max.x && box.Min.y < point.y && point.y < box.Max.y;
}

bool Overlaps(const Rect& a, const Rect& b)
{
    return a.Min.x < b.Max.x && b.Min.x < a.Max.x && a.Min.y < b.Max.y && b.Min.y < a.Max.y;
}

Seen Project(const engine::Camera& camera, std::string what, const std::vector<Vec3>& points)
{
    const Vec3 eye = camera.Node().Position();
    Seen seen{std::move(what),
              {Vec2(std::numeric_limits<float>::max()), Vec2(std::numeric_limits<float>::lowest())},
              std::numeric_limits<float>::max()};
    for (const Vec3& point : points) {
        const Vec2 screen(camera.WorldToScreen(point));
        seen.Box = {glm::min(seen.Box.Min, screen), glm::max(seen.Box.Max, screen)};
        seen.Points.push_back(screen);
        seen.Distance = std::min(seen.Distance, glm::distance(eye, point));
    }
    return seen;
}

/// Each part of each figure of the stage: a head, a body, a wing.
std::vector<Seen> FiguresOf(const engine::Node& stage, const engine::Camera& camera)
{
    std::vector<Seen> parts;
    for (const auto& figure : stage.FindAllInChildren<art::Figure>()) {
        for (const auto& renderer : figure->Node().FindAllInChildren<engine::MeshRenderer>()) {
            const engine::Mat4& world = renderer->Node().WorldMatrix();
            std::vector<Vec3> points;
            for (const engine::Vertex& vertex : renderer->Mesh.Data().Vertices) {
                points.emplace_back(world * engine::Vec4(vertex.Position, 1));
            }
            parts.push_back(Project(camera, figure->Node().Name() + " " + renderer->Node().Name(), points));
        }
    }
    return parts;
}

/// The numbers of the stones, as large as their digits are drawn.
std::vector<Seen> NumbersOf(const engine::Node& stage, const engine::Camera& camera)
{
    std::vector<Seen> numbers;
    for (const auto& text : stage.FindAllInChildren<engine::TextRenderer>()) {
        const float scale = text->Node().WorldScale().y;
        const Vec2 half = Vec2(0.3f * static_cast<float>(text->Text.size()), 0.4f) * text->Style.Size * scale;
        const Vec3 middle = text->Node().Position();
        const Vec3 right = camera.Node().Right() * half.x;
        const Vec3 up = camera.Node().Up() * half.y;
        numbers.push_back(Project(
            camera, text->Text, {middle - right - up, middle + right + up, middle - right + up, middle + right - up}));
    }
    return numbers;
}

/// What lies over the world: the map's title, the badges of the stages and the prompt, and the advert banner.
std::vector<Seen> CaptionsOf(const engine::Node& stage)
{
    const Vec2 screen = engine::Screen::Size();
    std::vector<Seen> captions{{"AdvertBanner", {Vec2(0), {screen.x, screen.y * services::AdMediation::kBannerShare}}}};
    for (const auto& graphic : stage.FindAllInChildren<engine::Graphic>()) {
        const Rect box = graphic->Node().Get<engine::RectTransform>().ScreenRect();
        if (box.Size().x > 0 && box.Size().y > 0) {
            captions.push_back({graphic->Node().Name(), box, 0, {}});
        }
    }
    return captions;
}

class SagaMap : public FlowTest {
protected:
    SagaMap() { Start(); }
};

/// Whether the cover lies before the number on the screen, and nearer the eye.
bool Covers(const Seen& cover, const Seen& number)
{
    if (cover.Distance >= number.Distance || !Overlaps(cover.Box, number.Box)) {
        return false;
    }
    return cover.Points.empty() ||
           std::ranges::any_of(cover.Points, [&number](Vec2 point) { return Contains(number.Box, point); });
}

/// Whether the traveller stands on a stone, rather than hopping between two.
bool Stands(const engine::Node& stage, const SagaStage& layout)
{
    const Vec3 feet = engine::Ref(stage.Find("Traveller"))->Position();
    return std::ranges::any_of(layout.Stones, [feet](Vec3 stone) { return glm::distance(feet, stone) < 0.02f; });
}

// A hop may pass before the number of the stone that it comes down on; where the traveller stands, and wherever the
// captions and the prompt lie, every number is whole.
TEST_F(SagaMap, NothingCoversTheNumberOfAStoneAtAnyStage)
{
    for (int stage = 1; stage <= static_cast<int>(std::size(kSagaStages)); ++stage) {
        const SagaStage& layout = kSagaStages[stage - 1];
        engine::Node& manipulator = engine::SceneRoot().AddChild("Manipulator");
        manipulator.Add<SagaMapManipulator>(GameManager::SagaMapManager(), stage * 5);
        Run(0.05);
        const engine::Node& root = *engine::Ref(engine::SceneRoot().Find(layout.Title));
        const auto& camera = *engine::Ref(root.FindInChildren<engine::Camera>());
        int standing = 0;
        for (int step = 0; step * 0.1 < kJourneySeconds + 0.5; ++step) {
            std::vector<Seen> covers = CaptionsOf(root);
            if (Stands(root, layout)) {
                ++standing;
                for (Seen& part : FiguresOf(root, camera)) {
                    covers.push_back(part);
                }
            }
            for (const Seen& number : NumbersOf(root, camera)) {
                for (const Seen& cover : covers) {
                    EXPECT_FALSE(Covers(cover, number)) << layout.Title << ": " << cover.What << " over " << number.What
                                                        << " at " << step * 0.1 << " s";
                }
            }
            Run(0.1);
        }
        EXPECT_GT(standing, 8) << layout.Title;
        TapOn("TapToContinue");
        Run(1);
        manipulator.Destroy();
    }
}

}  // namespace
}  // namespace game
