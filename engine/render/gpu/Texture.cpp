/*
 * Does the GL work of textures in tasks posted to the window's render thread. Each task holds a
 * share of the GpuTexture, which therefore lives until the task has run. The Texture keeps its own
 * size and pixel flag, which change at once, ahead of the posted work. The GL texture itself is
 * made by the first Bind.
 */
#include "engine/render/gpu/Texture.h"

#include <epoxy/gl.h>

#include "engine/platform/RenderThread.h"
#include "engine/platform/Window.h"

namespace engine::inline render {
namespace {

void Create(GpuTexture& texture) {
    glGenTextures(1, &texture.id);
    glBindTexture(GL_TEXTURE_2D, texture.id);
    // Storage made this way cannot be resized, which is why GrowTo makes a second texture.
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, texture.size.x, texture.size.y);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

}  // namespace

void GpuTexture::Bind() {
    if (!id) Create(*this);
    glBindTexture(GL_TEXTURE_2D, id);
}

Texture::Texture(glm::ivec2 size)
    : gpu(std::make_shared<GpuTexture>(GpuTexture{.size = size})),
      size(size),
      windowSerial(Window::Current()->Serial()) {}

Texture::~Texture() {
    // A window that has closed took its textures with it.
    if (!Window::Current() || Window::Current()->Serial() != windowSerial) return;
    // The id is read only when the task runs, as an upload posted earlier may be what creates the
    // texture.
    Window::Current()->Render().Post([gpu = std::move(gpu)] {
        if (gpu->id) glDeleteTextures(1, &gpu->id);
    });
}

int Texture::LargestSide() {
    return Window::Current()->Render().Call([] {
        GLint side = 0;
        glGetIntegerv(GL_MAX_TEXTURE_SIZE, &side);
        return side;
    });
}

void Texture::Upload(Image image, glm::ivec2 corner) {
    hasPixels = true;
    Window::Current()->Render().Post([gpu = gpu, image = std::move(image), corner] {
        gpu->Bind();
        glTexSubImage2D(GL_TEXTURE_2D, 0, corner.x, corner.y, image.Width(), image.Height(), GL_RGBA, GL_UNSIGNED_BYTE,
                        image.Pixels().data());
    });
}

void Texture::GrowTo(int height) {
    size.y = height;
    Window::Current()->Render().Post([gpu = gpu, height, keep = hasPixels] {
        const GLuint old = gpu->id;
        // Create reads the size, so the new height must be in place before it is called.
        const int oldHeight = std::exchange(gpu->size.y, height);
        if (!keep) {
            // Nothing to keep: it is made afresh when first used.
            if (old) glDeleteTextures(1, &old);
            gpu->id = 0;
            return;
        }
        Create(*gpu);

        GLuint reader = 0;
        glGenFramebuffers(1, &reader);
        glBindFramebuffer(GL_READ_FRAMEBUFFER, reader);
        glFramebufferTexture2D(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, old, 0);
        // Copies from the old texture, attached to the read framebuffer, into the new one, which
        // Create left bound. Rows from `oldHeight` down stay undefined until something is uploaded
        // there.
        glCopyTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, 0, 0, gpu->size.x, oldHeight);
        glDeleteFramebuffers(1, &reader);
        glDeleteTextures(1, &old);
        // The driver holds on to the old pixels until it has finished with them.
        glFinish();
    });
}

}  // namespace engine::inline render
