#pragma once

namespace gannet {

class TypeRegistry;

void RegisterMediaTypes(TypeRegistry& types);

// Joins the frame and the cameras, and adds the decoders of sound and video files.
void InstallMedia();

}  // namespace gannet
