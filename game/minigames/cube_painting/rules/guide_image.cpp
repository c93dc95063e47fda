/*
 * Moves the guide on by one card per painted colour: the current card is dimmed and ticked, and
 * the next one lights up. OnInstaller() must run first, as it finds the frames that are tinted.
 */
#include "game/minigames/cube_painting/rules/guide_image.h"

#include "engine/motion/tween.h"

namespace game::cube_painting {
namespace {

constexpr float kCheckDelay = 0.2f;
constexpr float kCheckSwell = 1.15f;
constexpr float kCheckSwellSeconds = 0.2f;

}  // namespace

void GuideImage::OnInstaller()
{
    _image = Node().Get<engine::Image>();
}

void GuideImage::Activate()
{
    _image->Tint = Active;
    InnerImage->Tint = engine::kWhite;
}

void GuideImage::DeActive()
{
    _image->Tint = DeActiveColor;
    CheckMark();
}

void GuideImage::CheckMark()
{
    engine::Node& mark = *CheckMarkNode;
    mark.SetActive(true);
    // The swell starts at 0.2 s, peaks at 0.4 s and is back to size at 0.6 s.
    engine::Tween::Scale(mark, engine::Vec3(kCheckSwell), kCheckSwellSeconds).Delayed(kCheckDelay).OnComplete([&mark] {
        engine::Tween::Scale(mark, engine::Vec3(1), kCheckSwellSeconds);
    });
}

void GuideImageManager::OnInstaller()
{
    for (const engine::Ref<GuideImage>& image : GuideImages) {
        image->OnInstaller();
    }
}

void GuideImageManager::Iterate()
{
    // With three cards, index 2 stops here: it is ticked but keeps its lit frame, and no fourth
    // card is looked up.
    if (_index >= std::ssize(GuideImages) - 1) {
        CurrentImage().CheckMark();
        return;
    }
    CurrentImage().DeActive();
    GuideImages.at(_index + 1)->Activate();
    ++_index;
}

}  // namespace game::cube_painting
