/*
 * Supplies shading as pieces of source to be joined: place() turns a vertex into the values that
 * kSurface declares, shaded() turns those values into a colour, and finish() ends it with flash,
 * haze, fog and blending. Unlit, lit and flowing surfaces each bring a shaded() of their own, so a
 * program takes just one of them, after kShadingHead, whose helpers they call. Where shaded() runs
 * in the vertex stage, place() has to run first, since it fills what shaded() reads. The depth
 * shader stands apart with its own main().
 */
#pragma once

// The GLSL that meshes are drawn with. All light is worked out in gamma space, which keeps shade colourful.
namespace engine::gl {

// It reads the position alone, from location 0 as in kMeshVertex, so the same vertex layout serves
// both. Both also use worldToShadow; if one changed its transform without the other, shadows would
// come loose from the meshes that cast them.
inline constexpr const char* kDepthVertex = R"(
layout(location = 0) in vec3 aPosition;
void main()
{
    gl_Position = worldToShadow * vec4(aPosition, 1);
}
)";

// What is known of a point on a surface. VARYING makes it pass between the stages, or stay within the first.
inline constexpr const char* kSurface = R"(
VARYING vec4 vPlace;  // the position, and 1 for screen blending
VARYING vec4 vAlbedo;
VARYING vec4 vFlash;
VARYING vec2 vUv;
VARYING vec3 vNormal;
VARYING vec4 vFinish;  // gloss, metal, emission, occlusion
VARYING vec3 vShadow;
)";

// The locations must match the order of the attributes in BatchVertexStream. Albedo times tint is
// scaled by 255/128, so a tint byte of 128 leaves the colour as it is and 255 nearly doubles it;
// alpha is not scaled. The tiny term added to the normal's squared length keeps a zero normal at
// zero instead of dividing by zero. With viewer.w at 0, viewer.xyz acts as one direction for every
// vertex. The shadow lookup starts a little along the normal and nearer in depth, so that a face
// does not shadow itself.
inline constexpr const char* kMeshVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aAlbedo;
layout(location = 4) in vec4 aFinish;
layout(location = 5) in vec4 aTint;
layout(location = 6) in vec4 aFlash;
layout(location = 7) in vec2 aStyle;

void place()
{
    vec3 position = aPosition;
    vNormal = aNormal * inversesqrt(dot(aNormal, aNormal) + 1e-30);
    vAlbedo = aAlbedo * aTint * vec4(vec3(255. / 128.), 1);
    vFlash = aFlash;
    vFinish = aFinish;
    vUv = aUv;
#ifdef OUTLINE
    // Glowing details such as eyes get none, and the hull is pushed back so that it does not show in creases.
    vec3 away = normalize(position * viewer.w - viewer.xyz);
    position += (vNormal * step(aFinish.z, .6) + away * 2.5) * aStyle.x;
    vAlbedo.rgb *= vAlbedo.rgb * outlineTint.rgb;
    vFlash.a *= .6;
#endif
    vShadow = (worldToShadow * vec4(position + vNormal * shadow.z, 1)).xyz * .5 + vec3(.5, .5, .5 - shadow.w);
    vPlace = vec4(position, aStyle.y);
    gl_Position = worldToClip * vec4(position, 1);
}
)";

// Each kind of shading follows this with its own shaded(), which either stage may call.
inline constexpr const char* kShadingHead = R"(
uniform float leastAlpha;  // 1 while opaque meshes are drawn

float depth()
{
    return dot(depthPlane, vec4(vPlace.xyz, 1));
}

float hazeHere()
{
    return smoothstep(haze.x, haze.y, depth()) * haze.z;
}

vec4 albedoHere()
{
#ifdef PICTURE
    vec4 texel = texture(picture, vUv, kSharpBias);
    return vAlbedo * vec4(texel.rgb / max(texel.a, .004), texel.a);
#else
    return vAlbedo;
#endif
}

// Applies the flash, the haze and the fog. What is screened fades out with distance instead of taking their colours.
vec4 finish(vec3 color, float alpha, float hazed)
{
    float away = depth();
    float clear = clamp(1. - away * fog.x - fog.y, 0., 1.) * exp(-away * (fog.z + away * fog.w));
    float solid = 1. - vPlace.w;
    color = mix(clamp(color, 0., 1.), vFlash.rgb, vFlash.a);
    color = mix(color, skyAt(HEIGHT_IN_PICTURE) * solid, hazed);
    color = mix(fogColor.rgb * solid, color, min(clear, 1.));
    alpha = max(alpha, leastAlpha);
    return blended(vec4(color * alpha, alpha), vPlace.w);
}
)";

// It uses neither normal nor shadow, so the colour is the same from every side, but finish() still
// applies the flash, the haze and the fog.
inline constexpr const char* kUnlitShading = R"(
vec4 shaded()
{
    vec4 albedo = albedoHere();
    return finish(albedo.rgb, albedo.a, hazeHere());
}
)";

// Shadows fade out over the last 2.5 units before shadow.y: with 40 there, they have full strength
// up to a depth of 37.5, 40% of it at 39 and none from 40 on. In sunAndSky, `visible` may only
// enter linearly; squaring or clamping a term that holds it would break the mix between corners.
// Four squarings and the final product raise the highlight to the 32nd power. A lamp's w sets its
// reach: at .04 its light ends 5 units away. Lamps come after glowing(), so they tint glowing
// materials too.
inline constexpr const char* kLitShading = R"(
uniform highp sampler2DShadow shadowMap;

float sunVisible()
{
#ifdef BY_VERTEX
    // Corners lie too far apart for a softer edge to show between them: one filtered lookup does.
    float visible = texture(shadowMap, vShadow);
#else
    const vec3 a = vec3(1, .4, 0) * SHADOW_TEXEL, b = vec3(-.4, 1, 0) * SHADOW_TEXEL;
    float visible = (texture(shadowMap, vShadow + a) + texture(shadowMap, vShadow - a) +
                     texture(shadowMap, vShadow + b) + texture(shadowMap, vShadow - b)) * .25;
#endif
    return mix(1., visible, shadow.x * clamp((shadow.y - depth()) * .4, 0., 1.));
}

vec3 ambient(vec3 albedo, vec3 normal, float occlusion)
{
    // Skin and other warm colours would turn grey in a blue shade.
    float warmth = clamp((albedo.r - albedo.b) * 4., 0., 1.);
    vec3 light = mix(mix(bounce.rgb, shade.rgb, normal.y * .5 + .5), warmShade.rgb, warmth * .85);
    return light * mix(mix(crease.rgb, warmShade.rgb, warmth), vec3(1), occlusion);
}

// A dark floor and a bright sky, as polished metal would mirror them.
vec3 metal(vec3 albedo, vec3 mirrored)
{
    float sunward = dot(mirrored, towardsSun.xyz);
    vec3 dark = albedo * albedo * mix(vec3(.55), vec3(.86, .72, .6), clamp((albedo.r - albedo.b) * 2., 0., 1.));
    return mix(dark, albedo * 1.05, smoothstep(-.7, .5, mirrored.y + .35 * sunward)) +
           vec3(.1, .2, .45) * smoothstep(.45, .95, sunward);
}

vec3 glowFromGround(vec3 normal)
{
    float height = (vPlace.y - groundGlowHeights.x) * groundGlowHeights.y;
    float low = clamp(1. - height, 0., 1.);
    float underside = max(.35 - normal.y, 0.) * clamp(1. - height * .15, 0., 1.);
    return groundGlow.rgb * (low * low * (1. - .85 * max(normal.y, 0.)) + underside * .3);
}

// A lamp also tints what it lights, or its glow would be lost on white.
vec3 addLamps(vec3 color, vec3 albedo, vec3 normal)
{
#ifdef LAMPS
    for (int i = 0; i < lampCount.x; ++i) {
        vec3 toLamp = lampPlaces[i].xyz - vPlace.xyz;
        float squared = dot(toLamp, toLamp) + 1e-4;
        float within = clamp(1. - squared * lampPlaces[i].w, 0., 1.);
        float light = lampColors[i].w / (1. + squared);
        float facing = clamp(dot(normal, toLamp) * inversesqrt(squared) * .55 + .65, 0., 1.);
        light = light / (light + 1.5) * within * within * facing;
        color = color * mix(vec3(1), lampColors[i].rgb, light * .7) + lampColors[i].rgb * (albedo * .6 + .25) * light;
    }
#endif
    return color;
}

// How a point is lit by the sun and the sky when this much of the sun is visible there. It is a straight mix between
// none of the sun and all of it, so that a face can be lit at its corners and shadowed pixel by pixel.
vec3 sunAndSky(vec3 albedo, float visible)
{
    vec3 normal = vNormal * inversesqrt(dot(vNormal, vNormal) + 1e-12);
    vec3 toViewer = normalize(viewer.xyz - vPlace.xyz * viewer.w);
    float occlusion = vFinish.w;

    float lit = smoothstep(-.35, .85, dot(normal, towardsSun.xyz)) * mix(.3, 1., visible) * occlusion * sun.w;
    vec3 color = albedo * mix(ambient(albedo, normal, occlusion), sun.rgb, lit);
    color = mix(color, metal(albedo, reflect(-toViewer, normal)) * mix(.88, 1., visible), vFinish.y);

    float highlight = max(dot(normal, normalize(towardsSun.xyz + toViewer)), 0.);
    highlight *= highlight, highlight *= highlight, highlight *= highlight, highlight *= highlight;
    color += highlight * highlight * vFinish.x * visible * sun.w * .55;

    float edge = 1. - max(dot(normal, toViewer), 0.);
    color += (1. - color) * rim.rgb * (edge * edge * edge * occlusion * (1. - .7 * max(normal.y, 0.)));

    return color;
}

// The ground's glow and the material's own, which the sun has no part in. The ground's changes too quickly up a tall
// face to be worked out at its corners.
vec3 glowing(vec3 color, vec3 albedo)
{
    vec3 normal = vNormal * inversesqrt(dot(vNormal, vNormal) + 1e-12);
    return mix(color + glowFromGround(normal), albedo, vFinish.z);
}

vec4 shaded()
{
    vec4 albedo = albedoHere();
    vec3 normal = vNormal * inversesqrt(dot(vNormal, vNormal) + 1e-12);
    vec3 color = glowing(sunAndSky(albedo.rgb, sunVisible()), albedo.rgb);
    return finish(addLamps(color, albedo.rgb, normal), albedo.a, hazeHere());
}
)";

// The first lookup drifts with rays.w and shifts the second by at most .06 either way, which makes
// the cells waver. Heat then picks a colour from the ramp, whose steps overlap: at .5 the first
// step is complete, the second is 58% done and the third has not begun, so the result lies between
// ramp[1] and ramp[2]. Surfaces whose normal has a y of .9 or more take the horizon's haze, which
// is complete at haze.w; steeper ones keep the usual haze, which goes no further than haze.z.
inline constexpr const char* kFlowShading = R"(
uniform vec4 ramp[4];

vec4 shaded()
{
    vec4 swell = texture(picture, vUv * .8 + rays.w);
    vec4 cell = texture(picture, vUv + (swell.gb - .5) * .12);
    float heat = .62 - .42 * smoothstep(0., .55, cell.r) + .3 * swell.g * (1. - smoothstep(.03, .13, cell.r)) +
                 (swell.b - .5) * .75 + (cell.a - .5) * .14 + vFinish.z;

    vec4 color = mix(ramp[0], ramp[1], smoothstep(-.05, .3, heat));
    color = mix(color, ramp[2], smoothstep(.25, .7, heat));
    color = mix(color, ramp[3], smoothstep(.65, 1.15, heat)) * vAlbedo;

    // A level flow is a sea, which has to melt into the sky altogether before its far edge is reached.
    float horizon = smoothstep(haze.x, haze.w, depth()) * step(.001, haze.z);
    return finish(color.rgb, color.a, mix(hazeHere(), horizon, step(.9, vNormal.y)));
}
)";

}  // namespace engine::gl
