/*
 * Puts together the house banner, a still picture on a canvas of its own. That canvas is returned
 * as the root of it all, so the caller can handle the whole banner through one node.
 */
#include "services/house_adverts/banner_advert.h"

#include "engine/ui/label.h"
#include "services/ad_mediation.h"
#include "services/advert_nodes.h"
#include "services/house_adverts/advert_stage.h"
#include "services/house_adverts/pictures.h"

namespace services {

using namespace engine;

Node& AddBannerAdvert()
{
    Node& canvas = AddCanvas(SceneRoot(), advert_nodes::kBanner, AdMediation::kBannerOrder).Node();
    // The anchors alone give the strip its height: on a canvas 2000 units high, a share of 0.06
    // makes 120.
    Node& strip =
        AddImage(canvas, "Strip", pictures::BannerSky(), {.At = {{0, 0}, {1, AdMediation::kBannerShare}}}).Node();
    strip.Add<ClipRect>();

    // The figures are taller than the strip, so they peep over its lower edge.
    constexpr float kFigureScale = 0.27f;
    AddImage(strip, "Angel", pictures::Angel(), {anchor::kLeft, {96, -26}, pictures::Angel().Size * kFigureScale});
    AddImage(strip, "Imp", pictures::Imp(), {anchor::kRight, {-150, -24}, pictures::Imp().Size * kFigureScale});
    AddLabel(strip, "Name", "Tesmir", LogoStyle(72), {anchor::kLeft, {320, 2}, {300, 100}});
    AddLabel(strip, "Slogan", "Heaven or hell?\nYou decide!",
             {.Size = 38, .OutlineColor = Rgb(0x3C0C26), .Outline = 0.09f, .LineSpacing = 1.05f},
             {anchor::kRight, {-410, 0}, {380, 100}});
    AddAdvertTag(strip, {anchor::kTopRight, {-40, -30}, {54, 34}});
    // Four units high and centred two below the top, the line lies wholly within the strip, so the
    // clipping spares it.
    AddImage(strip, "Edge", {}, {anchor::kTopEdge, {0, -2}, {0, 4}}, kWhite.WithAlpha(0.75f));
    return canvas;
}

}  // namespace services
