#pragma once

#include "platform/base/Exception.h"

namespace gannet {

GANNET_EXCEPTION(SocketException);

}  // namespace gannet
