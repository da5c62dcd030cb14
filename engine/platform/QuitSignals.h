#pragma once
// SIGINT and SIGTERM end the main loop the way closing the window does: the handler only records
// the signal, and the event pump turns it into a quit event.
namespace qel {

void InstallQuitSignals();
// True once after SIGINT or SIGTERM arrived.
bool TakeQuitSignal();

}  // namespace qel
