/// The light that goods and shelves stand in.
///
/// All but the highlight is worked out for each vertex, which keeps software drivers quick. Colours stay in sRGB,
/// so a surface that faces the viewer shows very nearly the colour it was given.
#pragma once

#include <string_view>

namespace shelfwise {

// Two shader sources that MeshPainter compiles into variants, with TEXTURED, LIT and TRANSPARENT
// each defined as 1 or 0. The vertex stage places the instance and works out its light; the
// fragment stage adds picture, highlight and fading. The transform arrives as three rows, so the
// vector stands on the left of the product. Normals are divided by the squared scale before being
// transformed, which keeps them perpendicular under uneven scaling: an axis stretched by 2
// contributes 2 / 4 = 0.5. The 1e-12 floor avoids dividing by zero on a flattened axis.
inline constexpr std::string_view kMeshVertexShader = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec4 vertexColor;
layout(location = 3) in float gloss;
layout(location = 4) in vec2 uv;
layout(location = 5) in mat3x4 transformRows;
layout(location = 8) in vec4 color;
layout(location = 9) in vec4 specularAndVertexColorWeight;
layout(location = 10) in vec4 uvRect;
uniform mat4 toClipSpace;
out vec4 surface;
out vec2 texturePoint;
out vec2 fromHighlight;
out vec3 highlight;

// Directions are the world's, which is always seen from about -z.
const vec3 kToLight = normalize(vec3(-0.48, 0.64, -0.60));
const vec3 kLight = vec3(1.07, 1.04, 0.98);
const vec3 kShadow = vec3(0.55, 0.48, 0.70);
const vec2 kWrap = vec2(-0.45, 0.98);
const vec3 kRim = vec3(0.17, 0.16, 0.22);
// Low and tall, so that upright cans and bottles catch it as a streak.
const vec2 kHighlightNormal = vec2(-0.44, 0.28);
const vec2 kHighlightSize = vec2(0.18, 0.34);
const float kHighlightStrength = 0.72;

void main() {
  gl_Position = toClipSpace * vec4(vec4(position, 1.0) * transformRows, 1.0);
  surface = color * mix(vec4(1.0), vertexColor, specularAndVertexColorWeight.a);
  texturePoint = uvRect.xy + uv * uvRect.zw;
#if LIT
  mat3 rows = mat3(transformRows);
  vec3 squaredScale = rows[0] * rows[0] + rows[1] * rows[1] + rows[2] * rows[2];
  vec3 facing = normalize((normal / max(squaredScale, 1e-12)) * rows);
  vec3 specular = specularAndVertexColorWeight.rgb * gloss;
  float edge = 1.0 - abs(facing.z);
  surface.rgb *= mix(kShadow, kLight, smoothstep(kWrap.x, kWrap.y, dot(facing, kToLight)));
  surface.rgb += kRim * specular * edge * edge;
  fromHighlight = (facing.xy - kHighlightNormal) / kHighlightSize;
  highlight = specular * kHighlightStrength;
#endif
})";

// The highlight is full near its centre and fades to nothing at distance 1: a squared distance of
// 0.5 gives 0.5 * 1.8 = 0.9. It mixes towards the picture's alpha rather than plain white, so
// clear texels don't light up. Fading scales all four channels, as the painter's premultiplied
// blending expects.
inline constexpr std::string_view kMeshFragmentShader = R"(
in vec4 surface;
out vec4 result;
#if TEXTURED
in vec2 texturePoint;
uniform sampler2D picture;
#endif
#if LIT
in vec2 fromHighlight;
in vec3 highlight;
const float kHighlightSharpness = 1.8;
#endif

void main() {
  result = vec4(surface.rgb, 1.0);
#if TEXTURED
  result *= texture(picture, texturePoint);
#endif
#if LIT
  float inside = clamp((1.0 - dot(fromHighlight, fromHighlight)) * kHighlightSharpness, 0.0, 1.0);
  result.rgb = mix(result.rgb, result.aaa, highlight * inside);
#endif
#if TRANSPARENT
  result *= surface.a;
#endif
})";

}  // namespace shelfwise
