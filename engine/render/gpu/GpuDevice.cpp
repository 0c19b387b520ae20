/*
 * Sends a FrameGeometry to OpenGL ES. Draw sets up the buffers on first use, clears the window,
 * uploads all vertices and indices at once, and then for each batch applies its state and draws
 * its range of indices. Programs are linked when a batch first needs them. GL state carries over
 * between calls, so Draw resets what Apply may have left behind before it clears.
 */
#include "engine/render/gpu/GpuDevice.h"

#include <epoxy/gl.h>
#include <fmt/format.h>

#include <algorithm>
#include <cstddef>

#include "engine/platform/Window.h"
#include "engine/render/gpu/Texture.h"

namespace engine::inline render {
namespace {

// Maps pixels to -1 to 1: in a window 800 wide, x 400 becomes 400 * 2 / 800 - 1 = 0.
constexpr const char* VERTEX_SHADER = R"(#version 300 es
uniform vec4 scales;  // pixels to clip space, texels to texture space
layout(location = 0) in vec4 place;
layout(location = 1) in vec4 lightIn;
layout(location = 2) in vec4 darkIn;
layout(location = 3) in vec4 shineIn;
layout(location = 4) in float shineDistanceIn;
out vec2 uv;
out vec4 light, dark, shine;
out float shineDistance;
void main() {
    gl_Position = vec4(place.xy * scales.xy - 1.0, 0.0, 1.0);
    uv = place.zw * scales.zw;
    light = lightIn;
    dark = darkIn;
    shine = shineIn;
    shineDistance = shineDistanceIn;
})";

// Comes before each body below. In the Effects body, `mod` makes the streak recur every 2 units: a
// distance of 2 counts as 0, its middle. The streak is full up to 0.06 from there and gone at 0.2.
// The Mask body discards pixels below half alpha, so these leave the stencil as it was.
constexpr std::string_view FRAGMENT_START = R"(#version 300 es
precision highp float;
uniform highp sampler2D picture;
in vec2 uv;
in vec4 light, dark, shine;
in float shineDistance;
out vec4 result;
)";

/// By Program. A software renderer pays for every instruction at every pixel, so each does only what it must.
constexpr std::string_view FRAGMENT_BODIES[] = {
    "result = light;",
    "result = texture(picture, uv) * light;",
    R"(vec4 texel = texture(picture, uv);
       vec3 color = mix(texel.rgb, vec3(dot(texel.rgb, vec3(0.3, 0.59, 0.11))), dark.a);
       result = vec4(color * light.rgb + (texel.a - color) * dark.rgb, texel.a * light.a);
       float streak = 1.0 - smoothstep(0.06, 0.2, abs(mod(shineDistance + 1.0, 2.0) - 1.0));
       result.rgb = mix(result.rgb, shine.rgb * result.a, streak * shine.a);)",
    "if (texture(picture, uv).a < 0.5) discard; result = vec4(0.0);",
};

GLuint Link(Program kind) {
    const std::string fragment =
        fmt::format("{}void main() {{ {} }}", FRAGMENT_START, FRAGMENT_BODIES[static_cast<int>(kind)]);
    const GLuint program = glCreateProgram();
    for (const auto& [stage, source] :
         {std::pair(GL_VERTEX_SHADER, VERTEX_SHADER), std::pair(GL_FRAGMENT_SHADER, fragment.c_str())}) {
        const GLuint shader = glCreateShader(stage);
        glShaderSource(shader, 1, &source, nullptr);
        glCompileShader(shader);
        glAttachShader(program, shader);
        // GL only marks the shader for deletion while it is attached, so it lives until its
        // program is deleted.
        glDeleteShader(shader);
    }
    glLinkProgram(program);
    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    // Compiling is not checked on its own, since a shader that failed to compile makes the link
    // fail too.
    if (!linked) {
        char message[256] = {};
        glGetProgramInfoLog(program, sizeof message, nullptr, message);
        throw WindowError(fmt::format("the graphics driver refused a shader: {}", message));
    }
    return program;
}

/// GL takes an offset into the bound buffer in place of a pointer.
const void* BufferOffset(std::size_t bytes) {
    return reinterpret_cast<const void*>(bytes);  // NOLINT(performance-no-int-to-ptr): as GL wants it
}

void Attribute(GLuint location, GLint count, GLenum type, std::size_t offset) {
    glEnableVertexAttribArray(location);
    // Bytes are normalised, so 255 reaches the shader as 1.0; floats arrive unchanged.
    glVertexAttribPointer(location, count, type, type == GL_UNSIGNED_BYTE, sizeof(GpuVertex), BufferOffset(offset));
}

void Switch(GLenum feature, bool on) {
    (on ? glEnable : glDisable)(feature);
}

template <class T, class Allocator>
void Stream(GLenum target, const std::vector<T, Allocator>& items) {
    // Replaces the whole store, so the driver need not wait for draws that still read the old one.
    glBufferData(target, static_cast<GLsizeiptr>(items.size() * sizeof(T)), items.data(), GL_STREAM_DRAW);
}

}  // namespace

// There must be a current window at this point, as its serial is read at once.
GpuDevice::GpuDevice() : windowSerial(Window::Current()->Serial()) {}

void GpuDevice::Prepare() {
    glGenVertexArrays(1, &vertexArray);
    glGenBuffers(1, &vertexBuffer);
    glGenBuffers(1, &indexBuffer);
    // Bound first, because the vertex array records the index buffer and the attributes set after
    // it. Nothing here unbinds these buffers, and Draw uploads into them without binding them
    // again.
    glBindVertexArray(vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer);
    // Four floats from `position` on take in `texel` as well, so the two must stay next to each
    // other in GpuVertex.
    Attribute(0, 4, GL_FLOAT, offsetof(GpuVertex, position));
    Attribute(1, 4, GL_UNSIGNED_BYTE, offsetof(GpuVertex, light));
    Attribute(2, 4, GL_UNSIGNED_BYTE, offsetof(GpuVertex, dark));
    Attribute(3, 4, GL_UNSIGNED_BYTE, offsetof(GpuVertex, shine));
    Attribute(4, 1, GL_FLOAT, offsetof(GpuVertex, shineDistance));
    // Suits premultiplied colours: the source is added as it is, and its alpha only dims what lies
    // beneath.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDisable(GL_DITHER);
}

void GpuDevice::Release() {
    for (const LinkedProgram& program : programs) glDeleteProgram(program.id);
    glDeleteBuffers(1, &indexBuffer);
    glDeleteBuffers(1, &vertexBuffer);
    glDeleteVertexArrays(1, &vertexArray);
    programs = {};
    // A zero `vertexArray` makes the next Draw call Prepare again.
    vertexArray = vertexBuffer = indexBuffer = 0;
    streamedVertices = 0;
}

bool GpuDevice::IsAlive() const {
    return Window::Current() && Window::Current()->Serial() == windowSerial;
}

void GpuDevice::Draw(const FrameGeometry& frame, glm::ivec2 size, Color background) {
    if (!vertexArray) Prepare();
    glViewport(0, 0, size.x, size.y);
    // Clearing obeys both the scissor box and the colour mask, and the last batch of the frame
    // before may have left either restricted.
    glDisable(GL_SCISSOR_TEST);
    glColorMask(true, true, true, true);
    glClearColor(background.r, background.g, background.b, 1);
    const bool usesMasks = std::ranges::any_of(
        frame.batches, [](const Batch& batch) { return batch.state.stencil != StencilUse::Ignore; });
    // Stencil levels count from zero, so a frame with masks must start from a cleared stencil;
    // other frames skip that work.
    glClear(GL_COLOR_BUFFER_BIT | (usesMasks ? GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT : 0));

    Stream(GL_ARRAY_BUFFER, frame.vertices);
    Stream(GL_ELEMENT_ARRAY_BUFFER, frame.indices);
    streamedVertices = frame.vertices.size();
    for (const Batch& batch : frame.batches) {
        Apply(batch.state, size);
        // The offset is in bytes: a batch that starts at index 6 begins 24 bytes in.
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(batch.indexCount), GL_UNSIGNED_INT,
                       BufferOffset(batch.firstIndex * sizeof(std::uint32_t)));
    }
}

void GpuDevice::ReleaseDeletedTextures() {
    // With fewer vertices no triangle was drawn, so the driver holds no texture for one.
    if (streamedVertices < 3) return;
    // A triangle of the last frame's vertices, with the last frame's program, within an empty scissor box.
    glEnable(GL_SCISSOR_TEST);
    glScissor(0, 0, 0, 0);
    // Takes the first three vertices in order, without the index buffer.
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glDisable(GL_SCISSOR_TEST);
}

void GpuDevice::Apply(const BatchState& state, glm::ivec2 size) {
    // Relies on the order of Program, as FRAGMENT_BODIES does.
    LinkedProgram& program = programs[static_cast<int>(state.program)];
    if (!program.id) {
        program.id = Link(state.program);
        program.scales = glGetUniformLocation(program.id, "scales");
    }
    glUseProgram(program.id);
    // Every batch needs a texture, even one whose program does not sample it, because its size is
    // read here.
    const Vec2 perPixel = 2.f / Vec2(size), perTexel = 1.f / Vec2(state.texture->size);
    glUniform4f(program.scales, perPixel.x, perPixel.y, perTexel.x, perTexel.y);
    state.texture->Bind();

    Switch(GL_BLEND, state.blend);
    Switch(GL_SCISSOR_TEST, state.clip != glm::ivec4(0, 0, size));
    // The clip holds two corners, but GL wants a corner and a size: 10, 20, 110, 70 becomes 10,
    // 20, 100, 50.
    glScissor(state.clip.x, state.clip.y, state.clip.z - state.clip.x, state.clip.w - state.clip.y);

    const bool shown = state.program != Program::Mask;
    // A mask's shape changes only the stencil, never the colours.
    glColorMask(shown, shown, shown, shown);
    Switch(GL_STENCIL_TEST, state.stencil != StencilUse::Ignore);
    glStencilFunc(GL_EQUAL, state.stencilLevel, 0xff);
    // Applies where the level matched. Ordinary drawing keeps the stencil, while a mask's shape
    // moves it by one, up or down.
    glStencilOp(GL_KEEP, GL_KEEP, shown ? GL_KEEP : state.stencil == StencilUse::Raise ? GL_INCR : GL_DECR);
}

void GpuDevice::Finish() {
    glFinish();
}

Image GpuDevice::ReadPixels(glm::ivec2 size) {
    Image image(size.x, size.y);
    // Rows of four-byte pixels meet GL's default alignment, so there is no padding between them.
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, image.Pixels().data());
    // GL gives the bottom row first.
    image.FlipRows();
    // Blending also changes the alpha in the window, which means nothing in the finished picture.
    for (Pixel& pixel : image.Pixels()) pixel.a = 255;
    return image;
}

}  // namespace engine::inline render
