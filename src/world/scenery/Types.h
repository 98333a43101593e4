/*
 * Offers one call that registers the scenery behaviours.
 */
#pragma once

namespace gannet {

class TypeRegistry;

void RegisterSceneryTypes(TypeRegistry& types);

}  // namespace gannet
