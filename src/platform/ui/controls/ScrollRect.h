#pragma once

#include "platform/ui/controls/ScrollView.h"

namespace gannet {

// A view onto content that exists as a whole. It is a class of its own so that a search for it does
// not find recycling lists.
class ScrollRect : public ScrollView {};

}  // namespace gannet
