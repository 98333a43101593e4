/*
 * Connects picture nodes to their graphics; a picture that was set by other means fails the check
 * even under the right name, because no handle backs it.
 */
#include "ui/core/nodes/PictureNodes.h"

namespace gannet {

bool ImageNode::CheckRes(std::string_view checkName) {
  return dest && HasHandle() && HasName(dest->GetSprite(), checkName);
}

void ImageNode::OnLoad(Sprite* res) {
  if (dest) {
    dest->SetSprite(res);
  }
}

bool RawImageNode::CheckRes(std::string_view checkName) {
  return dest && HasHandle() && HasName(dest->GetTexture(), checkName);
}

void RawImageNode::OnLoad(Texture* res) {
  if (dest) {
    dest->SetTexture(res);
  }
}

}  // namespace gannet
