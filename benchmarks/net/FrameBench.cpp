/*
 * Measures the receiving of length-prefixed frames over a loopback socket, up to a Lua handler
 * that counts them. Wire serves the same bytes to XNetwork or to a bare socket loop, which splits
 * the frames itself and calls the handler through the Lua C API. A second benchmark compares the
 * time per byte of a 32 MB frame with that of a 1 MB one.
 */
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <lua.hpp>

#include "Bench.h"
#include "core/XLog.h"
#include "net/XUtility.h"
#include "net/tcp/XNetwork.h"
#include "platform/base/Numbers.h"
#include "support/LoopbackPort.h"
#include "support/Runtime.h"

namespace gannet::bench {
namespace {

// A game with a counting handler, and a server that sends each client the same bytes.
class Wire {
public:
  Wire() : mState(mRuntime.StartGame()) {
    XLog::useLog = false;
    mState.DoString("count = 0 function OnNetworkReceived(buffer, length) count = count + 1 end",
                    "setup");
  }

  void ReceiveThroughModule(const std::string& bytes, int frames) {
    // The thread is joined when this goes out of scope, so `bytes`, which it holds by reference,
    // outlives it.
    const std::jthread server = Serve(bytes);
    const LuaTable globals = mState.Globals();
    globals.Set("count", 0);
    const auto network = std::make_shared<XNetwork>();
    network->Register();
    network->ConnectServer("127.0.0.1", Port());
    // Ends when the handler has counted `frames` calls, so that number must match the frames in
    // `bytes`.
    while (globals.Get("count").AsInt() < frames) {
      std::this_thread::sleep_for(std::chrono::microseconds(200));
      network->OnUpdate(0, 0);
    }
    network->Unregister();
    mRuntime.Frames(1);
  }

  // For frames of one size with the 2-byte prefix.
  void ReceiveBare(const std::string& bytes) {
    const std::jthread server = Serve(bytes);
    const int client = socket(AF_INET, SOCK_STREAM, 0);
    const sockaddr_in address{
        AF_INET, htons(static_cast<uint16_t>(Port())), {htonl(INADDR_LOOPBACK)}};
    if (connect(client, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) != 0) {
      throw IOException("cannot connect");
    }
    std::vector<char> buffer(1 << 16);
    size_t held = 0;
    for (ssize_t got; (got = recv(client, &buffer[held], buffer.size() - held, 0)) > 0;) {
      // Whole frames are delivered and the rest moves to the front for the next read. A full
      // buffer of 65,536 bytes holds 992 frames of 66 bytes and leaves 64 bytes. The two ranges
      // may overlap, hence memmove.
      const std::string_view rest = Deliver({buffer.data(), held + static_cast<size_t>(got)});
      held = rest.size();
      std::memmove(buffer.data(), rest.data(), held);
    }
    close(client);
  }

private:
  int Port() const { return ParseInt(mPort.Address().substr(mPort.Address().find(':') + 1)); }

  std::jthread Serve(const std::string& bytes) const {
    return std::jthread([this, &bytes] {
      // The listening socket does not block.
      pollfd waiting{mPort.Descriptor(), POLLIN, 0};
      poll(&waiting, 1, -1);
      const int client = accept(mPort.Descriptor(), nullptr, nullptr);
      // A client that has gone gives an error here instead of a signal that would end the process.
      send(client, bytes.data(), bytes.size(), MSG_NOSIGNAL);
      close(client);
    });
  }

  // Gives what is left over.
  std::string_view Deliver(std::string_view bytes) const {
    lua_State* lua = mState.Native();
    lua_getglobal(lua, "OnNetworkReceived");
    while (bytes.size() >= 2) {
      // High byte first: 1 and 2 give 258. Without the casts a byte above 127 could count as
      // negative.
      const size_t size = static_cast<uint8_t>(bytes[0]) << 8 | static_cast<uint8_t>(bytes[1]);
      if (bytes.size() < 2 + size) {
        break;
      }
      // The call takes the function off the stack, so a copy is called and the original stays for
      // the next frame.
      lua_pushvalue(lua, -1);
      lua_pushlstring(lua, bytes.data() + 2, size);
      lua_pushinteger(lua, static_cast<lua_Integer>(size));
      lua_pcall(lua, 2, 0, 0);
      bytes.remove_prefix(2 + size);
    }
    lua_pop(lua, 1);
    return bytes;
  }

  // Must stay ahead of mState, which is initialised from it.
  test::Runtime mRuntime;
  LuaState& mState;
  test::LoopbackPort mPort;
};

}  // namespace

GANNET_BENCH(frames, 2.5) {
  constexpr int FRAMES = 200'000;
  std::string bytes;
  for (int frame = 0; frame < FRAMES; ++frame) {
    bytes += XUtility::GetBytes(int16_t{64}, true) + fmt::format("{:64}", frame);
  }
  Wire wire;
  return TimeRatio([&] { wire.ReceiveThroughModule(bytes, FRAMES); },
                   [&] { wire.ReceiveBare(bytes); }, 9);
}

GANNET_BENCH(big_frame, 2) {
  Wire wire;
  // This object is dropped at once and ReceiveThroughModule makes its own, so the benchmark relies
  // on the setting being shared between them.
  std::make_shared<XNetwork>()->MessageUseIntSize();
  const auto timePerByte = [&](int32_t size) {
    const std::string bytes =
        XUtility::GetBytes(size, true) + std::string(static_cast<size_t>(size), 'x');
    return BestTime([&] { wire.ReceiveThroughModule(bytes, 1); }) / size;
  };
  return timePerByte(32 << 20) / timePerByte(1 << 20);
}

}  // namespace gannet::bench
