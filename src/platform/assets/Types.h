#pragma once

namespace gannet {

class TypeRegistry;

void RegisterAssetTypes(TypeRegistry& types);

// Adds the decoders of texts, templates, scenes and settings, and serves the scene manager.
void InstallAssets();

}  // namespace gannet
