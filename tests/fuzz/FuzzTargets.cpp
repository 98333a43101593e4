#include "fuzz/FuzzTargets.h"

#include <sys/socket.h>
#include <unistd.h>

#include "maps/model/MapInfo.h"
#include "maps/model/Tools.h"
#include "maps/search/HexAStar.h"
#include "net/XUtility.h"
#include "net/tcp/XNetwork.h"
#include "platform/anim/skeleton/SkeletonAnimation.h"
#include "platform/anim/skeleton/SkeletonDataAsset.h"
#include "platform/assets/AssetBundle.h"
#include "platform/assets/AssetBundleManifest.h"
#include "platform/assets/AssetDecoders.h"
#include "platform/base/Files.h"
#include "platform/base/Numbers.h"
#include "platform/base/Scope.h"
#include "platform/host/Screen.h"
#include "platform/host/phone/PhoneMessages.h"
#include "platform/io/Gzip.h"
#include "platform/io/Json.h"
#include "platform/io/ZipReader.h"
#include "platform/io/ZipWriter.h"
#include "platform/media/decoding/SoundDecoder.h"
#include "platform/media/decoding/VideoDecoder.h"
#include "platform/render/Camera.h"
#include "platform/render/pipeline/Graphics.h"
#include "platform/render/renderers/SpriteRenderer.h"
#include "platform/render/textures/Bitmap.h"
#include "platform/render/textures/SpriteAtlas.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/events/EventHandlers.h"
#include "platform/ui/events/PointerEventData.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/text/Font.h"
#include "platform/ui/text/Text.h"
#include "resources/archives/GZipFile.h"
#include "resources/bundles/XAssetBundleManifest.h"
#include "resources/downloads/FileList.h"
#include "support/LoopbackPort.h"
#include "support/Paths.h"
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

// A picture that decodes has as many pixels as it claims, and one of moderate size comes back the
// same from a PNG file.
void Picture(Bytes bytes) {
  constexpr int MAX_ROUND_TRIP = 1 << 20;
  const Bitmap bitmap = DecodeImage(bytes);
  if (bitmap.pixels.size() != std::size_t{4} * bitmap.width * bitmap.height ||
      (bitmap.width * bitmap.height <= MAX_ROUND_TRIP &&
       DecodeImage(EncodePng(bitmap)).pixels != bitmap.pixels)) {
    throw std::logic_error("a decoded picture is not what it claims");
  }
  if (bitmap.width * bitmap.height <= MAX_ROUND_TRIP) {
    Create<Texture2D>(bitmap);
  }
}

// A file of the tests' content, which a target puts beside the input.
std::string Resource(const std::string& path) {
  static std::map<std::string, std::string> read;
  auto [at, isNew] = read.try_emplace(path);
  if (isNew) {
    at->second = files::Read(SourcePath("tests/" + path));
  }
  return at->second;
}

// The content files of one input, decoded as a bundle decodes them: the input under its path, and
// files of the tests beside it under their own names, which the input's assets may name. The assets
// are destroyed with it.
class InputFiles {
public:
  InputFiles(std::string path, Bytes bytes, std::initializer_list<std::string> resources)
      : mPath(std::move(path)) {
    mFiles[mPath] = bytes;
    for (const std::string& resource : resources) {
      mFiles[std::string(files::Name(resource))] = Resource(resource);
    }
  }
  ~InputFiles() {
    for (const Ref<Object>& asset : mAssets) {
      if (asset) {
        DestroyImmediate(asset.Get());
      }
    }
  }
  InputFiles(const InputFiles&) = delete;
  InputFiles& operator=(const InputFiles&) = delete;

  // Raises as the decoder does.
  std::vector<Ref<Object>> Decode() { return Decode(mPath); }

  std::vector<Ref<Object>> Decode(const std::string& path) {
    AssetFile file(
        path, AssetDecoders::NameOf(path),
        [this](const std::string& wanted) {
          const auto found = mFiles.find(wanted);
          return found != mFiles.end() ? std::optional(found->second) : std::nullopt;
        },
        [this](std::string_view name, const Type& type) { return Resolve(name, type); });
    AssetDecoders::Decode(file);
    std::vector<Ref<Object>> assets;
    for (const AssetFile::NamedAsset& named : file.Assets()) {
      assets.push_back(named.asset);
      mAssets.push_back(named.asset);
    }
    return assets;
  }

  template <class T>
  std::vector<Ref<T>> Decode() {
    std::vector<Ref<T>> found;
    for (const Ref<Object>& asset : Decode()) {
      if (IsOfType(asset.Get(), &TypeOf<T>())) {
        found.push_back(asset.As<T>());
      }
    }
    return found;
  }

private:
  Ref<Object> Resolve(std::string_view name, const Type& type) {
    for (const auto& [path, bytes] : mFiles) {
      if (path != mPath && AssetDecoders::Find(path) != nullptr &&
          AssetDecoders::NameOf(path) == name) {
        for (const Ref<Object>& asset : Decode(path)) {
          if (IsOfType(asset.Get(), &type)) {
            return asset;
          }
        }
      }
    }
    return AssetDecoders::Provide(name, type);
  }

  std::string mPath;
  std::map<std::string, std::string> mFiles;
  std::vector<Ref<Object>> mAssets;
};

// Draws a frame of what is in the scene, as a small screen shows it.
void Draw() {
  static bool placed = false;
  if (!placed) {
    Screen::Resize(64, 64);
    const Ref<GameObject> eye = Create<GameObject>("Eye");
    eye->AddComponent<Camera>();
    eye->GetTransform().SetPosition({0, 0, -4});
    placed = true;
  }
  gRuntime->Frames(2);
  DestroyImmediate(Graphics::CaptureScreenshotAsTexture());
}

// Each template of the file, live and drawn, with its animations running.
void ModelFileTarget(const std::string& name, Bytes bytes) {
  InputFiles files(name, bytes, {"platform/render/content/resources/corners.png"});
  for (const Ref<GameObject>& model : files.Decode<GameObject>()) {
    const Ref<GameObject> copy = Instantiate(*model);
    const ScopeExit destroy([&] { DestroyImmediate(copy); });
    Draw();
  }
}

void TextModel(Bytes bytes) {
  ModelFileTarget("Fuzz.gltf", bytes);
}

void BinaryModel(Bytes bytes) {
  ModelFileTarget("Fuzz.glb", bytes);
}

void Sound(Bytes bytes) {
  DecodeSound(std::make_shared<const std::string>(bytes));
}

// Every picture from the start to the end and one back, and the sound.
void Video(Bytes bytes) {
  const auto shared = std::make_shared<const std::string>(bytes);
  Try([&] { DecodeSound(shared); });
  VideoDecoder video(shared);
  const double step = video.FrameRate() > 0 ? 1 / std::min(video.FrameRate(), 240.0) : 0.04;
  for (int frame = 0; frame < 200 && frame * step <= video.Length() + step; ++frame) {
    video.MoveTo(frame * step);
  }
  video.MoveTo(0);
  if (video.Pixels().size() != std::size_t{4} * video.Width() * video.Height()) {
    throw std::logic_error("a video picture is not of the video's size");
  }
}

// Laid out in text of each style and drawn, in letters that the seeds have and others.
void FontFile(Bytes bytes) {
  const Ref<Font> font = Create<Font>(bytes, 12);
  for (const FontStyle style : {FontStyle::Normal, FontStyle::Bold, FontStyle::Italic}) {
    font->RequestCharactersInTexture("ABCZ\u00e9\u0416\u6f22\U0001F600", 0, style);
  }
  font->Ascent(40);
  font->LineHeight(40);
  const Ref<GameObject> canvas = gRuntime->Spawn(R"({"components": [{"type": "Canvas"}]})");
  const ScopeExit destroy([&] { DestroyImmediate(canvas); });
  const Ref<GameObject> object =
      gRuntime->Spawn(R"({"components": [{"type": "RectTransform", "sizeDelta": [64, 64]}]})",
                      &canvas->GetTransform());
  const Ref<Text> text = object->AddComponent<Text>();
  text->SetFont(font.Get());
  text->SetText("CAB \u6f22\u5b57 <b>BA</b> <i>AC</i> <size=90>CC</size>");
  Draw();
}

// Each animation of the skeleton played on a skeleton in the world.
void Skeleton(Bytes bytes) {
  InputFiles files("fuzz.skeleton.json", bytes, {"platform/anim/content/resources/patches.png"});
  const Ref<SkeletonDataAsset> data = At(files.Decode<SkeletonDataAsset>(), 0);
  const Ref<GameObject> object = Create<GameObject>("Skeleton");
  const ScopeExit destroy([&] { DestroyImmediate(object); });
  const Ref<SkeletonAnimation> skeleton = object->AddComponent<SkeletonAnimation>();
  skeleton->SetSkeletonDataAsset(data.Get());
  Draw();
  for (const SkeletonClip& clip : data->data->animations) {
    skeleton->SetAnimationName(clip.name);
    Draw();
  }
}

// Every sprite drawn in the world and on a canvas.
void ShowSprites(const std::vector<Ref<Sprite>>& sprites) {
  const Ref<GameObject> canvas = gRuntime->Spawn(R"({"components": [{"type": "Canvas"}]})");
  const ScopeExit destroy([&] { DestroyImmediate(canvas); });
  for (const Ref<Sprite>& sprite : sprites) {
    const Ref<GameObject> object = Create<GameObject>("Sprite");
    object->GetTransform().SetParent(&canvas->GetTransform());
    object->AddComponent<SpriteRenderer>()->sprite = sprite;
    gRuntime
        ->Spawn(R"({"components": [{"type": "RectTransform", "sizeDelta": [64, 64]}]})",
                &canvas->GetTransform())
        ->AddComponent<Image>()
        ->SetSprite(sprite.Get());
  }
  Draw();
}

void Atlas(Bytes bytes) {
  InputFiles files("fuzz.atlas.json", bytes, {"platform/render/content/resources/corners.png"});
  ShowSprites(files.Decode<Sprite>());
}

// A sprite that asks for its atlas, which is given when its tag is that of the atlas.
void LateSprite(Bytes bytes) {
  InputFiles files("fuzz.sprite.json", bytes,
                   {"platform/render/content/resources/corners.png",
                    "platform/render/content/resources/Tiles.atlas.json"});
  Ref<SpriteAtlas> atlas;
  for (const Ref<Object>& asset : files.Decode("Tiles.atlas.json")) {
    atlas = atlas ? atlas : asset.As<SpriteAtlas>();
  }
  const auto saved = std::exchange(SpriteAtlas::atlasRequested,
                                   [&](const std::string& tag, const SpriteAtlas::Answer& give) {
                                     give(tag == "Tiles" ? atlas : nullptr);
                                   });
  const ScopeExit restore([&] { SpriteAtlas::atlasRequested = saved; });
  ShowSprites(files.Decode<Sprite>());
}

const std::map<std::string, void (*)(Bytes)>& Targets() {
  static const std::map<std::string, void (*)(Bytes)> targets = {
      {"frames", Frames},     {"bundle", Bundle},
      {"template", Template}, {"lists", Lists},
      {"archive", Archive},   {"map", MapFile},
      {"markup", Markup},     {"message", PlatformMessage},
      {"png", Picture},       {"jpeg", Picture},
      {"gltf", TextModel},    {"glb", BinaryModel},
      {"sound", Sound},       {"video", Video},
      {"font", FontFile},     {"skeleton", Skeleton},
      {"atlas", Atlas},       {"sprite", LateSprite}};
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

void StartFuzzTargets() {
  if (gRuntime == nullptr) {
    StartRuntime();
  }
}

void RunFuzzTarget(const std::string& target, std::string_view bytes) {
  const auto run = Targets().at(target);
  StartFuzzTargets();
  Try([&] { run(std::string(bytes)); });
  gRuntime->Frames(1);
  gRuntime->TakeErrors();
  Object::DestroyUnusedAssets();
}

}  // namespace gannet::test
