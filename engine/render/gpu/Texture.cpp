#include "engine/render/gpu/Texture.h"

#include <epoxy/gl.h>

#include "engine/platform/Window.h"

namespace engine::inline render {

Texture::Texture(glm::ivec2 size) : size(size), windowSerial(Window::Current()->Serial()) {}

Texture::~Texture() {
    if (id && Window::Current() && Window::Current()->Serial() == windowSerial) glDeleteTextures(1, &id);
}

int Texture::LargestSide() {
    GLint side = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &side);
    return side;
}

void Texture::Create() const {
    glGenTextures(1, &id);
    glBindTexture(GL_TEXTURE_2D, id);
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, size.x, size.y);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

void Texture::Upload(const Image& image, glm::ivec2 corner) {
    Bind();
    hasPixels = true;
    glTexSubImage2D(GL_TEXTURE_2D, 0, corner.x, corner.y, image.Width(), image.Height(), GL_RGBA, GL_UNSIGNED_BYTE,
                    image.Pixels().data());
}

void Texture::GrowTo(int height) {
    const GLuint old = id;
    const int oldHeight = std::exchange(size.y, height);
    if (!hasPixels) {
        // Nothing to keep: it is made afresh when first used.
        if (old) glDeleteTextures(1, &old);
        id = 0;
        return;
    }
    Create();

    GLuint reader = 0;
    glGenFramebuffers(1, &reader);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, reader);
    glFramebufferTexture2D(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, old, 0);
    glCopyTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, 0, 0, size.x, oldHeight);
    glDeleteFramebuffers(1, &reader);
    glDeleteTextures(1, &old);
    // The driver holds on to the old pixels until it has finished with them.
    glFinish();
}

void Texture::Bind() const {
    if (!id) Create();
    glBindTexture(GL_TEXTURE_2D, id);
}

}  // namespace engine::inline render
