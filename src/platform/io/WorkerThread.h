#pragma once

#include <chrono>
#include <thread>

// Small steps for threads that work in the background and stop on request.
namespace gannet {

// Nothing happens for a thread that was never started or is already joined.
void StopAndJoin(std::jthread& thread);

void SleepUnlessStopped(std::chrono::milliseconds time, const std::stop_token& stop);

// Lets the frame go first when cores are short. It applies to the calling thread.
void LowerThreadPriority();

}  // namespace gannet
