#pragma once

namespace gannet::gles {

// Makes sure that this thread has an OpenGL ES 3 context: the window's when it has made one
// current, else one without a surface, which needs no display and no GPU. It lasts as long as the
// process. Throws when none can be had.
void EnsureContext();

}  // namespace gannet::gles
