#include "services/house_adverts/poster_advert.h"

#include "engine/render/text_renderer.h"
#include "services/house_adverts/advert_stage.h"

namespace services {
namespace {

using namespace engine;

void AddText(Node& lettering, const std::string& text, Vec2 at, const TextStyle& style)
{
    TextRenderer& renderer = lettering.AddChild(text, {.Position = Vec3(at, 0)}).Add<TextRenderer>();
    renderer.Text = text;
    renderer.Style = style;
    renderer.Order = 1;  // by distance alone, the far half of a slanted poster's words would go behind its picture
}

}  // namespace

Node& AddPosterLettering(Node& poster, const std::string& headline)
{
    Node& lettering = poster.AddChild("Lettering");
    AddText(lettering, headline, {0, -0.33f}, LogoStyle(0.24f));
    AddText(lettering, "AD", {-0.38f, 0.41f}, LogoStyle(0.08f));
    return lettering;
}

}  // namespace services
