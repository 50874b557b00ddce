/*
 * Chooses, builds and sets up the GL program for a batch. The batch is reduced to a set of feature
 * bits, which serves both as the program's index in the array and as the switches that its sources
 * are compiled with. All sets share the same two sources, and the #define lines put in front
 * select the branches. After the program is made current, use passes only the uniforms that this
 * set reads.
 */
#include "engine/render/Shaders.h"

#include <GLES2/gl2.h>

#include <stdexcept>
#include <string>
#include <utility>

namespace ivel {

namespace {

// Each feature has a bit of its own, so any combination is an index from 0 to 7: textured and
// recolored is 1 + 2 = 3.
enum Feature : unsigned
{
    TEXTURED = 1,
    RECOLORED = 2,
    RIMMED = 4,
};

// In the rimmed form uv arrives in pixels, and reach.zw turns it into a share of the canvas: 100
// on a width of 400 becomes 0.25. The precision of reach is spelled out because a uniform used by
// both stages must have the same one in each.
constexpr const char* VERTEX_SHADER = R"(
attribute vec2 position;
attribute vec2 uv;
attribute vec4 color;
uniform vec4 projection;
uniform mediump vec4 reach;
varying vec2 at;
varying lowp vec4 shade;

void main()
{
    gl_Position = vec4(position * projection.xy + projection.zw, 0.0, 1.0);
#if RIMMED
    at = uv * reach.zw;
#else
    at = uv;
#endif
    shade = color;
})";

constexpr const char* FRAGMENT_SHADER = R"(
#ifdef GL_FRAGMENT_PRECISION_HIGH
precision highp float;
#else
precision mediump float;
#endif
uniform sampler2D picture;
uniform vec4 rows[3];
uniform vec4 rimColor;
uniform mediump vec4 reach;
varying vec2 at;
varying lowp vec4 shade;

float coverAround(vec2 way)
{
    return texture2D(picture, at + way * reach.xy).a + texture2D(picture, at - way * reach.xy).a;
}

void main()
{
#if RIMMED
    vec4 inner = texture2D(picture, at);
    float cover = coverAround(vec2(1.0, 0.0)) + coverAround(vec2(0.0, 1.0))
                + coverAround(vec2(0.7, 0.7)) + coverAround(vec2(0.7, -0.7));
    // Where the object is evenly translucent the rim would only darken it, so its own cover is taken off.
    float rim = clamp((cover - 8.0 * inner.a * (1.0 - inner.a)) / 3.0, 0.0, 1.0);
    vec4 pixel = (inner + rimColor * rim * (1.0 - inner.a)) * shade;
#elif TEXTURED
    // The bias keeps the sharper mip level until the smaller one has a pixel for each of the screen's.
    vec4 pixel = texture2D(picture, at, -0.45) * shade;
#else
    vec4 pixel = shade;
#endif
#if RECOLORED
    pixel.rgb = clamp(vec3(dot(rows[0], pixel), dot(rows[1], pixel), dot(rows[2], pixel)), 0.0, pixel.a);
#endif
    gl_FragColor = pixel;
})";

void attach(GLuint program, GLenum kind, const std::string& source)
{
    const GLuint shader = glCreateShader(kind);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    // GL only marks the shader here and frees it together with the program that it is attached to.
    glDeleteShader(shader);
}

unsigned featuresOf(const Batch& batch)
{
    // A glow stands alone: the texture and color matrix of such a batch play no part.
    if (batch.glow)
        return RIMMED;
    return (batch.texture ? TEXTURED : 0U) | (batch.colorMatrix ? RECOLORED : 0U);
}

} // namespace

void Shaders::use(const Batch& batch, const Matrix& projection, PixelSize target)
{
    const unsigned features = featuresOf(batch);
    Program& program = _programs.at(features);
    // GL never names a program 0, so 0 marks an empty slot. If build throws, the slot stays empty
    // and the next use tries again.
    if (program.name == 0)
        program = build(features);

    glUseProgram(program.name);
    // Only scale and shift are passed on, so the projection must not rotate or skew.
    glUniform4f(program.projection, projection.a, projection.d, projection.tx, projection.ty);
    if (batch.glow) {
        const Pixel color = Pixel::of(batch.glow->color, batch.glow->alpha);
        const auto share = [](std::uint8_t channel) { return static_cast<float>(channel) / 255; };
        const Point pixel{1.f / static_cast<float>(target.width), 1.f / static_cast<float>(target.height)};
        glUniform4f(program.rimColor, share(color.r), share(color.g), share(color.b), share(color.a));
        // With a blur of 4 on a target 400 wide, the samples lie 4 / 400 = 0.01 away from the
        // pixel.
        glUniform4f(program.reach, pixel.x * batch.glow->blur, pixel.y * batch.glow->blur, pixel.x, pixel.y);
    } else if (batch.colorMatrix) {
        glUniform4fv(program.rows, 3, batch.colorMatrix->rows.front().data());
    }
}

void Shaders::release()
{
    // The slot is emptied as its program is deleted, so a second release only passes 0, which GL
    // ignores.
    for (Program& program : _programs)
        glDeleteProgram(std::exchange(program, {}).name);
}

Shaders::Program Shaders::build(unsigned features)
{
    const auto define = [features](const std::string& name, Feature feature) {
        return "#define " + name + ((features & feature) != 0 ? " 1\n" : " 0\n");
    };
    const std::string switches =
        define("TEXTURED", TEXTURED) + define("RECOLORED", RECOLORED) + define("RIMMED", RIMMED);

    const GLuint name = glCreateProgram();
    attach(name, GL_VERTEX_SHADER, switches + VERTEX_SHADER);
    attach(name, GL_FRAGMENT_SHADER, switches + FRAGMENT_SHADER);
    // Locations count only if bound before linking. Fixed ones let the renderer set its vertex
    // pointers alike for all programs.
    glBindAttribLocation(name, POSITION, "position");
    glBindAttribLocation(name, UV, "uv");
    glBindAttribLocation(name, COLOR, "color");
    glLinkProgram(name);

    // A lost context leaves the status untouched, and is no reason to give up.
    GLint linked = GL_TRUE;
    glGetProgramiv(name, GL_LINK_STATUS, &linked);
    if (linked != GL_TRUE) {
        std::array<char, 1024> log{};
        glGetProgramInfoLog(name, log.size(), nullptr, log.data());
        throw std::runtime_error(std::string("the graphics driver refused a shader: ") + log.data());
    }
    // A uniform that this set of features does not use gets the location -1, and GL ignores values
    // set there.
    return {name, glGetUniformLocation(name, "projection"), glGetUniformLocation(name, "rows"),
            glGetUniformLocation(name, "rimColor"), glGetUniformLocation(name, "reach")};
}

} // namespace ivel
