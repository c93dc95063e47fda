/*
 * Turns an expression into a face mesh. BuildFace looks up the eyes, mouth and brows with
 * FeaturesOf, shuts the eyes for a blink, and lets a FaceArtist draw the parts through its
 * FacePainter. Places are flat, as seen from the front, and the painter lays them on the skull.
 * The layer number decides what covers what, so a new shape needs a layer above those it overlaps.
 */
#include <algorithm>
#include <cmath>

#include "engine/render/shapes.h"
#include "game/art/characters/anatomy.h"
#include "game/art/characters/face_painter.h"

namespace game::art {

using namespace engine;
using colors::kInk;

namespace {

// Open and Teary are the two that a blink can shut. Smiling, Closed, Squeezed and Spinning are
// drawn as lines, without an eyeball.
enum class Eyes { Open, Wide, Teary, Smiling, Closed, Squeezed, Spinning };
enum class Mouth { Smile, Open, Smirk, Round, Wail, Frown, Wobble };

/// An expression taken apart.
struct Features {
    // These defaults are the neutral face, which FeaturesOf returns when no case supplies another.
    Eyes Eye = Eyes::Open;
    Mouth Lips = Mouth::Smile;
    /// How far the inner ends of the brows rise: worry above 0, anger below.
    float BrowTilt = 0;
    float BrowLift = 0;
};

// Given for side 1; DrawEye multiplies x by the side to reach the other eye.
constexpr Vec2 kEye{0.225f, -0.03f};
constexpr Vec2 kEyeRadii{0.104f, 0.133f};
constexpr Vec2 kEyeWhiteRadii{0.142f, 0.165f};
constexpr float kLineWidth = 0.052f;
constexpr float kMouthHeight = -0.24f;
constexpr Color kEyeWhite = Rgb(0xFFFBEA);
constexpr Color kThroat = Rgb(0x6E1630);
constexpr Color kTongue = Rgb(0xFF7F93);
constexpr Color kTear = Rgb(0x8ADCFF);

Features FeaturesOf(Expression expression, Species species)
{
    switch (expression) {
        case Expression::Happy: return {Eyes::Open, Mouth::Open, 0.01f, 0.015f};
        case Expression::Laughing: return {Eyes::Smiling, Mouth::Open, 0.015f, 0};
        case Expression::Serene: return {Eyes::Closed, Mouth::Smile, 0.02f, -0.02f};
        case Expression::Surprised: return {Eyes::Wide, Mouth::Round, 0.01f, 0.04f};
        case Expression::Scared: return {Eyes::Wide, Mouth::Wail, 0.05f, 0.03f};
        case Expression::Sad: return {Eyes::Teary, Mouth::Frown, 0.05f, -0.01f};
        case Expression::Angry: return {Eyes::Open, Mouth::Frown, -0.06f, -0.045f};
        case Expression::Sly:
            // An imp's open mouth shows its fangs, which the smirk has no room for: DrawMouth adds
            // none to it.
            return {Eyes::Open, species == Species::Imp ? Mouth::Open : Mouth::Smirk, -0.045f, -0.025f};
        case Expression::Hurt: return {Eyes::Squeezed, Mouth::Wail, 0.04f, 0};
        case Expression::Dizzy: return {Eyes::Spinning, Mouth::Wobble, 0.03f, 0.02f};
        case Expression::Neutral: break;
    }
    // Reached by Neutral, and by a value outside the enum, which thus gets a plain face instead of
    // undefined behaviour.
    return {};
}

/// Draws one face. `side` is 1 for the figure's right and -1 for its left.
class FaceArtist {
public:
    FaceArtist(const Look& look, Detail detail)
        : _look(look), _isImp(look.Kind == Species::Imp), _isFine(IsFine(detail)), _painter(detail)
    {
    }

    MeshData Draw(const Features& features)
    {
        const Color blush = Lerp(_look.Skin, _isImp ? Rgb(0xFFA0B0) : colors::kBlush, 0.8f);
        for (const float side : {-1.0f, 1.0f}) {
            // Blush goes on layer 0, under every other feature, and takes the skin's surface so
            // that its rim can fade into it.
            _painter.Blush({side * 0.36f, -0.2f}, {0.135f, 0.11f}, blush, SkinOf(_look));
            DrawEye(features.Eye, side);
            DrawBrow(features, side);
        }
        DrawMouth(features.Lips);

        // Finish moves the mesh out of the painter, so everything painted has to be drawn before
        // it. The nose is solid and is added to the result directly.
        MeshData face = _painter.Finish();
        if (_isFine) {
            const Surface nose{Lerp(_look.Skin, _isImp ? Rgb(0xA01030) : Rgb(0xFF8070), 0.3f), 0.2f};
            face.Add(shapes::Ellipsoid({0.05f, 0.038f, 0.04f}, nose, 10), {OnFace({0, -0.135f})});
        }
        return face;
    }

private:
    void Stroke(Vec2 from, Vec2 control, Vec2 to, float width = kLineWidth, Color color = kInk)
    {
        _painter.Line(FacePainter::Arc(from, control, to), width, color, 2);
    }

    void DrawEye(Eyes eyes, float side)
    {
        const Vec2 center = kEye * Vec2(side, 1);
        // Offsets are measured outward from the nose, so one set of numbers draws both eyes as
        // mirror images.
        const auto at = [&](float outward, float up) { return center + Vec2(outward * side, up); };
        switch (eyes) {
            case Eyes::Open: return DrawOpenEye(center, side);
            case Eyes::Teary:
                DrawOpenEye(center, side);
                // The tear hangs from the outer lower part of the eye, on layer 6 so that it
                // covers the iris and pupil below it.
                return _painter.Oval(at(0.085f, -0.15f), {0.04f, 0.058f}, kTear, 6);
            case Eyes::Wide:
                DrawEyeWhite(center);
                _painter.Oval(at(-0.012f, 0), {0.055f, 0.066f}, kInk, 3);
                // The shift towards the highlight is not multiplied by the side, so both eyes
                // gleam on the same side, as if lit by one lamp.
                return _painter.Oval(at(-0.012f, 0) + Vec2(0.018f, 0.024f), Vec2(0.018f), kWhite, 4);
            case Eyes::Smiling: return Stroke(at(-0.095f, -0.03f), at(0, 0.13f), at(0.095f, -0.03f));
            case Eyes::Closed: return Stroke(at(-0.095f, -0.01f), at(0, -0.11f), at(0.095f, -0.01f));
            case Eyes::Squeezed:
                Stroke(at(0.08f, 0.08f), at(0, 0.05f), at(-0.08f, 0));
                return Stroke(at(0.09f, -0.065f), at(0, -0.02f), at(-0.08f, 0));
            case Eyes::Spinning: {
                const auto spiral = [&](float t) {
                    // Nearly two turns (700 degrees) while the radius grows from 0.015 to 0.13.
                    // The side mirrors x, so the two eyes wind in opposite directions.
                    return center + Vec2(CosDegrees(700 * t) * side, SinDegrees(700 * t)) * (0.015f + 0.115f * t);
                };
                // Four bends give the spiral four times the columns of a simple line; with one it
                // would turn into a coarse polygon.
                return _painter.Line(spiral, 0.032f, kInk, 2, 4);
            }
        }
    }

    void DrawEyeWhite(Vec2 center)
    {
        // The ink oval is 0.018 larger and sits 0.005 higher, so the rim is 0.023 thick at the top
        // like a lash line, and 0.013 at the bottom.
        _painter.Oval(center + Vec2(0, 0.005f), kEyeWhiteRadii + 0.018f, kInk, 1);
        _painter.Oval(center, kEyeWhiteRadii, kEyeWhite, 2);
    }

    void DrawOpenEye(Vec2 center, float side)
    {
        if (_isImp) {
            DrawEyeWhite(center);
            // Shifts everything that follows towards the nose, while the white stays in place;
            // both eyes then look slightly inward.
            center.x -= side * 0.018f;
        }
        _painter.Oval(center, kEyeRadii, kInk, 3);
        // Layers 3 to 6 stack ink, iris, pupil and highlights. Coarse faces skip the pupil, so
        // their iris is smaller and leaves more ink showing.
        _painter.Oval(center + Vec2(0, -0.058f), _isFine ? Vec2(0.068f, 0.056f) : Vec2(0.056f, 0.042f), _look.Eyes, 4);
        if (_isFine) {
            _painter.Oval(center, {0.058f, 0.068f}, kInk, 5);
            _painter.Oval(center + Vec2(-0.038f, -0.046f), Vec2(0.017f), kWhite, 6);
        }
        _painter.Oval(center + Vec2(0.028f, 0.048f), {0.04f, 0.043f}, kWhite, 6);
    }

    void DrawBrow(const Features& features, float side)
    {
        // A strong brow is thicker and darker. Serene, with a tilt of 0.02, stays weak unless the
        // figure is an imp; Dizzy, with 0.03, is strong. Weak brows are left out of coarse faces.
        const bool isStrong = _isImp || std::abs(features.BrowTilt) > 0.025f;
        if (!isStrong && !_isFine) {
            return;
        }
        const float height = (_isImp ? 0.245f : 0.165f) + features.BrowLift;
        const Color color = Lerp(_look.HairColor, kInk, isStrong ? 0.6f : 0.35f);
        // The inner end moves with the tilt and the outer end against it. An angry imp has height
        // 0.245 - 0.045 = 0.2, so the inner end drops to 0.14 and the outer end rises to 0.233.
        Stroke({side * 0.125f, height + features.BrowTilt},
               {side * 0.22f, height + 0.035f - std::max(features.BrowTilt, 0.0f)},
               {side * 0.32f, height - 0.015f - features.BrowTilt * 0.8f}, isStrong ? 0.054f : 0.032f, color);
    }

    void DrawMouth(Mouth mouth)
    {
        constexpr float kLipWidth = 0.038f;
        const float wide = _isImp ? 1.5f : 1;
        // A beard lowers the mouth by 0.05, from -0.24 to -0.29.
        const float drop = _look.Beard == BeardStyle::None ? 0 : 0.05f;
        // Widening is applied to x here, so widths passed separately, as for Round and Open, have
        // to be multiplied by `wide` themselves.
        const auto at = [&](float x, float y) { return Vec2(x * wide, kMouthHeight - drop + y); };
        switch (mouth) {
            case Mouth::Smile:
                Stroke(at(-0.085f, 0), at(0, -0.085f), at(0.085f, 0), kLipWidth);
                return DrawFangs(at(0.05f, -0.03f));
            case Mouth::Smirk: return Stroke(at(-0.07f, -0.025f), at(0.04f, -0.075f), at(0.115f, 0.015f), kLipWidth);
            case Mouth::Frown:
                Stroke(at(-0.075f, -0.065f), at(0, 0.015f), at(0.075f, -0.065f), kLipWidth);
                return DrawFangs(at(0.045f, -0.04f));
            case Mouth::Wobble:
                // Two full sine waves along the line, hence two bends, or the coarse version would
                // miss the waves.
                return _painter.Line(
                    [&](float t) { return at(0.22f * t - 0.11f, 0.018f * SinDegrees(720 * t) - 0.04f); },
                    kLipWidth * 0.8f, kInk, 2, 2);
            case Mouth::Round: return _painter.Oval(at(0, -0.06f), {0.05f * wide, 0.062f}, kThroat, 1);
            case Mouth::Open:
                DrawOpenMouth(at(0, -0.015f), 0.125f * wide, 0.004f, 0.135f, 0.028f);
                return DrawFangs(at(0.068f, -0.002f));
            case Mouth::Wail:
                DrawOpenMouth(at(0, -0.115f), 0.1f * wide, 0.115f, 0.04f, -0.01f);
                return DrawFangs(at(0.045f, -0.018f));
        }
    }

    /// Half an ellipse above the centre and another below it, with the corners curled up.
    void DrawOpenMouth(Vec2 center, float halfWidth, float above, float below, float curl)
    {
        const auto edge = [=](float t) {
            const Vec2 around(CosDegrees(360 * t), SinDegrees(360 * t));
            // The curl grows with the square of x, so it is 0 in the middle and full at both
            // corners. A negative one, as for Wail, pulls the corners down.
            const float height = around.y * (around.y > 0 ? above : below) + around.x * around.x * curl;
            return center + Vec2(around.x * halfWidth, height);
        };
        // Patch needs a centre from which the whole edge is visible. For Open, with 0.004 above
        // and 0.135 below, the middle lies 0.0655 down, well away from the shallow upper lip.
        _painter.Patch(center + Vec2(0, (above - below) / 2), edge, kThroat, 1);
        // The tongue's centre lies 0.042 above the lowest point and its half height is 0.034,
        // which leaves 0.008 of throat under it.
        _painter.Oval(center + Vec2(0, 0.042f - below), {halfWidth * 0.52f, 0.034f}, kTongue, 2);
    }

    void DrawFangs(Vec2 root)
    {
        if (!_isImp) {
            return;
        }
        for (const float side : {-1.0f, 1.0f}) {
            // Callers give the root of one fang, and its x is mirrored for the other.
            const Vec2 top = root * Vec2(side, 1);
            const auto edge = [top](float t) {
                const Vec2 around(CosDegrees(360 * t), SinDegrees(360 * t));
                // Cutting y off at 0 makes the top straight along the lip. The bottom reaches 0.07
                // down in the middle and narrows quickly to the sides, which gives the point.
                return top +
                       Vec2(around.x * 0.032f, std::min(around.y, 0.0f) * (1 - std::abs(around.x) * 0.7f) * 0.07f);
            };
            // The centre is moved below the straight top edge to lie inside the fang. Layer 4
            // keeps it above throat, tongue and lip line.
            _painter.Patch(top + Vec2(0, -0.02f), edge, kWhite, 4);
        }
    }

    // Kept by reference, so the Look has to outlive the artist; BuildFace uses the artist within a
    // single statement.
    const Look& _look;
    bool _isImp;
    bool _isFine;
    FacePainter _painter;
};

}  // namespace

MeshData BuildFace(const Look& look, Detail detail, Expression expression, bool isBlinking)
{
    Features features = FeaturesOf(expression, look.Kind);
    // Wide eyes stare on through a blink, and the remaining kinds have no open lid to shut.
    if (isBlinking && (features.Eye == Eyes::Open || features.Eye == Eyes::Teary)) {
        features.Eye = Eyes::Closed;
    }
    return FaceArtist(look, detail).Draw(features);
}

}  // namespace game::art
