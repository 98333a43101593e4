/*
 * Declares the one call that adds the media types to a registry.
 */
#pragma once

namespace gannet {

class TypeRegistry;

void RegisterWorldMediaTypes(TypeRegistry& types);

}  // namespace gannet
