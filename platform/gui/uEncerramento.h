#pragma once
// The program's way out, once its event loop has ended and its windows are
// gone, while Qt is still whole.
//
// An animation (the style's: a default button that pulses, a busy progress
// bar) stops the thread's shared animation timer through queued calls, which
// run only when events are delivered. A window destroyed after the event loop
// leaves that timer running, and the timer, kept by the thread itself, is torn
// down only as the thread ends: after Qt's own statics, when stopping it finds
// the thread's data already freed. On Windows that is a crash at exit, now and
// then. TerminarAnimacoes delivers those calls, so that nothing of Qt is left
// running for the thread's end.
void TerminarAnimacoes();
