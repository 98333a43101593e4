#pragma once

#include "platform/assets/AssetBundle.h"
#include "platform/scene/Task.h"

namespace gannet {

class WebRequest;

// Assets of an open bundle, decoded at the start of the frame after the request.
class AssetBundleRequest : public AsyncOperation {
public:
  using Load = std::function<std::vector<Ref<Object>>()>;

  static std::shared_ptr<AssetBundleRequest> Start(Load load);

  bool IsDone() const override { return !mLoad; }

  // Asking before the request is done finishes it.
  Ref<Object> GetAsset();
  std::vector<Ref<Object>> GetAllAssets();

private:
  void Finish();

  Load mLoad;
  std::vector<Ref<Object>> mAssets;
};

// A bundle that is read from a path or a web address in the background.
class AssetBundleCreateRequest : public AsyncOperation {
public:
  explicit AssetBundleCreateRequest(std::string_view address);
  ~AssetBundleCreateRequest() override;

  void Send();
  bool IsDone() const override;

  // The first of these to be asked of a finished request opens the bundle, which then belongs to
  // the caller. There is a bundle or an error text, never both.
  Ref<AssetBundle> GetAssetBundle();
  const std::string& GetError();

private:
  void Open();

  std::unique_ptr<WebRequest> mTransfer;
  Ref<AssetBundle> mBundle;
  std::string mError;
};

}  // namespace gannet
