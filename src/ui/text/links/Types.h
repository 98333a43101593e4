/*
 * Declares the call that registers the link text component types.
 */
#pragma once

namespace gannet {

class TypeRegistry;

void RegisterLinkTextTypes(TypeRegistry& types);

}  // namespace gannet
