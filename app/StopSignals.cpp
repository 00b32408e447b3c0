/*
 * Turns stop signals into a flag: the handler only stores a sig_atomic_t, and the frame loop asks
 * for it between frames.
 */
#include "app/StopSignals.h"

#include <csignal>
#include <initializer_list>

namespace slugvane {
namespace {

volatile std::sig_atomic_t received = 0;

extern "C" void OnStopSignal(int) { received = 1; }

}  // namespace

void StopSignals::Install() {
  for (int signal : {SIGTERM, SIGINT, SIGHUP}) std::signal(signal, OnStopSignal);
}

bool StopSignals::Received() { return received != 0; }

}  // namespace slugvane
