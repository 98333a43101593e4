#pragma once

struct ImGuiIO;

namespace gannet {

// Names the editing keys and the clipboard to Dear ImGui, once.
void ConnectGuiInput(ImGuiIO& io);

// Hands it this frame's screen, time, pointer and typing.
void FeedGuiInput(ImGuiIO& io);

}  // namespace gannet
