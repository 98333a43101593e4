/*
 * Describes the diagnostic components to the type registry, which makes them known by their
 * `Gannet.` names.
 */
#include "core/diagnostics/Types.h"

#include "core/diagnostics/ClientErrorPoster.h"
#include "core/diagnostics/XConsole.h"
#include "core/diagnostics/XProfilerTools.h"
#include "platform/types/TypeRegistry.h"

namespace gannet {

void RegisterDiagnosticsTypes(TypeRegistry& types) {
  types.Class<ClientErrorPoster, Behaviour>("Gannet.ClientErrorPoster")
      .Method("SetCount", &ClientErrorPoster::SetCount)
      .Method("Reset", &ClientErrorPoster::Reset);
  // Only these two fields are described; the kept lines and the scroll position stay private to
  // C++.
  types.Class<XConsole, Behaviour>("Gannet.XConsole")
      .Field("Visible", &XConsole::Visible, Lua | Stored)
      .Field("cmd", &XConsole::cmd, Lua | Stored);
  types.Class<XProfilerTools, Behaviour>("Gannet.XProfilerTools");
}

}  // namespace gannet
