/*
 * Declares the one call that describes the download classes to a registry.
 */
#pragma once

namespace gannet {

class TypeRegistry;

void RegisterDownloadTypes(TypeRegistry& types);

}  // namespace gannet
