#include "fuzz/FuzzTargets.h"

#include <sys/socket.h>
#include <unistd.h>

#include "maps/model/MapInfo.h"
#include "maps/model/Tools.h"
#include "maps/search/HexAStar.h"
#include "net/XUtility.h"
#include "net/tcp/XNetwork.h"
#include "platform/assets/AssetBundle.h"
#include "platform/assets/AssetBundleManifest.h"
#include "platform/assets/AssetDecoders.h"
#include "platform/base/Files.h"
#include "platform/base/Numbers.h"
#include "platform/base/Scope.h"
#include "platform/host/phone/PhoneMessages.h"
#include "platform/io/Gzip.h"
#include "platform/io/Json.h"
#include "platform/io/ZipReader.h"
#include "platform/io/ZipWriter.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/events/EventHandlers.h"
#include "platform/ui/events/PointerEventData.h"
#include "platform/ui/text/Text.h"
#include "resources/archives/GZipFile.h"
#include "resources/bundles/XAssetBundleManifest.h"
#include "resources/downloads/FileList.h"
#include "support/LoopbackPort.h"
#include "support/Runtime.h"

namespace gannet::test {
namespace {

using Bytes = const std::string&;

Runtime* gRuntime = nullptr;
LuaState* gLua = nullptr;

template <class Step>
void Try(const Step& step) {
  try {
    step();
  } catch (const Exception&) {
    // An orderly refusal.
  }
}

// Each complete frame at the front of the stream, as the script's handler records it: a 4-byte
// big-endian length and the payload.
std::string ExpectedFrames(std::string_view stream, size_t width) {
  std::string frames;
  for (size_t at = 0; stream.size() - at >= width;) {
    const std::string_view unread = stream.substr(at);
    const int size = width == 2 ? static_cast<uint16_t>(XUtility::GetShort(unread, true))
                                : XUtility::GetInt(unread, true);
    if (size < 0 || unread.size() - width < static_cast<size_t>(size)) {
      break;
    }
    for (int shift = 24; shift >= 0; shift -= 8) {
      frames += static_cast<char>((size >> shift) & 0xFF);
    }
    frames += unread.substr(width, static_cast<size_t>(size));
    at += width + static_cast<size_t>(size);
  }
  return frames;
}

void Frames(Bytes bytes) {
  static const LoopbackPort port;
  const auto network = std::make_shared<XNetwork>();
  const size_t width = bytes.size() % 2 == 0 ? 2 : 4;
  XSocket::MessageLenthTypeLen = static_cast<int>(width);
  network->ConnectServer("127.0.0.1",
                         ParseInt(port.Address().substr(port.Address().find(':') + 1)));
  const int client = accept(port.Descriptor(), nullptr, nullptr);
  send(client, bytes.data(), bytes.size(), MSG_NOSIGNAL);
  shutdown(client, SHUT_WR);
  while (!network->mIsError) {
    std::this_thread::yield();
  }
  // The first update reports the connection and fetches the handler; the second delivers.
  network->OnUpdate(0, 0);
  network->OnUpdate(0, 0);
  network->CloseNet();
  close(client);
  const Value received =
      gLua->DoString("local frames = table.concat(received) received = {} return frames", "fuzz");
  if (received.AsText() != ExpectedFrames(bytes, width)) {
    throw std::logic_error("the frames that reached the script differ from those sent");
  }
}

// A bundle's entries as text: each starts with a line "@entry NAME". A changed byte would break
// the CRC of a real archive, so that only these reach the index and the decoders.
std::string PackEntries(std::string_view bytes) {
  constexpr std::string_view MARK = "@entry ";
  constexpr std::string_view NEXT_MARK = "\n@entry ";
  ZipWriter zip;
  for (size_t start = bytes.find(MARK); start != std::string_view::npos;) {
    const size_t nameStart = start + MARK.size();
    const size_t nameEnd = std::min(bytes.find('\n', nameStart), bytes.size());
    const size_t next = bytes.find(NEXT_MARK, nameEnd);
    const size_t end = std::min(next, bytes.size());
    const size_t bodyStart = std::min(nameEnd + 1, end);
    zip.Add(std::string(bytes.substr(nameStart, nameEnd - nameStart)),
            std::string(bytes.substr(bodyStart, end - bodyStart)), ZipWriter::Method::Store);
    start = next == std::string_view::npos ? next : next + 1;
  }
  return zip.Finish();
}

void Bundle(Bytes bytes) {
  const Ref<AssetBundle> bundle =
      AssetBundle::LoadFromMemory("fuzz", bytes.starts_with("PK") ? bytes : PackEntries(bytes));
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

// A plain tar is packed first: a changed byte of a packed one would mostly break the stream.
void Archive(Bytes bytes) {
  const TempFolder folder;
  GZipFile::UnGzipInfo info;
  info.inPath = folder.Write("in", bytes.starts_with("\x1f\x8b") ? bytes : GzipCompress(bytes));
  info.outPath = folder / "out";
  GZipFile::UnGzip(&info);
}

// Whether a map file reads back as the same map. A real is kept as whole hundredths and read into
// single precision, so that writing it again may truncate it further; by how much grows with it.
bool SameMapFile(std::string_view first, std::string_view second, size_t realsAt) {
  constexpr size_t REALS_SIZE = 9 * sizeof(int32_t);
  const size_t realsEnd = realsAt + REALS_SIZE;
  if (first.size() != second.size() || first.size() < realsEnd ||
      first.substr(0, realsAt) != second.substr(0, realsAt) ||
      first.substr(realsEnd) != second.substr(realsEnd)) {
    return false;
  }
  for (size_t at = realsAt; at < realsEnd; at += sizeof(int32_t)) {
    const int64_t before = TMAP::Tools::GetInt(first.substr(at), false);
    const int64_t after = TMAP::Tools::GetInt(second.substr(at), false);
    if (std::abs(before - after) > 1 + (std::abs(before) >> 21)) {
      return false;
    }
  }
  return true;
}

void MapFile(Bytes bytes) {
  TMAP::MapInfo map;
  TMAP::ByteReader reader(bytes);
  map.InitFromBin(reader);
  map.Neighbor(0, 0);
  TMAP::HexAStar::Instance().Execute(map.mask, 0, 0, map.col - 1, map.row - 1, map.GetMask(0, 0),
                                     map.odd);
  std::string written;
  map.ToBin(written);
  TMAP::MapInfo again;
  TMAP::ByteReader rereader(written);
  again.InitFromBin(rereader);
  std::string rewritten;
  again.ToBin(rewritten);
  const size_t realsAt =
      2 * sizeof(int32_t) + 2 * sizeof(int16_t) + map.name.size() + map.res.value_or("").size();
  if (!SameMapFile(written, rewritten, realsAt)) {
    throw std::logic_error("a map file changes when it is read back");
  }
}

// The members of a class and of the classes that it derives from, the nearest first.
std::vector<const Member*> MembersWithBases(const Type& type) {
  std::vector<const Member*> found;
  for (const Type* at = &type; at != nullptr;
       at = at->bases.empty() ? nullptr : at->bases.front()) {
    for (const Member& member : at->members) {
      found.push_back(&member);
    }
  }
  return found;
}

void CallWithText(const Ref<Text>& text, const Member& member, Bytes bytes) {
  std::vector<const Overload*> forms{&member.setter};
  for (const Overload& overload : member.overloads) {
    forms.push_back(&overload);
  }
  for (const Overload* form : forms) {
    if (*form && form->isMethod && form->parameters.size() == 2 &&
        form->parameters[1].type->kind == Type::Kind::Text) {
      ValueList arguments{text, bytes};
      Try([&] { form->Invoke(arguments); });
    }
  }
}

// Clicks over the whole text, where links may be.
void ClickAcross(const Ref<Text>& text) {
  auto* handler = dynamic_cast<IPointerClickHandler*>(text.Get());
  const auto event = std::make_shared<PointerEventData>();
  for (int x = 20; handler != nullptr && x < 720; x += 40) {
    for (int y = 450; y < 840; y += 30) {
      event->position = event->pressPosition = {x, y};
      Try([&] { handler->OnPointerClick(*event); });
    }
  }
}

// Through every method and field of every text component, and those of its bases, that takes one
// text; then laid out, drawn and clicked.
void Markup(Bytes bytes) {
  const Ref<GameObject> canvas = gRuntime->Spawn(R"({"components": [{"type": "Canvas"}]})");
  const ScopeExit destroy([&] { DestroyImmediate(canvas); });
  std::vector<Ref<Text>> texts;
  for (const Type* type : Type::All()) {
    if (type->create == nullptr || !type->IsA(TypeOf<Text>())) {
      continue;
    }
    const Ref<GameObject> object =
        gRuntime->Spawn(R"({"components": [{"type": "RectTransform", "sizeDelta": [720, 400]}]})",
                        &canvas->GetTransform());
    const Ref<Text> text = object->AddComponent(*type).As<Text>();
    text->SetText(bytes);
    for (const Member* member : MembersWithBases(*type)) {
      CallWithText(text, *member, bytes);
    }
    texts.push_back(text);
  }
  gRuntime->Frames(2);
  for (const Ref<Text>& text : texts) {
    ClickAcross(text);
  }
}

void PlatformMessage(Bytes bytes) {
  SendPlatformMessage(bytes);
}

const std::map<std::string, void (*)(Bytes)>& Targets() {
  static const std::map<std::string, void (*)(Bytes)> targets = {
      {"frames", Frames}, {"bundle", Bundle},          {"template", Template},
      {"lists", Lists},   {"archive", Archive},        {"map", MapFile},
      {"markup", Markup}, {"message", PlatformMessage}};
  return targets;
}

void StartRuntime() {
  gRuntime = new Runtime();
  gLua = &gRuntime->StartGame();
  gLua->DoString(R"(
    received = {}
    function OnNetworkReceived(bytes, length)
      received[#received + 1] = string.pack(">s4", bytes:sub(1, length))
    end
    function OnNativeMessage() end
    for code, character in pairs({ ["[smile]"] = "😀", ["[$SHIP]"] = "🚢", ["#1"] = "😎" }) do
      ChatTextConfigMgr.Instance:SetKeyToByteLs(code, character:byte(1, 4))
      ChatTextConfigMgr.Instance:SetKeyForImageName(code, "emoji" .. code)
    end
    local sdk = {}
    for _, name in ipairs({ "OnInitSdk", "OnLoginSDK", "OnLogoutSDK", "OnBindSDK" }) do
      sdk[name] = function(self, ...) return select("#", ...) end
    end
    local module = Gannet.XPlatformSDK.New()
    module:Register("x_platformSDK")
    module:AttachScript(sdk, false))",
                 "fuzz");
}

}  // namespace

void RunFuzzTarget(const std::string& target, std::string_view bytes) {
  const auto run = Targets().at(target);
  if (gRuntime == nullptr) {
    StartRuntime();
  }
  Try([&] { run(std::string(bytes)); });
  gRuntime->Frames(1);
  gRuntime->TakeErrors();
  Object::DestroyUnusedAssets();
}

}  // namespace gannet::test
