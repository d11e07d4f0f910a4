/*
 * Allocates a GL texture and sets the sampling that lets sides that are not powers of two work.
 */
#include "platform/web/make_gl_texture.h"

#include <GLES2/gl2.h>

unsigned make_gl_texture(int w, int h, unsigned format, const void* pixels) {
    GLuint t = 0;
    glGenTextures(1, &t);
    if (!t) return 0;
    glBindTexture(GL_TEXTURE_2D, t);
    // The default minifying filter expects mipmaps; with only level 0 uploaded, the texture would
    // sample as black.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    const auto f = static_cast<GLenum>(format);
    glTexImage2D(GL_TEXTURE_2D, 0, static_cast<GLint>(f), w, h, 0, f, GL_UNSIGNED_BYTE, pixels);
    return t;
}
