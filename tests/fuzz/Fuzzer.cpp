#include <sys/socket.h>
#include <unistd.h>

#include "maps/model/MapInfo.h"
#include "maps/model/Tools.h"
#include "net/tcp/XNetwork.h"
#include "platform/assets/AssetBundle.h"
#include "platform/assets/AssetBundleManifest.h"
#include "platform/assets/AssetDecoders.h"
#include "platform/base/Files.h"
#include "platform/base/Numbers.h"
#include "platform/host/phone/PhoneMessages.h"
#include "platform/io/Json.h"
#include "platform/io/ZipReader.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/text/Text.h"
#include "resources/archives/GZipFile.h"
#include "resources/bundles/XAssetBundleManifest.h"
#include "resources/downloads/FileList.h"
#include "support/LoopbackPort.h"
#include "support/Runtime.h"

// The libFuzzer targets for what comes from outside. GANNET_FUZZ_TARGET chooses one.
namespace gannet::test {
namespace {

using Bytes = const std::string&;

Runtime* gRuntime = nullptr;

template <class Step>
void Try(const Step& step) {
  try {
    step();
  } catch (const Exception&) {
    // An orderly refusal.
  }
}

void Frames(Bytes bytes) {
  static const LoopbackPort port;
  const auto network = std::make_shared<XNetwork>();
  XSocket::MessageLenthTypeLen = bytes.size() % 2 == 0 ? 2 : 4;
  network->ConnectServer("127.0.0.1",
                         ParseInt(port.Address().substr(port.Address().find(':') + 1)));
  const int client = accept(port.Descriptor(), nullptr, nullptr);
  send(client, bytes.data(), bytes.size(), MSG_NOSIGNAL);
  shutdown(client, SHUT_WR);
  while (!network->mIsError) {
    std::this_thread::yield();
  }
  network->OnUpdate(0, 0);
  network->CloseNet();
  close(client);
}

void Bundle(Bytes bytes) {
  const Ref<AssetBundle> bundle = AssetBundle::LoadFromMemory("fuzz", bytes);
  bundle->LoadAllAssets();
  bundle->Unload(true);
}

void Template(Bytes bytes) {
  const Ref<GameObject> object = gRuntime->Spawn(bytes, nullptr, AssetDecoders::Provide);
  gRuntime->Frames(2);
  DestroyImmediate(object);
}

void Lists(Bytes bytes) {
  SalvageFileList(bytes);
  Try([&] { XAssetBundleManifest::CreateFormString(bytes); });
  const auto entries = AssetBundleManifest::Parse(ParseJson(bytes));
  for (const auto& [name, entry] : entries) {
    Create<AssetBundleManifest>(entries)->GetAllDependencies(name);
  }
}

void Archive(Bytes bytes) {
  const TempFolder folder;
  GZipFile::UnGzipInfo info;
  info.inPath = folder.Write("in", bytes);
  info.outPath = folder / "out";
  GZipFile::UnGzip(&info);
}

void MapFile(Bytes bytes) {
  TMAP::MapInfo map;
  TMAP::ByteReader reader(bytes);
  map.InitFromBin(reader);
  map.Neighbor(0, 0);
  std::string written;
  map.ToBin(written);
}

// Through every method and field of every text component that takes one text.
void Markup(Bytes bytes) {
  const Ref<GameObject> canvas = gRuntime->Spawn(R"({"components": [{"type": "Canvas"}]})");
  for (const Type* type : Type::All()) {
    if (type->create == nullptr || !type->IsA(TypeOf<Text>())) {
      continue;
    }
    const Ref<Text> text =
        gRuntime->Spawn("{}", &canvas->GetTransform())->AddComponent(*type).As<Text>();
    text->SetText(bytes);
    for (const Member& member : type->members) {
      const Overload& setter = member.IsFunction() ? member.overloads.front() : member.setter;
      if (setter.isMethod && setter.parameters.size() == 2 &&
          setter.parameters[1].type->kind == Type::Kind::Text) {
        ValueList arguments{text, bytes};
        Try([&] { setter.Invoke(arguments); });
      }
    }
  }
  gRuntime->Frames(2);
  DestroyImmediate(canvas);
}

void PlatformMessage(Bytes bytes) {
  SendPlatformMessage(bytes);
}

auto ChooseTarget() {
  const std::map<std::string, void (*)(Bytes)> targets = {
      {"frames", Frames}, {"bundle", Bundle},          {"template", Template},
      {"lists", Lists},   {"archive", Archive},        {"map", MapFile},
      {"markup", Markup}, {"message", PlatformMessage}};
  gRuntime = new Runtime();
  gRuntime->StartGame().DoString(R"(
    function OnNetworkReceived() end
    function OnNativeMessage() end
    Gannet.XPlatformSDK.New():Register("x_platformSDK"))",
                                 "fuzz");
  const char* name = std::getenv("GANNET_FUZZ_TARGET");
  return targets.at(name != nullptr ? name : "");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const char* data, size_t size) {
  static const auto target = ChooseTarget();
  Try([&] { target(std::string(data, size)); });
  gRuntime->Frames(1);
  gRuntime->TakeErrors();
  Object::DestroyUnusedAssets();
  return 0;
}

}  // namespace gannet::test
