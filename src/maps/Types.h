#pragma once

namespace gannet {

class TypeRegistry;

// The world map, the searches and the hexagon builders, and the two below.
void RegisterMapTypes(TypeRegistry& types);
void RegisterHexOverlayTypes(TypeRegistry& types);
void RegisterBattleMapTypes(TypeRegistry& types);

}  // namespace gannet
