/*
 * Times the showing of chat text, once against plain text for a typical line and once against
 * itself at a tenth of the length for awkward markup. ChatRoom sets the scene: it packs and opens
 * a bundle, registers the emoji codes and waits for a sprite before any timing starts. Its texts
 * share one canvas, and Showing turns a text and a line into the work that TimeRatio repeats.
 */
#include "Bench.h"
#include "platform/assets/Package.h"
#include "platform/assets/Packer.h"
#include "platform/base/Utf.h"
#include "platform/render/textures/Sprite.h"
#include "platform/ui/canvas/Canvas.h"
#include "platform/ui/graphics/Image.h"
#include "support/Runtime.h"
#include "ui/text/markup/chatText.h"
#include "ui/text/parsing/ChatTextConfigMgr.h"

namespace gannet::bench {
namespace {

constexpr int EMOJI_COUNT = 500;
constexpr char32_t FIRST_EMOJI = 0x1F400;

// A running game with real sprites in a bundle, and codes "[$AA]", "[$AB]" and so on for them.
class ChatRoom {
public:
  ChatRoom() {
    Packer::Pack(test::SourcePath("tests/ui/text/rich/content"), mWork / "package");
    Package::Open(mWork / "package");
    Package::LoadStartScene();
    RegisterEmoji();
    mCanvas = Create<GameObject>()->AddComponent<Canvas>();
    // This text stays under the canvas with one emoji. The loop below runs frames until its sprite
    // is there, which keeps loading out of the timed work.
    const Ref<chatText> keepsBundle = Add<chatText>();
    keepsBundle->SetShowText("[$AA]");
    while (!Require(keepsBundle->addIamge.at(0)).GetSprite()) {
      mRuntime.Frames(1);
      // A sprite that fails to load would otherwise keep this loop running for good.
      if (!mRuntime.TakeErrors().empty()) {
        throw IOException("the emoji sprite does not load");
      }
    }
  }

  template <class T>
  Ref<T> Add() {
    const Ref<T> text = Create<GameObject>()->AddComponent<T>();
    text->GetTransform().SetParent(&mCanvas->GetTransform(), false);
    text->GetRectTransform().SetSizeDelta({600, 2000});
    text->SetFontSize(24);
    return text;
  }

  // Shows the line so many times, each to the finished meshes and with another first character.
  template <class T>
  static Work Showing(Ref<T> text, void (T::*show)(std::string_view), const std::string& line,
                      int times) {
    // The work outlives this call, so it captures copies, including both variants of the line.
    // They are built here, outside the timed loop.
    return [=, lines = std::array{"1" + line, "2" + line}] {
      for (int i = 0; i < times; ++i) {
        (*text.*show)(lines[i % 2]);
        CanvasUpdate::Run();
        Object::FreeDestroyed();
      }
    };
  }

private:
  static void RegisterEmoji() {
    ChatTextConfigMgr& config = *ChatTextConfigMgr::Instance();
    for (int i = 0; i < EMOJI_COUNT; ++i) {
      // Two letters count in base 26: 27 gives "[$BB]" and the last, 499, gives "[$TF]".
      const std::string code = fmt::format("[${:c}{:c}]", 'A' + i / 26, 'A' + i % 26);
      std::string bytes;
      AppendUtf8(bytes, FIRST_EMOJI + i);
      // Code points from U+1F400 on take four bytes in UTF-8, so all four indices exist.
      config.SetKeyToByteLs(code, bytes[0], bytes[1], bytes[2], bytes[3]);
      config.SetKeyForImageName(code, "red");
    }
  }

  // Declared before the runtime so that it is destroyed after it, as the runtime works with the
  // package in this folder.
  test::TempFolder mWork;
  test::Runtime mRuntime;
  Ref<Canvas> mCanvas;
};

// Counts code points, not bytes, so the cut never splits a character: "[$AA]" at 7 gives
// "[$AA][$". The piece must not be empty, or the remainder below divides by zero.
std::string Repeated(std::string_view piece, size_t characters) {
  std::u32string codePoints;
  for (size_t at = 0; at < piece.size();) {
    codePoints += NextCodePoint(piece, at);
  }
  std::string text;
  for (size_t i = 0; i < characters; ++i) {
    AppendUtf8(text, codePoints[i % codePoints.size()]);
  }
  return text;
}

}  // namespace

// Both show 100 characters.
GANNET_BENCH(chat_line, 5) {
  ChatRoom room;
  const std::string_view words = "今晚起航 set sail at dusk ";
  // The digit from Showing, 40 and 42 characters of words, five emoji, the ten of the link's name
  // and two spaces make 100. The plain text has the digit and 99.
  const std::string line = Repeated(words, 40) + "[$SA][$SB] <Link=Coral Isle/> " +
                           Repeated(words, 42) + "[$TA][$TB][$TF]";
  return TimeRatio(ChatRoom::Showing(room.Add<chatText>(), &chatText::SetShowText, line, 50),
                   ChatRoom::Showing(room.Add<Text>(), &Text::SetText, Repeated(words, 99), 50));
}

// The markup whose time per character grows the most from 100 characters to 1,000.
GANNET_BENCH(chat_worst, 2) {
  ChatRoom room;
  const Ref<chatText> text = room.Add<chatText>();
  text->SetLinkOnClickFunc(1, nullptr, 0, true, "red");
  double worst = 0;
  for (const std::string_view piece : {"🐀", "🐀 ", "[$AA]", "[$AAAAAAAA", "<", "<Link=", "<Link=a/>",
                                       "<color=#f00>", "<size=9><b>a", "<quad image=🐀", "\n🐀"}) {
    for (const bool isOneLink : {false, true}) {
      const auto showing = [&](size_t characters, int times) {
        // Leaves room for the digit that Showing puts first and, in a link, for the eight
        // characters of "<Link=" and "/>", so the whole string has the length asked for.
        const std::string body = Repeated(piece, characters - (isOneLink ? 9 : 1));
        return ChatRoom::Showing(text, &chatText::SetShowText,
                                 isOneLink ? "<Link=" + body + "/>" : body, times);
      };
      // Both sides show 2,000 characters in all, so linear cost gives about 1 and quadratic cost
      // about 10.
      worst = std::max(worst, TimeRatio(showing(1000, 2), showing(100, 20), 7));
    }
  }
  return worst;
}

}  // namespace gannet::bench
