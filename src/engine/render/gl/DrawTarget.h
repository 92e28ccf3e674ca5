#pragma once

#include "engine/render/gl/GlObject.h"

namespace Engine {

/// An off-screen picture with depth and stencil, optionally multisampled.
class DrawTarget {
public:
    /// Binds the target for drawing, first rebuilding it if its size or its samples are to be different.
    void Begin(int width, int height, bool smoothEdges);

    /// Leaves what was drawn, with its samples merged, bound for reading.
    void Finish();

    /// Merges the samples of what was drawn straight into `framebuffer`, which must be as large as the target, in
    /// place of `Finish` and a copy. False, with nothing done, where the driver cannot merge into that framebuffer:
    /// its colours are not stored as the target's are.
    bool FinishInto(GLuint framebuffer);

    GLuint Framebuffer() const { return _drawn.Framebuffer; }

private:
    /// A framebuffer and the storage attached to it.
    struct Surface {
        GlObject Framebuffer;
        GlObject Colors;
        GlObject DepthAndStencil;
    };

    Surface MakeSurface(int samples, bool withDepth) const;
    static bool StoresColorsAsTarget(GLuint framebuffer);

    int _width = 0;
    int _height = 0;
    bool _smoothEdges = false;
    Surface _drawn;
    Surface _merged;
};

} // namespace Engine
