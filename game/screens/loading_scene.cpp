/*
 * Builds the loading screen as a canvas of its own: a painted backdrop, the title and a progress
 * bar whose filling is handed to the controller. Siblings are added from back to front, so the
 * order of the calls decides what covers what.
 */
#include "game/screens/loading_scene.h"

#include "engine/scene/node.h"
#include "game/art/ui/decor.h"
#include "game/art/ui/mascots.h"
#include "game/art/ui/text_styles.h"
#include "game/core/gates/loading_screen_controller.h"
#include "game/face/layers.h"
#include "game/screens/staging.h"

namespace game {

using namespace engine;
namespace ui = art::ui;

namespace {

/// Heaven above and hell below, each with its keeper.
void AddBackdrop(Node& root)
{
    AddVeil(root, Rgb(0x2A8CF4));
    // The fade blends the blue veil into purple between 30% and 75% of the height. The solid
    // "Night" below reaches up to 30.5%, overlapping the fade slightly so that no blue seam shows
    // between them.
    AddImage(root, "Dusk", ui::Fade(), {.At = {{0, 0.3f}, {1, 0.75f}}, .Size = {16, 0}}, Rgb(0x7A2C9C));
    AddImage(root, "Night", {}, {.At = {{0, 0}, {1, 0.305f}}}, Rgb(0x7A2C9C));
    AddImage(root, "Embers", ui::Fade(), {.At = {{0, 0}, {1, 0.5f}}, .Size = {16, 16}}, Rgb(0xB0102C));
    AddTurningRays(root, {0, 100}, 2, kWhite.WithAlpha(0.4f));
    // The same fringe serves top and bottom; turning its parent by 180 degrees makes this one hang
    // from the ceiling.
    AddFringe(AddElement(root, "Ceiling", {.At = anchor::kTop, .Offset = {0, 60}}).SetLocalEuler({0, 0, 180}), true);
    AddFringe(root, false);
    ui::AddMascot(root, true, ui::Mood::Glad, {-130, 450}, 0.95f).Root.SetLocalEuler({0, 0, 8});
    ui::AddMascot(root, false, ui::Mood::Glad, {130, -220}, 0.95f).Root.SetLocalEuler({0, 0, -8});
}

Image& AddBar(Node& root)
{
    Node& track = AddImage(root, "Bar", ui::Pill(ui::Hue::Night), {.Offset = {0, -520}, .Size = {720, 110}}).Node();
    // Stretched over the track but 14 narrower and 20 lower, which leaves the track visible as a
    // rim.
    Image& filling = AddImage(track, "FillingBar", ui::Pill(ui::Hue::Gold), {.At = anchor::kFill, .Size = {-14, -20}});
    filling.Fill = FillMode::LeftToRight;
    // Starts empty; the fill mode reveals the picture from the left as the amount grows towards 1.
    filling.FillAmount = 0;
    return filling;
}

}  // namespace

void AddLoadingScreen(Node& parent)
{
    Canvas& canvas = AddCanvas(parent, "LoadingScreen", draw_order::kLoadingScreen);
    // Its veil hides the level being loaded behind it, which is then not drawn until the screen goes.
    canvas.CoversScreen = true;
    Node& root = canvas.Node();
    AddBackdrop(root);
    TextStyle title = ui::TitleStyle(false, 270);
    title.OutlineColor = ui::ColorsOf(ui::Hue::Purple).Line;
    AddLabel(root, "Title", "Tesmir", title, {.Offset = {0, 130}, .Size = {1000, 380}});
    root.Add<LoadingScreenController>(AddBar(root));
}

}  // namespace game
