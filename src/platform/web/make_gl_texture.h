#pragma once

// A w x h texture of that format (GL_RGBA, GL_LUMINANCE_ALPHA) filled from pixels, or left
// transparent when pixels is null: linear filtering, since turned and scaled drawing samples
// between texels, and clamped edges. 0 when the context gave no texture; it stays bound.
unsigned make_gl_texture(int w, int h, unsigned format, const void* pixels);
