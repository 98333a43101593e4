/*
 * Declares the single call that registers the banner widget types.
 */
#pragma once

namespace gannet {

class TypeRegistry;

void RegisterBannerTypes(TypeRegistry& types);

}  // namespace gannet
