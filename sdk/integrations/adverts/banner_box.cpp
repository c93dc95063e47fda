/*
 * Keeps a coloured strip at the bottom edge in step with the banner switches and publishes the
 * banner's height. Each late update first decides whether the strip is visible and only then
 * recomputes the heights. These live in the app state, so the bound key can read them whether or
 * not a BannerBox exists.
 */
#include "sdk/integrations/adverts/banner_box.h"

#include <algorithm>

#include "engine/core/screen.h"
#include "engine/scene/application.h"
#include "sdk/core/kernel/function_binder.h"
#include "sdk/core/store/sdk_config.h"
#include "sdk/core/utilities/native_utilities.h"
#include "sdk/core/vocabulary/sdk_query.h"
#include "sdk/integrations/adverts/advert_switches.h"
#include "services/ad_mediation.h"

namespace sdk {
namespace {

using engine::Screen;
using services::AdMediation;

constexpr float kBannerDp = 50;
constexpr engine::Color kUnconfiguredColor{1, 0, 1, 1};

struct BannerHeights {
    float ScreenAtStart = Screen::Height();
    float Scaled = -1;
    float Unscaled = -1;
};

}  // namespace

void BannerBox::BindHeight()
{
    const BannerHeights& heights = engine::AppState<BannerHeights>();
    QuilloxSDK::FunctionBinder::Bind(QuilloxSDK::SDKQuery::Mediation::GET_BANNER_HEIGHT,
                                     [&heights](bool scaled) { return scaled ? heights.Scaled : heights.Unscaled; });
}

void BannerBox::OnCreate()
{
    // One order below the banner's own, so that the strip stays behind it.
    engine::Node& canvas = engine::AddCanvas(Node(), "BannerBox", AdMediation::kBannerOrder - 1).Node();
    const engine::Color color = SDKConfig::GetConfigSafe(SDKConfig::COLOR_BANNER_BACKGROUND_COLOR, kUnconfiguredColor);
    _strip =
        engine::AddImage(canvas, "Strip", {}, {.At = engine::anchor::kBottomEdge, .Pivot = {0.5f, 0}}, color).Node();
    // Hidden until the first late update has consulted the switches.
    _strip->SetActive(false);
}

void BannerBox::OnLateUpdate()
{
    const AdvertSwitches& switches = AdvertSwitches::Current();
    _strip->SetActive(engine::Application::Current().HasFocus() && switches.IsBannerEnabled() &&
                      switches.IsBannerShown());
    // A hidden strip leaves the heights at their last values, so the key goes on answering the
    // height of the last showing.
    if (!_strip->IsActiveSelf()) {
        return;
    }
    // On a squat screen a standard banner would reach beyond the strip that the game leaves free for it.
    BannerHeights& heights = engine::AppState<BannerHeights>();
    heights.Unscaled =
        std::min(ScreenSizeUtils::DPToPixels(kBannerDp), heights.ScreenAtStart * AdMediation::kBannerShare);
    // Follows a screen whose height has changed since the start: with 2000 then, 1000 now and 150
    // unscaled, the strip is 75 high.
    heights.Scaled = heights.Unscaled * Screen::Height() / heights.ScreenAtStart;
    _strip->Get<engine::RectTransform>().SetSize({0, heights.Scaled});
}

}  // namespace sdk
