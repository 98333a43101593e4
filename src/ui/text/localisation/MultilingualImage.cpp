/*
 * Loads the picture whose name is the base name plus the current language's suffix into an Image
 * or RawImage on the same object. Setting a name, waking, enabling and a language switch can all
 * lead to ShowPicture, which skips the load when NeedsLoad says so. The subscription outlasts
 * disabling, so an inactive object still hears a switch and notes it in needRefresh for OnEnable.
 */
#include "ui/text/localisation/MultilingualImage.h"

#include "ui/core/nodes/PictureNodes.h"
#include "ui/text/localisation/MultilingualMgr.h"

namespace gannet {

void MultilingualPicture::SetMultilingualImageName(std::string_view name) {
  imageName = name;
  // Without a graphic to show it in, the name is kept but does not follow the language.
  if (!imageName.empty() && ShowPicture()) {
    FollowLanguage();
  }
}

void MultilingualPicture::ChangeLanguage(int /*languageType*/) {
  if (!GetGameObject().IsActiveInHierarchy()) {
    needRefresh = true;
  } else if (!imageName.empty()) {
    ShowPicture();
  }
}

void MultilingualPicture::Awake() {
  ChangeLanguage(MultilingualMgr::Instance().GetLanguageType());
}

void MultilingualPicture::OnEnable() {
  FollowLanguage();
  if (needRefresh) {
    ChangeLanguage(MultilingualMgr::Instance().GetLanguageType());
  }
}

void MultilingualPicture::FollowLanguage() {
  if (!imageName.empty()) {
    mSubscription.Begin(MultilingualMgr::Instance().changeLanguage,
                        MethodCallback(this, &MultilingualPicture::ChangeLanguage));
  }
}

void MultilingualImage::SetName() {
  const Ref<Image> image = GetComponent<Image>();
  if (const Ref<Sprite> sprite = image ? image->GetSprite() : nullptr) {
    // The part from the last underscore is dropped: "btn_start_en" gives "btn_start", and a name
    // without one stays whole.
    imageName = sprite->GetName().substr(0, sprite->GetName().rfind('_'));
  }
}

bool MultilingualImage::ShowPicture() {
  const Ref<Image> image = GetComponent<Image>();
  const std::string name = MultilingualMgr::Instance().SpriteName(imageName);
  if (image && NeedsLoad<ImageNode>(*image, image->GetSprite(), name)) {
    // The size can only be taken once the sprite is in, hence in the callback.
    ImageNode::Load<ImageNode>(image, name, [](Image* loaded) {
      if (loaded) {
        loaded->SetNativeSize();
      }
    });
  }
  return image != nullptr;
}

bool MultilingualRawImage::ShowPicture() {
  const Ref<RawImage> rawImage = GetComponent<RawImage>();
  const std::string name = MultilingualMgr::Instance().AssetName(imageName);
  if (rawImage && NeedsLoad<RawImageNode>(*rawImage, rawImage->GetTexture(), name)) {
    RawImageNode::Load<RawImageNode>(rawImage, name);
  }
  return rawImage != nullptr;
}

}  // namespace gannet
